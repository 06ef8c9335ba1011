#pragma once
// The database timer's pause flag: while it is 1 the one-second database
// synchronisation skips its tick. The message box sets it around every box
// it shows; the database code sets it around its own dialogs. It is kept in
// the base folder because the lowest user of it lives here.

#include <atomic>

extern std::atomic<int> g_nDbTimerPause;
