#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

#include "db/kavutable.h"

// The filtered rows of a reference table (authors, publishers) for a read-only grid: one column per
// table column in table order. Qt::UserRole gives the stored value.
class RefTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit RefTableModel(KavuTable *table, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setHeaderTexts(const QStringList &texts);
    KavuTable *table() const { return m_table; }

private:
    QPointer<KavuTable> m_table;
    QStringList m_headers;
};
