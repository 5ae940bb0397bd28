/*
 * Turns report data into pages of placed texts, separator lines and barcodes, with every position
 * in millimetres. LayoutReport drives a Layouter: title opens the first page, book runs once per
 * book and starts a new page when the book's block does not fit, and finish closes the last page
 * and then adds the page footer to every page, once the page count is known. LineBreaker measures
 * text with the report fonts, so each text object carries its final lines and a height that fits
 * them. reportFont maps each template face to a QFont sized in hundredths of a millimetre.
 */
#include "features/reports/reportlayout.h"

#include "settings/programtexts.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>

namespace {

// Every x position below is relative to this content area, which starts at the left margin and is
// 215.9 - 2 * 10 = 195.9 mm wide.
constexpr double kContentWidth = kReportPaperWidth - 2 * kReportMargin;
constexpr double kTitleHeight = 17.0;
constexpr double kFooterHeight = 6.0;
constexpr double kRowHeight = 5.0;
constexpr double kChildColumn2 = 98.0;
constexpr double kChildWidth = 97.0;
constexpr double kIsbn13Width = 61.5;
constexpr double kBarcodeLeft = 161.0;
constexpr double kBarcodeWidth = 27.8;
// Room above and below the text inside a text object.
constexpr double kTextPadding = 0.6;
constexpr double kBandGap = 1.0;

// Breaks text into lines of at most width millimetres, at word boundaries where it can.
class LineBreaker
{
public:
    // The font is sized in hundredths of a millimetre, so dividing its line spacing by 100 gives
    // millimetres.
    explicit LineBreaker(TReportFont font)
        : m_font(reportFont(font)), m_metrics(m_font), m_lineHeight(m_metrics.lineSpacing() / 100.0)
    {
    }

    double lineHeight() const { return m_lineHeight; }

    QStringList lines(const QString &text, double width) const
    {
        QStringList result;
        if (text.isEmpty())
            return result;
        // Widths arrive in millimetres, but the metrics work in the font's unit of a hundredth of
        // a millimetre, so 24 mm becomes 2400.
        const double units = width * 100.0;
        QString plain = text;
        // CRLF and lone CR both become a plain newline before the split, so each line end starts
        // exactly one paragraph. An empty paragraph is kept as an empty line.
        plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        plain.replace(QLatin1Char('\t'), QLatin1Char(' '));
        const QStringList paragraphs = plain.split(QLatin1Char('\n'));
        for (const QString &paragraph : paragraphs) {
            // Most cells fit on one line; measuring them is far cheaper than a text layout.
            if (m_metrics.horizontalAdvance(paragraph) <= units) {
                result << paragraph;
                continue;
            }
            QTextLayout layout(paragraph, m_font);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            // Each created line takes the full width. The wrap mode breaks at spaces and falls
            // back to breaking inside any word longer than the width, and trimming drops the space
            // left at each break.
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(units);
                result << paragraph.mid(line.textStart(), line.textLength()).trimmed();
            }
            layout.endLayout();
        }
        return result;
    }

    // Height of an object holding that many lines: at least one row, none for an empty object
    // that shrinks.
    double height(int lineCount, bool shrinkWhenEmpty) const
    {
        if (lineCount == 0 && shrinkWhenEmpty)
            return 0;
        // If a line were 3.5 mm high, two lines would give 2 * 3.5 + 1.2 = 8.2 mm, while a single
        // line (4.7 mm) is raised to the 5 mm minimum.
        return std::max(kRowHeight, lineCount * m_lineHeight + 2 * kTextPadding);
    }

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    double m_lineHeight;
};

// One child band cell: the template object's name, a pointer to the text inside the book being
// laid out, and its left edge and width in millimetres within the content area.
struct Cell
{
    const char *object;
    const QString *text;
    double left;
    double width;
};

class Layouter
{
public:
    // book and finish work on the document's last page, so title must run first to open a page.
    Layouter(const TReportLayoutOptions &options, TReportDocument *document)
        : m_options(options), m_doc(document), m_bold(TReportFont::Bold), m_id(TReportFont::Id),
          m_child(TReportFont::Child)
    {
    }

