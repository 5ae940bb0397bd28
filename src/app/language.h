#pragma once

#include "settings/langfile.h"

#include <QHash>
#include <QList>
#include <QString>

class QComboBox;
class QObject;
class QWidget;

// The program's top-level windows in the order they were created; the main window comes first.
// Lookups by component name search them in this order.
void registerKavuWindow(QWidget *window);
QList<QWidget *> kavuWindows();
// Every named object of the window itself, without the objects of other registered windows that
// sit below it in the object tree.
QList<QObject *> windowComponents(QWidget *window);

// The first component whose name equals the name without regard to letter case: the main
// window's components first, then those of the other windows. Nullptr when there is none.
QObject *FindComponentByName(const QString &name);
// Lower-case name -> first component of that name, in the same search order (for many lookups).
QHash<QString, QObject *> componentIndex();

// Sets one text property (Caption, Hint, Watermark, LabelCaption, HTMLText, matched without regard
// to letter case) of the named component; false when the component or a text property of that name
// does not exist.
bool SetComponentText(const QString &component, const QString &property, const QString &value);

// Applies a language file: message lines to the message table, every other line to the component
// it names. Returns what the reader found (aOk false when the file could not be read).
TLangFileResult ApplyLangFile(const QString &path);

// The folder of the language files: "lang" in the program folder, or beside the executable when
// the program folder has none.
QString kavuLangFolder();

// The language of SetupData.MainForm.aLangCode: its file is applied, then the column titles of the
// grids (not during start-up) and the headings of the lookup grid are refreshed.
void ApplyLanguage();

// The language list: emptied, then every language whose file exists, in table order.
void FillLanguageList(QComboBox *list);
// The list's change handler: the apply label shows the chosen language's apply phrase.
void ComboBox_Setup_LanguageChange();
// The apply label's click handler, also run once at the end of the start-up.
void Setup_LanguageClick();
