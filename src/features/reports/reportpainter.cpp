/*
 * Paints laid-out report pages with QPainter in a unit of a hundredth of a millimetre, and sends a
 * whole document to a paged device such as a PDF writer. paintReport sets each page's size on the
 * device, scales the painter from hundredths of a millimetre to device pixels and passes each page
 * to one PagePainter. The PagePainter draws the background first, then lines, texts and barcodes
 * on top. It keeps the report fonts with their metrics and caches barcode bars by their digits for
 * the whole run. LoadReportBackground turns the background settings into the picture drawn behind
 * every page.
 */
#include "features/reports/reportpainter.h"

#include "features/reports/ean13.h"
#include "settings/programtexts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImageReader>
#include <QLinearGradient>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <vector>

namespace {

constexpr double kUnit = 100.0; // painter units per millimetre
constexpr double kTextPadding = 0.6;

// Converts millimetres to painter units; a rectangle 5 mm wide becomes 500 units.
QRectF units(const QRectF &mm)
{
    return QRectF(mm.x() * kUnit, mm.y() * kUnit, mm.width() * kUnit, mm.height() * kUnit);
}

// The program's own background: warm paper with a soft frame, quiet enough to print over.
void paintBuiltInBackground(QPainter &painter, const QSizeF &pageMm)
{
    const QRectF page(0, 0, pageMm.width() * kUnit, pageMm.height() * kUnit);
    // The gradient ends at a sheet's height, and its pad spread carries the end colour over the
    // rest of a taller endless page.
    QLinearGradient gradient(page.topLeft(), QPointF(page.left(), std::min(page.bottom(), 279.4 * kUnit)));
    gradient.setColorAt(0, QColor(0xfd, 0xfb, 0xf5));
    gradient.setColorAt(1, QColor(0xf6, 0xf1, 0xe4));
    painter.fillRect(page, gradient);
    painter.setPen(QPen(QColor(0xd8, 0xcf, 0xb8), 0.5 * kUnit));
    painter.setBrush(Qt::NoBrush);
    // The frame is inset 5 mm from each edge, with 3 mm corners and a 0.5 mm pen.
    painter.drawRoundedRect(page.adjusted(5 * kUnit, 5 * kUnit, -5 * kUnit, -5 * kUnit), 3 * kUnit, 3 * kUnit);
}

class PagePainter
{
public:
    explicit PagePainter(QPainter &painter) : m_painter(painter)
    {
        // Filled in the enum's order, so the enum value indexes both vectors.
        for (TReportFont f : {TReportFont::Heading, TReportFont::Bold, TReportFont::Id, TReportFont::Child}) {
            m_fonts.push_back(reportFont(f));
            m_metrics.emplace_back(m_fonts.back());
        }
    }

    void paint(const TReportPage &page, const TReportBackground &background)
    {
        // A user's picture is stretched to the full page size, whatever its aspect ratio.
        if (background.enabled) {
            if (background.image.isNull())
                paintBuiltInBackground(m_painter, page.size);
            else
                m_painter.drawImage(QRectF(0, 0, page.size.width() * kUnit, page.size.height() * kUnit),
                                    background.image);
        }
        m_painter.setPen(QPen(Qt::black, 0.25 * kUnit));
        for (const QLineF &line : page.lines)
            m_painter.drawLine(QLineF(line.p1() * kUnit, line.p2() * kUnit));
        for (const TReportText &text : page.texts)
            paintText(text);
        for (const TReportBarcode &barcode : page.barcodes)
            paintEan13(m_painter, bars(barcode.digits), units(barcode.rect));
    }

private:
    void paintText(const TReportText &text)
    {
        const int key = int(text.font);
        const QFontMetricsF &metrics = m_metrics[size_t(key)];
        m_painter.setFont(m_fonts[size_t(key)]);
        m_painter.setPen(text.font == TReportFont::Id ? QColor(Qt::red) : QColor(Qt::black));
        const QRectF rect = units(text.rect);
        // The first baseline sits the text padding plus the font's ascent below the rectangle's
        // top. Each further line steps down one line spacing, the same spacing LineBreaker used to
        // size the rectangle.
        double baseline = rect.top() + kTextPadding * kUnit + metrics.ascent();
        for (const QString &line : text.lines) {
            double x = rect.left();
            if (text.alignRight)
                x = rect.right() - metrics.horizontalAdvance(line);
            m_painter.drawText(QPointF(x, baseline), line);
            baseline += metrics.lineSpacing();
        }
    }

