// The batch page's import: phase 1 asks the service for every entry on a worker thread, phase 2
// checks and adds the books one by one on the window's thread, then the page says how it went.
#include "pages/lookup/batchpage.h"
#include "pages/lookup/batchpageparts.h"

#include "base/appstate.h"
#include "features/batch/batchlist.h"
#include "lookup/lookupflags.h"
#include "lookup/searchquery.h"
#include "ui/dialogseam.h"
#include "ui/messagebox.h"
#include "ui/twuf_progressbar.h"
#include "ui/twuf_watermarkedit.h"

#include <QApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtConcurrent/QtConcurrentRun>

using namespace BatchPageParts;

void BatchPage::setRunningState(bool running)
{
    // The entry marked during the run is no choice of the user's (Delete would remove it).
    if (!running)
        m_list->setCurrentRow(-1);
    // Import and stop swap places, and stop is enabled only while shown. fetchFinished disables it
    // again for the adding phase.
    m_import->setVisible(!running);
    m_stop->setVisible(running);
    m_stop->setEnabled(running);
    // The input stays focusable but is read-only during a run, so no entry can be typed into the
    // list that the run is working through.
    m_input->setReadOnly(running);
    // Load and clear change the list and are disabled during a run. Save stays enabled.
    for (QWidget *w : {static_cast<QWidget *>(m_load), static_cast<QWidget *>(m_clear)})
        w->setEnabled(!running);
}

void BatchPage::Panel_BatchISBN_AddBooksToDBClick()
{
    // The check, and BatchRunning being set before the empty-list check, keep a second click from
    // starting a second run. The empty case resets the flag.
    if (BatchRunning.load())
        return;
    BatchRunning.store(true);
    if (m_list->count() == 0) {
        // The "list is empty" message is left out when the user chose fewer questions.
        if (!SetupData.General.CheckBox_Setup_LessQuestions)
            ShowMessageBox_Thread({QStringLiteral("Add-Batch"), GetLangString(QStringLiteral("sKavu_Batch_Empty")),
                                   GetLangString(QStringLiteral("Message_OK"))});
        BatchRunning.store(false);
        focusInput();
        return;
    }
    BatchStop.store(false);
    m_closing = false;
    // A pending input delay is cancelled before the list is copied.
    m_inputTimer->stop();
    m_options = MakeBatchImportOptions();
    // The worker reads this copy, never the list widget, because the list shrinks as books are
    // added.
    m_snapshot = entries();
    refreshCounter();
    m_summary = TBatchSummary();
    m_work.clear();
    m_next = 0;
    m_fetched.store(0);
    setRunningState(true);
    focusInput();
    m_progress->setMin(0);
    // During phase 1 the bar counts fetched answers against the number of entries. m_progressPoll
    // runs until fetchFinished stops it.
    m_progress->setMax(int(m_snapshot.size()));
    m_progress->setStep(1);
    m_progress->SetPosition(0);
    m_progress->setColor(kCream);
    m_progress->setProgressColor(kSkyBlue);
    m_status->setText(text("sKavu_Batch_Fetching").arg(0).arg(m_snapshot.size()));
    m_progressPoll->start();

    // Phase 1 on a worker: the requests, from the last entry to the first.
    m_workerBusy = true;
    // The watcher is parented to the page and deletes itself later in its finished handler. The
    // result moves into m_work on the window's thread.
    auto *watcher = new QFutureWatcher<QList<TAddBookBatchResult>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_workerBusy = false;
        m_work = watcher->result();
        fetchFinished();
    });
    // The worker gets copies of the list and options and pointers to atomics only, so it touches
    // no widget or plain member.
    const QStringList snapshot = m_snapshot;
    const TBatchImportOptions options = m_options;
    std::atomic<int> *fetched = &m_fetched;
    std::atomic<bool> *waiting = &m_serviceWaiting;
    watcher->setFuture(QtConcurrent::run([snapshot, options, fetched, waiting] {
        QList<TAddBookBatchResult> work;
        // BatchStop is checked before each request, so a stop leaves m_work partly filled. The
        // order is reversed: entries A, B, C give m_work = [C, B, A].
        for (qsizetype i = snapshot.size() - 1; i >= 0 && !BatchStop.load(); --i) {
            // BatchStop is also passed into the request so that one already in progress can end
            // early.
            work.append(FetchBatchAnswer(snapshot.at(i), options, &BatchStop, waiting));
            fetched->fetch_add(1);
        }
        return work;
    }));
}

