#include "substitution/vtrslot.h"

#include "calendar/kalendertag.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "substitution/vtrzustand.h"

namespace {

// The element test: true when the element is free for the lesson; a
// lesson in its way is noted (only one may be).
bool VtrElementFrei(CElement* element, int tag, int periode, const CUnt& unt, const CUnt*& imWeg, bool weg)
{
    CVtrZustand zustand;
    zustand.Get(element, tag, periode, 0);
    if ((zustand.m_nS0 & (CVtrZustand::kAbwesend | CVtrZustand::kAusserhalb)) != 0 ||
        (zustand.m_nS2 & CVtrZustand::kGesperrt) != 0) {
        return false;
    }
    for (const CVtrBelegung& belegung : zustand.m_Belegung) {
        if ((belegung.m_nMarken & CVtrBelegung::kNichtBlockierend) != 0) continue;
        if (belegung.m_pUnt == nullptr) return false;  // a substitution it gives
        if (belegung.m_pUnt == &unt) continue;
        if (!weg || (imWeg != nullptr && imWeg != belegung.m_pUnt)) return false;
        imWeg = belegung.m_pUnt;
    }
    return true;
}

}  // namespace

int VtrUntFrei(int stunde, const CUnt& unt, const CUnt** imWeg, int flag)
{
    const CZrStunde* slot = TheZeitraster().GetStunde(stunde);
    if (slot == nullptr) return 0;
    const int tag = GetKalenderTag().GetTag();
    const bool weg = (flag & kVtrImWeg) != 0;
    const CUnt* gefunden = nullptr;
    for (CLe* lehrer : unt.m_apLe) {
        if (lehrer != nullptr && !VtrElementFrei(lehrer, tag, slot->m_nPeriode, unt, gefunden, weg)) return 0;
    }
    for (CKla* klasse : unt.m_apKla) {
        if (klasse != nullptr && !VtrElementFrei(klasse, tag, slot->m_nPeriode, unt, gefunden, weg)) return 0;
    }
    if (imWeg != nullptr) *imWeg = gefunden;
    return 1;
}

int VtrUntTauschbar(int von, int nach, const CUnt& unt)
{
    const CUnt* andere = nullptr;
    if (VtrUntFrei(nach, unt, &andere, kVtrImWeg) == 0 || andere == nullptr) return 0;
    const CUnt* zurueck = nullptr;
    if (VtrUntFrei(von, *andere, &zurueck, kVtrImWeg) == 0) return 0;
    return zurueck == nullptr || zurueck == &unt ? 1 : 0;
}
