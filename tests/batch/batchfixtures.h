/*
 * Builds fake book-service data for the batch tests. volumesAnswer turns FixtureBook values into a
 * compact JSON volumes answer, one item per book, and fixtureIsbn makes distinct ISBN-13s from a
 * counter.
 */
#pragma once

#include "lookup/isbn.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// A volumes answer with the given books (title, ISBN-13), optionally claiming another total.
struct FixtureBook
{
    QString title;
    QString isbn13;
    // Left empty, no imageLinks entry is written for the book.
    QString thumbnail = {};
    // Each fixture book has this author unless another is given.
    QString author = QStringLiteral("Ende");
};

inline QByteArray volumesAnswer(const QList<FixtureBook> &books, int totalItems = -1)
{
    QJsonArray items;
    for (const FixtureBook &b : books) {
        QJsonObject info{{QStringLiteral("title"), b.title},
                         {QStringLiteral("authors"), QJsonArray{b.author}},
                         {QStringLiteral("publisher"), QStringLiteral("Thienemann")},
                         {QStringLiteral("description"), QStringLiteral("Über ") + b.title},
                         {QStringLiteral("industryIdentifiers"),
                          QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("ISBN_13")},
                                                 {QStringLiteral("identifier"), b.isbn13}}}}};
        if (!b.thumbnail.isEmpty())
            info.insert(QStringLiteral("imageLinks"), QJsonObject{{QStringLiteral("thumbnail"), b.thumbnail}});
        items.append(QJsonObject{{QStringLiteral("volumeInfo"), info}});
    }
    QJsonObject answer{{QStringLiteral("kind"), QStringLiteral("books#volumes")},
                       {QStringLiteral("totalItems"), totalItems < 0 ? int(books.size()) : totalItems}};
    // With no books the items key is left out entirely, not sent as an empty array.
    if (!items.isEmpty())
        answer.insert(QStringLiteral("items"), items);
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

// The n-th valid ISBN-13 of a test range, hyphenated as the batch list holds it.
inline QString fixtureIsbn(int n)
{
    // The counter is padded to seven digits after a five-digit prefix, so n = 1 gives the body
    // 978300000001.
    const QString body = QStringLiteral("97830%1").arg(n, 7, 10, QLatin1Char('0'));
    return FormatISBN(BuildISBNPair(QString(), body).sISBN13);
}
