#pragma once

#include <atomic>

// Shared between the user-interface thread and the one search worker; no locks beyond these.
extern std::atomic<bool> LookupRequested; // a search was started and its worker task has not finished
extern std::atomic<bool> LookupBusy;      // SearchBooksOnline is running
extern std::atomic<bool> LookupStop;      // the user asked the running search to stop
