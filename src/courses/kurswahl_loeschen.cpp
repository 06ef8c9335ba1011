// Releasing the course assignments of a class or grade, and choosing the
// course planning's grade and class.

#include "courses/kurswahl_loeschen.h"

#include "courses/wahl_operationen.h"
#include "model/dbaktionsklammer.h"
#include "model/dokumentaenderung.h"
#include "model/kursplanung.h"
#include "model/untdatenbank.h"

void KurswahlenLoeschen(const FnJahrgangKlasseWaehlen& waehlen)
{
    if (CDbTabUser::HatRecht(kurswahlloeschen::kRecht, 0, 2) == 0) return;
    if (CDbTabUser::CheckRecht(kurswahlloeschen::kRecht, 0) == 0) return;
    CKursPlanung& planung = TheKursPlanung();
    SJahrgangKlasse wahl{planung.GetJahrgang(), planung.GetKlasse()};
    if (waehlen && waehlen(wahl)) {
        const CDbAktionsKlammer aktion(kurswahlloeschen::kAktion);
        ReleaseKlassenWahlen(wahl.klasse, wahl.jahrgang);
        MarkDokumentGeaendert();
    }
    CDbTabUser::ResetRecht();
}

void JahrgangKlasseSelektieren(const FnJahrgangKlasseWaehlen& waehlen)
{
    CKursPlanung& planung = TheKursPlanung();
    SJahrgangKlasse wahl{planung.GetJahrgang(), planung.GetKlasse()};
    if (!waehlen || !waehlen(wahl)) return;
    planung.SetJahrgang(wahl.jahrgang);
    planung.SetKlasseElement(wahl.klasse);
}
