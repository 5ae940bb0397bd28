#pragma once

#include "base/appstate.h"
#include "base/kavufont.h"
#include "base/setupdata.h"

#include <QString>
#include <functional>

class TXMLConfig;

// Moves the settings between SetupData and the settings file aPath + "setup/" + fileName. Every
// routine creates the folder when missing and returns false on a damaged or unwritable file.

// Reads every key in table order, missing ones with their defaults. Stops at a value that is not a
// number and returns false; the keys read before it keep their new values.
bool setupRead(const QString &fileName, TSetupData &data = SetupData);
// Writes every key and then the 34 font sections into one store; an unchanged record leaves the file
// and its ".bak" untouched.
bool setupWrite(const QString &fileName, TSetupData &data = SetupData);
// Reads only General/CheckBox_Setup_ShowSplash (before the main window exists).
bool setupReadSplash(const QString &fileName, TSetupData &data = SetupData);
// Empties the file to its bare root element; the previous file is kept as ".bak".
bool setupClear(const QString &fileName, TSetupData &data = SetupData);

// The five keys of one font section, each with the matching property of defaultFont as default. Errors
// stay inside: the font keeps what was read before the error.
void setupReadFont(const QString &filePath, const QString &section, TKavuFont &font,
                   const TKavuFont &defaultFont);
void setupWriteFont(TXMLConfig &store, const QString &section, const TKavuFont &font);

// The settings file's full path and its folder.
QString setupFilePath(const QString &fileName, const TSetupData &data = SetupData);

// Password scrambling (an obfuscation only; the stored files rely on this exact form). Both fail, with
// a text in *error, when no key is configured; they never store or return the password in the clear.
// The empty password scrambles to the empty string. Stored text that is not Base64 unscrambles to "".
bool setupScramble(const QString &text, const QString &key, QString *result, QString *error = nullptr);
bool setupUnscramble(const QString &text, const QString &key, QString *result, QString *error = nullptr);

// Where the text of a caught error goes while DebugMode is set; the GUI installs its message box here.
// Without a handler the text goes to qWarning.
void setSetupErrorHandler(std::function<void(const QString &)> handler);
