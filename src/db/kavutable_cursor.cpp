/*
 * Moves the current row through the filtered view and reads or buffers the values of that row.
 * Every move ends in setRecNo, which first cancels an edit or insert in progress, so moving away
 * drops changes that were not posted. Positions are record numbers counted from 1 over m_visible
 * and are clamped into range. append and edit prepare the row buffer and m_modified, setValue
 * marks the columns it writes, and value() reads marked columns from the buffer, all columns
 * during an insert, and otherwise the row in memory or, for columns read on demand, the file.
 */
#include "db/kavutable.h"

#include "db/database.h"

#include <QSqlError>
#include <QSqlQuery>

// The cursor of a table: moving the current row, reading and editing its values.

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

// The move is clamped to the ends and reports whether it stayed inside: with 5 rows and the
// current at index 4, moveBy(3) targets 7, lands on record 5 and returns false. An empty view goes
// through setRecNo(0), which clears the current row.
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
    // Out-of-range numbers still move to the nearest end but return false: setRecNo(0) on 3 rows
    // lands on record 1 and returns false because 0 is not 1.
    const int wanted = std::clamp(recNo, 1, rowCount()) - 1;
    m_current = wanted;
    scrolled();
    return recNo == wanted + 1;
}

bool KavuTable::moveToId(qint64 id)
{
    const int index = indexOfId(id);
    // m_visible holds row indexes in ascending order, so a binary search finds the position. An
    // index of -1 is rejected after the search.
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
    // Columns not kept in memory cost one file query per visible row until a match.
    if (isLazy(column)) {
        for (int v = 0; v < m_visible.size(); ++v) {
            if (fetchValue(m_ids.at(m_visible.at(v)), column) == value)
                return setRecNo(v + 1);
        }
        return false;
    }
    // A wanted text is compared as text, whatever the stored type; any other value must equal the
    // cell as a QVariant.
    const bool text = value.typeId() == QMetaType::QString;
    const QString wanted = text ? value.toString() : QString();
    for (int v = 0; v < m_visible.size(); ++v) {
        const int index = m_visible.at(v);
        // A null wanted value matches only null cells, and a value that is not null never matches
        // a null cell.
        if (isNullAt(index, column) != value.isNull())
            continue;
        // Column 0 is the id and has no store, so it takes the QVariant path below.
        if (text && column > 0) {
            // Texts compare without a copy; numbers in a text column as the text they read as.
            const KavuColumnStore &store = m_columns[size_t(column)];
            const KavuColumnStore::Kind kind = store.kind(index);
            if (kind == KavuColumnStore::Text || kind == KavuColumnStore::LongText
                    ? store.text(index) == wanted
                    : store.value(index).toString() == wanted)
                return setRecNo(v + 1);
            continue;
        }
        const QVariant cellValue = cell(index, column);
        if (text ? cellValue.toString() == wanted : cellValue == value)
            return setRecNo(v + 1);
    }
    return false;
}

qint64 KavuTable::currentId() const
{
    // During an insert there is no current id, although m_current keeps its place in the view.
    if (m_state == State::Insert || m_current < 0 || m_current >= m_visible.size())
        return -1;
    return m_ids.at(m_visible.at(m_current));
}

QVariant KavuTable::value(int column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    // In Edit only the columns set since edit() come from the buffer; in Insert every column does,
    // unset ones reading as null.
    if (m_state != State::Browse && (m_modified.at(column) || m_state == State::Insert))
        return m_buffer.at(column);
    const qint64 id = currentId();
    if (id < 0)
        return {};
    if (isLazy(column))
        return fetchValue(id, column);
    return cell(m_visible.at(m_current), column);
}

QVariant KavuTable::value(const QString &field) const
{
    return value(fieldIndex(field));
}

QVariant KavuTable::fetchValue(qint64 id, int column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    // One query per call; the column and table names go into the statement text and only the id is
    // bound.
    QSqlQuery query(MyABS_Database.aDataBase);
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(fieldNames().at(column), tableName()));
    query.addBindValue(id);
    if (query.exec() && query.next())
        return query.value(0);
    return {};
}

bool KavuTable::append()
{
    // No filter result may arrive while a row is being written.
    settleBackgroundFilters();
    if (!m_open)
        return fail(tr("The table is not open."));
    if (m_state != State::Browse)
        cancel();
    // fill keeps the buffer's length and clears every slot to null.
    m_buffer.fill(QVariant());
    m_modified.fill(false);
    m_state = State::Insert;
    return true;
}

bool KavuTable::edit()
{
    if (m_state == State::Edit)
        return true;
    settleBackgroundFilters();
    // Editing needs a current row in the view; settling first keeps a finishing scan from changing
    // the view under the edit.
    if (m_state == State::Insert || currentId() < 0)
        return fail(tr("There is no current row to edit."));
    m_buffer = rowAt(m_visible.at(m_current));
    m_modified.fill(false);
    m_state = State::Edit;
    return true;
}

void KavuTable::setValue(int column, const QVariant &value)
{
    // Column 0, the id, is never written, and calls while browsing are ignored.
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
    // Leaves the current row where it is and emits nothing.
    m_state = State::Browse;
    m_buffer.fill(QVariant());
    m_modified.fill(false);
}
