#include "model/zeitrasteruebernahme.h"

#include "model/daten.h"
#include "model/maskenclip.h"
#include "model/maskendienste.h"
#include "model/zeitraster.h"

void ZeitrasterUebernehmen(const CZeitraster& neu)
{
    CDaten& daten = TheDaten();
    daten.ApplyZeitraster(1);
    TheZeitraster().Copy(neu);
    if (IMaskenDienste* masken = GetMaskenDienste()) masken->CloseZwMasks();
    daten.ApplyZeitraster(2);
    TheMaskenClip().Clear();
    daten.ApplyZeitraster(1);
}
