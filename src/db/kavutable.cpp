/*
 * Keeps a whole SQLite table in memory for browsing and filtering. Ids are held in ascending order
 * in m_ids, with one KavuColumnStore per field whose row i belongs to m_ids[i]. m_visible lists,
 * in ascending order, the row indices that pass the current filter. Rows are read by KavuTableRows
 * through the sqlite3 API and then swapped in. Inserts, updates and deletes run as SQL through
 * QSqlQuery first, then are mirrored into the stores, the kept folded and id copies, and
 * m_visible, with row signals around each change.
 */
#include "db/kavutable.h"

#include "db/database.h"
#include "db/dberrortext.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>

namespace {

const TTable_Construct &entry(int index)
{
    return MyABS_Tables.atable_construct.at(size_t(index));
}

// A link as the filter reads it: a missing value is 0, which no row has.
qint64 idOf(const KavuColumnStore &column, int index)
{
    switch (column.kind(index)) {
    case KavuColumnStore::Null:
        return 0;
    case KavuColumnStore::Int:
        return column.integer(index);
    default:
        // Other kinds are converted by QVariant, so a text that is no number also gives 0.
        return column.value(index).toLongLong();
    }
}

} // namespace

KavuTable::KavuTable(int registryIndex, QObject *parent) : QObject(parent), m_registryIndex(registryIndex)
{
    // m_lazy has one entry per registry field, and its size is what columnCount reports.
    for (const QString &name : fieldNames())
        m_lazy.push_back(isLazyField(name));
    m_buffer.resize(columnCount());
    m_modified.resize(columnCount());
    KavuTableRows shape = KavuTableRows::shapedFor(registryIndex);
    // Adopting an empty shaped set creates the folded copies this table always keeps, before any
    // read.
    adoptRows(shape);
}

KavuTableRows KavuTableRows::shapedFor(int registryIndex)
{
    KavuTableRows rows;
    // One store per field including the id. read never fills store 0, because ids live in ids.
    rows.columns.resize(size_t(entry(registryIndex).FieldNames.size()));
    // Author and publisher names are tested once per filter; their copies are cheapest to make
    // while the rows are read. The book table gets its copies when a filter first needs them.
    auto folded = [&rows](int column) { rows.foldedCopies.emplace_back(column, KavuFoldedColumn()); };
    if (registryIndex == KT_Authors) {
        folded(1);
        folded(2);
    } else if (registryIndex == KT_Publishers) {
        folded(1);
    }
    return rows;
}

QString KavuTable::tableName() const
{
    return entry(m_registryIndex).TableName;
}

const QStringList &KavuTable::fieldNames() const
{
    return entry(m_registryIndex).FieldNames;
}

int KavuTable::fieldIndex(const QString &name) const
{
    // -1 when no field has that name.
    return int(fieldNames().indexOf(name));
}

int KavuTable::columnCount() const
{
    return int(m_lazy.size());
}

bool KavuTable::isLazyField(const QString &name)
{
    return name == QLatin1String("thumbnail_picture") || name == QLatin1String("description_memo");
}

bool KavuTable::isLazy(int column) const
{
    return m_lazy[size_t(column)];
}

bool KavuTable::fail(const QString &error)
{
    // Returning false lets callers write return fail(...) in one step.
    m_lastError = DatabaseErrorText(error);
    return false;
}

void KavuTable::modified()
{
    ++m_changes;
    emit dataModified();
}

void KavuTable::beginReset()
{
    // While controls are disabled, reset and scroll signals are dropped. enableControls sends a
    // single reset at the end instead.
    if (!m_disabled)
        emit aboutToReset();
}

void KavuTable::endReset()
{
    if (!m_disabled)
        emit reset();
}

void KavuTable::scrolled()
{
    if (!m_disabled)
        emit afterScroll();
}

void KavuTable::clearRows()
{
    // Swapping frees the memory at once; a table that shrinks should not keep its old size.
    QVector<qint64>().swap(m_ids);
    // Stores and copies are emptied but kept, so the list of columns with copies survives a
    // reload.
    for (KavuColumnStore &column : m_columns)
        column.clear();
    for (auto &copy : m_foldedCopies)
        copy.second.clear();
    for (auto &copy : m_idCopies)
        std::vector<qint64>().swap(copy.second);
}

