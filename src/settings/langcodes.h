#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One selectable language. Several entries may share a code (and so one language file).
struct TLangCodes
{
    QString sCode;             // language code, base name of the language file
    QString sCountry;          // display name in the language list and in the settings
    QString sDefaultTranslate; // "apply language" in that language, for the apply button
};

// The 163 languages in table order.
const QList<TLangCodes> &LangCodes();

// Index of the first entry whose code / display name equals the text without regard to letter
// case, or -1.
int FindLangByCode(const QString &code);
int FindLangByCountry(const QString &country);

// The language folder below the program folder, ending in a separator.
QString LangFolder(const QString &programFolder);

// File name of a language: the code in lower case and ".txt".
QString LangFileName(const QString &code);

// Path of the existing file of a language in the folder. File names are matched without regard
// to letter case (the lower-case name is preferred); empty when there is none.
QString FindLangFile(const QString &langFolder, const QString &code);

// Path of the language file for a display name (first matching entry), or empty when the name
// is not in the table or its file does not exist.
QString LangFilePathForCountry(const QString &langFolder, const QString &country);

// Display names of every entry whose file exists in the folder, in table order; entries that
// share a code all appear. Empty when the folder does not exist.
QStringList AvailableLangCountries(const QString &langFolder);
