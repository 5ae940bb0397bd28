/*
 * Turns rows of the book table into the captioned texts a report prints, plus its heading and
 * filter line. ReportFieldValue finds a field's column in the book table. It then returns that
 * cell's text for the plain fields, or follows the cell as an id into the author, publisher, shelf
 * or compartment table through linkedIndex and columnText. Captions come from the language table
 * through withCaption. CollectReportBooks calls ReportFieldValue for each visible row and, for the
 * ISBN-13 field, also receives the barcode digits checked by ReportBarcodeDigits.
 */
#include "features/reports/reportdata.h"

#include "lookup/isbn.h"
#include "settings/langtable.h"

#include <QLocale>

namespace {

// Pairs a book column with the language key of its caption.
struct FieldCaption
{
    const char *field;
    const char *captionKey;
};

// Fields whose value is the book column's own text.
constexpr FieldCaption kPlainFields[] = {
    {"id", "sPrint_ID_Caption"},
    {"book_name", "sPrint_Name_Caption"},
    {"book_publishdate", "sPrint_Publishdate_Caption"},
    {"book_price", "sPrint_Price_Caption"},
    {"book_borrowto", "sPrint_BorrowTo_Caption"},
    {"book_borrowdate", "sPrint_BorrowDate_Caption"},
    {"book_isbn10", "sPrint_ISBN10_Caption"},
    {"book_isbn13", "sPrint_ISBN13_Caption"},
};

// The table the link points into is chosen by field name in ReportFieldValue; nameColumn is the
// column of that table that gets printed.
struct LinkField
{
    const char *field;
    const char *captionKey;
    const char *nameColumn;
};

constexpr LinkField kLinkFields[] = {
    {"book_publisher", "sPrint_Publisher_Caption", "publisher_name"},
    {"book_regal", "sPrint_Shelf_Caption", "regal_name"},
    {"book_regalfach", "sPrint_Field_Caption", "regalfach_name"},
};

QString withCaption(const char *captionKey, const QString &value)
{
    const QString caption = GetLangString(QString::fromLatin1(captionKey));
    // For example caption "Name" and value "X" give "Name: X"; an empty caption leaves the value
    // alone.
    return caption.isEmpty() ? value : caption + QStringLiteral(": ") + value;
}

// The row a link column points to, -1 for none.
int linkedIndex(const KavuTable *table, const QVariant &link)
{
    // A null cell or one that does not convert to a number gives -1; otherwise indexOfId decides.
    if (!table || link.isNull())
        return -1;
    bool ok = false;
    const qint64 id = link.toLongLong(&ok);
    return ok ? table->indexOfId(id) : -1;
}

QString columnText(const KavuTable *table, int index, const char *column)
{
    // A table without that column yields the empty text; index must already be a valid row, which
    // callers ensure through linkedIndex.
    const int c = table->fieldIndex(QString::fromLatin1(column));
    return c < 0 ? QString() : table->rowAt(index).value(c).toString();
}

} // namespace

QString ReportBarcodeDigits(const QString &isbn13)
{
    // Only surrounding space and hyphens are removed: " 978-1-23-456789-7 " becomes
    // "9781234567897", thirteen characters, which then go on to the digit and check-digit tests;
    // inner spaces make it fail.
    QString text = isbn13.trimmed();
    text.remove(QLatin1Char('-'));
    if (text.size() != 13)
        return {};
    // Only the ASCII digits pass, so an "X" or any other character rejects the text.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    }
    return CheckISBN13(text) ? text : QString();
}

