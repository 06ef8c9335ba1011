#include "model/modelldienste.h"

#include "base/schuljahrbasis.h"
#include "base/wochentag.h"
#include "base/zeitbereich.h"
#include "base/zeitrasterbasis.h"
#include "model/periodenverw.h"
#include "model/schuljahr.h"
#include "model/schule.h"
#include "model/schulsuche.h"
#include "model/untliste.h"
#include "model/wochentagtext.h"
#include "model/zeitrasterdienst.h"

void ModellDiensteAnmelden()
{
    // The school makes its school year first; while it is being made there
    // is none yet, as the ranges it holds expect.
    SetSchuljahrQuelle([]() -> CSchuljahrBasis* {
        const CSchule* schule = FindeSchule();
        return schule != nullptr ? schule->FindeTeil<CSchuljahr>() : nullptr;
    });
    SetWochentagTextQuelle(&WochentagText);
    SetAktivesZeitraster(&AktivesZeitrasterDienst());
    SetZeitbereichGewechseltFn(&CUntListe::ZeitbereichGewechselt);
    PeriodenVerwAnmelden();
}
