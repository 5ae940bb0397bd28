#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The rules of the batch list that need no window: taking an input into the list, the list files.

enum class TBatchInputVerdict
{
    Accepted, // Text goes into the list
    Invalid,  // not a valid ISBN (and not every input is taken)
    Double,   // already in the list
    Empty,    // nothing left to take
};

struct TBatchInputRules
{
    bool AddAll = false;      // take any input without the ISBN check
    bool CheckDoubles = true; // refuse what the list holds already (letter case ignored)
};

struct TBatchInputResult
{
    TBatchInputVerdict Verdict = TBatchInputVerdict::Empty;
    QString Text; // the formatted ISBN
};

TBatchInputResult AcceptBatchInput(const QString &text, const QStringList &list, const TBatchInputRules &rules);

// Larger list files are refused: an ISBN list of a whole library stays far below this.
inline constexpr qint64 kMaxBatchListFileBytes = 4 * 1024 * 1024;

// The lines of a list file, every line as it stands (empty ones included). A byte-order mark decides
// the encoding, else UTF-8. False with a reason for a file that cannot be read, is too large or is
// not text.
bool ReadBatchListFile(const QString &path, QStringList *lines, QString *error);
// One entry per line, UTF-8 without a byte-order mark, written atomically.
bool WriteBatchListFile(const QString &path, const QStringList &lines, QString *error);

// "batch-isbn-2026-12-17.txt"
QString BatchListFileName(const QDate &date);

// "1 Eintrag", "12 Einträge" in the current language.
QString BatchCounterText(int count);

// The file that keeps the list between runs, so a crash or power cut does not lose what is left
// to import: beside the settings file.
QString BatchListKeepPath();
