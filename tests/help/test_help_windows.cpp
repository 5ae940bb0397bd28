/*
 * Drives the help windows as real widgets: the help page with its navigation panels and article
 * viewer, the splash screen with its progress loop, the about box with its hidden-tab pages, the
 * greeting attached to a navigation bar, and the template form's default font. initTestCase loads
 * resources and setup data once, based on the temp directory. cleanup runs after every test and
 * restores the language strings and the dialog seam, so texts changed with SetLangString and the
 * non-interactive flag do not carry over into the next test. Tests that check geometry or send
 * mouse events first show the window and wait until it is exposed.
 */
#include "base/appstate.h"
#include "base/kavucolor.h"
#include "pages/help/aboutbox.h"
#include "features/help/greetingcounter.h"
#include "pages/help/greetingmessage.h"
#include "pages/help/helppage.h"
#include "ui/resources.h"
#include "pages/help/splashscreen.h"
#include "pages/help/templateform.h"
#include "settings/langtable.h"
#include "ui/dialogseam.h"
#include "ui/twuf_htmllabel.h"
#include "ui/twuf_progressbar.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

class TestHelpWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void helpPanelClickColoursOnlyThatPanel_data();
    void helpPanelClickColoursOnlyThatPanel();
    void helpPageTakesCurrentMessageTexts();
    void helpPageFirstArticleOnlyWhenEmpty();
    void helpPanelsShareTheColumnHeight();
    void splashClickEndsProgress_data();
    void splashClickEndsProgress();
    void splashLayoutAndTexts();
    void aboutBoxPages();
    void aboutBoxTakesLanguageTextsOnShow();
    void greetingOnNavigationBackground();
    void templateFontIsTheProgramDefault();
};

void TestHelpWindows::initTestCase()
{
    initKavuResources();
    InitSetupData(QDir::tempPath());
}

void TestHelpWindows::cleanup()
{
    ResetLangStrings();
    DialogSeam::reset();
}

void TestHelpWindows::helpPanelClickColoursOnlyThatPanel_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // Row names are the captions of the second panel clicked, which the test checks below.
    QTest::newRow("Verlag ändern") << 1 << 8;
    QTest::newRow("Batch - Liste") << 8 << 10;
}

