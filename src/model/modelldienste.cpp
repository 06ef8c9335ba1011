#include "model/modelldienste.h"

#include "base/schuljahrbasis.h"
#include "base/wochentag.h"
#include "base/zeitbereich.h"
#include "base/zeitrasterbasis.h"
#include "model/periodenverw.h"
#include "model/schuljahr.h"
#include "model/untliste.h"
#include "model/wochentagtext.h"
#include "model/zeitrasterdienst.h"

void ModellDiensteAnmelden()
{
    SetSchuljahrQuelle([]() -> CSchuljahrBasis* { return &TheSchuljahr(); });
    SetWochentagTextQuelle(&WochentagText);
    SetAktivesZeitraster(&AktivesZeitrasterDienst());
    SetZeitbereichGewechseltFn(&CUntListe::ZeitbereichGewechselt);
    PeriodenVerwAnmelden();
}
