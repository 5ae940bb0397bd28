/*
 * Holds five atomic flags for lookup and batch runs, each starting false.
 */
#include "lookup/lookupflags.h"

std::atomic<bool> LookupRequested{false};
std::atomic<bool> LookupBusy{false};
std::atomic<bool> LookupStop{false};
std::atomic<bool> BatchRunning{false};
std::atomic<bool> BatchStop{false};
