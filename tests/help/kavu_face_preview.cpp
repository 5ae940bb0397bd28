// Shows the splash screen, the about box (each page) and the help page; with --screenshot DIR it
// saves one PNG per view into DIR and quits.
#include "base/appstate.h"
#include "pages/help/aboutbox.h"
#include "pages/help/helppage.h"
#include "ui/resources.h"
#include "pages/help/splashscreen.h"
#include "ui/twuf_progressbar.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

namespace {

// Calls processEvents() first so the latest change (pixmap, tab page, article or bar position) is
// painted before grab() renders the widget. Returns whether name.png could be written inside dir.
bool save(QWidget *w, const QString &dir, const QString &name)
{
    QApplication::processEvents();
    return w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    initKavuResources();
    InitSetupData(QCoreApplication::applicationDirPath());

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption shot(QStringLiteral("screenshot"),
                            QStringLiteral("Save screenshots into <dir> and quit."), QStringLiteral("dir"));
    parser.addOption(shot);
    // Because the help option is added, process() prints help and exits on --help; an unknown
    // option also ends the program here.
    parser.process(app);

    TForm_SplashScreen splash;
    TForm_About about;
    HelpPage help;
    help.resize(1000, 700);

    if (parser.isSet(shot)) {
        const QString dir = parser.value(shot);
        // mkpath creates missing parent folders and succeeds if dir already exists.
        QDir().mkpath(dir);
        // Uses &= so one failed save still lets the other shots run, but the exit code becomes 1.
        bool ok = true;
        splash.show();
        // Sets position 20 so the first splash shot shows a partly filled bar.
        splash.progressBar()->SetPosition(20);
        ok &= save(&splash, dir, QStringLiteral("splash"));
        // Swaps each of the three stock pictures into the visible image label, giving splash_1 to
        // splash_3.
        for (int i = 0; i < 3; ++i) {
            splash.findChild<QLabel *>(QStringLiteral("Image_Splash"))->setPixmap(splash.stockPicture(i));
            ok &= save(&splash, dir, QStringLiteral("splash_%1").arg(i + 1));
        }
        splash.hide();
        about.show();
        const char *pages[] = {"about_author", "about_legalinfo", "about_copyright"};
        for (int i = 0; i < 3; ++i) {
            about.pageControl()->setCurrentIndex(i);
            ok &= save(&about, dir, QString::fromLatin1(pages[i]));
        }
        about.hide();
        help.show();
        // Only articles 1, 2 and 10 are saved. arg(i, 2, 10, '0') pads to two digits, giving
        // help_01, help_02 and help_10.
        for (int i : {1, 2, 10}) {
            help.Panel_help_nav_Click(help.navPanel(i));
            ok &= save(&help, dir, QStringLiteral("help_%1").arg(i, 2, 10, QLatin1Char('0')));
        }
        // Returns without app.exec(), so no event loop runs in screenshot mode.
        return ok ? 0 : 1;
    }

    splash.show();
    splash.runProgress();
    splash.close();
    help.show();
    help.showFirstArticleIfEmpty();
    // exec() blocks until the about box is closed; app.exec() then keeps the help page open.
    about.exec();
    return app.exec();
}
