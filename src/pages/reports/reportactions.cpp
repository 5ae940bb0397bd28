/*
 * Runs the book-list report from a popup menu or a host request. RunReport blocks re-entry and
 * builds a TReportJob through prepare, which reads the filter settings and may ask for PDF
 * confirmation. The job then goes either to printDocument for preview or direct printing, or to
 * askPath and writeFile for a file. writeFile runs WriteReportFile on a worker thread while a
 * local event loop keeps a cancellable progress dialog alive. m_printer and m_savePath, when set,
 * replace the printer and the save dialog. installReportActions keeps one instance per host.
 */
#include "pages/reports/reportactions.h"

#include "base/appstate.h"
#include "db/database.h"
#include "pages/reports/printdialog.h"
#include "settings/langtable.h"
#include "settings/programtexts.h"
#include "ui/booklistbar.h"
#include "ui/kavupage.h"
#include "ui/messagebox.h"
#include "ui/twuf_imagelabel.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

#include <atomic>

namespace {

KavuTable *table(int index)
{
    return MyABS_Tables.atable_construct[size_t(index)].Table;
}

QString text(const char *key)
{
    return ProgramText(QString::fromLatin1(key));
}

struct KindText
{
    const char *caption;
    const char *filter;
    const char *suffix;
};

// Pdf and Preview both fall through to the PDF texts and suffix.
KindText kindText(TReportKind kind)
{
    switch (kind) {
    case TReportKind::Html:
        return {"sKavu_Report_SaveHtml", "sKavu_Report_FilterHtml", "html"};
    case TReportKind::Xlsx:
        return {"sKavu_Report_SaveXlsx", "sKavu_Report_FilterXlsx", "xlsx"};
    case TReportKind::Pdf:
    case TReportKind::Preview:
        break;
    }
    return {"sKavu_Report_SavePdf", "sKavu_Report_FilterPdf", "pdf"};
}

QString yesNo(bool value)
{
    return text(value ? "sKavu_Detail_Yes" : "sKavu_Report_No");
}

} // namespace

TReportActions::TReportActions(TKavuPageHost *host) : QObject(host), m_host(host)
{
    setObjectName(QStringLiteral("ReportActions_Kavu"));
    m_menu = new QMenu(host);
    m_menu->setObjectName(QStringLiteral("PopupMenu_nav_books_print"));
    QAction *head = m_menu->addAction(QString());
    head->setObjectName(QStringLiteral("MenuItem_Head_Print"));
    head->setEnabled(false);
    m_menu->addSeparator();
    // The integer is cast to TReportKind in RunReport, which accepts only 0 to 3. The "direct"
    // item is recognised by its name suffix rather than by its kind.
    const std::pair<const char *, int> items[] = {{"MenuItem_nav_books_print_pdf", 1},
                                                  {"MenuItem_nav_books_print_xls", 3},
                                                  {"MenuItem_nav_books_print_html", 2},
                                                  {"MenuItem_nav_books_print_direct", 0}};
    for (const auto &[name, kind] : items) {
        QAction *item = m_menu->addAction(QString());
        item->setObjectName(QString::fromLatin1(name));
        const bool direct = QLatin1String(name).endsWith(QLatin1String("direct"));
        connect(item, &QAction::triggered, this, [this, direct, kind = kind] { RunReport(direct, kind); });
    }

    // The host's own print request always runs kind 0 without direct printing.
    connect(host, &TKavuPageHost::printBookListRequested, this, [this] { RunReport(false, 0); });
    if (TBookListBar *bar = host->bookListBar()) {
        if (TWUF_ImageLabel *print = bar->label(QStringLiteral("WUF_ImageLabel_Nav_Print"))) {
            // Right-clicking the print image opens the same menu at the cursor.
            print->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(print, &QWidget::customContextMenuRequested, this,
                    [this, print](const QPoint &pos) { m_menu->popup(print->mapToGlobal(pos)); });
        }
    }
}

QList<TCaptionRow> TReportActions::captionRows()
{
    return {
        captionRow("MenuItem_Head_Print", "Caption", "Drucken"),
        captionRow("MenuItem_Head_Print", "Hint", "Die aktuelle Ansicht der Bücherliste ausgeben"),
        captionRow("MenuItem_nav_books_print_pdf", "Caption", "Als PDF speichern .."),
        captionRow("MenuItem_nav_books_print_pdf", "Hint", "Die Liste mit den PDF-Einstellungen als PDF-Datei speichern"),
        captionRow("MenuItem_nav_books_print_xls", "Caption", "Als Excel/OpenDokument speichern .."),
        captionRow("MenuItem_nav_books_print_xls", "Hint", "Die Liste als Arbeitsmappe speichern, ein Blatt je Seite"),
        captionRow("MenuItem_nav_books_print_html", "Caption", "Als HTML speichern .."),
        captionRow("MenuItem_nav_books_print_html", "Hint", "Die Liste als HTML-Seite speichern, die Strichcodes als Bilder daneben"),
        captionRow("MenuItem_nav_books_print_direct", "Caption", "Ohne Vorschau Direktdruck"),
        captionRow("MenuItem_nav_books_print_direct", "Hint", "Die Liste ohne Vorschau auf dem Standarddrucker ausdrucken"),
    };
}

