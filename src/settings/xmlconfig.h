#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A sectioned key/value store kept in one XML file: root element "Configuration", one child element per
// section, one attribute per key. The file is read once when the store is created and written back only
// when a value changed. A store whose file could not be parsed (isValid() false) refuses every write
// and never saves, so a damaged file is never replaced by an empty one.
class TXMLConfig
{
public:
    // Uses the program's own file name with its extension replaced by "_cfg.xml".
    TXMLConfig();
    explicit TXMLConfig(const QString &fileName);
    // Saves when modified; errors are lost here, so callers that care call Save() first.
    ~TXMLConfig();

    TXMLConfig(const TXMLConfig &) = delete;
    TXMLConfig &operator=(const TXMLConfig &) = delete;

    bool isValid() const { return m_valid; }
    QString errorString() const { return m_error; }
    QString fileName() const { return m_fileName; }
    bool isModified() const { return m_modified; }

    bool Backup() const { return m_backup; }
    void setBackup(bool backup) { m_backup = backup; }
    static QString Version() { return QStringLiteral("1.02"); }

    bool Save(QString *error = nullptr);

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    // *ok becomes false when the stored text is not a decimal 32-bit integer; the default is returned then.
    int ReadInteger(const QString &section, const QString &key, int defaultValue, bool *ok = nullptr) const;
    // Read as an integer; the lowest 8 bits decide.
    bool ReadBoolean(const QString &section, const QString &key, bool defaultValue, bool *ok = nullptr) const;
    bool ReadSections(QStringList &list) const;
    bool ReadKeys(const QString &section, QStringList &list) const;

    // Writing the value a key already has changes nothing; an empty value for a missing key is not
    // written unless createEmpty is set. Characters that XML cannot hold are stored as U+FFFD.
    void WriteString(const QString &section, const QString &key, const QString &value,
                     bool createEmpty = false);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBoolean(const QString &section, const QString &key, bool value);
    // "*" removes every section.
    bool DeleteSection(const QString &section);

    static QString defaultFileName();
    // Removes what an interrupted save of fileName left in its folder (the temporary files of the
    // atomic write and of the backup copy) once they are older than a minute, so that a save
    // running in another process at the same moment keeps its file.
    static void removeStaleTemporaries(const QString &fileName);

private:
    struct Section
    {
        QString name;
        QList<QPair<QString, QString>> keys; // in document order
    };

    bool load();
    QByteArray serialize(bool *ok) const;
    const Section *findSection(const QString &name) const;
    Section *findSection(const QString &name);

    bool m_modified = false;
    QString m_fileName;
    QString m_rootName = QStringLiteral("Configuration");
    QList<Section> m_sections;
    bool m_backup = true;
    bool m_valid = true;
    QString m_error;
};
