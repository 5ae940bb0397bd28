/*
 * Reads a file into memory under a byte ceiling. Paths starting with ':' go through QFile; all
 * others go through POSIX open, fstat, read and poll. Every failure fills Error with a German text
 * and returns with Ok false. Only a complete read that stays within the limit sets Ok and moves
 * the bytes in. The type check runs before any read, so a folder, a socket, or a stream without
 * AllowStreams is refused without consuming it. The idle timer restarts on every chunk, so a slow
 * but steady writer is not cut off.
 */
#include "base/boundedread.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turns an errno value into its strerror text, decoded with the local 8-bit codec.
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes the descriptor on scope exit, so every early return after a successful open releases it.
class FdCloser
{
public:
    explicit FdCloser(int fd) : m_fd(fd) {}
    ~FdCloser()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    int m_fd;
};

} // namespace

TBoundedReadResult ReadBoundedFile(const QString &path, const TBoundedReadOptions &options)
{
    TBoundedReadResult result;
    if (path.startsWith(QLatin1Char(':'))) {
        // A file built into the program: bounded by the same rule, read through Qt's resource system.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            result.Error = QStringLiteral("%1 lässt sich nicht lesen: %2").arg(path, file.errorString());
            return result;
        }
        // Asking for one byte more than MaxBytes separates the two cases. A file of exactly
        // MaxBytes returns MaxBytes bytes and is accepted; a larger one returns MaxBytes + 1 and
        // is refused.
        result.Bytes = file.read(options.MaxBytes + 1);
        result.TooLarge = result.Bytes.size() > options.MaxBytes;
        result.Ok = !result.TooLarge;
        if (result.TooLarge) {
            result.Bytes.clear();
            result.Error = QStringLiteral("%1 ist größer als %2 Bytes.").arg(path).arg(options.MaxBytes);
        }
        return result;
    }
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.Error = QStringLiteral("%1 lässt sich nicht lesen: %2").arg(path, systemError(errno));
        return result;
    }
    FdCloser closer(fd);
    struct stat st = {};
    if (::fstat(fd, &st) != 0) {
        result.Error = QStringLiteral("%1 lässt sich nicht lesen: %2").arg(path, systemError(errno));
        return result;
    }
    const bool regular = S_ISREG(st.st_mode);
    const bool stream = S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode);
    if (S_ISDIR(st.st_mode)) {
        result.Error = QStringLiteral("%1 ist ein Ordner, keine Datei.").arg(path);
        return result;
    }
    if (!regular && !(stream && options.AllowStreams)) {
        result.Error = QStringLiteral("%1 ist keine gewöhnliche Datei.").arg(path);
        return result;
    }
    // The fstat size refuses an oversized regular file before any byte is read. The check inside
    // the loop still catches a file that grows in the meantime.
    if (regular && st.st_size > options.MaxBytes) {
        result.TooLarge = true;
        result.Error = QStringLiteral("%1 ist größer als %2 Bytes.").arg(path).arg(options.MaxBytes);
        return result;
    }
    if (regular) {
        // Reading a regular file never blocks; switch back so read() behaves plainly.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }

    QByteArray bytes;
    bytes.reserve(regular ? qsizetype(st.st_size) : qsizetype(64 * 1024));
    char buffer[64 * 1024];
    QElapsedTimer idle;
    idle.start();
    for (;;) {
        // One byte over the limit is enough to know the source is too large.
        const qint64 room = options.MaxBytes + 1 - bytes.size();
        // Requests at most room bytes. With MaxBytes 100 and 90 already read, room is 11, so a
        // stream that keeps delivering ends with exactly 101 bytes and TooLarge.
        const ssize_t n = ::read(fd, buffer, size_t(qMin<qint64>(room, qint64(sizeof buffer))));
        if (n > 0) {
            bytes.append(buffer, qsizetype(n));
            if (bytes.size() > options.MaxBytes) {
                result.TooLarge = true;
                result.Error =
                    QStringLiteral("%1 liefert mehr als %2 Bytes.").arg(path).arg(options.MaxBytes);
                return result;
            }
            idle.restart();
            continue;
        }
        if (n == 0)
            break;
        if (errno == EINTR)
            continue;
        // Only the still non-blocking stream descriptor reaches this branch. The time since the
        // last data is set against StreamIdleTimeoutMs, and poll waits at most 1000 ms per call.
        // With a 10000 ms timeout and a silent stream, the loop polls in slices until left reaches
        // 0 and then gives up.
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            const qint64 left = options.StreamIdleTimeoutMs - idle.elapsed();
            if (left <= 0) {
                result.Error = QStringLiteral("%1 liefert keine Daten mehr.").arg(path);
                return result;
            }
            pollfd p = {fd, POLLIN, 0};
            ::poll(&p, 1, int(qMin<qint64>(left, 1000)));
            continue;
        }
        result.Error = QStringLiteral("%1 lässt sich nicht lesen: %2").arg(path, systemError(errno));
        return result;
    }
    result.Ok = true;
    result.Bytes = std::move(bytes);
    return result;
}
