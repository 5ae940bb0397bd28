/*
 * Starts the program. runKavu creates the QApplication, reads the developer switches and hands
 * them to runKavuStartup. That function loads resources and settings, starts the catalogue
 * preload, reports a damaged install configuration and recovers a damaged settings file. It then
 * optionally shows the splash, builds the main window and the shared dialogs, and runs the event
 * loop. s_windows holds unowned pointers to those windows and is reset whenever runKavuStartup
 * returns; kavuStartWindows gives other code access to them. The screenshot, caption dump and
 * recovery message are posted through timers on the main window, so they run only once the event
 * loop is going.
 */
#include "app/application.h"

#include "app/firstframe.h"
#include "base/appstate.h"
#include "base/installconfig.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/pages.h"
#include "app/shellcaptions.h"
#include "db/cataloguepreload.h"
#include "db/database.h"
#include "pages/help/aboutbox.h"
#include "app/devtools.h"
#include "pages/help/greetingmessage.h"
#include "ui/resources.h"
#include "pages/help/splashscreen.h"
#include "pages/help/templateform.h"
#include "pages/lending/borrowdialog.h"
#include "pages/refdata/selectauthordialog.h"
#include "pages/reports/printdialog.h"
#include "pages/reports/reportactions.h"
#include "settings/langtable.h"
#include "settings/setupio.h"
#include "features/startup/qttranslations.h"
#include "features/startup/setuprecovery.h"
#include "ui/formutils.h"
#include "ui/messagebox.h"
#include "ui/modaloverlay.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QScreen>
#include <QTimer>

#include <memory>

namespace {

// These pointers are not owners: the unique_ptrs in runKavuStartup and the message-box singleton
// own the windows, and the struct is cleared before the function returns.
TKavuWindows s_windows;

// A picture of the main window for developers; the window closes afterwards.
void scheduleScreenshot(TForm1 *window, const QString &path)
{
    // After 1.5 seconds the whole screen is grabbed. If that gives a null or empty picture, the
    // window's own contents are grabbed instead. The window then closes, which ends the event
    // loop.
    QTimer::singleShot(1500, window, [window, path] {
        QScreen *screen = window->screen();
        QPixmap picture = screen ? screen->grabWindow(0) : QPixmap();
        if (picture.isNull() || picture.size().isEmpty())
            picture = window->grab();
        picture.save(path);
        window->close();
    });
}

// The translators' dump without its dialogs, for building the shipped language files.
void scheduleDump(TForm1 *window, const QString &folder)
{
    // A zero-delay timer fires on the first pass of the event loop, after the window is shown.
    // Three files are written: the dump's lines, its keys and its values.
    QTimer::singleShot(0, window, [window, folder] {
        const TCaptionDump dump = DumpComponentsByCaption(true, true, false);
        WriteUtf8Lines(folder + QStringLiteral("/de-de.txt"), dump.lines);
        WriteUtf8Lines(folder + QStringLiteral("/de-de-Names.txt"), dump.keys);
        WriteUtf8Lines(folder + QStringLiteral("/de-de-Captions.txt"), dump.values);
        window->close();
    });
}

void showAboutBox(TForm1 *main, QDialog *about)
{
    TModalOverlay overlay = MakeModalOverlay(true, true, 192, 0, true, 20, true, 20);
    // The About dialog is shown modally over the main window, with the overlay settings applied by
    // ShowModalDimmed.
    overlay.Dialog = about;
    overlay.Owner = main;
    ShowModalDimmed(overlay);
}

// The defaults replaced a damaged settings file: a fresh file is written at once, then the user
// hears about it once the window is up.
void reportSetupRecovery(TForm1 *window, const TSetupRecovery &recovery)
{
    // A fresh settings file is written only when the damaged one was kept under another name
    // (keptAs not empty).
    if (!recovery.keptAs.isEmpty())
        setupWrite(SetupData.MainForm.aFileName);
    const QString text = SetupRecoveryMessage(recovery, setupFilePath(SetupData.MainForm.aFileName));
    // The message is deferred to the event loop, so it appears over the shown main window rather
    // than before it.
    QTimer::singleShot(0, window, [text] {
        ShowMessageBox_Thread(
            {SetupData.MainForm.aCaption, text, GetLangString(QStringLiteral("Message_OK"))});
    });
}

} // namespace

const TKavuWindows &kavuStartWindows()
{
    return s_windows;
}

