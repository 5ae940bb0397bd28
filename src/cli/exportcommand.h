#pragma once

#include <QString>
#include <QStringList>

class QIODevice;
struct TCliCommand;

// kavu-cli export: the book list as PDF, HTML or XLSX file, filtered like books list.

// The options of the command: one of --pdf, --html, --xlsx with the file, and the filter of books list.
QStringList ExportCommandValues();
QStringList ExportCommandFlags();

// Exactly one output file must be named.
bool CheckExportArguments(const TCliCommand &command, QString *error);

// True when the arguments ask for an export, which draws text and so needs the GUI library's fonts.
bool CliNeedsGui(const QStringList &arguments);

// Runs the export; the settings beside the catalogue (setup/setup.xml), when there, give the PDF
// options, the endless page and the background picture.
int RunExportCommand(const TCliCommand &command, QIODevice &out, QIODevice &err);
