/*
 * Takes and releases the per-catalogue writer lock with open(2) and flock(2). acquire opens the
 * file read-only, or creates it when it is missing. It then tries a non-blocking exclusive flock
 * every 50 ms until the lock is taken or the wait runs out. The descriptor then lives in the
 * CatalogueLock and is closed only by its destructor.
 */
#include "db/cataloguelock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

CatalogueLock::~CatalogueLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::unique_ptr<CatalogueLock> CatalogueLock::acquire(const QString &file, int waitMs, Outcome *outcome,
                                                      QString *error)
{
    const QByteArray name = QFile::encodeName(file);
    bool created = false;
    int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 && errno == ENOENT) {
        // O_EXCL makes creation atomic, so created is true only for the process that actually made
        // the file.
        fd = ::open(name.constData(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        created = fd >= 0;
        if (fd < 0 && errno == EEXIST) // another writer created it in between
            fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    }
    if (fd < 0) {
        *outcome = Outcome::Failed;
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return nullptr;
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            *outcome = Outcome::Acquired;
            return std::unique_ptr<CatalogueLock>(new CatalogueLock(fd, created));
        }
        const int why = errno;
        if (why == EINTR)
            continue;
        // Any error other than a held lock fails at once; a held lock fails as Busy once waitMs
        // has passed, so a waitMs of 0 tries exactly once.
        if (why != EWOULDBLOCK || waited.elapsed() >= waitMs) {
            ::close(fd);
            *outcome = why == EWOULDBLOCK ? Outcome::Busy : Outcome::Failed;
            if (error)
                *error = QString::fromLocal8Bit(std::strerror(why));
            return nullptr;
        }
        QThread::msleep(50);
    }
}
