#pragma once

// The control of that name below parent; a test that misses one stops at once with its name
// instead of crashing on a null pointer later.

#include <QObject>
#include <QString>

template <typename T> T *requiredChild(const QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("missing control %s", qPrintable(name));
    return found;
}
