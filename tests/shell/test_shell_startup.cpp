#include "app/application.h"
#include "base/appstate.h"
#include "app/mainwindow.h"
#include "settings/langtable.h"
#include "support/programstart.h"
#include "ui/dialogseam.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The whole start sequence in a fresh program folder, driven through runKavuStartup.
class TestShellStartup : public QObject
{
    Q_OBJECT
private:
    static QString setupFile(const QString &folder) { return folder + "/setup/setup.xml"; }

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
        const int code = runProgramWith(folder.path(), [&](TForm1 *window) {
            position = window->pos();
            size = window->size();
            maximized = window->isMaximized();
            startupFlag = StartupRunning;
        });
        QCOMPARE(code, 0);
        QCOMPARE(position, QPoint(64, 64));
        QCOMPARE(size, QSize(1280, 800));
        QVERIFY(!maximized);
        QVERIFY(!startupFlag);
        QVERIFY(QFile::exists(setupFile(folder.path())));
        QVERIFY(!QFile::exists(setupFile(folder.path()) + ".bak"));
        QVERIFY(QFile::exists(folder.path() + "/buch3.wuf"));
        const QDomElement form = section(setupFile(folder.path()), "MainForm");
        QCOMPARE(form.attribute("aLeft"), QStringLiteral("64"));
        QCOMPARE(form.attribute("aWidth"), QStringLiteral("1280"));
        QCOMPARE(form.attribute("aMaximized"), QStringLiteral("0"));
    }

    void maximisedWindowOpensMaximisedAgain()
    {
        QTemporaryDir folder;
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
        file.write(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration><MainForm aLeft=\"100\" aTop=\"80\" "
            "aWidth=\"900\" aHeight=\"650\"/></Configuration>\n");
        file.close();
        QRect geometry;
        runProgramWith(folder.path(),
                       [&](TForm1 *window) { geometry = QRect(window->pos(), window->size()); });
        QCOMPARE(geometry, QRect(100, 80, 900, 650));
    }

    void unopenableCatalogueShowsMessageAndEndsWithZero()
    {
        QTemporaryDir folder;
        // A folder where the catalogue file should be cannot be opened as a database.
        QVERIFY(QDir(folder.path()).mkdir("buch3.wuf"));
        bool shown = false;
        const int code = runProgramWith(folder.path(), [&](TForm1 *) { shown = true; });
        QCOMPARE(code, 0);
        QVERIFY(!shown); // the message loop never ran
        const auto messages = DialogSeam::shownMessages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().caption, QStringLiteral("Datenbank"));
        QCOMPARE(messages.first().message, QStringLiteral("Fehler beim Öffnen der Datenbank!"));
        QCOMPARE(messages.first().button, QStringLiteral("OK"));
        QVERIFY(!QFile::exists(setupFile(folder.path())));
    }

    void failedSettingsWriteAsksBeforeQuitting()
    {
        QTemporaryDir folder;
        // A damaged settings file can be neither read nor written.
        QDir().mkpath(folder.path() + "/setup");
        QFile damaged(setupFile(folder.path()));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("<Configuration><MainForm");
        damaged.close();
        DialogSeam::setNextAnswer(QMessageBox::No);
        bool stillOpen = false;
        runProgramWith(folder.path(), [&](TForm1 *window) {
            SetupData.General.CheckBox_Setup_SaveonExit = true;
            window->close();
            stillOpen = window->isVisible();
            QTest::qWait(20);
            DialogSeam::setNextAnswer(QMessageBox::Yes);
        });
        QVERIFY(stillOpen);
        const auto questions = DialogSeam::askedQuestions();
        QCOMPARE(questions.size(), 2);
        QCOMPARE(questions.first().text, GetLangString("sMSG_WriteError"));
    }
};

QTEST_MAIN(TestShellStartup)
#include "test_shell_startup.moc"
