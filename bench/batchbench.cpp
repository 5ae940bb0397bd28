// The batch import as the program runs it (RunBatchImport, the routine behind the batch page's
// steps and kavu-cli import-isbns): 1,000 ISBNs asked of the local fake service, then each book
// checked for duplicates and added to a copy of the 100,000-book catalogue. The program's own
// share per ISBN is everything but the time spent waiting for the service.
#include "benchregistry.h"

#include "db/database.h"
#include "db/kavutable.h"
#include "features/batch/batchimport.h"
#include "lookup/isbn.h"
#include "support/fakebookservice.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The number of ISBNs imported. The check below requires exactly this many added books, and the
// per-ISBN overhead divides by it.
const int ImportCount = 1000;

// Builds the fake service's JSON answer for one ISBN: a single volume whose title and description
// carry the number. The author comes from number % 150 and the publisher from number % 20, so
// number 151 shares its author with number 1. The ISBN-13 is the volume's only identifier.
QByteArray singleAnswer(int number, const QString &isbn13)
{
    const QJsonObject info{
        {QStringLiteral("title"), QStringLiteral("Gescannter Band %1").arg(number)},
        {QStringLiteral("authors"), QJsonArray{QStringLiteral("Scanautorin %1").arg(number % 150)}},
        {QStringLiteral("publisher"), QStringLiteral("Scanverlag %1").arg(number % 20)},
        {QStringLiteral("publishedDate"), QStringLiteral("2019")},
        {QStringLiteral("description"), QStringLiteral("Klappentext %1.").arg(number)},
        {QStringLiteral("industryIdentifiers"),
         QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("ISBN_13")},
                                {QStringLiteral("identifier"), isbn13}}}},
    };
    const QJsonObject answer{{QStringLiteral("totalItems"), 1},
                             {QStringLiteral("items"), QJsonArray{QJsonObject{{QStringLiteral("volumeInfo"), info}}}}};
    // The compact text is handed to the fake service as the body it returns for this ISBN's query.
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

} // namespace

KAVU_BENCH_FIGURE(batch_import_into_100k, 61)
{
    // catalogueFolder can fail and mark the context as failed, so the result is checked before it
    // is used.
    const QString source = context.catalogueFolder();
    if (context.failed())
        return;
    // A copy, so the figures after this one still see the catalogue as generated.
    const QString folder = context.scratchFolder(QStringLiteral("batch100k"));
    // Removes any file left from an earlier run first, because QFile::copy does not overwrite an
    // existing file.
    QFile::remove(folder + QLatin1Char('/') + kDatabaseFileName);
    if (!QFile::copy(source + QLatin1Char('/') + kDatabaseFileName, folder + QLatin1Char('/') + kDatabaseFileName)) {
        context.fail(QStringLiteral("cannot copy the test catalogue"));
        return;
    }
    FakeBookService service;
    if (!service.start()) {
        context.fail(QStringLiteral("the fake book-search service did not start"));
        return;
    }
    QStringList entries;
    for (int i = 1; i <= ImportCount; ++i) {
        // The body is "97912" plus i padded to seven digits, so i = 42 gives 979120000042, passed
        // as the ISBN-13 part. Each i yields a distinct ISBN, and the service is keyed by "isbn:"
        // plus the same formatted text the list holds.
        const QString isbn13 = BuildISBNPair(QString(), QStringLiteral("97912%1").arg(i, 7, 10, QLatin1Char('0'))).sISBN13;
        entries << FormatISBN(isbn13);
        service.addVolumes(QStringLiteral("isbn:") + entries.last(), singleAnswer(i, isbn13));
    }
    // Opens the copy, not the source catalogue.
    if (!OpenDatabase(folder) || !OpenTables()) {
        context.fail(MyABS_Database.aLastError);
        return;
    }
    // The book count is taken before the import, so the check below compares the growth, not the
    // total, with ImportCount.
    const int before = MyABS_Tables.atable_construct[KT_Books].Table->allCount();
    TBatchImportOptions options;
    options.ServiceOrigin = service.origin();
    QElapsedTimer clock;
    clock.start();
    // The outer clock includes the waits for the service. summary.FetchMs is the waiting share as
    // RunBatchImport reports it.
    const TBatchSummary summary = RunBatchImport(entries, options);
    const double totalMs = double(clock.nsecsElapsed()) / 1e6;
    const int after = MyABS_Tables.atable_construct[KT_Books].Table->allCount();
    // Closes the database before the checks, so it is closed on the failure path as well as the
    // success path.
    CloseDatabase();
    // Both the summary and the table growth must equal 1,000. Any duplicate, not-found or failed
    // entry fails the figure instead of reporting times.
    if (summary.Added != ImportCount || after - before != ImportCount) {
        context.fail(QStringLiteral("batch import added %1 of %2 books (%3 duplicates, %4 not found, %5 failed)")
                         .arg(summary.Added)
                         .arg(ImportCount)
                         .arg(summary.Duplicates)
                         .arg(summary.NotFound)
                         .arg(summary.Failed));
        return;
    }
    context.figure(QStringLiteral("batch_import_1000_into_100k"), totalMs, QStringLiteral("ms"));
    context.figure(QStringLiteral("batch_import_1000_into_100k_requests"), double(summary.FetchMs),
                   QStringLiteral("ms"));
    // The total minus the fetch time, divided by 1,000: 5,000 ms total with 3,000 ms fetching
    // gives 2 ms per ISBN.
    context.figure(QStringLiteral("batch_import_overhead_per_isbn"), (totalMs - double(summary.FetchMs)) / ImportCount,
                   QStringLiteral("ms"));
}
