#pragma once

#include <atomic>

// Shared between the user-interface thread and the one search worker; no locks beyond these.
extern std::atomic<bool> LookupRequested; // a search was started and its worker task has not finished
extern std::atomic<bool> LookupBusy;      // SearchBooksOnline is running
extern std::atomic<bool> LookupStop;      // the user asked the running search to stop

// The batch import of the batch page; set and read on the user-interface thread, read by its worker.
extern std::atomic<bool> BatchRunning; // an import is in progress
extern std::atomic<bool> BatchStop;    // the user asked the running import to stop
