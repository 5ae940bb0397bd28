/*
 * Writes a laid-out report as a spreadsheet workbook with libxlsxwriter, one worksheet per page.
 * Each page's objects become cells: their distinct top positions become rows in page order, and
 * their left edges pick one of four columns. Barcodes go into the last column as PNG pictures,
 * each rendered once per workbook. Cell formats are created once for each combination of face,
 * alignment and wrap, and shared across sheets. The workbook is written to a side file and renamed
 * onto the target only after it closes without error.
 */
#include "features/reports/ean13.h"
#include "features/reports/reportfiles.h"
#include "settings/programtexts.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>

#include <xlsxwriter.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Columns of a sheet: the template's left edges (number, title, right column, barcode).
int columnOf(double xMm)
{
    // Positions are paper coordinates, so the margin comes off first. The thresholds sit half a
    // millimetre before the template's left edges at 25, 98 and 161 mm; a right child cell at 108
    // mm gives 98, which is column 2.
    const double x = xMm - kReportMargin;
    if (x < 24.5)
        return 0;
    if (x < 97.5)
        return 1;
    if (x < 160.5)
        return 2;
    return 3;
}

// Column widths in characters of the default font, from the template's widths in millimetres.
constexpr double kColumnWidths[] = {25 / 1.9, 73 / 1.9, 63 / 1.9, 35 / 1.9};

QString sheetName(const QString &pattern, int page)
{
    // The pattern takes the page number. Characters a sheet name may not hold become spaces, and
    // the name is cut to the 31 characters a sheet name allows.
    QString name = pattern.arg(page);
    for (const QChar bad : {u'[', u']', u':', u'*', u'?', u'/', u'\\'})
        name.replace(bad, QLatin1Char(' '));
    name = name.left(31).trimmed();
    // If nothing is left after trimming, the bare page number is used.
    return name.isEmpty() ? QString::number(page) : name;
}

} // namespace

