#pragma once
// The profile settings the masks' stores read: "PeriodChangeMode" of
// section "Settings" (1 always change the following periods too, 2 never,
// 4 ask; default 4; any other value asks too). The application sets it
// from the profile at start.

int GetPeriodChangeMode();
void SetPeriodChangeMode(int modus);
