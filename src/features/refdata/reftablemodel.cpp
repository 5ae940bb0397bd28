/*
 * Adapts a KavuTable to Qt's item model for a read-only grid. The constructor forwards each table
 * signal to the matching begin/end call of QAbstractTableModel, so attached views stay in step.
 * Model rows are visible rows, which data maps to table indexes through visibleToIndex. Headers
 * start as the field names until setHeaderTexts replaces them.
 */
#include "features/refdata/reftablemodel.h"

#include "db/kavutable.h"

RefTableModel::RefTableModel(KavuTable *table, QObject *parent) : QAbstractTableModel(parent), m_table(table)
{
    // Without a table nothing is connected and the header stays empty. The other members check for
    // null as well, since the QPointer also reads null once the table is destroyed.
    if (!m_table)
        return;
    m_headers = m_table->fieldNames();
    connect(m_table, &KavuTable::aboutToReset, this, [this] { beginResetModel(); });
    connect(m_table, &KavuTable::reset, this, [this] { endResetModel(); });
    connect(m_table, &KavuTable::rowAboutToBeInserted, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(m_table, &KavuTable::rowInserted, this, [this](int) { endInsertRows(); });
    connect(m_table, &KavuTable::rowAboutToBeRemoved, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(m_table, &KavuTable::rowRemoved, this, [this](int) { endRemoveRows(); });
    connect(m_table, &KavuTable::rowChanged, this,
            [this](int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); });
}

int RefTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_table ? 0 : m_table->rowCount();
}

int RefTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_table ? 0 : m_table->columnCount();
}

QVariant RefTableModel::data(const QModelIndex &index, int role) const
{
    if (!m_table || !index.isValid() || index.row() >= m_table->rowCount() || index.column() >= columnCount())
        return {};
    // The model row is a visible (filtered) row, so it is mapped to the table's own row index
    // before the cell is read.
    const QVariant value = m_table->cell(m_table->visibleToIndex(index.row()), index.column());
    if (role == Qt::UserRole)
        return value;
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        // A long remark shows as its first line in the grid.
        QString text = value.toString();
        if (role == Qt::DisplayRole) {
            // Example: "First line\nSecond line" shows as "First line" in the grid, while the
            // tooltip role keeps the whole text.
            const qsizetype br = text.indexOf(QLatin1Char('\n'));
            if (br >= 0)
                text.truncate(br);
        }
        return text;
    }
    return {};
}

QVariant RefTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_headers.value(section);
}

void RefTableModel::setHeaderTexts(const QStringList &texts)
{
    m_headers = texts;
    // With no columns the range 0..-1 would be invalid, so no signal is sent.
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}
