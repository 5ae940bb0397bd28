/*
 * Adds the missing lookup indexes from a fixed list. For each entry it asks sqlite_master whether
 * that index name exists. If it does not, it creates the index on the registry's table. It stops
 * at the first failure and returns a message with SQLite's text.
 */
#include "db/indexes.h"

#include "db/database.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// table is a TKavuTableIndex position in the registry. columns is pasted into the statement as
// written.
struct IndexLayout
{
    int table;
    const char *name;
    const char *columns;
};

// Duplicate checks look up titles and ISBN digits; saving a book finds authors, publishers, shelves,
// compartments and covers by their text. Names are fixed so a second open finds them.
const IndexLayout kIndexes[] = {
    {KT_Books, "index_book_name", "book_name"},
    {KT_Books, "index_book_isbn10", "book_isbn10"},
    {KT_Books, "index_book_isbn13", "book_isbn13"},
    {KT_Authors, "index_author_name", "author_lastname, author_firstname"},
    {KT_Publishers, "index_publisher_name", "publisher_name"},
    {KT_Shelves, "index_regal_name", "regal_name"},
    {KT_Compartments, "index_regalfach_name", "regalfach_name"},
    {KT_Covers, "index_thumbnail_sha512", "thumbnail_sha512"},
};

bool indexExists(const QString &name)
{
    QSqlQuery query(MyABS_Database.aDataBase);
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"));
    query.addBindValue(name);
    // A query that fails counts as a missing index, so the CREATE INDEX runs and its error is
    // reported.
    return query.exec() && query.next();
}

} // namespace

QString CreateMissingIndexes()
{
    QSqlQuery query(MyABS_Database.aDataBase);
    for (const IndexLayout &index : kIndexes) {
        const QString name = QString::fromLatin1(index.name);
        if (indexExists(name))
            continue;
        // The table name comes from the registry, so the registry must be filled before this runs.
        TTable_Construct &t = MyABS_Tables.atable_construct[size_t(index.table)];
        // Names are built into the text because SQLite cannot bind identifiers. They come only
        // from the fixed list and the registry.
        if (!query.exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                            .arg(name, t.TableName, QString::fromLatin1(index.columns))))
            return QStringLiteral("Der Index %1 lässt sich nicht anlegen: %2").arg(name, query.lastError().text());
        // Marks the table as having gained an index.
        t.aResult.Add_Index = true;
    }
    // An empty text means every listed index exists.
    return {};
}
