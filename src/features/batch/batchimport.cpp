/*
 * Imports books by ISBN: each entry is asked of the book-search service, the answer is judged, and
 * a single match that is not yet in the catalogue is stored with the fields chosen in the setup
 * and a cover if one can be fetched. RunBatchImport first fetches every answer, last entry first,
 * and only then judges and stores them in that same order, counting each outcome and passing each
 * result to a callback. A stop flag ends the run between steps. Entries that were neither added
 * nor found to be duplicates come back as Remaining, in their original order.
 */
#include "features/batch/batchimport.h"

#include "base/appstate.h"
#include "base/installconfig.h"
#include "features/catalogue/bookwriter.h"
#include "db/covers.h"
#include "db/database.h"
#include "lookup/httpget.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <QUrl>

namespace {

// The 429 pause in short steps, so that a stop (or a closing window) is not kept waiting.
void waitUnlessStopped(int ms, const std::atomic<bool> *stop)
{
    // Sleeps in steps of at most 50 ms and at least 1 ms, checking the stop flag before each.
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (stop && stop->load())
            return;
        QThread::msleep(quint64(qMin<qint64>(50, qMax<qint64>(1, deadline.remainingTime()))));
    }
}

QString failureReason(const TAddBookBatchResult &answer)
{
    // A status of 0 means no HTTP answer came at all.
    if (answer.StatusCode == 0)
        return answer.ErrorText.isEmpty() ? QStringLiteral("no answer from the book-search service")
                                          : QStringLiteral("no answer: %1").arg(answer.ErrorText);
    QString why = QStringLiteral("the service answered %1").arg(answer.StatusCode);
    if (!answer.ErrorText.isEmpty())
        why += QLatin1Char(' ') + answer.ErrorText;
    return why;
}

} // namespace

TBatchImportOptions MakeBatchImportOptions()
{
    const TSetupData_AddBatch &b = SetupData.AddBatch;
    TBatchImportOptions options;
    options.ServiceOrigin = InstallConfig().ServiceOrigin;
    // With repeating off there is exactly one try; with it on, at least one even if the spin box
    // holds 0.
    options.MaxTries = b.CheckBox_addBatch_RepeatRESTRequest ? qMax(1, b.SpinEdit_addBatch_RepeatRESTRequest) : 1;
    TBatchTakeOver &t = options.TakeOver;
    t.Author = b.WUF_AutoSizeCheckBox_addbatch_author;
    t.Publisher = b.WUF_AutoSizeCheckBox_addbatch_publisher;
    t.PublishDate = b.WUF_AutoSizeCheckBox_addbatch_publishdate;
    t.Price = b.WUF_AutoSizeCheckBox_addbatch_price;
    t.ISBN10 = b.WUF_AutoSizeCheckBox_addbatch_isbn10;
    t.ISBN13 = b.WUF_AutoSizeCheckBox_addbatch_isbn13;
    t.Epub = b.WUF_AutoSizeCheckBox_addbatch_epub;
    t.Pdf = b.WUF_AutoSizeCheckBox_addbatch_pdf;
    t.WebReader = b.WUF_AutoSizeCheckBox_addbatch_webreader;
    t.Preview = b.WUF_AutoSizeCheckBox_addbatch_preview;
    t.Description = b.WUF_AutoSizeCheckBox_addbatch_description;
    t.Thumbnail = b.WUF_AutoSizeCheckBox_addbatch_thumbnail;
    return options;
}

QString BatchOutcomeWord(TBatchOutcome outcome)
{
    // Failed falls through to the word after the switch, so any value not listed also reads
    // "failed".
    switch (outcome) {
    case TBatchOutcome::Added:
        return QStringLiteral("added");
    case TBatchOutcome::Duplicate:
        return QStringLiteral("duplicate");
    case TBatchOutcome::NotFound:
        return QStringLiteral("not found");
    case TBatchOutcome::Ambiguous:
        return QStringLiteral("ambiguous");
    case TBatchOutcome::Failed:
        break;
    }
    return QStringLiteral("failed");
}