// Returns false when busy, when the kind is out of range, or when any step fails. reportFinished
// is emitted on every run that started, with the path, which stays empty for printing or a
// cancelled save dialog.
bool TReportActions::RunReport(bool direct, int kind)
{
    // One run at a time: a second click while a file is written would only queue a second file.
    if (m_running || kind < 0 || kind > 3)
        return false;
    m_running = true;
    TReportJob job;
    job.kind = TReportKind(kind);
    bool ok = prepare(&job);
    if (ok) {
        if (job.kind == TReportKind::Preview) {
            ok = printDocument(direct, job);
        } else {
            job.path = askPath(job.kind);
            // An empty path means the save dialog was cancelled. That counts as success, and
            // nothing is written.
            ok = job.path.isEmpty() || writeFile(job);
        }
    }
    m_running = false;
    emit reportFinished(ok, job.path);
    return ok;
}

// Fills the job from the open books table, the filter settings in SetupData.MainForm and
// SetupData.Print. The host's window title is used as the report title, and m.aCaption is used
// when that title is empty. Warnings are shown even when preparation succeeds.
bool TReportActions::prepare(TReportJob *job)
{
    KavuTable *books = table(KT_Books);
    if (!books || !books->isOpen()) {
        showMessage(text("sKavu_Report_NothingToPrint"));
        return false;
    }
    const TSetupData_MainForm &m = SetupData.MainForm;
    TBookFilterOptions filter;
    filter.Edit_books_filter = m.Edit_books_filter;
    filter.CheckBox_books_filter_name = m.CheckBox_books_filter_name;
    filter.CheckBox_books_filter_author = m.CheckBox_books_filter_author;
    filter.CheckBox_books_filter_publisher = m.CheckBox_books_filter_publisher;
    filter.CheckBox_books_filter_borrow = m.CheckBox_books_filter_borrow;
    job->title = m_host->windowTitle().isEmpty() ? m.aCaption : m_host->windowTitle();
    const TReportTables tables{books, table(KT_Authors), table(KT_Publishers), table(KT_Shelves),
                               table(KT_Compartments)};
    QString error;
    QStringList warnings;
    const bool prepared =
        PrepareReportJob(job, tables, books->isFiltered(), filter, SetupData.Print, &error, &warnings);
    if (!warnings.isEmpty())
        showMessage(warnings.join(QStringLiteral("<br>")));
    if (!prepared) {
        showMessage(error);
        return false;
    }
    // Only PDF jobs with the show-dialog setting pass through TForm_Print. Its summary is filled
    // with the book count, the filter line or "-", and two yes/no texts for protection and endless
    // height. Cancel there ends the run as a failure.
    if (job->kind == TReportKind::Pdf && SetupData.Print.CheckBox_Setup_PDFExport_ShowDialog) {
        const QString summary = text("sKavu_Report_Summary")
                                    .arg(job->data.books.size())
                                    .arg(job->data.filterLine.isEmpty() ? QStringLiteral("-")
                                                                        : job->data.filterLine.toHtmlEscaped(),
                                         yesNo(job->pdf.isProtected()), yesNo(job->layout.endlessHeight));
        if (!TForm_Print::instance()->confirm(text("sKavu_Report_SavePdf"), summary))
            return false;
    }
    return true;
}

// Lays out the document once and reuses it for every paint. When m_printer is set, it receives the
// printer and the document, and neither preview nor direct printing happens.
bool TReportActions::printDocument(bool direct, const TReportJob &job)
{
    TReportDocument document;
    LayoutReport(job.data, job.layout, &document);
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(job.title);
    if (m_printer)
        return m_printer(&printer, document);

    QString error;
    if (direct) {
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            showMessage(text("sKavu_Report_PrintFailed").arg(text("sKavu_Report_NoPrinter")));
            return false;
        }
        if (!paintReport(&printer, document, job.background, {}, &error)) {
            showMessage(text("sKavu_Report_PrintFailed").arg(error));
            return false;
        }
        return true;
    }
    QPrintPreviewDialog preview(&printer, m_host);
    preview.setObjectName(QStringLiteral("PrintPreview_Kavu"));
    preview.setWindowTitle(text("sKavu_Report_PreviewTitle"));
    preview.resize(m_host->size() * 0.9);
    bool painted = true;
    // The preview may request painting several times. Any failed paint leaves painted false, and
    // error holds the text of the last failure.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter *target) {
        if (!paintReport(target, document, job.background, {}, &error))
            painted = false;
    });
    preview.exec();
    if (!painted) {
        showMessage(text("sKavu_Report_PrintFailed").arg(error));
        return false;
    }
    return true;
}

