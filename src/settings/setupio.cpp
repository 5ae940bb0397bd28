/*
 * Moves the settings between a TSetupData and one XML settings file: setupRead and setupWrite open
 * a TXMLConfig on aPath + "setup/" + fileName, walk setupKeys() in table order and reach each
 * field through the entry's typed accessor, with font sections going through setupReadFont and
 * setupWriteFont. Read and write errors become German texts that reportError passes on only while
 * DebugMode is set, to the handler from setSetupErrorHandler or else to qWarning. The second half
 * turns a password into Base64 text and back by XOR with a configured key, using its own UTF-8
 * coder so lone surrogates survive the round trip.
 */
#include "settings/setupio.h"
#include "settings/setupkeys.h"
#include "settings/xmlconfig.h"

#include <QDir>
#include <QFileInfo>

namespace {

std::function<void(const QString &)> &errorHandler()
{
    // The installed handler lives in this function-local static; it is empty until
    // setSetupErrorHandler sets one.
    static std::function<void(const QString &)> handler;
    return handler;
}

void reportError(const QString &text)
{
    // Outside DebugMode each error text is dropped; the routines that return a result still return
    // false.
    if (!DebugMode)
        return;
    if (errorHandler())
        errorHandler()(text);
    else
        qWarning("%s", qPrintable(text));
}

QString openFile(const QString &fileName, const TSetupData &data)
{
    // Nothing is opened here: only the path is built and its folder created, so the folder exists
    // before any store is made on the path.
    const QString path = setupFilePath(fileName, data);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

QString badValue(const TXMLConfig &store, const QString &section, const QString &key)
{
    // The raw stored text is read again as a string with an empty default, so the message quotes
    // exactly what stands in the file.
    return QStringLiteral("Einstellungen: \"%1\" ist kein gültiger Zahlenwert für %2/%3 (%4).")
        .arg(store.ReadString(section, key, QString()), section, key, store.fileName());
}

QString badFile(const TXMLConfig &store)
{
    return QStringLiteral("Die Einstellungsdatei \"%1\" kann nicht gelesen werden: %2")
        .arg(store.fileName(), store.errorString());
}

// A file that cannot be read as settings is reported.
bool isReadable(const TXMLConfig &store)
{
    if (store.isValid())
        return true;
    reportError(badFile(store));
    return false;
}

// A file that cannot be written is reported.
bool save(TXMLConfig &store)
{
    QString error;
    // Save fills error on failure; that text goes into the report together with the file name.
    if (store.Save(&error))
        return true;
    reportError(QStringLiteral("Die Einstellungsdatei \"%1\" kann nicht geschrieben werden: %2")
                    .arg(store.fileName(), error));
    return false;
}

// The font sections are written after all keys, grid fonts first.
const QStringList &fontWriteOrder()
{
    // These four parts hold all font entries of the table, FontColor 10, Authors 8, Detail 15 and
    // Menus 1, 34 sections in all, so every font gets written.
    static const QStringList parts{QStringLiteral("FontColor"), QStringLiteral("Authors"),
                                   QStringLiteral("Detail"), QStringLiteral("Menus")};
    return parts;
}

} // namespace

void setSetupErrorHandler(std::function<void(const QString &)> handler)
{
    errorHandler() = std::move(handler);
}

QString setupFilePath(const QString &fileName, const TSetupData &data)
{
    // aPath is joined without a separator, so it must end in one; e.g. "/data/kavu/" and
    // "kavu.xml" give "/data/kavu/setup/kavu.xml".
    return data.MainForm.aPath + QStringLiteral("setup/") + fileName;
}

bool setupRead(const QString &fileName, TSetupData &data)
{
    const QString path = openFile(fileName, data);
    TXMLConfig::removeStaleTemporaries(path);
    TXMLConfig store(path);
    if (!isReadable(store))
        return false;
    // Fetched once; every font entry of the loop falls back to this same default font.
    const TKavuFont defaultFont = kavuDefaultSettingsFont();
    for (const TSetupKey &k : setupKeys()) {
        bool ok = true;
        switch (k.type) {
        case TSetupKeyType::Boolean: {
            // Boolean defaults are stored as numbers, so any nonzero default means true; the field
            // changes only when the value read is valid.
            const bool v = store.ReadBoolean(k.part, k.key, k.defaultValue != 0, &ok);
            if (ok)
                k.boolean(data) = v;
            break;
        }
        case TSetupKeyType::Integer:
        case TSetupKeyType::Color: {
            // Integers and colors both read as int; on a bad number ok turns false and the field
            // keeps its old value.
            const int v = store.ReadInteger(k.part, k.key, k.defaultValue, &ok);
            if (ok)
                k.integer(data) = v;
            break;
        }
        case TSetupKeyType::String:
            // Strings have no bad form, so ok stays true and the field takes the read text or the
            // default.
            k.text(data) = store.ReadString(k.part, k.key, k.defaultText);
            break;
        case TSetupKeyType::Font:
            // The font's section is its key, not its part; an error inside setupReadFont is
            // reported there and does not stop this loop.
            setupReadFont(store, k.key, k.font(data), defaultFont);
            break;
        }
        // The first bad number ends the read: keys before it keep their new values, keys after it
        // keep what data held.
        if (!ok) {
            reportError(badValue(store, k.part, k.key));
            return false;
        }
    }
    return true;
}

bool setupWrite(const QString &fileName, TSetupData &data)
{
    TXMLConfig store(openFile(fileName, data));
    // An existing file that cannot be parsed is left as it is instead of being replaced by a
    // freshly written one.
    if (!isReadable(store))
        return false;
    for (const TSetupKey &k : setupKeys()) {
        switch (k.type) {
        case TSetupKeyType::Boolean:
            store.WriteBoolean(k.part, k.key, k.boolean(data));
            break;
        case TSetupKeyType::Integer:
        case TSetupKeyType::Color:
            store.WriteInteger(k.part, k.key, k.integer(data));
            break;
        case TSetupKeyType::String:
            // Also empty texts, so the file lists every setting for someone editing it by hand.
            store.WriteString(k.part, k.key, k.text(data), true);
            break;
        case TSetupKeyType::Font:
            // Fonts are skipped here and written below, so all plain keys come before the font
            // sections.
            break;
        }
    }
    // For each part in that order the whole table is scanned, so within a part the fonts follow
    // table order.
    for (const QString &part : fontWriteOrder())
        for (const TSetupKey &k : setupKeys())
            if (k.type == TSetupKeyType::Font && k.part == part)
                setupWriteFont(store, k.key, k.font(data));
    // Only this save touches the file; a failure is reported and returned as false.
    return save(store);
}

bool setupReadSplash(const QString &fileName, TSetupData &data)
{
    TXMLConfig store(openFile(fileName, data));
    if (!isReadable(store))
        return false;
    bool ok = true;
    // Only this key is read, with true for a missing entry; data changes only on a valid value.
    const bool v =
        store.ReadBoolean(QStringLiteral("General"), QStringLiteral("CheckBox_Setup_ShowSplash"), true, &ok);
    if (!ok) {
        reportError(badValue(store, QStringLiteral("General"), QStringLiteral("CheckBox_Setup_ShowSplash")));
        return false;
    }
    data.General.CheckBox_Setup_ShowSplash = v;
    return true;
}

bool setupClear(const QString &fileName, TSetupData &data)
{
    TXMLConfig store(openFile(fileName, data));
    // "*" is passed to DeleteSection as the section name; an unparsable file and a failed delete
    // both report the unreadable-file text.
    if (!store.isValid() || !store.DeleteSection(QStringLiteral("*"))) {
        reportError(badFile(store));
        return false;
    }
    return save(store);
}

void setupReadFont(const QString &filePath, const QString &section, TKavuFont &font,
                   const TKavuFont &defaultFont)
{
    TXMLConfig store(filePath);
    // This overload makes its own store on filePath, sets setBackup(false) on it and then reads
    // through the store overload below.
    store.setBackup(false);
    setupReadFont(store, section, font, defaultFont);
}

void setupReadFont(const TXMLConfig &store, const QString &section, TKavuFont &font,
                   const TKavuFont &defaultFont)
{
    // An unparsable store leaves the font untouched.
    if (!isReadable(store))
        return;
    // Name is read first and cannot be bad, so it is kept even when a later number fails.
    font.Name = store.ReadString(section, QStringLiteral("Name"), defaultFont.Name);
    // The three plain numbers share one read loop; each target points into font, and the order
    // CharSet, Color, Size decides what is kept on an error.
    const struct
    {
        const char *key;
        int def;
        int *target;
    } numbers[] = {{"CharSet", defaultFont.Charset, &font.Charset},
                   {"Color", defaultFont.Color, &font.Color},
                   {"Size", defaultFont.Size, &font.Size}};
    for (const auto &n : numbers) {
        bool ok = true;
        const int v = store.ReadInteger(section, QLatin1String(n.key), n.def, &ok);
        // The first bad number stops the read: e.g. a bad Color leaves the new Name and CharSet in
        // font, with Size and Style unchanged.
        if (!ok) {
            reportError(badValue(store, section, QLatin1String(n.key)));
            return;
        }
        *n.target = v;
    }
    bool ok = true;
    // Style is read as one number, with defaultFont.style() as default, and handed to setStyle.
    const int style = store.ReadInteger(section, QStringLiteral("Style"), defaultFont.style(), &ok);
    if (!ok) {
        reportError(badValue(store, section, QStringLiteral("Style")));
        return;
    }
    font.setStyle(style);
}

void setupWriteFont(TXMLConfig &store, const QString &section, const TKavuFont &font)
{
    store.WriteString(section, QStringLiteral("Name"), font.Name);
    store.WriteInteger(section, QStringLiteral("CharSet"), font.Charset);
    store.WriteInteger(section, QStringLiteral("Color"), font.Color);
    store.WriteInteger(section, QStringLiteral("Size"), font.Size);
    // The same five key names that setupReadFont reads, so a written section reads back whole.
    store.WriteInteger(section, QStringLiteral("Style"), font.style());
}

namespace {

// UTF-8 of a sequence of UTF-16 units. Pairs become one four-byte sequence as usual; a lone surrogate,
// which the XOR can produce from a non-ASCII key, is kept as its own three-byte sequence so the round
// trip never loses a character.
QByteArray unitsToUtf8(const QString &s)
{
    QByteArray out;
    // At most three bytes per UTF-16 unit: a surrogate pair of two units makes four bytes, any
    // single unit up to three.
    out.reserve(s.size() * 3);
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t c = s.at(i).unicode();
        // A high surrogate followed by a low one is joined into one code point and both units are
        // consumed; a lone surrogate falls through and is coded as three bytes below.
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s.at(i), s.at(i + 1));
            ++i;
        }
        // UTF-8 length by code point, e.g. 0xE4 gives 0xC0|(0xE4>>6) = 0xC3 and then
        // 0x80|(0xE4&0x3F) = 0xA4.
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

QString utf8ToUnits(const QByteArray &b)
{
    QString out;
    out.reserve(b.size());
    qsizetype i = 0;
    while (i < b.size()) {
        const uchar lead = uchar(b.at(i));
        // The lead byte gives the count of continuation bytes; a stray continuation byte or a lead
        // of 0xF8 and above gets -1.
        int extra = lead < 0x80             ? 0
                    : (lead & 0xE0) == 0xC0 ? 1
                    : (lead & 0xF0) == 0xE0 ? 2
                    : (lead & 0xF8) == 0xF0 ? 3
                                            : -1;
        char32_t c = extra == 0   ? lead
                     : extra == 1 ? (lead & 0x1F)
                     : extra == 2 ? (lead & 0x0F)
                                  : (lead & 0x07);
        // The whole sequence must fit in the buffer, and each continuation byte must have the form
        // 10xxxxxx; its low six bits are shifted in.
        bool valid = extra >= 0 && i + extra < b.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const uchar cont = uchar(b.at(i + k));
            valid = (cont & 0xC0) == 0x80;
            c = (c << 6) | (cont & 0x3F);
        }
        // A bad or truncated sequence, or one above U+10FFFF, yields U+FFFD and skips only the
        // lead byte, so decoding resumes at the next byte.
        if (!valid || c > 0x10FFFF) {
            out += QChar(QChar::ReplacementCharacter);
            ++i;
            continue;
        }
        // Coded surrogates are accepted as they stand: e.g. ED A0 80 gives ((0x0D<<6)|0x20)<<6 =
        // 0xD800, the lone surrogate that unitsToUtf8 wrote.
        i += extra + 1;
        // Code points from 0x10000 up become a surrogate pair, the rest one unit.
        if (c >= 0x10000) {
            out += QChar(QChar::highSurrogate(c));
            out += QChar(QChar::lowSurrogate(c));
        } else {
            out += QChar(char16_t(c));
        }
    }
    return out;
}

