/*
 * Holds the single KavuState, restores its start values for tests, fills the settings record's
 * fixed start values, and chooses the program folder. Both debug tool flags come from compile-time
 * macros, so the constructor and resetForTest restore the build's own values. The folder helpers
 * normalise to forward slashes with exactly one trailing '/', and InitSetupData stores that form
 * for both the setup path and the catalogue path.
 */
#include "base/appstate.h"
#include "base/version.h"
#include "base/aboutinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

#if defined(KAVU_DEBUG_COMPONENT_TOOLS) && KAVU_DEBUG_COMPONENT_TOOLS
// The macro must be defined and nonzero; defining it as 0 leaves the tools off.
constexpr bool kComponentTools = true;
#else
constexpr bool kComponentTools = false;
#endif
#if defined(KAVU_DEBUG_DATA_TOOLS) && KAVU_DEBUG_DATA_TOOLS
constexpr bool kDataTools = true;
#else
constexpr bool kDataTools = false;
#endif

} // namespace

KavuState::KavuState() : DebugComponentTools(kComponentTools), DebugDataTools(kDataTools) {}

// A function-local static: it is created on the first call, with initialisation guaranteed
// thread-safe by the language. The inline references in the header bind to this object.
KavuState &KavuState::instance()
{
    static KavuState state;
    return state;
}

// Own fields are reset first, then every hook runs in registration order. The hooks themselves
// stay registered, so they run again on the next reset.
void KavuState::resetForTest()
{
    SetupData = TSetupData();
    Install = TInstallConfig();
    StartupRunning = true;
    DebugMode = false;
    DebugComponentTools = kComponentTools;
    DebugDataTools = kDataTools;
    DebugQueryUrl = false;
    DebugQueryUrl2 = false;
    SetupFirstShow = true;
    AuthorFilterBusy = false;
    AuthorImportBusy = false;
    LookupRequested = false;
    LookupBusy = false;
    LookupStop = false;
    for (const auto &hook : m_resetHooks)
        hook();
}

void KavuState::addResetHook(std::function<void()> hook)
{
    m_resetHooks.push_back(std::move(hook));
}

// For example, "C:\kavu\" becomes "C:/kavu/" through fromNativeSeparators, then "C:/kavu" through
// cleanPath, then "C:/kavu/" when the slash is appended. An empty argument resolves against the
// current directory. The size check keeps the root "/" from being chopped away.
QString KavuFolderWithSeparator(const QString &programFolder)
{
    QString folder = QDir::fromNativeSeparators(programFolder);
    if (folder.isEmpty())
        folder = QDir::currentPath();
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void InitSetupData(const QString &programFolder)
{
    TSetupData_MainForm &m = SetupData.MainForm;
    m.aCaption = QStringLiteral("WUF Kavu³");
    m.aVersion = QStringLiteral(KAVU_VERSION_TEXT);
    m.aURL = QString::fromUtf8(KavuAbout::kWebAddress);
    m.aPath = KavuFolderWithSeparator(programFolder);
    m.aFileName = QStringLiteral("setup.xml");
    // The catalogue starts in the same folder as the setup file.
    m.aDBPath = m.aPath;
    m.aDBFileName = QStringLiteral("buch3.wuf");

    // One platform font is copied into all 38 font fields, so every preview starts identical until
    // the setup changes them.
    const TKavuFont start = kavuPlatformFont();
    TSetupData_FontColor &g = SetupData.FontColor;
    for (TKavuFont *f : {&g.Panel_Setup_Font_DataGrid_BookID, &g.Panel_Setup_Font_DataGrid_BookName,
                         &g.Panel_Setup_Font_DataGrid_Price, &g.Panel_Setup_Font_DataGrid_Author,
                         &g.Panel_Setup_Font_DataGrid_Publisher, &g.Panel_Setup_Font_DataGrid_PublishDate,
                         &g.Panel_Setup_Font_DataGrid_BorrowTo, &g.Panel_Setup_Font_DataGrid_BorrowDate,
                         &g.Panel_Setup_Font_DataGrid_ISBN10, &g.Panel_Setup_Font_DataGrid_ISBN13,
                         &g.Panel_Setup_Font_DataGrid_Description, &g.Panel_Setup_Font_DataGrid_Thumbnail,
                         &g.Panel_Setup_Font_DataGrid_Regal, &g.Panel_Setup_Font_DataGrid_Regalfach})
        *f = start;
    TSetupData_Detail &d = SetupData.Detail;
    for (TKavuFont *f : {&d.Panel_Setup_Font_Detail_ID, &d.Panel_Setup_Font_Detail_BookName,
                         &d.Panel_Setup_Font_Detail_Price, &d.Panel_Setup_Font_Detail_Author,
                         &d.Panel_Setup_Font_Detail_Publisher, &d.Panel_Setup_Font_Detail_PublishDate,
                         &d.Panel_Setup_Font_Detail_BorrowTo, &d.Panel_Setup_Font_Detail_BorrowDate,
                         &d.Panel_Setup_Font_Detail_ISBN10, &d.Panel_Setup_Font_Detail_ISBN13,
                         &d.Panel_Setup_Font_Detail_Description, &d.Panel_Setup_Font_Detail_Thumbnail,
                         &d.Panel_Setup_Font_Detail_Regal, &d.Panel_Setup_Font_Detail_Regalfach,
                         &d.Panel_Setup_Font_Detail_Rating})
        *f = start;
    TSetupData_Authors &a = SetupData.Authors;
    for (TKavuFont *f : {&a.Panel_Setup_addauthor_Font_ID, &a.Panel_Setup_addauthor_Font_LastName,
                         &a.Panel_Setup_addauthor_Font_FirstName, &a.Panel_Setup_addauthor_Font_BirthDate,
                         &a.Panel_Setup_addauthor_Font_BirthPlace, &a.Panel_Setup_addauthor_Font_DeathDate,
                         &a.Panel_Setup_addauthor_Font_URL, &a.Panel_Setup_addauthor_Font_Remarks})
        *f = start;
    SetupData.Menus.Panel_Setup_Menus_Font = start;

    m.flackern_regal_add_counter = 0;
    m.flackern_regalfach_add_counter = 0;
    m.flackern_regal_delete_counter = 0;
    m.flackern_regal_edit_counter = 0;
    m.flackern_regalfach_edit_counter = 0;
    m.flackern_regalfach_delete_counter = 0;
}

QString KavuPickProgramFolder(const QString &executableFolder, const QString &dataFolder)
{
    // If the path is not a directory, or is not writable, the data folder is used instead; mkpath
    // creates it before it is returned.
    const QFileInfo exe(executableFolder);
    if (exe.isDir() && exe.isWritable())
        return KavuFolderWithSeparator(executableFolder);
    QDir().mkpath(dataFolder);
    return KavuFolderWithSeparator(dataFolder);
}

QString KavuProgramFolder()
{
    // AppDataLocation is derived from the application and organisation names set on the
    // application object. A call made before they are set yields a different data folder.
    return KavuPickProgramFolder(QCoreApplication::applicationDirPath(),
                                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
