/*
 * Builds the fifteen detail lines for the current book. BuildDetailLineData reads each book column
 * through TDetailSources, which by default holds the registry's tables. It resolves author,
 * publisher, shelf, compartment, description and cover links through rowById into the referenced
 * rows, and it reads the lending columns through ReadBorrowStatus. Each line's label, value and
 * the style picked from kLines are written into the shared DetailLines array, which therefore
 * shows the book that was current at the last build. The remaining functions compute the selection
 * fill, the start position and the measuring text that painting uses for those lines.
 */
#include "features/catalogue/detaillines.h"

#include "features/catalogue/authorservice.h"

#include "features/lending/borrow.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "settings/langtable.h"

#include <algorithm>
#include <optional>

std::array<TKavuData_Detail, kDetailLineCount> DetailLines;

namespace {

// Column name suffixes of the font, colour, alignment and show members, in line order.
struct LineNames
{
    // Pointers to members, read as detail.*font and so on in DetailLineStyle, so that one lookup
    // by line index picks the four settings of that line.
    TKavuFont TSetupData_Detail::*font;
    int TSetupData_Detail::*color;
    int TSetupData_Detail::*alignment;
    bool TSetupData_Detail::*visible;
};

// Entry i holds the settings of line i, in the same order as the book columns that
// BuildDetailLineData switches on. A line added here needs kDetailLineCount raised as well.
const std::array<LineNames, kDetailLineCount> kLines = {{
    {&TSetupData_Detail::Panel_Setup_Font_Detail_ID,
     &TSetupData_Detail::ColorBox_Setup_Font_Detail_Bezeichner_ID,
     &TSetupData_Detail::ComboBox_Setup_Alignment_Detail_ID,
     &TSetupData_Detail::CheckBox_Setup_ShowDetailText_ID},
    {&TSetupData_Detail::Panel_Setup_Font_Detail_BookName,
     &TSetupData_Detail::ColorBox_Setup_Font_Detail_Bezeichner_BookName,
     &TSetupData_Detail::ComboBox_Setup_Alignment_Detail_BookName,
     &TSetupData_Detail::CheckBox_Setup_ShowDetailText_book_name},
    {&TSetupData_Detail::Panel_Setup_Font_Detail_PublishDate,
     &TSetupData_Detail::ColorBox_Setup_Font_Detail_Bezeichner_PublishDate,
     &TSetupData_Detail::ComboBox_Setup_Alignment_Detail_PublishDate,
     &TSetupData_Detail::CheckBox_Setup_ShowDetailText_book_publishdate},
    {&TSetupData_Detail::Panel_Setup_Font_Detail_Price,
     &TSetupData_Detail::ColorBox_Setup_Font_Detail_Bezeichner_Price,
     &TSetupData_Detail::ComboBox_Setup_Alignment_Detail_Price,
     &TSetupData_Detail::CheckBox_Setup_ShowDetailText_book_price},
    {&TSetupData_Detail::Panel_Setup_Font_Detail_Author,
     &TSetupData_Detail::ColorBox_Setup_Font_Detail_Bezeichner_Author,
     &TSetupData_Detail::ComboBox_Setup_Alignment_Detail_Author,
     &TSetupData_Detail::CheckBox_Setup_ShowDetailText_book_author},
    {&TSetupData_Detail::Panel_Setup_Font_Detail_Publisher,
     &TSetupData_Detail::ColorBox_Setup_Font_Detail_Bezeichner_Publisher,
     &TSetupData_Detail::ComboBox_Setup_Alignment_Detail_Publisher,
     &TSetupData_Detail::CheckBox_Setup_ShowDetailText_book_publisher},
    {&TSetupData_Detail::Panel_Setup_Font_Detail_BorrowTo,
     &TSetupData_Detail::ColorBox_Setup_Font_Detail_Bezeichner_BorrowTo,
     &TSetupData_Detail::ComboBox_Setup_Alignment_Detail_BorrowTo,
     &TSetupData_Detail::CheckBox_Setup_ShowDetailText_book_borrow_to},
    {&TSetupData_Detail::Panel_Setup_Font_Detail_BorrowDate,
     &TSetupData_Detail::ColorBox_Setup_Font_Detail_Bezeichner_BorrowDate,
     &TSetupData_Detail::ComboBox_Setup_Alignment_Detail_BorrowDate,
     &TSetupData_Detail::CheckBox_Setup_ShowDetailText_book_borrow_date},
    {&TSetupData_Detail::Panel_Setup_Font_Detail_ISBN10,
     &TSetupData_Detail::ColorBox_Setup_Font_Detail_Bezeichner_ISBN10,
     &TSetupData_Detail::ComboBox_Setup_Alignment_Detail_ISBN10,
     &TSetupData_Detail::CheckBox_Setup_ShowDetailText_book_isbn10},
    {&TSetupData_Detail::Panel_Setup_Font_Detail_ISBN13,
     &TSetupData_Detail::ColorBox_Setup_Font_Detail_Bezeichner_ISBN13,
     &TSetupData_Detail::ComboBox_Setup_Alignment_Detail_ISBN13,
     &TSetupData_Detail::CheckBox_Setup_ShowDetailText_book_isbn13},
    {&TSetupData_Detail::Panel_Setup_Font_Detail_Description,
     &TSetupData_Detail::ColorBox_Setup_Font_Detail_Bezeichner_Description,
     &TSetupData_Detail::ComboBox_Setup_Alignment_Detail_Description,
     &TSetupData_Detail::CheckBox_Setup_ShowDetailText_book_description},
    {&TSetupData_Detail::Panel_Setup_Font_Detail_Thumbnail,
     &TSetupData_Detail::ColorBox_Setup_Font_Detail_Bezeichner_Thumbnail,
     &TSetupData_Detail::ComboBox_Setup_Alignment_Detail_Thumbnail,
     &TSetupData_Detail::CheckBox_Setup_ShowDetailText_book_thumbnail},
    {&TSetupData_Detail::Panel_Setup_Font_Detail_Regal,
     &TSetupData_Detail::ColorBox_Setup_Font_Detail_Bezeichner_Regal,
     &TSetupData_Detail::ComboBox_Setup_Alignment_Detail_Regal,
     &TSetupData_Detail::CheckBox_Setup_ShowDetailText_book_regal},
    {&TSetupData_Detail::Panel_Setup_Font_Detail_Regalfach,
     &TSetupData_Detail::ColorBox_Setup_Font_Detail_Bezeichner_RegalFach,
     &TSetupData_Detail::ComboBox_Setup_Alignment_Detail_Regalfach,
     &TSetupData_Detail::CheckBox_Setup_ShowDetailText_book_regalfach},
    {&TSetupData_Detail::Panel_Setup_Font_Detail_Rating,
     &TSetupData_Detail::ColorBox_Setup_Font_Detail_Bezeichner_Rating,
     &TSetupData_Detail::ComboBox_Setup_Alignment_Detail_Rating,
     &TSetupData_Detail::CheckBox_Setup_ShowDetailText_book_rating},
}};

// DetailSourcesFromRegistry calls InitTableRegistry before it reads these slots. The index is not
// range-checked, so callers pass KT_ constants.
const KavuTable *registryTable(int index)
{
    return MyABS_Tables.atable_construct[size_t(index)].Table;
}

// A NULL link reads as id 0, and so does any value that does not convert to a number.
qint64 linkId(const QVariant &link)
{
    return link.isNull() ? 0 : link.toLongLong();
}

// The row of the table with that id, nothing when there is none.
std::optional<KavuRow> rowById(const KavuTable *table, const QVariant &link)
{
    // A missing table, such as an empty registry slot, yields nothing instead of a dereference.
    if (!table)
        return std::nullopt;
    const int index = table->indexOfId(linkId(link));
    // A negative index means the table has no row with that id, for example a link to a deleted
    // row.
    if (index < 0)
        return std::nullopt;
    return table->rowAt(index);
}

// Column 1 of the referenced row, or an empty text when the link finds no row. The shelf and
// compartment lines use this.
QString referenceName(const KavuTable *table, const QVariant &link)
{
    const std::optional<KavuRow> row = rowById(table, link);
    return row ? row->value(1).toString() : QString();
}

} // namespace

