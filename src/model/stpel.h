#pragma once
// CStpEl: the base of every element with a timetable of its own: rooms
// directly, classes, teachers and students through CKlaLe. It keeps one slot
// record per time slot of the week (which lesson occupies it), the lessons it
// takes part in, the per-period tables of those lessons, its minimum break,
// three week totals and the link to its period group. The timetable
// operations follow.

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/element.h"

class CDatum;
class CElPerioden;
class CUnt;
struct CUntPerioden;

// One time slot of a timetable element.
struct CStpElSlot {
    // m_nZustand bits.
    static constexpr std::uint32_t kKollision = 0x01;
    static constexpr std::uint32_t kFixiert = 0x08;
    static constexpr std::uint32_t kMarkiert = 0x10;
    static constexpr std::uint32_t kRaumMarke = 0x100000;

    CUnt* m_pUnt = nullptr;       // the lesson at the slot; null = free
    std::uint32_t m_nZustand = 0;  // in the minute timetable the upper half is the start minute
    std::int16_t m_nLaenge = 0;    // minute timetable: minutes
};

class CStpEl : public CElement {
public:
    // m_nStpFlags bits.
    static constexpr std::uint8_t kPauseLeer = 0x01;         // minimum break not given
    static constexpr std::uint8_t kPeriodeGeaendert = 0x08;  // changed in periods
    static constexpr std::uint8_t kOhnePeriodenKopien = 0x10;

    static constexpr std::int16_t kStandardPause = 5;

    CStpEl();

    // The element becomes the file reader's current timetable element (for
    // the "SP" record), then the element reader reads the line.
    void ReadRecord(std::string_view line) override;
    // The timetable fields' defaults: one empty slot record per slot of the
    // week plus slot 0, no lessons, a minimum break of 5 (not given).
    void Reset() override;

    // The element itself with one period, without a period group, or with
    // no period copies; null for a date outside the school year; otherwise
    // the copy of the period the date lies in (the list element when that
    // period is loaded).
    [[nodiscard]] CElement* GetPeriodElAtDate(const CDatum& datum);

    std::vector<CStpElSlot> m_aSlots;         // index = slot of the week; 0 unused
    std::vector<CUnt*> m_apUnterrichte;       // the lessons, rebuilt by the lesson list
    std::vector<CUntPerioden*> m_apUntPerioden;
    std::uint8_t m_nStpFlags = 0;
    std::uint8_t m_nPeriode = 0;  // the period whose data this object holds
    std::int16_t m_nMinPause = kStandardPause;  // minutes
    std::int16_t m_nWochenStunden = 0;
    std::int16_t m_nVerplant = 0;
    std::int16_t m_nFehlendVormittag = 0;
    CElPerioden* m_pPerioden = nullptr;  // shared by the element and its copies; not owned
};

// The period group of a timetable element; null for every other element and
// for an element without one.
CElPerioden* PeriodenGruppe(const CElement* element);