// lastFolder is static, so the next save dialog opens where the last file went; in the first call
// it is the Documents folder. A path without a suffix gets the kind's suffix, so "liste" becomes
// "liste.pdf", while "liste.txt" is kept as it is.
QString TReportActions::askPath(TReportKind kind)
{
    static QString lastFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const KindText t = kindText(kind);
    const QString suggested =
        QDir(lastFolder).filePath(text("sKavu_Report_DefaultName") + QLatin1Char('.') + QLatin1String(t.suffix));
    QString path;
    if (m_savePath) {
        path = m_savePath(kind, suggested);
    } else {
        const QString filter = QStringLiteral("%1 (*.%2)").arg(text(t.filter), QLatin1String(t.suffix));
        path = QFileDialog::getSaveFileName(m_host, text(t.caption), suggested, filter);
    }
    if (!path.isEmpty()) {
        if (QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + QLatin1String(t.suffix);
        lastFolder = QFileInfo(path).absolutePath();
    }
    return path;
}

// done and cancel are locals shared with the worker by reference. The event loop, and
// watcher.result() after it, wait for the worker, so both locals stay alive while it runs. The job
// is captured by value into the worker lambda.
bool TReportActions::writeFile(const TReportJob &job)
{
    std::atomic<int> done{0};
    std::atomic<bool> cancel{false};
    QFutureWatcher<TReportResult> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<TReportResult>::finished, &loop, &QEventLoop::quit);

    QProgressDialog progress(text("sKavu_Report_Progress"), text("sKavu_Report_Cancel"), 0, 1000, m_host);
    progress.setObjectName(QStringLiteral("ProgressDialog_Report"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    // The PDF option asks for progress at once; otherwise it shows only when the work takes a while.
    const bool eager = job.kind == TReportKind::Pdf && SetupData.Print.CheckBox_Setup_PDFExport_ShowProgress;
    // The timer copies the worker's first progress argument into the dialog every 50 ms against
    // the range 0 to 1000. The second argument is ignored.
    progress.setMinimumDuration(eager ? 0 : 500);
    connect(&progress, &QProgressDialog::canceled, this, [&cancel] { cancel = true; });
    QTimer ticker;
    ticker.setInterval(50);
    connect(&ticker, &QTimer::timeout, &progress, [&progress, &done] { progress.setValue(done.load()); });

    watcher.setFuture(QtConcurrent::run([job, &done, &cancel] {
        return WriteReportFile(job, [&done, &cancel](int value, int) {
            done = value;
            return !cancel.load();
        });
    }));
    ticker.start();
    progress.setValue(0);
    // If the worker has already finished, finished may have been emitted before the loop ran, so
    // the loop is entered only when it is still busy.
    if (!watcher.isFinished())
        loop.exec();
    ticker.stop();
    progress.reset();
    progress.hide();

    const TReportResult result = watcher.result();
    // A cancelled write counts as success, and no message is shown.
    if (result.cancelled)
        return true;
    if (!result.ok) {
        showMessage(result.error);
        return false;
    }
    // Opening the PDF replaces the completion message. A failure to open is reported, but the
    // export still counts as successful.
    if (job.kind == TReportKind::Pdf && job.openAfterExport) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(job.path)))
            showMessage(text("sKavu_Report_OpenFailed").arg(job.path.toHtmlEscaped()));
        return true;
    }
    const TSetupData_General &general = SetupData.General;
    // The completion message, with path and page count, appears only when neither
    // question-reducing setting is on.
    if (!general.CheckBox_Setup_LessQuestions && !general.CheckBox_Setup_NoQuestions)
        showMessage(text("sKavu_Report_Done").arg(job.path.toHtmlEscaped()).arg(result.pages));
    return true;
}

void TReportActions::showMessage(const QString &message)
{
    TForm_MessageBox::instance()->SetCombinedProperty(
        {text("sKavu_Report_Caption"), message, GetLangString(QStringLiteral("Message_OK"))});
    ShowMessageBox_Thread();
}

// Only direct children of the host are searched, so calling this twice returns the existing
// instance instead of adding a second menu.
TReportActions *installReportActions(TKavuPageHost *host)
{
    if (auto *existing = host->findChild<TReportActions *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new TReportActions(host);
}