// A line outside 0 to kDetailLineCount-1 gets a default style: visible, alignment 0, label colour
// 0 and a default font.
TDetailLineStyle DetailLineStyle(const TSetupData_Detail &detail, int line)
{
    TDetailLineStyle style;
    if (line < 0 || line >= kDetailLineCount)
        return style;
    const LineNames &names = kLines[size_t(line)];
    style.font = detail.*names.font;
    style.labelColor = detail.*names.color;
    style.alignment = detail.*names.alignment;
    style.visible = detail.*names.visible;
    return style;
}

// The braces follow TDetailSources' member order: books, authors, publishers, descriptions,
// covers, shelves, compartments.
TDetailSources DetailSourcesFromRegistry()
{
    InitTableRegistry();
    return {registryTable(KT_Books),        registryTable(KT_Authors), registryTable(KT_Publishers),
            registryTable(KT_Descriptions), registryTable(KT_Covers),  registryTable(KT_Shelves),
            registryTable(KT_Compartments)};
}

QString DetailAuthorText(const KavuTable *authors, const QVariant &link)
{
    const std::optional<KavuRow> row = rowById(authors, link);
    return row ? AuthorDetailText(*row) : QString();
}

// Reads columns 1 (name), 2 (location) and 3 (year). For name "Nord", location "Kiel" and no year
// the result is "Nord [Kiel]". A year is appended in parentheses after the bracket.
QString DetailPublisherText(const KavuTable *publishers, const QVariant &link)
{
    const std::optional<KavuRow> row = rowById(publishers, link);
    if (!row)
        return {};
    QString text = row->value(1).toString();
    const QString location = row->value(2).toString();
    if (!location.isEmpty())
        text = QStringLiteral("%1 [%2]").arg(text, location);
    const QString year = row->value(3).toString();
    if (!year.isEmpty())
        text = QStringLiteral("%1 (%2)").arg(text, year);
    return text;
}

