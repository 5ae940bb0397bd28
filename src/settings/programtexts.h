#pragma once

#include "settings/langtable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>

// Program texts: what the pages show besides the message table (prompts, captions, errors,
// file-dialog names). Keys carry the prefix "sKavu_" so they never meet a message key; the
// message-table functions fall back to this table, so a language file sets them with
// "WUFLangString.sKavu_... = text" like any message. Starts with the built-in German texts.

inline constexpr char ProgramTextPrefix[] = "sKavu_";

struct TProgramTextDefault
{
    const char *aKey;
    const char *aText;
};

// The built-in German texts, in table order (programtextsdata.cpp).
extern const TProgramTextDefault ProgramTextDefaults[];
extern const std::size_t ProgramTextDefaultCount;

// Text of this key; the empty text for an unknown key (letter case matters).
QString ProgramText(const QString &key);
// Index of the key in table order, or -1.
int ProgramTextIndex(const QString &key);
// Replaces the text of this key; false (and no change) for an unknown key.
bool SetProgramText(const QString &key, const QString &text);
// Back to the built-in German texts.
void ResetProgramTexts();
// The built-in German text of a key (empty for an unknown key), whatever a language file set.
QString DefaultProgramText(const QString &key);

int ProgramTextCount();
QStringList ProgramTextKeys();
// A copy of the whole table in table order (for the translators' dump).
QList<TLangString> ProgramTexts();
