#include "db/kavutable.h"

#include "db/database.h"
#include "db/dberrortext.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

namespace {

const TTable_Construct &entry(int index)
{
    return MyABS_Tables.atable_construct.at(size_t(index));
}

// The filter reads text columns only; other values (numbers, nulls) are treated as empty text.
const QString &textOf(const QVariant &value)
{
    static const QString empty;
    if (value.typeId() == QMetaType::QString)
        return *static_cast<const QString *>(value.constData());
    return empty;
}

qint64 idOf(const QVariant &value)
{
    return value.isNull() ? 0 : value.toLongLong();
}

// Below this many rows a scan is quicker than handing blocks to other threads.
constexpr int kParallelRows = 16384;
constexpr int kBlockRows = 8192;

} // namespace

void KavuFoldedColumn::clear()
{
    m_chars.clear();
    m_spans.clear();
    m_unused = 0;
}

void KavuFoldedColumn::reserve(qsizetype rows)
{
    m_spans.reserve(size_t(rows));
    m_chars.reserve(size_t(rows) * 24);
}

KavuFoldedColumn::Span KavuFoldedColumn::store(const QVariant &value)
{
    const QString &text = textOf(value);
    const Span span{qsizetype(m_chars.size()), text.size(),
                    value.isNull() || value.typeId() == QMetaType::QString};
    m_chars.resize(m_chars.size() + size_t(text.size()));
    const char16_t *from = reinterpret_cast<const char16_t *>(text.constData());
    char16_t *to = m_chars.data() + span.offset;
    for (qsizetype i = 0; i < text.size(); ++i)
        to[i] = kavuFoldAZ(from[i]);
    return span;
}

void KavuFoldedColumn::append(const QVariant &value)
{
    m_spans.push_back(store(value));
}

void KavuFoldedColumn::set(int index, const QVariant &value)
{
    m_unused += m_spans[size_t(index)].length;
    m_spans[size_t(index)] = store(value);
    compactIfWasteful();
}

void KavuFoldedColumn::compactIfWasteful()
{
    if (m_unused > 4096 && m_unused * 2 > qsizetype(m_chars.size())) {
        // Rewrite the block in row order, leaving out the texts that were replaced.
        std::vector<char16_t> chars;
        chars.reserve(m_chars.size() - size_t(m_unused));
        for (Span &s : m_spans) {
            const qsizetype offset = qsizetype(chars.size());
            chars.insert(chars.end(), m_chars.begin() + s.offset, m_chars.begin() + s.offset + s.length);
            s.offset = offset;
        }
        m_chars.swap(chars);
        m_unused = 0;
    }
}

void KavuFoldedColumn::remove(int index)
{
    m_unused += m_spans[size_t(index)].length;
    m_spans.erase(m_spans.begin() + index);
    compactIfWasteful();
}

KavuTable::KavuTable(int registryIndex, QObject *parent) : QObject(parent), m_registryIndex(registryIndex)
{
    m_buffer.resize(columnCount());
    m_modified.resize(columnCount());
    // The book list filter scans these columns of all books at every key typed; their copies are
    // cheapest to make while the rows are read.
    // Author and publisher names are tested once per filter.
    if (registryIndex == KT_Books) {
        keepFoldedColumn(BC_book_name);
        keepFoldedColumn(BC_book_borrowto);
        keepIdColumn(BC_book_author);
        keepIdColumn(BC_book_publisher);
    } else if (registryIndex == KT_Authors) {
        keepFoldedColumn(1);
        keepFoldedColumn(2);
    } else if (registryIndex == KT_Publishers) {
        keepFoldedColumn(1);
    }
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
    return int(fieldNames().indexOf(name));
}

int KavuTable::columnCount() const
{
    return int(fieldNames().size());
}

bool KavuTable::isLazy(int column) const
{
    const QString &name = fieldNames().at(column);
    return name == QLatin1String("thumbnail_picture") || name == QLatin1String("description_memo");
}

