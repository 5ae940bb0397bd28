#pragma once

#include "db/database.h"

#include <QString>

// The message-box text for a catalogue that cannot be opened at start: the general headline, the
// reason in the user's language and the file, so that the user knows what to change.
QString DatabaseOpenErrorText(TDatabaseError kind, const QString &file, const QString &detail);
// The same for the failure the open routine recorded last (MyABS_Database).
QString DatabaseOpenErrorText();
