/*
 * Checks, searches, inserts and updates rows of the author table. The values travel as
 * TAuthorValues and are laid out in column order by inColumnOrder, so that ordered entry c-1
 * belongs to table column c. The same wildcard matcher, likeAt, serves the duplicate search
 * through SqlLikeMatch and the list filter built by MakeAuthorFilter. There "%" stands for any run
 * of characters and "_" for exactly one.
 */
#include "features/refdata/authorrecords.h"

#include "db/kavutable.h"

namespace {

// Name of table column column, used to report which field is too long. QStringList::at requires 0
// to 7.
const QString &fieldName(int column)
{
    static const QStringList names = {QStringLiteral("id"),
                                      QStringLiteral("author_lastname"),
                                      QStringLiteral("author_firstname"),
                                      QStringLiteral("author_birthdate"),
                                      QStringLiteral("author_birthplace"),
                                      QStringLiteral("author_deathdate"),
                                      QStringLiteral("author_url"),
                                      QStringLiteral("author_remarks")};
    return names.at(column);
}

// The values in table order, columns 1 to 7.
QStringList inColumnOrder(const TAuthorValues &v)
{
    return {v.LastName, v.FirstName, v.BirthDate, v.BirthPlace, v.DeathDate, v.URL, v.Remarks};
}

// Wildcard matching with one back-tracking point: linear in practice, never exponential, whatever
// run of % signs the user types.
bool likeAt(QStringView text, QStringView pattern)
{
    // star and mark hold the last "%" and the text position it was tried from. For text "Anna" and
    // pattern "%nn_": "A" fails, the "%" absorbs it, then "n", "n" and "_" match, and the pattern
    // is used up, so the result is true.
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype star = -1;
    qsizetype mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern.at(p) != QLatin1Char('%') &&
            (pattern.at(p) == QLatin1Char('_') || pattern.at(p) == text.at(t))) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern.at(p) == QLatin1Char('%')) {
            // The "%" first matches an empty run.
            star = p++;
            mark = t;
        } else if (star >= 0) {
            // Backtracking: the last "%" takes one more character, and matching resumes just after
            // it.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    // Trailing "%" signs match the empty rest of the text.
    while (p < pattern.size() && pattern.at(p) == QLatin1Char('%'))
        ++p;
    return p == pattern.size();
}

} // namespace

TAuthorValues TAuthorValues::trimmed() const
{
    return {FirstName.trimmed(), LastName.trimmed(), BirthDate.trimmed(), BirthPlace.trimmed(),
            DeathDate.trimmed(), URL.trimmed(),      Remarks.trimmed()};
}

// Checks run in this order: no name at all, then no last name, then the length of each field.
TRefCheck CheckAuthorValues(const TAuthorValues &values, QString *field)
{
    if (values.FirstName.trimmed().isEmpty() && values.LastName.trimmed().isEmpty())
        return TRefCheck::NoData;
    if (values.LastName.trimmed().isEmpty())
        return TRefCheck::NoName;
    const QStringList ordered = inColumnOrder(values);
    // The remarks are a memo without a length limit.
    for (int i = 0; i < AC_remarks - 1; ++i) {
        if (ordered.at(i).size() > kRefTextColumnLength) {
            if (field)
                *field = fieldName(i + 1);
            return TRefCheck::TooLong;
        }
    }
    return TRefCheck::Ok;
}

// Without case sensitivity both sides are case-folded first, so "ÄN%" matches "änne".
bool SqlLikeMatch(QStringView text, QStringView pattern, bool caseSensitive)
{
    if (caseSensitive)
        return likeAt(text, pattern);
    const QString foldedText = text.toString().toCaseFolded();
    const QString foldedPattern = pattern.toString().toCaseFolded();
    return likeAt(foldedText, foldedPattern);
}

// With a last name given, the last name must match exactly and the first name, if given, is
// matched as a case-insensitive pattern. With only a first name, it must match exactly. Each hit
// is the id followed by the columns from last name to URL. Empty names find nothing.
QList<QStringList> FindAuthorDuplicates(const KavuTable &authors, const TAuthorValues &values)
{
    const TAuthorValues v = values.trimmed();
    QList<QStringList> found;
    if (v.LastName.isEmpty() && v.FirstName.isEmpty())
        return found;
    for (int i = 0; i < authors.allCount(); ++i) {
        const KavuRow &row = authors.rowAt(i);
        const QString last = row.value(AC_lastname).toString();
        const QString first = row.value(AC_firstname).toString();
        if (!v.LastName.isEmpty()) {
            if (last != v.LastName)
                continue;
            if (!v.FirstName.isEmpty() && !SqlLikeMatch(first, v.FirstName, false))
                continue;
        } else if (first != v.FirstName) {
            continue;
        }
        QStringList cells;
        cells << QString::number(authors.idAt(i));
        for (int c = AC_lastname; c <= AC_url; ++c)
            cells << row.value(c).toString();
        found << cells;
    }
    return found;
}

