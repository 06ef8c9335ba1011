#include "database/dbzeitmessung.h"

#include <cstddef>

namespace {

bool Gueltig(int slot) { return slot >= 0 && slot < CDbZeitmessung::kSlots; }

}  // namespace

void CDbZeitmessung::Start(int slot)
{
    if (!Gueltig(slot)) return;
    CSlot& s = m_Slots[static_cast<std::size_t>(slot)];
    s.beginn = std::chrono::steady_clock::now();
    s.laeuft = true;
}

bool CDbZeitmessung::Stop(int slot)
{
    if (!Gueltig(slot)) return false;
    CSlot& s = m_Slots[static_cast<std::size_t>(slot)];
    if (!s.laeuft) return false;
    s.summe += std::chrono::steady_clock::now() - s.beginn;
    s.laeuft = false;
    return true;
}

bool CDbZeitmessung::Laeuft(int slot) const { return Gueltig(slot) && m_Slots[static_cast<std::size_t>(slot)].laeuft; }

// Gap: the timing dialog (active users, password and timing dialogs) shows
// the slots once it exists.
void CDbZeitmessung::DialogZeigen() const {}
