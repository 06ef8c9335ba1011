// Calendar days and exams changed while the session is open go into the
// change queue by their handle; new absence and event numbers are reserved
// in the database.

#include <string>

#include "calendar/kalender.h"
#include "database/dbobjekt.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "exams/klausur.h"

int CDbSitzung::UpdateDbTag(int tag, int aktion, int unterCode, int modus, int optionen)
{
    if (!IsDbModus()) return 0;
    const CKalender& kalender = TheKalender();
    // A day outside the calendar has no row.
    if (!kalender.HatTag(tag)) return 0;
    return UpdateDbEintrag(CDbObjekt::Von(kalender.GetTag(tag)), aktion, unterCode, modus, optionen);
}

int CDbSitzung::UpdateDbKlausur(int nummer, int aktion, int unterCode, int modus)
{
    if (!IsDbModus()) return 0;
    CKlausurListe& liste = TheKlausurListe();
    CKlausur* klausur = liste.FindKlausur(nummer);
    // The list marks an exam deleted before it reports the delete.
    if (klausur == nullptr) {
        for (const auto& k : liste.m_apKlausuren) {
            if (k->m_nNummer == nummer) klausur = k.get();
        }
    }
    if (klausur == nullptr) return 0;
    return UpdateDbEintrag(CDbObjekt::Von(klausur), aktion, unterCode, modus, 0);
}

std::int32_t CDbSitzung::NeueNummer(int aktion)
{
    // The login load reserves nothing; the maxima are checked after it.
    if (!IsDbModus() || m_State != kOffen) return 0;
    CDbTab* tab = FindTab(aktion);
    if (tab == nullptr || tab->m_bIsSubTable) return 0;
    std::int32_t id = 0;
    std::int32_t sortId = 0;
    std::string text;
    return tab->GetNewId(id, text, sortId) ? id : 0;
}
