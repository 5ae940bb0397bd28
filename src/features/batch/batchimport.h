#pragma once

#include "lookup/googlerequest.h"
#include "lookup/volumes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// The batch import: every ISBN of a list is asked of the book-search service (phase 1, from the
// last entry to the first), then each book found exactly once and not yet in the catalogue is
// added through the same book writer as the add-book page (phase 2). Each book is its own
// transaction, so an interrupted import keeps every book added so far.

// One answer of phase 1 and the list entry it belongs to.
struct TAddBookBatchResult
{
    QString JSONString;  // the body of the last attempt; empty when none arrived
    QString ListBoxItem; // the list entry as it was asked for
    int StatusCode = 0;  // of the last attempt, 0 when no answer came
    QString ErrorText;   // why the last attempt failed; empty after status 200
    int Attempts = 0;
};

// Which values of a found book are taken over into the catalogue (the title always is).
struct TBatchTakeOver
{
    bool Author = true;
    bool Publisher = true;
    bool PublishDate = true;
    bool Price = true;
    bool ISBN10 = true;
    bool ISBN13 = true;
    bool Epub = true;
    bool Pdf = true;
    bool WebReader = true;
    bool Preview = true;
    bool Description = true;
    bool Thumbnail = true;
};

struct TBatchImportOptions
{
    QString ServiceOrigin;
    int MaxTries = 5;         // attempts per ISBN, at least 1
    int RetryWaitMs = 2250;   // pause after a 429 answer before the next attempt or entry
    int TimeoutMs = DefaultLookupTimeoutMs;
    int CoverTimeoutMs = 15000;
    TBatchTakeOver TakeOver;
};

// The options as the batch page and its settings give them: AddBatch part of SetupData and the
// installed service origin. Call on the user-interface thread.
TBatchImportOptions MakeBatchImportOptions();

enum class TBatchOutcome
{
    Added,
    Duplicate,
    NotFound,
    Ambiguous,
    Failed,
};

// The word kavu-cli prints for an outcome ("added", "duplicate", "not found", ...).
QString BatchOutcomeWord(TBatchOutcome outcome);

// What became of one list entry in phase 2.
struct TBatchEntryResult
{
    TBatchOutcome Outcome = TBatchOutcome::Failed;
    QString Entry;
    QString Reason; // for everything but Added: why, in a few words
    qint64 BookId = -1;
    TJSon_Items Candidate; // the found book with the take-over applied (Added, Duplicate)
};

// Phase 1 for one entry: up to MaxTries requests until one answers 200; after a 429 it waits
// RetryWaitMs, in short steps so that a stop set meanwhile ends the wait early, and holds waiting
// true meanwhile (for a window that tells the user why nothing moves). Any thread.
TAddBookBatchResult FetchBatchAnswer(const QString &entry, const TBatchImportOptions &options,
                                     const std::atomic<bool> *stop = nullptr, std::atomic<bool> *waiting = nullptr);

// Phase 2, first step (any thread): the single candidate of an answer, as received; otherwise NotFound (nothing, or totalItems 1 without a readable item), Ambiguous (more than one
// volume) or Failed (no answer or an error status), with the reason.
struct TBatchCandidate
{
    bool Found = false;
    TBatchEntryResult Result; // Outcome and Reason when not found
    TJSon_Items Item;
};
TBatchCandidate EvaluateBatchAnswer(const TAddBookBatchResult &answer);

// The candidate with every value whose take-over is off emptied.
TJSon_Items ApplyBatchTakeOver(const TJSon_Items &item, const TBatchTakeOver &takeOver);

// True when a book with the same title (exactly, letter case included) or the same ISBN-10 or
// ISBN-13 is in the catalogue. Uses indexed equality look-ups; thread of the database.
bool IsBatchDuplicate(const TJSon_Items &item, QString *error = nullptr);

// The thumbnail's bytes when it is a picture the catalogue can store; empty on any failure. Any thread.
QByteArray FetchBatchCover(const QString &address, int timeoutMs = 15000);

// Adds the found book (take-over already applied) with its cover bytes (may be empty) through
// InsertBook. Thread of the database.
TBatchEntryResult StoreBatchCandidate(const QString &entry, const TJSon_Items &item, const QByteArray &cover);

// Phase 2 for one answer, start to end: evaluate, duplicate test, cover, store. Thread of the database.
TBatchEntryResult ImportBatchAnswer(const TAddBookBatchResult &answer, const TBatchImportOptions &options);

struct TBatchSummary
{
    int Added = 0;
    int Duplicates = 0;
    int NotFound = 0; // not found and ambiguous
    int Failed = 0;
    bool Stopped = false; // ended early: in phase 1 with nothing added, else after the current book
    QStringList Remaining; // the entries left over, in list order
    qint64 FetchMs = 0;    // time spent asking the service (phase 1)
};

// Counts the outcome in the summary; true when the entry leaves the list (added or a duplicate).
bool TallyBatchOutcome(TBatchSummary *summary, TBatchOutcome outcome);

// The whole import without a window (kavu-cli, the benchmark): phase 1 from the last entry to the
// first, then phase 2 in that order. onResult sees every entry of phase 2 right after its book was
// committed; a stop during phase 1 ends the import without adding anything, a stop during phase 2
// ends it after the current book.
TBatchSummary RunBatchImport(const QStringList &entries, const TBatchImportOptions &options,
                             const std::function<void(const TBatchEntryResult &)> &onResult = {},
                             const std::atomic<bool> *stop = nullptr);
