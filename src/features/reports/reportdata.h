#pragma once

#include "features/catalogue/bookfilter.h"
#include "db/kavutable.h"

#include <QDate>
#include <QString>
#include <QVector>

// The tables a report reads: the books in their current order and filter, and the four lists the
// books point to. Any of the lists may be missing; its cells then stay empty.
struct TReportTables
{
    const KavuTable *books = nullptr;
    const KavuTable *authors = nullptr;
    const KavuTable *publishers = nullptr;
    const KavuTable *shelves = nullptr;
    const KavuTable *compartments = nullptr;
};

// The text the report prints for field name of one book row: the caption from the message table,
// ": " and the value, or the value alone when the caption is empty. Unknown names, names the book
// table has no column for, and links that point to no row give the empty text. With barcode set,
// asking for "book_isbn13" also fills in the digits to draw as EAN-13 (empty when there is none).
QString ReportFieldValue(const TReportTables &tables, const KavuRow &book, const QString &name,
                         QString *barcode = nullptr);

// The digits of the EAN-13 barcode for an ISBN-13 column: trimmed, hyphens removed, and only when
// that leaves exactly thirteen digits with the right check digit; otherwise empty.
QString ReportBarcodeDigits(const QString &isbn13);

// The heading: sPrint_HeadCaption with the window title and the date as "dd. MMMM yyyy" in the
// user's language.
QString ReportHeading(const QString &applicationTitle, const QDate &date);

// The filter line of a filtered list ("Filtertext: Krimi (gesetzte Filter: Autor, Verborgt an)");
// the empty text when the list is not filtered.
QString ReportFilterLine(bool filtered, const TBookFilterOptions &options);

// One book as the report prints it, every cell already through ReportFieldValue.
struct TReportBook
{
    QString id;
    QString name;
    QString author;
    QString publisher;
    QString isbn10;
    QString isbn13;
    QString barcode; // digits of a valid ISBN-13, else empty
    QString shelf;
    QString compartment;
    QString publishdate;
    QString price;
    QString borrowto;
    QString borrowdate;
};

// Everything one run prints: texts set before the run and the books in list order.
struct TReportData
{
    QString heading;
    QString filterLine;
    QVector<TReportBook> books;
};

// Reads the visible rows of the book table in their order. Runs on the thread that owns the tables.
QVector<TReportBook> CollectReportBooks(const TReportTables &tables);
