#pragma once

#include "features/refdata/authorrecords.h"

#include <QString>
#include <QStringList>

class KavuTable;

// Shelves and compartments are two tables of one name column each (index 1); these rules serve both.

// All names in table order.
QStringList ShelfNames(const KavuTable &table);
// True when a row carries the name without regard to letter case (the add command's test).
bool ShelfNamePresent(const KavuTable &table, const QString &name);

// Adds the trimmed name: NoName for an empty one, Duplicate when it is present in any letter case.
TRefCheck AddShelfName(KavuTable &table, const QString &name, QString *error = nullptr);
// Renames the row that carries oldName exactly: NoName for an empty new name, Duplicate when the
// new name is stored exactly as given (another letter case is a new name), NotFound when oldName
// has vanished from the table.
TRefCheck RenameShelfName(KavuTable &table, const QString &oldName, const QString &newName,
                          QString *error = nullptr);
// Deletes the first row that carries the name exactly; NotFound when there is none.
TRefCheck DeleteShelfName(KavuTable &table, const QString &name, QString *error = nullptr);
