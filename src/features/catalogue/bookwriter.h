#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "features/catalogue/authorservice.h"

// What the add-book page hands over for one new book. The texts are taken as typed; the ids are
// the entries picked in the page's lists (-1 for none) and win over a look-up by text as long as
// the picked entry still carries that text, so that two authors with the same last name stay apart.
struct TAddBookInput
{
    QString Title;
    QString Author;
    QString Publisher;
    QString PublishDate;
    QString Price;
    QString ISBN10;
    QString ISBN13;
    QString Description;
    QString Regal;
    QString RegalFach;
    QByteArray Cover; // the picture file's bytes, unchanged
    qint64 AuthorId = -1;
    qint64 PublisherId = -1;
    qint64 RegalId = -1;
    qint64 RegalFachId = -1;
};

// One book already in the catalogue that the new one would repeat: its id and the first eight
// columns of table_book (id to book_borrowdate) as text.
struct TBookDuplicate
{
    qint64 Id = -1;
    QStringList Cells;
};

struct TInsertBookResult
{
    bool Inserted = false;
    qint64 BookId = -1;
    QString Error; // empty when nothing went wrong (also for a refused empty title)
};

// True when author, title, date, price or publisher hold any text.
bool AddBookHasData(const TAddBookInput &input);

// Books with exactly the trimmed title (letter case included), then books with the same ISBN-10 and
// the same ISBN-13, each book listed once in that order. ISBNs are compared by their digits, so a
// formatted ISBN finds the stored digits; an ISBN-10 alone also finds the ISBN-13 derived from it.
QList<TBookDuplicate> FindDuplicateBooks(const QString &title, const QString &isbn10, const QString &isbn13,
                                         QString *error = nullptr);

// A date typed in the locale's short date format as yyyymmdd ("12.07.2024" -> "20240712"); any
// other text comes back trimmed and unchanged.
QString StoredPublishDate(const QString &text, const QLocale &locale = QLocale());

// The ISBN-13 digits to store: the field's digits, else the ISBN-13 completed from the ISBN-10.
QString StoredISBN13(const QString &isbn10, const QString &isbn13);

// Appends one book with its author, publisher, description, cover, shelf and compartment (found
// by text or created) in one transaction: either everything is written or nothing. An empty title
// writes nothing.
TInsertBookResult InsertBook(const TAddBookInput &input);

// What the edit page writes into one book. Empty texts keep the stored value; the author link is
// decided by the page beforehand (it may have asked which of several authors is meant).
struct TBookAuthorLink
{
    enum Action
    {
        Keep,   // the stored link stays
        Link,   // link to Id
        Create  // create an author from Fields inside the save and link to it
    };
    Action Do = Keep;
    qint64 Id = -1;
    TAuthorFields Fields;
};

struct TEditBookInput
{
    QString Title;
    QString Publisher;
    QString PublishDate;
    QString Price;
    QString ISBN10;
    QString ISBN13;
    QString Description;
    QString Regal;
    QString RegalFach;
    TBookAuthorLink Author;
    QByteArray Cover; // the new cover's bytes; empty removes the cover
};

struct TUpdateBookResult
{
    bool Written = false;
    QString Error; // empty when nothing went wrong (also for an unknown book or an empty title)
};

// Writes the input into the book with the id in one transaction: either everything is written or
// nothing. Publishers, shelves, compartments and descriptions are found by text or created; the
// old cover is unlinked and the new one stored once per picture. The books table may be filtered:
// it is unfiltered while writing and keeps its filter and its current book afterwards.
TUpdateBookResult UpdateBook(qint64 bookId, const TEditBookInput &input);
