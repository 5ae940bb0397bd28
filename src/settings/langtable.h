#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The message table: texts that the code composes or shows, looked up by key. Keys are compared
// exactly (letter case matters). Starts with the built-in German texts; a language file replaces
// texts by key. Reading is safe from worker threads; changing happens on the UI thread.
// GetLangString, SetLangString, DefaultLangString and ResetLangStrings also reach the program
// texts ("sKavu_..." keys, settings/programtexts.h); the index, count, key list and LangStrings()
// are those of the message table alone.
struct TLangString
{
    QString aKey;
    QString aText;
};

// Text of the first entry with this key, else the program text of that key; the empty text for
// an unknown key.
QString GetLangString(const QString &key);

// Index of the first entry with this key in table order, or -1.
int LangStringIndex(const QString &key);

// Whether a language file's "WUFLangString." line with this key sets a text (message table or
// program texts).
bool HasLangString(const QString &key);

// Replaces the text of the first entry with this key, else the program text of that key; false
// (and no change) for an unknown key.
bool SetLangString(const QString &key, const QString &text);

// Back to the built-in German texts, program texts included.
void ResetLangStrings();

// The built-in German text of a key (empty for an unknown key), whatever a language file set.
QString DefaultLangString(const QString &key);

int LangStringCount();
QStringList LangStringKeys();
// A copy of the whole table in table order (for the translators' dump).
QList<TLangString> LangStrings();
