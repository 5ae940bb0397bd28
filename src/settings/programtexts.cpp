#include "settings/programtexts.h"

#include <QHash>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QWriteLocker>

namespace {

// Same locking rules as the message table: pages read from worker threads, language files
// change texts on the UI thread.
class ProgramTextTable
{
public:
    ProgramTextTable()
    {
        m_entries.reserve(qsizetype(ProgramTextDefaultCount));
        m_index.reserve(qsizetype(ProgramTextDefaultCount));
        for (std::size_t i = 0; i < ProgramTextDefaultCount; ++i) {
            const QString key = QString::fromUtf8(ProgramTextDefaults[i].aKey);
            if (!m_index.contains(key))
                m_index.insert(key, int(m_entries.size()));
            m_entries.append({key, QString::fromUtf8(ProgramTextDefaults[i].aText)});
        }
        m_defaults = m_entries;
    }

    QString text(const QString &key) const
    {
        QReadLocker lock(&m_lock);
        const auto it = m_index.constFind(key);
        return it == m_index.cend() ? QString() : m_entries.at(*it).aText;
    }

    int indexOf(const QString &key) const { return m_index.value(key, -1); }

    bool setText(const QString &key, const QString &text)
    {
        const auto it = m_index.constFind(key);
        if (it == m_index.cend())
            return false;
        QWriteLocker lock(&m_lock);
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
    QList<TLangString> m_defaults; // never changes after construction
    QHash<QString, int> m_index;   // never changes after construction
};

ProgramTextTable &table()
{
    static ProgramTextTable instance;
    return instance;
}

} // namespace

QString ProgramText(const QString &key)
{
    return table().text(key);
}

int ProgramTextIndex(const QString &key)
{
    return table().indexOf(key);
}

bool SetProgramText(const QString &key, const QString &text)
{
    return table().setText(key, text);
}

void ResetProgramTexts()
{
    table().reset();
}

QString DefaultProgramText(const QString &key)
{
    return table().defaultText(key);
}

int ProgramTextCount()
{
    return int(ProgramTextDefaultCount);
}

QStringList ProgramTextKeys()
{
    QStringList keys;
    keys.reserve(qsizetype(ProgramTextDefaultCount));
    for (std::size_t i = 0; i < ProgramTextDefaultCount; ++i)
        keys.append(QString::fromUtf8(ProgramTextDefaults[i].aKey));
    return keys;
}

QList<TLangString> ProgramTexts()
{
    return table().entries();
}
