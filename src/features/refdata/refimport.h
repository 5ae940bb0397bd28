#pragma once

#include <QString>

#include <functional>

// Imports of the built-in lists into the author, publisher and shelf tables. Each import runs in
// one transaction: it writes everything or, on a database error or a stop, nothing (a "delete
// first" included), and the table in memory follows the file either way.

// Called now and then with the rows done so far and the total; returning false stops the import.
using TImportProgress = std::function<bool(int done, int total)>;

struct TImportResult
{
    bool Ok = false;
    bool Stopped = false; // the progress callback asked to stop; nothing was written
    int Added = 0;
    QString Error;
};

// True while any of the three imports runs; a second one is refused.
bool RefImportRunning();

// The default authors in list order, without a duplicate check; the first rowLimit rows only when
// rowLimit >= 0. Progress is reported on about one row in 24 and on the last.
TImportResult ImportDefaultAuthors(bool emptyFirst, const TImportProgress &progress, int rowLimit = -1);
// The default publishers, without a duplicate check; progress often at first, then about one row in 27.
TImportResult ImportDefaultPublishers(bool emptyFirst, const TImportProgress &progress);
// The default shelves; names already stored (exactly) and names listed twice are stored once.
// Progress on every row.
TImportResult ImportDefaultShelves(bool emptyFirst, const TImportProgress &progress);
