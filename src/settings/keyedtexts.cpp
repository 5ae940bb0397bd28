/*
 * Keeps a copy of the defaults as the live texts and maps each key to its table position once.
 * Lookups read that fixed index without locking and take the lock only to read or change the live
 * texts; reset copies the defaults back over them.
 */
#include "settings/keyedtexts.h"

#include <QReadLocker>
#include <QWriteLocker>

TKeyedTexts::TKeyedTexts(const QList<TLangString> &defaults) : m_entries(defaults), m_defaults(defaults)
{
    m_index.reserve(m_defaults.size());
    // With a duplicate key, the later rows stay in entries(), but text and setText never reach
    // them.
    for (qsizetype i = 0; i < m_defaults.size(); ++i) {
        // The first entry of a key wins, as for every lookup by key.
        if (!m_index.contains(m_defaults.at(i).aKey))
            m_index.insert(m_defaults.at(i).aKey, int(i));
    }
}

QString TKeyedTexts::text(const QString &key, bool *found) const
{
    QReadLocker lock(&m_lock);
    const auto it = m_index.constFind(key);
    const bool known = it != m_index.cend();
    if (found)
        *found = known;
    return known ? m_entries.at(*it).aText : QString();
}

bool TKeyedTexts::setText(const QString &key, const QString &text)
{
    const auto it = m_index.constFind(key);
    if (it == m_index.cend())
        return false;
    QWriteLocker lock(&m_lock);
    m_entries[*it].aText = text;
    return true;
}

void TKeyedTexts::reset()
{
    QWriteLocker lock(&m_lock);
    m_entries = m_defaults;
}

QString TKeyedTexts::defaultText(const QString &key) const
{
    const auto it = m_index.constFind(key);
    return it == m_index.cend() ? QString() : m_defaults.at(*it).aText;
}

QList<TLangString> TKeyedTexts::entries() const
{
    QReadLocker lock(&m_lock);
    return m_entries;
}
