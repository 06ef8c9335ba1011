// The room check of the planning grid: for every period column, whether
// each coupling line of the current lesson finds a free room in its room
// or the room's chain of alternatives.

#include <algorithm>
#include <vector>

#include "model/ausweichiter.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/raum.h"
#include "model/unt.h"
#include "planning/pdlg.h"

namespace {

constexpr int kPDlgRaumKette = 40;

// The room may hold the lesson at the school slot.
bool PDlgRaumFrei(const CRaum& raum, const CUnt& unt, int slot)
{
    const CStpElSlot* eintrag = raum.m_aSlots.GetSlot(slot);
    if (eintrag == nullptr || (eintrag->m_nZustand & CStpElSlot::kRaumMarke) != 0) return false;
    const CUnt* dort = eintrag->m_pUnt;
    if (dort == &unt) return true;
    if (dort == nullptr) return (eintrag->m_nZustand & (CStpElSlot::kFixiert | CStpElSlot::kMarkiert)) == 0;
    if (dort->HasSchueler()) return false;
    return std::any_of(dort->m_apKla.begin(), dort->m_apKla.end(), [&unt](const CKla* kla) {
        return std::find(unt.m_apKla.begin(), unt.m_apKla.end(), kla) != unt.m_apKla.end();
    });
}

}  // namespace

CRaum* CPDlg::ZeilenRaum(const CUnt& unt, const CKoppZeile& kopp)
{
    if (kopp.m_nRaumIndex == 0 || kopp.m_nRaumIndex > unt.m_aRaumZeilen.size()) return nullptr;
    const CUntRaumZeile& zeile = unt.m_aRaumZeilen[kopp.m_nRaumIndex - 1U];
    return zeile.m_pRaum != nullptr ? zeile.m_pRaum : zeile.m_pWunschRaum;
}

void CPDlg::CheckRooms(CPDlgZeile& zeile, const CUnt& unt)
{
    if (unt.m_aKoppZeilen.empty()) return;
    std::vector<CStpElSlot*> belegt;
    for (int slot = 1; slot <= GetPeriodenSpalten(); ++slot) {
        const int schule = SlotIndex(slot, kEigenZuSchule);
        CPDlgFeld* feld = GetCell(zeile, schule);
        if (feld == nullptr) continue;
        feld->nRaumStrafe = 0;
        feld->nZustand = static_cast<std::uint8_t>(feld->nZustand & ~CPDlgFeld::kKeinRaum);
        for (const CKoppZeile& kopp : unt.m_aKoppZeilen) {
            CRaum* erster = ZeilenRaum(unt, kopp);
            if (erster == nullptr) {
                // A line without room is not satisfied.
                feld->nZustand |= CPDlgFeld::kKeinRaum;
                continue;
            }
            CAusweichIter kette(erster, kPDlgRaumKette);
            CRaum* frei = nullptr;
            for (CRaum* raum = kette.Next(0); raum != nullptr; raum = kette.Next(0)) {
                if (PDlgRaumFrei(*raum, unt, schule)) {
                    frei = raum;
                    break;
                }
            }
            if (frei == nullptr) {
                feld->nZustand |= CPDlgFeld::kKeinRaum;
                feld->nRaumStrafe += erster->m_nGewicht;
                continue;
            }
            CStpElSlot* eintrag = frei->m_aSlots.GetSlot(schule);
            eintrag->m_nZustand |= CStpElSlot::kRaumMarke;
            belegt.push_back(eintrag);
        }
    }
    for (CStpElSlot* eintrag : belegt) eintrag->m_nZustand &= ~CStpElSlot::kRaumMarke;
}
