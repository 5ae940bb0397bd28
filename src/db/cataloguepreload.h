#pragma once

#include "db/kavutable.h"

#include <QString>

// Reading a large catalogue takes a noticeable part of the start. The window is built meanwhile,
// so the rows are read on a thread of their own, through a read-only connection of their own,
// while the main thread builds the pages. Opening the catalogue waits for that read to end; the
// rows are used only when the file is still exactly as it was read (its header, which SQLite
// changes with every write, is the same), else the tables are read again as usual.

// Starts reading every table of the catalogue file. Does nothing visible: a file that is missing,
// locked or damaged leaves nothing read, and the usual open reports the reason.
void StartCataloguePreload(const QString &file);
// Waits until the read has ended. Safe to call when none was started.
void FinishCataloguePreload();
// Hands over the rows of that table when the read covered this file and the file has not changed
// since. Waits for the read first.
bool TakePreloadedRows(const QString &file, int registryIndex, KavuTableRows *rows);
// Frees what was read and not taken.
void DropPreloadedRows();
