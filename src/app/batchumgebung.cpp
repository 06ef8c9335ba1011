#include "app/batchumgebung.h"

#include "base/winstil.h"
#include "interfaces/estat/estatdaten.h"
#include "publishing/infoausgabe.h"
#include "settings/assistent_zeilen.h"

int CBatchUmgebung::FrageSpeichern(const CHDoc& /*doc*/) { return IDNO; }

void CBatchUmgebung::DatenLeeren()
{
    TheInfoAusgabe().Reset();
    TheAssistUnterrichte().Leeren();
    GetEStatDaten().Reset();
}
