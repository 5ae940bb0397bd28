#include "settings/langtable.h"

#include "settings/langtabledata.h"
#include "settings/programtexts.h"

#include <QHash>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QWriteLocker>

namespace {

// A language-file line and a translators' dump line carry one text each, so the built-in texts
// are single lines too. Only HTML texts span lines in the source, where a line break is a blank.
QString singleLine(QString text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.trimmed();
}

class LangStringTable
{
public:
    LangStringTable()
    {
        m_entries.reserve(LangStringDefaultCount);
        m_index.reserve(LangStringDefaultCount);
        for (const TLangStringDefault &d : LangStringDefaults) {
            const QString key = QString::fromUtf8(d.aKey);
            const QString text = singleLine(QString::fromUtf8(d.aText));
            // The first entry of a key wins, as for every lookup by key.
            if (!m_index.contains(key))
                m_index.insert(key, int(m_entries.size()));
            m_entries.append({key, text});
        }
        m_defaults = m_entries;
    }

    // *found tells an unknown key from a text set to empty.
    QString text(const QString &key, bool *found) const
    {
        QReadLocker lock(&m_lock);
        const auto it = m_index.constFind(key);
        *found = it != m_index.cend();
        return *found ? m_entries.at(*it).aText : QString();
    }

    int indexOf(const QString &key) const
    {
        QReadLocker lock(&m_lock);
        return m_index.value(key, -1);
    }

    bool setText(const QString &key, const QString &text)
    {
        QWriteLocker lock(&m_lock);
        const auto it = m_index.constFind(key);
        if (it == m_index.cend())
            return false;
        m_entries[*it].aText = text;
        return true;
    }

    void reset()
    {
        QWriteLocker lock(&m_lock);
        m_entries = m_defaults;
    }

    QString defaultText(const QString &key) const
    {
        const auto it = m_index.constFind(key);
        return it == m_index.cend() ? QString() : m_defaults.at(*it).aText;
    }

    QList<TLangString> entries() const
    {
        QReadLocker lock(&m_lock);
        return m_entries;
    }

private:
    mutable QReadWriteLock m_lock;
    QList<TLangString> m_entries;
    QList<TLangString> m_defaults;
    QHash<QString, int> m_index; // never changes after construction
};

LangStringTable &table()
{
    static LangStringTable instance;
    return instance;
}

} // namespace

QString GetLangString(const QString &key)
{
    bool found = false;
    const QString text = table().text(key, &found);
    return found ? text : ProgramText(key);
}

int LangStringIndex(const QString &key)
{
    return table().indexOf(key);
}

bool HasLangString(const QString &key)
{
    return table().indexOf(key) >= 0 || ProgramTextIndex(key) >= 0;
}

bool SetLangString(const QString &key, const QString &text)
{
    return table().setText(key, text) || SetProgramText(key, text);
}

void ResetLangStrings()
{
    table().reset();
    ResetProgramTexts();
}

QString DefaultLangString(const QString &key)
{
    return table().indexOf(key) >= 0 ? table().defaultText(key) : DefaultProgramText(key);
}

int LangStringCount()
{
    return int(LangStringDefaultCount);
}

QStringList LangStringKeys()
{
    QStringList keys;
    keys.reserve(LangStringDefaultCount);
    for (const TLangStringDefault &d : LangStringDefaults)
        keys.append(QString::fromUtf8(d.aKey));
    return keys;
}

QList<TLangString> LangStrings()
{
    return table().entries();
}
