#pragma once
// The period manager's check after a file was read: every period takes its
// index; a period whose short name an earlier period carries too is
// reported (messages 10236 and 10237, both periods stay); every period
// other than the active one is loaded and stored once, and the active
// period is loaded and stored last, so that the stores hold what a store
// produces and the model the active period's data.
void CheckNachLaden();
