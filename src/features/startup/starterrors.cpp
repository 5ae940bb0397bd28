/*
 * Builds the HTML message text for a catalogue that failed to open. It is a fixed headline, then a
 * localized reason chosen by error kind, then the file path with native separators, with a blank
 * line between blocks. The no-argument form feeds in the last failure stored in MyABS_Database.
 */
#include "features/startup/starterrors.h"

#include "settings/langtable.h"

#include <QDir>

QString DatabaseOpenErrorText(TDatabaseError kind, const QString &file, const QString &detail)
{
    QString reason;
    switch (kind) {
    case TDatabaseError::ReadOnly:
        reason = GetLangString(QStringLiteral("sKavu_Start_DatabaseReadOnly"));
        break;
    case TDatabaseError::Locked:
        reason = GetLangString(QStringLiteral("sKavu_Start_DatabaseLocked"));
        break;
    case TDatabaseError::NotACatalogue:
        reason = GetLangString(QStringLiteral("sKavu_Start_DatabaseNotACatalogue"));
        break;
    case TDatabaseError::Damaged:
        reason = GetLangString(QStringLiteral("sKavu_Start_DatabaseDamaged"));
        break;
    case TDatabaseError::SqlError:
    case TDatabaseError::None:
        // The engine's own words are the only reason there is.
        reason = GetLangString(QStringLiteral("sKavu_Start_DatabaseEngine")).arg(detail.toHtmlEscaped());
        break;
    }
    QString text = GetLangString(QStringLiteral("sDatabase_Open_Error"));
    // A missing language entry gives an empty reason, which is left out together with its
    // separator.
    if (!reason.isEmpty())
        text += QStringLiteral("<br><br>") + reason;
    // An empty file path likewise drops the whole file line.
    if (!file.isEmpty())
        text += QStringLiteral("<br><br>") +
                GetLangString(QStringLiteral("sKavu_Start_DatabaseFile")).arg(QDir::toNativeSeparators(file));
    return text;
}

QString DatabaseOpenErrorText()
{
    return DatabaseOpenErrorText(MyABS_Database.aLastErrorKind, MyABS_Database.aDatabaseFile,
                                 MyABS_Database.aLastError);
}
