#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <QStringView>

#include "db/kavucolumn.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

using KavuRow = QVector<QVariant>;
using KavuFilterPredicate = std::function<bool(const KavuRow &row)>;

class KavuTable;
struct sqlite3;

// Only a to z are folded to capitals; umlauts and other letters keep their case.
inline char16_t kavuFoldAZ(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

// A copy of one text column with a to z folded to capitals, all rows in one block of memory: a
// filter over all rows then reads memory in order and folds or allocates nothing per row. Values
// that are not text count as empty; isText() tells them from empty texts.
class KavuFoldedColumn
{
public:
    int size() const { return int(m_spans.size()); }
    QStringView at(int index) const
    {
        const Span &s = m_spans[size_t(index)];
        return QStringView(m_chars.data() + s.offset, qsizetype(s.length));
    }
    // False for a value that is neither text nor null (a number, say).
    bool isText(int index) const { return m_spans[size_t(index)].text; }
    void clear();
    void reserve(qsizetype rows, qsizetype chars);
    void squeeze();
    qsizetype charCount() const { return qsizetype(m_chars.size()); }
    void append(const QVariant &value);
    void set(int index, const QVariant &value);
    void remove(int index);
    // The same from a cell of a column store, without making a QVariant.
    void append(const KavuColumnStore &column, int index);
    // The copy of a whole column: its block of characters folded at once, each text at the place
    // it has in the column.
    void assign(const KavuColumnStore &column);
    void set(int index, const KavuColumnStore &column, int row);

private:
    // Eight bytes per row: offset, length (a title is far below the limit) and the text mark.
    struct Span
    {
        std::uint64_t offset : 40;
        std::uint64_t length : 23;
        std::uint64_t text : 1;
    };
    Span store(QStringView text, bool isText);
    void compactIfWasteful();

    KavuCharBlock m_chars;
    std::vector<Span> m_spans;
    // Characters no row points at any more (edited texts); the block is rewritten when they win.
    qsizetype m_unused = 0;
};

// A filter that reads rows by position, so it can use the table's kept column copies. Every test
// of rows follows a prepare(); a scan of all rows calls test() from several threads at once.
class KavuRowFilter
{
public:
    virtual ~KavuRowFilter() = default;
    virtual void prepare(const KavuTable &table) = 0;
    virtual bool test(const KavuTable &table, int index) const = 0;
};

// The rows of one table as read from the file: ids in order, one store per column (the id column
// and the columns read on demand stay empty), and the kept copies the table asked for.
struct KavuTableRows
{
    QVector<qint64> ids;
    std::vector<KavuColumnStore> columns;
    std::vector<std::pair<int, KavuFoldedColumn>> foldedCopies;
    std::vector<std::pair<int, std::vector<qint64>>> idCopies;

    // Empty rows shaped for that table of the registry: its columns and the copies it keeps.
    static KavuTableRows shapedFor(int registryIndex);
    // Reads all rows of the table in id order through that connection; any thread may call it
    // with a connection of its own. On failure the rows are cleared and error says why.
    bool read(sqlite3 *db, const QString &tableName, const QStringList &fieldNames, QString *error);
};

// One catalogue table held in memory for the pages: all rows in id order, a filtered view of them,
// a current row and the edit buffer. Every write goes to SQLite first and reaches memory only when
// it succeeded. Big columns (cover pictures, description texts) stay in the file and are read for
// one row when asked for.
class KavuTable : public QObject
{
    Q_OBJECT
public:
    enum class State
    {
        Browse,
        Edit,
        Insert
    };

    explicit KavuTable(int registryIndex, QObject *parent = nullptr);
    ~KavuTable() override;

    int registryIndex() const { return m_registryIndex; }
    QString tableName() const;
    const QStringList &fieldNames() const;
    int fieldIndex(const QString &name) const;
    int columnCount() const;

    bool load();
    // The same with rows read beforehand (a read at start-up on another thread), shaped for this table.
    bool load(KavuTableRows &&rows);
    void clear();
    // Columns kept in memory are all but the id, cover pictures and description texts.
    static bool isLazyField(const QString &name);
    bool isOpen() const { return m_open; }
    QString lastError() const { return m_lastError; }

    // All rows, filtered or not.
    int allCount() const { return int(m_ids.size()); }
    // A copy of one row; the cell routines below read single values without building one.
    KavuRow rowAt(int index) const;
    QVariant cell(int index, int column) const;
    // The text of a text cell without a copy; empty for nulls, numbers and columns not kept.
    QStringView textAt(int index, int column) const;
    bool isNullAt(int index, int column) const;
    // The values of one kept column of all rows; nullptr for the id and the columns read on demand.
    const KavuColumnStore *columnStore(int column) const;
    // Bytes the rows take in memory.
    qsizetype memoryBytes() const;
    qint64 idAt(int index) const { return m_ids.at(index); }
    int indexOfId(qint64 id) const;
    // The text of a column of the row with that id; empty when there is no such row.
    QString textById(qint64 id, int column) const;

    // The rows that pass the filter (all rows while filtering is off).
    int rowCount() const { return int(m_visible.size()); }
    int visibleToIndex(int visibleRow) const { return m_visible.at(visibleRow); }
    KavuRow visibleRow(int visibleRow) const { return rowAt(m_visible.at(visibleRow)); }
    int currentVisibleRow() const { return m_current; }
    // Position of the current row counted from 1, -1 when there is none.
    int recNo() const { return m_current < 0 ? -1 : m_current + 1; }
    bool isEmpty() const { return m_visible.isEmpty(); }

    bool first();
    bool last();
    bool next();
    bool prior();
    bool moveBy(int distance);
    bool setRecNo(int recNo);
    bool moveToId(qint64 id);
    // First visible row whose column equals value exactly (letter case included).
    bool locate(const QString &field, const QVariant &value);

    qint64 currentId() const;
    QVariant value(int column) const;
    QVariant value(const QString &field) const;
    // Reads one column of any row from the file, also the columns that are not kept in memory.
    QVariant fetchValue(qint64 id, int column) const;

    State state() const { return m_state; }
    bool append();
    bool edit();
    void setValue(int column, const QVariant &value);
    void setValue(const QString &field, const QVariant &value);
    bool post();
    // Id of the row the last successful post wrote, also when the filter hides it.
    qint64 lastPostedId() const { return m_lastPostedId; }
    void cancel();
    bool deleteCurrent();
    // Changes columns of the row with that id, current or not.
    bool updateRow(qint64 id, const QList<int> &columns, const QVariantList &values);

    // Id of the first row whose column equals text exactly, -1 when none.
    qint64 findId(int column, const QString &text) const;
    // The first row whose column equals text exactly, else a new row with only that column set.
    // Returns its id, -1 on failure. The current row does not move.
    qint64 findOrCreate(int column, const QString &text);
    qint64 findOrCreate(const QString &field, const QString &text);

    // With refresh, a filtered table runs its rows through the new predicate at once.
    void setFilterPredicate(KavuFilterPredicate predicate, bool refresh = true);
    // The same for a filter by row position; replaces a predicate and the other way round.
    void setRowFilter(std::shared_ptr<KavuRowFilter> filter, bool refresh = true);
    bool hasFilterPredicate() const { return bool(m_predicate) || bool(m_rowFilter); }
    // Switching on in the background scans a large table as refilterInBackground does.
    void setFiltered(bool on, bool inBackground = false);
    bool isFiltered() const { return m_filtered; }
    // Runs every row through the predicate again.
    void refilter();
    // The same with the scan of a large table on worker threads, so that typing in a filter never
    // waits for a million rows: the rows shown stay as they are until the scan is done, then change
    // at once (reset, afterScroll, filterApplied). A newer filter replaces a scan still running;
    // any change of the rows of any table first waits for running scans and shows their result.
    // Small tables are filtered at once.
    void refilterInBackground();
    bool filterPending() const { return bool(m_scan); }
    // Waits for a running scan and shows its rows.
    void finishFilter();
    // Waits for the scans of every table; changes of the rows call it first.
    static void settleBackgroundFilters();

    // Copies of single columns kept in step with every write (load, insert, update, delete), for
    // filters that scan all rows. Asking again for a kept column costs nothing.
    void keepFoldedColumn(int column);
    // The link column as numbers, a missing value as 0.
    void keepIdColumn(int column);
    // Nullptr for a column that is not kept. Valid until the next keep call.
    const KavuFoldedColumn *foldedColumn(int column) const;
    const qint64 *idColumn(int column) const;

    // While disabled, attached views see one reset from disable to enable and no scroll signals.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disabled > 0; }
    // Grows with every change of the rows in memory (the same moments as dataModified).
    quint64 changeCount() const { return m_changes; }

signals:
    void afterScroll();
    void aboutToReset();
    void reset();
    void rowAboutToBeInserted(int visibleRow);
    void rowInserted(int visibleRow);
    void rowAboutToBeRemoved(int visibleRow);
    void rowRemoved(int visibleRow);
    void rowChanged(int visibleRow);
    // Any change of the rows, also while the controls are disabled.
    void dataModified();
    // A scan started by refilterInBackground is shown.
    void filterApplied();

private:
    bool isLazy(int column) const;
    bool passes(int index) const;
    void fillKept(int column);
    void keptAppend(int index);
    void keptUpdate(int index, const QList<int> &columns);
    void keptRemove(int index);
    void rebuildVisible();
    QVector<int> computeVisible();
    struct BackgroundScan;
    QVector<int> scanVisible(KavuRowFilter &filter, const std::atomic<bool> *cancelled) const;
    void showVisible(QVector<int> visible);
    void abandonScan();
    void waitForScansOf(const KavuRowFilter *filter);
    void scrolled();
    void beginReset();
    void endReset();
    bool insertRow(const QList<int> &columns, const QVariantList &values, qint64 *newId);
    bool readRows(QString *error);
    // Takes over rows read elsewhere; copies this table keeps are kept.
    void adoptRows(KavuTableRows &rows);
    bool loadWith(const std::function<bool(QString *)> &read);
    void clearRows();
    bool fail(const QString &error);
    void modified();

    int m_registryIndex;
    // Per column: read from the file on demand only.
    std::vector<bool> m_lazy;
    bool m_open = false;
    // One store per column in table order; the id column and the columns read on demand stay empty.
    std::vector<KavuColumnStore> m_columns;
    QVector<qint64> m_ids;
    QVector<int> m_visible;
    int m_current = -1;
    State m_state = State::Browse;
    KavuRow m_buffer;
    QVector<bool> m_modified;
    KavuFilterPredicate m_predicate;
    std::shared_ptr<KavuRowFilter> m_rowFilter;
    std::vector<std::pair<int, KavuFoldedColumn>> m_foldedCopies;
    std::vector<std::pair<int, std::vector<qint64>>> m_idCopies;
    bool m_filtered = false;
    std::shared_ptr<BackgroundScan> m_scan;
    // Scans replaced by newer ones: told to stop, still reading the rows until they have.
    std::vector<std::shared_ptr<BackgroundScan>> m_abandoned;
    int m_disabled = 0;
    QString m_lastError;
    qint64 m_lastPostedId = -1;
    quint64 m_changes = 0;
};
