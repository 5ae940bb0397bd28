/*
 * Reads a books volumes JSON answer into TMyJSON and turns each candidate into a row of the result
 * grid. ParseVolumeItems parses the document, takes totalItems and the items array, and fills one
 * TJSon_Items per item through parseItem, which reads only strings or numbers and leaves absent
 * fields empty. ResultGridRow then lays an item out in TResultColumn order, formatting ISBNs with
 * FormatISBN and placing other identifiers in a free ISBN column. JsonInt32Value guards every
 * integer read from the answer.
 */
#include "lookup/volumes.h"

#include "lookup/isbn.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// A string or a number, taken only when its text is not blank; anything else counts as absent.
bool textValue(const QJsonValue &value, QString *out)
{
    // Numbers are written in their shortest form, so 12.5 gives "12.5" and 3 gives "3". The blank
    // test uses the trimmed text, but the stored text keeps its spaces.
    QString text;
    if (value.isString())
        text = value.toString();
    else if (value.isDouble())
        text = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    else
        return false;
    if (text.trimmed().isEmpty())
        return false;
    *out = text;
    return true;
}

// The result is ignored: an absent, blank or non-text value leaves *out as it was, which is empty
// for a new item.
void readText(const QJsonObject &object, const QString &key, QString *out)
{
    textValue(object.value(key), out);
}

TJSon_Items parseItem(const QJsonValue &itemValue)
{
    TJSon_Items item;
    const QJsonObject object = itemValue.toObject();
    const QJsonObject volumeInfo = object.value(QLatin1String("volumeInfo")).toObject();
    const QJsonObject saleInfo = object.value(QLatin1String("saleInfo")).toObject();
    const QJsonObject accessInfo = object.value(QLatin1String("accessInfo")).toObject();

    readText(volumeInfo, QStringLiteral("title"), &item.Title);
    // at(0) on an empty or missing array gives an undefined value, so Author stays empty, and any
    // further authors are not read.
    textValue(volumeInfo.value(QLatin1String("authors")).toArray().at(0), &item.Author);
    // A missing or blank publisher is never left empty; the fixed text is stored instead.
    if (!textValue(volumeInfo.value(QLatin1String("publisher")), &item.Publisher))
        item.Publisher = UnknownPublisherText;
    readText(volumeInfo, QStringLiteral("publishedDate"), &item.PublishDate);
    readText(volumeInfo, QStringLiteral("description"), &item.Description);

    const QJsonObject imageLinks = volumeInfo.value(QLatin1String("imageLinks")).toObject();
    readText(imageLinks, QStringLiteral("thumbnail"), &item.ImageLinks_Thumbnail);
    // The small thumbnail is read only when the large one is blank, so at most one of the two is
    // filled.
    if (item.ImageLinks_Thumbnail.trimmed().isEmpty())
        readText(imageLinks, QStringLiteral("smallThumbnail"), &item.ImageLinks_SmallThumbnail);

    readText(saleInfo.value(QLatin1String("listPrice")).toObject(), QStringLiteral("amount"),
             &item.ListPrice);

    // An identifier without a type is filed under the type of the one before it.
    const QJsonArray identifiers = volumeInfo.value(QLatin1String("industryIdentifiers")).toArray();
    for (const QJsonValue &entry : identifiers) {
        const QJsonObject identifierObject = entry.toObject();
        // ISBN_Type is overwritten by every entry that has a type, so after the loop it holds the
        // last type seen.
        readText(identifierObject, QStringLiteral("type"), &item.ISBN_Type);
        QString identifier;
        if (!textValue(identifierObject.value(QLatin1String("identifier")), &identifier))
            continue;
        // When two entries share a type, the later one wins; an identifier of any other type is
        // dropped.
        if (item.ISBN_Type == QLatin1String("ISBN_10"))
            item.ISBN10 = identifier;
        else if (item.ISBN_Type == QLatin1String("ISBN_13"))
            item.ISBN13 = identifier;
        else if (item.ISBN_Type == QLatin1String("OTHER"))
            item.ISBNOTHER = identifier;
    }

    readText(accessInfo.value(QLatin1String("epub")).toObject(), QStringLiteral("downloadLink"),
             &item.DownloadLink_epub);
    readText(accessInfo.value(QLatin1String("pdf")).toObject(), QStringLiteral("downloadLink"),
             &item.DownloadLink_pdf);
    readText(accessInfo, QStringLiteral("webReaderLink"), &item.WebReaderLink);
    readText(volumeInfo, QStringLiteral("previewLink"), &item.PreviewLink);
    return item;
}

} // namespace

