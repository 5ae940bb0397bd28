#pragma once

#include "settings/langtable.h"

#include <QHash>
#include <QList>
#include <QReadWriteLock>

// Texts by key in table order, starting from built-in defaults. Pages read them from worker
// threads while a language file changes them on the UI thread, so the texts sit behind a lock;
// keys, their order and the defaults never change after construction.
class TKeyedTexts
{
public:
    explicit TKeyedTexts(const QList<TLangString> &defaults);

    // The empty text for an unknown key; *found, when asked for, tells that from a text set to
    // empty.
    QString text(const QString &key, bool *found = nullptr) const;
    int indexOf(const QString &key) const { return m_index.value(key, -1); }
    // False (and no change) for an unknown key.
    bool setText(const QString &key, const QString &text);
    void reset();
    QString defaultText(const QString &key) const;
    QList<TLangString> entries() const;

private:
    mutable QReadWriteLock m_lock;
    QList<TLangString> m_entries;
    const QList<TLangString> m_defaults;
    QHash<QString, int> m_index;
};