// Reads all rows in id order with one forward pass of SQLite's own cursor, each value straight into
// its column store.
bool KavuTableRows::read(sqlite3 *db, const QString &tableName, const QStringList &fieldNames, QString *error)
{
    if (!db) {
        *error = KavuTable::tr("The catalogue is not open.");
        return false;
    }
    QStringList names;
    std::vector<int> kept;
    // Field 0 is the id, selected separately, and lazy fields are never read. kept[k] records
    // which store the query's column k+1 fills.
    for (int c = 1; c < int(fieldNames.size()); ++c) {
        if (!KavuTable::isLazyField(fieldNames.at(c))) {
            names << fieldNames.at(c);
            kept.push_back(c);
        }
    }
    const QByteArray table = tableName.toUtf8();
    // The count sizes every store once instead of growing it step by step.
    qint64 rows = 0;
    sqlite3_stmt *statement = nullptr;
    // If the count fails, rows stays 0 and the stores simply grow as rows arrive.
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM " + table, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        rows = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    statement = nullptr;
    ids.reserve(rows);
    // Texts get their room once the first rows tell how long they are.
    constexpr qsizetype sampleRows = 1024;
    // A first guess of 32 units per row for at most 1024 rows. It is replaced after the sample
    // below.
    for (int c : kept)
        columns[size_t(c)].reserve(rows, std::min<qsizetype>(rows, sampleRows) * 32);
    for (auto &copy : foldedCopies)
        copy.second.reserve(rows, std::min<qsizetype>(rows, sampleRows) * 32);
    for (auto &copy : idCopies)
        copy.second.reserve(size_t(rows));

    const QByteArray sql = "SELECT id" + QByteArray(names.isEmpty() ? "" : ",") +
                           names.join(QLatin1Char(',')).toUtf8() + " FROM " + table + " ORDER BY id";
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(statement);
        return false;
    }
    int step = SQLITE_ROW;
    // Each row appends exactly one value to every kept store, so all stores stay aligned with ids.
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        ids.append(sqlite3_column_int64(statement, 0));
        for (size_t k = 0; k < kept.size(); ++k) {
            const int at = int(k) + 1;
            KavuColumnStore &column = columns[size_t(kept[k])];
            switch (sqlite3_column_type(statement, at)) {
            case SQLITE_INTEGER:
                column.appendInt(sqlite3_column_int64(statement, at));
                break;
            case SQLITE_FLOAT:
                column.appendReal(sqlite3_column_double(statement, at));
                break;
            case SQLITE_TEXT: {
                const char *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, at));
                column.appendUtf8(text, sqlite3_column_bytes(statement, at));
                break;
            }
            case SQLITE_BLOB: {
                const char *bytes = static_cast<const char *>(sqlite3_column_blob(statement, at));
                column.appendBlob(QByteArray(bytes, sqlite3_column_bytes(statement, at)));
                break;
            }
            // SQLITE_NULL lands here.
            default:
                column.appendNull();
                break;
            }
        }
        const int index = int(ids.size()) - 1;
        for (auto &copy : foldedCopies)
            copy.second.append(columns[size_t(copy.first)], index);
        for (auto &copy : idCopies)
            copy.second.push_back(idOf(columns[size_t(copy.first)], index));
        // Runs once, after exactly 1024 rows. E.g. 40,000 units sampled from 1,000,000 rows give
        // 40000 * 1000000 / 1024 = 39,062,500. Times 9/8 that is 43,945,312, plus 64.
        if (ids.size() == sampleRows && rows > sampleRows) {
            // A block grown step by step would end up to half too big.
            const auto expected = [rows](qsizetype sampled) { return sampled * rows / sampleRows * 9 / 8 + 64; };
            for (int c : kept)
                columns[size_t(c)].reserve(rows, expected(columns[size_t(c)].charCount()));
            for (auto &copy : foldedCopies)
                copy.second.reserve(rows, expected(copy.second.charCount()));
        }
    }
    // Anything but SQLITE_DONE, including an error midway, counts as failure.
    const bool ok = step == SQLITE_DONE;
    if (!ok)
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    if (!ok) {
        // Half a table would look like a complete one.
        ids.clear();
        for (KavuColumnStore &column : columns)
            column.clear();
        for (auto &copy : foldedCopies)
            copy.second.clear();
        for (auto &copy : idCopies)
            copy.second.clear();
        return false;
    }
    // The estimate above leaves up to an eighth unused.
    ids.squeeze();
    for (KavuColumnStore &column : columns)
        column.squeeze();
    for (auto &copy : foldedCopies)
        copy.second.squeeze();
    return true;
}