TAddBookBatchResult FetchBatchAnswer(const QString &entry, const TBatchImportOptions &options,
                                     const std::atomic<bool> *stop, std::atomic<bool> *waiting)
{
    TAddBookBatchResult result;
    result.ListBoxItem = entry;
    // Only 200 ends the loop early; other statuses are tried again at once, except 429, which
    // first waits RetryWaitMs. The result keeps the last attempt: with three tries answering 500,
    // 429 and 200 there are 3 attempts, one wait and status 200.
    const int tries = qMax(1, options.MaxTries);
    for (int attempt = 0; attempt < tries; ++attempt) {
        const TMyGoogleRequestResult r = RequestBookByISBN(entry, options.ServiceOrigin, options.TimeoutMs);
        ++result.Attempts;
        result.JSONString = r.JSONString;
        result.StatusCode = r.StatusCode;
        result.ErrorText = r.StatusCode == 200 ? QString() : r.ErrorMessage;
        if (r.StatusCode == 200)
            break;
        if (r.StatusCode == 429) {
            // Raised only for the pause, so a caller can show that the service asked to wait.
            if (waiting)
                *waiting = true;
            waitUnlessStopped(options.RetryWaitMs, stop);
            if (waiting)
                *waiting = false;
        }
        // A stop is seen after each failed attempt, so a stopped entry returns its last failure.
        if (stop && stop->load())
            break;
    }
    return result;
}

TBatchCandidate EvaluateBatchAnswer(const TAddBookBatchResult &answer)
{
    TBatchCandidate candidate;
    candidate.Result.Entry = answer.ListBoxItem;
    if (answer.StatusCode != 200) {
        candidate.Result.Outcome = TBatchOutcome::Failed;
        candidate.Result.Reason = failureReason(answer);
        return candidate;
    }
    const TMyJSON json = ParseVolumes(answer.JSONString);
    // More than one book wins over everything else, even when items could be read.
    if (json.TotalItems > 1) {
        candidate.Result.Outcome = TBatchOutcome::Ambiguous;
        candidate.Result.Reason = QStringLiteral("the service knows %1 books with this ISBN").arg(json.TotalItems);
        return candidate;
    }
    // totalItems 1 with no item that could be read is as good as nothing found.
    if (json.TotalItems != 1 || json.Items.isEmpty() || json.ItemsArray.isEmpty()) {
        candidate.Result.Outcome = TBatchOutcome::NotFound;
        // A negative count with non-blank text is reported as unreadable; a blank answer or a
        // count of 0 as no book known.
        candidate.Result.Reason = json.TotalItems < 0 && !answer.JSONString.trimmed().isEmpty()
                                      ? QStringLiteral("the answer could not be read")
                                      : QStringLiteral("the service knows no book with this ISBN");
        return candidate;
    }
    candidate.Found = true;
    candidate.Item = json.ItemsArray.first();
    return candidate;
}

TJSon_Items ApplyBatchTakeOver(const TJSon_Items &item, const TBatchTakeOver &t)
{
    TJSon_Items c = item;
    // Only these fields depend on the setup; the title and any field not listed are always kept.
    const std::pair<bool, QString *> fields[] = {
        {t.Author, &c.Author},
        {t.Publisher, &c.Publisher},
        {t.PublishDate, &c.PublishDate},
        {t.Description, &c.Description},
        {t.Price, &c.ListPrice},
        {t.ISBN10, &c.ISBN10},
        {t.ISBN13, &c.ISBN13},
        {t.Epub, &c.DownloadLink_epub},
        {t.Pdf, &c.DownloadLink_pdf},
        {t.WebReader, &c.WebReaderLink},
        {t.Preview, &c.PreviewLink},
        {t.Thumbnail, &c.ImageLinks_Thumbnail},
    };
    // A field not taken over is stored empty; an emptied thumbnail also means no cover is fetched.
    for (const auto &[take, value] : fields) {
        if (!take)
            value->clear();
    }
    return c;
}

bool IsBatchDuplicate(const TJSon_Items &item, QString *error)
{
    // Any match counts as a duplicate; a failure of the search leaves the list empty and its text
    // in error, which the caller checks next.
    return !FindDuplicateBooks(item.Title, item.ISBN10, item.ISBN13, error).isEmpty();
}

