/*
 * Times the catalogue's database work on the shared test catalogue: opening and loading every
 * table, filtering the books by title, by author or by several fields at once, the add-book
 * duplicate check, and saving a book. Figures open the catalogue through openCatalogue only when
 * no database is open, so later figures reuse the tables an earlier one loaded.
 * db_open_and_load_books closes any open database first, so its time covers a whole open. Filter
 * figures go through timeFilter, which applies a filter, checks that it kept some but not all
 * books, and then lifts it so the next figure sees the full list.
 */
#include "benchregistry.h"

#include "features/catalogue/bookfilter.h"
#include "features/catalogue/bookwriter.h"
#include "db/covers.h"
#include "db/database.h"
#include "db/kavutable.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// Looks up a table in MyABS_Tables by its KT_ index; the index is cast to size_t for the
// subscript.
KavuTable *table(int index)
{
    return MyABS_Tables.atable_construct[size_t(index)].Table;
}

// Converts elapsed nanoseconds to milliseconds: 2,500,000 ns gives 2.5 ms.
double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Returns true at once if any database is already open, without checking that it is the test
// catalogue.
bool openCatalogue(BenchContext &context)
{
    if (DatabaseIsOpen())
        return true;
    const QString folder = context.catalogueFolder();
    if (context.failed())
        return false;
    // If opening fails, the database's last error text becomes the figure's failure message.
    if (!OpenDatabase(folder) || !OpenTables()) {
        context.fail(MyABS_Database.aLastError);
        return false;
    }
    return true;
}

void timeFilter(BenchContext &context, const QString &name, const TBookFilterOptions &options)
{
    if (!openCatalogue(context))
        return;
    KavuTable *books = table(KT_Books);
    QElapsedTimer timer;
    timer.start();
    // Only this call is timed. The figure is recorded before the kept-count check below, so a
    // filter that fails the check still reports its time.
    BookFilter::apply(*books, true, options, table(KT_Authors), table(KT_Publishers));
    context.figure(context.name(name), msSince(timer), QStringLiteral("ms"));
    // A filter that keeps no books or every book means the term did not exercise the filter on
    // this catalogue, so either case fails the figure.
    if (books->rowCount() == 0 || books->rowCount() == books->allCount())
        context.fail(
            QStringLiteral("%1 kept %2 of %3 books").arg(name).arg(books->rowCount()).arg(books->allCount()));
    // Lifts the filter again, passing false and no lookup tables, so later figures see every book.
    BookFilter::apply(*books, false, options, nullptr, nullptr);
}

// Returns the upper median: with an even count, index size/2 picks the higher of the two middle
// values, so {1,2,3,4} gives 3. An empty list gives 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

KAVU_BENCH_FIGURE(db_open_and_load_books, 10)
{
    const QString folder = context.catalogueFolder();
    if (context.failed())
        return;
    // Closes first so the timed span covers a full open and load, even when an earlier figure left
    // the catalogue open.
    CloseDatabase();
    QElapsedTimer timer;
    timer.start();
    if (!OpenDatabase(folder) || !OpenTables()) {
        context.fail(MyABS_Database.aLastError);
        return;
    }
    context.figure(context.name(QStringLiteral("db_open_and_load_books")), msSince(timer), QStringLiteral("ms"));
    // Reports the number of book rows visible right after loading, as a count of rows rather than
    // a time.
    context.figure(context.name(QStringLiteral("db_books_loaded")), table(KT_Books)->rowCount(),
                   QStringLiteral("rows"));
    qsizetype bytes = 0;
    // Adds memoryBytes over all KT_Count tables and reports the sum in MiB, dividing by 1,048,576.
    for (int i = 0; i < KT_Count; ++i)
        bytes += table(i)->memoryBytes();
    context.figure(context.name(QStringLiteral("db_rows_in_memory")), double(bytes) / (1024.0 * 1024.0),
                   QStringLiteral("MiB"));
}

KAVU_BENCH_FIGURE(db_filter_title, 20)
{
    TBookFilterOptions options;
    options.Edit_books_filter = QStringLiteral("haus");
    options.CheckBox_books_filter_name = true;
    timeFilter(context, QStringLiteral("db_filter_title"), options);
}