int runKavuStartup(const TKavuStartOptions &options)
{
    initKavuResources();
    QApplication::setApplicationName(QStringLiteral("WUF Kavu3"));
    QCoreApplication::processEvents();

    // The --kavu-program-folder switch, when given, replaces the default program folder that
    // settings are read from.
    InitSetupData(options.programFolder.isEmpty() ? KavuProgramFolder() : options.programFolder);
    InitTableRegistry();
    // The catalogue's rows are read while the window is built; opening it takes them over.
    StartCataloguePreload(QDir(SetupData.MainForm.aDBPath).filePath(SetupData.MainForm.aDBFileName));
    // The program speaks German until its language file says otherwise; so do Qt's own buttons.
    LoadQtTranslations(QStringLiteral("de-de"));
    // In debug mode the settings routines show what went wrong instead of keeping quiet.
    setSetupErrorHandler([](const QString &text) {
        TForm_MessageBox::instance()->SetCombinedProperty(
            {SetupData.MainForm.aCaption, text.toHtmlEscaped(), GetLangString(QStringLiteral("Message_OK"))});
        ShowMessageBox_Thread();
    });

    // The installation's configuration; a damaged file is reported and the defaults serve.
    QString configError;
    // A damaged install configuration is shown at once, with the file name as the caption; startup
    // then continues on the defaults.
    if (!LoadInstallConfig(InstallConfigPath(), &configError)) {
        TForm_MessageBox::instance()->SetCombinedProperty(
            {QStringLiteral("kavu3.ini"), configError, GetLangString(QStringLiteral("Message_OK"))});
        ShowMessageBox_Thread();
    }

    // Recovery runs before setupReadSplash, so the splash setting is read from the file after any
    // replacement.
    const TSetupRecovery setupRecovery =
        RecoverDamagedSetupFile(SetupData.MainForm.aFileName, QDateTime::currentDateTime());
    // A settings file that cannot be read turns the splash off.
    if (!setupReadSplash(SetupData.MainForm.aFileName))
        SetupData.General.CheckBox_Setup_ShowSplash = false;

    std::unique_ptr<TForm_SplashScreen> splash;
    if (SetupData.General.CheckBox_Setup_ShowSplash && options.allowSplash) {
        splash = std::make_unique<TForm_SplashScreen>();
        splash->show();
        // Repainting and processing events paint the splash before the main window's construction
        // blocks the event loop.
        splash->repaint();
        QCoreApplication::processEvents();
    }

    auto main = std::make_unique<TForm1>();
    // Clearing first ensures no pointer from an earlier run survives into this one.
    s_windows = {};
    s_windows.main = main.get();
    s_windows.borrowRetrieve = createBorrowDialog(nullptr);
    s_windows.print = createDialog(QStringLiteral("Form_Print"));
    s_windows.messageBox = TForm_MessageBox::instance();
    auto about = std::make_unique<TForm_About>();
    s_windows.about = about.get();
    auto dummy = std::make_unique<TForm_Dummy>();
    s_windows.dummy = dummy.get();
    s_windows.selectAuthor = createSelectAuthorDialog(nullptr);
    // These dialogs were created without a parent; the unique_ptrs delete them when runKavuStartup
    // returns. The message box is a singleton and is not owned here.
    std::unique_ptr<QDialog> borrowRetrieve(s_windows.borrowRetrieve);
    std::unique_ptr<QDialog> print(s_windows.print);
    std::unique_ptr<QDialog> selectAuthor(s_windows.selectAuthor);
    for (QWidget *window :
         {static_cast<QWidget *>(s_windows.borrowRetrieve), static_cast<QWidget *>(s_windows.print),
          static_cast<QWidget *>(s_windows.messageBox), static_cast<QWidget *>(s_windows.about),
          s_windows.dummy, static_cast<QWidget *>(s_windows.selectAuthor)})
        registerKavuWindow(window);
    SetMainForm(main.get());

    // The static initializer runs once per process, so calling runKavuStartup again does not
    // register the caption tables twice.
    static const bool tablesRegistered = [] {
        registerCaptionTable(&TForm_About::captionRows);
        registerCaptionTable(&TForm_Dummy::captionRows);
        registerCaptionTable(&TForm_BorrowRetrieve::captionRows);
        registerCaptionTable(&TForm_SelectAuthor::captionRows);
        registerCaptionTable(&TForm_Print::captionRows);
        registerCaptionTable(&TReportActions::captionRows);
        return true;
    }();
    Q_UNUSED(tablesRegistered);
    // The lambda captures raw pointers to the main window and the About box; both live until
    // runKavuStartup returns, which is after the event loop ends.
    QObject::connect(main.get(), &TForm1::aboutRequested, main.get(),
                     [window = main.get(), box = about.get()] { showAboutBox(window, box); });
    installGreeting(main->mainNavigationBar());

    if (splash) {
        // runProgress runs before the main window is shown, then the splash is closed and
        // destroyed.
        splash->runProgress();
        splash->close();
        splash.reset();
    }

    if (options.quitAfterFirstList)
        quitAfterFirstListFrame(qApp);
    main->show();
    // When startup failed, the event loop is skipped; the database is closed and the window
    // pointers are cleared before returning.
    if (main->startupFailed()) {
        CloseDatabase();
        s_windows = {};
        return 0;
    }
    if (setupRecovery.damaged)
        reportSetupRecovery(main.get(), setupRecovery);
    if (!options.screenshotPath.isEmpty())
        scheduleScreenshot(main.get(), options.screenshotPath);
    if (!options.dumpFolder.isEmpty())
        scheduleDump(main.get(), options.dumpFolder);
    // After the event loop ends, the database is closed and s_windows is cleared before the
    // unique_ptrs destroy the windows.
    QApplication::exec();
    CloseDatabase();
    s_windows = {};
    return 0;
}

int runKavu(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The icon and the desktop entry the installed copy ships, so the desktop shows them as one.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/wufkavu3.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.codeberg.wuf_kavu3.Kavu3"));
    // Developer switches only; the program itself takes no arguments.
    TKavuStartOptions options;
    const QStringList arguments = QCoreApplication::arguments();
    // The program name is skipped, and any argument that is not recognised is ignored.
    // section(..., 1) takes everything after the first '=', and the value is made absolute against
    // the current directory.
    for (const QString &argument : arguments.mid(1)) {
        if (argument.startsWith(QLatin1String("--kavu-program-folder=")))
            options.programFolder = QDir(argument.section(QLatin1Char('='), 1)).absolutePath();
        else if (argument.startsWith(QLatin1String("--kavu-dump-captions=")))
            options.dumpFolder = QDir(argument.section(QLatin1Char('='), 1)).absolutePath();
        else if (argument.startsWith(QLatin1String("--kavu-screenshot=")))
            options.screenshotPath = QFileInfo(argument.section(QLatin1Char('='), 1)).absoluteFilePath();
        else if (argument == QLatin1String("--kavu-quit-after-first-list")) {
            // The splash shows for a set time; measured start-up leaves it out.
            options.quitAfterFirstList = true;
            options.allowSplash = false;
        }
    }
    return runKavuStartup(options);
}
