#pragma once

#include "db/database.h"
#include "features/catalogue/bookfilter.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class QIODevice;

// kavu-cli: the command-line companion of the windowed program. Everything but main() lives here so
// that the tests can run the commands in their own process.

enum class TCliExit : int
{
    Success = 0,
    Failure = 1,
    BadArguments = 2
};

// One command line, split into the global options, the subcommand and its own options.
struct TCliCommand
{
    QString CatalogueFolder;       // --catalogue, empty for the program's data folder
    QString ConfigFile;            // --config, empty for kavu3.ini beside the program
    bool Help = false;             // --help / -h: print the usage and do nothing else
    QString Name;                  // "isbn check", "parse", "books add", ...
    QMap<QString, QString> Values; // options with a value, by name without the leading dashes
    QSet<QString> Flags;           // options without a value
    QStringList Operands;

    QString value(const QString &name) const { return Values.value(name); }
    bool has(const QString &name) const { return Values.contains(name) || Flags.contains(name); }
};

// Splits the arguments (without the program name). False with a one-line reason for the user when
// they do not form a valid command.
bool ParseCliArguments(const QStringList &arguments, TCliCommand *command, QString *error);

// The usage text printed with --help and after bad arguments.
QString CliUsage();

// A value made fit for one column: every tab and line break (CR LF counts as one) becomes a blank.
QString CliField(const QString &value);
// The folded cells joined by tabs.
QString CliLine(const QStringList &cells);

// Message-box text as plain text: a <br> becomes a blank, other tags are dropped, entities decoded.
QString CliPlainMessage(const QString &html);

// The book filter of books list and export: --filter TEXT, the named fields (all four when none is
// named), --case and --whole.
TBookFilterOptions CliBookFilterOptions(const TCliCommand &command);
QStringList CliBookFilterFlags();

// Writes "kavu-cli: message" (one line, made fit for a terminal) to err; returns the failure code.
int CliFailure(QIODevice &err, const QString &message);

// Opens the catalogue the command names (--catalogue, else the program's data folder) and reads the
// tables given (all when none are). False with the reason for the user; nothing stays open then.
bool OpenCliCatalogue(const TCliCommand &command, TCatalogueAccess access, const QList<int> &tables,
                      QString *error);

// Runs one command line and returns the exit code (TCliExit). Output goes to out as UTF-8 lines,
// messages for the user to err. Needs a QCoreApplication.
int RunKavuCli(const QStringList &arguments, QIODevice &out, QIODevice &err);