void TestHelpWindows::helpPanelClickColoursOnlyThatPanel()
{
    QFETCH(int, first);
    QFETCH(int, second);
    HelpPage page;
    page.resize(900, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Real mouse clicks go through the event path. The second click must move the highlight away
    // from the first panel.
    QTest::mouseClick(page.navPanel(first), Qt::LeftButton);
    QTest::mouseClick(page.navPanel(second), Qt::LeftButton);
    QCOMPARE(page.currentArticle(), second);
    for (int i = 1; i <= HelpPage::kArticleCount; ++i) {
        // Only the last panel clicked is pure green; every other panel, including the first one
        // clicked, must show the rest colour.
        const QColor expected = i == second ? QColor(0, 255, 0) : kavuColor(HelpPage::kPanelRestColor);
        QCOMPARE(page.navPanel(i)->palette().color(QPalette::Window), expected);
    }
    QCOMPARE(page.navPanel(8)->text(), QStringLiteral("Verlag ändern"));
    QCOMPARE(page.navPanel(10)->text(), QStringLiteral("Batch - Liste"));
}

void TestHelpWindows::helpPageTakesCurrentMessageTexts()
{
    HelpPage page;
    // A new page has no article yet. The click handler is called directly on an unshown page.
    QVERIFY(!page.hasArticle());
    page.Panel_help_nav_Click(page.navPanel(2));
    // The document title equals the heading string, because the frame puts the heading into the
    // title.
    QCOMPARE(page.viewer()->documentTitle(), GetLangString(QStringLiteral("sPanel_Help_Head_02")));
    QVERIFY(page.viewer()->toPlainText().contains(GetLangString(QStringLiteral("sPanel_Help_Head_02"))));

    // A language change in between shows up with the next article: heading, body and frame.
    QVERIFY(SetLangString(QStringLiteral("sPanel_Help_Head_03"), QStringLiteral("Add a book")));
    QVERIFY(SetLangString(
        QStringLiteral("sPanel_Help_Main_03"),
        QStringLiteral("<section><article><h2>Adding ..</h2><p>Body text</p></article></section>")));
    QVERIFY(SetLangString(QStringLiteral("sHelp"),
                          QStringLiteral("<html><head><title>%s</title></head><body><h1>%s</h1>%s"
                                         "<p>Translated footer</p></body></html>")));
    page.Panel_help_nav_Click(page.navPanel(3));
    QCOMPARE(page.viewer()->documentTitle(), QStringLiteral("Add a book"));
    const QString text = page.viewer()->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Adding ..")));
    QVERIFY(text.contains(QStringLiteral("Body text")));
    QVERIFY(text.contains(QStringLiteral("Translated footer")));

    // A blanked body falls back to the built-in article rather than an empty page.
    QVERIFY(SetLangString(QStringLiteral("sPanel_Help_Main_04"), QString()));
    page.Panel_help_nav_Click(page.navPanel(4));
    QVERIFY(page.viewer()->toPlainText().contains(QStringLiteral("Ein Buch ändern ..")));
}

void TestHelpWindows::helpPageFirstArticleOnlyWhenEmpty()
{
    HelpPage page;
    // The first call picks article 1 because nothing is shown. After article 5 is chosen, the
    // second call leaves it alone.
    page.showFirstArticleIfEmpty();
    QCOMPARE(page.currentArticle(), 1);
    page.Panel_help_nav_Click(page.navPanel(5));
    page.showFirstArticleIfEmpty();
    QCOMPARE(page.currentArticle(), 5);
}

void TestHelpWindows::helpPanelsShareTheColumnHeight()
{
    HelpPage page;
    page.resize(900, 640);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Each panel is 6 px shorter than a tenth of the container height. For a 600 px container the
    // slot is 60 and each panel 54 px high.
    const int slot = qRound(page.navContainer()->height() / 10.0);
    for (int i = 1; i <= HelpPage::kArticleCount; ++i) {
        QLabel *panel = page.navPanel(i);
        QCOMPARE(panel->height(), slot - 6);
        // Each panel must start below the previous one's last row, and panel 10 must end inside
        // the container.
        if (i > 1)
            QVERIFY(panel->y() > page.navPanel(i - 1)->geometry().bottom());
    }
    QVERIFY(page.navPanel(10)->geometry().bottom() <= page.navContainer()->height());
}

void TestHelpWindows::splashClickEndsProgress_data()
{
    QTest::addColumn<QString>("target");
    // A click on any of these four children must end the progress loop.
    QTest::newRow("picture") << "Image_Splash";
    QTest::newRow("name") << "WUF_HTMLLabel_Splash_Name";
    QTest::newRow("version") << "WUF_HTMLLabel_Splash_Version";
    QTest::newRow("bar") << "WUF_ProgressBar_Splash";
}

void TestHelpWindows::splashClickEndsProgress()
{
    QFETCH(QString, target);
    TForm_SplashScreen splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    TWUF_ProgressBar *bar = splash.progressBar();
    QCOMPARE(bar->max(), TForm_SplashScreen::kSteps);
    // The bar runs from 0 to kSteps.
    QCOMPARE(bar->position(), 0);

    // The start-up loop: a click during the third wait ends it after that wait.
    int waits = 0;
    QList<int> delays;
    // runProgress calls this callback with each delay in ms in place of waiting itself. During the
    // third call the test clicks the target at (5, 5).
    splash.runProgress([&](int ms) {
        delays << ms;
        if (++waits == 3)
            QTest::mouseClick(splash.findChild<QWidget *>(target), Qt::LeftButton, {}, QPoint(5, 5));
    });
    // Exactly three waits: the loop stops after the wait in which the click came and jumps the bar
    // to its maximum. Every delay must lie between 10 and 234 ms.
    QCOMPARE(waits, 3);
    QCOMPARE(bar->position(), bar->max());
    for (int ms : delays)
        QVERIFY(ms >= 10 && ms <= 234);
}

void TestHelpWindows::splashLayoutAndTexts()
{
    TForm_SplashScreen splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QCOMPARE(splash.size(), QSize(400, 300));
    auto *bar = splash.progressBar();
    // geometry().bottom() + 1 is the first row below a widget. The bar spans 400 − 2·8 = 384 px
    // and ends 16 px above the window's 300 px bottom edge.
    QCOMPARE(bar->x(), 8);
    QCOMPARE(bar->width(), 384);
    QCOMPARE(bar->geometry().bottom() + 1, 300 - 16);
    auto *name = splash.findChild<TWUF_HTMLLabel *>(QStringLiteral("WUF_HTMLLabel_Splash_Name"));
    auto *author = splash.findChild<TWUF_HTMLLabel *>(QStringLiteral("WUF_HTMLLabel_Splash_Author"));
    auto *version = splash.findChild<TWUF_HTMLLabel *>(QStringLiteral("WUF_HTMLLabel_Splash_Version"));
    QVERIFY(name && author && version);
    // The labels stack upward from the bar with gaps of 8, 16 and 24 px: version, then author,
    // then name.
    QCOMPARE(version->x(), 48);
    QCOMPARE(version->geometry().bottom() + 1, bar->y() - 8);
    QCOMPARE(author->x(), 24);
    QCOMPARE(author->geometry().bottom() + 1, version->y() - 16);
    QCOMPARE(name->geometry().bottom() + 1, author->y() - 24);
    QCOMPARE(name->HTMLText(), QStringLiteral("<b>WUF Kavu³</b>"));
    QCOMPARE(version->HTMLText(), QStringLiteral("{ <i>3.2024.07.12.2320</i>  }"));
    // The chosen picture is one of three stock pictures indexed 0 to 2, each the window's 400×300
    // size. The three numbered image labels must exist as children.
    QVERIFY(splash.chosenPicture() >= 0 && splash.chosenPicture() <= 2);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(splash.stockPicture(i).size(), QSize(400, 300));
        QVERIFY(splash.findChild<QLabel *>(QStringLiteral("Image_SPLASH_0%1").arg(i + 1)));
    }
}

