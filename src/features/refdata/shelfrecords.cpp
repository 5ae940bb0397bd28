/*
 * Name rules for a one-column name table: listing, a presence test, and add, rename and delete
 * that return TRefCheck codes. Adding compares names without regard to case, while renaming and
 * deleting look rows up through findId with the exact name.
 */
#include "features/refdata/shelfrecords.h"

#include "db/kavutable.h"

namespace {

constexpr int kNameColumn = 1;

// Counts QString units against the shared column length, so 255 is the longest accepted name.
TRefCheck tooLong(const QString &name)
{
    return name.size() > kRefTextColumnLength ? TRefCheck::TooLong : TRefCheck::Ok;
}

// Copies the table's last error text for the caller and maps the failure to DbError.
TRefCheck failed(const KavuTable &table, QString *error)
{
    if (error)
        *error = table.lastError();
    return TRefCheck::DbError;
}

} // namespace

QStringList ShelfNames(const KavuTable &table)
{
    QStringList names;
    names.reserve(table.allCount());
    // Runs over allCount rows through rowAt, not over the visible rows the model shows.
    for (int i = 0; i < table.allCount(); ++i)
        names << table.rowAt(i).value(kNameColumn).toString();
    return names;
}

bool ShelfNamePresent(const KavuTable &table, const QString &name)
{
    for (int i = 0; i < table.allCount(); ++i) {
        if (table.rowAt(i).value(kNameColumn).toString().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

TRefCheck AddShelfName(KavuTable &table, const QString &name, QString *error)
{
    const QString t = name.trimmed();
    if (t.isEmpty())
        return TRefCheck::NoName;
    // Case-insensitive: with "Poetry" stored, adding " poetry " trims to "poetry" and is refused
    // as Duplicate.
    if (ShelfNamePresent(table, t))
        return TRefCheck::Duplicate;
    if (tooLong(t) != TRefCheck::Ok)
        return TRefCheck::TooLong;
    if (table.findOrCreate(kNameColumn, t) < 0)
        return failed(table, error);
    return TRefCheck::Ok;
}

TRefCheck RenameShelfName(KavuTable &table, const QString &oldName, const QString &newName, QString *error)
{
    const QString t = newName.trimmed();
    if (t.isEmpty())
        return TRefCheck::NoName;
    // Only an exact match counts, so renaming "Poetry" to "poetry" passes this test, while
    // renaming a name to itself is refused as Duplicate.
    if (table.findId(kNameColumn, t) >= 0)
        return TRefCheck::Duplicate;
    const qint64 id = table.findId(kNameColumn, oldName);
    if (id < 0)
        return TRefCheck::NotFound;
    if (tooLong(t) != TRefCheck::Ok)
        return TRefCheck::TooLong;
    if (!table.updateRow(id, {kNameColumn}, {t}))
        return failed(table, error);
    return TRefCheck::Ok;
}

TRefCheck DeleteShelfName(KavuTable &table, const QString &name, QString *error)
{
    const qint64 id = table.findId(kNameColumn, name);
    if (id < 0)
        return TRefCheck::NotFound;
    if (!table.moveToId(id)) {
        // A filter may hide the row; deleting by id needs it current.
        table.setFiltered(false);
        // The filter is not switched back on after this call.
        if (!table.moveToId(id))
            return TRefCheck::NotFound;
    }
    if (!table.deleteCurrent())
        return failed(table, error);
    return TRefCheck::Ok;
}
