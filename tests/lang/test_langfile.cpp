/*
 * Tests the language-file reader. ParseLangLine classifies a single line. ReadLangData and
 * ReadLangFile read a whole buffer or file, write message lines straight into the global text
 * table, and return component assignments, per-kind line counts, German warnings and an error.
 * Because reading changes that global table, init resets it before every test and cleanupTestCase
 * resets it at the end, so no test sees another's texts. Fixture files are found through the
 * KAVU_TEST_DATA environment variable.
 */
#include "settings/langfile.h"
#include "settings/langtable.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

// Registers the enum with the meta-type system so it can be used as a column of the data-driven
// test.
Q_DECLARE_METATYPE(TLangLineKind)

namespace {

// The message key that most tests write and then read back.
const QString WriteError = QStringLiteral("sMSG_WriteError");

QString fixture(const QString &name)
{
    // If KAVU_TEST_DATA is unset, qEnvironmentVariable returns an empty string and the path
    // becomes "/lang/<name>" at the file-system root.
    return qEnvironmentVariable("KAVU_TEST_DATA") + QStringLiteral("/lang/") + name;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &data)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // Returns an empty path when the file cannot be opened or not every byte is written.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return QString();
    return path;
}

} // namespace

class TestLangFile : public QObject
{
    Q_OBJECT
private slots:
    void init() { ResetLangStrings(); }
    void cleanupTestCase() { ResetLangStrings(); }

