#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class QWidget;

// Developer and translator tools of the main window: the component panel writes the texts of
// all windows as a language file plus name lists; the data panel empties single tables or
// deletes the catalogue. The panels exist only while their switches (DebugComponentTools,
// DebugDataTools) are on.

// Creates Panel_dummy_SaveComponents and Panel_DEBUG_DELETE_DATA on the window.
void createDeveloperPanels(QWidget *form);
// Destroys each panel whose switch is off; a kept panel comes to the front, enabled.
void keepDeveloperPanels(QWidget *form, bool componentTools, bool dataTools);

// The class name of a component as the dumps know it: the program's own classes by their names,
// Qt's widgets by the kind of control they stand for (TButton, TPanel, TMenuItem, ...).
QString componentClassName(const QObject *object);

struct TCaptionDump
{
    QStringList lines;  // "Name.Property = text", ready to use as a language file
    QStringList keys;   // "Name.Property"
    QStringList values; // the text alone
};

// The three lists of "Save Components by Caption".
TCaptionDump DumpComponentsByCaption(bool includeHints, bool includeLangStrings, bool includeForms);
// "Save Components by Name" and "Save ClassTypes with Captions": sorted, each entry once.
QStringList DumpComponentNames(bool includeForms);
QStringList DumpClassNames(bool includeForms);

// Writes the lines as UTF-8 without byte-order mark, one a line.
bool WriteUtf8Lines(const QString &path, const QStringList &lines, QString *error = nullptr);

// Asks for the file to save under; the proposal is a bare file name. Empty for cancel. Tests
// replace the dialog through this.
using TSaveFileQuestion = std::function<QString(QWidget *parent, const QString &proposedName)>;
void setSaveFileQuestion(const TSaveFileQuestion &question);

// The button handlers.
void Button_DEBUG_SaveComponents_byCaptionClick(QWidget *form);
void Button_DEBUG_SaveComponents_byNameClick(QWidget *form);
void Button_DEBUG_SaveComponents_TypeClick(QWidget *form);
// Empties the table at that registry position; false when the catalogue could not be reopened.
bool Button_DEBUG_DELETE_TableClick(QWidget *form, int position);
// Deletes the catalogue file and creates it anew.
bool Button_DEBUG_DELETE_DBClick(QWidget *form);
