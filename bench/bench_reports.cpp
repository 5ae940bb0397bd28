// The book list of 10,000 books as PDF (with the default settings and with compression) and as
// XLSX, each from the open catalogue to the finished file.
#include "benchregistry.h"
#include "testcatalogue.h"

#include "base/setupdata.h"
#include "db/database.h"
#include "features/reports/reportexport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

namespace {

// Opens a generated catalogue of 10,000 books once per run.
bool openReportCatalogue(BenchContext &context)
{
    static QString folder;
    if (folder.isEmpty()) {
        folder = context.scratchFolder(QStringLiteral("reports"));
        TTestCatalogueOptions options;
        options.books = 10000;
        options.authors = 2000;
        options.publishers = 500;
        options.descriptions = 200;
        QString error;
        if (!GenerateTestCatalogue(folder, options, &error)) {
            context.fail(error);
            folder.clear();
            return false;
        }
    }
    if (!OpenDatabase(folder) || !OpenTables()) {
        context.fail(MyABS_Database.aLastError);
        return false;
    }
    return true;
}

void exportFigure(BenchContext &context, const QString &name, TReportKind kind, const QString &suffix,
                  bool compressed)
{
    if (!openReportCatalogue(context))
        return;
    auto table = [](int index) { return MyABS_Tables.atable_construct[size_t(index)].Table; };
    TSetupData_Print print;
    print.CheckBox_Setup_PDFExport_Compressed = compressed;
    TReportJob job;
    job.kind = kind;
    job.title = QStringLiteral("WUF Kavu³");
    job.path = QDir(context.scratchFolder(name)).filePath(QStringLiteral("liste.") + suffix);

    QElapsedTimer timer;
    timer.start();
    QString error;
    const TReportTables tables{table(KT_Books), table(KT_Authors), table(KT_Publishers), table(KT_Shelves),
                               table(KT_Compartments)};
    if (!PrepareReportJob(&job, tables, false, {}, print, &error, nullptr)) {
        CloseDatabase();
        context.fail(error);
        return;
    }
    const TReportResult result = WriteReportFile(job);
    const double seconds = timer.nsecsElapsed() / 1e9;
    CloseDatabase();
    if (!result.ok || job.data.books.size() != 10000) {
        context.fail(result.error);
        return;
    }
    context.figure(name, seconds, QStringLiteral("s"));
    context.figure(name + QStringLiteral("_size"), QFileInfo(job.path).size() / 1e6, QStringLiteral("MB"));
}

} // namespace

KAVU_BENCH_FIGURE(report_pdf_10k, 60)
{
    exportFigure(context, QStringLiteral("report_pdf_10k"), TReportKind::Pdf, QStringLiteral("pdf"), false);
}

KAVU_BENCH_FIGURE(report_pdf_10k_compressed, 61)
{
    exportFigure(context, QStringLiteral("report_pdf_10k_compressed"), TReportKind::Pdf, QStringLiteral("pdf"), true);
}

KAVU_BENCH_FIGURE(report_xlsx_10k, 62)
{
    exportFigure(context, QStringLiteral("report_xlsx_10k"), TReportKind::Xlsx, QStringLiteral("xlsx"), false);
}
