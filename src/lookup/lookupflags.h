#pragma once

#include "base/appstate.h"

#include <atomic>

// The lookup flags live in the one state object; these are their names.
inline std::atomic<bool> &LookupRequested = KavuState::instance().LookupRequested;
inline std::atomic<bool> &LookupBusy = KavuState::instance().LookupBusy;
inline std::atomic<bool> &LookupStop = KavuState::instance().LookupStop;
