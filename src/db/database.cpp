/*
 * Owns the catalogue's single SQLite connection and the global registry of the tables listed in
 * kTables. InitTableRegistry turns that fixed layout into names, column types, captions, widths
 * and CREATE statements. OpenDatabase checks the folder and the file, takes the writer lock unless
 * it is opening an existing file read-only, then opens and vets the connection. OpenTables then
 * creates or upgrades the schema in one transaction and loads the tables, preferring rows from the
 * start-up preload. Failures are recorded in MyABS_Database as an error kind plus a message for
 * the user, and KavuTransaction nests through a shared depth counter so that only the outermost
 * one commits or rolls back.
 */
#include "db/database.h"

#include "base/appstate.h"

#include "db/cataloguelock.h"
#include "db/cataloguepreload.h"
#include "db/indexes.h"
#include "db/kavutable.h"

#include <QDir>
#include <QSqlDriver>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

TMyABS_Table MyABS_Tables;
TMyABS_Construct MyABS_Database;

namespace {

// One column of the layout: width and widthRaw are copied into the registry as the caption widths
// and the raw widths.
struct ColumnLayout
{
    const char *name;
    const char *type; // "id", "text", "int", "memo", "blob"
    int length;       // for text
    bool notNull;
    const char *captionKey;
    int width;
    int widthRaw;
};

struct TableLayout
{
    const char *name;
    std::initializer_list<ColumnLayout> columns;
};

// The catalogue's schema: names, order, text lengths, title keys and both width sets.
const TableLayout kTables[KT_Count] = {
    {"table_book",
     {
         {"id", "id", 0, true, "table_book_id", 35, 35},
         {"book_name", "text", 255, true, "table_book_title", 225, 175},
         {"book_publishdate", "text", 255, false, "table_book_publishyear", 125, 125},
         {"book_price", "text", 32, false, "table_book_price", 40, 40},
         {"book_author", "int", 0, false, "table_book_author", 0, 150},
         {"book_publisher", "int", 0, false, "table_book_publisher", 0, 170},
         {"book_borrowto", "text", 255, false, "table_book_borrowto", 175, 175},
         {"book_borrowdate", "text", 255, false, "table_book_borrowdate", 90, 70},
         {"book_isbn10", "text", 42, false, "table_book_isbn10", 120, 120},
         {"book_isbn13", "text", 42, false, "table_book_isbn13", 120, 120},
         {"book_description", "int", 0, false, "table_book_description", 0, 10},
         {"book_thumbnail", "int", 0, false, "table_book_thumbnail", 0, 10},
         {"book_regal", "int", 0, false, "table_book_regal", 0, 35},
         {"book_regalfach", "int", 0, false, "table_book_regalfach", 0, 35},
         {"book_rating", "int", 0, false, "table_book_rating", 0, 35},
     }},
    {"table_author",
     {
         {"id", "id", 0, true, "table_author_id", 25, 25},
         {"author_lastname", "text", 255, true, "table_author_lastname", 175, 175},
         {"author_firstname", "text", 255, false, "table_author_firstname", 175, 175},
         {"author_birthdate", "text", 255, false, "table_author_birthdate", 80, 40},
         {"author_birthplace", "text", 255, false, "table_author_birthplace", 175, 175},
         {"author_deathdate", "text", 255, false, "table_author_deathdate", 80, 40},
         {"author_url", "text", 255, false, "table_author_url", 175, 175},
         {"author_remarks", "memo", 0, false, "table_author_remarks", 175, 175},
     }},
    {"table_publisher",
     {
         {"id", "id", 0, true, "table_publisher_id", 45, 45},
         {"publisher_name", "text", 255, true, "table_publisher_name", 175, 75},
         {"publisher_location", "text", 255, false, "table_publisher_location", 175, 75},
         {"publisher_foundingyear", "text", 255, false, "table_publisher_foundingyear", 40, 40},
         {"publisher_expired_takenover", "text", 255, false, "table_publisher_expired_takenover", 0, 40},
         {"publisher_programfocus", "text", 255, false, "table_publisher_programfocus", 175, 175},
         {"publisher_url", "text", 255, false, "table_publisher_url", 170, 20},
         {"publisher_remarks", "memo", 0, false, "table_publisher_remarks", 145, 45},
     }},
    {"table_description",
     {
         {"id", "id", 0, true, "table_description_id", 45, 45},
         {"description_memo", "memo", 0, true, "table_description_description", 145, 145},
     }},
    {"table_thumbnail",
     {
         {"id", "id", 0, true, "table_thumbnail_id", 45, 45},
         {"thumbnail_picture", "blob", 0, true, "table_thumbnail_thumbnail", 45, 45},
         {"thumbnail_sha512", "text", 255, false, "table_thumbnail_sha512", 175, 175},
     }},
    {"table_regal",
     {
         {"id", "id", 0, true, "table_regal_id", 45, 45},
         {"regal_name", "text", 255, true, "table_regal_name", 145, 145},
     }},
    {"table_regalfach",
     {
         {"id", "id", 0, true, "table_regalfach_id", 45, 45},
         {"regalfach_name", "text", 255, true, "table_regalfach_name", 145, 145},
     }},
};

// Builds the SQL that follows the column name. An id column gets " INTEGER PRIMARY KEY
// AUTOINCREMENT NOT NULL CHECK(id >= 0)"; book_name (text, 255, not null) gets " TEXT NOT NULL
// CHECK(length(book_name) <= 255)"; book_price (text, 32, nullable) gets " TEXT
// CHECK(length(book_price) <= 32)".
QString typeText(const ColumnLayout &c)
{
    const QString name = QString::fromLatin1(c.name);
    const QString type = QString::fromLatin1(c.type);
    if (type == QLatin1String("id"))
        return QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL CHECK(id >= 0)");
    // Link and rating columns are exactly " INTEGER"; openConnection recognises a link column by
    // this exact text.
    if (type == QLatin1String("int"))
        return QStringLiteral(" INTEGER");
    // Memo is stored as TEXT as well and, having length 0, gets no length check; any other type
    // becomes BLOB.
    QString text;
    if (type == QLatin1String("text"))
        text = QStringLiteral(" TEXT");
    else if (type == QLatin1String("memo"))
        text = QStringLiteral(" TEXT");
    else
        text = QStringLiteral(" BLOB");
    if (c.notNull)
        text += QStringLiteral(" NOT NULL");
    if (c.length > 0)
        text += QStringLiteral(" CHECK(length(%1) <= %2)").arg(name).arg(c.length);
    return text;
}

// Set once the registry is filled; later calls return early so that the field lists are not
// appended twice.
bool g_registryReady = false;

void setError(TDatabaseError kind, const QString &text)
{
    MyABS_Database.aLastErrorKind = kind;
    MyABS_Database.aLastError = text;
}

bool isBusy(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    // Counts as busy for either of the two native codes checked or for any error text containing
    // "locked"; callers then report Locked rather than a damaged file.
    return code == QLatin1String("5") || code == QLatin1String("6") ||
           error.text().contains(QLatin1String("locked"), Qt::CaseInsensitive);
}

// The table objects keep existing and only lose their rows. The handle is reset before
// removeDatabase so that no QSqlDatabase copy here still uses the named connection.
void closeConnection()
{
    for (TTable_Construct &t : MyABS_Tables.atable_construct) {
        if (t.Table)
            t.Table->clear();
    }
    if (MyABS_Database.aDataBase.isValid()) {
        MyABS_Database.aDataBase.close();
        MyABS_Database.aDataBase = QSqlDatabase();
    }
    if (QSqlDatabase::contains(kDatabaseLogicalName))
        QSqlDatabase::removeDatabase(kDatabaseLogicalName);
}

// The write bits count even for an administrator, whom the system would let write anyway: a
// catalogue or folder marked read-only is meant to stay as it is.
bool writable(const QFileInfo &info)
{
    const auto bits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // The file must be writable by this process and must also have at least one write permission
    // bit set.
    return info.isWritable() && (info.permissions() & bits);
}

bool hasSqliteHeader(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Compares the 16-byte magic text at the start of every SQLite 3 file; a shorter file fails.
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

// Opens the connection and checks, reading only, that the file is a catalogue or an empty database.
bool openConnection(const QString &file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kDatabaseLogicalName);
    db.setDatabaseName(file);
    // SQLite retries a busy database for up to 1500 ms before a statement fails.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1500"));
    if (!db.open()) {
        setError(
            TDatabaseError::SqlError,
            QStringLiteral("Die Datenbank %1 lässt sich nicht öffnen: %2").arg(file, db.lastError().text()));
        return false;
    }
    // Stored at once, so that the caller's closeConnection also tears this connection down after
    // any later failure here.
    MyABS_Database.aDataBase = db;

    QSqlQuery query(db);
    // The first real read: a file that is unreadable or not SQLite fails here rather than at open.
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        const QSqlError error = query.lastError();
        if (isBusy(error))
            setError(
                TDatabaseError::Locked,
                QStringLiteral("Die Datenbank %1 wird gerade von einem anderen Programm benutzt.").arg(file));
        else
            setError(
                TDatabaseError::Damaged,
                QStringLiteral("Die Datei %1 ist keine lesbare Datenbank (%2).").arg(file, error.text()));
        return false;
    }
    QSet<QString> existing;
    while (query.next())
        existing.insert(query.value(0).toString());
    // sqlite_sequence exists only because of AUTOINCREMENT, so it is not counted as a foreign
    // table.
    existing.remove(QStringLiteral("sqlite_sequence"));
    bool ours = false;
    for (const TTable_Construct &t : MyABS_Tables.atable_construct)
        ours = ours || existing.contains(t.TableName);
    // An empty database is accepted and becomes a catalogue, and one catalogue table among foreign
    // ones is enough; a database holding only other tables is refused.
    if (!existing.isEmpty() && !ours) {
        setError(TDatabaseError::NotACatalogue,
                 QStringLiteral("Die Datei %1 ist eine Datenbank, aber kein Buchkatalog.").arg(file));
        return false;
    }
    // A foreign table of the same name would be altered by the upgrade: its id and link columns
    // must be whole numbers as in a catalogue (an id, the rowid alias that keeps ids unique).
    for (const TTable_Construct &t : MyABS_Tables.atable_construct) {
        if (!existing.contains(t.TableName))
            continue;
        QSqlQuery columns(db);
        columns.prepare(QStringLiteral("SELECT name, upper(type), pk FROM pragma_table_info(?)"));
        columns.addBindValue(t.TableName);
        // A table whose columns cannot be listed is skipped rather than refused.
        if (!columns.exec())
            continue;
        while (columns.next()) {
            const qsizetype c = t.FieldNames.indexOf(columns.value(0).toString());
            if (c < 0)
                continue;
            const QString &wanted = t.FieldTypes.at(c);
            const QString type = columns.value(1).toString();
            const bool isId = wanted.contains(QLatin1String("PRIMARY KEY"));
            const bool isLink = wanted == QLatin1String(" INTEGER");
            // An id column must be declared INTEGER and hold primary-key position 1; a link column
            // fits any declared type containing INT, such as BIGINT; all other columns pass
            // unchecked.
            const bool fits = isId ? (type == QLatin1String("INTEGER") && columns.value(2).toInt() == 1)
                                   : (!isLink || type.contains(QLatin1String("INT")));
            if (!fits) {
                setError(TDatabaseError::NotACatalogue,
                         QStringLiteral("Die Datei %1 ist eine Datenbank, aber kein Buchkatalog "
                                        "(die Spalte %2.%3 hat den Typ %4).")
                             .arg(file, t.TableName, columns.value(0).toString(), type));
                return false;
            }
        }
    }
    // A rollback journal keeps the catalogue one self-contained file after every commit, and
    // synchronous=FULL makes a committed book survive a power cut.
    const char *pragmas[] = {"PRAGMA page_size = 4096", "PRAGMA journal_mode = DELETE",
                             "PRAGMA synchronous = FULL", "PRAGMA foreign_keys = OFF"};
    // page_size only affects a database that has no pages yet, and journal_mode DELETE also turns
    // a file out of write-ahead-log mode.
    for (const char *pragma : pragmas) {
        if (!query.exec(QString::fromLatin1(pragma))) {
            const QSqlError error = query.lastError();
            setError(
                isBusy(error) ? TDatabaseError::Locked : TDatabaseError::SqlError,
                QStringLiteral("Die Datenbank %1 lässt sich nicht einrichten: %2").arg(file, error.text()));
            return false;
        }
    }
    return true;
}

