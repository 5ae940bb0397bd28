#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

// One candidate book of a volumes answer.
struct TJSon_Items
{
    QString Title;
    QString Author; // first author only
    QString Publisher;
    QString PublishDate;
    QString Description;
    QString ImageLinks_Thumbnail;
    QString ImageLinks_SmallThumbnail;
    QString ListPrice;
    QString ISBN_Type;
    QString ISBN10;
    QString ISBN13;
    QString ISBNOTHER;
    QString DownloadLink_epub;
    QString DownloadLink_pdf;
    QString WebReaderLink;
    QString PreviewLink;
};

struct TMyJSON
{
    int TotalItems = -1;           // "totalItems", -1 when absent or not a 32-bit integer
    QJsonArray Items;              // the answer's "items" array, empty when there is none
    QList<TJSon_Items> ItemsArray; // one element per item plus one empty element at the end
    bool Result = false;           // at least one item was processed
};

// The value as a whole number that fits in an int; false (and *out untouched) for anything else.
bool JsonInt32Value(const QJsonValue &value, int *out);

// Both never throw: empty, non-JSON or oddly typed input leaves the defaults.
TMyJSON ParseVolumes(const QString &json);
TMyJSON ParseVolumeItems(const QString &json);

// The columns of the result grid, one candidate per row.
enum TResultColumn
{
    RC_Title,
    RC_Author,
    RC_Publisher,
    RC_PublishDate,
    RC_Price,
    RC_ISBN10,
    RC_ISBN13,
    RC_Description,
    RC_Thumbnail,
    RC_DownloadLink_epub,
    RC_DownloadLink_pdf,
    RC_WebReaderLink,
    RC_PreviewLink,
    RC_Count
};

inline constexpr int ResultGridColumnCount = RC_Count;
inline const QString UnknownPublisherText = QStringLiteral("-unbekannter Verlag-");

// The language keys of the result grid's column titles, in column order.
QStringList ResultGridHeaderKeys();

// The 13 cells of the result grid row for one candidate.
QStringList ResultGridRow(const TJSon_Items &item);
