#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Why a picture file could not become a cover.
enum class TCoverFileFault
{
    None,
    CannotOpen, // missing, a folder, no permission: Error holds the system's reason
    TooLarge,   // more bytes than a cover may have; refused before reading
    Unreadable  // no picture the program can decode (or one beyond the decode limits)
};

struct TCoverFile
{
    QByteArray Bytes; // the file's bytes, unchanged; empty on failure
    QImage Image;     // the decoded picture
    TCoverFileFault Fault = TCoverFileFault::None;
    QString Error; // user text for the fault, empty when loaded
    bool ok() const { return Fault == TCoverFileFault::None; }
};

// Reads a picture file for a cover with one set of checks and one text per fault, whichever page asks.
TCoverFile LoadCoverFile(const QString &path);
