// The default author import into a copy of the 100k catalogue, added to the authors already there,
// as the authors page runs it (one transaction, progress reported now and then).
#include "benchregistry.h"

#include "db/database.h"
#include "db/kavutable.h"
#include "features/refdata/defaultlists.h"
#include "features/refdata/refimport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

KAVU_BENCH_FIGURE(refdata_import_default_authors, 80)
{
    const QString source = context.catalogueFolder();
    if (context.failed())
        return;
    CloseDatabase();
    const QString folder = context.scratchFolder(QStringLiteral("authorimport"));
    QFile::remove(QDir(folder).filePath(kDatabaseFileName));
    if (!QFile::copy(QDir(source).filePath(kDatabaseFileName), QDir(folder).filePath(kDatabaseFileName))) {
        context.fail(QStringLiteral("cannot copy the catalogue"));
        return;
    }
    if (!OpenDatabase(folder) || !OpenTables()) {
        context.fail(MyABS_Database.aLastError);
        return;
    }
    KavuTable *authors = MyABS_Tables.atable_construct[KT_Authors].Table;
    const int before = authors->allCount();
    DefaultAuthorList(); // the list is read once per run, at the first use
    int reports = 0;
    QElapsedTimer timer;
    timer.start();
    const TImportResult result = ImportDefaultAuthors(false, [&reports](int, int) {
        ++reports;
        return true;
    });
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (!result.Ok || authors->allCount() != before + DefaultAuthorCount()) {
        context.fail(QStringLiteral("author import: %1 (%2 -> %3 rows)")
                         .arg(result.Error)
                         .arg(before)
                         .arg(authors->allCount()));
    } else {
        context.figure(QStringLiteral("refdata_import_default_authors"), ms, QStringLiteral("ms"));
    }
    CloseDatabase();
}
