#pragma once
// CStpZelle: one cell of a timetable grid as the layout engine makes it:
// the time slot, element and date it stands for, and the run marks that
// tell whether a neighbour covers it.
// Gap: the lessons of the cell, its substitution state, half cells and
// drawing state come with the timetable cell; the cell's full declaration
// replaces this one.

#include <cstdint>

#include "base/datum.h"

class CStpEl;

class CStpZelle {
public:
    // m_nVerbund bits.
    static constexpr std::uint8_t kLaufZeile = 0x01;   // starts a run along the row
    static constexpr std::uint8_t kLaufSpalte = 0x02;  // starts a run down the column
    static constexpr std::uint8_t kVonOben = 0x08;     // covered by the cell above
    static constexpr std::uint8_t kVonLinks = 0x10;    // covered by the cell to the left

    CStpZelle() = default;
    CStpZelle(int stunde, CStpEl* element, const CDatum& datum) : m_nStunde(stunde), m_pElement(element), m_Datum(datum) {}
    virtual ~CStpZelle() = default;
    CStpZelle(const CStpZelle&) = delete;
    CStpZelle& operator=(const CStpZelle&) = delete;

    int m_nStunde = 0;              // slot of the week; 0 for none
    CStpEl* m_pElement = nullptr;   // the element whose row or column the cell belongs to
    CDatum m_Datum;                 // the cell's date in dated layouts
    std::uint8_t m_nVerbund = 0;    // run bits above
};
