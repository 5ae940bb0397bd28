/*
 * Decides whether the executable runs from an installed prefix and returns the folder of shipped
 * files accordingly. A kavu3.ini file or a lang folder beside the executable always selects that
 * folder, even when ../share/wufkavu3 also exists.
 */
#include "base/installlayout.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString installedShareFolder(const QString &executableFolder)
{
    return QDir::cleanPath(executableFolder + QStringLiteral("/../share/wufkavu3"));
}

} // namespace

bool KavuIsInstalledCopy(const QString &executableFolder)
{
    const QDir exe(executableFolder);
    if (QFileInfo::exists(exe.filePath(QStringLiteral("kavu3.ini"))) ||
        QFileInfo(exe.filePath(QStringLiteral("lang"))).isDir())
        return false;
    return QFileInfo(installedShareFolder(executableFolder)).isDir();
}

QString KavuShippedFilesFolder(const QString &executableFolder)
{
    return KavuIsInstalledCopy(executableFolder) ? installedShareFolder(executableFolder)
                                                 : QDir::cleanPath(executableFolder);
}
