#include "db/cataloguepreload.h"

#include "db/database.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

// The database header: the change counter, the page count and the schema cookie all live in it.
constexpr qint64 kHeaderBytes = 100;

QByteArray readHeader(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = f.read(kHeaderBytes);
    return header.size() == kHeaderBytes ? header : QByteArray();
}

struct Preload
{
    QString file;
    QStringList tableNames;
    std::vector<QStringList> fieldNames;
    std::vector<std::optional<KavuTableRows>> tables;
    QByteArray header;
    bool headerChecked = false;
    std::thread thread;

    // A program that ends before it opens the catalogue still waits for the read.
    ~Preload()
    {
        if (thread.joinable())
            thread.join();
    }
};

std::unique_ptr<Preload> g_preload;

bool execute(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void readAll(Preload *p)
{
    sqlite3 *db = nullptr;
    const QByteArray path = p->file.toUtf8();
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    // One read transaction: every table from the same state of the file, and no writer can change
    // the header while it is read.
    // Every page is read once, in order: a page cache would only hold memory.
    execute(db, "PRAGMA cache_size = 16");
    bool ok = execute(db, "BEGIN") && execute(db, "SELECT count(*) FROM sqlite_master");
    QByteArray header;
    if (ok) {
        header = readHeader(p->file);
        // Bytes 18 and 19 are 1 for a rollback journal; with a write-ahead log the header would not
        // tell every change.
        ok = header.size() == kHeaderBytes && header.at(18) == 1 && header.at(19) == 1;
    }
    for (size_t i = 0; ok && i < p->tables.size(); ++i) {
        QString error;
        if (!p->tables[i]->read(db, p->tableNames.at(qsizetype(i)), p->fieldNames[i], &error))
            ok = false;
    }
    execute(db, "COMMIT");
    sqlite3_close(db);
    if (ok)
        p->header = header;
    else
        p->tables.clear();
}

} // namespace

void StartCataloguePreload(const QString &file)
{
    FinishCataloguePreload();
    DropPreloadedRows();
    if (!QFileInfo(file).isFile())
        return;
    InitTableRegistry();
    auto preload = std::make_unique<Preload>();
    preload->file = file;
    for (int i = 0; i < KT_Count; ++i) {
        const TTable_Construct &t = MyABS_Tables.atable_construct[size_t(i)];
        preload->tableNames << t.TableName;
        preload->fieldNames.push_back(t.FieldNames);
        preload->tables.emplace_back(KavuTableRows::shapedFor(i));
    }
    Preload *p = preload.get();
    preload->thread = std::thread([p] { readAll(p); });
    g_preload = std::move(preload);
}

void FinishCataloguePreload()
{
    if (g_preload && g_preload->thread.joinable())
        g_preload->thread.join();
}

bool TakePreloadedRows(const QString &file, int registryIndex, KavuTableRows *rows)
{
    FinishCataloguePreload();
    if (!g_preload || g_preload->file != file || g_preload->header.isEmpty() || registryIndex < 0 ||
        size_t(registryIndex) >= g_preload->tables.size() || !g_preload->tables[size_t(registryIndex)])
        return false;
    // The file is compared once; the tables taken after that come from the same open.
    if (!g_preload->headerChecked) {
        if (readHeader(file) != g_preload->header) {
            // Written since (an upgrade step, another program): what was read is stale.
            DropPreloadedRows();
            return false;
        }
        g_preload->headerChecked = true;
    }
    *rows = std::move(*g_preload->tables[size_t(registryIndex)]);
    g_preload->tables[size_t(registryIndex)].reset();
    return true;
}

void DropPreloadedRows()
{
    FinishCataloguePreload();
    g_preload.reset();
}
