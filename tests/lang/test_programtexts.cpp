#include "settings/langfile.h"
#include "settings/langtable.h"
#include "settings/programtexts.h"

#include <QFile>
#include <QSet>
#include <QtTest>

namespace {

const QString AuthorPrompt = QStringLiteral("sKavu_AddAuthor_Prompt");

// "WUFLangString.key = text" lines of a shipped language file, in file order.
QList<std::pair<QString, QString>> shippedMessageLines(const char *name)
{
    QFile file(QStringLiteral(KAVU_SOURCE_DIR "/lang/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<std::pair<QString, QString>> lines;
    const QString prefix = QLatin1String(LangMessageObject) + QLatin1Char('.');
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"))) {
        if (line.startsWith(prefix))
            lines.append({line.section(QStringLiteral(" = "), 0, 0).mid(prefix.size()),
                          line.section(QStringLiteral(" = "), 1)});
    }
    return lines;
}

} // namespace

class TestProgramTexts : public QObject
{
    Q_OBJECT
private slots:
    void init() { ResetLangStrings(); }
    void cleanupTestCase() { ResetLangStrings(); }

    // The program texts live beside the message table, never in it: a key of one is never a
    // key of the other, and the message table keeps its size and order.
    void tableStaysApartFromMessageTable()
    {
        const QStringList keys = ProgramTextKeys();
        QCOMPARE(keys.size(), ProgramTextCount());
        QVERIFY(!keys.isEmpty());
        QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), keys.size());
        const QStringList messageKeys = LangStringKeys();
        QCOMPARE(LangStringCount(), 168);
        QCOMPARE(LangStrings().size(), 168);
        const QList<TLangString> entries = ProgramTexts();
        QCOMPARE(entries.size(), keys.size());
        for (int i = 0; i < entries.size(); ++i) {
            const TLangString &entry = entries.at(i);
            QCOMPARE(entry.aKey, keys.at(i));
            QVERIFY2(entry.aKey.startsWith(QLatin1String(ProgramTextPrefix)), qPrintable(entry.aKey));
            QVERIFY2(!messageKeys.contains(entry.aKey), qPrintable(entry.aKey));
            QCOMPARE(ProgramTextIndex(entry.aKey), i);
            QCOMPARE(LangStringIndex(entry.aKey), -1);
            // One language-file line carries one text.
            QVERIFY2(!entry.aText.isEmpty() && !entry.aText.contains(QLatin1Char('\n')) &&
                         !entry.aText.contains(QLatin1Char('\r')),
                     qPrintable(entry.aKey));
        }
    }

    void lookupFallsBackToProgramTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("program text")
            << AuthorPrompt << QString::fromUtf8("Bitte einen neuen Autor eingeben:");
        QTest::newRow("with placeholder")
            << "sKavu_Search_RequestError" << QString::fromUtf8("Fehler bei der Anfrage:<br><b>%1</b>");
        QTest::newRow("message key first") << "Message_OK"
                                           << "OK";
        QTest::newRow("message key sharing the prefix's start")
            << "sKavuData_Delete_BookName" << QString::fromUtf8("Buchname: >%s< löschen?");
        QTest::newRow("unknown program key") << "sKavu_NoSuchText" << QString();
        QTest::newRow("letter case matters") << "skavu_addauthor_prompt" << QString();
        QTest::newRow("prefix alone") << "sKavu_" << QString();
    }

    void lookupFallsBackToProgramTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QCOMPARE(GetLangString(key), text);
        QCOMPARE(DefaultLangString(key), text);
        QCOMPARE(HasLangString(key), !text.isEmpty());
        QCOMPARE(SetLangString(key, QStringLiteral("x")), !text.isEmpty());
        QCOMPARE(GetLangString(key), text.isEmpty() ? QString() : QStringLiteral("x"));
        QCOMPARE(DefaultLangString(key), text);
    }

    void languageLineSetsAndResetRestoresBoth()
    {
        const QString germanPrompt = GetLangString(AuthorPrompt);
        const QString germanOk = GetLangString(QStringLiteral("Message_Cancel"));

        // Reading without applying counts the key as known and changes nothing.
        const QByteArray data = "WUFLangString.sKavu_AddAuthor_Prompt = Please enter a new author:\r\n"
                                "WUFLangString.Message_Cancel = Cancel\r\n"
                                "WUFLangString.sKavu_NoSuchText = x\r\n"
                                "WUFLangString.sKavu_Detail_NoCover = \r\n";
        TLangFileResult result = ReadLangData(data, false);
        QVERIFY(result.aOk);
        QCOMPARE(result.aMessageCount, 3);
        QCOMPARE(result.aUnknownKeyCount, 1);
        QCOMPARE(GetLangString(AuthorPrompt), germanPrompt);

        result = ReadLangData(data);
        QCOMPARE(result.aMessageCount, 3);
        QCOMPARE(result.aUnknownKeyCount, 1);
        QCOMPARE(result.aWarnings.size(), 1);
        QVERIFY(result.aWarnings.first().contains(QStringLiteral("sKavu_NoSuchText")));
        QCOMPARE(GetLangString(AuthorPrompt), QStringLiteral("Please enter a new author:"));
        QCOMPARE(GetLangString(QStringLiteral("Message_Cancel")), QStringLiteral("Cancel"));
        // An empty translation is a text, not a fall-back to the German one.
        QCOMPARE(GetLangString(QStringLiteral("sKavu_Detail_NoCover")), QString());
        QCOMPARE(DefaultLangString(AuthorPrompt), germanPrompt);
        QCOMPARE(ProgramTexts().at(ProgramTextIndex(AuthorPrompt)).aText,
                 QStringLiteral("Please enter a new author:"));

        ResetLangStrings();
        QCOMPARE(GetLangString(AuthorPrompt), germanPrompt);
        QCOMPARE(GetLangString(QStringLiteral("Message_Cancel")), germanOk);
        QCOMPARE(GetLangString(QStringLiteral("sKavu_Detail_NoCover")), QStringLiteral("Kein Cover"));
    }

    // The German file repeats the built-in texts, message keys and then program texts in table
    // order, so switching back to German restores every text; the English file has each key.
    void shippedFilesCarryEveryProgramText()
    {
        const auto german = shippedMessageLines("de-de.txt");
        const auto english = shippedMessageLines("en-us.txt");
        QCOMPARE(german.size(), LangStringCount() + ProgramTextCount());
        QCOMPARE(english.size(), german.size());
        const QList<TLangString> defaults = LangStrings() + ProgramTexts();
        for (int i = 0; i < german.size(); ++i) {
            QCOMPARE(german.at(i).first, defaults.at(i).aKey);
            QCOMPARE(english.at(i).first, defaults.at(i).aKey);
            // The dump writes every text on one line with single blanks; the file must match the
            // built-in texts as dumped, or switching back to German would bring back old wording.
            QString text = defaults.at(i).aText;
            text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
            for (int pass = 0; pass < 7; ++pass)
                text.replace(QStringLiteral("  "), QStringLiteral(" "));
            QCOMPARE(german.at(i).second, text);
        }
    }
};

QTEST_GUILESS_MAIN(TestProgramTexts)
#include "test_programtexts.moc"