// " 7 " trims to 7 and clamps to 5. Both "abc" and "-2" give 0.
int DetailRatingValue(const QVariant &stored)
{
    return std::clamp(stored.toString().trimmed().toInt(), 0, 5);
}

TDetailBuild BuildDetailLineData(const TDetailSources &sources, const TSetupData_Detail &settings,
                                 const QLocale &locale)
{
    TDetailBuild build;
    const KavuTable *books = sources.books;
    // Without a current record every cell is an invalid QVariant, so the plain lines stay empty
    // and the id and rating lines fall back to "0".
    const bool hasBook = books && books->recNo() > 0;
    auto cell = [&](int column) { return hasBook ? books->value(column) : QVariant(); };

    TBorrowStatus borrow;
    // ReadBorrowStatus reads the registry's book table, whatever sources.books is. The && keeps it
    // from running when there is no book.
    const bool borrowRead = hasBook && ReadBorrowStatus(borrow);

    // Captions are looked up by line index; a list shorter than fifteen gives an empty key for the
    // missing lines.
    const QStringList titleKeys = GridCaptionKeys(KT_Books);
    const QString yes = GetLangString(QStringLiteral("sKavu_Detail_Yes"));
    for (int i = 0; i < kDetailLineCount; ++i) {
        QString value;
        switch (i) {
        // The id and the rating show "0" rather than an empty value.
        case BC_id:
        case BC_book_rating:
            value = cell(i).toString();
            if (value.isEmpty())
                value = QStringLiteral("0");
            break;
        case BC_book_author:
            value = DetailAuthorText(sources.authors, cell(i));
            break;
        case BC_book_publisher:
            value = DetailPublisherText(sources.publishers, cell(i));
            break;
        case BC_book_borrowto:
            value = borrowRead ? borrow.aBorrowTo : QString();
            break;
        // The stored date is shown in the locale's short format, and only when it parsed as a
        // valid date.
        case BC_book_borrowdate:
            if (borrowRead && borrow.aValidDate)
                value = locale.toString(borrow.aBorrowDate, QLocale::ShortFormat);
            break;
        // The line reads "yes [id]" whenever a link is stored. descriptionFound tells a resolved
        // link apart from one whose row no longer exists.
        case BC_book_description: {
            const QVariant link = cell(i);
            if (link.isNull())
                break;
            value = QStringLiteral("%1 [%2]").arg(yes, link.toString());
            if (sources.descriptions && sources.descriptions->indexOfId(link.toLongLong()) >= 0) {
                build.descriptionFound = true;
                build.description = sources.descriptions->fetchValue(link.toLongLong(), 1).toString();
            }
            break;
        }
        // coverLinked is set for any stored link, while coverFound and the bytes require an
        // existing cover row.
        case BC_book_thumbnail: {
            const QVariant link = cell(i);
            if (link.isNull())
                break;
            build.coverLinked = true;
            value = QStringLiteral("%1 [%2]").arg(yes, link.toString());
            const qint64 id = link.toLongLong();
            if (sources.covers && sources.covers->indexOfId(id) >= 0) {
                // Decimal separator of the user's format, but no thousands separator.
                QLocale number = locale;
                // 1,536,000 bytes / 1024 = 1500.00, shown as "1500.00" or "1500,00" rather than
                // "1,500.00".
                number.setNumberOptions(number.numberOptions() | QLocale::OmitGroupSeparator);
                build.coverFound = true;
                build.coverId = id;
                build.coverBytes = sources.covers->fetchValue(id, 1).toByteArray();
                // Column 2 of the cover row, taken as text.
                build.coverDigest = sources.covers->textById(id, 2);
                value += GetLangString(QStringLiteral("sKavu_Detail_CoverSize"))
                             .arg(number.toString(build.coverBytes.size() / 1024.0, 'f', 2));
            }
            break;
        }
        case BC_book_regal:
            value = referenceName(sources.shelves, cell(i));
            break;
        case BC_book_regalfach:
            value = referenceName(sources.compartments, cell(i));
            break;
        default:
            value = cell(i).toString();
            break;
        }

        const QString label = QStringLiteral("[%1] %2: ").arg(i).arg(GetLangString(titleKeys.value(i)));
        const TDetailLineStyle style = DetailLineStyle(settings, i);
        // Every entry of the shared array is overwritten on each call, so no value from the
        // previous book survives.
        TKavuData_Detail &entry = DetailLines[size_t(i)];
        entry.sBezeichner = label;
        entry.cBezeichner = style.labelColor;
        entry.iBezeichner = int(label.size());
        entry.sText = value;
        entry.fTextFont = style.font;
        entry.iText = int(value.size());
        entry.bVisible = style.visible;
        entry.tAlignment = style.alignment;
        build.lines << label + value;
    }
    // The line shows the raw stored text, while rating is clamped. A stored "9" is shown as "9"
    // but gives a rating of 5.
    build.rating = DetailRatingValue(cell(BC_book_rating));
    return build;
}

