/*
 * Checks the settings file before the first read and, if it is damaged, renames it beside itself
 * under a dated, unused name; the second function turns that outcome into a one-time message.
 * Damage is found in two stages: the XML must parse, and then a full read into a throwaway copy of
 * the settings record must succeed.
 */
#include "features/startup/setuprecovery.h"

#include "settings/langtable.h"
#include "settings/setupio.h"
#include "settings/xmlconfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A free name beside the file: "setup.xml.damaged-2026-12-17-024512", numbered if taken.
QString datedName(const QString &path, const QDateTime &now)
{
    const QString base =
        path + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString candidate = base;
    // Numbering starts at 2. If the base name exists, base-2, base-3 and so on are tried until one
    // is free.
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = base + QStringLiteral("-%1").arg(n);
    return candidate;
}

} // namespace

TSetupRecovery RecoverDamagedSetupFile(const QString &fileName, const QDateTime &now, const TSetupData &data)
{
    TSetupRecovery result;
    const QString path = setupFilePath(fileName, data);
    // A missing file is not damage; the result stays all default.
    if (!QFileInfo(path).isFile())
        return result;
    {
        const TXMLConfig store(path);
        if (!store.isValid()) {
            result.damaged = true;
            result.reason = store.errorString();
        }
    }
    if (!result.damaged) {
        // Well-formed, but a value that is no number stops the read half-way; try it on a copy.
        TSetupData probe = data;
        if (setupRead(fileName, probe))
            return result;
        result.damaged = true;
    }
    const QString target = datedName(path, now);
    // If the rename fails, keptAs stays empty, and the message then uses the not-moved text
    // instead of naming a backup.
    if (QFile::rename(path, target))
        result.keptAs = target;
    return result;
}

QString SetupRecoveryMessage(const TSetupRecovery &recovery, const QString &settingsFile)
{
    if (!recovery.damaged)
        return {};
    if (recovery.keptAs.isEmpty())
        return GetLangString(QStringLiteral("sKavu_Start_SetupNotMoved"))
            .arg(QDir::toNativeSeparators(settingsFile));
    return GetLangString(QStringLiteral("sKavu_Start_SetupDamaged"))
        .arg(QDir::toNativeSeparators(settingsFile), QDir::toNativeSeparators(recovery.keptAs));
}
