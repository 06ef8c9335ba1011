// The room a teacher teaches in at a time slot.

#include <utility>

#include "base/zeitrasterbasis.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"

CRaum* CLe::GetRaumAnStunde(int stunde) const
{
    if (stunde < 1 || stunde > AktivesZeitraster().GetStunden()) return nullptr;
    const CUnt* unt = m_aSlots.GetUnt(stunde);
    if (unt == nullptr) return nullptr;
    // The teacher's position in the lesson (from 1), then the room row of
    // its coupling line (the last line that names one).
    std::size_t position = 0;
    while (position < unt->m_apLe.size() && unt->m_apLe[position] != this) ++position;
    if (position == unt->m_apLe.size()) return nullptr;
    int raumZeile = 0;
    for (const CKoppZeile& zeile : unt->m_aKoppZeilen) {
        if (zeile.m_nLeIndex == position + 1 && zeile.m_nRaumIndex != 0) raumZeile = zeile.m_nRaumIndex;
    }
    const CUntStd* std = std::as_const(*unt).GetStd(stunde);
    if (raumZeile == 0 || std == nullptr || static_cast<std::size_t>(raumZeile) > std->m_apRaeume.size()) return nullptr;
    return std->m_apRaeume[static_cast<std::size_t>(raumZeile) - 1];
}