// Each channel is the mean of the two colours, weighted by the usual luma factors. Black and white
// give 127 per channel, luminance 127 ≤ 186, so the fill is white. Yellow (255,255,0) and white
// give (255,255,127), luminance about 240, so the fill is black.
QColor DetailSelectionColor(const QColor &labelColor, const QColor &fontColor)
{
    const int red = (labelColor.red() + fontColor.red()) / 2;
    const int green = (labelColor.green() + fontColor.green()) / 2;
    const int blue = (labelColor.blue() + fontColor.blue()) / 2;
    const double luminance = 0.299 * red + 0.587 * green + 0.114 * blue;
    return luminance <= 186 ? QColor(Qt::white) : QColor(Qt::black);
}

// With clientWidth 400, label 100 and value 60: centre gives 200-80-4 = 116, right gives 400-160-4
// = 236, and left gives left+2 without using the widths.
int DetailStartX(int alignment, int left, int clientWidth, int labelWidth, int valueWidth)
{
    switch (alignment) {
    case 1:
        return clientWidth / 2 - (labelWidth + valueWidth) / 2 - 4;
    case 2:
        return clientWidth - labelWidth - valueWidth - 4;
    default:
        return left + 2;
    }
}

// One fixed sample, so every line gets the same height whatever its own text is.
QString DetailMeasureSample()
{
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789|ğĳǾẗgjyşż");
}