bool WriteReportXlsx(const TReportDocument &document, const QString &path, const QString &title,
                     const TReportProgress &progress, QString *error)
{
    // Written next to the target and renamed over it at the end, so a failure leaves any old file.
    const QString part = path + QStringLiteral(".part");
    const QByteArray partName = QFile::encodeName(part);
    // The path goes through the file system's encoding, because the library takes a narrow file
    // name.
    lxw_workbook *workbook = workbook_new(partName.constData());
    if (!workbook) {
        *error = ProgramText(QStringLiteral("sKavu_Report_WriteFailed")).arg(path, QString());
        return false;
    }
    // Closing the workbook also releases it; the side file is then removed so nothing half written
    // stays behind.
    auto fail = [&](const QString &why) {
        workbook_close(workbook);
        QFile::remove(part);
        *error = why;
        return false;
    };

    QByteArray titleUtf8 = title.toUtf8();
    lxw_doc_properties properties = {};
    properties.title = titleUtf8.data();
    workbook_set_properties(workbook, &properties);

    QHash<int, lxw_format *> formats;
    auto format = [&](TReportFont font, bool right, bool wrap) {
        // The key is the face times four, plus two for right alignment, plus one for wrapping;
        // left-aligned Child with wrapping is 3 * 4 + 1 = 13.
        const int key = int(font) * 4 + (right ? 2 : 0) + (wrap ? 1 : 0);
        auto it = formats.find(key);
        if (it != formats.end())
            return *it;
        lxw_format *f = workbook_add_format(workbook);
        format_set_font_name(f, "Arial");
        // The vertical top alignment stays when the horizontal right alignment is added below.
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        switch (font) {
        case TReportFont::Heading:
            format_set_font_size(f, 14);
            format_set_bold(f);
            break;
        case TReportFont::Bold:
            format_set_font_size(f, 10);
            format_set_bold(f);
            break;
        case TReportFont::Id:
            format_set_font_size(f, 10);
            format_set_font_color(f, LXW_COLOR_RED);
            break;
        case TReportFont::Child:
            format_set_font_size(f, 8);
            break;
        }
        if (right)
            format_set_align(f, LXW_ALIGN_RIGHT);
        if (wrap)
            format_set_text_wrap(f);
        return *formats.insert(key, f);
    };

    QHash<QString, QByteArray> pictures;
    const QString pattern = ProgramText(QStringLiteral("sKavu_Report_OutlinePage"));
    const int total = int(document.pages.size());
    for (int i = 0; i < total; ++i) {
        // A stop closes and deletes the side file and leaves the error empty.
        if (progress && !progress(i, total)) {
            workbook_close(workbook);
            QFile::remove(part);
            error->clear();
            return false;
        }
        const TReportPage &page = document.pages.at(i);
        const QByteArray name = sheetName(pattern, i + 1).toUtf8();
        lxw_worksheet *sheet = workbook_add_worksheet(workbook, name.constData());
        // If the library does not create the sheet, the whole file is abandoned.
        if (!sheet)
            return fail(ProgramText(QStringLiteral("sKavu_Report_WriteFailed")).arg(path, QString()));
        for (int c = 0; c < 4; ++c)
            worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), kColumnWidths[c], nullptr);
        // Margins of 0.39 inches come to about 9.9 mm, close to the report's 10 mm.
        worksheet_set_paper(sheet, 1); // US Letter, like the report
        worksheet_set_margins(sheet, 0.39, 0.39, 0.39, 0.39);

        // Rows are the distinct tops of the page's objects, in order; a row is as high as its
        // tallest object.
        QMap<qint64, double> rowHeights;
        // Tops are rounded to hundredths of a millimetre, so objects placed at the same depth
        // share a row, such as a book's number and title.
        auto rowKey = [](double top) { return qint64(std::llround(top * 100)); };
        for (const TReportText &t : page.texts)
            rowHeights[rowKey(t.rect.top())] = std::max(rowHeights.value(rowKey(t.rect.top())), t.rect.height());
        for (const TReportBarcode &b : page.barcodes)
            rowHeights[rowKey(b.rect.top())] = std::max(rowHeights.value(rowKey(b.rect.top())), b.rect.height());
        QHash<qint64, int> rowIndex;
        int row = 0;
        // The map is ordered by key, so rows follow the objects' depth on the page. Heights go
        // from millimetres to points: a 5 mm row is 5 * 72 / 25.4 ≈ 14.2 points.
        for (auto it = rowHeights.cbegin(); it != rowHeights.cend(); ++it, ++row) {
            rowIndex.insert(it.key(), row);
            worksheet_set_row(sheet, lxw_row_t(row), it.value() * 72.0 / 25.4, nullptr);
        }
        for (const TReportText &t : page.texts) {
            // The whole text is written, and the cell wraps whenever the layout broke it into more
            // than one line, leaving the sheet to break lines itself.
            const QByteArray text = t.text.toUtf8();
            const lxw_error result =
                worksheet_write_string(sheet, lxw_row_t(rowIndex.value(rowKey(t.rect.top()))),
                                       lxw_col_t(columnOf(t.rect.left())), text.constData(),
                                       format(t.font, t.alignRight, t.lines.size() > 1));
            if (result != LXW_NO_ERROR)
                return fail(ProgramText(QStringLiteral("sKavu_Report_WriteFailed"))
                                .arg(path, QString::fromUtf8(lxw_strerror(result))));
        }
        for (const TReportBarcode &b : page.barcodes) {
            // Each distinct barcode is rendered to PNG once and reused on later sheets.
            auto it = pictures.find(b.digits);
            if (it == pictures.end()) {
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                ean13Image(Ean13Bars(b.digits), QSize(210, 38)).save(&buffer, "PNG");
                it = pictures.insert(b.digits, png);
            }
            lxw_image_options options = {};
            // The 210 by 38 pixel picture is shown at half size; it moves with its cell but keeps
            // its size.
            options.x_scale = 0.5;
            options.y_scale = 0.5;
            options.object_position = LXW_OBJECT_MOVE_DONT_SIZE;
            worksheet_insert_image_buffer_opt(sheet, lxw_row_t(rowIndex.value(rowKey(b.rect.top()))), 3,
                                              reinterpret_cast<const unsigned char *>(it->constData()),
                                              size_t(it->size()), &options);
        }
    }
    const lxw_error closed = workbook_close(workbook);
    if (closed != LXW_NO_ERROR) {
        QFile::remove(part);
        *error = ProgramText(QStringLiteral("sKavu_Report_WriteFailed")).arg(path, QString::fromUtf8(lxw_strerror(closed)));
        return false;
    }
    // The side file replaces the target only after the workbook has closed without error.
    if (std::rename(partName.constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(part);
        *error = ProgramText(QStringLiteral("sKavu_Report_WriteFailed")).arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (progress)
        progress(total, total);
    return true;
}
