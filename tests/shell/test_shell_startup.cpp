/*
 * Runs the whole program start in fresh temporary folders through runProgramWith. That helper
 * takes the program folder and a callback that receives the main window while the program runs,
 * and returns the exit code. init resets the dialog recorder, makes dialogs non-interactive and
 * resets language strings before each test, since every test starts the program anew. Values
 * gathered in the callback and the saved setup.xml are checked once the run has ended. The cases
 * cover first-start defaults, maximised and stored geometry, catalogues that cannot be opened, a
 * damaged settings file and a settings write that fails on closing.
 */
#include "db/cataloguelock.h"
#include "app/application.h"
#include "base/appstate.h"
#include "app/mainwindow.h"
#include "settings/langtable.h"
#include "support/programstart.h"
#include "ui/dialogseam.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// The whole start sequence in a fresh program folder, driven through runKavuStartup.
class TestShellStartup : public QObject
{
    Q_OBJECT
private:
    // Path of the settings file inside a program folder.
    static QString setupFile(const QString &folder) { return folder + "/setup/setup.xml"; }

    // Returns the named child of the root element. A missing or unparsable file gives a null
    // element, whose attribute() reads as an empty string, so a check then fails by comparison.
    static QDomElement section(const QString &file, const QString &name)
    {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return {};
        QDomDocument document;
        document.setContent(&in);
        return document.documentElement().firstChildElement(name);
    }

private slots:
    void init()
    {
        // Each test starts with the dialog recorder reset and dialogs set not to wait for a user.
        DialogSeam::reset();
        DialogSeam::setNonInteractive(true);
        ResetLangStrings();
    }

    void firstStartOpensAtDefaultGeometryAndSavesOnClose()
    {
        QTemporaryDir folder;
        QPoint position;
        QSize size;
        bool maximized = true;
        bool startupFlag = true;
        // The callback runs while the window is up; values are copied out there and checked after
        // the run.
        const int code = runProgramWith(folder.path(), [&](TForm1 *window) {
            position = window->pos();
            size = window->size();
            maximized = window->isMaximized();
            startupFlag = StartupRunning;
        });
        QCOMPARE(code, 0);
        // First start opens at the default geometry: position 64,64, size 1280×800, not maximised.
        QCOMPARE(position, QPoint(64, 64));
        QCOMPARE(size, QSize(1280, 800));
        QVERIFY(!maximized);
        QVERIFY(!startupFlag);
        QVERIFY(QFile::exists(setupFile(folder.path())));
        // A first start leaves no .bak file next to the settings file.
        QVERIFY(!QFile::exists(setupFile(folder.path()) + ".bak"));
        // A first start also creates the catalogue file buch3.wuf in the folder.
        QVERIFY(QFile::exists(folder.path() + "/buch3.wuf"));
        const QDomElement form = section(setupFile(folder.path()), "MainForm");
        QCOMPARE(form.attribute("aLeft"), QStringLiteral("64"));
        QCOMPARE(form.attribute("aWidth"), QStringLiteral("1280"));
        QCOMPARE(form.attribute("aMaximized"), QStringLiteral("0"));
    }

    void maximisedWindowOpensMaximisedAgain()
    {
        QTemporaryDir folder;
        // Maximised during the first run, so closing must store aMaximized as 1.
        runProgramWith(folder.path(), [](TForm1 *window) {
            window->showMaximized();
            QTRY_VERIFY(window->isMaximized());
        });
        QCOMPARE(section(setupFile(folder.path()), "MainForm").attribute("aMaximized"), QStringLiteral("1"));

        bool maximized = false;
        runProgramWith(folder.path(), [&](TForm1 *window) { maximized = window->isMaximized(); });
        QVERIFY(maximized);
        // The normal geometry is still the one stored before maximising.
        QCOMPARE(section(setupFile(folder.path()), "MainForm").attribute("aWidth"), QStringLiteral("1280"));
        QCOMPARE(section(setupFile(folder.path()), "MainForm").attribute("aLeft"), QStringLiteral("64"));
    }

