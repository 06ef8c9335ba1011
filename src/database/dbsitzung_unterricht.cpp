// Lessons and band conditions changed while the session is open go into the
// change queue.

#include "database/dbobjekt.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtabcouplcond.h"
#include "model/bandbedingung.h"
#include "model/le.h"
#include "model/unt.h"

int CDbSitzung::UpdateDb(CUnt& unt, int aktion, int unterCode, int modus, int optionen)
{
    // The placeholder teacher the load made gets its row once a lesson
    // names it, in the same write as the lesson.
    for (CLe* le : unt.m_apLe) {
        if (le != nullptr && le->m_bNachLadenAngelegt && le->m_nNummer == 0 && !le->IsGeloescht()) {
            UpdateDbObjekt(*le, CDb::kAktionElement, 0, CDb::kModusNeu, 0);
        }
    }
    return UpdateDbEintrag(CDbObjekt::Von(&unt), aktion, unterCode, modus, optionen);
}

int CDbSitzung::UpdateDbBandBed(CBandBed& bedingung, int modus)
{
    if (!IsDbModus() || m_ExclusiveAktion[0] != 0 || m_DiscardAktion) return 0;
    CDbTab* tab = FindTab(CDbTabCouplCond::kCode);
    if (tab == nullptr) return 0;
    // A new condition takes its id now, from the block reserved for this
    // user: two users' new conditions never share an id. The conditions
    // are values in an array that an erase or a sort moves, so the queue
    // names no condition; their table is written whole.
    if (bedingung.m_nDbNummer == 0 && (modus & CDb::kModusLoeschen) == 0) {
        std::int32_t id = 0;
        std::int32_t sortId = 0;
        std::string text;
        if (tab->GetNewId(id, text, sortId)) bedingung.m_nDbNummer = id;
    }
    return UpdateDbListe(' ', CDbTabCouplCond::kCode, modus, 0);
}
