#include "settings/xmlconfig.h"

#include "base/boundedread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// A settings file is a few kilobytes; anything far larger is not ours and is not loaded into memory.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

bool isXmlName(const QString &name)
{
    if (name.isEmpty())
        return false;
    // Reuse the reader's own name rules instead of restating them.
    QXmlStreamReader probe(QStringLiteral("<%1/>").arg(name));
    while (!probe.atEnd())
        probe.readNext();
    return !probe.hasError();
}

// XML 1.0 cannot hold control characters other than tab, LF and CR, lone surrogates, U+FFFE and
// U+FFFF. The writer would silently drop them, or for a lone surrogate break off in the middle of
// the file, which then could never be read again. They are stored as U+FFFD instead.
QString xmlSafe(const QString &text)
{
    QString out = text;
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = out.at(i).unicode();
        bool bad = (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0xFFFE || c == 0xFFFF;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(out.at(i + 1).unicode()))
                ++i;
            else
                bad = true;
        } else if (QChar::isLowSurrogate(c)) {
            bad = true;
        }
        if (bad)
            out[i] = QChar(QChar::ReplacementCharacter);
    }
    return out;
}

// Stored values are never null, so a null result of a lookup always means "missing".
QString present(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace

TXMLConfig::TXMLConfig() : TXMLConfig(defaultFileName()) {}

TXMLConfig::TXMLConfig(const QString &fileName) : m_fileName(fileName)
{
    m_valid = load();
}

TXMLConfig::~TXMLConfig()
{
    Save();
}

QString TXMLConfig::defaultFileName()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    QString base = exe.fileName();
    const int dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        base.truncate(dot);
    return exe.absolutePath() + QLatin1Char('/') + base + QStringLiteral("_cfg.xml");
}

bool TXMLConfig::load()
{
    const QFileInfo info(m_fileName);
    if (!info.exists() && !info.isSymLink())
        return true;
    // Read whole and bounded: a FIFO or device in its place is refused instead of waited on.
    TBoundedReadOptions options;
    options.MaxBytes = kMaxFileSize;
    const TBoundedReadResult read = ReadBoundedFile(m_fileName, options);
    if (!read.Ok) {
        m_error = read.TooLarge ? QStringLiteral("file too large") : read.Error;
        return false;
    }
    QXmlStreamReader xml(read.Bytes);
    xml.setNamespaceProcessing(false);
    int depth = 0;
    bool haveRoot = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1) {
                m_rootName = xml.qualifiedName().toString();
                haveRoot = true;
            } else if (depth == 2) {
                Section section;
                // Names are compared as written, prefix included.
                section.name = xml.qualifiedName().toString();
                for (const QXmlStreamAttribute &a : xml.attributes())
                    section.keys.append({a.qualifiedName().toString(), present(a.value().toString())});
                m_sections.append(section);
            }
            // Deeper nesting is not part of the format and is dropped.
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            // The format has no use for a DTD, and its entities could expand the file a millionfold.
            xml.raiseError(QStringLiteral("a document type declaration is not allowed"));
            break;
        default:
            break;
        }
    }
    if (xml.hasError() || !haveRoot) {
        m_error = xml.hasError() ? QStringLiteral("%1 (line %2, column %3)")
                                       .arg(xml.errorString())
                                       .arg(xml.lineNumber())
                                       .arg(xml.columnNumber())
                                 : QStringLiteral("no root element");
        m_sections.clear();
        return false;
    }
    return true;
}

QByteArray TXMLConfig::serialize(bool *ok) const
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(m_rootName);
    for (const Section &section : m_sections) {
        xml.writeStartElement(section.name);
        for (const auto &[key, value] : section.keys)
            xml.writeAttribute(key, value);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    *ok = !xml.hasError();
    return out;
}

