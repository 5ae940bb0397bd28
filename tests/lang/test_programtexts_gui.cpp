/*
 * Checks that texts shown by the add-author command and by the sample menu change at runtime when
 * a language file is read. initTestCase opens a database in a temporary folder and puts the dialog
 * seam into non-interactive mode, so questions and messages are recorded for inspection instead of
 * opened. Each test reads the shipped English or German file through ReadLangFile and compares the
 * recorded or built captions with the expected wording. cleanupTestCase calls ResetLangStrings
 * before closing the database, so the built-in texts are back in place after the last test.
 */
#include "base/appstate.h"
#include "pages/catalogue/addbookpage.h"
#include "db/database.h"
#include "settings/langfile.h"
#include "settings/langtable.h"
#include "ui/dialogseam.h"
#include "ui/menustyle.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Texts that pages used to hold as literals follow the language file like every message.
class TestProgramTextsGui : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Must come first: the add-author handler asks a question and shows a message, and only in
        // this mode can the test queue an answer and read back what was asked.
        DialogSeam::setNonInteractive(true);
        StartupRunning = false;
        SetupData.General.CheckBox_Setup_LessQuestions = false;
        QVERIFY(m_dir.isValid());
        // The database file lives in m_dir, so it goes away with the test object.
        QVERIFY(OpenDatabase(m_dir.path()));
        QVERIFY(OpenTables());
    }

    void cleanupTestCase()
    {
        ResetLangStrings();
        CloseDatabase();
    }

    void englishFileReachesAddAuthorCommand()
    {
        AddBookPage page(nullptr);
        // Each run clears the records, queues an empty, declined text answer and fires the
        // double-click handler. Exactly one question (the prompt) and one message (the no-author
        // notice) are expected, so the later checks can read first() of each.
        const auto cancelAddAuthor = [&page] {
            DialogSeam::clearRecords();
            DialogSeam::setNextTextAnswer(QString(), false);
            page.Panel_addbook_addauthor_dbClick();
            QCOMPARE(DialogSeam::askedQuestions().size(), 1);
            QCOMPARE(DialogSeam::shownMessages().size(), 1);
        };

        cancelAddAuthor();
        // No language file has been read yet, so these are the built-in German texts.
        QCOMPARE(DialogSeam::askedQuestions().first().caption, QStringLiteral("- Neuer Autor -"));
        QCOMPARE(DialogSeam::askedQuestions().first().text,
                 QStringLiteral("Bitte einen neue Autor eingeben:"));
        QCOMPARE(DialogSeam::shownMessages().first().caption, QString::fromUtf8("Autor hinzufügen"));
        QCOMPARE(DialogSeam::shownMessages().first().message,
                 QString::fromUtf8("Es wird kein neuer<br>Autor hinzugefügt."));

        const TLangFileResult english = ReadLangFile(QStringLiteral(KAVU_SOURCE_DIR "/lang/en-us.txt"));
        QVERIFY2(english.aOk, qPrintable(english.aError));
        // Zero unknown keys means each key in the English file is either a message key or a
        // program text key.
        QCOMPARE(english.aUnknownKeyCount, 0);
        cancelAddAuthor();
        QCOMPARE(DialogSeam::askedQuestions().first().caption, QStringLiteral("- New author -"));
        QCOMPARE(DialogSeam::askedQuestions().first().text, QStringLiteral("Please enter a new author:"));
        QCOMPARE(DialogSeam::shownMessages().first().caption, QStringLiteral("Add author"));
        QCOMPARE(DialogSeam::shownMessages().first().message, QStringLiteral("No new author<br>is added."));

        // Back to German without a restart: the German file names every program text.
        QVERIFY(ReadLangFile(QStringLiteral(KAVU_SOURCE_DIR "/lang/de-de.txt")).aOk);
        // No ResetLangStrings here: reading de-de.txt alone must bring the German prompt back.
        cancelAddAuthor();
        QCOMPARE(DialogSeam::askedQuestions().first().text,
                 QStringLiteral("Bitte einen neue Autor eingeben:"));
    }

    // The sample menu is built each time it opens, so it shows the language of that moment.
    void sampleMenuFollowsLanguage()
    {
        // Builds a fresh menu on every call, so each call reflects the language at that moment.
        // Separators (empty text) and actions whose object name ends in "Spacer" are left out, and
        // the unique_ptr deletes the parentless menu.
        const auto captions = [] {
            std::unique_ptr<QMenu> menu(BuildSampleMenu(nullptr));
            QStringList texts;
            for (const QAction *action : menu->actions()) {
                if (!action->text().isEmpty() && !action->objectName().endsWith(QLatin1String("Spacer")))
                    texts << action->text();
            }
            return texts;
        };
        // The previous test ends with the German file loaded, so this resets to the built-in table
        // before the German check.
        ResetLangStrings();
        QCOMPARE(captions(),
                 QStringList({QString::fromUtf8("Beispielmenü"), "Normaler Eintrag", "Ei&nfügen",
                              QString::fromUtf8("Mit Häkchen"), QString::fromUtf8("Nicht verfügbar"),
                              "Mit Bild", "Letzter &Eintrag"}));
        // The same helper now returns English captions, and the accelerator ampersands move with
        // the translation ("I&nsert").
        QVERIFY(ReadLangFile(QStringLiteral(KAVU_SOURCE_DIR "/lang/en-us.txt")).aOk);
        QCOMPARE(captions(), QStringList({"Sample menu", "Normal item", "I&nsert", "With check mark",
                                          "Not available", "With picture", "Last &item"}));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestProgramTextsGui)
#include "test_programtexts_gui.moc"
