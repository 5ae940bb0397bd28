#pragma once

#include <QDate>
#include <QString>

// Lending state of the current book as read from its two lending columns.
struct TBorrowStatus
{
    QString aBookName;
    QString aBorrowTo;
    QDate aBorrowDate;
    bool aValidDate = false;
};

enum TBorrowOrRetrieve
{
    isBorrow,
    isRetrieve
};

// Stored form of the lending date, independent of the user's locale.
inline constexpr const char *kBorrowDateFormat = "yyyy-MM-dd";

// Parses a stored lending date (yyyy-mm-dd, month and day also with one digit); an invalid QDate
// for anything else.
QDate ParseStoredBorrowDate(const QString &text);
// A book counts as lent when a borrower is stored or the stored date is valid.
bool IsLent(const QString &borrowTo, const QString &borrowDate);

// False (status untouched) when the book table has no current row.
bool ReadBorrowStatus(TBorrowStatus &status);
// Both write the current book row and run the table's after-scroll handling; false when there is
// no current book or the write failed (the row then stays as it was).
bool WriteBorrow(const QString &name, const QDate &date);
bool ClearBorrow();
