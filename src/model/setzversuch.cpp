#include "model/setzversuch.h"

#include <utility>

#include "model/optimiererdienste.h"
#include "model/stpel.h"
#include "model/unt.h"

namespace {

constexpr std::uint32_t kVersuchMarke = 1U << 25;                     // a placing attempt failed here
constexpr std::uint32_t kOhneVersuchMarke = (1U << 22) | (1U << 26);  // marks that keep bit 25 off

bool HatHalbe(const CUnt& unt) { return (unt.m_nFlags & CUnt::kHalbeStunde) != 0; }

// One placement holds only the second half of the slot, the other only
// the first.
bool Gegenhaelften(const CUntStd& a, const CUntStd& b)
{
    return ((a.m_nFlags & CUntStd::kZweiteHaelfte) != 0 && (b.m_nFlags & CUntStd::kErsteHaelfte) != 0) ||
           ((a.m_nFlags & CUntStd::kErsteHaelfte) != 0 && (b.m_nFlags & CUntStd::kZweiteHaelfte) != 0);
}

}  // namespace

bool CSetzVersuch::IstFrei() const
{
    if (m_pUnt == nullptr || m_pStd == nullptr || m_pElement == nullptr) return false;
    const IOptimiererDienste* dienste = GetOptimiererDienste();
    const bool markieren = dienste != nullptr && dienste->KollisionsMarkierung();
    for (int i = 0; i < m_nAnzahl; ++i) {
        const int stunde = m_pStd->m_nStunde + i;
        CStpElSlot* zelle = m_pElement->m_aSlots.GetSlot(stunde);
        if (zelle == nullptr || stunde <= 0) return false;
        const CUnt* anderer = zelle->m_pUnt;
        if (anderer != nullptr && HatHalbe(*m_pUnt) && HatHalbe(*anderer)) {
            const CUntStd* eigene = std::as_const(*m_pUnt).GetStd(stunde);
            if (eigene == nullptr) eigene = m_pStd;
            const CUntStd* fremde = anderer->GetStd(stunde);
            if (fremde == nullptr || !Gegenhaelften(*eigene, *fremde)) return false;
            continue;
        }
        if ((zelle->m_nZustand & (CStpElSlot::kFixiert | CStpElSlot::kMarkiert)) != 0) return false;
        if (anderer != nullptr) {
            if (markieren && (zelle->m_nZustand & kOhneVersuchMarke) == 0) zelle->m_nZustand |= kVersuchMarke;
            return false;
        }
    }
    return true;
}
