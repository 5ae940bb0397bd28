#pragma once

#include <QString>
#include <QStringList>

// How the widget-free layers report a failure: a key of the message or program-text table (so a
// language file reaches the words), the values for its %1, %2 ... and, apart from them, the
// technical detail (an SQLite or network message) that the page may add below the text.
struct TKavuResult
{
    bool Ok = true;
    QString Key;
    QStringList Args;
    QString Detail;

    static TKavuResult success() { return {}; }
    static TKavuResult failure(const QString &key, const QStringList &args = {}, const QString &detail = {})
    {
        return {false, key, args, detail};
    }
    explicit operator bool() const { return Ok; }
};
