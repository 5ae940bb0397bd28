#pragma once

#include "features/reports/pdfoptions.h"
#include "features/reports/reportdata.h"
#include "features/reports/reportlayout.h"
#include "features/reports/reportpainter.h"

#include <QString>
#include <QStringList>

struct TSetupData_Print;

// The kinds of RunReport: 0 preview (or direct print), 1 PDF, 2 HTML, 3 XLSX.
enum class TReportKind : int
{
    Preview = 0,
    Pdf = 1,
    Html = 2,
    Xlsx = 3
};

// Everything one output needs, gathered on the thread that owns the tables; writing the file can
// then run on any thread.
struct TReportJob
{
    TReportKind kind = TReportKind::Pdf;
    QString path;
    QString title; // the window title, also the documents' title
    TReportData data;
    TReportLayoutOptions layout;
    TReportBackground background;
    TPdfOptions pdf;
    bool openAfterExport = false;
};

struct TReportResult
{
    bool ok = false;
    bool cancelled = false;
    QString error;        // for the user, when not ok and not cancelled
    QStringList warnings; // the run went on, but the user should know (a background that is no picture)
    int pages = 0;
};

// Fills a job from the tables and the settings: books in list order, heading with today's date,
// filter line, endless height, background (a file that is no picture falls back to the built-in
// picture with a warning) and the PDF options. False with *error when the stored passwords cannot
// be read.
bool PrepareReportJob(TReportJob *job, const TReportTables &tables, bool filtered, const TBookFilterOptions &filter,
                      const TSetupData_Print &print, QString *error, QStringList *warnings);

// Lays out and writes the file of a PDF, HTML or XLSX job. Progress runs from 0 to 1000 over the
// whole work; returning false from it cancels, and no file is left behind.
TReportResult WriteReportFile(const TReportJob &job, const TReportProgress &progress = {});
