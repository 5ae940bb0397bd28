// The batch ISBN import: 1,000 distinct ISBNs, each asked of the (fake) book-search service, its
// answer parsed, checked for duplicates and saved into a fresh catalogue with its author and
// publisher found or created, as the batch page does one entry after the other.
#include "benchregistry.h"

#include "features/catalogue/bookwriter.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "lookup/googlerequest.h"
#include "lookup/isbn.h"
#include "lookup/volumes.h"
#include "support/fakebookservice.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The number of entries. The checks after the loop expect exactly this many books and this many
// service requests.
const int BatchSize = 1000;
// Fewer authors and publishers than books, so most look-ups find an existing row.
const int BatchAuthors = 200;
// number % 200 and number % 25 over 1,000 books give 200 authors and 25 publishers, each publisher
// used 40 times. The row checks expect exactly these counts, which holds only if the catalogue
// starts without authors or publishers.
const int BatchPublishers = 25;

// One line of the batch: the text the list holds and the fake service's answer for it.
struct BatchEntry
{
    QString listText; // the ISBN as the batch list holds it (hyphenated)
    // The compact JSON body the service returns for "isbn:" plus listText.
    QByteArray answer;
};

// The body is "3" plus the number padded to eight digits, so 42 gives 300000042. The same nine
// digits go to BuildISBNPair once as the ISBN-10 part and once as the ISBN-13 part. Number 42 also
// gets the price 11.99 (9.99 + 42 % 10) and the date "2017" (42 % 25 = 17).
BatchEntry makeEntry(int number)
{
    const QString body = QStringLiteral("3%1").arg(number, 8, 10, QLatin1Char('0')); // nine digits
    const QString isbn10 = BuildISBNPair(body, QString()).sISBN10;
    const QString isbn13 = BuildISBNPair(QString(), body).sISBN13;
    const QJsonObject volumeInfo{
        {QStringLiteral("title"), QStringLiteral("Stapelbuch %1").arg(number)},
        {QStringLiteral("authors"), QJsonArray{QStringLiteral("Autorin %1").arg(number % BatchAuthors)}},
        {QStringLiteral("publisher"), QStringLiteral("Verlag %1").arg(number % BatchPublishers)},
        {QStringLiteral("publishedDate"), QStringLiteral("20%1").arg(number % 25, 2, 10, QLatin1Char('0'))},
        {QStringLiteral("description"),
         QStringLiteral("Beschreibung des Stapelbuchs Nummer %1.").arg(number)},
        {QStringLiteral("industryIdentifiers"),
         QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("ISBN_10")},
                                {QStringLiteral("identifier"), isbn10}},
                    QJsonObject{{QStringLiteral("type"), QStringLiteral("ISBN_13")},
                                {QStringLiteral("identifier"), isbn13}}}},
    };
    const QJsonObject item{
        {QStringLiteral("volumeInfo"), volumeInfo},
        {QStringLiteral("saleInfo"),
         QJsonObject{
             {QStringLiteral("listPrice"), QJsonObject{{QStringLiteral("amount"), 9.99 + number % 10}}}}},
    };
    const QJsonObject answer{{QStringLiteral("kind"), QStringLiteral("books#volumes")},
                             {QStringLiteral("totalItems"), 1},
                             {QStringLiteral("items"), QJsonArray{item}}};
    // The list text is FormatISBN of the ISBN-13; the ISBN-10 appears only inside the answer.
    return {FormatISBN(isbn13), QJsonDocument(answer).toJson(QJsonDocument::Compact)};
}

// Counts all rows of a table by its KT_ index, using allCount.
int tableRows(int index)
{
    return MyABS_Tables.atable_construct[size_t(index)].Table->allCount();
}

} // namespace