// Reopens the same file without touching the writer lock, which CloseDatabase would release.
bool reopenConnection()
{
    closeConnection();
    return openConnection(MyABS_Database.aDatabaseFile);
}

} // namespace

void InitTableRegistry()
{
    // The static's initializer runs once per process, so the reset hook is added once however
    // often this function is called.
    static const bool resetRegistered = [] {
        // A test's reset closes the catalogue; the registry's fixed texts stay.
        KavuState::instance().addResetHook([] {
            CloseDatabase();
            DropPreloadedRows();
        });
        return true;
    }();
    (void)resetRegistered;
    if (g_registryReady)
        return;
    // Fills each table's parallel lists in column order: FieldNames, FieldTypes, the caption keys
    // and both width lists share one index per column.
    for (int i = 0; i < KT_Count; ++i) {
        TTable_Construct &t = MyABS_Tables.atable_construct[size_t(i)];
        t.TableName = QString::fromLatin1(kTables[i].name);
        QStringList defs;
        for (const ColumnLayout &c : kTables[i].columns) {
            t.FieldNames << QString::fromLatin1(c.name);
            t.FieldTypes << typeText(c);
            t.FieldNames_Caption << QString::fromLatin1(c.captionKey);
            t.FieldNames_Caption_Width << c.width;
            t.FieldNames_Caption_Width_RAW << c.widthRaw;
            defs << t.FieldNames.last() + t.FieldTypes.last();
        }
        // For table_regal this gives "CREATE TABLE table_regal (id INTEGER PRIMARY KEY
        // AUTOINCREMENT NOT NULL CHECK(id >= 0), regal_name TEXT NOT NULL CHECK(length(regal_name)
        // <= 255))".
        t.SQL = QStringLiteral("CREATE TABLE %1 (%2)").arg(t.TableName, defs.join(QStringLiteral(", ")));
    }
    g_registryReady = true;
}

