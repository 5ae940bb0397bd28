/*
 * Looks up, formats and creates author rows of the catalogue's authors table. Exact look-ups scan
 * the in-memory KavuTable from MyABS_Tables. The pattern search sends a prepared SQL query to
 * MyABS_Database instead. Creation goes through the table's append and post cycle and then moves
 * back to the row that was current. The columns follow TAuthorFields after the id: 1 last name, 2
 * first name, 3 birth date, 4 birth place, 5 death date, 6 URL.
 */
#include "features/catalogue/authorservice.h"

#include "db/database.h"
#include "db/kavutable.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// This can be null when the table is not built; every caller tests for that.
KavuTable *authorsTable()
{
    return MyABS_Tables.atable_construct[KT_Authors].Table;
}

QString cellText(const KavuRow &row, int column)
{
    // A row shorter than the column gives an empty text instead of an out-of-range read.
    return column < row.size() ? row.at(column).toString() : QString();
}

} // namespace

TAuthorFields SplitAuthorName(const QString &text)
{
    // Only spaces split the words, and SkipEmptyParts merges runs of them: "  Ann  Lee " gives
    // first "Ann" and last "Lee".
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    TAuthorFields fields;
    // Empty or all-space text leaves both names empty, which CreateAuthor refuses.
    if (words.isEmpty())
        return fields;
    fields.LastName = words.takeLast();
    fields.FirstName = words.join(QLatin1Char(' '));
    return fields;
}

QString AuthorListText(const QString &lastName, const QString &firstName)
{
    // When one name is missing, the plain concatenation yields the other alone (or nothing), with
    // no comma.
    if (lastName.isEmpty() || firstName.isEmpty())
        return lastName + firstName;
    return lastName + QStringLiteral(", ") + firstName;
}

QString AuthorDetailText(const KavuRow &author)
{
    // Column 4, the birth place, is not shown. For example, born "1892" with no death date gives
    // "Tolkien, J. (* 1892)".
    QString text = cellText(author, 1);
    const QString first = cellText(author, 2);
    if (!first.isEmpty())
        text = QStringLiteral("%1, %2").arg(text, first);
    const QString born = cellText(author, 3);
    const QString died = cellText(author, 5);
    if (!born.isEmpty() && !died.isEmpty())
        text = QStringLiteral("%1 (%2-%3)").arg(text, born, died);
    else if (!born.isEmpty())
        text = QStringLiteral("%1 (* %2)").arg(text, born);
    else if (!died.isEmpty())
        text = QStringLiteral("%1 (+ %2)").arg(text, died);
    return text;
}

qint64 FindAuthorByLastName(const QString &lastName)
{
    const KavuTable *authors = authorsTable();
    if (!authors)
        return -1;
    return authors->findId(authors->fieldIndex(QStringLiteral("author_lastname")), lastName);
}

qint64 FindAuthorExact(const QString &lastName, const QString &firstName)
{
    const KavuTable *authors = authorsTable();
    if (!authors)
        return -1;
    const int lastColumn = authors->fieldIndex(QStringLiteral("author_lastname"));
    const int firstColumn = authors->fieldIndex(QStringLiteral("author_firstname"));
    // This is a linear scan that returns the id of the first matching row index. The comparison is
    // case-sensitive, so "tolkien" does not match "Tolkien", and an empty first name matches only
    // rows whose first-name cell reads empty.
    for (int i = 0; i < authors->allCount(); ++i) {
        // Single cells: building each author's whole row would cost more than comparing.
        if (authors->cell(i, lastColumn).toString() == lastName &&
            authors->cell(i, firstColumn).toString() == firstName)
            return authors->idAt(i);
    }
    return -1;
}

