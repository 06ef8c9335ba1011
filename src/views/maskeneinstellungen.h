#pragma once
// The profile settings the masks' stores read: "PeriodChangeMode" of
// section "Settings" (1 always change the following periods too, 2 never,
// 4 ask; default 4; any other value asks too). The application sets it
// from the profile at start.

int GetPeriodChangeMode();
void SetPeriodChangeMode(int modus);

// Whether a change goes into the following periods too: mode 1 yes, mode 2
// no, any other mode (4 and values the profile should not hold) asks
// question 10515 "Auch in Folgeperioden ändern ?" and Yes means yes.
bool FolgeperiodenAendern();
