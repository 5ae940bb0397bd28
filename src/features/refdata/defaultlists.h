#pragma once

#include <QList>
#include <QStringList>

// Built-in lists with which an empty catalogue can be filled. Read-only, in list order, loaded
// from the compiled-in resources on first use (thread-safe).

// Shelf (genre) names; duplicates are kept as they stand in the list.
const QStringList &DefaultShelfList();

// Author rows of seven columns: first name, last name, birth, death, country, web address,
// remarks. Empty strings mean "no value".
const QList<QStringList> &DefaultAuthorList();

// Publisher rows of seven columns: name, location, founding year, end or take-over, programme
// focus, web address, remarks.
const QList<QStringList> &DefaultPublisherList();

int DefaultAuthorCount();
int DefaultPublisherCount();

// Columns of an author row.
enum DefaultAuthorColumn
{
    AuthorFirstName,
    AuthorLastName,
    AuthorBirth,
    AuthorDeath,
    AuthorCountry,
    AuthorUrl,
    AuthorRemarks,
    AuthorColumnCount
};

// Columns of a publisher row.
enum DefaultPublisherColumn
{
    PublisherName,
    PublisherLocation,
    PublisherFounded,
    PublisherEnded,
    PublisherFocus,
    PublisherUrl,
    PublisherRemarks,
    PublisherColumnCount
};
