/*
 * Loads the built-in author, publisher and shelf lists into their database tables. Each public
 * import builds a row-values callback and a progress-sampling callback and hands them to
 * runImport. runImport refuses a second import, silences the table's views and opens a
 * transaction. It then optionally deletes all rows, inserts through one prepared statement,
 * reloads the table once and commits. Any failure or stop returns early with Ok false and Added
 * reset to 0.
 */
#include "features/refdata/refimport.h"

#include "base/appstate.h"
#include "db/database.h"
#include "db/kavutable.h"
#include "features/refdata/defaultlists.h"
#include "settings/langtable.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSet>
#include <QSqlQuery>

namespace {

// Set and cleared only by RunningGuard; RefImportRunning reads it.
bool g_running = false;

// Marks an import as running for its whole scope, also on every early return.
class RunningGuard
{
public:
    // AuthorImportBusy is raised only for the author import, so that flag covers the author import
    // alone while g_running covers all three.
    explicit RunningGuard(bool author) : m_author(author)
    {
        g_running = true;
        if (m_author)
            AuthorImportBusy = true;
    }
    ~RunningGuard()
    {
        g_running = false;
        if (m_author)
            AuthorImportBusy = false;
    }
    RunningGuard(const RunningGuard &) = delete;
    RunningGuard &operator=(const RunningGuard &) = delete;

private:
    bool m_author;
};

// Views of the table see one reset at the end instead of one change per row.
class QuietTable
{
public:
    explicit QuietTable(KavuTable *table) : m_table(table) { m_table->disableControls(); }
    ~QuietTable() { m_table->enableControls(); }
    QuietTable(const QuietTable &) = delete;
    QuietTable &operator=(const QuietTable &) = delete;

private:
    KavuTable *m_table;
};

KavuTable *registryTable(int index)
{
    InitTableRegistry();
    return MyABS_Tables.atable_construct[size_t(index)].Table;
}

// Runs one import: the transaction, the optional emptying, the rows through one prepared
// statement, one reload of the table, the commit. rowValues gives the values of list row index
// for the columns, or an empty list to skip the row; wantsProgress tells for row i (1-based)
// whether to report it.
TImportResult runImport(int tableIndex, bool emptyFirst, int total, int rows, bool author,
                        const QList<int> &columns,
                        const std::function<QVariantList(const KavuTable &table, int index)> &rowValues,
                        const std::function<bool(int i)> &wantsProgress, const TImportProgress &progress)
{
    TImportResult result;
    // Tested before the guard is built, so a refused second import leaves the flags of the running
    // one untouched.
    if (g_running) {
        result.Error = GetLangString(QStringLiteral("sKavu_Ref_ImportRunning"));
        return result;
    }
    KavuTable *table = registryTable(tableIndex);
    if (!table || !table->isOpen()) {
        result.Error = GetLangString(QStringLiteral("sDatabase_Open_Error"));
        return result;
    }
    RunningGuard running(author);
    QuietTable quiet(table);
    KavuTransaction transaction;
    if (!transaction.isActive()) {
        result.Error = MyABS_Database.aDataBase.lastError().text();
        return result;
    }
    // Whatever happens below, a rollback reloads the table from the file.
    KavuTransaction::noteWrite(table);
    // The delete runs inside the transaction, so a later failure or stop undoes it too. The reload
    // makes the in-memory table match the emptied table before any row callback reads it; the
    // shelf import reads it at row 0.
    if (emptyFirst) {
        if (!ExecSql(QStringLiteral("DELETE FROM %1").arg(table->tableName()), {}, &result.Error))
            return result;
        if (!table->load()) {
            result.Error = table->lastError();
            return result;
        }
    }
    // Column names are taken from the table's field list by index, so the columns 1..7 leave out
    // the id column at index 0.
    QStringList names;
    QStringList marks;
    for (int c : columns) {
        names << table->fieldNames().at(c);
        marks << QStringLiteral("?");
    }
    QSqlQuery insert(MyABS_Database.aDataBase);
    if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table->tableName(), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))))) {
        result.Error = insert.lastError().text();
        return result;
    }
    // i is 1-based for progress reporting, while rowValues receives the list index i - 1.
    for (int i = 1; i <= rows; ++i) {
        const QVariantList values = rowValues(*table, i - 1);
        // An empty list skips the row: nothing is bound or counted, yet progress may still be
        // reported for it.
        if (!values.isEmpty()) {
            for (int v = 0; v < values.size(); ++v)
                insert.bindValue(v, values.at(v));
            if (!insert.exec()) {
                result.Error = insert.lastError().text();
                // Added is zeroed because the uncommitted transaction discards every row inserted
                // so far.
                result.Added = 0;
                return result;
            }
            ++result.Added;
        }
        // The last row is always offered to the callback. Example: rowLimit 50 of 400 listed
        // authors ends with progress(50, 400). wantsProgress is evaluated even when no callback is
        // set.
        if ((wantsProgress(i) || i == rows) && progress && !progress(i, total)) {
            result.Stopped = true;
            result.Added = 0;
            return result;
        }
    }
    // Releases the prepared statement before the reload and the commit.
    insert.finish();
    if (!table->load()) {
        result.Error = table->lastError();
        result.Added = 0;
        return result;
    }
    if (!transaction.commit(&result.Error)) {
        result.Added = 0;
        return result;
    }
    result.Ok = true;
    return result;
}

