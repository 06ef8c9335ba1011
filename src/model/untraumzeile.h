#pragma once
// CUntRaumZeile: one room row of a lesson, held by value in the lesson's
// room-row array: the room planned for the row and the room wanted for it.
// Coupling lines name a row by its position from 1.

#include <cstdint>

class CRaum;

struct CUntRaumZeile {
    // Every field 0 or null.
    void Clear() { *this = CUntRaumZeile(); }
    void CopyFrom(const CUntRaumZeile& source) { *this = source; }
    [[nodiscard]] bool IsEqual(const CUntRaumZeile& other) const
    {
        return m_nReserve == other.m_nReserve && m_nImRaum == other.m_nImRaum && m_nSchueler == other.m_nSchueler &&
               m_pRaum == other.m_pRaum && m_pWunschRaum == other.m_pWunschRaum;
    }

    std::uint8_t m_nReserve = 0;     // always 0
    std::uint8_t m_nImRaum = 0;      // placements in the planned room or its chain of alternative rooms
    std::int16_t m_nSchueler = 0;    // students; 0 = none (filled by the planning preparation)
    CRaum* m_pRaum = nullptr;        // planned room
    CRaum* m_pWunschRaum = nullptr;  // wanted room
};