KAVU_BENCH_FIGURE(db_filter_author, 21)
{
    TBookFilterOptions options;
    options.Edit_books_filter = QStringLiteral("Müller");
    options.CheckBox_books_filter_author = true;
    timeFilter(context, QStringLiteral("db_filter_author"), options);
}

KAVU_BENCH_FIGURE(db_filter_all_fields, 22)
{
    TBookFilterOptions options;
    // A short term with all four filter boxes ticked, so every field is searched.
    options.Edit_books_filter = QStringLiteral("ber");
    options.CheckBox_books_filter_name = true;
    options.CheckBox_books_filter_author = true;
    options.CheckBox_books_filter_publisher = true;
    options.CheckBox_books_filter_borrow = true;
    timeFilter(context, QStringLiteral("db_filter_all_fields"), options);
}

// The duplicate check the add-book page runs before a save: by title, ISBN-10 and ISBN-13 of books
// that are in the catalogue, so every stage finds its rows. Median of many books.
KAVU_BENCH_FIGURE(db_duplicate_check, 35)
{
    if (!openCatalogue(context))
        return;
    const KavuTable *books = table(KT_Books);
    if (books->allCount() == 0)
        return context.fail(QStringLiteral("the catalogue holds no books"));
    // The fixed seed 7 means every run checks the same 201 books. The odd count gives a single
    // middle value for the median.
    QRandomGenerator random(7);
    std::vector<double> times;
    for (int i = 0; i < 201; ++i) {
        // bounded(n) yields 0 to n-1, so each index is a valid row. An empty catalogue has already
        // returned above.
        const int index = int(random.bounded(quint32(books->allCount())));
        const QString title = books->cell(index, BC_book_name).toString();
        const QString isbn10 = books->cell(index, BC_book_isbn10).toString();
        const QString isbn13 = books->cell(index, BC_book_isbn13).toString();
        QString error;
        QElapsedTimer timer;
        timer.start();
        const QList<TBookDuplicate> found = FindDuplicateBooks(title, isbn10, isbn13, &error);
        times.push_back(msSince(timer));
        // Every title and ISBN is taken from a book in the catalogue, so an empty result means the
        // check missed a book that is known to be there.
        if (found.isEmpty() || !error.isEmpty())
            return context.fail(QStringLiteral("the duplicate check missed book %1: %2").arg(index).arg(error));
    }
    context.figure(context.name(QStringLiteral("db_duplicate_check")), median(times), QStringLiteral("ms"));
}

// Saving a book through the add-book path (new author and publisher found or created, the book
// written and committed to disk) into the full catalogue. Median of several saves.
KAVU_BENCH_FIGURE(db_save_book, 40)
{
    // Skipped when a catalogue was given rather than generated, because the saves change that
    // file.
    if (context.catalogueGiven()) {
        QTextStream(stderr) << "db_save_book skipped: it writes books, so it runs on generated catalogues only"
                            << Qt::endl;
        return;
    }
    if (!openCatalogue(context))
        return;
    std::vector<double> times;
    for (int i = 0; i < 9; ++i) {
        TAddBookInput input;
        input.Title = QStringLiteral("Emil und die Detektive %1").arg(i);
        input.Author = QStringLiteral("Kästner");
        input.Publisher = QStringLiteral("Atrium Verlag");
        input.Description = QStringLiteral("Ein Junge fährt allein nach Berlin.");
        // All nine saves share this ISBN-13; their titles differ only in the appended number.
        input.ISBN13 = QStringLiteral("9783855356102");
        input.Regal = QStringLiteral("Regal 3");
        QElapsedTimer timer;
        timer.start();
        const TInsertBookResult result = InsertBook(input);
        times.push_back(msSince(timer));
        if (!result.Inserted)
            return context.fail(QStringLiteral("saving a book failed: %1").arg(result.Error));
    }
    // With nine saves, the median is the fifth-fastest time.
    context.figure(context.name(QStringLiteral("db_save_book")), median(times), QStringLiteral("ms"));
}