    void title(const TReportData &data)
    {
        newPage();
        // The heading gets one unbroken line. The filter line at 11 mm is broken to the full
        // width, although its rectangle stays one row high.
        addText(QRectF(0, 1, kContentWidth, 6.7), {data.heading}, data.heading, TReportFont::Heading,
                "Label_Caption");
        if (!data.filterLine.isEmpty())
            addText(QRectF(0, 11, kContentWidth, kRowHeight), m_bold.lines(data.filterLine, kContentWidth),
                    data.filterLine, TReportFont::Bold, "Memo_Label_Filter");
        // The title band always takes 17 mm, whether or not there is a filter line.
        m_y += kTitleHeight;
    }

    void book(const TReportBook &b)
    {
        const QStringList idLines = m_id.lines(b.id, 24);
        const QStringList nameLines = m_bold.lines(b.name, 170);
        // The master band is as tall as the taller of the number and title columns; each is at
        // least one row high, because neither shrinks when empty.
        const double masterHeight =
            std::max(m_id.height(int(idLines.size()), false), m_bold.height(int(nameLines.size()), false));

        const Cell rows[5][2] = {
            {{"Memo1", &b.author, 0, kChildWidth}, {"Memo2", &b.publisher, kChildColumn2, kChildWidth}},
            {{"book_isbn10", &b.isbn10, 0, kChildWidth}, {"book_isbn13", &b.isbn13, kChildColumn2, kIsbn13Width}},
            {{"shelf_name", &b.shelf, 0, kChildWidth}, {"field_name", &b.compartment, kChildColumn2, kChildWidth}},
            {{"book_publishdate", &b.publishdate, 0, kChildWidth}, {"book_price", &b.price, kChildColumn2, kChildWidth}},
            {{"book_borrowto", &b.borrowto, 0, kChildWidth}, {"book_borrowdate", &b.borrowdate, kChildColumn2, kChildWidth}},
        };
        QStringList cellLines[5][2];
        double rowHeights[5];
        double childHeight = 0;
        for (int r = 0; r < 5; ++r) {
            double h = 0;
            for (int c = 0; c < 2; ++c) {
                // The template hides zero values in the child band.
                const QString &text = *rows[r][c].text;
                // A text of exactly "0" keeps an empty line list, so its cell shrinks to no height
                // and is never placed.
                if (text != QLatin1String("0"))
                    cellLines[r][c] = m_child.lines(text, rows[r][c].width);
                h = std::max(h, m_child.height(int(cellLines[r][c].size()), true));
            }
            // Row 1, the ISBN row, keeps at least one row for the barcode even when both ISBN
            // cells are empty.
            if (r == 1 && !b.barcode.isEmpty())
                h = std::max(h, kRowHeight);
            rowHeights[r] = h;
            childHeight += h;
        }
        // A little air between a book's last line and the next separator.
        if (childHeight > 0)
            childHeight += kBandGap;

        const double blockHeight = masterHeight + childHeight;
        // A book moves to a new page when its block would cross the bottom. At the top of a page
        // it stays, so a block taller than a page never opens an empty page.
        if (m_y + blockHeight > bottom() && m_y > m_pageTop)
            newPage();

        // The separator runs across the content width at the top of the block. Lines and barcodes
        // are stored in paper coordinates, so the margin is added here, whereas addText adds it by
        // itself.
        m_doc->pages.last().lines.append(QLineF(kReportMargin, kReportMargin + m_y,
                                                kReportMargin + kContentWidth, kReportMargin + m_y));
        addText(QRectF(0, m_y, 24, masterHeight), idLines, b.id, TReportFont::Id, "id");
        addText(QRectF(25, m_y, 170, masterHeight), nameLines, b.name, TReportFont::Bold, "book_name");
        m_y += masterHeight;
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 2; ++c) {
                if (!cellLines[r][c].isEmpty())
                    addText(QRectF(rows[r][c].left, m_y, rows[r][c].width, rowHeights[r]), cellLines[r][c],
                            *rows[r][c].text, TReportFont::Child, rows[r][c].object);
            }
            // The barcode sits at the right end of the ISBN row, at the row's top and one row
            // high.
            if (r == 1 && !b.barcode.isEmpty())
                m_doc->pages.last().barcodes.append(
                    {QRectF(kReportMargin + kBarcodeLeft, kReportMargin + m_y, kBarcodeWidth, kRowHeight),
                     b.barcode});
            m_y += rowHeights[r];
        }
        if (childHeight > 0)
            m_y += kBandGap;
    }

    void finish()
    {
        // The page is closed first so an endless page reaches its final height, which decides
        // where the footer goes.
        closePage();
        const int total = int(m_doc->pages.size());
        const QString pattern = ProgramText(QStringLiteral("sKavu_Report_PageSummary"));
        for (int i = 0; i < total; ++i) {
            TReportPage &page = m_doc->pages[i];
            // The footer's top is one margin plus its own height above the paper's bottom edge; on
            // a letter page that is 279.4 - 10 - 6 = 263.4 mm.
            const double top = page.size.height() - kReportMargin - kFooterHeight;
            // The pattern takes the page number first and the page count second, as in page 2 of
            // 5.
            const QString text = pattern.arg(i + 1).arg(total);
            page.texts.append({QRectF(kReportMargin + 121, top, 74, kFooterHeight),
                               {text},
                               text,
                               TReportFont::Bold,
                               true,
                               QStringLiteral("Label_Foot_PageSummary")});
        }
    }

