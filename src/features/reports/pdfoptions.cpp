/*
 * Turns the print settings into PDF options and hands a rendered PDF to a post-processing module
 * loaded at run time, which rewrites it. PdfOptionsFromSetup copies the settings fields and
 * unscrambles the two stored passwords. ApplyPdfOptions gets the module's entry point from
 * pdfPostFunction and converts the Qt strings into UTF-8 byte arrays whose pointers fill the plain
 * C options struct. It then collects the rewritten file through the appendTo sink into a
 * QByteArray. The entry point is cached in a static behind a mutex, so exports on different
 * threads share one load.
 */
#include "features/reports/pdfoptions.h"

#include "base/installconfig.h"
#include "base/setupdata.h"
#include "settings/programtexts.h"
#include "settings/setupio.h"

#include "features/reports/pdfpostapi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>

namespace {

// The module lies beside the program (build tree), below lib/ of an installed copy, or, for the
// tests, in bin/ of the build tree they belong to.
KavuPdfPostFunction pdfPostFunction(QString *error)
{
    // The mutex serialises the whole lookup, so two exports starting at once cannot both load the
    // module and write the static pointer.
    static QMutex mutex;
    const QMutexLocker lock(&mutex);
    // Loaded once; a missing module is looked for again at the next export.
    static KavuPdfPostFunction function = nullptr;
    // Only a success is cached; after a failure the pointer stays null and the next call searches
    // all places again.
    if (function)
        return function;
    // With the module macro this gives "libkavu_pdfpost.so".
    const QString file = QStringLiteral("lib" KAVU_PDFPOST_MODULE ".so");
    const QString program = QCoreApplication::applicationDirPath();
    // Places are tried in this order, and the first file that both loads and exports the symbol
    // wins.
    QStringList places = {program, program + QStringLiteral("/../" KAVU_INSTALL_LIBDIR "/wufkavu3")};
    // Tests run from their own folder of the build tree; an installed copy never looks there.
    if (QDir::cleanPath(program).startsWith(QStringLiteral(KAVU_BUILD_ROOT "/")))
        places << QStringLiteral(KAVU_BUILD_ROOT "/bin");
    // Reasons are only gathered for files that exist; when none existed, the message names the
    // searched folders instead.
    QStringList reasons;
    for (const QString &place : places) {
        const QString path = QDir::cleanPath(place + QLatin1Char('/') + file);
        if (!QFileInfo::exists(path))
            continue;
        QLibrary library(path);
        if (!library.load()) {
            reasons << library.errorString();
            continue;
        }
        // A missing symbol records the reason and moves on to the next place.
        function = reinterpret_cast<KavuPdfPostFunction>(library.resolve(KAVU_PDFPOST_SYMBOL));
        if (function)
            return function;
        reasons << library.errorString();
    }
    *error = ProgramText(QStringLiteral("sKavu_Report_PdfModuleMissing"))
                 .arg(file, reasons.isEmpty() ? QDir::toNativeSeparators(places.join(QStringLiteral(", ")))
                                              : reasons.join(QStringLiteral("; ")));
    return nullptr;
}

// Matches KavuPdfPostSink; context is the QByteArray that ApplyPdfOptions passes, and each call of
// the module appends its bytes, so the file may arrive in several pieces.
void appendTo(void *context, const char *bytes, size_t size)
{
    static_cast<QByteArray *>(context)->append(bytes, qsizetype(size));
}

} // namespace

