/*
 * Presents the book table as a flat Qt table model. It turns the book table's change signals into
 * Qt's reset, insert and remove notifications so that attached views stay in step. The link
 * columns (author, publisher, shelf, compartment) store ids, and data() turns them into names by
 * looking them up in the bound reference tables. An edit in any of those tables repaints the whole
 * matching column. The m_resetting flag is set between the book table's aboutToReset and reset
 * signals, and it suppresses those column repaints while the model is being reset.
 */
#include "db/booktablemodel.h"

#include "db/database.h"
#include "db/kavutable.h"

BookTableModel::BookTableModel(KavuTable *books, KavuTable *authors, KavuTable *publishers,
                               KavuTable *shelves, KavuTable *compartments, QObject *parent)
    : QAbstractTableModel(parent), m_books(books), m_authors(authors), m_publishers(publishers),
      m_shelves(shelves), m_compartments(compartments)
{
    InitTableRegistry();
    // Headers start as the raw field names of the book table until setHeaderTexts replaces them
    // with titles.
    m_headers = MyABS_Tables.atable_construct[KT_Books].FieldNames;
    if (m_books) {
        // Each about-to/done signal pair maps one-to-one onto Qt's begin/end calls, which Qt
        // requires to come in matching pairs.
        connect(m_books, &KavuTable::aboutToReset, this, [this] {
            // Set before beginResetModel so that a reference-table edit during the reset emits no
            // dataChanged for rows the views are about to discard.
            m_resetting = true;
            beginResetModel();
        });
        connect(m_books, &KavuTable::reset, this, [this] {
            endResetModel();
            m_resetting = false;
        });
        connect(m_books, &KavuTable::rowAboutToBeInserted, this,
                [this](int row) { beginInsertRows({}, row, row); });
        connect(m_books, &KavuTable::rowInserted, this, [this](int) { endInsertRows(); });
        connect(m_books, &KavuTable::rowAboutToBeRemoved, this,
                [this](int row) { beginRemoveRows({}, row, row); });
        connect(m_books, &KavuTable::rowRemoved, this, [this](int) { endRemoveRows(); });
        // A changed book repaints all BC_Count columns of its row, because any cell, a link
        // included, may have changed.
        connect(m_books, &KavuTable::rowChanged, this,
                [this](int row) { emit dataChanged(index(row, 0), index(row, BC_Count - 1)); });
    }
    connectReference(m_authors, BC_book_author);
    connectReference(m_publishers, BC_book_publisher);
    connectReference(m_shelves, BC_book_regal);
    connectReference(m_compartments, BC_book_regalfach);
}

// Binds whatever table pointers the registry holds at construction; a null books table leaves the
// model with no rows.
BookTableModel::BookTableModel(QObject *parent)
    : BookTableModel(
          MyABS_Tables.atable_construct[KT_Books].Table, MyABS_Tables.atable_construct[KT_Authors].Table,
          MyABS_Tables.atable_construct[KT_Publishers].Table, MyABS_Tables.atable_construct[KT_Shelves].Table,
          MyABS_Tables.atable_construct[KT_Compartments].Table, parent)
{
}

void BookTableModel::connectReference(KavuTable *table, int column)
{
    if (!table)
        return;
    // A renamed or deleted author changes the names shown in that column of every book.
    connect(table, &KavuTable::dataModified, this, [this, column] {
        // Only the display role is announced, because the stored ids under Qt::UserRole have not
        // changed.
        if (!m_resetting && rowCount() > 0)
            emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::DisplayRole});
    });
}

int BookTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no children, and a missing or destroyed books table (the
    // QPointer turns null) gives zero rows.
    return parent.isValid() || !m_books ? 0 : m_books->rowCount();
}

int BookTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : BC_Count;
}

QString BookTableModel::authorName(const KavuTable *authors, qint64 id)
{
    if (!authors)
        return {};
    const int index = authors->indexOfId(id);
    if (index < 0)
        return {};
    const QString last = authors->cell(index, 1).toString();
    const QString first = authors->cell(index, 2).toString();
    // The last name comes first, then the first name when there is one: "Lee" and "Ann" give "Lee,
    // Ann", while an empty first name gives just "Lee".
    return first.isEmpty() ? last : last + QStringLiteral(", ") + first;
}

QVariant BookTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !m_books)
        return {};
    // View rows count only the visible books; visibleToIndex maps the view row to the storage
    // index that cell() expects.
    const int row = m_books->visibleToIndex(index.row());
    if (role == Qt::UserRole)
        return m_books->cell(row, index.column());
    if (role != Qt::DisplayRole)
        return {};
    // A null cell displays as empty text, so an unset link shows nothing instead of the id 0.
    if (m_books->isNullAt(row, index.column()))
        return QString();
    const QVariant cell = m_books->cell(row, index.column());
    // The id is used only by the link columns below; every other column returns the raw cell.
    const qint64 id = cell.toLongLong();
    switch (index.column()) {
    case BC_book_author:
        return authorName(m_authors, id);
    case BC_book_publisher:
        // Column 1 of each reference table is the text shown for the linked row.
        return m_publishers ? m_publishers->textById(id, 1) : QString();
    case BC_book_regal:
        return m_shelves ? m_shelves->textById(id, 1) : QString();
    case BC_book_regalfach:
        return m_compartments ? m_compartments->textById(id, 1) : QString();
    default:
        return cell;
    }
}

QVariant BookTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= BC_Count)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_headers.value(section);
}

void BookTableModel::setHeaderTexts(const QStringList &texts)
{
    // Texts beyond the header count are ignored, and headers without a text keep their previous
    // titles.
    for (int i = 0; i < texts.size() && i < m_headers.size(); ++i)
        m_headers[i] = texts.at(i);
    emit headerDataChanged(Qt::Horizontal, 0, BC_Count - 1);
}