bool KavuTable::readRows(QString *error)
{
    KavuTableRows rows = KavuTableRows::shapedFor(m_registryIndex);
    // On failure nothing is adopted; loadWith has already cleared the table.
    if (!rows.read(CatalogueSqliteHandle(), tableName(), fieldNames(), error))
        return false;
    adoptRows(rows);
    return true;
}

void KavuTable::adoptRows(KavuTableRows &rows)
{
    // The columns this table keeps copies of are noted before the swap, because the incoming rows
    // may carry a different set.
    std::vector<int> folded;
    std::vector<int> idCopies;
    for (const auto &copy : m_foldedCopies)
        folded.push_back(copy.first);
    for (const auto &copy : m_idCopies)
        idCopies.push_back(copy.first);
    // Swapping hands the previous data to rows, which releases it when destroyed.
    m_ids.swap(rows.ids);
    m_columns.swap(rows.columns);
    m_foldedCopies.swap(rows.foldedCopies);
    m_idCopies.swap(rows.idCopies);
    // Copies this table keeps beyond those read with the rows are made from the rows now.
    for (int column : folded) {
        // A copy the incoming rows lack is created and filled from the adopted stores, so copies
        // requested earlier survive a reload.
        if (!foldedColumn(column)) {
            m_foldedCopies.emplace_back(column, KavuFoldedColumn());
            fillKept(column);
        }
    }
    for (int column : idCopies) {
        if (!idColumn(column)) {
            m_idCopies.emplace_back(column, std::vector<qint64>());
            fillKept(column);
        }
    }
}

bool KavuTable::load()
{
    return loadWith([this](QString *error) { return readRows(error); });
}

bool KavuTable::load(KavuTableRows &&rows)
{
    // Adopts rows prepared elsewhere; the read step always succeeds.
    return loadWith([this, &rows](QString *) {
        adoptRows(rows);
        return true;
    });
}

bool KavuTable::loadWith(const std::function<bool(QString *)> &read)
{
    // Every method here that changes rows or copies calls settleBackgroundFilters first.
    settleBackgroundFilters();
    m_lastError.clear();
    if (m_state != State::Browse)
        cancel();
    // The current row's id is remembered so the cursor can return to it after the reload.
    const qint64 keepId = currentId();
    beginReset();
    clearRows();
    m_current = -1;
    QString error;
    const bool ok = read(&error);
    m_open = ok;
    // A failed read is cleared again and the table stays closed.
    if (!ok) {
        // Half a table would look like a complete one.
        clearRows();
        m_lastError = error;
    }
    rebuildVisible();
    if (!m_visible.isEmpty()) {
        m_current = 0;
        if (keepId >= 0) {
            const int index = indexOfId(keepId);
            // m_visible is ascending, so a binary search finds the remembered row. If it is gone
            // or filtered out, the cursor stays on the first row.
            const auto it = std::lower_bound(m_visible.cbegin(), m_visible.cend(), index);
            if (index >= 0 && it != m_visible.cend() && *it == index)
                m_current = int(it - m_visible.cbegin());
        }
    }
    endReset();
    modified();
    scrolled();
    return ok;
}

void KavuTable::clear()
{
    settleBackgroundFilters();
    beginReset();
    clearRows();
    // Unlike clearRows, this also empties the visible list and marks the table closed.
    QVector<int>().swap(m_visible);
    m_current = -1;
    m_state = State::Browse;
    m_open = false;
    endReset();
    modified();
}

int KavuTable::indexOfId(qint64 id) const
{
    // Requires m_ids ascending, which ORDER BY id and the insert-at-end rule keep. E.g. with ids
    // 3, 7, 9, id 7 gives index 1 and id 8 gives -1.
    const auto it = std::lower_bound(m_ids.cbegin(), m_ids.cend(), id);
    if (it == m_ids.cend() || *it != id)
        return -1;
    return int(it - m_ids.cbegin());
}

QString KavuTable::textById(qint64 id, int column) const
{
    const int index = indexOfId(id);
    return index < 0 ? QString() : cell(index, column).toString();
}

