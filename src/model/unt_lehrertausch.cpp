// Changing the teacher of a coupling line while the timetable stays
// consistent: the slots the lesson occupies, the teacher array and the
// lesson lists of both teachers follow.

#include <array>
#include <cstddef>

#include "base/zeigermenge.h"
#include "model/detail/anposition.h"
#include "model/elperioden.h"
#include "model/le.h"
#include "model/minutendienste.h"
#include "model/minutenstundenplan.h"
#include "model/unt.h"
#include "model/untperioden.h"

namespace {

// The teacher takes the lesson (and its period table) into its lesson
// lists and those of its period copies.
void LehrerAufnehmen(CUnt& unt, CLe& le)
{
    PtrArrayAddUnique(le.m_apUnterrichte, &unt);
    if (unt.m_pPerioden == nullptr) return;
    PtrArrayAddUnique(le.m_apUntPerioden, unt.m_pPerioden);
    if (le.m_pPerioden == nullptr) return;
    for (const auto& kopie : le.m_pPerioden->m_apKopien) {
        if (auto* stpEl = dynamic_cast<CStpEl*>(kopie.get())) PtrArrayAddUnique(stpEl->m_apUntPerioden, unt.m_pPerioden);
    }
}

}  // namespace

void CUnt::ReplaceLeInZeile(int zeile, CLe* alt, CLe* neu)
{
    if (alt == neu) return;
    if (zeile < 0) zeile = PtrArrayIndexOf(m_apLe, alt);
    const bool minuten = IsMinutenStundenplan();

    // 1. The old teacher leaves the occupied slots, the new one takes them.
    IMinutenDienste* minutenDienste = minuten ? GetMinutenDienste() : nullptr;
    if (minutenDienste != nullptr) minutenDienste->Austragen(*this);
    if (!minuten) {
        const std::array<CStpEl*, 1> neuer{neu};
        CUntStdPos pos;
        NextStd(pos, kStdStart);
        while (CUntStd* std = NextStd(pos, kStdNurPlatzierte)) {
            if (alt != nullptr) ReleaseSlot(*alt, std->m_nStunde);
            std->TrackAll(neuer, *this, 0);
        }
    }

    // 2. The line takes the new teacher; the teacher array is rebuilt from
    // the lines' teachers, each once in line order.
    std::vector<CLe*> lehrer;
    lehrer.reserve(m_aKoppZeilen.size());
    for (std::size_t i = 0; i < m_aKoppZeilen.size(); ++i) {
        lehrer.push_back(static_cast<int>(i) == zeile ? neu : AnPosition(m_apLe, m_aKoppZeilen[i].m_nLeIndex));
    }
    m_apLe.clear();
    for (CLe* le : lehrer) PtrArrayAddUnique(m_apLe, le);
    for (std::size_t i = 0; i < m_aKoppZeilen.size(); ++i) {
        m_aKoppZeilen[i].m_nLeIndex = static_cast<std::uint8_t>(PtrArrayIndexOf(m_apLe, lehrer[i]) + 1);
    }

    // 3. The line remembers the teacher the assignment replaced first.
    if (CKoppZeile* kopp = EintragAn(m_aKoppZeilen, zeile + 1)) {
        if (kopp->m_pVorLe != nullptr) {
            if (kopp->m_pVorLe == neu) kopp->m_pVorLe = nullptr;
        } else if ((kopp->m_nFlags & CKoppZeile::kFlagF) == 0 && alt != nullptr && !IsLePlatzhalter(alt)) {
            kopp->m_pVorLe = alt;
        }
    }

    // 4. The lesson lists of both teachers, then the occupancy marked again.
    if (alt != nullptr && !PtrArrayContains(m_apLe, alt)) {
        PtrArrayRemove(alt->m_apUnterrichte, static_cast<CUnt*>(this));
        if (m_pPerioden != nullptr) PtrArrayRemove(alt->m_apUntPerioden, m_pPerioden);
    }
    if (neu != nullptr) LehrerAufnehmen(*this, *neu);
    if (minutenDienste != nullptr) minutenDienste->Eintragen(*this);
    if (!minuten) RegisterCells();
}