// Returns the new id, or -1 with *check saying why. Only non-empty values are set, so empty fields
// keep whatever the table assigns on append. A failed post is cancelled so that no half-written
// row remains in the table.
qint64 InsertAuthor(KavuTable &authors, const TAuthorValues &values, TRefCheck *check, QString *error)
{
    const TAuthorValues v = values.trimmed();
    const TRefCheck result = CheckAuthorValues(v);
    if (check)
        *check = result;
    if (result != TRefCheck::Ok)
        return -1;
    if (!authors.append()) {
        if (check)
            *check = TRefCheck::DbError;
        if (error)
            *error = authors.lastError();
        return -1;
    }
    const QStringList ordered = inColumnOrder(v);
    for (int c = AC_lastname; c <= AC_remarks; ++c) {
        if (!ordered.at(c - 1).isEmpty())
            authors.setValue(c, ordered.at(c - 1));
    }
    if (!authors.post()) {
        authors.cancel();
        if (check)
            *check = TRefCheck::DbError;
        if (error)
            *error = authors.lastError();
        return -1;
    }
    return authors.lastPostedId();
}

TRefCheck UpdateAuthor(KavuTable &authors, qint64 id, const TAuthorValues &values, QString *error)
{
    TAuthorValues v = values.trimmed();
    // The remarks are kept exactly as typed, only the other fields are trimmed.
    v.Remarks = values.Remarks;
    const TRefCheck check = CheckAuthorValues(v);
    if (check != TRefCheck::Ok)
        return check;
    // The values are checked before the lookup, so invalid values report their own fault even for
    // an unknown id.
    if (id < 0 || authors.indexOfId(id) < 0)
        return TRefCheck::NotFound;
    QList<int> columns;
    QVariantList written;
    const QStringList ordered = inColumnOrder(v);
    for (int c = AC_lastname; c <= AC_remarks; ++c) {
        columns << c;
        // An empty value is stored as an empty text, not as "no value".
        written << QVariant(ordered.at(c - 1).isNull() ? QString(QLatin1String("")) : ordered.at(c - 1));
    }
    if (!authors.updateRow(id, columns, written)) {
        if (error)
            *error = authors.lastError();
        return TRefCheck::DbError;
    }
    return TRefCheck::Ok;
}

bool AuthorFilterActive(const TAuthorFilterOptions &options)
{
    // Text made only of spaces counts as no filter.
    return !options.Text.trimmed().isEmpty();
}

// Without CompleteText, "ann" becomes "%ann%" and matches "Johanna" in any case. With CompleteText
// the whole field must match, and case counts. "%" and "_" typed by the user still act as
// wildcards. The pattern is case-folded once here, and each cell is folded per row.
std::function<bool(const QList<QVariant> &row)> MakeAuthorFilter(const TAuthorFilterOptions &options)
{
    QString pattern = options.Text.trimmed();
    if (!options.CompleteText)
        pattern = QLatin1Char('%') + pattern + QLatin1Char('%');
    const bool caseSensitive = options.CompleteText;
    if (!caseSensitive)
        pattern = pattern.toCaseFolded();
    QList<int> columns;
    if (options.FirstName)
        columns << AC_firstname;
    if (options.LastName)
        columns << AC_lastname;
    if (columns.isEmpty())
        columns = {AC_lastname, AC_firstname, AC_birthdate, AC_birthplace, AC_deathdate, AC_url, AC_remarks};
    return [pattern, caseSensitive, columns](const QList<QVariant> &row) {
        for (int c : columns) {
            const QVariant &cell = row.value(c);
            // A field without a value matches no pattern, as in SQL.
            if (cell.isNull())
                continue;
            const QString text = cell.toString();
            if (likeAt(caseSensitive ? text : text.toCaseFolded(), pattern))
                return true;
        }
        return false;
    };
}
