#include "benchregistry.h"

#include "features/catalogue/bookfilter.h"
#include "db/covers.h"
#include "db/database.h"
#include "db/kavutable.h"

#include <QElapsedTimer>

namespace {

KavuTable *table(int index)
{
    return MyABS_Tables.atable_construct[size_t(index)].Table;
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

bool openCatalogue(BenchContext &context)
{
    if (DatabaseIsOpen())
        return true;
    const QString folder = context.catalogueFolder();
    if (context.failed())
        return false;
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
    BookFilter::apply(*books, true, options, table(KT_Authors), table(KT_Publishers));
    context.figure(name, msSince(timer), QStringLiteral("ms"));
    if (books->rowCount() == 0 || books->rowCount() == books->allCount())
        context.fail(
            QStringLiteral("%1 kept %2 of %3 books").arg(name).arg(books->rowCount()).arg(books->allCount()));
    BookFilter::apply(*books, false, options, nullptr, nullptr);
}

} // namespace

KAVU_BENCH_FIGURE(db_open_and_load_books, 10)
{
    const QString folder = context.catalogueFolder();
    if (context.failed())
        return;
    CloseDatabase();
    QElapsedTimer timer;
    timer.start();
    if (!OpenDatabase(folder) || !OpenTables()) {
        context.fail(MyABS_Database.aLastError);
        return;
    }
    context.figure(QStringLiteral("db_open_and_load_books"), msSince(timer), QStringLiteral("ms"));
    context.figure(QStringLiteral("db_books_loaded"), table(KT_Books)->rowCount(), QStringLiteral("rows"));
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
    options.Edit_books_filter = QStringLiteral("ber");
    options.CheckBox_books_filter_name = true;
    options.CheckBox_books_filter_author = true;
    options.CheckBox_books_filter_publisher = true;
    options.CheckBox_books_filter_borrow = true;
    timeFilter(context, QStringLiteral("db_filter_all_fields"), options);
}

KAVU_BENCH_FIGURE(db_move_last, 30)
{
    if (!openCatalogue(context))
        return;
    KavuTable *books = table(KT_Books);
    books->first();
    QElapsedTimer timer;
    timer.start();
    books->last();
    context.figure(QStringLiteral("db_move_last"), msSince(timer), QStringLiteral("ms"));
}

KAVU_BENCH_FIGURE(db_save_book, 40)
{
    if (!openCatalogue(context))
        return;
    KavuTable *books = table(KT_Books);
    QElapsedTimer timer;
    timer.start();
    KavuTransaction transaction;
    const qint64 author =
        table(KT_Authors)->findOrCreate(QStringLiteral("author_lastname"), QStringLiteral("Kästner"));
    const qint64 publisher =
        table(KT_Publishers)->findOrCreate(QStringLiteral("publisher_name"), QStringLiteral("Atrium Verlag"));
    const qint64 description = FindOrCreateDescription(QStringLiteral("Ein Junge fährt allein nach Berlin."));
    bool ok = books->append();
    books->setValue(BC_book_name, QStringLiteral("Emil und die Detektive"));
    books->setValue(BC_book_author, author);
    books->setValue(BC_book_publisher, publisher);
    books->setValue(BC_book_description, description);
    books->setValue(BC_book_isbn13, QStringLiteral("9783855356102"));
    ok = ok && books->post() && transaction.commit();
    context.figure(QStringLiteral("db_save_book"), msSince(timer), QStringLiteral("ms"));
    if (!ok)
        context.fail(books->lastError());
}
