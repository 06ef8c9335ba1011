#include "planning/synchroplanung.h"

#include "base/programm.h"

void SetSynchroPlanung(ISynchroPlanung* planung) { TheDienste().Set<ISynchroPlanung>(planung); }

ISynchroPlanung* GetSynchroPlanung() { return TheDienste().Get<ISynchroPlanung>(); }

void SetSynchroVerbindung(ISynchroVerbindung* verbindung) { TheDienste().Set<ISynchroVerbindung>(verbindung); }

ISynchroVerbindung* GetSynchroVerbindung() { return TheDienste().Get<ISynchroVerbindung>(); }
