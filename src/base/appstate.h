#pragma once

#include "base/installconfig.h"
#include "base/setupdata.h"

#include <QString>

#include <atomic>
#include <functional>
#include <vector>

// The one application-state object: the settings record, the installation configuration and the
// process-wide flags, the lookup flags included. Every part of the program reaches them through the
// references below. Layers above keep their own process-wide parts (the table registry, the open
// catalogue) and register a reset here, so that one call puts everything back to its start values.
class KavuState
{
public:
    static KavuState &instance();

    // Back to the start values: record, configuration, flags, and every registered part. For tests.
    void resetForTest();
    // A layer above registers how its process-wide part returns to its start (run by resetForTest).
    void addResetHook(std::function<void()> hook);

    TSetupData SetupData;
    TInstallConfig Install;

    bool StartupRunning = true;
    bool DebugMode = false;
    bool DebugComponentTools = false;
    bool DebugDataTools = false;
    bool DebugQueryUrl = false;
    bool DebugQueryUrl2 = false;
    bool SetupFirstShow = true;
    bool AuthorFilterBusy = false;
    bool AuthorImportBusy = false;

    // Shared between the user-interface thread and the one search worker; no locks beyond these.
    std::atomic<bool> LookupRequested{false}; // a search was started and its worker has not finished
    std::atomic<bool> LookupBusy{false};      // the search is running
    std::atomic<bool> LookupStop{false};      // the user asked the running search to stop

private:
    std::vector<std::function<void()>> m_resetHooks;

    KavuState();
    KavuState(const KavuState &) = delete;
    KavuState &operator=(const KavuState &) = delete;
};

inline TSetupData &SetupData = KavuState::instance().SetupData;
inline bool &StartupRunning = KavuState::instance().StartupRunning;
inline bool &DebugMode = KavuState::instance().DebugMode;
inline bool &DebugComponentTools = KavuState::instance().DebugComponentTools;
inline bool &DebugDataTools = KavuState::instance().DebugDataTools;
inline bool &DebugQueryUrl = KavuState::instance().DebugQueryUrl;
inline bool &DebugQueryUrl2 = KavuState::instance().DebugQueryUrl2;
inline bool &SetupFirstShow = KavuState::instance().SetupFirstShow;
inline bool &AuthorFilterBusy = KavuState::instance().AuthorFilterBusy;
inline bool &AuthorImportBusy = KavuState::instance().AuthorImportBusy;

// Fills the fixed names and locations and the 38 font objects into SetupData. Runs once at start,
// before any window exists.
void InitSetupData(const QString &programFolder);

// programFolder with exactly one trailing '/' (also for the root folder "/").
QString KavuFolderWithSeparator(const QString &programFolder);

// The folder that holds the catalogue, setup/ and lang/: the executable's folder, or, when that is not
// writable (an installed copy), the same layout below the user's application data folder.
QString KavuProgramFolder();
// The decision itself, for a given executable folder and data folder; creates dataFolder when used.
QString KavuPickProgramFolder(const QString &executableFolder, const QString &dataFolder);
