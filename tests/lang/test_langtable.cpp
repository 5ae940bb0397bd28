/*
 * Tests the built-in text table and the language tables around it. The message table has 168 keys
 * in a fixed order with German defaults, supports setting and resetting texts, and must agree with
 * the help articles and the about notice. The language-code table has 163 entries and is searched
 * by code and by country. Helpers map a code to a language file name, build the language folder,
 * and list the languages whose files exist in it. init resets the global text table before every
 * test, so texts set by one test never reach another.
 */
#include "base/aboutinfo.h"
#include "settings/helparticles.h"
#include "settings/langcodes.h"
#include "settings/langtable.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

class TestLangTable : public QObject
{
    Q_OBJECT
private slots:
    void init() { ResetLangStrings(); }
    void cleanupTestCase() { ResetLangStrings(); }

    // The QSet size proves the 168 keys are distinct, and LangStrings must list them in the same
    // order as LangStringKeys.
    void messageTableHasAllKeysInOrder()
    {
        const QStringList keys = LangStringKeys();
        QCOMPARE(LangStringCount(), 168);
        QCOMPARE(keys.size(), 168);
        QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), 168);
        QCOMPARE(keys.first(), QStringLiteral("Message_OK"));
        QCOMPARE(keys.last(), QStringLiteral("table_regalfach_name"));
        const QList<TLangString> entries = LangStrings();
        QCOMPARE(entries.size(), 168);
        for (int i = 0; i < entries.size(); ++i)
            QCOMPARE(entries.at(i).aKey, keys.at(i));
    }

    // The index column pins each key to its position in the table, sampled from the first entry to
    // the last.
    void defaultTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << "Message_OK" << 0 << "OK";
        QTest::newRow("same text twice") << "Message_Abort" << 2 << "Abbrechen";
        QTest::newRow("format") << "sKavuData_Delete_BookName" << 5 << "Buchname: >%s< löschen?";
        // The sHelp frame has an empty expected text, so only its index and default are checked
        // here; its contents are checked in textsAreSingleLinesAndHtmlIsComplete.
        QTest::newRow("frame") << "sHelp" << 20 << QString();
        QTest::newRow("html markup") << "Message_Author_AddStandard_LongTime" << 50
                                     << "Das Einlesen der Autoren<br>benötigt eventuell längere "
                                        "Zeit.<br><b>Bitte Geduld bewahren.</b>";
        // In the C++ source, "\\n" is a backslash followed by n, so the text holds those two
        // characters and not a line break.
        QTest::newRow("backslashes as written") << "Error_Last_error" << 75
                                                << "- Folgender Fehler trat auf -\\n\\nFehlercode: %d\\n\\n"
                                                   "Fehlermeldung: %s";
        QTest::newRow("typo kept") << "sPrint_Dummy_Bookname" << 102 << "Buchttitel";
        QTest::newRow("odd case kept") << "MSGB_VorschlagPage_False" << 119
                                       << "Die Einstellungen für die aktuelle Seite wurden NiCHT auf einen "
                                          "Vorschlag gesetzt.";
        QTest::newRow("only a placeholder") << "sMenuItem_Head_KavuData" << 123 << "%s";
        QTest::newRow("column title")
            << "table_publisher_expired_takenover" << 155 << "Erloschen/Übernommen von";
        QTest::newRow("last") << "table_regalfach_name" << 167 << "Name: Regalfach";
    }

    void defaultTexts()
    {
        QFETCH(QString, key);
        QFETCH(int, index);
        QFETCH(QString, text);
        QCOMPARE(LangStringIndex(key), index);
        if (!text.isEmpty())
            QCOMPARE(GetLangString(key), text);
        // Because init has just reset the table, the current text must equal the default.
        QCOMPARE(DefaultLangString(key), GetLangString(key));
    }

    // Lookups are exact: letter case, a blank, or the file's object prefix each make the key
    // unknown.
    void unknownKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("small letters") << "message_ok";
        QTest::newRow("capitals") << "MESSAGE_OK";
        QTest::newRow("leading blank") << " Message_OK";
        QTest::newRow("trailing blank") << "Message_OK ";
        QTest::newRow("empty") << "";
        QTest::newRow("file prefix") << "WUFLangString.Message_OK";
        QTest::newRow("not a key") << "sNoSuchText";
    }

    void unknownKeys()
    {
        QFETCH(QString, key);
        // Either a null or an empty string is accepted for an unknown key.
        QVERIFY(GetLangString(key).isNull() || GetLangString(key).isEmpty());
        QCOMPARE(LangStringIndex(key), -1);
        // Setting an unknown key fails and adds nothing, so the table stays at 168 entries.
        QVERIFY(!SetLangString(key, QStringLiteral("x")));
        QCOMPARE(LangStringCount(), 168);
        QVERIFY(DefaultLangString(key).isEmpty());
    }

    void setAndReset()
    {
        QVERIFY(SetLangString(QStringLiteral("sMSG_WriteError"), QStringLiteral("Quit anyway?")));
        QCOMPARE(GetLangString(QStringLiteral("sMSG_WriteError")), QStringLiteral("Quit anyway?"));
        // sMSG_WriteError sits at index 4. LangStrings shows the current text, while
        // DefaultLangString keeps the original.
        QCOMPARE(LangStrings().at(4).aText, QStringLiteral("Quit anyway?"));
        QCOMPARE(DefaultLangString(QStringLiteral("sMSG_WriteError")),
                 QStringLiteral("Fehler beim Speichern der Einstellungen. Trotzdem beenden?"));
        // An empty text is a valid translation, not a removal.
        QVERIFY(SetLangString(QStringLiteral("Message_OK"), QString()));
        QCOMPARE(GetLangString(QStringLiteral("Message_OK")), QString());
        // The emptied key keeps its place in the table.
        QCOMPARE(LangStringIndex(QStringLiteral("Message_OK")), 0);

        // One reset restores every changed text at once.
        ResetLangStrings();
        QCOMPARE(GetLangString(QStringLiteral("sMSG_WriteError")),
                 QStringLiteral("Fehler beim Speichern der Einstellungen. Trotzdem beenden?"));
        QCOMPARE(GetLangString(QStringLiteral("Message_OK")), QStringLiteral("OK"));
    }

    // A translators' dump writes one "WUFLangString.key = text" line per entry, and the reader
    // takes a line's value up to its end: texts with line breaks could not travel that way.
    void textsAreSingleLinesAndHtmlIsComplete()
    {
        for (const TLangString &entry : LangStrings()) {
            QVERIFY2(!entry.aText.contains(QLatin1Char('\n')) && !entry.aText.contains(QLatin1Char('\r')),
                     qPrintable(entry.aKey));
            // No entry may be empty, not even the frame.
            QVERIFY2(!entry.aText.isEmpty(), qPrintable(entry.aKey));
        }

        const QString frame = GetLangString(QStringLiteral("sHelp"));
        // Exactly three percent signs means the frame holds its three %s placeholders and nothing
        // else that a format call would read.
        QCOMPARE(frame.count(QLatin1Char('%')), 3);
        const qsizetype title = frame.indexOf(QStringLiteral("<title>%s</title>"));
        const qsizetype heading = frame.indexOf(QStringLiteral("<h1>%s</h1>"));
        // heading points at "<h1>". Adding 6 moves past "<h1>%s", so the search finds the next
        // placeholder, the body.
        const qsizetype body = frame.indexOf(QLatin1String("%s"), heading + 6);
        QVERIFY(title > 0 && heading > title && body > heading);
        QVERIFY(frame.indexOf(QStringLiteral("<footer>")) > body);
        for (const char *needle : {"<html lang=\"de\">", "charset=\"UTF-8\"", "width=device-width", "#4CAF50",
                                   "#ccc", "#333", "position: fixed", "sans-serif"})
            QVERIFY2(frame.contains(QLatin1String(needle)), needle);

        // The full articles and the rights notice of the help and about pages, on one line each.
        const auto flat = [](QString text) {
            return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
        };
        for (int i = 1; i <= 10; ++i) {
            const QString body =
                GetLangString(QStringLiteral("sPanel_Help_Main_%1").arg(i, 2, 10, QLatin1Char('0')));
            QCOMPARE(body, flat(helpArticleBody(i)));
            QVERIFY(body.startsWith(QStringLiteral("<section><article>")));
        }
        QCOMPARE(GetLangString(QStringLiteral("sHTMLHead_addBatch_Body")), flat(addBatchExplanationBody()));
        // The about notice is taken from the KavuAbout bytes, read as UTF-8.
        QCOMPARE(GetLangString(QStringLiteral("Memo_About_05_AppCopyright_04")),
                 QString::fromUtf8(KavuAbout::kCopyright04));
    }

    void languageTable()
    {
        const QList<TLangCodes> &codes = LangCodes();
        QCOMPARE(codes.size(), 163);
        QCOMPARE(codes.first().sCode, QStringLiteral("af-ZA"));
        QCOMPARE(codes.first().sCountry, QStringLiteral("Afrikaans (South Africa)"));
        QCOMPARE(codes.last().sCode, QStringLiteral("zu-ZA"));
        QCOMPARE(codes.at(29).sCountry, QStringLiteral("German (Germany)"));
        QCOMPARE(codes.at(107).sCountry, QStringLiteral("Norwegian (Bokmål) (Norway)"));

        // perCode counts how many entries share each code, while countries collects the names,
        // which must all be distinct.
        QHash<QString, int> perCode;
        QSet<QString> countries;
        for (const TLangCodes &entry : codes) {
            ++perCode[entry.sCode];
            countries.insert(entry.sCountry);
            QVERIFY2(!entry.sDefaultTranslate.trimmed().isEmpty(), qPrintable(entry.sCountry));
        }
        QCOMPARE(countries.size(), 163);
        QCOMPARE(perCode.value(QStringLiteral("se-FI")), 3);
        QCOMPARE(perCode.value(QStringLiteral("se-NO")), 3);
        QCOMPARE(perCode.value(QStringLiteral("se-SE")), 3);
        QCOMPARE(perCode.value(QStringLiteral("sr-BA")), 2);
        QCOMPARE(perCode.value(QStringLiteral("sr-SP")), 2);
        QCOMPARE(perCode.value(QStringLiteral("uz-UZ")), 2);
        // Three codes with 3 entries each add 2 extra entries apiece, and three codes with 2
        // entries add 1 apiece, so 163 - 6 - 3 = 154 distinct codes.
        QCOMPARE(perCode.size(), 163 - 2 * 3 - 3);
    }

    void applyPhrases_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("German") << "de-"
                                << "Sprache anwenden";
        QTest::newRow("English") << "en-"
                                 << "Apply language";
        QTest::newRow("French") << "fr-"
                                << "Appliquer la langue";
        QTest::newRow("Castilian") << "es-ES"
                                   << "Aplicar idioma";
        QTest::newRow("Italian") << "it-IT"
                                 << "Applica lingua";
        QTest::newRow("Dutch") << "nl-NL"
                               << "Toepassen taal";
        QTest::newRow("Esperanto") << "eo"
                                   << "Apliki lingvon";
    }

    void applyPhrases()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, phrase);
        int matched = 0;
        for (const TLangCodes &entry : LangCodes()) {
            // A prefix ending in "-" matches every code that starts with it; any other prefix must
            // equal a code exactly. The final check makes sure each row matched at least one
            // entry.
            if (entry.sCode == prefix ||
                (prefix.endsWith(QLatin1Char('-')) && entry.sCode.startsWith(prefix))) {
                QCOMPARE(entry.sDefaultTranslate, phrase);
                ++matched;
            }
        }
        QVERIFY(matched > 0);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("byCode");
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("byCountry");
        QTest::newRow("exact") << "de-DE" << 29 << "German (Germany)" << 29;
        // Both lookups ignore letter case.
        QTest::newRow("letter case ignored") << "DE-de" << 29 << "GERMAN (germany)" << 29;
        // uz-UZ belongs to two entries: lookup by code returns the first one, 153, while the
        // Cyrillic name is the second, 154.
        QTest::newRow("shared code: first entry") << "uz-UZ" << 153 << "Uzbek (Cyrillic) (Uzbekistan)" << 154;
        QTest::newRow("unknown") << "xx-XX" << -1 << "Klingon" << -1;
        QTest::newRow("empty") << "" << -1 << "" << -1;
    }

    void lookups()
    {
        QFETCH(QString, code);
        QFETCH(int, byCode);
        QFETCH(QString, country);
        QFETCH(int, byCountry);
        QCOMPARE(FindLangByCode(code), byCode);
        QCOMPARE(FindLangByCountry(country), byCountry);
    }

    void fileNames()
    {
        // The file name is the code in lower case plus ".txt".
        QCOMPARE(LangFileName(QStringLiteral("de-DE")), QStringLiteral("de-de.txt"));
        QCOMPARE(LangFileName(QStringLiteral("kok-IN")), QStringLiteral("kok-in.txt"));
        // A missing trailing slash is added, so both spellings give the same folder.
        QCOMPARE(LangFolder(QStringLiteral("/opt/kavu/")), QStringLiteral("/opt/kavu/lang/"));
        QCOMPARE(LangFolder(QStringLiteral("/opt/kavu")), QStringLiteral("/opt/kavu/lang/"));
    }

    void availableLanguages()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = LangFolder(dir.path());
        // The folder does not exist yet, which gives an empty list and no file.
        QCOMPARE(AvailableLangCountries(folder), QStringList());
        QVERIFY(FindLangFile(folder, QStringLiteral("de-DE")).isEmpty());

        QVERIFY(QDir().mkpath(folder));
        // Names match the code table regardless of letter case. notes.txt and xx-xx.txt match no
        // code and are ignored.
        for (const char *name : {"de-de.txt", "UZ-uz.TXT", "notes.txt", "xx-xx.txt"}) {
            QFile file(folder + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A folder carrying a language file's name must not count as an available language.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("en-us.txt"))); // a folder, not a file

        // The single uz-uz file makes both Uzbek entries available, listed in table order.
        QCOMPARE(
            AvailableLangCountries(folder),
            QStringList({QStringLiteral("German (Germany)"), QStringLiteral("Uzbek (Latin) (Uzbekistan)"),
                         QStringLiteral("Uzbek (Cyrillic) (Uzbekistan)")}));
        QCOMPARE(FindLangFile(folder, QStringLiteral("de-DE")), folder + QStringLiteral("de-de.txt"));
        // The path is returned with the name exactly as it is on disk.
        QCOMPARE(FindLangFile(folder, QStringLiteral("uz-UZ")), folder + QStringLiteral("UZ-uz.TXT"));
        QVERIFY(FindLangFile(folder, QStringLiteral("en-US")).isEmpty());
        // The country lookup ignores letter case and leads to the shared uz-uz file.
        QCOMPARE(LangFilePathForCountry(folder, QStringLiteral("uzbek (cyrillic) (uzbekistan)")),
                 folder + QStringLiteral("UZ-uz.TXT"));
        QVERIFY(LangFilePathForCountry(folder, QStringLiteral("English (United States)")).isEmpty());
        QVERIFY(LangFilePathForCountry(folder, QStringLiteral("Klingon")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLangTable)
#include "test_langtable.moc"
