/*
 * Turns the bytes of a language file into text lines and sorts each line into blank, malformed,
 * message-table text or component assignment. ReadLangFile checks the path, reads the file with a
 * size bound and hands the bytes to ReadLangData. ReadLangData normalises the encoding, rejects
 * binary content, splits the lines and passes each one to a ResultBuilder. The builder parses each
 * line with ParseLangLine, applies or only checks message keys, collects component lines in file
 * order, and keeps counts and warnings in the shared TLangFileResult. finish must run after the
 * last line so that dropped warnings get their summary line.
 */
#include "settings/langfile.h"

#include "base/boundedread.h"
#include "settings/langtable.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace {

// Accepts any Unicode letter or "_" first, then letters, digits or "_", so "Label1" and "_x" pass
// while "1a", "a-b" and an empty name fail.
bool isIdentifier(QStringView name)
{
    if (name.isEmpty())
        return false;
    const QChar first = name.front();
    if (!first.isLetter() && first != QLatin1Char('_'))
        return false;
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

// Keeps a warning readable when a line holds a huge or garbled name.
QString elided(const QString &text)
{
    // A 5000-character name shows as its first 80 characters followed by "…".
    constexpr qsizetype limit = 80;
    return text.size() <= limit ? text : text.left(limit) + QStringLiteral("…");
}

QString lineTag(int line)
{
    return QStringLiteral("Zeile %1: ").arg(line);
}

class ResultBuilder
{
public:
    ResultBuilder(TLangFileResult &result, bool applyMessages)
        : m_result(result), m_applyMessages(applyMessages)
    {
    }

    void warn(int line, const QString &text)
    {
        // Every warning is counted, but only the first LangMaxWarnings (100) are kept; finish
        // reports the rest as a number.
        ++m_warningTotal;
        if (m_result.aWarnings.size() < LangMaxWarnings)
            m_result.aWarnings.append(lineTag(line) + text);
    }

    void skip(int line, const QString &text)
    {
        ++m_result.aSkippedCount;
        warn(line, text);
    }

    void take(int lineNumber, const QString &text)
    {
        TLangLine line = ParseLangLine(text);
        switch (line.aKind) {
        case TLangLineKind::Blank:
            ++m_result.aBlankCount;
            return;
        case TLangLineKind::Malformed:
            skip(lineNumber, malformedReason(text, line));
            return;
        case TLangLineKind::Message: {
            // With applyMessages false the key is only looked up, so a dry run counts known and
            // unknown keys without changing any text.
            const bool known =
                m_applyMessages ? SetLangString(line.aName, line.aValue) : HasLangString(line.aName);
            if (known) {
                ++m_result.aMessageCount;
                if (line.aMissingBlank)
                    warn(lineNumber, blankWarning());
            } else {
                ++m_result.aUnknownKeyCount;
                warn(lineNumber,
                     QStringLiteral("unbekannter Textschlüssel „%1“").arg(elided(line.aName)) +
                         (line.aMissingBlank ? QStringLiteral("; ") + blankWarning() : QString()));
            }
            return;
        }
        case TLangLineKind::Component:
            if (line.aMissingBlank)
                warn(lineNumber, blankWarning());
            // Kept even with a missing blank. Object and property are not checked against real
            // components here; that is left to the caller.
            m_result.aAssignments.append(
                {std::move(line.aObject), std::move(line.aName), std::move(line.aValue), lineNumber});
            return;
        }
    }

    void finish()
    {
        // Example: 250 warnings keep 100 and add "… und 150 weitere Hinweise", so the list can
        // hold LangMaxWarnings + 1 entries.
        const int hidden = m_warningTotal - int(m_result.aWarnings.size());
        if (hidden > 0)
            m_result.aWarnings.append(QStringLiteral("… und %1 weitere Hinweise").arg(hidden));
    }

private:
    static QString blankWarning()
    {
        return QStringLiteral("„=“ ohne Leerzeichen davor und danach; das Zeichen daneben geht verloren");
    }

    static QString malformedReason(const QString &text, const TLangLine &line)
    {
        // Repeats the checks of ParseLangLine in the same order to name the first one the line
        // failed.
        if (!text.contains(QLatin1Char('.')))
            return QStringLiteral("kein „.“ zwischen Name und Eigenschaft, übersprungen");
        if (!text.mid(text.indexOf(QLatin1Char('.')) + 1).contains(QLatin1Char('=')))
            return QStringLiteral("kein „=“ vor dem Wert, übersprungen");
        // For "a.b.c = x" the object is "a" and the name is "b.c", which is reported as a property
        // path.
        if (line.aName.contains(QLatin1Char('.')))
            return QStringLiteral("Eigenschaftspfade mit „.“ werden nicht unterstützt, übersprungen");
        return QStringLiteral("kein gültiger Komponenten- oder Eigenschaftsname, übersprungen");
    }

    TLangFileResult &m_result;
    bool m_applyMessages;
    int m_warningTotal = 0;
};

QString decodeWindows1252(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

// UTF-16 with a byte-order mark (a common "Unicode" save of Windows editors) becomes UTF-8;
// everything else is taken as UTF-8, a UTF-8 byte-order mark skipped.
QByteArray normalisedUtf8(const QByteArray &data)
{
    const auto startsWith = [&data](std::initializer_list<unsigned char> bytes) {
        if (data.size() < qsizetype(bytes.size()))
            return false;
        qsizetype i = 0;
        for (const unsigned char b : bytes) {
            if (static_cast<unsigned char>(data.at(i++)) != b)
                return false;
        }
        return true;
    };
    if (startsWith({0xEF, 0xBB, 0xBF}))
        return data.mid(3);
    const bool le = startsWith({0xFF, 0xFE});
    // UTF-16 without a byte-order mark is not recognised here; its zero bytes then make
    // ReadLangData refuse the file as binary.
    if (le || startsWith({0xFE, 0xFF})) {
        QStringDecoder decoder(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        const QString text = decoder.decode(data.mid(2));
        return text.toUtf8();
    }
    return data;
}

} // namespace

TLangLine ParseLangLine(QStringView line)
{
    TLangLine result;
    if (line.trimmed().isEmpty())
        return result;
    result.aKind = TLangLineKind::Malformed;

    const qsizetype dot = line.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return result;
    const QStringView object = line.left(dot);
    const QStringView rest = line.mid(dot + 1);
    const qsizetype eq = rest.indexOf(QLatin1Char('='));
    if (eq < 0)
        return result;

    // One character on each side of "=" belongs to the separator, whatever it is.
    result.aObject = object.toString();
    // Example: "Form1.Caption = Hallo" has rest "Caption = Hallo" and eq 8, so the name is the
    // first 7 characters, "Caption", and the value starts at index 10, "Hallo". With "a.b=c" the
    // name is empty and the "c" is dropped, so the value is empty too.
    result.aName = rest.left(qMax<qsizetype>(0, eq - 1)).toString();
    result.aValue = eq + 2 <= rest.size() ? rest.mid(eq + 2).toString() : QString();
    result.aMissingBlank = eq == 0 || rest.at(eq - 1) != QLatin1Char(' ') ||
                           (eq + 1 < rest.size() && rest.at(eq + 1) != QLatin1Char(' '));

    // The message object is matched exactly and its key needs no identifier form; any other line
    // needs identifier-shaped object and property names.
    if (object == QLatin1String(LangMessageObject))
        result.aKind = TLangLineKind::Message;
    else if (isIdentifier(object) && isIdentifier(result.aName))
        result.aKind = TLangLineKind::Component;
    return result;
}

TLangFileResult ReadLangData(const QByteArray &rawData, bool applyMessages)
{
    TLangFileResult result;
    const QByteArray data = normalisedUtf8(rawData);
    // Checked after normalisation, so UTF-16 with a byte-order mark passes, while other data with
    // zero bytes is refused before any text is applied.
    if (data.contains('\0')) {
        result.aError = QStringLiteral("Die Datei ist keine Textdatei (sie enthält Binärdaten). "
                                       "Es wurde nichts übernommen.");
        return result;
    }

    ResultBuilder builder(result, applyMessages);
    const qsizetype size = data.size();
    qsizetype start = 0;
    int lineNumber = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && data.at(end) != '\n' && data.at(end) != '\r')
            ++end;
        // "\r\n" ends one line, and a lone "\r" or "\n" each end one, so "a\r\n\nb" gives the
        // lines "a", "" and "b"; a final line end adds no empty line.
        qsizetype next = end;
        if (next < size)
            next += (data.at(next) == '\r' && next + 1 < size && data.at(next + 1) == '\n') ? 2 : 1;
        ++lineNumber;

        const qsizetype length = end - start;
        // The limit is in bytes, measured before decoding, and such a line still counts in
        // aLineCount.
        if (length > LangLineMaxBytes) {
            builder.skip(lineNumber, QStringLiteral("Zeile zu lang (%1 Bytes), übersprungen").arg(length));
        } else {
            const QByteArray bytes = data.mid(start, length);
            // A fresh stateless decoder for each line keeps a bad sequence from spilling into the
            // next line and lets each line fall back to Windows-1252 on its own.
            QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            QString text = utf8.decode(bytes);
            if (utf8.hasError()) {
                text = decodeWindows1252(bytes);
                ++result.aRecodedLineCount;
                builder.warn(lineNumber, QStringLiteral("kein gültiges UTF-8, als Windows-1252 gelesen"));
            }
            builder.take(lineNumber, text);
        }
        start = next;
    }
    result.aLineCount = lineNumber;
    builder.finish();
    result.aOk = true;
    return result;
}