// Builds into a local copy and assigns *options only on success, so on failure the caller's
// options stay untouched.
bool PdfOptionsFromSetup(const TSetupData_Print &print, TPdfOptions *options, QString *error)
{
    TPdfOptions o;
    o.title = print.WUF_WatermarkEdit_Setup_PDFTitle;
    o.author = print.WUF_WatermarkEdit_Setup_PDFAuthor;
    o.subject = print.WUF_WatermarkEdit_Setup_PDFSubject;
    o.keywords = print.WUF_WatermarkEdit_Setup_PDFKeywords;
    o.creator = print.WUF_WatermarkEdit_Setup_PDFCreator;
    o.producer = print.WUF_WatermarkEdit_Setup_PDFProducer;
    o.compressed = print.CheckBox_Setup_PDFExport_Compressed;
    o.outline = print.CheckBox_Setup_PDFExport_Outline;
    o.allowPrint = print.CheckBox_Setup_PDFExport_PF_ePrint;
    o.allowModify = print.CheckBox_Setup_PDFExport_PF_eModify;
    o.allowCopy = print.CheckBox_Setup_PDFExport_PF_eCopy;
    o.allowAnnotate = print.CheckBox_Setup_PDFExport_PF_eAnnot;
    o.hideToolbar = print.CheckBox_Setup_PDFExport_HideToolbar;
    o.hideMenubar = print.CheckBox_Setup_PDFExport_HideMenubar;
    o.hideWindowUI = print.CheckBox_Setup_PDFExport_HideWindowUI;
    o.fitWindow = print.CheckBox_Setup_PDFExport_FitWindow;
    o.centerWindow = print.CheckBox_Setup_PDFExport_CenterWindow;
    o.printScaling = print.CheckBox_Setup_PDFExport_PrintScaling;
    // The owner password is only unscrambled when the user password succeeded, because of the
    // short-circuit ||; why holds the reason of whichever failed.
    QString why;
    if (!setupUnscramble(print.WUF_WatermarkEdit_Setup_PDFUserPassword, InstallConfig().ScrambleKeyUser,
                         &o.userPassword, &why) ||
        !setupUnscramble(print.WUF_WatermarkEdit_Setup_PDFOwnerPassword, InstallConfig().ScrambleKeyOwner,
                         &o.ownerPassword, &why)) {
        *error = ProgramText(QStringLiteral("sKavu_Report_PasswordUnreadable")).arg(why);
        return false;
    }
    *options = o;
    return true;
}

bool ApplyPdfOptions(const QByteArray &input, const TPdfOptions &options, QByteArray *output, QString *error)
{
    QString missing;
    // When the module cannot be found, its message (file name and reasons or searched folders)
    // becomes the error unchanged.
    const KavuPdfPostFunction post = pdfPostFunction(&missing);
    if (!post) {
        *error = missing;
        return false;
    }
    // These arrays must outlive the call to post, because o keeps only pointers into them.
    const QByteArray title = options.title.toUtf8(), author = options.author.toUtf8(),
                     subject = options.subject.toUtf8(), keywords = options.keywords.toUtf8(),
                     creator = options.creator.toUtf8(), producer = options.producer.toUtf8(),
                     outline = ProgramText(QStringLiteral("sKavu_Report_OutlinePage")).toUtf8(),
                     user = options.userPassword.toUtf8(), owner = options.ownerPassword.toUtf8();
    // Value-initialisation zeroes every field before the assignments below.
    KavuPdfPostOptions o{};
    o.title = title.constData();
    o.author = author.constData();
    o.subject = subject.constData();
    o.keywords = keywords.constData();
    o.creator = creator.constData();
    o.producer = producer.constData();
    o.outlinePattern = outline.constData();
    o.userPassword = user.constData();
    o.ownerPassword = owner.constData();
    o.compressed = options.compressed;
    o.outline = options.outline;
    // Any non-empty password turns encryption on; for example, an empty user password with an
    // owner password set still gives encrypt = 1.
    o.encrypt = options.isProtected();
    o.allowPrint = options.allowPrint;
    o.allowModify = options.allowModify;
    o.allowCopy = options.allowCopy;
    o.allowAnnotate = options.allowAnnotate;
    o.hideToolbar = options.hideToolbar;
    o.hideMenubar = options.hideMenubar;
    o.hideWindowUI = options.hideWindowUI;
    o.fitWindow = options.fitWindow;
    o.centerWindow = options.centerWindow;
    o.printScaling = options.printScaling;
    QByteArray result;
    // Zero-filled, so reason is an empty C string if the module writes nothing; sizeof passes 512
    // as its limit.
    char reason[512] = {};
    if (!post(input.constData(), size_t(input.size()), &o, &appendTo, &result, reason, sizeof reason)) {
        *error = ProgramText(QStringLiteral("sKavu_Report_PdfFailed")).arg(QString::fromUtf8(reason));
        return false;
    }
    *output = result;
    return true;
}