    // Each row gives the parser's expected kind and fields. missingBlank marks lines whose "="
    // lacks the surrounding blanks.
    void parseLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<TLangLineKind>("kind");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("missingBlank");
        using K = TLangLineKind;
        // clang-format off
        QTest::newRow("caption")
            << "Panel_setup_save.Caption = Speichern" << K::Component << "Panel_setup_save" << "Caption" << "Speichern" << false;
        QTest::newRow("property in small letters kept as written")
            << "Panel_setup_save.caption = Sichern" << K::Component << "Panel_setup_save" << "caption" << "Sichern" << false;
        // The parser expects " = " between name and value. For "Caption=Save" it still cuts one
        // character on each side of the "=", so the name becomes "Captio", the value becomes
        // "ave", and the line is flagged.
        QTest::newRow("no blanks around = lose a letter each")
            << "Panel_setup_save.Caption=Save" << K::Component << "Panel_setup_save" << "Captio" << "ave" << true;
        // Only the first " = " splits the line; later "=" characters stay in the value.
        QTest::newRow("= inside the value")
            << "Label_x.Hint = a = b == c" << K::Component << "Label_x" << "Hint" << "a = b == c" << false;
        // The object ends at the first point, so points after the separator are part of the value.
        QTest::newRow("point inside the value")
            << "Label_x.Hint = Dr. med. Müller." << K::Component << "Label_x" << "Hint" << "Dr. med. Müller." << false;
        QTest::newRow("value taken literally")
            << "WUF_HTMLLabel_x.HTMLText = <b>Hallo</b><br>Welt  \\n %s" << K::Component << "WUF_HTMLLabel_x"
            << "HTMLText" << "<b>Hallo</b><br>Welt  \\n %s" << false;
        QTest::newRow("empty value")
            << "Label_x.Caption = " << K::Component << "Label_x" << "Caption" << "" << false;
        // A line ending in "=" with no blank after it still gives an empty value and is not
        // flagged as missing a blank.
        QTest::newRow("empty value, trailing blank trimmed by an editor")
            << "Label_x.Caption =" << K::Component << "Label_x" << "Caption" << "" << false;
        // A line is a message only when its object is exactly WUFLangString. The next row shows
        // that a different letter case makes it an ordinary component.
        QTest::newRow("message key")
            << "WUFLangString.sMSG_WriteError = Quit anyway?" << K::Message << "WUFLangString" << "sMSG_WriteError"
            << "Quit anyway?" << false;
        QTest::newRow("message object in other case is a component name")
            << "wuflangstring.Message_OK = Okay" << K::Component << "wuflangstring" << "Message_OK" << "Okay" << false;
        QTest::newRow("empty") << "" << K::Blank << "" << "" << "" << false;
        QTest::newRow("blanks only") << " \t " << K::Blank << "" << "" << "" << false;
        QTest::newRow("no point") << "Caption = Speichern" << K::Malformed << "" << "" << "" << false;
        QTest::newRow("no =") << "Label_x.Caption Speichern" << K::Malformed << "" << "" << "" << false;
        QTest::newRow("point only in the value") << "Caption = Dr. No" << K::Malformed << "" << "" << "" << false;
        // A second point in the property makes the line Malformed, but the fields are still filled
        // in and compared.
        QTest::newRow("property path")
            << "Label_x.Font.Name = Arial" << K::Malformed << "Label_x" << "Font.Name" << "Arial" << false;
        QTest::newRow("no property name")
            << "Label_x. = Text" << K::Malformed << "Label_x" << "" << "Text" << false;
        // Here the name is empty and the missing-blank flag is set, because the cut meant for a
        // blank before "=" hits nothing.
        QTest::newRow("= right after the point")
            << "Label_x.= Text" << K::Malformed << "Label_x" << "" << "Text" << true;
        // There is no comment syntax. The line splits at its first point, inside "v1.2", like any
        // other line.
        QTest::newRow("comment-like line")
            << "; Übersetzung v1.2 = neu" << K::Malformed << "; Übersetzung v1" << "2" << "neu" << false;
        // Leading blanks are not trimmed, so the object keeps the blank and the line is Malformed.
        QTest::newRow("blank before the object name")
            << " Label_x.Caption = x" << K::Malformed << " Label_x" << "Caption" << "x" << false;
        // clang-format on
    }

    void parseLine()
    {
        QFETCH(QString, line);
        QFETCH(TLangLineKind, kind);
        QFETCH(QString, object);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, missingBlank);
        const TLangLine parsed = ParseLangLine(line);
        QCOMPARE(parsed.aKind, kind);
        // Blank lines, and Malformed lines for which the parser fills no object, carry no fields
        // worth comparing, so only the kind is checked.
        if (kind == TLangLineKind::Blank || (kind == TLangLineKind::Malformed && object.isEmpty()))
            return;
        QCOMPARE(parsed.aObject, object);
        QCOMPARE(parsed.aName, name);
        QCOMPARE(parsed.aValue, value);
        QCOMPARE(parsed.aMissingBlank, missingBlank);
    }

    void messageLinesApplyAtOnceAndComponentsComeBackInOrder()
    {
        // The fixture's counts add up to its line count: 1 blank + 2 messages + 1 unknown key + 1
        // skipped + 4 assignments = 9.
        const TLangFileResult result = ReadLangFile(fixture(QStringLiteral("en-us.txt")));
        QVERIFY2(result.aOk, qPrintable(result.aError));
        QVERIFY(result.aError.isEmpty());
        QCOMPARE(result.aLineCount, 9);
        QCOMPARE(result.aBlankCount, 1);
        QCOMPARE(result.aMessageCount, 2);
        QCOMPARE(result.aUnknownKeyCount, 1);
        QCOMPARE(result.aSkippedCount, 1);
        QCOMPARE(result.aRecodedLineCount, 0);

        // The byte-order mark does not become part of the first key.
        QCOMPARE(GetLangString(WriteError), QStringLiteral("Error while saving the settings. Quit anyway?"));
        QCOMPARE(GetLangString(QStringLiteral("Message_Cancel")), QStringLiteral("Cancel"));
        // The fixture does not set this key, so it keeps its German default.
        QCOMPARE(GetLangString(QStringLiteral("Message_Abort")), QStringLiteral("Abbrechen"));
        // An unknown key reads back as a null string, and the line that names it does not add it:
        // the count stays at 168.
        QCOMPARE(GetLangString(QStringLiteral("sNoSuchKey")), QString());
        QCOMPARE(LangStringCount(), 168);

        QCOMPARE(result.aAssignments.size(), 4);
        const auto check = [&](int i, const char *object, const char *property, const QString &value,
                               int line) {
            const TLangAssignment &a = result.aAssignments.at(i);
            QCOMPARE(a.aObject, QLatin1String(object));
            QCOMPARE(a.aProperty, QLatin1String(property));
            QCOMPARE(a.aValue, value);
            QCOMPARE(a.aLine, line);
        };
        // Line numbers are 1-based and include blank lines. The fourth assignment is the line
        // without blanks, which is why its name and value lost a character each.
        check(0, "Panel_setup_save", "caption", QStringLiteral("Save"), 3);
        check(1, "WUF_HTMLLabel_Setup_Language", "HTMLText", QStringLiteral("<b>Apply</b> language"), 5);
        check(2, "Panel_books_filter", "Hint", QStringLiteral("Filter by title, e.g. Dr. No = 007"), 6);
        check(3, "Label_broken", "Captio", QStringLiteral("o blanks"), 8);

        const QString warnings = result.aWarnings.join(QLatin1Char('\n'));
        QVERIFY2(warnings.contains(QStringLiteral("Zeile 7: unbekannter Textschlüssel „sNoSuchKey“")),
                 qPrintable(warnings));
        QVERIFY(warnings.contains(QStringLiteral("Zeile 8: ")));
        QVERIFY(warnings.contains(QStringLiteral("Zeile 9: ")));
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("lines");
        // Each of LF, CR LF and a lone CR ends exactly one line. A final line without an end still
        // counts, and an end at the very end adds no empty line.
        QTest::newRow("LF") << QByteArray("A.Caption = a\nB.Caption = b\n") << 2;
        QTest::newRow("CR LF") << QByteArray("A.Caption = a\r\nB.Caption = b\r\n") << 2;
        QTest::newRow("CR") << QByteArray("A.Caption = a\rB.Caption = b\r") << 2;
        QTest::newRow("mixed, no end at the end") << QByteArray("A.Caption = a\r\n\rB.Caption = b") << 3;
        QTest::newRow("LF CR is two ends") << QByteArray("A.Caption = a\n\rB.Caption = b\n") << 3;
    }

    void lineEnds()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, lines);
        const TLangFileResult result = ReadLangData(data);
        QVERIFY(result.aOk);
        QCOMPARE(result.aLineCount, lines);
        QCOMPARE(result.aAssignments.size(), 2);
        QCOMPARE(result.aAssignments.at(0).aValue, QStringLiteral("a"));
        QCOMPARE(result.aAssignments.at(1).aValue, QStringLiteral("b"));
        // The last assignment's line equals the line count, so no phantom line follows the final
        // line end.
        QCOMPARE(result.aAssignments.at(1).aLine, lines);
    }

    void messageKeysAreExactAndLaterLinesWin()
    {
        const TLangFileResult result = ReadLangData("WUFLangString.message_ok = klein\n"
                                                    "WUFLangString.Message_OK = Okay\n"
                                                    "WUFLangString.Message_OK = Fine\n"
                                                    "WUFLangString.Message_OK=Broken\n");
        QVERIFY(result.aOk);
        QCOMPARE(result.aMessageCount, 2);
        QCOMPARE(result.aUnknownKeyCount, 2); // small letters, and "Message_O" of the line without blanks
        QCOMPARE(GetLangString(QStringLiteral("Message_OK")), QStringLiteral("Fine"));
        QVERIFY(result.aAssignments.isEmpty());
    }

    void dryRunChangesNothing()
    {
        // The second argument false reads and counts the message without writing it into the
        // table.
        const TLangFileResult result = ReadLangData("WUFLangString.sMSG_WriteError = Quit?\n", false);
        QVERIFY(result.aOk);
        QCOMPARE(result.aMessageCount, 1);
        QCOMPARE(GetLangString(WriteError), DefaultLangString(WriteError));
    }

    void encodings()
    {
        // A file saved in the Windows code page instead of UTF-8: that line is read as Windows-1252.
        TLangFileResult result = ReadLangData("A.Caption = Gr\xfc\xdf"
                                              "e \x84gut\x93\nB.Caption = Grüße\n");
        QVERIFY(result.aOk);
        QCOMPARE(result.aRecodedLineCount, 1);
        QCOMPARE(result.aAssignments.size(), 2);
        QCOMPARE(result.aAssignments.at(0).aValue, QStringLiteral("Grüße „gut“"));
        QCOMPARE(result.aAssignments.at(1).aValue, QStringLiteral("Grüße"));
        QVERIFY(result.aWarnings.join(QString()).contains(QStringLiteral("Zeile 1: kein gültiges UTF-8")));

        // "Unicode" as Windows editors save it: UTF-16 with a byte-order mark.
        for (const QStringConverter::Encoding encoding :
             {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
            // With the byte-order mark written, the reader must detect UTF-16 in both byte orders.
            // The CR LF line ends must still split correctly after decoding.
            QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
            const QByteArray utf16 =
                encoder.encode(QStringLiteral("WUFLangString.sMSG_WriteError = Beenden? ✓\r\n"
                                              "Label_x.Caption = Ünïcödé\r\n"));
            result = ReadLangData(utf16);
            QVERIFY(result.aOk);
            QCOMPARE(result.aMessageCount, 1);
            QCOMPARE(GetLangString(WriteError), QStringLiteral("Beenden? ✓"));
            QCOMPARE(result.aAssignments.size(), 1);
            QCOMPARE(result.aAssignments.at(0).aValue, QStringLiteral("Ünïcödé"));
        }
    }

    // Binary data is not a language file: nothing of it is applied, not even its good lines.
    void binaryDataIsRefusedWhole()
    {
        QByteArray data("WUFLangString.sMSG_WriteError = Quit?\n");
        // A NUL byte marks the data as binary. The valid message before it must not be applied, so
        // the whole buffer is refused.
        data.append('\0');
        data.append("\x89PNG\r\n\x1a\n");
        const TLangFileResult result = ReadLangData(data);
        QVERIFY(!result.aOk);
        QVERIFY(result.aError.contains(QStringLiteral("keine Textdatei")));
        QCOMPARE(result.aMessageCount, 0);
        QVERIFY(result.aAssignments.isEmpty());
        QCOMPARE(GetLangString(WriteError), DefaultLangString(WriteError));
    }

    void hugeLineIsSkippedAndTheRestApplied()
    {
        QByteArray data("Label_x.Caption = ");
        // Ten bytes over LangLineMaxBytes push the first line past the limit. That line alone is
        // skipped; the message on the next line still counts and is applied.
        data.append(QByteArray(LangLineMaxBytes + 10, 'x'));
        data.append("\nWUFLangString.sMSG_WriteError = Quit?\n");
        const TLangFileResult result = ReadLangData(data);
        QVERIFY(result.aOk);
        QCOMPARE(result.aLineCount, 2);
        QCOMPARE(result.aSkippedCount, 1);
        QCOMPARE(result.aMessageCount, 1);
        QVERIFY(result.aAssignments.isEmpty());
        QVERIFY(result.aWarnings.first().startsWith(QStringLiteral("Zeile 1: Zeile zu lang")));
        QCOMPARE(GetLangString(WriteError), QStringLiteral("Quit?"));
    }

    void warningsAreCapped()
    {
        QByteArray data;
        // None of these lines has a point, so all 500 are skipped and each one could give a
        // warning.
        for (int i = 0; i < 500; ++i)
            data.append(QByteArray("garbage line ") + QByteArray::number(i) + '\n');
        const TLangFileResult result = ReadLangData(data);
        QVERIFY(result.aOk);
        QCOMPARE(result.aSkippedCount, 500);
        // The list holds LangMaxWarnings warnings plus one summary line. "400 weitere" means 500 -
        // 400 = 100 warnings are listed in full.
        QCOMPARE(result.aWarnings.size(), LangMaxWarnings + 1);
        QCOMPARE(result.aWarnings.last(), QStringLiteral("… und 400 weitere Hinweise"));
    }

    void fileErrors()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        TLangFileResult result = ReadLangFile(dir.filePath(QStringLiteral("missing.txt")));
        QVERIFY(!result.aOk);
        // aPath echoes the requested path even when the file does not exist.
        QVERIFY(result.aError.contains(QStringLiteral("nicht gefunden")));
        QCOMPARE(result.aPath, dir.filePath(QStringLiteral("missing.txt")));

        // A folder path is refused with an error that names it as a folder.
        result = ReadLangFile(dir.path());
        QVERIFY(!result.aOk);
        QVERIFY(result.aError.contains(QStringLiteral("Ordner")));

        result = ReadLangFile(QString());
        QVERIFY(!result.aOk);
        QVERIFY(!result.aError.isEmpty());

        const QString big = dir.filePath(QStringLiteral("big.txt"));
        {
            QFile file(big);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("WUFLangString.sMSG_WriteError = Quit?\n") > 0);
            // resize pads the file with zero bytes to one byte over LangFileMaxBytes. The error
            // must name the size, not binary content, and the valid message at the top must not be
            // applied.
            QVERIFY(file.resize(LangFileMaxBytes + 1));
        }
        result = ReadLangFile(big);
        QVERIFY(!result.aOk);
        QVERIFY(result.aError.contains(QStringLiteral("zu groß")));
        QCOMPARE(GetLangString(WriteError), DefaultLangString(WriteError));

        const QString empty = writeFile(dir, QStringLiteral("empty.txt"), QByteArray());
        // An empty file is valid and has zero lines.
        result = ReadLangFile(empty);
        QVERIFY(result.aOk);
        QCOMPARE(result.aLineCount, 0);
    }

    void unreadableFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString locked = writeFile(dir, QStringLiteral("locked.txt"), "WUFLangString.Message_OK = X\n");
        // Only the owner-write bit is left, so reading should be denied.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
        QFile probe(locked);
        // The probe decides whether the check can run. A process that can still open the file, for
        // instance one running as root, skips this part.
        if (!probe.open(QIODevice::ReadOnly)) {
            const TLangFileResult result = ReadLangFile(locked);
            QVERIFY(!result.aOk);
            QVERIFY(result.aError.contains(QStringLiteral("nicht geöffnet")));
            QCOMPARE(GetLangString(QStringLiteral("Message_OK")), QStringLiteral("OK"));
        }

        // A file that opens but fails while reading (as root, the only way to get one on Linux).
        const QString failing = QStringLiteral("/proc/self/mem");
        // The test is skipped where this file does not exist.
        if (!QFile::exists(failing))
            QSKIP("no file here fails while reading");
        const TLangFileResult result = ReadLangFile(failing);
        QVERIFY(!result.aOk);
        QVERIFY2(result.aError.contains(QStringLiteral("nicht gelesen")), qPrintable(result.aError));
    }

    // Random bytes and random mixes of the format's pieces: never a crash, and the counts always
    // account for every line.
    void fuzz()
    {
        // Fragments of the format: keys, separators, blanks, all three line ends, markup,
        // placeholders and raw byte sequences, so mixed rounds hit the parser's edge cases far
        // more often than random bytes do.
        static const QList<QByteArray> pieces = {"WUFLangString.",
                                                 "Message_OK",
                                                 "sHelp",
                                                 "Panel_x",
                                                 ".",
                                                 "Caption",
                                                 " = ",
                                                 "=",
                                                 " ",
                                                 "\r\n",
                                                 "\n",
                                                 "\r",
                                                 "\xef\xbb\xbf",
                                                 "\xff\xfe",
                                                 "\xc3\xbc",
                                                 "\xc3",
                                                 "\x80",
                                                 "\xf0\x9f\x98",
                                                 "<br>",
                                                 "%s",
                                                 "\t"};
        const QStringList keys = LangStringKeys();
        // A fixed seed makes every run produce the same 600 rounds, so a failure can be
        // reproduced.
        QRandomGenerator random(20240712);
        for (int round = 0; round < 600; ++round) {
            QByteArray data;
            const int length = random.bounded(2048);
            // Rounds cycle through three kinds: any byte including NUL, any byte except NUL, and
            // format fragments. Only the second and third kinds can pass the binary check
            // reliably.
            const int mode = round % 3;
            // A fragment can push the buffer past length; only the loop's start condition is
            // bounded.
            while (data.size() < length) {
                if (mode == 0) {
                    data.append(char(random.bounded(256)));
                } else if (mode == 1) {
                    data.append(char(1 + random.bounded(255))); // random, but no NUL
                } else {
                    data.append(pieces.at(random.bounded(int(pieces.size()))));
                }
            }

            // Each round starts from the default texts, so one round's messages cannot affect the
            // next.
            ResetLangStrings();
            const TLangFileResult result = ReadLangData(data);
            // Refused data must explain itself and must have applied no message.
            if (!result.aOk) {
                QVERIFY(!result.aError.isEmpty());
                QCOMPARE(result.aMessageCount, 0);
                continue;
            }
            // Every line falls into exactly one of the counted kinds, so their sum must equal the
            // line count.
            QCOMPARE(result.aBlankCount + result.aSkippedCount + result.aMessageCount +
                         result.aUnknownKeyCount + int(result.aAssignments.size()),
                     result.aLineCount);
            QVERIFY(result.aWarnings.size() <= LangMaxWarnings + 1);
            int previousLine = 0;
            for (const TLangAssignment &a : result.aAssignments) {
                // Assignments come in strictly rising line order, within the line count, and never
                // with an empty object or property or a line break inside a value.
                QVERIFY(a.aLine > previousLine && a.aLine <= result.aLineCount);
                previousLine = a.aLine;
                QVERIFY(!a.aObject.isEmpty() && !a.aProperty.isEmpty());
                QVERIFY(!a.aValue.contains(QLatin1Char('\n')) && !a.aValue.contains(QLatin1Char('\r')));
            }
            // Reading changes texts only, never the set or order of keys.
            QCOMPARE(LangStringKeys(), keys);
        }
        ResetLangStrings();
    }
};

QTEST_GUILESS_MAIN(TestLangFile)
#include "test_langfile.moc"
