#pragma once

#include <QString>

// The maker's details shown in the about box, the splash screen and the help footer.
namespace KavuAbout {
extern const char kDisplayName[];   // "WUF Kavu³"
extern const char kAuthorName[];    // "WUF Kavu³ developers"
extern const char kDedication[];    // one line in capitals
extern const char kWebAddress[];    // the project's web page
extern const char kCopyrightYear[]; // year of the rights line
extern const char kLicenceShortName[];

// Built-in German defaults of the message keys Memo_About_05_AppCopyright_01 .. _04.
extern const char kCopyright01[];
extern const char kCopyright02[];
extern const char kCopyright03[];
extern const char kCopyright04[];

// Built-in footer paragraph of the help page frame.
extern const char kHelpFooter[];

// The rights notice: "<first word> © <year> <author>", the licence notice, the short name, the lead-in and
// the address, separated by an empty line each.
QString copyrightNotice(const QString &firstWord, const QString &licenceNotice, const QString &leadIn,
                        const QString &address);
} // namespace KavuAbout