QByteArray FetchBatchCover(const QString &address, int timeoutMs)
{
    const QString trimmed = address.trimmed();
    // StrictMode makes an address with characters not allowed in a URL invalid instead of
    // corrected.
    const QUrl url(trimmed, QUrl::StrictMode);
    // Addresses come from the service's answer: only web pictures are fetched.
    if (trimmed.isEmpty() || !url.isValid() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return {};
    THttpGetOptions options;
    options.TimeoutMs = timeoutMs;
    // kMaxCoverBytes caps the picture size passed to HttpGet.
    options.MaxBytes = kMaxCoverBytes;
    const THttpAnswer answer = HttpGet(url, options);
    // Any failure gives an empty picture and the book is then stored without a cover.
    if (!answer.Answered || answer.StatusCode != 200 || !IsCoverPicture(answer.Body))
        return {};
    return answer.Body;
}

TBatchEntryResult StoreBatchCandidate(const QString &entry, const TJSon_Items &item, const QByteArray &cover)
{
    TBatchEntryResult result;
    result.Entry = entry;
    result.Candidate = item;
    // A book without a title is not stored, even if other fields came.
    if (item.Title.trimmed().isEmpty()) {
        result.Outcome = TBatchOutcome::Failed;
        result.Reason = QStringLiteral("the service gives no title");
        return result;
    }
    TAddBookInput input;
    input.Title = item.Title;
    input.Author = item.Author;
    input.Publisher = item.Publisher;
    input.PublishDate = item.PublishDate;
    input.Price = item.ListPrice;
    input.ISBN10 = item.ISBN10;
    input.ISBN13 = item.ISBN13;
    input.Description = item.Description;
    input.Cover = cover;
    const TInsertBookResult saved = InsertBook(input);
    if (!saved.Inserted) {
        result.Outcome = TBatchOutcome::Failed;
        result.Reason = saved.Error.isEmpty() ? QStringLiteral("not saved") : QStringLiteral("not saved: ") + saved.Error;
        return result;
    }
    result.Outcome = TBatchOutcome::Added;
    result.BookId = saved.BookId;
    return result;
}

TBatchEntryResult ImportBatchAnswer(const TAddBookBatchResult &answer, const TBatchImportOptions &options)
{
    const TBatchCandidate candidate = EvaluateBatchAnswer(answer);
    if (!candidate.Found)
        return candidate.Result;
    QString error;
    if (IsBatchDuplicate(candidate.Item, &error)) {
        TBatchEntryResult result;
        result.Outcome = TBatchOutcome::Duplicate;
        result.Entry = answer.ListBoxItem;
        result.Candidate = candidate.Item;
        result.Reason = QStringLiteral("already in the catalogue: %1").arg(candidate.Item.Title);
        return result;
    }
    // A failed duplicate test stores nothing; the reason carries the error text.
    if (!error.isEmpty()) {
        TBatchEntryResult result;
        result.Entry = answer.ListBoxItem;
        result.Reason = QStringLiteral("duplicate test failed: ") + error;
        return result;
    }
    const TJSon_Items item = ApplyBatchTakeOver(candidate.Item, options.TakeOver);
    // The cover is fetched after the take-over, so with the thumbnail unchecked nothing is
    // fetched.
    const QByteArray cover = FetchBatchCover(item.ImageLinks_Thumbnail, options.CoverTimeoutMs);
    return StoreBatchCandidate(answer.ListBoxItem, item, cover);
}

bool TallyBatchOutcome(TBatchSummary *summary, TBatchOutcome outcome)
{
    // True for the outcomes that take an entry off the remaining list: added and duplicate.
    switch (outcome) {
    case TBatchOutcome::Added:
        ++summary->Added;
        return true;
    case TBatchOutcome::Duplicate:
        ++summary->Duplicates;
        return true;
    case TBatchOutcome::NotFound:
    case TBatchOutcome::Ambiguous:
        ++summary->NotFound;
        return false;
    case TBatchOutcome::Failed:
        break;
    }
    ++summary->Failed;
    return false;
}

TBatchSummary RunBatchImport(const QStringList &entries, const TBatchImportOptions &options,
                             const std::function<void(const TBatchEntryResult &)> &onResult,
                             const std::atomic<bool> *stop)
{
    TBatchSummary summary;
    QList<TAddBookBatchResult> work;
    work.reserve(entries.size());
    QElapsedTimer fetchClock;
    fetchClock.start();
    // Fetched from the last entry to the first, so work[w] answers entries[size - 1 - w]: with
    // three entries work[0] is entry 2.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        work.append(FetchBatchAnswer(entries.at(i), options, stop));
        // A stop while fetching stores nothing, and every entry is returned as remaining.
        if (stop && stop->load()) {
            summary.Stopped = true;
            summary.Remaining = entries;
            summary.FetchMs = fetchClock.elapsed();
            return summary;
        }
    }
    summary.FetchMs = fetchClock.elapsed();

    QList<bool> left(entries.size(), true);
    for (qsizetype w = 0; w < work.size(); ++w) {
        // Maps the answer back to the position of its entry in the list given.
        const qsizetype index = entries.size() - 1 - w;
        const TBatchEntryResult result = ImportBatchAnswer(work.at(w), options);
        if (TallyBatchOutcome(&summary, result.Outcome))
            left[index] = false;
        if (onResult)
            onResult(result);
        // A stop seen after the last answer does not mark the run as stopped, since nothing was
        // left undone.
        if (stop && stop->load() && w + 1 < work.size()) {
            summary.Stopped = true;
            break;
        }
    }
    // Remaining keeps the original order and holds entries not reached after a stop as well as
    // those not found, ambiguous or failed.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (left.at(i))
            summary.Remaining << entries.at(i);
    }
    return summary;
}
