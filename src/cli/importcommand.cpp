/*
 * Runs the import-isbns command. It loads the installation configuration, reads the ISBN list,
 * checks --tries, opens the catalogue for writing and hands the entries to RunBatchImport. That
 * function reports each handled entry through a callback, and each report becomes one
 * tab-separated line on out, flushed at once. Progress and the final counts go to err. The
 * catalogue is closed before the summary is printed, and the exit code depends only on whether the
 * summary still holds remaining entries.
 */
#include "cli/importcommand.h"

#include "base/installconfig.h"
#include "features/batch/batchimport.h"
#include "features/batch/batchlist.h"
#include "db/database.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>

namespace {

// Writes the text as UTF-8 followed by one newline. Only a QFileDevice is flushed; any other kind
// of device keeps whatever buffering it has.
void writeLine(QIODevice &device, const QString &text)
{
    device.write(text.toUtf8());
    device.write("\n", 1);
    // Every line stands for a committed book: it must reach the reader even if the process dies next.
    if (auto *file = qobject_cast<QFileDevice *>(&device))
        file->flush();
}

// CliFailure writes the prefixed message and returns the Failure exit code. Flushing afterwards
// pushes the message out before that code is returned to the caller.
int fail(QIODevice &err, const QString &message)
{
    const int code = CliFailure(err, message);
    if (auto *file = qobject_cast<QFileDevice *>(&err))
        file->flush();
    return code;
}

} // namespace

int RunImportIsbnsCommand(const TCliCommand &command, QIODevice &out, QIODevice &err)
{
    // An explicit --config must name an existing file. The default path beside the program skips
    // that check and goes straight to LoadInstallConfig.
    const QString configPath = command.ConfigFile.isEmpty() ? InstallConfigPath() : command.ConfigFile;
    if (!command.ConfigFile.isEmpty() && !QFileInfo(configPath).isFile())
        return fail(err, QStringLiteral("configuration file %1 not found").arg(configPath));
    QString error;
    if (!LoadInstallConfig(configPath, &error))
        return fail(err, error.isEmpty() ? QStringLiteral("cannot read the configuration file %1").arg(configPath)
                                         : error);

    // The spec for import-isbns demands exactly one operand, so operand 0 is always present here.
    const QString listPath = command.Operands.value(0);
    QStringList entries;
    if (!ReadBatchListFile(listPath, &entries, &error))
        return fail(err, QStringLiteral("cannot read the list %1: %2").arg(listPath, error));

    TBatchImportOptions options;
    options.ServiceOrigin = InstallConfig().ServiceOrigin;
    if (command.Values.contains(QStringLiteral("tries"))) {
        bool ok = false;
        // Example: "3" gives three tries. "0", "21" or "x" is refused with BadArguments rather
        // than Failure, and the message is written directly instead of through fail.
        options.MaxTries = command.value(QStringLiteral("tries")).toInt(&ok);
        if (!ok || options.MaxTries < 1 || options.MaxTries > 20) {
            writeLine(err, QStringLiteral("kavu-cli: --tries needs a whole number from 1 to 20"));
            return int(TCliExit::BadArguments);
        }
    }

    QString openError;
    // The catalogue is opened before any lookup, so a catalogue that cannot be opened ends the
    // command before the service is asked anything.
    if (!OpenCliCatalogue(command, TCatalogueAccess::Write, {}, &openError))
        return fail(err, openError);

    writeLine(err, QStringLiteral("kavu-cli: asking the book-search service for %1 ISBNs").arg(entries.size()));
    // An added entry shows its new book id, for example the ISBN, the outcome word and 42. Every
    // other outcome shows the reason instead.
    const TBatchSummary summary = RunBatchImport(entries, options, [&out](const TBatchEntryResult &result) {
        const QString detail =
            result.Outcome == TBatchOutcome::Added ? QString::number(result.BookId) : result.Reason;
        writeLine(out, CliLine({result.Entry, BatchOutcomeWord(result.Outcome), detail}));
    });
    CloseDatabase();
    writeLine(err, QStringLiteral("kavu-cli: %1 added, %2 duplicates, %3 not found, %4 failed")
                       .arg(summary.Added)
                       .arg(summary.Duplicates)
                       .arg(summary.NotFound)
                       .arg(summary.Failed));
    // Exit 0 only when the summary lists no remaining entries; otherwise Failure.
    return summary.Remaining.isEmpty() ? int(TCliExit::Success) : int(TCliExit::Failure);
}