private:
    double bottom() const
    {
        // This is the usable depth for bands, measured from the top of the content area: 279.4 -
        // 20 - 6 = 253.4 mm on a sheet, 5054 mm on an endless page.
        const double paper = m_options.endlessHeight ? kReportMaxPageHeight : kReportPaperHeight;
        return paper - 2 * kReportMargin - kFooterHeight;
    }

    void newPage()
    {
        closePage();
        TReportPage page;
        // Every page starts at sheet size; closePage makes an endless page taller.
        page.size = QSizeF(kReportPaperWidth, kReportPaperHeight);
        m_doc->pages.append(page);
        m_y = 0;
        m_pageTop = 0;
        m_open = true;
    }

    void closePage()
    {
        // No page is open before the first newPage, and finish closes the page that is still open.
        if (!m_open)
            return;
        // An endless page ends below its last band, never shorter than a sheet of the template.
        if (m_options.endlessHeight)
            m_doc->pages.last().size.setHeight(
                std::max(kReportPaperHeight, std::ceil(m_y + 2 * kReportMargin + kFooterHeight)));
        m_open = false;
    }

    void addText(const QRectF &rect, const QStringList &lines, const QString &text, TReportFont font,
                 const char *object)
    {
        // Rectangles come in relative to the content area, and translating by the margin puts them
        // in paper coordinates. Texts placed here are left aligned.
        m_doc->pages.last().texts.append(
            {rect.translated(kReportMargin, kReportMargin), lines, text, font, false, QString::fromLatin1(object)});
    }

    TReportLayoutOptions m_options;
    TReportDocument *m_doc;
    LineBreaker m_bold;
    LineBreaker m_id;
    LineBreaker m_child;
    // Current depth in millimetres below the top of the content area on the last page.
    double m_y = 0;
    double m_pageTop = 0;
    // Whether the last page is still waiting for closePage.
    bool m_open = false;
};

} // namespace

QFont reportFont(TReportFont font)
{
    QFont f;
    // The first installed family in the list is used, and the sans style hint is the last
    // fallback.
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    double points = 10;
    // Heading and Bold keep this bold default; Id and Child switch it off.
    bool bold = true;
    switch (font) {
    case TReportFont::Heading:
        points = 14;
        break;
    case TReportFont::Bold:
        break;
    case TReportFont::Id:
        bold = false;
        break;
    case TReportFont::Child:
        points = 8;
        bold = false;
        break;
    }
    // Points become hundredths of a millimetre: 10 pt gives lround(10 * 2540 / 72) = 353, 14 pt
    // gives 494 and 8 pt gives 282.
    f.setPixelSize(int(std::lround(points * 2540.0 / 72.0)));
    f.setBold(bold);
    return f;
}

bool LayoutReport(const TReportData &data, const TReportLayoutOptions &options, TReportDocument *document,
                  const TReportProgress &progress)
{
    *document = TReportDocument();
    document->bookCount = int(data.books.size());
    Layouter layouter(options, document);
    layouter.title(data);
    const int total = int(data.books.size());
    for (int i = 0; i < total; ++i) {
        // Progress is asked before books 0, 200, 400 and so on. On a stop the document is left
        // half laid out, with its last page not closed and no footers.
        if (progress && i % 200 == 0 && !progress(i, total))
            return false;
        layouter.book(data.books.at(i));
    }
    layouter.finish();
    // Without a callback the layout succeeds; with one, the final call at total of total decides
    // the result.
    return !progress || progress(total, total);
}
