// qpdf 11: use its std::shared_ptr interface without the transition warnings.
#define POINTERHOLDER_TRANSITION 4

#include "features/reports/pdfoptions.h"

#include "base/installconfig.h"
#include "base/setupdata.h"
#include "settings/programtexts.h"
#include "settings/setupio.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace {

std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

void addOutline(QPDF &pdf)
{
    const std::vector<QPDFObjectHandle> &pages = pdf.getAllPages();
    if (pages.empty())
        return;
    QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
    const QString pattern = ProgramText(QStringLiteral("sKavu_Report_OutlinePage"));
    std::vector<QPDFObjectHandle> items;
    for (size_t i = 0; i < pages.size(); ++i) {
        QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(utf8(pattern.arg(i + 1))));
        item.replaceKey("/Parent", outlines);
        item.replaceKey("/Dest", QPDFObjectHandle::newArray({pages[i], QPDFObjectHandle::newName("/Fit")}));
        if (!items.empty()) {
            item.replaceKey("/Prev", items.back());
            items.back().replaceKey("/Next", item);
        }
        items.push_back(item);
    }
    outlines.replaceKey("/First", items.front());
    outlines.replaceKey("/Last", items.back());
    outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(qint64(items.size())));
    pdf.getRoot().replaceKey("/Outlines", outlines);
    pdf.getRoot().replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
}

} // namespace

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
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("report.pdf", input.constData(), size_t(input.size()));

        QPDFObjectHandle info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        const std::pair<const char *, const QString *> texts[] = {
            {"/Title", &options.title},       {"/Author", &options.author},
            {"/Subject", &options.subject},   {"/Keywords", &options.keywords},
            {"/Creator", &options.creator},   {"/Producer", &options.producer},
        };
        for (const auto &[key, text] : texts)
            info.replaceKey(key, QPDFObjectHandle::newUnicodeString(utf8(*text)));
        pdf.getTrailer().replaceKey("/Info", info);

        QPDFObjectHandle prefs = QPDFObjectHandle::newDictionary();
        prefs.replaceKey("/HideToolbar", QPDFObjectHandle::newBool(options.hideToolbar));
        prefs.replaceKey("/HideMenubar", QPDFObjectHandle::newBool(options.hideMenubar));
        prefs.replaceKey("/HideWindowUI", QPDFObjectHandle::newBool(options.hideWindowUI));
        prefs.replaceKey("/FitWindow", QPDFObjectHandle::newBool(options.fitWindow));
        prefs.replaceKey("/CenterWindow", QPDFObjectHandle::newBool(options.centerWindow));
        prefs.replaceKey("/PrintScaling",
                         QPDFObjectHandle::newName(options.printScaling ? "/AppDefault" : "/None"));
        pdf.getRoot().replaceKey("/ViewerPreferences", prefs);
        if (options.outline)
            addOutline(pdf);

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.setMinimumPDFVersion("1.7");
        // Compression packs the objects into compressed object streams and compresses every
        // stream; without it the file keeps the page streams as drawn, nothing more is packed.
        writer.setCompressStreams(options.compressed);
        writer.setObjectStreamMode(options.compressed ? qpdf_o_generate : qpdf_o_disable);
        if (options.isProtected())
            writer.setR6EncryptionParameters(utf8(options.userPassword).c_str(), utf8(options.ownerPassword).c_str(),
                                             options.allowCopy, options.allowCopy, options.allowModify,
                                             options.allowAnnotate, options.allowAnnotate, options.allowModify,
                                             options.allowPrint ? qpdf_r3p_full : qpdf_r3p_none, true);
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        *output = QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()), qsizetype(buffer->getSize()));
        return true;
    } catch (const std::exception &e) {
        *error = ProgramText(QStringLiteral("sKavu_Report_PdfFailed")).arg(QString::fromLocal8Bit(e.what()));
        return false;
    }
}
