/*
 * Reads and writes the two lending columns of the current row of the registry's book table. Dates
 * are stored as text in kBorrowDateFormat and read back with a strict pattern, so the stored form
 * never depends on the locale. Both writes go through writeLending: edit, set both columns, post;
 * a failed post is cancelled, and a successful one emits afterScroll so that listeners re-read the
 * row.
 */
#include "features/lending/borrow.h"

#include "db/database.h"
#include "db/kavutable.h"

#include <QRegularExpression>

namespace {

KavuTable *bookTable()
{
    return MyABS_Tables.atable_construct[KT_Books].Table;
}

bool hasCurrentBook(const KavuTable *table)
{
    // A row counts as current only in an open, non-empty table with a non-negative current id.
    return table && table->isOpen() && !table->isEmpty() && table->currentId() >= 0;
}

// Empty texts are stored as '' rather than NULL so "not lent" has one stored form.
QString notNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

bool writeLending(const QString &name, const QString &date)
{
    KavuTable *table = bookTable();
    if (!hasCurrentBook(table))
        return false;
    if (!table->edit())
        return false;
    table->setValue(BC_book_borrowto, notNull(name));
    table->setValue(BC_book_borrowdate, notNull(date));
    // Cancelling after a failed post drops the pending edit, so the row keeps its old values.
    if (!table->post()) {
        table->cancel();
        return false;
    }
    emit table->afterScroll();
    return true;
}

} // namespace

QDate ParseStoredBorrowDate(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    // A text can match the pattern and still give an invalid QDate, for example with a month of
    // 13. IsLent then depends on the borrower name alone.
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

bool IsLent(const QString &borrowTo, const QString &borrowDate)
{
    return !borrowTo.isEmpty() || ParseStoredBorrowDate(borrowDate).isValid();
}

bool ReadBorrowStatus(TBorrowStatus &status)
{
    const KavuTable *table = bookTable();
    if (!hasCurrentBook(table))
        return false;
    const KavuTable &books = *table;
    status.aBookName = books.value(BC_book_name).toString();
    status.aBorrowTo = books.value(BC_book_borrowto).toString();
    const QDate date = ParseStoredBorrowDate(books.value(BC_book_borrowdate).toString());
    status.aValidDate = date.isValid();
    status.aBorrowDate = status.aValidDate ? date : QDate();
    return true;
}

bool WriteBorrow(const QString &name, const QDate &date)
{
    // An invalid date is stored as an empty text, so the book reads as lent only if a name is
    // given.
    const QString dateText = date.isValid() ? date.toString(QLatin1String(kBorrowDateFormat)) : QString();
    return writeLending(name, dateText);
}

bool ClearBorrow()
{
    return writeLending(QString(), QString());
}