QList<QVariantList> FindAuthorRowsLike(const QString &lastName, const QString &firstName, int fieldCount,
                                       QString *error)
{
    QList<QVariantList> rows;
    const TTable_Construct &authors = MyABS_Tables.atable_construct[KT_Authors];
    // Id, last name and first name must all exist as columns. A closed database or too few columns
    // yields an empty list without any error text.
    if (!DatabaseIsOpen() || authors.FieldNames.size() < 3)
        return rows;
    // The count is clamped to the known columns: 0 becomes 1, and 99 with 7 field names becomes 7.
    fieldCount = qBound(1, fieldCount, int(authors.FieldNames.size()));
    // Columns by name: an upgraded catalogue may hold its columns in another order.
    QString sql = QStringLiteral("SELECT ") + authors.FieldNames.mid(0, fieldCount).join(QStringLiteral(", ")) +
                  QStringLiteral(" FROM ") + authors.TableName + QStringLiteral(" WHERE ") +
                  authors.FieldNames.at(1) + QStringLiteral(" LIKE :LASTNAME");
    // The first-name condition is added only for a non-empty first name, so an empty one matches
    // any.
    if (!firstName.isEmpty())
        sql += QStringLiteral(" AND ") + authors.FieldNames.at(2) + QStringLiteral(" LIKE :FIRSTNAME");
    sql += QStringLiteral(" ORDER BY ") + authors.FieldNames.at(0);
    // The rows are read once, front to back, so a forward-only query is enough.
    QSqlQuery query(MyABS_Database.aDataBase);
    query.setForwardOnly(true);
    // On a failed prepare or exec, the result is an empty list, just like no match. Only a caller
    // that passes error can tell the two apart.
    if (!query.prepare(sql)) {
        if (error)
            *error = query.lastError().text();
        return rows;
    }
    // The names are bound, not spliced into the SQL, so "%" and "_" in them still act as LIKE
    // wildcards.
    query.bindValue(QStringLiteral(":LASTNAME"), lastName);
    if (!firstName.isEmpty())
        query.bindValue(QStringLiteral(":FIRSTNAME"), firstName);
    if (!query.exec()) {
        if (error)
            *error = query.lastError().text();
        return rows;
    }
    while (query.next()) {
        QVariantList row;
        for (int c = 0; c < fieldCount; ++c)
            row << query.value(c);
        rows << row;
    }
    return rows;
}

QList<qint64> FindAuthorsLike(const QString &lastName, const QString &firstName, QString *error)
{
    QList<qint64> ids;
    // A field count of 1 selects only column 0, the id.
    for (const QVariantList &row : FindAuthorRowsLike(lastName, firstName, 1, error))
        ids << row.at(0).toLongLong();
    return ids;
}

qint64 CreateAuthor(const TAuthorFields &fields, QString *error)
{
    KavuTable *authors = authorsTable();
    // An empty last name is refused without an error text.
    if (!authors || fields.LastName.isEmpty())
        return -1;
    // The order matches columns 1 to 6, and the loop below writes values[i] into column i + 1.
    const QString values[] = {fields.LastName,  fields.FirstName, fields.BirthDate,
                              fields.BirthPlace, fields.DeathDate, fields.URL};
    // This call is paired with enableControls on every path below, since no return comes between
    // them.
    authors->disableControls();
    // The current row is remembered so it can be restored at the end; a negative id means there is
    // nothing to move back to.
    const qint64 keep = authors->currentId();
    bool ok = authors->append();
    // The loop is bounded by both the six values and the column count: with 4 columns, only
    // columns 1 to 3 are written. Empty values are left unset.
    for (int i = 0; ok && i < 6 && i + 1 < authors->columnCount(); ++i) {
        if (!values[i].isEmpty())
            authors->setValue(i + 1, values[i]);
    }
    // Post runs only after a successful append, and lastPostedId is read only after a successful
    // post.
    ok = ok && authors->post();
    const qint64 id = ok ? authors->lastPostedId() : -1;
    if (!ok) {
        if (error)
            *error = authors->lastError();
        // Cancel discards the unposted row, so a failure adds nothing.
        authors->cancel();
    }
    if (keep >= 0)
        authors->moveToId(keep);
    authors->enableControls();
    return id;
}

qint64 FindOrCreateAuthor(const QString &lastName, const QString &firstName, QString *error)
{
    // Because the match is exact and case-sensitive, names differing only in letter case lead to a
    // new author.
    const qint64 id = FindAuthorExact(lastName, firstName);
    if (id >= 0)
        return id;
    TAuthorFields fields;
    fields.LastName = lastName;
    fields.FirstName = firstName;
    return CreateAuthor(fields, error);
}
