/*
 * Builds a report job from the tables and settings, then writes it as a file. PrepareReportJob
 * fills the printed data, layout option, background and open flag, and reads the PDF options only
 * for PDF jobs. WriteReportFile lays out the pages, then by kind renders and post-processes a PDF
 * before saving it, or writes HTML or XLSX. Progress from each stage is scaled into its share of 0
 * to 1000. A failure with an empty error text counts as cancelled; with a text it is an error for
 * the user.
 */
#include "features/reports/reportexport.h"

#include "base/setupdata.h"
#include "features/reports/reportfiles.h"
#include "settings/programtexts.h"

#include <QDate>
#include <QSaveFile>

bool PrepareReportJob(TReportJob *job, const TReportTables &tables, bool filtered, const TBookFilterOptions &filter,
                      const TSetupData_Print &print, QString *error, QStringList *warnings)
{
    // job->title must already be set, since the heading is built from it.
    job->data.heading = ReportHeading(job->title, QDate::currentDate());
    job->data.filterLine = ReportFilterLine(filtered, filter);
    job->data.books = CollectReportBooks(tables);
    job->layout.endlessHeight = print.CheckBox_Setup_Print_EndlessHeight;
    QString warning;
    job->background = LoadReportBackground(print.CheckBox_Setup_PDFExport_Background,
                                           print.WUF_WatermarkEdit_Setup_PDFExport_BackgroundChoose, &warning);
    if (!warning.isEmpty() && warnings)
        warnings->append(warning);
    job->openAfterExport = print.CheckBox_Setup_PDFExport_OpenAfterExport;
    // Passwords are read only for PDF jobs, so unreadable stored passwords never stop the other
    // kinds.
    if (job->kind == TReportKind::Pdf && !PdfOptionsFromSetup(print, &job->pdf, error))
        return false;
    return true;
}

TReportResult WriteReportFile(const TReportJob &job, const TReportProgress &progress)
{
    TReportResult result;
    // Layout is the first 30 per cent of the work, writing the rest.
    auto stage = [&progress](int from, int to) -> TReportProgress {
        if (!progress)
            return {};
        return [&progress, from, to](int done, int total) {
            return progress(from + (total > 0 ? int(qint64(to - from) * done / total) : 0), 1000);
        };
    };
    // Marks the result cancelled; ok stays false and no error text is set.
    auto stopped = [&result] {
        result.cancelled = true;
        return result;
    };

    TReportDocument document;
    if (!LayoutReport(job.data, job.layout, &document, stage(0, 300)))
        return stopped();
    result.pages = int(document.pages.size());

    QString error;
    bool written = false;
    switch (job.kind) {
    case TReportKind::Pdf: {
        QByteArray raw;
        // An empty error after a failed render means the progress callback stopped it; a set error
        // is reported below.
        if (!renderReportPdf(document, job.background, job.title, &raw, stage(300, 850), &error)) {
            if (error.isEmpty())
                return stopped();
            break;
        }
        QByteArray finished;
        if (!ApplyPdfOptions(raw, job.pdf, &finished, &error))
            break;
        // A last cancellation point before anything is saved.
        if (progress && !progress(950, 1000))
            return stopped();
        QSaveFile file(job.path);
        // QSaveFile writes to a temporary file and commit replaces the target, so a failed write
        // leaves any existing file as it was.
        if (!file.open(QIODevice::WriteOnly) || file.write(finished) != finished.size() || !file.commit()) {
            error = ProgramText(QStringLiteral("sKavu_Report_WriteFailed")).arg(job.path, file.errorString());
            break;
        }
        written = true;
        break;
    }
    case TReportKind::Html:
        written = WriteReportHtml(document, job.path, job.title, stage(300, 1000), &error);
        if (!written && error.isEmpty())
            return stopped();
        break;
    case TReportKind::Xlsx:
        written = WriteReportXlsx(document, job.path, job.title, stage(300, 1000), &error);
        if (!written && error.isEmpty())
            return stopped();
        break;
    case TReportKind::Preview:
        // A preview has no file to write, so it ends as an error.
        error = ProgramText(QStringLiteral("sKavu_Report_NothingToPrint"));
        break;
    }
    result.ok = written;
    result.error = error;
    // The final 1000 is reported only after a successful write.
    if (written && progress)
        progress(1000, 1000);
    return result;
}
