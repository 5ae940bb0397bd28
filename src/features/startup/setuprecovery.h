#pragma once

#include "base/appstate.h"
#include "base/setupdata.h"

#include <QDateTime>
#include <QString>

// A settings file that cannot be read would leave the program with an empty record and, since a
// damaged file is never overwritten, would never be saved again. Before the first read it is
// therefore moved aside under a dated name: the program starts from the defaults and saves a fresh
// file, and the user's old file stays for a look or a repair.
struct TSetupRecovery
{
    bool damaged = false; // the file exists but is not readable as settings
    QString keptAs;       // the damaged file's new path; empty when it could not be moved
    QString reason;       // the reader's own words
};

TSetupRecovery RecoverDamagedSetupFile(const QString &fileName, const QDateTime &now,
                                       const TSetupData &data = SetupData);

// The text that tells the user once what happened (message-box markup).
QString SetupRecoveryMessage(const TSetupRecovery &recovery, const QString &settingsFile);