bool KavuTable::fail(const QString &error)
{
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

void KavuTable::addLoadedRow(qint64 id, const KavuRow &row)
{
    m_rows.append(row);
    m_ids.append(id);
    keptAppend(row);
}

bool KavuTable::load()
{
    m_lastError.clear();
    if (m_state != State::Browse)
        cancel();
    const qint64 keepId = currentId();
    QStringList columns;
    for (int c = 0; c < columnCount(); ++c)
        columns << (isLazy(c) ? QStringLiteral("NULL") : fieldNames().at(c));
    QSqlQuery query(MyABS_Database.aDataBase);
    query.setForwardOnly(true);
    const bool ok = query.exec(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY id").arg(columns.join(QLatin1Char(',')), tableName()));
    beginReset();
    m_rows.clear();
    m_ids.clear();
    for (auto &copy : m_foldedCopies)
        copy.second.clear();
    for (auto &copy : m_idCopies)
        copy.second.clear();
    m_current = -1;
    m_open = ok;
    if (ok) {
        const int n = columnCount();
        KavuRow row(n);
        while (query.next()) {
            for (int c = 0; c < n; ++c)
                row[c] = query.value(c);
            addLoadedRow(row.at(0).toLongLong(), row);
        }
    } else {
        m_lastError = query.lastError().text();
    }
    rebuildVisible();
    if (!m_visible.isEmpty()) {
        m_current = 0;
        if (keepId >= 0) {
            const int index = indexOfId(keepId);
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
    beginReset();
    m_rows.clear();
    m_ids.clear();
    m_visible.clear();
    for (auto &copy : m_foldedCopies)
        copy.second.clear();
    for (auto &copy : m_idCopies)
        copy.second.clear();
    m_current = -1;
    m_state = State::Browse;
    m_open = false;
    endReset();
    modified();
}

int KavuTable::indexOfId(qint64 id) const
{
    const auto it = std::lower_bound(m_ids.cbegin(), m_ids.cend(), id);
    if (it == m_ids.cend() || *it != id)
        return -1;
    return int(it - m_ids.cbegin());
}

QString KavuTable::textById(qint64 id, int column) const
{
    const int index = indexOfId(id);
    return index < 0 ? QString() : m_rows.at(index).at(column).toString();
}

bool KavuTable::passes(int index) const
{
    if (!m_filtered)
        return true;
    if (m_rowFilter) {
        m_rowFilter->prepare(*this);
        return m_rowFilter->test(*this, index);
    }
    return !m_predicate || m_predicate(m_rows.at(index));
}

void KavuTable::rebuildVisible()
{
    m_visible.clear();
    const int count = int(m_rows.size());
    m_visible.reserve(count);
    if (!m_filtered || !m_rowFilter) {
        for (int i = 0; i < count; ++i) {
            if (passes(i))
                m_visible.append(i);
        }
        return;
    }
    m_rowFilter->prepare(*this);
    const KavuRowFilter &filter = *m_rowFilter;
    std::vector<char> pass(size_t(count), 0);
    auto scan = [this, &filter, &pass, count](int first) {
        const int end = std::min(count, first + kBlockRows);
        for (int i = first; i < end; ++i)
            pass[size_t(i)] = filter.test(*this, i);
    };
    if (count < kParallelRows) {
        for (int first = 0; first < count; first += kBlockRows)
            scan(first);
    } else {
        std::vector<int> blocks;
        for (int first = 0; first < count; first += kBlockRows)
            blocks.push_back(first);
        QtConcurrent::blockingMap(blocks, scan);
    }
    for (int i = 0; i < count; ++i) {
        if (pass[size_t(i)])
            m_visible.append(i);
    }
}

void KavuTable::fillKept(int column)
{
    for (auto &copy : m_foldedCopies) {
        if (copy.first != column)
            continue;
        copy.second.clear();
        copy.second.reserve(m_rows.size());
        for (const KavuRow &row : std::as_const(m_rows))
            copy.second.append(row.at(column));
    }
    for (auto &copy : m_idCopies) {
        if (copy.first != column)
            continue;
        copy.second.clear();
        copy.second.reserve(size_t(m_rows.size()));
        for (const KavuRow &row : std::as_const(m_rows))
            copy.second.push_back(idOf(row.at(column)));
    }
}

void KavuTable::keptAppend(const KavuRow &row)
{
    for (auto &copy : m_foldedCopies)
        copy.second.append(row.at(copy.first));
    for (auto &copy : m_idCopies)
        copy.second.push_back(idOf(row.at(copy.first)));
}

void KavuTable::keptUpdate(int index, const QList<int> &columns)
{
    const KavuRow &row = m_rows.at(index);
    for (auto &copy : m_foldedCopies) {
        if (columns.contains(copy.first))
            copy.second.set(index, row.at(copy.first));
    }
    for (auto &copy : m_idCopies) {
        if (columns.contains(copy.first))
            copy.second[size_t(index)] = idOf(row.at(copy.first));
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
    if (column < 0 || column >= columnCount() || isLazy(column) || foldedColumn(column))
        return;
    m_foldedCopies.emplace_back(column, KavuFoldedColumn());
    fillKept(column);
}

void KavuTable::keepIdColumn(int column)
{
    if (column < 0 || column >= columnCount() || isLazy(column) || idColumn(column))
        return;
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

bool KavuTable::first()
{
    return setRecNo(1);
}

bool KavuTable::last()
{
    return setRecNo(rowCount());
}

bool KavuTable::next()
{
    return moveBy(1);
}

bool KavuTable::prior()
{
    return moveBy(-1);
}

bool KavuTable::moveBy(int distance)
{
    if (m_visible.isEmpty())
        return setRecNo(0);
    const int target = m_current + distance;
    setRecNo(std::clamp(target, 0, rowCount() - 1) + 1);
    return target >= 0 && target < rowCount();
}

bool KavuTable::setRecNo(int recNo)
{
    if (m_state != State::Browse)
        cancel();
    if (m_visible.isEmpty()) {
        m_current = -1;
        scrolled();
        return false;
    }
    const int wanted = std::clamp(recNo, 1, rowCount()) - 1;
    m_current = wanted;
    scrolled();
    return recNo == wanted + 1;
}

bool KavuTable::moveToId(qint64 id)
{
    const int index = indexOfId(id);
    const auto it = std::lower_bound(m_visible.cbegin(), m_visible.cend(), index);
    if (index < 0 || it == m_visible.cend() || *it != index)
        return false;
    return setRecNo(int(it - m_visible.cbegin()) + 1);
}

bool KavuTable::locate(const QString &field, const QVariant &value)
{
    const int column = fieldIndex(field);
    if (column < 0)
        return false;
    if (isLazy(column)) {
        for (int v = 0; v < m_visible.size(); ++v) {
            if (fetchValue(m_ids.at(m_visible.at(v)), column) == value)
                return setRecNo(v + 1);
        }
        return false;
    }
    const bool text = value.typeId() == QMetaType::QString;
    for (int v = 0; v < m_visible.size(); ++v) {
        const QVariant &cell = m_rows.at(m_visible.at(v)).at(column);
        if (cell.isNull() != value.isNull())
            continue;
        if (text ? cell.toString() == value.toString() : cell == value)
            return setRecNo(v + 1);
    }
    return false;
}

qint64 KavuTable::currentId() const
{
    if (m_state == State::Insert || m_current < 0 || m_current >= m_visible.size())
        return -1;
    return m_ids.at(m_visible.at(m_current));
}

QVariant KavuTable::value(int column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    if (m_state != State::Browse && (m_modified.at(column) || m_state == State::Insert))
        return m_buffer.at(column);
    const qint64 id = currentId();
    if (id < 0)
        return {};
    if (isLazy(column))
        return fetchValue(id, column);
    return m_rows.at(m_visible.at(m_current)).at(column);
}

QVariant KavuTable::value(const QString &field) const
{
    return value(fieldIndex(field));
}

QVariant KavuTable::fetchValue(qint64 id, int column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    QSqlQuery query(MyABS_Database.aDataBase);
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(fieldNames().at(column), tableName()));
    query.addBindValue(id);
    if (query.exec() && query.next())
        return query.value(0);
    return {};
}

bool KavuTable::append()
{
    if (!m_open)
        return fail(tr("The table is not open."));
    if (m_state != State::Browse)
        cancel();
    m_buffer.fill(QVariant());
    m_modified.fill(false);
    m_state = State::Insert;
    return true;
}

bool KavuTable::edit()
{
    if (m_state == State::Edit)
        return true;
    if (m_state == State::Insert || currentId() < 0)
        return fail(tr("There is no current row to edit."));
    m_buffer = m_rows.at(m_visible.at(m_current));
    m_modified.fill(false);
    m_state = State::Edit;
    return true;
}

void KavuTable::setValue(int column, const QVariant &value)
{
    if (m_state == State::Browse || column <= 0 || column >= columnCount())
        return;
    m_buffer[column] = value;
    m_modified[column] = true;
}

void KavuTable::setValue(const QString &field, const QVariant &value)
{
    setValue(fieldIndex(field), value);
}

void KavuTable::cancel()
{
    m_state = State::Browse;
    m_buffer.fill(QVariant());
    m_modified.fill(false);
}

bool KavuTable::insertRow(const QList<int> &columns, const QVariantList &values, qint64 *newId)
{
    QStringList names;
    QStringList marks;
    for (int c : columns) {
        names << fieldNames().at(c);
        marks << QStringLiteral("?");
    }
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
    KavuRow row(columnCount());
    row[0] = id;
    for (int i = 0; i < columns.size(); ++i) {
        if (!isLazy(columns.at(i)))
            row[columns.at(i)] = values.at(i);
    }
    // AUTOINCREMENT hands out ever larger ids, so the new row belongs at the end.
    m_rows.append(row);
    m_ids.append(id);
    keptAppend(row);
    if (passes(int(m_rows.size()) - 1)) {
        const int v = int(m_visible.size());
        if (!m_disabled)
            emit rowAboutToBeInserted(v);
        m_visible.append(int(m_rows.size()) - 1);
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
    if (m_state == State::Browse)
        return true;
    QList<int> columns;
    QVariantList values;
    for (int c = 1; c < columnCount(); ++c) {
        if (m_modified.at(c)) {
            columns << c;
            values << m_buffer.at(c);
        }
    }
    if (m_state == State::Edit) {
        const qint64 id = currentId();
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
    const int index = indexOfId(id);
    if (index < 0)
        return fail(tr("The row %1 of %2 does not exist.").arg(id).arg(tableName()));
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
        for (int i = 0; i < columns.size(); ++i) {
            if (!isLazy(columns.at(i)))
                m_rows[index][columns.at(i)] = values.at(i);
        }
        keptUpdate(index, columns);
    }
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
    const int index = m_visible.at(m_current);
    const int v = m_current;
    if (!m_disabled)
        emit rowAboutToBeRemoved(v);
    m_rows.remove(index);
    m_ids.remove(index);
    keptRemove(index);
    m_visible.remove(v);
    for (int i = v; i < m_visible.size(); ++i)
        --m_visible[i];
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
    if (isLazy(column)) {
        QSqlQuery query(MyABS_Database.aDataBase);
        query.prepare(QStringLiteral("SELECT id FROM %1 WHERE %2 = ? ORDER BY id LIMIT 1")
                          .arg(tableName(), fieldNames().at(column)));
        query.addBindValue(text);
        if (query.exec() && query.next())
            return query.value(0).toLongLong();
        return -1;
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        const QVariant &cell = m_rows.at(i).at(column);
        if (!cell.isNull() && cell.toString() == text)
            return m_ids.at(i);
    }
    return -1;
}

qint64 KavuTable::findOrCreate(int column, const QString &text)
{
    m_lastError.clear();
    if (column <= 0 || column >= columnCount()) {
        fail(tr("Unknown column."));
        return -1;
    }
    const qint64 found = findId(column, text);
    if (found >= 0)
        return found;
    qint64 id = -1;
    if (!insertRow({column}, {text}, &id))
        return -1;
    return id;
}

qint64 KavuTable::findOrCreate(const QString &field, const QString &text)
{
    return findOrCreate(fieldIndex(field), text);
}

void KavuTable::setFilterPredicate(KavuFilterPredicate predicate, bool refresh)
{
    m_predicate = std::move(predicate);
    m_rowFilter.reset();
    if (m_filtered && refresh)
        refilter();
}

void KavuTable::setRowFilter(std::shared_ptr<KavuRowFilter> filter, bool refresh)
{
    m_rowFilter = std::move(filter);
    m_predicate = nullptr;
    if (m_filtered && refresh)
        refilter();
}

void KavuTable::setFiltered(bool on)
{
    if (m_filtered == on && !on)
        return;
    m_filtered = on;
    refilter();
}

void KavuTable::refilter()
{
    if (m_state != State::Browse)
        cancel();
    const qint64 keepId = currentId();
    beginReset();
    rebuildVisible();
    m_current = m_visible.isEmpty() ? -1 : 0;
    if (keepId >= 0) {
        const int index = indexOfId(keepId);
        const auto it = std::lower_bound(m_visible.cbegin(), m_visible.cend(), index);
        if (it != m_visible.cend() && *it == index)
            m_current = int(it - m_visible.cbegin());
    }
    endReset();
    scrolled();
}

void KavuTable::disableControls()
{
    if (m_disabled++ == 0)
        emit aboutToReset();
}

void KavuTable::enableControls()
{
    if (m_disabled == 0)
        return;
    if (--m_disabled == 0)
        emit reset();
}
