#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Language files: UTF-8 text, one text a line in the form
//   object name "." property or key " = " value
// Lines of the object WUFLangString set message-table texts by key; all other lines are
// assignments to a text property of a component, applied later by the window code.

inline constexpr char LangMessageObject[] = "WUFLangString";

// Limits that keep a damaged or wrong file from taking the program down; real language files
// are a few hundred kilobytes with lines of a few kilobytes.
inline constexpr qint64 LangFileMaxBytes = 16 * 1024 * 1024;
inline constexpr qsizetype LangLineMaxBytes = 1024 * 1024;
inline constexpr int LangMaxWarnings = 100;

enum class TLangLineKind
{
    Blank,     // empty or only blanks
    Malformed, // no ".", no "=", or names that cannot be a component, property or key
    Message,   // WUFLangString line: aName is a message key
    Component, // aObject names a component, aName a property
};

struct TLangLine
{
    TLangLineKind aKind = TLangLineKind::Blank;
    QString aObject;
    QString aName;
    QString aValue;
    // The form wants one blank on each side of "="; the character there is dropped either way.
    bool aMissingBlank = false;
};

// Splits one line (without its line end) as the file format defines it.
TLangLine ParseLangLine(QStringView line);

// One component text to set: property matched without regard to letter case by the caller.
struct TLangAssignment
{
    QString aObject;
    QString aProperty;
    QString aValue;
    int aLine = 0; // 1-based line number in the file
};

struct TLangFileResult
{
    bool aOk = false; // the file was read; false leaves every text as it was
    QString aError;   // German, for the user, when aOk is false
    QString aPath;
    QList<TLangAssignment> aAssignments; // component lines in file order
    int aLineCount = 0;
    int aBlankCount = 0;
    int aMessageCount = 0;     // message-key lines applied to the message table
    int aUnknownKeyCount = 0;  // message-key lines whose key is not in the table
    int aSkippedCount = 0;     // non-blank lines that do not fit the form, or too long
    int aRecodedLineCount = 0; // lines that were not UTF-8, read as Windows-1252
    QStringList aWarnings;     // "Zeile n: ..." for lines worth a translator's look
};

// Reads a language file and applies its message-key lines to the message table at once (unless
// applyMessages is false); component lines come back as assignments. Nothing is applied when
// the file cannot be read or is not a text file.
TLangFileResult ReadLangFile(const QString &path, bool applyMessages = true);

// The same for file contents already in memory.
TLangFileResult ReadLangData(const QByteArray &data, bool applyMessages = true);