void BatchPage::fetchFinished()
{
    m_progressPoll->stop();
    // A stop in phase 1 adds nothing. The list is left as it was, the answers already fetched are
    // dropped, and Remaining stays unset.
    if (BatchStop.load()) {
        m_summary.Stopped = true;
        m_status->setText(text("sKavu_Batch_Stopped"));
        BatchStop.store(false);
        BatchRunning.store(false);
        setRunningState(false);
        m_progress->SetPosition(0);
        emit importFinished();
        focusInput();
        return;
    }
    // Because of the reversed order, m_work.last() is the answer for the list's first entry, so
    // the field shows that entry's query address.
    if (m_queryUrl && !m_work.isEmpty())
        m_queryUrl->setText(NormalizedServiceOrigin(m_options.ServiceOrigin) + QStringLiteral("books/v1/volumes?q=isbn:") +
                            QString::fromLatin1(EncodeQueryText(m_work.last().ListBoxItem)));
    // In debug mode each answer whose status is not 200 gets a message of its own.
    if (DebugMode) {
        for (const TAddBookBatchResult &r : std::as_const(m_work)) {
            if (r.StatusCode != 200)
                ShowMessageBox_Thread({QStringLiteral("Error: Online-Abfrage"),
                                       QStringLiteral("ErrorCode: %1<br>Message: %2<br>ISBN: %3")
                                           .arg(r.StatusCode)
                                           .arg(r.ErrorText.toHtmlEscaped(), r.ListBoxItem.toHtmlEscaped()),
                                       GetLangString(QStringLiteral("Message_OK"))});
        }
    }
    // Phase 2: the colours change places, so the two phases are told apart at a glance.
    m_progress->setMax(int(m_work.size()));
    m_progress->SetPosition(0);
    m_progress->setColor(kSkyBlue);
    m_progress->setProgressColor(kCream);
    // The adding phase cannot be stopped with the button. Only a closing window (m_closing) ends
    // it early.
    m_stop->setEnabled(false);
    processNext();
}

void BatchPage::processNext()
{
    // The run ends when every answer has been handled or when stopAndWait has marked the window as
    // closing.
    if (m_closing || m_next >= m_work.size()) {
        finishImport();
        return;
    }
    const TAddBookBatchResult &answer = m_work.at(m_next);
    m_status->setText(text("sKavu_Batch_Adding").arg(m_next + 1).arg(m_work.size()));
    // The row is found by its text each time, because earlier outcomes may have removed rows and
    // shifted indexes.
    const QList<QListWidgetItem *> current = m_list->findItems(answer.ListBoxItem, Qt::MatchExactly);
    if (!current.isEmpty())
        markEntry(m_list->row(current.first()));
    const TBatchCandidate candidate = EvaluateBatchAnswer(answer);
    // An answer with no usable book is recorded straight away with the outcome that
    // EvaluateBatchAnswer chose.
    if (!candidate.Found) {
        recordOutcome(candidate.Result);
        return;
    }
    QString error;
    // A non-empty error counts as Failed even when no duplicate was found. An empty error with a
    // duplicate counts as Duplicate.
    if (IsBatchDuplicate(candidate.Item, &error) || !error.isEmpty()) {
        TBatchEntryResult result;
        result.Entry = answer.ListBoxItem;
        result.Candidate = candidate.Item;
        result.Outcome = error.isEmpty() ? TBatchOutcome::Duplicate : TBatchOutcome::Failed;
        result.Reason = error;
        recordOutcome(result);
        return;
    }
    // The take-over choices are applied before the book is shown, so the detail fields show what
    // will be stored.
    const TJSon_Items item = ApplyBatchTakeOver(candidate.Item, m_options.TakeOver);
    clearDetails();
    showCandidate(item, false);
    // With no thumbnail address the book is stored at once with an empty cover, and no worker is
    // started.
    if (item.ImageLinks_Thumbnail.isEmpty()) {
        storeCurrent(item, QByteArray());
        return;
    }
    // The cover comes on a worker; the window stays usable meanwhile.
    m_workerBusy = true;
    auto *watcher = new QFutureWatcher<QByteArray>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, item] {
        watcher->deleteLater();
        m_workerBusy = false;
        const QByteArray cover = watcher->result();
        showCover(cover);
        storeCurrent(item, cover);
    });
    const QString address = item.ImageLinks_Thumbnail;
    const int timeout = m_options.CoverTimeoutMs;
    // The worker gets copies of the address and the time-out, not the item.
    watcher->setFuture(QtConcurrent::run([address, timeout] { return FetchBatchCover(address, timeout); }));
}

