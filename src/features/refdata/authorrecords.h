#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class KavuTable;

// Column positions of table_author, in table order.
enum TAuthorColumn : int
{
    AC_id = 0,
    AC_lastname,
    AC_firstname,
    AC_birthdate,
    AC_birthplace,
    AC_deathdate,
    AC_url,
    AC_remarks,
    AC_Count
};

// The seven values of one author as the authors page reads them from its fields.
struct TAuthorValues
{
    QString FirstName;
    QString LastName;
    QString BirthDate;
    QString BirthPlace;
    QString DeathDate;
    QString URL;
    QString Remarks;

    // The same values with leading and trailing white space removed.
    TAuthorValues trimmed() const;
};

// Why values cannot be written; the page turns it into a message.
enum class TRefCheck
{
    Ok,
    NoData,     // neither name given
    NoName,     // the required name column is empty
    TooLong,    // a value does not fit its column
    Duplicate,  // the name is already there
    NotFound,   // the row to change is gone
    DbError
};

// Longest text a single-line reference column takes (the schema checks the same length).
inline constexpr int kRefTextColumnLength = 255;

// Ok, NoData (both names empty), NoName (no last name: the column is required) or TooLong (with
// the field name of the first value longer than its column in *field).
TRefCheck CheckAuthorValues(const TAuthorValues &values, QString *field = nullptr);

// SQL LIKE: % any run of characters, _ exactly one; without caseSensitive letters compare by
// their case-folded form.
bool SqlLikeMatch(QStringView text, QStringView pattern, bool caseSensitive);

// The existing authors the entered name repeats: rows whose last name equals the entered one
// exactly and, when a first name is given, whose first name matches it like SQL LIKE without
// regard to case; without a last name, rows whose first name equals the entered one exactly.
// Each row: id, last name, first name, birth date, birth place, death date, web address.
QList<QStringList> FindAuthorDuplicates(const KavuTable &authors, const TAuthorValues &values);

// Appends one author from the trimmed values; empty values stay NULL. Returns the new id, -1 when
// the values were refused (*check says why) or the database failed (*error holds its text).
qint64 InsertAuthor(KavuTable &authors, const TAuthorValues &values, TRefCheck *check = nullptr,
                    QString *error = nullptr);

// Overwrites all seven values of the author with that id, empty values as empty texts. The
// remarks are written as given (not trimmed).
TRefCheck UpdateAuthor(KavuTable &authors, qint64 id, const TAuthorValues &values, QString *error = nullptr);

// The author filter: the filter text as a LIKE pattern, enclosed in % unless the whole text is
// to match; the name boxes choose the fields (neither: all seven text fields).
struct TAuthorFilterOptions
{
    QString Text;
    bool FirstName = false;
    bool LastName = false;
    bool CompleteText = false;
};

// False when the trimmed text is empty: the filter is then switched off.
bool AuthorFilterActive(const TAuthorFilterOptions &options);
std::function<bool(const QList<QVariant> &row)> MakeAuthorFilter(const TAuthorFilterOptions &options);
