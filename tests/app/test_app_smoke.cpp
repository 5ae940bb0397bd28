/*
 * Builds the main window without showing it and checks its fixed shape: object name, title,
 * minimum and start size, the nine pages in their order, the navigation label counts and bars, and
 * the interval and running state of five named timers. A second test sets the two developer
 * switches before building a window and checks which debug panels exist. initTestCase must run
 * first, because it points the settings at a fresh temporary folder through InitSetupData, and
 * every window is then built against those settings.
 */
#include "base/appstate.h"
#include "app/mainwindow.h"
#include "ui/kavupage.h"
#include "ui/twuf_imagelabel.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The frame as created, before it is shown: pages, bars, timers.
class TestAppSmoke : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        InitSetupData(m_folder.path());
    }

    void frameHasPagesBarsAndTimers()
    {
        TForm1 window;
        QCOMPARE(window.objectName(), QStringLiteral("Form1"));
        QCOMPARE(window.windowTitle(), QStringLiteral("WUF Kavu³"));
        QCOMPARE(window.minimumSize(), QSize(840, 600));
        QCOMPARE(window.size(), QSize(1280, 800));

        QTabWidget *pages = window.pageControl();
        QCOMPARE(pages->objectName(), QStringLiteral("PageControl_main"));
        // The tabs are not shown to the user, yet each page still carries a tab text, as the check
        // on page index 7 reads.
        QVERIFY(pages->tabBar()->isHidden());
        QCOMPARE(pages->count(), 9);
        const QStringList expected = {"TabSheet_books",    "TabSheet_setup",      "TabSheet_addbook",
                                      "TabSheet_bookedit", "TabSheet_addauthor",  "TabSheet_addpublisher",
                                      "TabSheet_help",     "TabSheet_regal_fach", "TabSheet_addbatch"};
        for (int i = 0; i < pages->count(); ++i)
            QCOMPARE(pages->widget(i)->objectName(), expected.at(i));
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet_books"));
        // In a Qt tab text a doubled ampersand shows one literal '&' instead of marking a shortcut
        // letter.
        QCOMPARE(pages->tabText(7), QStringLiteral("08-Regal && Regalfach"));

        // Twelve labels in the main navigation and twenty in the full navigation set; adding or
        // removing one in the window breaks these counts.
        QCOMPARE(window.mainNavigationLabels().size(), 12);
        QCOMPARE(window.navigationLabels().size(), 20);
        QVERIFY(window.findChild<QWidget *>("Panel_Dummy_nav_main"));
        QVERIFY(window.findChild<QWidget *>("Panel_Dummy_Navigation"));
        QVERIFY(window.findChild<QWidget *>("WUF_HTMLLabel_books_count"));
        // The book-list bar sits on the books page.
        QVERIFY(window.page("TabSheet_books")
                    ->isAncestorOf(window.findChild<QWidget *>("Panel_Dummy_Navigation")));

        // Expected timers by object name. Only the flicker timer is running after construction;
        // the others have their interval preset but stay stopped.
        const struct
        {
            const char *name;
            int interval;
            bool running;
        } timers[] = {{"Timer_flackern", 200, true},
                      {"Timer_resize", 225, false},
                      {"Timer_wwwlookup", 2250, false},
                      {"Timer_Author_FilterCountDown", 225, false},
                      {"Timer_addBatch", 1000, false}};
        for (const auto &timer : timers) {
            auto *object = window.findChild<QTimer *>(timer.name);
            // QVERIFY2 prints the timer name, so a missing timer is named in the failure.
            QVERIFY2(object, timer.name);
            QCOMPARE(object->interval(), timer.interval);
            QCOMPARE(object->isActive(), timer.running);
        }
    }

    void developerPanelsFollowTheirSwitches()
    {
        // The switches are globals read while the window is built, so they must be set before the
        // window is constructed.
        DebugComponentTools = false;
        DebugDataTools = true;
        TForm1 window;
        QVERIFY(!window.findChild<QWidget *>("Panel_dummy_SaveComponents"));
        QVERIFY(!window.findChild<QWidget *>("Button_DEBUG_SaveComponents_byCaption"));
        QVERIFY(window.findChild<QWidget *>("Panel_DEBUG_DELETE_DATA"));
        QVERIFY(window.findChild<QWidget *>("Button_DEBUG_DELETE_DB"));
        // Switched back off so windows built later do not get the data tools panel.
        DebugDataTools = false;
    }

private:
    // Kept for the whole test object, so the settings folder stays on disk for every test.
    QTemporaryDir m_folder;
};

QTEST_MAIN(TestAppSmoke)
#include "test_app_smoke.moc"
