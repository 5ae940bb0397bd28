#pragma once

#include <QString>

// Qt's own texts (Yes/No/Cancel, file dialogs, the calendar) in the program's language rather
// than the desktop's: German by default, English with the English file. Replaces what an earlier
// call installed, so a language applied at run time takes effect in the next dialog.
// languageCode is the program's code ("de-de", "en-us", ...); false when Qt has no texts for it
// (its buttons then keep Qt's built-in English).
bool LoadQtTranslations(const QString &languageCode);
// The folder Qt's translation files are read from.
QString QtTranslationsFolder();