void TestHelpWindows::aboutBoxPages()
{
    TForm_About about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTabWidget *pages = about.pageControl();
    QCOMPARE(pages->objectName(), QStringLiteral("PageControl_About"));
    // The tab bar is hidden, so pages change only through the speed buttons, starting on the
    // author page.
    QVERIFY(!pages->tabBar()->isVisible());
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet_author"));

    // Author is visited after the other two pages, and AppCopyright is revisited after it, so
    // switching is checked backward as well as forward.
    const QList<QPair<QString, QString>> steps = {
        {QStringLiteral("SpeedButton_About_LegalInfo"), QStringLiteral("TabSheet_LegalInfo")},
        {QStringLiteral("SpeedButton_About_AppCopyright"), QStringLiteral("TabSheet_AppCopyright")},
        {QStringLiteral("SpeedButton_About_Author"), QStringLiteral("TabSheet_author")},
        {QStringLiteral("SpeedButton_About_AppCopyright"), QStringLiteral("TabSheet_AppCopyright")},
    };
    for (const auto &[button, page] : steps) {
        QTest::mouseClick(about.findChild<QToolButton *>(button), Qt::LeftButton);
        QCOMPARE(pages->currentWidget()->objectName(), page);
    }
    QVERIFY(about.findChild<QToolButton *>(QStringLiteral("SpeedButton_About_Close"))->cursor().shape() ==
            Qt::PointingHandCursor);

    // Close gives OK; the next showing starts on the author page again.
    QTest::mouseClick(about.findChild<QToolButton *>(QStringLiteral("SpeedButton_About_Close")),
                      Qt::LeftButton);
    // Close accepts the dialog and hides it.
    QCOMPARE(about.result(), int(QDialog::Accepted));
    QVERIFY(!about.isVisible());
    // A program-wide font change between showings must not stick to the three captions.
    for (const char *name :
         {"Label_About_01_AppName", "Label_About_02_AppVersion", "Label_About_03_AppAuthor"}) {
        auto *label = about.findChild<QLabel *>(QString::fromLatin1(name));
        QFont small = label->font();
        small.setPointSize(8);
        label->setFont(small);
    }
    about.show();
    // The box reopens on the author page even though AppCopyright was last shown.
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet_author"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label_About_02_AppVersion"))->font().pointSize(), 16);
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label_About_03_AppAuthor"))->font().pointSize(), 14);

    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label_About_01_AppName"))->text(),
             QStringLiteral("WUF Kavu³"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label_About_01_AppName"))->font().pointSize(), 24);
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label_About_02_AppVersion"))->text(),
             QStringLiteral("Version 3.2024.07.12.2320"));
    const QString legal =
        about.findChild<QPlainTextEdit *>(QStringLiteral("Memo_About_04_AppLegalInfo"))->toPlainText();
    // The legal text has four blocks separated by blank lines.
    QCOMPARE(legal.split(QStringLiteral("\n\n")).size(), 4);
    QVERIFY(legal.startsWith(QStringLiteral("Dieses Programm nutzt keinerlei Werbung.")));
    const QString rights =
        about.findChild<QPlainTextEdit *>(QStringLiteral("Memo_About_05_AppCopyright"))->toPlainText();
    QVERIFY(rights.contains(QStringLiteral("GPL-3.0-or-later")));
    const QString dedication = about.findChild<QLabel *>(QStringLiteral("Label_About_04_DAD"))->text();
    // The dedication must already be entirely upper case.
    QCOMPARE(dedication, dedication.toUpper());
    QVERIFY(about.findChild<TWUF_HTMLLabel *>(QStringLiteral("WUF_HTMLLabel_About_Link"))
                ->HTMLText()
                .contains(about.webAddress()));
}

