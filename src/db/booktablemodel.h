#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

class KavuTable;

// The filtered book rows for the book grid: one column per book column in table order; the author,
// publisher, shelf and compartment links are shown as names, a dangling link as an empty cell.
// Qt::UserRole gives the stored value of every cell.
class BookTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    BookTableModel(KavuTable *books, KavuTable *authors, KavuTable *publishers, KavuTable *shelves,
                   KavuTable *compartments, QObject *parent = nullptr);
    // Binds the registry's tables.
    explicit BookTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Column titles by position (the grid takes them from the language table).
    void setHeaderTexts(const QStringList &texts);
    KavuTable *books() const { return m_books; }

    static QString authorName(const KavuTable *authors, qint64 id);

private:
    void connectReference(KavuTable *table, int column);

    QPointer<KavuTable> m_books;
    QPointer<KavuTable> m_authors;
    QPointer<KavuTable> m_publishers;
    QPointer<KavuTable> m_shelves;
    QPointer<KavuTable> m_compartments;
    QStringList m_headers;
    bool m_resetting = false;
};