// An empty list value means no value: NULL for the author columns, an empty text for the others.
QVariant listValue(const QString &value, bool emptyIsNull)
{
    // A QVariant built from the QString meta type alone is null, so the bound value becomes SQL
    // NULL; the other branch binds an empty text.
    if (value.isEmpty())
        return emptyIsNull ? QVariant(QMetaType::fromType<QString>()) : QVariant(QString(QLatin1String("")));
    return value;
}

} // namespace

bool RefImportRunning()
{
    return g_running;
}

TImportResult ImportDefaultAuthors(bool emptyFirst, const TImportProgress &progress, int rowLimit)
{
    const QList<QStringList> &list = DefaultAuthorList();
    const int total = int(list.size());
    // Example: rowLimit 50 of 400 listed authors imports 50 rows, rowLimit 1000 is capped to 400,
    // and -1 imports all 400.
    const int rows = rowLimit >= 0 ? qMin(rowLimit, total) : total;
    // Table columns 1..7: last name, first name, birth, birth place (the country), death, web, remarks.
    auto values = [&list](const KavuTable &, int index) {
        const QStringList &r = list.at(index);
        QVariantList out;
        for (int column : {AuthorLastName, AuthorFirstName, AuthorBirth, AuthorCountry, AuthorDeath, AuthorUrl,
                           AuthorRemarks})
            out << listValue(r.at(column), true);
        return out;
    };
    // bounded(97) yields 0..96, of which 0, 27, 54 and 81 pass, so about 4 rows in 97 are
    // reported, plus the last one.
    auto wants = [](int) { return QRandomGenerator::global()->bounded(97) % 27 == 0; };
    return runImport(KT_Authors, emptyFirst, total, rows, true, {1, 2, 3, 4, 5, 6, 7}, values, wants, progress);
}

TImportResult ImportDefaultPublishers(bool emptyFirst, const TImportProgress &progress)
{
    const QList<QStringList> &list = DefaultPublisherList();
    const int total = int(list.size());
    auto values = [&list](const KavuTable &, int index) {
        QVariantList out;
        for (const QString &value : list.at(index))
            out << listValue(value, false);
        return out;
    };
    // bounded(i) yields 0..i-1, so row 1 always passes (only 0 is possible), row 10 passes one
    // time in 10, and from row 27 on the chance stays near one in 27.
    auto wants = [](int i) { return QRandomGenerator::global()->bounded(i) % 27 == 0; };
    return runImport(KT_Publishers, emptyFirst, total, total, false, {1, 2, 3, 4, 5, 6, 7}, values, wants,
                     progress);
}

TImportResult ImportDefaultShelves(bool emptyFirst, const TImportProgress &progress)
{
    const QStringList &list = DefaultShelfList();
    const int total = int(list.size());
    QSet<QString> stored;
    auto values = [&list, &stored](const KavuTable &table, int index) {
        // Row 0 is the first callback, so the set is filled from the table as it stands after the
        // optional emptying. Inserts reach the in-memory table only at the final reload, so the
        // set, not the table, tracks the names added by this run.
        if (index == 0) {
            for (int i = 0; i < table.allCount(); ++i)
                stored.insert(table.rowAt(i).value(1).toString());
        }
        const QString &name = list.at(index);
        // The comparison is exact: with "Poetry" stored, "poetry" is still inserted.
        if (stored.contains(name))
            return QVariantList();
        stored.insert(name);
        return QVariantList{name};
    };
    auto wants = [](int) { return true; };
    return runImport(KT_Shelves, emptyFirst, total, total, false, {1}, values, wants, progress);
}