KAVU_BENCH_FIGURE(batch_isbn_import_1000, 60)
{
    // The service is started before any answers are registered with it.
    FakeBookService service;
    if (!service.start()) {
        context.fail(QStringLiteral("the fake book-search service did not start"));
        return;
    }
    QList<BatchEntry> entries;
    for (int i = 1; i <= BatchSize; ++i) {
        entries << makeEntry(i);
        service.addVolumes(QStringLiteral("isbn:") + entries.last().listText, entries.last().answer);
    }
    if (!OpenDatabase(context.scratchFolder(QStringLiteral("batch"))) || !OpenTables()) {
        context.fail(MyABS_Database.aLastError);
        return;
    }

    // The whole loop is the figure; the request and the save share are shown beside it.
    qint64 requestNs = 0;
    QElapsedTimer timer;
    // step times only the request, so requestNs sums the waits and the rest of the loop's time is
    // parsing and saving.
    QElapsedTimer step;
    timer.start();
    for (const BatchEntry &entry : std::as_const(entries)) {
        step.start();
        const TMyGoogleRequestResult answer = RequestBookByISBN(entry.listText, service.origin());
        requestNs += step.nsecsElapsed();
        const TMyJSON json = ParseVolumes(answer.JSONString);
        // Any answer other than a 200 with exactly one item stops the loop. The failure set here
        // suppresses every figure below.
        if (answer.StatusCode != 200 || json.TotalItems != 1 || json.ItemsArray.isEmpty()) {
            context.fail(QStringLiteral("no single answer for %1 (status %2)")
                             .arg(entry.listText)
                             .arg(answer.StatusCode));
            break;
        }
        const TJSon_Items &item = json.ItemsArray.first();
        QString error;
        // Every book is new, so a duplicate found or any error text from the check counts as a
        // failure.
        if (!FindDuplicateBooks(item.Title, item.ISBN10, item.ISBN13, &error).isEmpty() || !error.isEmpty()) {
            context.fail(QStringLiteral("%1 counted as a duplicate %2").arg(entry.listText, error));
            break;
        }
        TAddBookInput input;
        input.Title = item.Title;
        input.Author = item.Author;
        input.Publisher = item.Publisher;
        input.PublishDate = item.PublishDate;
        input.Price = item.ListPrice;
        input.ISBN10 = item.ISBN10;
        input.ISBN13 = item.ISBN13;
        input.Description = item.Description;
        // The fields are copied one to one from the parsed item; the price is the item's list
        // price.
        const TInsertBookResult saved = InsertBook(input);
        if (!saved.Inserted) {
            context.fail(QStringLiteral("%1 not saved: %2").arg(entry.listText, saved.Error));
            break;
        }
    }
    // The elapsed time is read even after a break, but it is only reported when nothing failed.
    const double ms = double(timer.nsecsElapsed()) / 1e6;

    if (!context.failed()) {
        context.figure(QStringLiteral("batch_isbn_import_1000"), ms, QStringLiteral("ms"));
        context.figure(QStringLiteral("batch_isbn_import_per_book"), ms / BatchSize, QStringLiteral("ms"));
        context.figure(QStringLiteral("batch_isbn_import_requests"), double(requestNs) / 1e6,
                       QStringLiteral("ms"));
        context.figure(QStringLiteral("batch_isbn_import_parse_and_save"), ms - double(requestNs) / 1e6,
                       QStringLiteral("ms"));
        // Checks the rows after the figures: 1,000 books, 200 authors, 25 publishers and 1,000
        // requests. A wrong count fails the run even though the times were already reported.
        if (tableRows(KT_Books) != BatchSize || tableRows(KT_Authors) != BatchAuthors ||
            tableRows(KT_Publishers) != BatchPublishers || service.volumeRequests().size() != BatchSize)
            context.fail(
                QStringLiteral("batch import wrote %1 books, %2 authors, %3 publishers after %4 requests")
                    .arg(tableRows(KT_Books))
                    .arg(tableRows(KT_Authors))
                    .arg(tableRows(KT_Publishers))
                    .arg(service.volumeRequests().size()));
    }
    // Reached on every path once the open succeeded, including breaks out of the loop.
    CloseDatabase();
}
