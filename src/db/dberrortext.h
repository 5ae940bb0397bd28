#pragma once

#include <QString>

// The user's wording of a database error: a broken length, NOT NULL or UNIQUE rule names the field
// (by its column title in the current language), a busy catalogue says so; any other text is
// returned unchanged.
QString DatabaseErrorText(const QString &sqliteText);