bool TXMLConfig::Save(QString *error)
{
    if (!m_modified)
        return true;
    if (!m_valid)
        return false;
    // Build the document first: a document that cannot be written completely must not replace the file.
    bool complete = false;
    const QByteArray document = serialize(&complete);
    if (!complete) {
        if (error)
            *error = QStringLiteral("Der Inhalt lässt sich nicht als XML schreiben.");
        return false;
    }
    const QFileInfo existing(m_fileName);
    const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // A file marked read-only stays as it is, also for an administrator whom the system lets write.
    if (existing.exists() && !(existing.permissions() & writeBits)) {
        if (error)
            *error = QStringLiteral("Die Datei ist schreibgeschützt.");
        return false;
    }
    if (m_backup && QFile::exists(m_fileName)) {
        // A failed backup must not stop the save.
        const QString bak = m_fileName + QStringLiteral(".bak");
        QFile::remove(bak);
        QFile::copy(m_fileName, bak);
    }
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(document) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (existing.exists())
        QFile::setPermissions(m_fileName, existing.permissions());
    m_modified = false;
    return true;
}

void TXMLConfig::removeStaleTemporaries(const QString &fileName)
{
    const QFileInfo target(fileName);
    const QDir folder = target.absoluteDir();
    static const QRegularExpression temporary(QStringLiteral("^(?:qt_temp)\\.[A-Za-z0-9]{6}$"));
    const QRegularExpression saveTemporary(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(target.fileName())));
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if ((temporary.match(name).hasMatch() || saveTemporary.match(name).hasMatch()) &&
            entry.lastModified().toUTC() < before)
            QFile::remove(entry.absoluteFilePath());
    }
}

const TXMLConfig::Section *TXMLConfig::findSection(const QString &name) const
{
    for (const Section &s : m_sections)
        if (s.name == name)
            return &s;
    return nullptr;
}

TXMLConfig::Section *TXMLConfig::findSection(const QString &name)
{
    for (Section &s : m_sections)
        if (s.name == name)
            return &s;
    return nullptr;
}

QString TXMLConfig::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    if (const Section *s = findSection(section))
        for (const auto &[k, v] : s->keys)
            if (k == key)
                return v;
    return defaultValue;
}

int TXMLConfig::ReadInteger(const QString &section, const QString &key, int defaultValue, bool *ok) const
{
    const QString text = ReadString(section, key, QString::number(defaultValue));
    bool converted = false;
    const int value = text.toInt(&converted, 10);
    if (ok)
        *ok = converted;
    return converted ? value : defaultValue;
}

bool TXMLConfig::ReadBoolean(const QString &section, const QString &key, bool defaultValue, bool *ok) const
{
    return (ReadInteger(section, key, defaultValue ? 1 : 0, ok) & 0xFF) != 0;
}

bool TXMLConfig::ReadSections(QStringList &list) const
{
    for (const Section &s : m_sections)
        if (!s.name.isEmpty())
            list.append(s.name);
    return true;
}

bool TXMLConfig::ReadKeys(const QString &section, QStringList &list) const
{
    if (const Section *s = findSection(section))
        for (const auto &kv : s->keys)
            list.append(kv.first);
    return true;
}

void TXMLConfig::WriteString(const QString &section, const QString &key, const QString &rawValue,
                             bool createEmpty)
{
    if (!m_valid)
        return;
    // Compared as it will be stored, so a text with such characters does not rewrite the file each time.
    const QString value = xmlSafe(rawValue);
    // A null default tells a missing key from a present empty one.
    const QString current = ReadString(section, key, QString());
    if (current == value && (!createEmpty || !current.isNull()))
        return;
    // Names that XML cannot hold would make the whole file unreadable.
    if (!isXmlName(section) || !isXmlName(key))
        return;
    Section *s = findSection(section);
    if (!s) {
        m_sections.append(Section{section, {}});
        s = &m_sections.last();
    }
    bool replaced = false;
    for (auto &kv : s->keys) {
        if (kv.first == key) {
            kv.second = present(value);
            replaced = true;
            break;
        }
    }
    if (!replaced)
        s->keys.append({key, present(value)});
    m_modified = true;
}

void TXMLConfig::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TXMLConfig::WriteBoolean(const QString &section, const QString &key, bool value)
{
    WriteInteger(section, key, value ? 1 : 0);
}

bool TXMLConfig::DeleteSection(const QString &section)
{
    if (!m_valid)
        return false;
    if (section == QLatin1String("*")) {
        while (!m_sections.isEmpty()) {
            m_sections.removeLast();
            m_modified = true;
        }
        return true;
    }
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        if (m_sections.at(i).name == section) {
            m_sections.removeAt(i);
            break;
        }
    }
    m_modified = true;
    return true;
}