KavuRow KavuTable::rowAt(int index) const
{
    KavuRow row(columnCount());
    for (int c = 0; c < columnCount(); ++c)
        row[c] = cell(index, c);
    return row;
}

QVariant KavuTable::cell(int index, int column) const
{
    // Column 0 is always the id. Lazy or out-of-range columns give an invalid QVariant.
    if (column == 0)
        return QVariant(qlonglong(m_ids.at(index)));
    if (column < 0 || column >= columnCount() || isLazy(column))
        return {};
    return m_columns[size_t(column)].value(index);
}

QStringView KavuTable::textAt(int index, int column) const
{
    // Column 0 has no text. The view points into the store without copying.
    if (column <= 0 || column >= columnCount() || isLazy(column))
        return {};
    return m_columns[size_t(column)].text(index);
}

bool KavuTable::isNullAt(int index, int column) const
{
    // The id is never null. Lazy and unknown columns always read as null.
    if (column == 0)
        return false;
    if (column < 0 || column >= columnCount() || isLazy(column))
        return true;
    return m_columns[size_t(column)].isNull(index);
}

const KavuColumnStore *KavuTable::columnStore(int column) const
{
    if (column <= 0 || column >= columnCount() || isLazy(column))
        return nullptr;
    return &m_columns[size_t(column)];
}

qsizetype KavuTable::memoryBytes() const
{
    // Only ids, the visible list and the stores are counted; folded and id copies are not.
    qsizetype total = m_ids.size() * qsizetype(sizeof(qint64)) + m_visible.size() * qsizetype(sizeof(int));
    for (const KavuColumnStore &column : m_columns)
        total += column.bytes();
    return total;
}

bool KavuTable::passes(int index) const
{
    if (!m_filtered)
        return true;
    // A row filter is prepared before each test. Without one, the predicate gets a full copy of
    // the row with lazy fields empty.
    if (m_rowFilter) {
        m_rowFilter->prepare(*this);
        return m_rowFilter->test(*this, index);
    }
    return !m_predicate || m_predicate(rowAt(index));
}

void KavuTable::fillKept(int column)
{
    // All copies of this column are rebuilt from scratch over every row.
    const KavuColumnStore &store = m_columns[size_t(column)];
    for (auto &copy : m_foldedCopies) {
        if (copy.first != column)
            continue;
        copy.second.assign(store);
    }
    for (auto &copy : m_idCopies) {
        if (copy.first != column)
            continue;
        copy.second.clear();
        copy.second.reserve(size_t(allCount()));
        for (int i = 0; i < allCount(); ++i)
            copy.second.push_back(idOf(store, i));
    }
}

// Must run after the stores have their new row at index, because the copies read from them.
void KavuTable::keptAppend(int index)
{
    for (auto &copy : m_foldedCopies)
        copy.second.append(m_columns[size_t(copy.first)], index);
    for (auto &copy : m_idCopies)
        copy.second.push_back(idOf(m_columns[size_t(copy.first)], index));
}

void KavuTable::keptUpdate(int index, const QList<int> &columns)
{
    // Only copies of the columns named in the update are refreshed.
    for (auto &copy : m_foldedCopies) {
        if (columns.contains(copy.first))
            copy.second.set(index, m_columns[size_t(copy.first)], index);
    }
    for (auto &copy : m_idCopies) {
        if (columns.contains(copy.first))
            copy.second[size_t(index)] = idOf(m_columns[size_t(copy.first)], index);
    }
}

void KavuTable::keptRemove(int index)
{
    for (auto &copy : m_foldedCopies)
        copy.second.remove(index);
    for (auto &copy : m_idCopies)
        copy.second.erase(copy.second.begin() + index);
}

void KavuTable::keepFoldedColumn(int column)
{
    // Does nothing for an invalid, lazy or already kept column.
    if (column < 0 || column >= columnCount() || isLazy(column) || foldedColumn(column))
        return;
    settleBackgroundFilters();
    m_foldedCopies.emplace_back(column, KavuFoldedColumn());
    fillKept(column);
}

void KavuTable::keepIdColumn(int column)
{
    if (column < 0 || column >= columnCount() || isLazy(column) || idColumn(column))
        return;
    settleBackgroundFilters();
    m_idCopies.emplace_back(column, std::vector<qint64>());
    fillKept(column);
}

const KavuFoldedColumn *KavuTable::foldedColumn(int column) const
{
    for (const auto &copy : m_foldedCopies) {
        if (copy.first == column)
            return &copy.second;
    }
    return nullptr;
}