// Examples: 42.0 gives 42, while 42.5, 2147483648 and a string all give false.
bool JsonInt32Value(const QJsonValue &value, int *out)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        return false;
    *out = static_cast<int>(d);
    return true;
}

TMyJSON ParseVolumeItems(const QString &json)
{
    TMyJSON result;
    // Qt's reader rejects runaway nesting itself, so hostile input ends here as "no document".
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    // Anything that is not a JSON object at the top, an array included, returns the defaults.
    if (!document.isObject())
        return result;
    const QJsonObject root = document.object();
    int total = 0;
    // A missing or fractional totalItems leaves TotalItems at -1.
    if (JsonInt32Value(root.value(QLatin1String("totalItems")), &total))
        result.TotalItems = total;
    const QJsonValue items = root.value(QLatin1String("items"));
    if (!items.isArray())
        return result;
    result.Items = items.toArray();
    const qsizetype count = result.Items.size();
    if (count < 1)
        return result;
    // One slot more than the item count, so the last element stays a default TJSon_Items; with 3
    // items, indices 0 to 2 are filled and 3 is empty.
    result.ItemsArray.resize(count + 1);
    for (qsizetype i = 0; i < count; ++i) {
        result.ItemsArray[i] = parseItem(result.Items.at(i));
        result.Result = true;
    }
    return result;
}

// Gives the same result as ParseVolumeItems.
TMyJSON ParseVolumes(const QString &json)
{
    return ParseVolumeItems(json);
}

QStringList ResultGridHeaderKeys()
{
    return {QStringLiteral("Panel_AddBook_Title"),
            QStringLiteral("Panel_AddBook_Author"),
            QStringLiteral("Panel_AddBook_Publisher"),
            QStringLiteral("Panel_AddBook_PublishedDate"),
            QStringLiteral("Panel_AddBook_PublishedPrice"),
            QStringLiteral("Panel_AddBook_ISBN10"),
            QStringLiteral("Panel_AddBook_ISBN13"),
            QStringLiteral("Panel_AddBook_Description"),
            QStringLiteral("Panel_AddBook_Thumbnail"),
            QStringLiteral("Panel_AddBook_DownloadLink_epub"),
            QStringLiteral("Panel_AddBook_DownloadLink_pdf"),
            QStringLiteral("Panel_AddBook_WebReaderLink"),
            QStringLiteral("Panel_AddBook_PreviewLink")};
}

QStringList ResultGridRow(const TJSon_Items &item)
{
    // The list starts with 13 empty strings, so a cell not assigned below, such as an absent ISBN,
    // stays empty.
    QStringList row(ResultGridColumnCount);
    row[RC_Title] = item.Title;
    row[RC_Author] = item.Author;
    row[RC_Publisher] = item.Publisher;
    row[RC_PublishDate] = item.PublishDate;
    row[RC_Price] = item.ListPrice;
    if (!item.ISBN10.isEmpty())
        row[RC_ISBN10] = FormatISBN(item.ISBN10);
    if (!item.ISBN13.isEmpty())
        row[RC_ISBN13] = FormatISBN(item.ISBN13);
    row[RC_Description] = item.Description;
    // The same choice parseItem makes: the small thumbnail is used only when the large link is
    // blank.
    row[RC_Thumbnail] = item.ImageLinks_Thumbnail.trimmed().isEmpty() ? item.ImageLinks_SmallThumbnail
                                                           : item.ImageLinks_Thumbnail;
    row[RC_DownloadLink_epub] = item.DownloadLink_epub;
    row[RC_DownloadLink_pdf] = item.DownloadLink_pdf;
    row[RC_WebReaderLink] = item.WebReaderLink;
    row[RC_PreviewLink] = item.PreviewLink;
    // Another kind of identifier fills a free ISBN column; it never replaces a real ISBN.
    if (!item.ISBNOTHER.isEmpty()) {
        // Example: with ISBN10 empty and ISBN13 "9783...", an OTHER identifier goes into the
        // ISBN-10 column; with both filled it is not shown.
        if (row[RC_ISBN10].trimmed().isEmpty())
            row[RC_ISBN10] = item.ISBNOTHER;
        else if (row[RC_ISBN13].trimmed().isEmpty())
            row[RC_ISBN13] = item.ISBNOTHER;
    }
    return row;
}
