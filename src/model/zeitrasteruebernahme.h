#pragma once
// Takes a new time grid over as the school's: the active grid is saved,
// the new one copied in, the time-request masks closed, the model moved to
// the new slots and the masks' clipboard emptied. The set-up wizard and
// the imports that bring their own grid share this.

class CZeitraster;

void ZeitrasterUebernehmen(const CZeitraster& neu);
