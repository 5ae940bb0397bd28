#pragma once

#include <QByteArray>
#include <QString>

struct TBoundedReadOptions
{
    qint64 MaxBytes = 16LL * 1024 * 1024;
    // Pipes and character devices (a process substitution, /dev/stdin) are read as a stream up to
    // MaxBytes; when false only regular files are read.
    bool AllowStreams = false;
    // A stream that delivers nothing for this long is given up rather than waited on for ever.
    int StreamIdleTimeoutMs = 10000;
};

struct TBoundedReadResult
{
    bool Ok = false;
    bool TooLarge = false;
    QByteArray Bytes;
    QString Error; // German, for the user; empty when Ok
};

// Reads at most MaxBytes from path. The limit holds while reading (a pipe or /dev/zero stops at it,
// however much it could still deliver), a FIFO without a writer never blocks, and a folder, socket
// or other special file is refused with a reason.
TBoundedReadResult ReadBoundedFile(const QString &path, const TBoundedReadOptions &options = {});