TLangFileResult ReadLangFile(const QString &path, bool applyMessages)
{
    TLangFileResult failed;
    failed.aPath = path;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        failed.aError = QStringLiteral("Die Sprachdatei „%1“ wurde nicht gefunden.").arg(path);
        return failed;
    }
    if (info.isDir()) {
        failed.aError = QStringLiteral("„%1“ ist ein Ordner und keine Sprachdatei.").arg(path);
        return failed;
    }
    // Bounded while reading, and a FIFO or device in its place is refused rather than waited on.
    TBoundedReadOptions options;
    options.MaxBytes = LangFileMaxBytes;
    const TBoundedReadResult read = ReadBoundedFile(path, options);
    if (read.TooLarge) {
        failed.aError =
            QStringLiteral("Die Sprachdatei „%1“ ist zu groß (mehr als %2 MB). Es wurde nichts übernommen.")
                .arg(path)
                .arg(LangFileMaxBytes / (1024 * 1024));
        return failed;
    }
    if (!read.Ok) {
        failed.aError = QStringLiteral("Die Sprachdatei „%1“ konnte nicht gelesen werden: %2").arg(path, read.Error);
        return failed;
    }
    const QByteArray &data = read.Bytes;

    TLangFileResult result = ReadLangData(data, applyMessages);
    result.aPath = path;
    // ReadLangData fails only for binary content, and its message gets the path put in front.
    if (!result.aOk)
        result.aError = QStringLiteral("Die Sprachdatei „%1“: %2").arg(path, result.aError);
    return result;
}