const qint64 *KavuTable::idColumn(int column) const
{
    for (const auto &copy : m_idCopies) {
        if (copy.first == column)
            return copy.second.data();
    }
    return nullptr;
}

bool KavuTable::insertRow(const QList<int> &columns, const QVariantList &values, qint64 *newId)
{
    settleBackgroundFilters();
    QStringList names;
    QStringList marks;
    for (int c : columns) {
        names << fieldNames().at(c);
        marks << QStringLiteral("?");
    }
    // With no columns, the DEFAULT VALUES form is used. Otherwise there is one ? per column, bound
    // below in the order of values, which must match columns.
    const QString sql =
        names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tableName())
                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(tableName(), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    QSqlQuery query(MyABS_Database.aDataBase);
    if (!query.prepare(sql))
        return fail(query.lastError().text());
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec())
        return fail(query.lastError().text());
    KavuTransaction::noteWrite(this);
    const qint64 id = query.lastInsertId().toLongLong();
    // AUTOINCREMENT hands out ever larger ids, so the new row belongs at the end.
    m_ids.append(id);
    // Column 0 is skipped because the id went to m_ids. Columns not given get a null in memory.
    for (int c = 1; c < columnCount(); ++c) {
        if (isLazy(c))
            continue;
        const qsizetype at = columns.indexOf(c);
        if (at >= 0)
            m_columns[size_t(c)].append(values.at(at));
        else
            m_columns[size_t(c)].appendNull();
    }
    const int index = allCount() - 1;
    keptAppend(index);
    // The new index is above every visible index, so appending keeps m_visible ascending.
    if (passes(index)) {
        const int v = int(m_visible.size());
        if (!m_disabled)
            emit rowAboutToBeInserted(v);
        m_visible.append(index);
        if (!m_disabled)
            emit rowInserted(v);
    }
    modified();
    *newId = id;
    return true;
}

bool KavuTable::post()
{
    m_lastError.clear();
    // Posting in browse mode has nothing to write and counts as success.
    if (m_state == State::Browse)
        return true;
    QList<int> columns;
    QVariantList values;
    // Only fields flagged in m_modified are written; column 0 never is.
    for (int c = 1; c < columnCount(); ++c) {
        if (m_modified.at(c)) {
            columns << c;
            values << m_buffer.at(c);
        }
    }
    if (m_state == State::Edit) {
        const qint64 id = currentId();
        // On failure the edit state is left as it was, because cancel is reached only on success.
        if (!updateRow(id, columns, values))
            return false;
        m_lastPostedId = id;
        cancel();
        return true;
    }
    qint64 id = -1;
    if (!insertRow(columns, values, &id))
        return false;
    m_lastPostedId = id;
    cancel();
    moveToId(id);
    return true;
}

bool KavuTable::updateRow(qint64 id, const QList<int> &columns, const QVariantList &values)
{
    settleBackgroundFilters();
    const int index = indexOfId(id);
    if (index < 0)
        return fail(tr("The row %1 of %2 does not exist.").arg(id).arg(tableName()));
    // With no columns nothing is written, but the row is still refiltered and a change is
    // signalled.
    if (!columns.isEmpty()) {
        QStringList sets;
        for (int c : columns)
            sets << fieldNames().at(c) + QStringLiteral(" = ?");
        QSqlQuery query(MyABS_Database.aDataBase);
        if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?")
                               .arg(tableName(), sets.join(QLatin1Char(',')))))
            return fail(query.lastError().text());
        for (const QVariant &v : values)
            query.addBindValue(v);
        query.addBindValue(id);
        if (!query.exec())
            return fail(query.lastError().text());
        KavuTransaction::noteWrite(this);
        // Lazy fields are written to the database but have no store to update.
        for (int i = 0; i < columns.size(); ++i) {
            if (!isLazy(columns.at(i)))
                m_columns[size_t(columns.at(i))].set(index, values.at(i));
        }
        keptUpdate(index, columns);
    }
    // v is the row's position in m_visible if shown, or its insertion point if not.
    const auto it = std::lower_bound(m_visible.cbegin(), m_visible.cend(), index);
    const bool shown = it != m_visible.cend() && *it == index;
    const int v = int(it - m_visible.cbegin());
    if (shown && !passes(index)) {
        if (!m_disabled)
            emit rowAboutToBeRemoved(v);
        m_visible.remove(v);
        // Rows behind the removed one move up; a removed current row hands over to the next.
        if (m_current > v || m_current >= rowCount())
            --m_current;
        if (!m_disabled)
            emit rowRemoved(v);
        scrolled();
    } else if (!shown && passes(index)) {
        if (!m_disabled)
            emit rowAboutToBeInserted(v);
        m_visible.insert(v, index);
        // A new row at or before the current position pushes the current one place down.
        if (m_current >= v)
            ++m_current;
        if (!m_disabled)
            emit rowInserted(v);
    } else if (shown && !m_disabled) {
        emit rowChanged(v);
    }
    modified();
    return true;
}

