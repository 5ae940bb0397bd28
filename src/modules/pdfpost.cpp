// The PDF post-processing module: document information, viewer preferences, outline, compression
// and encryption, written with qpdf. Loaded by the report export at its first PDF.

// qpdf 11: use its std::shared_ptr interface without the transition warnings.
#define POINTERHOLDER_TRANSITION 4

#include "features/reports/pdfpostapi.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

// A null C string from the options becomes an empty string.
std::string text(const char *value)
{
    return value ? std::string(value) : std::string();
}

// Replaces every "%1" with the page number, so "Seite %1" for page 3 gives "Seite 3"; the next
// search starts after the inserted digits, so they are never scanned again.
std::string pageTitle(const std::string &pattern, size_t number)
{
    std::string title = pattern;
    const std::string digits = std::to_string(number);
    for (size_t at = title.find("%1"); at != std::string::npos; at = title.find("%1", at + digits.size()))
        title.replace(at, 2, digits);
    return title;
}

// Builds a flat outline with one entry per page, each opening its page with /Fit and linked to its
// neighbours through /Prev and /Next. /Count is the number of pages, and the document is set to
// open with the outline shown.
void addOutline(QPDF &pdf, const std::string &pattern)
{
    const std::vector<QPDFObjectHandle> &pages = pdf.getAllPages();
    // A document without pages gets no outline; this also keeps items.front() below from running
    // on an empty list.
    if (pages.empty())
        return;
    QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
    std::vector<QPDFObjectHandle> items;
    for (size_t i = 0; i < pages.size(); ++i) {
        QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(pageTitle(pattern, i + 1)));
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
    outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(items.size())));
    pdf.getRoot().replaceKey("/Outlines", outlines);
    pdf.getRoot().replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
}

} // namespace

// Reads a PDF from memory, replaces its info dictionary and viewer preferences, may add a page
// outline, and writes it again with the chosen compression and encryption. It returns 1 after
// handing the result to sink, or 0 with the exception text in error.
extern "C" __attribute__((visibility("default"))) int kavuPdfPost(const char *input, size_t inputSize,
                                                                const KavuPdfPostOptions *options,
                                                                KavuPdfPostSink sink, void *context, char *error,
                                                                size_t errorSize)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("report.pdf", input, inputSize);

        QPDFObjectHandle info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        const std::pair<const char *, const char *> texts[] = {
            {"/Title", options->title},       {"/Author", options->author},
            {"/Subject", options->subject},   {"/Keywords", options->keywords},
            {"/Creator", options->creator},   {"/Producer", options->producer},
        };
        // Every info key is written; a null option gives an empty string, not a missing key.
        for (const auto &[key, value] : texts)
            info.replaceKey(key, QPDFObjectHandle::newUnicodeString(text(value)));
        pdf.getTrailer().replaceKey("/Info", info);

        QPDFObjectHandle prefs = QPDFObjectHandle::newDictionary();
        prefs.replaceKey("/HideToolbar", QPDFObjectHandle::newBool(options->hideToolbar));
        prefs.replaceKey("/HideMenubar", QPDFObjectHandle::newBool(options->hideMenubar));
        prefs.replaceKey("/HideWindowUI", QPDFObjectHandle::newBool(options->hideWindowUI));
        prefs.replaceKey("/FitWindow", QPDFObjectHandle::newBool(options->fitWindow));
        prefs.replaceKey("/CenterWindow", QPDFObjectHandle::newBool(options->centerWindow));
        // /AppDefault lets the viewer scale printed pages; /None prints them at their own size.
        prefs.replaceKey("/PrintScaling",
                         QPDFObjectHandle::newName(options->printScaling ? "/AppDefault" : "/None"));
        pdf.getRoot().replaceKey("/ViewerPreferences", prefs);
        if (options->outline)
            addOutline(pdf, text(options->outlinePattern));

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // The output is written as version 1.7 at least, so object streams and R6 encryption are
        // allowed in it.
        writer.setMinimumPDFVersion("1.7");
        // Compression packs the objects into compressed object streams and compresses every
        // stream; without it the file keeps the page streams as drawn, nothing more is packed.
        writer.setCompressStreams(options->compressed);
        writer.setObjectStreamMode(options->compressed ? qpdf_o_generate : qpdf_o_disable);
        // R6 is AES-256 encryption. allowCopy covers both accessibility and text extraction,
        // allowModify covers both page assembly and other changes, and allowAnnotate covers both
        // annotations and form filling. Printing is either full or none, and the metadata is
        // encrypted as well.
        if (options->encrypt)
            writer.setR6EncryptionParameters(text(options->userPassword).c_str(),
                                             text(options->ownerPassword).c_str(), options->allowCopy,
                                             options->allowCopy, options->allowModify, options->allowAnnotate,
                                             options->allowAnnotate, options->allowModify,
                                             options->allowPrint ? qpdf_r3p_full : qpdf_r3p_none, true);
        writer.write();
        // The buffer belongs to this call and is freed on return, so the sink has to copy the
        // bytes it gets.
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        sink(context, reinterpret_cast<const char *>(buffer->getBuffer()), buffer->getSize());
        return 1;
    } catch (const std::exception &e) {
        // The message is cut to errorSize - 1 bytes and always ends with a NUL; with a null error
        // or a size of 0 nothing is written.
        if (error && errorSize > 0) {
            const size_t length = std::min(std::strlen(e.what()), errorSize - 1);
            std::memcpy(error, e.what(), length);
            error[length] = '\0';
        }
        return 0;
    }
}
