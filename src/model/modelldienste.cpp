#include "model/modelldienste.h"

#include "base/schuljahrbasis.h"
#include "base/wochentag.h"
#include "base/zeitbereich.h"
#include "base/zeitrasterbasis.h"
#include "model/periodenverw.h"
#include "model/schule.h"
#include "model/schuljahr.h"
#include "model/untliste.h"
#include "model/wochentagtext.h"
#include "model/zeitrasterdienst.h"

void ModellDiensteAnmelden()
{
    // The school year is made with its school; while it is being made or
    // goes (its own range asks), there is none.
    SetSchuljahrQuelle([]() -> CSchuljahrBasis* { return TheSchule().FindeTeil<CSchuljahr>(); });
    SetWochentagTextQuelle(&WochentagText);
    SetAktivesZeitraster(&AktivesZeitrasterDienst());
    SetZeitbereichGewechseltFn(&CUntListe::ZeitbereichGewechselt);
    PeriodenVerwAnmelden();
}
