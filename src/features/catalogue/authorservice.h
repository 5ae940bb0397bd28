#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

using KavuRow = QVector<QVariant>;

// The columns of one author row after its id, in table order.
struct TAuthorFields
{
    QString LastName;
    QString FirstName;
    QString BirthDate;
    QString BirthPlace;
    QString DeathDate;
    QString URL;
};

// "J. R. R. Tolkien" -> last name "Tolkien", first names "J. R. R."; one word is a last name alone.
TAuthorFields SplitAuthorName(const QString &text);

// "Tolkien, J. R. R." for lists; the last name alone when there are no first names.
QString AuthorListText(const QString &lastName, const QString &firstName);
// The list text with the life dates: "Tolkien, J. R. R. (1892-1973)", "(* 1892)", "(+ 1973)".
QString AuthorDetailText(const KavuRow &author);

// Id of the first author (by id) whose last name is exactly the text, letter case included; -1 for none.
qint64 FindAuthorByLastName(const QString &lastName);
// Id of the author with exactly these last and first names; -1 for none.
qint64 FindAuthorExact(const QString &lastName, const QString &firstName);
// The first fieldCount columns of the authors whose names match as SQL LIKE patterns (letter case
// ignored for ASCII); an empty first name matches any. Ordered by id.
QList<QVariantList> FindAuthorRowsLike(const QString &lastName, const QString &firstName, int fieldCount,
                                       QString *error = nullptr);
// The ids of those authors.
QList<qint64> FindAuthorsLike(const QString &lastName, const QString &firstName, QString *error = nullptr);

// Appends one author with the non-empty fields; the authors table keeps its current row. Returns
// the new id, -1 (with the reason in *error) on failure or for an empty last name.
qint64 CreateAuthor(const TAuthorFields &fields, QString *error = nullptr);
// The exact match of both names, created when there is none.
qint64 FindOrCreateAuthor(const QString &lastName, const QString &firstName, QString *error = nullptr);