bool KavuTable::deleteCurrent()
{
    settleBackgroundFilters();
    m_lastError.clear();
    if (m_state != State::Browse)
        cancel();
    const qint64 id = currentId();
    if (id < 0)
        return fail(tr("There is no current row to delete."));
    QSqlQuery query(MyABS_Database.aDataBase);
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(tableName()));
    query.addBindValue(id);
    if (!query.exec())
        return fail(query.lastError().text());
    KavuTransaction::noteWrite(this);
    // Memory changes only after the database delete succeeded.
    const int index = m_visible.at(m_current);
    const int v = m_current;
    if (!m_disabled)
        emit rowAboutToBeRemoved(v);
    m_ids.remove(index);
    for (int c = 1; c < columnCount(); ++c) {
        if (!isLazy(c))
            m_columns[size_t(c)].remove(index);
    }
    keptRemove(index);
    m_visible.remove(v);
    // Rows after the deleted one move down one place in the stores, so every later visible index
    // drops by one. Because m_visible is ascending, those are exactly the entries after v.
    for (int i = v; i < m_visible.size(); ++i)
        --m_visible[i];
    // When the deleted row was the last, the current moves to the new last one.
    if (m_current >= rowCount())
        m_current = rowCount() - 1;
    if (!m_disabled)
        emit rowRemoved(v);
    modified();
    scrolled();
    return true;
}

qint64 KavuTable::findId(int column, const QString &text) const
{
    if (column <= 0 || column >= columnCount())
        return -1;
    // Lazy columns are not in memory, so the database answers, lowest id first.
    if (isLazy(column)) {
        QSqlQuery query(MyABS_Database.aDataBase);
        query.prepare(QStringLiteral("SELECT id FROM %1 WHERE %2 = ? ORDER BY id LIMIT 1")
                          .arg(tableName(), fieldNames().at(column)));
        query.addBindValue(text);
        if (query.exec() && query.next())
            return query.value(0).toLongLong();
        return -1;
    }
    const KavuColumnStore &store = m_columns[size_t(column)];
    // Rows are scanned in id order, so the first match has the lowest id. The comparison is exact,
    // not folded.
    for (int i = 0; i < allCount(); ++i) {
        switch (store.kind(i)) {
        case KavuColumnStore::Null:
            break;
        case KavuColumnStore::Text:
        case KavuColumnStore::LongText:
            if (store.text(i) == text)
                return m_ids.at(i);
            break;
        default:
            // Numbers are compared through their text form.
            if (store.value(i).toString() == text)
                return m_ids.at(i);
            break;
        }
    }
    return -1;
}

qint64 KavuTable::findOrCreate(int column, const QString &text)
{
    m_lastError.clear();
    // Also catches an unknown field name, for which fieldIndex gives -1.
    if (column <= 0 || column >= columnCount()) {
        fail(tr("Unknown column."));
        return -1;
    }
    const qint64 found = findId(column, text);
    if (found >= 0)
        return found;
    qint64 id = -1;
    // The new row sets only this column; the others are null in memory.
    if (!insertRow({column}, {text}, &id))
        return -1;
    return id;
}

qint64 KavuTable::findOrCreate(const QString &field, const QString &text)
{
    return findOrCreate(fieldIndex(field), text);
}

void KavuTable::disableControls()
{
    // Calls nest: only the first disable announces a reset, and the matching last enable sends it.
    if (m_disabled++ == 0)
        emit aboutToReset();
}

void KavuTable::enableControls()
{
    // An enable without a matching disable is ignored.
    if (m_disabled == 0)
        return;
    if (--m_disabled == 0)
        emit reset();
}