    void storedGeometryIsApplied()
    {
        QTemporaryDir folder;
        QDir().mkpath(folder.path() + "/setup");
        QFile file(setupFile(folder.path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only the four MainForm geometry attributes; everything else comes from the defaults.
        file.write(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration><MainForm aLeft=\"100\" aTop=\"80\" "
            "aWidth=\"900\" aHeight=\"650\"/></Configuration>\n");
        file.close();
        QRect geometry;
        runProgramWith(folder.path(),
                       [&](TForm1 *window) { geometry = QRect(window->pos(), window->size()); });
        QCOMPARE(geometry, QRect(100, 80, 900, 650));
    }

    void unopenableCatalogueNamesReasonAndFile_data()
    {
        // Each row names how the catalogue path is blocked and the language key whose text must
        // appear in the error message.
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("reasonKey");
        QTest::newRow("folder in its place") << "folder"
                                             << "sKavu_Start_DatabaseNotACatalogue";
        QTest::newRow("text file") << "text"
                                   << "sKavu_Start_DatabaseNotACatalogue";
        QTest::newRow("foreign database") << "foreign"
                                          << "sKavu_Start_DatabaseNotACatalogue";
        QTest::newRow("open in another copy") << "locked"
                                              << "sKavu_Start_DatabaseLocked";
    }

    void unopenableCatalogueNamesReasonAndFile()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, reasonKey);
        QTemporaryDir folder;
        const QString file = folder.path() + "/buch3.wuf";
        // Another running copy holds the catalogue's writer lock.
        std::unique_ptr<CatalogueLock> otherCopy;
        if (obstacle == "folder") {
            QVERIFY(QDir(folder.path()).mkdir("buch3.wuf"));
        } else if (obstacle == "text") {
            QFile text(file);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("Meine Bücherliste\n");
        } else if (obstacle == "foreign") {
            {
                // The connection name "foreign" keeps it apart from the program's own connection.
                // The inner scope ends db before removeDatabase, which expects no live handles.
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
                db.setDatabaseName(file);
                QVERIFY(db.open());
                QVERIFY(
                    db.exec("CREATE TABLE recipes (id INTEGER PRIMARY KEY, name TEXT)").lastError().type() ==
                    QSqlError::NoError);
                db.close();
            }
            QSqlDatabase::removeDatabase("foreign");
        } else {
            CatalogueLock::Outcome outcome = CatalogueLock::Outcome::Failed;
            // otherCopy holds the lock for the rest of the test, through the whole program run.
            otherCopy = CatalogueLock::acquire(file, 0, &outcome);
            QVERIFY(otherCopy && outcome == CatalogueLock::Outcome::Acquired);
        }
        bool shown = false;
        // The program shows one error and ends with code 0, without ever showing the main window.
        const int code = runProgramWith(folder.path(), [&](TForm1 *) { shown = true; });
        QCOMPARE(code, 0);
        QVERIFY(!shown); // the message loop never ran
        const auto messages = DialogSeam::shownMessages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().caption, QStringLiteral("Datenbank"));
        const QString message = messages.first().message;
        // The message starts with the general open error and then names the reason text and the
        // file path in native separators.
        QVERIFY2(message.startsWith(QStringLiteral("Fehler beim Öffnen der Datenbank!")),
                 qPrintable(message));
        QVERIFY2(message.contains(GetLangString(reasonKey)), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(file)), qPrintable(message));
        QCOMPARE(messages.first().button, QStringLiteral("OK"));
        // No settings file is written when the start fails.
        QVERIFY(!QFile::exists(setupFile(folder.path())));
    }

    // A settings file that does not parse, or holds text where a number belongs, is kept under a
    // dated name; the program starts from the defaults, says so once and saves a fresh file.
    void damagedSettingsFileIsKeptAndDefaultsServe_data()
    {
        QTest::addColumn<QByteArray>("content");
        // An unterminated element and a non-numeric aLeft are two ways the file can be damaged.
        QTest::newRow("cut off") << QByteArray("<Configuration><MainForm aLeft=\"5\"");
        QTest::newRow("text for a number") << QByteArray(
            "<?xml version=\"1.0\"?><Configuration><MainForm aLeft=\"links\"/></Configuration>");
    }

    void damagedSettingsFileIsKeptAndDefaultsServe()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir folder;
        QDir().mkpath(folder.path() + "/setup");
        QFile damaged(setupFile(folder.path()));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(content);
        damaged.close();

        QRect geometry;
        QString title;
        QString freshWidth;
        int messagesWhileRunning = 0;
        // While running: capture geometry and title, read the settings file already rewritten with
        // defaults and wait for the one notice. Finally resize, so closing should save width 1000.
        runProgramWith(folder.path(), [&](TForm1 *window) {
            geometry = QRect(window->pos(), window->size());
            title = window->windowTitle();
            freshWidth = section(setupFile(folder.path()), "MainForm").attribute("aWidth");
            QTRY_COMPARE(DialogSeam::shownMessages().size(), 1);
            messagesWhileRunning = DialogSeam::shownMessages().size();
            window->resize(1000, 700);
        });
        QCOMPARE(geometry, QRect(64, 64, 1280, 800));
        QVERIFY2(title.contains(SetupData.MainForm.aVersion), qPrintable(title));
        QCOMPARE(freshWidth, QStringLiteral("1280")); // the defaults were saved at once

        // The damaged file is kept once under a name starting "setup.xml.damaged-" with its bytes
        // unchanged, and the notice names that file.
        const QStringList kept =
            QDir(folder.path() + "/setup").entryList({"setup.xml.damaged-*"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QFile old(folder.path() + "/setup/" + kept.first());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), content);
        QCOMPARE(messagesWhileRunning, 1);
        const QString message = DialogSeam::shownMessages().first().message;
        QVERIFY2(message.contains(kept.first()), qPrintable(message));

        // Saved normally on closing, and the next start is quiet.
        QCOMPARE(section(setupFile(folder.path()), "MainForm").attribute("aWidth"), QStringLiteral("1000"));
        // Clears the recorded dialogs so the second start can be checked for silence.
        DialogSeam::clearRecords();
        runProgramWith(folder.path(), [](TForm1 *) {});
        QVERIFY(DialogSeam::shownMessages().isEmpty());
        // The second start adds no further kept copy.
        QCOMPARE(QDir(folder.path() + "/setup").entryList({"setup.xml.damaged-*"}, QDir::Files).size(), 1);
    }

    void failedSettingsWriteAsksBeforeQuitting()
    {
        QTemporaryDir folder;
        // The first exit question is answered No, so the window must stay open.
        DialogSeam::setNextAnswer(QMessageBox::No);
        bool stillOpen = false;
        runProgramWith(folder.path(), [&](TForm1 *window) {
            // A folder where the settings file belongs can be neither read nor written.
            QFile::remove(setupFile(folder.path()));
            QVERIFY(QDir().mkdir(setupFile(folder.path())));
            // Saving on exit is switched on, so closing tries to write the settings.
            SetupData.General.CheckBox_Setup_SaveonExit = true;
            window->close();
            stillOpen = window->isVisible();
            // Lets pending events run, then queues Yes so the close at the end of the run quits
            // despite the failed write.
            QTest::qWait(20);
            DialogSeam::setNextAnswer(QMessageBox::Yes);
        });
        QVERIFY(stillOpen);
        const auto questions = DialogSeam::askedQuestions();
        // Two questions were asked: the refused close and the final one. The first carries the
        // write-error text.
        QCOMPARE(questions.size(), 2);
        QCOMPARE(questions.first().text, GetLangString("sMSG_WriteError"));
    }
};

QTEST_MAIN(TestShellStartup)
#include "test_shell_startup.moc"