void BatchPage::storeCurrent(const TJSon_Items &item, const QByteArray &cover)
{
    // m_next still points at the same answer here: only recordOutcome advances it, and that runs
    // after the cover arrives.
    recordOutcome(StoreBatchCandidate(m_work.at(m_next).ListBoxItem, item, cover));
}

void BatchPage::recordOutcome(const TBatchEntryResult &result)
{
    // Only outcomes for which TallyBatchOutcome returns true remove the entry; the others stay in
    // the list.
    if (TallyBatchOutcome(&m_summary, result.Outcome))
        removeEntry(result.Entry);
    ++m_next;
    m_progress->SetPosition(int(m_next));
    // Back to the event loop between books: input, painting and a closing window come through.
    QTimer::singleShot(0, this, &BatchPage::processNext);
}

void BatchPage::removeEntry(const QString &entry)
{
    // For an entry that appears twice, only the first match is removed per outcome. listChanged
    // runs even when nothing matched.
    const QList<QListWidgetItem *> found = m_list->findItems(entry, Qt::MatchExactly);
    for (QListWidgetItem *item : found) {
        if (item->text() == entry) {
            delete m_list->takeItem(m_list->row(item));
            break;
        }
    }
    listChanged();
}

void BatchPage::markEntry(int row)
{
    // A row outside the list, such as -1 for an entry that is no longer there, is ignored.
    if (row < 0 || row >= m_list->count())
        return;
    m_list->setCurrentRow(row);
    m_list->scrollToItem(m_list->item(row));
}

void BatchPage::finishImport()
{
    // The summary's Remaining holds the entries still in the list, which are the ones not removed
    // by their outcome.
    m_summary.Remaining = entries();
    // Stopped is set here only when a closing window cut phase 2 short. Finishing every answer
    // leaves it false.
    m_summary.Stopped = m_closing && m_next < m_work.size();
    BatchRunning.store(false);
    BatchStop.store(false);
    setRunningState(false);
    // Back to the usual colours: with the adding phase's cream bar a finished run would look
    // like an empty bar.
    m_progress->setColor(kCream);
    m_progress->setProgressColor(kSkyBlue);
    const QString summary = text("sKavu_Batch_Summary")
                                .arg(m_summary.Added)
                                .arg(m_summary.Duplicates)
                                .arg(m_summary.NotFound)
                                .arg(m_summary.Failed);
    // The status line gets the summary with "<br>" turned into spaces. The full text goes to the
    // message, which a closing window skips.
    m_status->setText(QString(summary).replace(QStringLiteral("<br>"), QStringLiteral(" ")));
    refreshCounter();
    emit importFinished();
    if (!m_closing)
        message(summary);
    focusInput();
}

void BatchPage::Panel_BatchISBN_AddBooksToDB_StoppClick()
{
    // Only the flag is set. The worker loop, the requests and fetchFinished react to it, so the
    // run ends later.
    if (BatchRunning.load())
        BatchStop.store(true);
    focusInput();
}

void BatchPage::stopAndWait()
{
    if (!BatchRunning.load())
        return;
    m_closing = true;
    // m_closing makes processNext finish at its next call, and BatchStop ends phase 1.
    BatchStop.store(true);
    // Requests and downloads have time-outs and honour the stop; the event loop delivers their end.
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&loop] {
        if (!BatchRunning.load())
            loop.quit();
    });
    poll.start(20);
    loop.exec();
}