QString xorWithKey(const QString &text, const QString &key)
{
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype j = 0; j < text.size(); ++j)
        out[j] = QChar(char16_t(text.at(j).unicode() ^ key.at((j + 1) % key.size()).unicode()));
    return out;
}

bool checkKey(const QString &key, QString *error)
{
    // Fails only for an empty key; error is filled only when the caller passed one.
    if (!key.isEmpty())
        return true;
    if (error)
        *error =
            QStringLiteral("Für die PDF-Passwörter ist kein Schlüssel eingerichtet (kavu3.ini, Abschnitt "
                           "[PdfPasswords]). Das Passwort wird nicht gespeichert.");
    return false;
}

} // namespace

bool setupScramble(const QString &text, const QString &key, QString *result, QString *error)
{
    // result is emptied first, so on every path it holds nothing from an earlier call.
    result->clear();
    // The empty password needs no key and becomes the empty text.
    if (text.isEmpty())
        return true;
    if (!checkKey(key, error))
        return false;
    // XOR first, then this file's UTF-8 coder, so units the XOR turns into lone surrogates are
    // kept; Base64 then makes the bytes printable.
    const QByteArray base64 = unitsToUtf8(xorWithKey(text, key)).toBase64();
    // Lines of 76 characters joined by CR LF: e.g. 100 Base64 characters give 76 characters,
    // "\r\n", then 24.
    for (qsizetype pos = 0; pos < base64.size(); pos += 76) {
        if (pos > 0)
            result->append(QStringLiteral("\r\n"));
        result->append(QString::fromLatin1(base64.mid(pos, 76)));
    }
    return true;
}

bool setupUnscramble(const QString &text, const QString &key, QString *result, QString *error)
{
    result->clear();
    if (text.isEmpty())
        return true;
    if (!checkKey(key, error))
        return false;
    QByteArray encoded = text.toLatin1();
    // The line breaks that setupScramble writes are removed before decoding; Base64 is ASCII, so
    // the Latin-1 conversion keeps it.
    encoded.replace('\r', QByteArray()).replace('\n', QByteArray());
    // Any other character outside Base64 aborts the decoding.
    const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    // Text that is not Base64 still counts as success, with the empty result.
    if (!decoded)
        return true;
    *result = xorWithKey(utf8ToUnits(*decoded), key);
    return true;
}