bool DatabaseIsOpen()
{
    // After CloseDatabase the handle is a default QSqlDatabase, which is not valid, so this
    // reports false.
    return MyABS_Database.aDataBase.isValid() && MyABS_Database.aDataBase.isOpen();
}

bool OpenDatabase(const QString &dbPath, const QString &dbFileName, TCatalogueAccess access)
{
    InitTableRegistry();
    // A read started at start-up uses a connection of its own; it ends before this one opens.
    FinishCataloguePreload();
    // The previous connection and lock go first; flock locks belong to the open descriptor, so
    // reopening the same file would otherwise meet this process's own lock.
    CloseDatabase();
    setError(TDatabaseError::None, QString());
    MyABS_Database.aResult = TMyABS_Result();
    MyABS_Database.aDatabasePath = dbPath;
    const QString file = QDir(dbPath).filePath(dbFileName);
    MyABS_Database.aDatabaseFile = file;

    // Creates the folder on first use; if mkpath fails, the isDir check below catches it.
    QDir().mkpath(dbPath);
    const QFileInfo folder(dbPath);
    if (!folder.isDir() || !writable(folder)) {
        setError(TDatabaseError::ReadOnly, QStringLiteral("Im Ordner %1 darf das Programm nicht schreiben.")
                                               .arg(QDir::toNativeSeparators(dbPath)));
        return false;
    }
    const QFileInfo info(file);
    const bool exists = info.exists();
    if (exists) {
        if (!info.isFile()) {
            setError(TDatabaseError::NotACatalogue, QStringLiteral("%1 ist keine Datei.").arg(file));
            return false;
        }
        if (!writable(info)) {
            setError(TDatabaseError::ReadOnly,
                     QStringLiteral("Die Datenbank %1 ist schreibgeschützt.").arg(file));
            return false;
        }
        // An empty file is allowed and treated like a new one; any other file must start with the
        // SQLite magic text.
        if (info.size() > 0 && !hasSqliteHeader(file)) {
            setError(TDatabaseError::NotACatalogue,
                     QStringLiteral("Die Datei %1 ist keine Datenbank.").arg(file));
            return false;
        }
    }

    // A missing or zero-byte file counts as new.
    const bool newFile = !exists || info.size() == 0;
    // A new file is opened for writing even when only reading was asked, because its schema still
    // has to be created.
    MyABS_Database.aReadOnly = access == TCatalogueAccess::Read && !newFile;
    if (!MyABS_Database.aReadOnly) {
        CatalogueLock::Outcome outcome = CatalogueLock::Outcome::Failed;
        QString why;
        // A writer that finds another one busy waits a moment before it gives up.
        MyABS_Database.aLock = CatalogueLock::acquire(file, 1500, &outcome, &why);
        if (!MyABS_Database.aLock) {
            if (outcome == CatalogueLock::Outcome::Busy)
                setError(TDatabaseError::Locked,
                         QStringLiteral("Die Datenbank %1 ist schon in einem anderen laufenden Kavu geöffnet.")
                             .arg(file));
            else
                setError(TDatabaseError::ReadOnly,
                         QStringLiteral("Die Datenbank %1 lässt sich nicht sperren: %2").arg(file, why));
            return false;
        }
    }

    // On failure the connection is closed before the lock is released, so the lock's descriptor
    // outlives SQLite's.
    if (!openConnection(file)) {
        closeConnection();
        // A file this call created is removed again rather than left behind empty.
        if (MyABS_Database.aLock && MyABS_Database.aLock->createdFile())
            QFile::remove(file);
        MyABS_Database.aLock.reset();
        return false;
    }
    // Create_Database tells callers that the schema will be built from scratch.
    MyABS_Database.aResult.Create_Database = newFile;
    MyABS_Database.aResult.Open_DataBase = true;
    return true;
}

