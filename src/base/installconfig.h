#pragma once

#include <QString>

// Installation configuration, read from kavu3.ini beside the program: the book-search service origin
// and the two keys that scramble the stored PDF passwords. Never part of the user's settings file.
struct TInstallConfig
{
    QString ServiceOrigin = QStringLiteral("https://www.googleapis.com/");
    QString ScrambleKeyUser;
    QString ScrambleKeyOwner;
};

constexpr int kavuScrambleKeyLength = 31;

TInstallConfig &InstallConfig();

// Reads the file at path into InstallConfig(). A missing file keeps the defaults and returns true.
// A malformed file returns false, leaves InstallConfig() unchanged and puts a German text for the user
// into *error.
bool LoadInstallConfig(const QString &path, QString *error);
// Parses without touching InstallConfig() (used by LoadInstallConfig and the tests).
bool ParseInstallConfig(const QString &path, TInstallConfig *config, QString *error);

// kavu3.ini beside the executable.
QString InstallConfigPath();
