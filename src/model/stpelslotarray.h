#pragma once
// The week timetable of a timetable element: one slot record per time slot of
// the week, addressed by the slot number of the time grid (1 .. P); record 0
// holds no slot. The table is always sized from the time grid in force.

#include <cstdint>
#include <vector>

class CUnt;

// One time slot of a timetable element.
struct CStpElSlot {
    // m_nZustand bits.
    static constexpr std::uint32_t kKollision = 0x01;  // a second lesson was placed into the occupied slot
    static constexpr std::uint32_t kFixiert = 0x08;    // copy of the placement's fixed flag
    static constexpr std::uint32_t kMarkiert = 0x10;   // copy of the placement's mark, or SetMarkBereich
    static constexpr std::uint32_t kRaumMarke = 0x100000;  // temporary room mark
    // Occupied at the last snapshot of the occupancy (MarkOccupancy); kept
    // apart from the planning's bits of the word.
    static constexpr std::uint32_t kBelegtVorher = 0x40000000;

    // In the minute timetable the upper half of the state word is the start minute.
    [[nodiscard]] int GetBeginn() const { return static_cast<int>(m_nZustand >> 16); }

    CUnt* m_pUnt = nullptr;        // the lesson at the slot; null = free
    std::uint32_t m_nZustand = 0;  // state word
    std::int16_t m_nLaenge = 0;    // minute timetable: length of the placement in minutes
};

class CStpElSlotArray : public std::vector<CStpElSlot> {
public:
    // One zeroed record per slot 1 .. stunden plus record 0.
    void Dimensionieren(int stunden) { assign(static_cast<std::size_t>(stunden < 0 ? 0 : stunden) + 1, CStpElSlot{}); }
    // The record of a slot; null outside the table.
    [[nodiscard]] CStpElSlot* GetSlot(int stunde)
    {
        return stunde >= 0 && static_cast<std::size_t>(stunde) < size() ? &(*this)[static_cast<std::size_t>(stunde)] : nullptr;
    }
    [[nodiscard]] const CStpElSlot* GetSlot(int stunde) const
    {
        return stunde >= 0 && static_cast<std::size_t>(stunde) < size() ? &(*this)[static_cast<std::size_t>(stunde)] : nullptr;
    }
    // The lesson at a slot; null when free or outside the table.
    [[nodiscard]] CUnt* GetUnt(int stunde) const
    {
        const CStpElSlot* slot = GetSlot(stunde);
        return slot != nullptr ? slot->m_pUnt : nullptr;
    }
};
