#pragma once

#include <QString>

#include <memory>

// The writer's lock on a catalogue: an exclusive advisory lock (flock) on a descriptor of the
// catalogue file itself, held for the whole session. The system releases it when the holder exits
// or dies, so no leftover file can ever block a later start, and every path to the same file
// (symbolic or hard links) meets the same lock. Readers take no lock; SQLite keeps them consistent.
//
// The descriptor must outlive the SQLite connection on the same file: closing any descriptor of a
// file drops the process's POSIX record locks on it, which are SQLite's.
class CatalogueLock
{
public:
    enum class Outcome
    {
        Acquired,
        Busy,  // another writer holds it
        Failed // the file cannot be opened or created
    };

    ~CatalogueLock();
    CatalogueLock(const CatalogueLock &) = delete;
    CatalogueLock &operator=(const CatalogueLock &) = delete;

    // Creates the file (empty) when it is missing. A busy lock is retried for waitMs, so that a
    // momentary overlap of two writers does not fail a script.
    static std::unique_ptr<CatalogueLock> acquire(const QString &file, int waitMs, Outcome *outcome,
                                                  QString *error = nullptr);

    // Whether this process created the file while taking the lock.
    bool createdFile() const { return m_created; }

private:
    CatalogueLock(int fd, bool created) : m_fd(fd), m_created(created) {}

    int m_fd = -1;
    bool m_created = false;
};