QString ReportFieldValue(const TReportTables &tables, const KavuRow &book, const QString &name,
                         QString *barcode)
{
    // Cleared first, so every early return below leaves the barcode empty.
    if (barcode && name == QLatin1String("book_isbn13"))
        barcode->clear();
    if (!tables.books)
        return {};
    const int column = tables.books->fieldIndex(name);
    if (column < 0)
        return {};
    const QVariant value = book.value(column);

    for (const FieldCaption &f : kPlainFields) {
        if (name == QLatin1String(f.field)) {
            const QString text = value.toString();
            if (barcode && name == QLatin1String("book_isbn13"))
                *barcode = ReportBarcodeDigits(text);
            return withCaption(f.captionKey, text);
        }
    }
    // Last name, a space, then first name; a missing column leaves its part empty but keeps the
    // space, as in "Doe ".
    if (name == QLatin1String("book_author")) {
        const int index = linkedIndex(tables.authors, value);
        if (index < 0)
            return {};
        return withCaption("sPrint_Author_Caption", columnText(tables.authors, index, "author_lastname") +
                                                        QLatin1Char(' ') +
                                                        columnText(tables.authors, index, "author_firstname"));
    }
    for (const LinkField &f : kLinkFields) {
        if (name != QLatin1String(f.field))
            continue;
        // Only the three names of kLinkFields get here, so the last branch stands for
        // book_regalfach.
        const KavuTable *table = name == QLatin1String("book_publisher") ? tables.publishers
                                 : name == QLatin1String("book_regal")   ? tables.shelves
                                                                          : tables.compartments;
        const int index = linkedIndex(table, value);
        if (index < 0)
            return {};
        return withCaption(f.captionKey, columnText(table, index, f.nameColumn));
    }
    // A name the book table has a column for, but which is none of the known fields, gives the
    // empty text.
    return {};
}

QString ReportHeading(const QString &applicationTitle, const QDate &date)
{
    // The template's placeholders are Delphi's %s; fill them in order.
    QString text = GetLangString(QStringLiteral("sPrint_HeadCaption"));
    const QString values[] = {applicationTitle, QLocale::system().toString(date, QStringLiteral("dd. MMMM yyyy"))};
    for (const QString &value : values) {
        // Each value replaces the first "%s" still left; with fewer placeholders the remaining
        // values are dropped, with more the rest stay as they are.
        const qsizetype at = text.indexOf(QLatin1String("%s"));
        if (at < 0)
            break;
        text.replace(at, 2, value);
    }
    return text;
}

QString ReportFilterLine(bool filtered, const TBookFilterOptions &options)
{
    if (!filtered)
        return {};
    // The order here is the order of the names in the printed list.
    const std::pair<bool, const char *> switches[] = {
        {options.CheckBox_books_filter_author, "sPrint_Dummy_Author"},
        {options.CheckBox_books_filter_name, "sPrint_Dummy_Bookname"},
        {options.CheckBox_books_filter_publisher, "sPrint_Dummy_Publisher"},
        {options.CheckBox_books_filter_borrow, "sPrint_Dummy_BorrowTo"},
    };
    QStringList active;
    for (const auto &[on, key] : switches) {
        // A checked switch whose text is empty is left out, so the joined list has no empty
        // entries.
        const QString text = on ? GetLangString(QString::fromLatin1(key)) : QString();
        if (!text.isEmpty())
            active << text;
    }
    // With no switch active the parentheses still appear, holding the label and an empty list.
    return QStringLiteral("%1: %2 (%3: %4)")
        .arg(GetLangString(QStringLiteral("sPrint_Memo_Label_Filter")), options.Edit_books_filter,
             GetLangString(QStringLiteral("sPrint_Memo_Label_FilterChecked")), active.join(QStringLiteral(", ")));
}

QVector<TReportBook> CollectReportBooks(const TReportTables &tables)
{
    QVector<TReportBook> books;
    if (!tables.books)
        return books;
    const int count = tables.books->rowCount();
    books.reserve(count);
    auto value = [&tables](const KavuRow &row, const char *name, QString *barcode = nullptr) {
        return ReportFieldValue(tables, row, QString::fromLatin1(name), barcode);
    };
    // rowCount bounds the indices handed to visibleRow, and the books come out in that order.
    for (int i = 0; i < count; ++i) {
        const KavuRow &row = tables.books->visibleRow(i);
        TReportBook b;
        b.id = value(row, "id");
        b.name = value(row, "book_name");
        b.author = value(row, "book_author");
        b.publisher = value(row, "book_publisher");
        b.isbn10 = value(row, "book_isbn10");
        // Passing the barcode field makes this one call fill both the ISBN text and the digits to
        // draw.
        b.isbn13 = value(row, "book_isbn13", &b.barcode);
        b.shelf = value(row, "book_regal");
        b.compartment = value(row, "book_regalfach");
        b.publishdate = value(row, "book_publishdate");
        b.price = value(row, "book_price");
        b.borrowto = value(row, "book_borrowto");
        b.borrowdate = value(row, "book_borrowdate");
        books.append(std::move(b));
    }
    return books;
}
