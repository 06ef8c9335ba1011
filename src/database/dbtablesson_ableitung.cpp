// The lessons' part in the comparison of the model with the tables: which
// lessons are compared and how a differing one is queued.

#include "database/dbobjekt.h"
#include "database/dbsitzung.h"
#include "database/dbtablesson.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"

void CDbTabLesson::JedesObjekt(const std::function<void(const CDbObjekt&, int)>& tun)
{
    const CUntListe& liste = TheUntListe();
    for (const auto& unt : liste.Unterrichte()) tun(CDbObjekt::Von(unt.get()), -1);
    for (const auto& kopie : liste.Kopien()) tun(CDbObjekt::Von(kopie.get()), -1);
}

int CDbTabLesson::AbleitungsModus(const CDbObjekt& objekt) const
{
    CUnt* unt = objekt.Als<CUnt>();
    if (unt == nullptr) return 0;
    // A lesson deleted before it ever had a row gets none; a lesson without
    // number has none yet.
    if (unt->IsGeloescht()) return unt->GetDbNr() == 0 ? 0 : CDb::kModusLoeschen;
    if (unt->m_nNummer == 0) return 0;
    return unt->GetDbNr() == 0 ? CDb::kModusNeu : CDb::kModusAendern;
}

void CDbTabLesson::AbleitungMelden(const CDbObjekt& objekt, int unterCode, int modus)
{
    if (CUnt* unt = objekt.Als<CUnt>()) m_Sitzung.UpdateDb(*unt, kCode, unterCode, modus, 0);
}
