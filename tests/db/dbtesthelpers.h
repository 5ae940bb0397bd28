/*
 * Test helpers for the catalogue database. They open a second SQLite connection to the catalogue
 * file, hash files, reach a program table by its index and add one book. addBook runs the book
 * table's append, setValue and post steps in that order, so the new row passes through the same
 * table the program uses.
 */
#pragma once

#include "db/database.h"
#include "db/kavutable.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

// A second, independent connection to a catalogue file, as another program would open it.
class RawConnection
{
public:
    // A fresh UUID names each connection, so several raw connections and the program's own can
    // stay open on one file without replacing one another in Qt's connection registry.
    explicit RawConnection(const QString &file) : m_name(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.open();
    }
    ~RawConnection()
    {
        // The handle from database() is a temporary that is gone before removeDatabase runs, so no
        // copy of the connection is left in use.
        QSqlDatabase::database(m_name).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name); }
    bool exec(const QString &sql)
    {
        QSqlQuery q(db());
        return q.exec(sql);
    }
    // Returns the first column of every result row; a failed statement gives an empty list.
    QVariantList column(const QString &sql)
    {
        QSqlQuery q(db());
        QVariantList out;
        if (q.exec(sql)) {
            while (q.next())
                out << q.value(0);
        }
        return out;
    }
    // value(0) of an empty list is an invalid QVariant, so "no rows" and "failed query" look the
    // same here.
    QVariant scalar(const QString &sql) { return column(sql).value(0); }

private:
    QString m_name;
};

inline QByteArray fileDigest(const QString &path)
{
    QFile f(path);
    // An unreadable file yields an empty digest, not a hash of empty data.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

inline KavuTable *dbTable(int index)
{
    return MyABS_Tables.atable_construct[size_t(index)].Table;
}

// Keys of more are column names such as "book_author". Returns -1 if append or post fails,
// otherwise the id of the posted row.
inline qint64 addBook(const QString &name, const QVariantMap &more = {})
{
    KavuTable *books = dbTable(KT_Books);
    if (!books->append())
        return -1;
    books->setValue(BC_book_name, name);
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        books->setValue(it.key(), it.value());
    if (!books->post())
        return -1;
    return books->lastPostedId();
}