    const TEan13Bars &bars(const QString &digits)
    {
        // Bars are worked out once for each distinct digit string. The returned reference is used
        // only by the paint call that follows.
        auto it = m_bars.find(digits);
        if (it == m_bars.end())
            it = m_bars.insert(digits, Ean13Bars(digits));
        return *it;
    }

    QPainter &m_painter;
    // By TReportFont, in its order.
    std::vector<QFont> m_fonts;
    std::vector<QFontMetricsF> m_metrics;
    QHash<QString, TEan13Bars> m_bars;
};

} // namespace

TReportBackground LoadReportBackground(bool enabled, const QString &path, QString *warning)
{
    TReportBackground background;
    background.enabled = enabled;
    // When no file is named or the file is missing, the image stays null, and the painter then
    // draws the built-in picture.
    if (!enabled || path.trimmed().isEmpty() || !QFileInfo::exists(path))
        return background;
    QImageReader reader(path);
    // A page is never printed finer than this; a huge picture would only cost memory.
    reader.setAllocationLimit(256);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (warning)
            *warning = ProgramText(QStringLiteral("sKavu_Report_BackgroundUnreadable"))
                           .arg(QFileInfo(path).fileName(), reader.errorString());
        return background;
    }
    background.image = image;
    return background;
}

void paintReportPage(QPainter &painter, const TReportPage &page, const TReportBackground &background)
{
    // Each call builds a fresh PagePainter, so the fonts are built again and no cached barcode
    // carries over from one page to the next.
    PagePainter(painter).paint(page, background);
}

bool paintReport(QPagedPaintDevice *device, const TReportDocument &document, const TReportBackground &background,
                 const TReportProgress &progress, QString *error)
{
    auto pageSize = [](const TReportPage &page) {
        return QPageSize(page.size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    };
    if (document.pages.isEmpty()) {
        *error = ProgramText(QStringLiteral("sKavu_Report_NothingToPrint"));
        return false;
    }
    // The first page's size must be on the device before begin, because begin opens that page.
    device->setPageMargins(QMarginsF(0, 0, 0, 0));
    device->setPageSize(pageSize(document.pages.first()));
    QPainter painter;
    if (!painter.begin(device)) {
        *error = ProgramText(QStringLiteral("sKavu_Report_DeviceFailed"));
        return false;
    }
    PagePainter pages(painter);
    const int total = int(document.pages.size());
    for (int i = 0; i < total; ++i) {
        // Progress is asked before every page. On a stop the painter ends and the error is left
        // empty, which marks a cancel rather than a failure.
        if (progress && !progress(i, total)) {
            painter.end();
            error->clear();
            return false;
        }
        const TReportPage &page = document.pages.at(i);
        if (i > 0) {
            // The new size is set before newPage, because newPage starts the next page with
            // whatever size is current at that moment.
            if (page.size != document.pages.at(i - 1).size)
                device->setPageSize(pageSize(page));
            if (!device->newPage()) {
                painter.end();
                *error = ProgramText(QStringLiteral("sKavu_Report_DeviceFailed"));
                return false;
            }
        }
        painter.resetTransform();
        // Device pixels per hundredth of a millimetre: at 1200 dpi, 1200 / 2540 ≈ 0.47, so one
        // millimetre covers about 47 pixels. Resetting first stops the scale from building up
        // across pages.
        painter.scale(device->logicalDpiX() / (25.4 * kUnit), device->logicalDpiY() / (25.4 * kUnit));
        pages.paint(page, background);
    }
    if (!painter.end()) {
        *error = ProgramText(QStringLiteral("sKavu_Report_DeviceFailed"));
        return false;
    }
    if (progress)
        progress(total, total);
    return true;
}

bool renderReportPdf(const TReportDocument &document, const TReportBackground &background, const QString &title,
                     QByteArray *pdf, const TReportProgress &progress, QString *error)
{
    // The PDF is written straight into the caller's byte array through the buffer.
    pdf->clear();
    QBuffer buffer(pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("WUF Kavu³"));
    return paintReport(&writer, document, background, progress, error);
}
