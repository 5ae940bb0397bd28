#pragma once

#include <QByteArray>
#include <QString>

struct TSetupData_Print;

// What the settings ask of a PDF beyond the pages: document information, viewer preferences,
// compression, passwords, permissions and an outline with one entry per page.
struct TPdfOptions
{
    QString title, author, subject, keywords, creator, producer;
    bool compressed = true;
    bool outline = false;
    // Plain passwords, as the user typed them.
    QString userPassword;
    QString ownerPassword;
    bool allowPrint = false;
    bool allowModify = false;
    bool allowCopy = false;
    bool allowAnnotate = false;
    bool hideToolbar = false;
    bool hideMenubar = false;
    bool hideWindowUI = false;
    bool fitWindow = false;
    bool centerWindow = false;
    bool printScaling = false;

    bool isProtected() const { return !userPassword.isEmpty() || !ownerPassword.isEmpty(); }
};

// The options of the settings, with both passwords unscrambled by the installation's keys. False
// with a reason when a stored password cannot be unscrambled (no key configured).
bool PdfOptionsFromSetup(const TSetupData_Print &print, TPdfOptions *options, QString *error);

// Rewrites the PDF with the options: the six information texts (also when empty), the viewer
// preferences, compressed object streams or none, PDF 1.7, and, when a password is set, AES-256
// encryption with the passwords as UTF-8 and exactly the allowed permissions. Without any
// password nothing is encrypted (restrictions without one bind nobody).
bool ApplyPdfOptions(const QByteArray &input, const TPdfOptions &options, QByteArray *output, QString *error);
