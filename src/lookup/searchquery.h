#pragma once

#include <QString>

// The seven search fields of the add-book page, in query order.
struct TISBN_Array
{
    QString General;
    QString ISBN;
    QString Title;
    QString Author;
    QString Publisher;
    QString Kategory;
    QString Language;
};

// Joins the trimmed fields with their prefixes ("isbn:", "intitle:", ...) and "+". A first field of
// one or two characters suppresses every later field.
QString BuildSearchQuery(const TISBN_Array &fields);

// Keeps A-Z, a-z, 0-9 and @ ! $ ' ( ) * - . _, turns a blank into +, writes every other UTF-8 byte
// as %XX (upper-case hex).
QByteArray EncodeQueryText(const QString &text);

// The service origin with exactly one trailing slash.
QString NormalizedServiceOrigin(const QString &origin);

// origin + "books/v1/volumes?q=" + the encoded query
QString SearchAddress(const QString &origin, const QString &query);

// The search address with "&maxResults=" and "&startIndex=" appended.
QString PageAddress(const QString &searchAddress, int maxResults, int startIndex);
