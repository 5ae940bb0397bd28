/*
 * Validates and runs the export command, which writes the book list as a PDF, HTML or XLSX report.
 * A run loads the install configuration, checks the catalogue folder and reads the folder's
 * settings when they are present. It then opens the database and applies the same book filter as
 * books list. The report job is prepared from the open tables and the database is closed before
 * the file is written; on success the file path, book count and page count are printed.
 */
#include "cli/exportcommand.h"

#include "base/appstate.h"
#include "base/installconfig.h"
#include "base/setupdata.h"
#include "cli/kavucli.h"
#include "db/database.h"
#include "features/reports/reportexport.h"
#include "settings/setupio.h"
#include "base/version.h"

#include <QFileInfo>
#include <QIODevice>

namespace {

// Order matters: an option's index plus 1 is its TReportKind, so pdf is 1, html 2 and xlsx 3.
const QStringList OutputOptions = {QStringLiteral("pdf"), QStringLiteral("html"), QStringLiteral("xlsx")};

void line(QIODevice &device, const QString &text)
{
    device.write((text + QLatin1Char('\n')).toUtf8());
}

int fail(QIODevice &err, const QString &message)
{
    line(err, QStringLiteral("kavu-cli: ") + CliPlainMessage(message));
    return int(TCliExit::Failure);
}

KavuTable *table(int index)
{
    return MyABS_Tables.atable_construct[size_t(index)].Table;
}

} // namespace

QStringList ExportCommandValues()
{
    return OutputOptions + QStringList{QStringLiteral("filter")};
}

QStringList ExportCommandFlags()
{
    return CliBookFilterFlags();
}

bool CheckExportArguments(const TCliCommand &command, QString *error)
{
    int outputs = 0;
    for (const QString &option : OutputOptions) {
        if (command.Values.contains(option)) {
            ++outputs;
            // A named output with a blank file name fails before the count is checked.
            if (command.value(option).trimmed().isEmpty()) {
                *error = QStringLiteral("--%1 needs a file name").arg(option);
                return false;
            }
        }
    }
    // Naming none, or two such as --pdf a.pdf --html b.html, is refused.
    if (outputs != 1) {
        *error = QStringLiteral("export needs exactly one of --pdf FILE, --html FILE, --xlsx FILE");
        return false;
    }
    return true;
}

bool CliNeedsGui(const QStringList &arguments)
{
    // Arguments after "--" are not examined; "export" anywhere before it counts.
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            return false;
        if (argument == QLatin1String("export"))
            return true;
    }
    return false;
}

int RunExportCommand(const TCliCommand &command, QIODevice &out, QIODevice &err)
{
    TReportJob job;
    for (int kind = 0; kind < int(OutputOptions.size()); ++kind) {
        if (command.Values.contains(OutputOptions.at(kind))) {
            job.kind = TReportKind(kind + 1);
            job.path = QFileInfo(command.value(OutputOptions.at(kind))).absoluteFilePath();
        }
    }

    const QString configPath = command.ConfigFile.isEmpty() ? InstallConfigPath() : command.ConfigFile;
    QString error;
    // A configuration file given on the command line must exist; the default path goes to
    // LoadInstallConfig unchecked.
    if (!command.ConfigFile.isEmpty() && !QFileInfo(configPath).isFile())
        return fail(err, QStringLiteral("configuration file %1 not found").arg(configPath));
    if (!LoadInstallConfig(configPath, &error))
        return fail(err, error);

    const QString folder = command.CatalogueFolder.isEmpty() ? KavuFolderWithSeparator(KavuProgramFolder())
                                                             : KavuFolderWithSeparator(command.CatalogueFolder);
    if (!QFileInfo::exists(folder + QStringLiteral("buch3.wuf")))
        return fail(err, QStringLiteral("no catalogue in %1").arg(folder));
    TSetupData settings;
    // The folder is set first because setupFilePath works from these settings; a missing settings
    // file keeps the defaults.
    settings.MainForm.aPath = folder;
    if (QFileInfo::exists(setupFilePath(QStringLiteral("setup.xml"), settings)) &&
        !setupRead(QStringLiteral("setup.xml"), settings))
        return fail(err, QStringLiteral("cannot read the settings %1").arg(setupFilePath(QStringLiteral("setup.xml"), settings)));

    if (!OpenDatabase(folder) || !OpenTables()) {
        // The error text is taken before CloseDatabase runs.
        const QString why = MyABS_Database.aLastError;
        CloseDatabase();
        return fail(err, why.isEmpty() ? QStringLiteral("cannot open the catalogue in %1").arg(folder) : why);
    }
    const TBookFilterOptions filter = CliBookFilterOptions(command);
    KavuTable *books = table(KT_Books);
    // Passing true for enabled leaves the decision to the filter text; with empty text the books
    // stay unfiltered, and isFiltered passes that on.
    BookFilter::apply(*books, true, filter, table(KT_Authors), table(KT_Publishers));
    const TReportTables tables{books, table(KT_Authors), table(KT_Publishers), table(KT_Shelves),
                               table(KT_Compartments)};
    job.title = QStringLiteral("WUF Kavu³ %1").arg(QStringLiteral(KAVU_VERSION_TEXT));
    QStringList warnings;
    const bool prepared = PrepareReportJob(&job, tables, books->isFiltered(), filter, settings.Print, &error, &warnings);
    // The database closes right after preparation, so the job must already hold everything
    // WriteReportFile uses.
    CloseDatabase();
    // Warnings are printed even when preparation failed, ahead of the failure message.
    for (const QString &warning : std::as_const(warnings))
        line(err, QStringLiteral("kavu-cli: ") + CliPlainMessage(warning));
    if (!prepared)
        return fail(err, error);

    const TReportResult result = WriteReportFile(job);
    if (!result.ok)
        return fail(err, result.error);
    line(out, CliLine({job.path, QString::number(job.data.books.size()), QString::number(result.pages)}));
    return int(TCliExit::Success);
}