void CloseDatabase()
{
    // The lock's descriptor goes last: closing it while SQLite's connection is open would drop
    // SQLite's own record locks on the file.
    closeConnection();
    MyABS_Database.aLock.reset();
    // Cleared so that the next OpenDatabase decides the access mode anew.
    MyABS_Database.aReadOnly = false;
    MyABS_Database.aResult.Open_DataBase = false;
}

// Prepares the statement and binds the values positionally in list order; the error text is
// written only when preparing or executing fails.
bool ExecSql(const QString &sql, const QVariantList &values, QString *error)
{
    QSqlQuery query(MyABS_Database.aDataBase);
    bool ok = query.prepare(sql);
    if (ok) {
        for (const QVariant &v : values)
            query.addBindValue(v);
        ok = query.exec();
    }
    if (!ok && error)
        *error = query.lastError().text();
    return ok;
}

bool FieldExists(const QString &tableName, const QString &fieldName)
{
    QSqlQuery query(MyABS_Database.aDataBase);
    query.prepare(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ?"));
    query.addBindValue(tableName);
    query.addBindValue(fieldName);
    // True only when the column exists; a failing query also gives false, which the upgrade treats
    // as a missing column.
    return query.exec() && query.next();
}

namespace {

bool tableExists(const QString &tableName)
{
    QSqlQuery query(MyABS_Database.aDataBase);
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.addBindValue(tableName);
    return query.exec() && query.next();
}

// Every registry table and every one of its fields must be present; used for read-only opens,
// which cannot upgrade.
bool schemaComplete()
{
    for (const TTable_Construct &t : MyABS_Tables.atable_construct) {
        if (!tableExists(t.TableName))
            return false;
        for (const QString &field : t.FieldNames) {
            if (!FieldExists(t.TableName, field))
                return false;
        }
    }
    return true;
}

bool createAndUpgrade()
{
    QSqlDatabase db = MyABS_Database.aDataBase;
    QSqlQuery query(db);
    // A read-only connection cannot create tables or add columns, so an outdated file is refused
    // with a request to open it once for writing.
    if (MyABS_Database.aReadOnly) {
        if (schemaComplete())
            return true;
        setError(TDatabaseError::ReadOnly,
                 QStringLiteral("Die Datenbank %1 muss erst erneuert werden; bitte einmal zum Schreiben öffnen.")
                     .arg(MyABS_Database.aDatabaseFile));
        return false;
    }
    // One immediate transaction: a catalogue is upgraded completely or not at all, and a writer in
    // another process shows up here as a busy error instead of half a change.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        const QSqlError error = query.lastError();
        setError(isBusy(error) ? TDatabaseError::Locked : TDatabaseError::SqlError,
                 QStringLiteral("Die Datenbank lässt sich nicht ändern: %1").arg(error.text()));
        return false;
    }
    for (TTable_Construct &t : MyABS_Tables.atable_construct) {
        t.aResult = TMyABS_Table_Result();
        // A missing table is created whole from its CREATE statement and needs no column checks.
        if (!tableExists(t.TableName)) {
            if (!query.exec(t.SQL)) {
                setError(TDatabaseError::SqlError,
                         QStringLiteral("Die Tabelle %1 lässt sich nicht anlegen: %2")
                             .arg(t.TableName, query.lastError().text()));
                query.exec(QStringLiteral("ROLLBACK"));
                return false;
            }
            t.aResult.Create_Table = true;
            continue;
        }
        for (int c = 0; c < t.FieldNames.size(); ++c) {
            if (FieldExists(t.TableName, t.FieldNames.at(c)))
                continue;
            QString type = t.FieldTypes.at(c);
            // ALTER TABLE cannot add a primary key column, so a table lacking id is refused as
            // foreign.
            if (type.contains(QLatin1String("PRIMARY KEY"))) {
                setError(
                    TDatabaseError::NotACatalogue,
                    QStringLiteral("Der Tabelle %1 fehlt die Spalte id; sie gehört zu keinem Buchkatalog.")
                        .arg(t.TableName));
                query.exec(QStringLiteral("ROLLBACK"));
                return false;
            }
            // Existing rows need a value for a NOT NULL column.
            if (type.contains(QLatin1String("NOT NULL")))
                type.replace(QLatin1String(" NOT NULL"), type.startsWith(QLatin1String(" BLOB"))
                                                             ? QStringLiteral(" NOT NULL DEFAULT x''")
                                                             : QStringLiteral(" NOT NULL DEFAULT ''"));
            // For a missing book_name this adds a column of type TEXT NOT NULL DEFAULT ''
            // CHECK(length(book_name) <= 255); a missing picture column gets DEFAULT x'' instead.
            const QString sql =
                QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(t.TableName, t.FieldNames.at(c), type);
            if (!query.exec(sql)) {
                setError(TDatabaseError::SqlError,
                         QStringLiteral("Die Spalte %1.%2 lässt sich nicht ergänzen: %3")
                             .arg(t.TableName, t.FieldNames.at(c), query.lastError().text()));
                query.exec(QStringLiteral("ROLLBACK"));
                return false;
            }
            t.aResult.Add_Field = true;
        }
    }
    // Indexes are created inside the same transaction, so a failure here also undoes the tables
    // and columns added above.
    if (const QString error = CreateMissingIndexes(); !error.isEmpty()) {
        setError(TDatabaseError::SqlError, error);
        query.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    // A failed COMMIT is followed by ROLLBACK so that the connection does not stay inside the open
    // transaction.
    if (!query.exec(QStringLiteral("COMMIT"))) {
        setError(
            TDatabaseError::SqlError,
            QStringLiteral("Die Datenbank lässt sich nicht speichern: %1").arg(query.lastError().text()));
        query.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}

} // namespace

// Reaches the raw sqlite3 pointer through the Qt driver handle after checking its type name; null
// when closed or when another driver is in use.
sqlite3 *CatalogueSqliteHandle()
{
    QSqlDriver *driver = MyABS_Database.aDataBase.driver();
    if (!DatabaseIsOpen() || !driver)
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.data());
}

// An empty list loads every table and a non-empty one only those registry indices; either way all
// table objects are created and the whole schema is upgraded first.
bool OpenTables(const QList<int> &only)
{
    InitTableRegistry();
    if (!DatabaseIsOpen()) {
        setError(TDatabaseError::SqlError, QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return false;
    }
    if (!createAndUpgrade())
        return false;
    for (int i = 0; i < KT_Count; ++i) {
        TTable_Construct &t = MyABS_Tables.atable_construct[size_t(i)];
        // The table objects outlive a reopen so that models and pages stay bound to them.
        if (!t.Table)
            t.Table = new KavuTable(i);
        if (!only.isEmpty() && !only.contains(i))
            continue;
        KavuTableRows preloaded;
        // Preloaded rows are taken only when the preload read this same file and its header is
        // unchanged; otherwise the table reads through the connection.
        const bool loaded = TakePreloadedRows(MyABS_Database.aDatabaseFile, i, &preloaded)
                                ? t.Table->load(std::move(preloaded))
                                : t.Table->load();
        if (!loaded) {
            // This open is abandoned, so the preloaded rows not yet taken are freed.
            DropPreloadedRows();
            setError(TDatabaseError::SqlError, QStringLiteral("Die Tabelle %1 lässt sich nicht lesen: %2")
                                                   .arg(t.TableName, t.Table->lastError()));
            return false;
        }
        t.aResult.Open_Table = true;
        // Puts each loaded table's cursor on its first row.
        t.Table->first();
    }
    // Preloaded rows of tables not in only are discarded here, not kept for a later call.
    DropPreloadedRows();
    return true;
}

bool EmptyTable(int position)
{
    // position is a registry index; an index out of range or a closed database returns false
    // before anything changes.
    if (position < 0 || position >= KT_Count || !DatabaseIsOpen())
        return false;
    TTable_Construct &t = MyABS_Tables.atable_construct[size_t(position)];
    if (t.Table)
        t.Table->clear();
    QString error;
    if (!ExecSql(QStringLiteral("DELETE FROM %1").arg(t.TableName), {}, &error)) {
        setError(TDatabaseError::SqlError, error);
        // The in-memory rows were cleared first, so a failed DELETE reloads every table from the
        // unchanged file.
        OpenTables();
        return false;
    }
    // VACUUM shrinks the file; its outcome is only recorded, and a failure does not stop the
    // reopen.
    MyABS_Database.aResult.Compact_DataBase = ExecSql(QStringLiteral("VACUUM"), {}, &error);
    // The connection is reopened before the reload, and the writer lock stays held throughout.
    if (!reopenConnection())
        return false;
    return OpenTables();
}

void PauseAllTables()
{
    // Paired with ResumeAllTables; registry entries without a table object are skipped.
    for (TTable_Construct &t : MyABS_Tables.atable_construct) {
        if (t.Table)
            t.Table->disableControls();
    }
}

void ResumeAllTables()
{
    for (TTable_Construct &t : MyABS_Tables.atable_construct) {
        if (t.Table)
            t.Table->enableControls();
    }
}

QStringList GridCaptionKeys(int tableIndex)
{
    InitTableRegistry();
    return MyABS_Tables.atable_construct.at(size_t(tableIndex)).FieldNames_Caption;
}

QList<int> GridWidths(int tableIndex)
{
    InitTableRegistry();
    return MyABS_Tables.atable_construct.at(size_t(tableIndex)).FieldNames_Caption_Width;
}

namespace {

// Shared by every KavuTransaction: the nesting depth, whether an inner one ended without commit,
// and the tables written during the outermost one.
int g_depth = 0;
bool g_failed = false;
QList<QPointer<KavuTable>> g_touched;

} // namespace

// Only the outermost object opens a real transaction, while inner ones just raise the depth. If
// the database is closed or BEGIN fails, the object stays inactive and its commit returns false.
KavuTransaction::KavuTransaction()
{
    if (!DatabaseIsOpen())
        return;
    if (g_depth == 0) {
        if (!MyABS_Database.aDataBase.transaction())
            return;
        m_outermost = true;
        g_failed = false;
        g_touched.clear();
    }
    ++g_depth;
    m_active = true;
}

// An outermost transaction left uncommitted rolls back; an inner one marks the whole transaction
// failed, so the outer commit rolls back later.
KavuTransaction::~KavuTransaction()
{
    if (!m_active || m_done)
        return;
    if (m_outermost)
        rollback();
    else
        g_failed = true;
    --g_depth;
}

void KavuTransaction::noteWrite(KavuTable *table)
{
    // QPointer entries let a table destroyed in the meantime be skipped at rollback; each table is
    // listed once.
    if (g_depth > 0 && !g_touched.contains(table))
        g_touched.append(table);
}

// Inner commits only lower the depth, and the real COMMIT happens at the outermost. For example,
// the outer opens (depth 1), an inner opens (2) and is destroyed uncommitted (failed, depth 1), so
// the outer commit rolls back and returns false.
bool KavuTransaction::commit(QString *error)
{
    if (!m_active || m_done)
        return false;
    if (!m_outermost) {
        m_done = true;
        --g_depth;
        return true;
    }
    if (g_failed || !MyABS_Database.aDataBase.commit()) {
        // When an abandoned inner transaction is the cause, the error text is whatever the
        // connection last reported.
        if (error)
            *error = MyABS_Database.aDataBase.lastError().text();
        rollback();
        --g_depth;
        m_done = true;
        return false;
    }
    g_touched.clear();
    --g_depth;
    m_done = true;
    return true;
}

void KavuTransaction::rollback()
{
    MyABS_Database.aDataBase.rollback();
    // The list is copied and cleared before any table reloads, so it starts empty for the next
    // transaction.
    const QList<QPointer<KavuTable>> touched = g_touched;
    g_touched.clear();
    for (const QPointer<KavuTable> &table : touched) {
        // Reloads the table from the file so that in-memory changes undone by the rollback
        // disappear as well.
        if (table)
            table->load();
    }
}
