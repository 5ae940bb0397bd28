/*
 * Writes a laid-out report as one HTML file: each page is a fixed-width block whose lines, texts
 * and barcodes are absolutely positioned in millimetres, with links to every page at the top.
 * Barcodes are saved as PNG files in a folder beside the HTML, which is created first. The whole
 * document is built in memory and then saved in one go. Progress is reported per page, and a
 * cancellation returns false with an empty error, which the caller reads as cancelled rather than
 * failed.
 */
#include "features/reports/ean13.h"
#include "features/reports/reportfiles.h"
#include "settings/programtexts.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace {

// Two decimals and the unit, e.g. 12.5 gives "12.50mm".
QString mm(double value)
{
    return QString::number(value, 'f', 2) + QStringLiteral("mm");
}

// Maps each font to its one-letter class in kStyles; Bold and any other value give "b".
const char *fontClass(TReportFont font)
{
    switch (font) {
    case TReportFont::Heading:
        return "h";
    case TReportFont::Id:
        return "i";
    case TReportFont::Child:
        return "c";
    case TReportFont::Bold:
        break;
    }
    return "b";
}

// Page width is fixed here; each page's height is set in its own style attribute.
constexpr char kStyles[] = R"(
body { margin: 0; background: #e8e8e8; font-family: Arial, "Liberation Sans", "DejaVu Sans", sans-serif; }
nav { position: sticky; top: 0; z-index: 1; background: #fafafa; border-bottom: 1px solid #ccc; padding: 4px 8px; font-size: 10pt; }
nav a { margin-right: 6px; }
.page { position: relative; width: 215.9mm; margin: 8px auto; background: #fff; box-shadow: 0 1px 4px rgba(0,0,0,.3); overflow: hidden; }
.t { position: absolute; box-sizing: border-box; padding-top: 0.6mm; overflow-wrap: anywhere; white-space: pre-wrap; line-height: 1.15; }
.h { font-size: 14pt; font-weight: bold; }
.b { font-size: 10pt; font-weight: bold; }
.i { font-size: 10pt; color: #f00; }
.c { font-size: 8pt; }
.r { text-align: right; }
.l { position: absolute; height: 0; border-top: 0.25mm solid #000; }
.e { position: absolute; }
)";

} // namespace

// For "my.list.html" completeBaseName keeps "my.list", giving "my.list_files" in the same folder.
QString htmlPictureFolder(const QString &htmlPath)
{
    const QFileInfo info(htmlPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("_files"));
}

bool WriteReportHtml(const TReportDocument &document, const QString &path, const QString &title,
                     const TReportProgress &progress, QString *error)
{
    const QString folder = htmlPictureFolder(path);
    const QString folderName = QFileInfo(folder).fileName();
    // mkpath also succeeds when the folder already exists; it is created even when no page has a
    // barcode.
    if (!QDir().mkpath(folder)) {
        *error = ProgramText(QStringLiteral("sKavu_Report_WriteFailed")).arg(folder, QString());
        return false;
    }

    QString html;
    // Only a size estimate to cut reallocations; the text grows as needed.
    html.reserve(document.bookCount * 1200 + 4096);
    html += QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") + title.toHtmlEscaped() +
            QStringLiteral("</title>\n<style>") + QString::fromLatin1(kStyles) + QStringLiteral("</style></head>\n<body>\n<nav>");
    const int total = int(document.pages.size());
    const QString pageName = ProgramText(QStringLiteral("sKavu_Report_OutlinePage"));
    for (int i = 0; i < total; ++i)
        html += QStringLiteral("<a href=\"#p%1\">%2</a>").arg(i + 1).arg(pageName.arg(i + 1).toHtmlEscaped());
    html += QStringLiteral("</nav>\n");

    QSet<QString> written;
    for (int i = 0; i < total; ++i) {
        // Checked before each page; a stop clears the error so the caller sees a cancellation.
        if (progress && !progress(i, total)) {
            error->clear();
            return false;
        }
        const TReportPage &page = document.pages.at(i);
        html += QStringLiteral("<div class=\"page\" id=\"p%1\" style=\"height:%2\">\n").arg(i + 1).arg(mm(page.size.height()));
        for (const QLineF &line : page.lines)
            html += QStringLiteral("<div class=\"l\" style=\"left:%1;top:%2;width:%3\"></div>\n")
                        .arg(mm(line.x1()), mm(line.y1()), mm(line.x2() - line.x1()));
        for (const TReportText &text : page.texts) {
            html += QStringLiteral("<div class=\"t %1%2\" style=\"left:%3;top:%4;width:%5;min-height:%6\">")
                        .arg(QLatin1String(fontClass(text.font)), text.alignRight ? QStringLiteral(" r") : QString(),
                             mm(text.rect.x()), mm(text.rect.y()), mm(text.rect.width()), mm(text.rect.height()));
            // Escaping keeps book data as text, so a title containing markup is shown rather than
            // interpreted.
            html += text.text.toHtmlEscaped() + QStringLiteral("</div>\n");
        }
        for (const TReportBarcode &barcode : page.barcodes) {
            // The file is named after the digits, so a book number met again reuses the PNG
            // already written in this run.
            const QString file = QStringLiteral("ean13_%1.png").arg(barcode.digits);
            if (!written.contains(barcode.digits)) {
                // Drawn at 330 by 60 pixels; the img tag then stretches it to the barcode's size
                // in millimetres.
                const QImage image = ean13Image(Ean13Bars(barcode.digits), QSize(330, 60));
                if (!image.save(QDir(folder).filePath(file), "PNG")) {
                    *error = ProgramText(QStringLiteral("sKavu_Report_WriteFailed")).arg(QDir(folder).filePath(file), QString());
                    return false;
                }
                written.insert(barcode.digits);
            }
            html += QStringLiteral("<img class=\"e\" src=\"%1/%2\" alt=\"%3\" style=\"left:%4;top:%5;width:%6;height:%7\">\n")
                        .arg(folderName.toHtmlEscaped(), file, barcode.digits, mm(barcode.rect.x()), mm(barcode.rect.y()),
                             mm(barcode.rect.width()), mm(barcode.rect.height()));
        }
        html += QStringLiteral("</div>\n");
    }
    html += QStringLiteral("</body></html>\n");

    QSaveFile file(path);
    // Written as UTF-8 in one piece; commit only replaces the target when everything succeeded.
    if (!file.open(QIODevice::WriteOnly) || file.write(html.toUtf8()) < 0 || !file.commit()) {
        *error = ProgramText(QStringLiteral("sKavu_Report_WriteFailed")).arg(path, file.errorString());
        return false;
    }
    // Reports completion only after the file was committed.
    if (progress)
        progress(total, total);
    return true;
}