void TestHelpWindows::aboutBoxTakesLanguageTextsOnShow()
{
    TForm_About about;
    // Both texts are set after construction but before show(), so they must be read when the box
    // is shown. The author caption gets the developer credit appended after a space.
    QVERIFY(SetLangString(QStringLiteral("SpeedButton_About_Close"), QStringLiteral("Close")));
    QVERIFY(SetLangString(QStringLiteral("sLabel_About_03_AppAuthor"), QStringLiteral("Made by")));
    about.show();
    QCOMPARE(about.findChild<QToolButton *>(QStringLiteral("SpeedButton_About_Close"))->text(),
             QStringLiteral("Close"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label_About_03_AppAuthor"))->text(),
             QStringLiteral("Made by WUF Kavu³ developers"));
}

void TestHelpWindows::greetingOnNavigationBackground()
{
    // Makes the greeting message readable from shownMessages below.
    DialogSeam::setNonInteractive(true);
    QWidget bar;
    bar.setObjectName(QStringLiteral("Panel_Dummy_nav_main"));
    bar.resize(400, 80);
    auto *label = new QLabel(QStringLiteral("label"), &bar);
    // The label covers the left 60 px. Clicks at (300, 40) land on the bar itself.
    label->setGeometry(0, 0, 60, 80);
    GreetingCounter *counter = installGreeting(&bar);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    // Double-clicks on a label do not count.
    QTest::mouseDClick(label, Qt::LeftButton);
    QCOMPARE(counter->count(), 0);
    auto doubleClicks = [&bar](int n) {
        for (int i = 0; i < n; ++i)
            QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(300, 40));
    };
    // Seven, then a pause of more than a second: the count starts anew.
    doubleClicks(7);
    QCOMPARE(counter->count(), 7);
    // Waits up to 2000 ms for the counter to drop back to 0 after the pause.
    QTRY_COMPARE_WITH_TIMEOUT(counter->count(), 0, 2000);
    doubleClicks(7);
    // Seven plus one: the message must appear exactly on the eighth double-click.
    QVERIFY(DialogSeam::shownMessages().isEmpty());
    doubleClicks(1);
    QCOMPARE(DialogSeam::shownMessages().size(), 1);
    QCOMPARE(DialogSeam::shownMessages().at(0).message, QStringLiteral("Hidden Treasure!"));
    // After the treasure the count is no longer reset, so it cannot come round to eight again.
    QTest::qWait(GreetingCounter::kResetMilliseconds + 200);
    QCOMPARE(counter->count(), 8);
    // Nine more double-clicks after the treasure must not bring a second message.
    doubleClicks(9);
    QCOMPARE(DialogSeam::shownMessages().size(), 1);
}

void TestHelpWindows::templateFontIsTheProgramDefault()
{
    TForm_Dummy dummy;
    dummy.show();
    // Showing this form must not leave it visible.
    QVERIFY(!dummy.isVisible());
    // The default font is Tahoma at 8 pt with style 0, and the form itself uses 8 pt.
    const TKavuFont f = TForm_Dummy::defaultKavuFont();
    QCOMPARE(f.Name, QStringLiteral("Tahoma"));
    QCOMPARE(f.Size, 8);
    QCOMPARE(f.style(), 0);
    QCOMPARE(dummy.font().pointSize(), 8);
}

QTEST_MAIN(TestHelpWindows)
#include "test_help_windows.moc"
