#pragma once

#include <QString>

// Where the files shipped with the program lie. A build or a copied folder keeps them beside the
// executable; an installed copy has the executable in <prefix>/bin and its files in
// <prefix>/share/wufkavu3, and keeps the user's catalogue and settings in the user's data folder
// (also when the prefix happens to be writable).

// True for an installed copy: nothing shipped beside the executable, <prefix>/share/wufkavu3 present.
bool KavuIsInstalledCopy(const QString &executableFolder);
// The folder that holds lang/ and kavu3.ini (without a trailing separator).
QString KavuShippedFilesFolder(const QString &executableFolder);
