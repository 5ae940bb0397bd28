#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class KavuTable;
struct sqlite3;
class CatalogueLock;

// Positions of the seven tables in MyABS_Tables; every part addresses a table by these.
enum TKavuTableIndex : int
{
    KT_Books = 0,
    KT_Authors = 1,
    KT_Publishers = 2,
    KT_Descriptions = 3,
    KT_Covers = 4,
    KT_Shelves = 5,
    KT_Compartments = 6,
    KT_Count = 7
};

// Column positions of table_book, in table order.
enum TBookColumn : int
{
    BC_id = 0,
    BC_book_name,
    BC_book_publishdate,
    BC_book_price,
    BC_book_author,
    BC_book_publisher,
    BC_book_borrowto,
    BC_book_borrowdate,
    BC_book_isbn10,
    BC_book_isbn13,
    BC_book_description,
    BC_book_thumbnail,
    BC_book_regal,
    BC_book_regalfach,
    BC_book_rating,
    BC_Count
};

struct TMyABS_Settings
{
    bool Show_Errors = true;
    bool Show_Questions = false;
    bool Restructure_Table = false;
    bool Rebuild_Index = false;
    bool Delete_Fields = false;
};

struct TMyABS_Result
{
    bool Open_DataBase = false;
    bool Create_Database = false;
    bool Compact_DataBase = false;
};

// Why opening the catalogue failed; the text in aLastError says it in words.
enum class TDatabaseError
{
    None,
    NotACatalogue,
    ReadOnly,
    Locked,
    Damaged,
    SqlError
};

struct TMyABS_Construct
{
    QSqlDatabase aDataBase;
    QString aDatabasePath;
    QString aDatabaseFile;
    TMyABS_Settings aSettings;
    TMyABS_Result aResult;
    TDatabaseError aLastErrorKind = TDatabaseError::None;
    QString aLastError;
    // Held while the catalogue is open for writing, so that a second writer cannot open it too.
    std::unique_ptr<CatalogueLock> aLock;
    // Opened for reading only: no lock is taken and nothing is created or upgraded.
    bool aReadOnly = false;
};

struct TMyABS_Table_Result
{
    bool Open_Table = false;
    bool Create_Table = false;
    bool Add_Table = false;
    bool Create_Field = false;
    bool Add_Field = false;
    bool Change_Field = false;
    bool Delete_Field = false;
    bool Create_Index = false;
    bool Add_Index = false;
    bool Change_Index = false;
    bool Rebuild_Index = false;
    bool RestructureResult = false;
};

// One registry entry. SQL and FieldTypes hold the SQLite form of the schema: the types map to
// INTEGER PRIMARY KEY AUTOINCREMENT, TEXT with a length check, INTEGER and BLOB, and every type
// text keeps its leading blank so the upgrade statement joins name and type as before.
struct TTable_Construct
{
    KavuTable *Table = nullptr;
    QString TableName;
    QString SQL;
    QStringList FieldNames;
    QStringList FieldTypes;
    QStringList FieldNames_Caption;
    QList<int> FieldNames_Caption_Width;
    QList<int> FieldNames_Caption_Width_RAW;
    TMyABS_Table_Result aResult;
};

struct TMyABS_Table
{
    std::array<TTable_Construct, KT_Count> atable_construct;
};

extern TMyABS_Table MyABS_Tables;
extern TMyABS_Construct MyABS_Database;

inline const QString kDatabaseLogicalName = QStringLiteral("WUF_DB_KAVU3");
inline const QString kDatabaseFileName = QStringLiteral("buch3.wuf");

// Fills the registry's fixed texts and arrays; safe to call more than once.
void InitTableRegistry();

enum class TCatalogueAccess
{
    Write, // takes the writer's lock; a second writer is refused
    Read   // no lock: reads beside a running writer; a missing catalogue is created as for Write
};

// Opens (creating when missing) dbPath + dbFileName. False with aLastError/aLastErrorKind set when
// the file is no catalogue, read-only, locked by another copy or damaged; such a file is left untouched.
bool OpenDatabase(const QString &dbPath, const QString &dbFileName = kDatabaseFileName,
                  TCatalogueAccess access = TCatalogueAccess::Write);
// Creates missing tables and columns, then loads every registry table.
// Opens the tables and reads them into memory; with only, just those tables are read (a reader
// that needs a few small tables leaves the others empty).
bool OpenTables(const QList<int> &only = {});
// The connection's own SQLite handle, for reading rows without a QVariant per cell; nullptr while
// the catalogue is closed.
sqlite3 *CatalogueSqliteHandle();
// Closes the catalogue and releases the lock; the registry's table objects stay and are empty.
void CloseDatabase();
bool DatabaseIsOpen();

bool FieldExists(const QString &tableName, const QString &fieldName);
// Empties one table, compacts the file, reopens the database and reloads the tables.
bool EmptyTable(int position);
void PauseAllTables();
void ResumeAllTables();

// Column titles and widths of the grid (0 all, 1 books, 2 authors, 3 publishers) by column position.
QStringList GridCaptionKeys(int tableIndex);
QList<int> GridWidths(int tableIndex);

// Runs one statement with bound values on the catalogue connection.
bool ExecSql(const QString &sql, const QVariantList &values = {}, QString *error = nullptr);

// Groups the writes of several rows into one SQLite transaction. Without commit() the destructor
// rolls back and reloads every table that posted inside, so memory and file stay the same.
// A transaction opened while another is active joins it.
class KavuTransaction
{
public:
    KavuTransaction();
    ~KavuTransaction();
    KavuTransaction(const KavuTransaction &) = delete;
    KavuTransaction &operator=(const KavuTransaction &) = delete;

    bool isActive() const { return m_active; }
    bool commit(QString *error = nullptr);

    // Called by a table that wrote inside the current transaction.
    static void noteWrite(KavuTable *table);

private:
    void rollback();

    bool m_active = false;
    bool m_outermost = false;
    bool m_done = false;
};
