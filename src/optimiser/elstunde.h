#pragma once
// The slot flag word of a timetable element's slot record (CStpElSlot, used
// here as the planning structures' CElStunde) and the day word of classes
// and teachers (CTagesWerte::m_Tag). The placement checker keeps the bits
// of the placement in step; the day scans compute the others.

#include <cstdint>

#include "model/stpelslotarray.h"

using CElStunde = CStpElSlot;

namespace elstunde {

// Slot flag word.
constexpr std::uint32_t kMehrere = 0x01;          // several lessons of the element at the slot
constexpr std::uint32_t kHauptfach = 0x02;        // the slot holds a main-subject lesson
constexpr std::uint32_t kFixiert = 0x08;          // first fixing flag of the placement
constexpr std::uint32_t kGeschlossen = 0x10;      // closed: second fixing flag, request -3, day rule, lunch break
constexpr std::uint32_t kMittagPause = 0x400;     // a lesson here breaks the lunch break
constexpr std::uint32_t kNachMittag = 0x800;      // a lesson here keeps the lunch break
constexpr std::uint32_t kKlassenMarke = 0x1000;   // class cell of a marked class's lesson
constexpr std::uint32_t kFrei = 0x2000;           // the element has no lesson at the slot
constexpr std::uint32_t kRandFrei = 0x4000;       // free edge period (edge-period marks)
constexpr std::uint32_t kGrenze = 0x100000;       // main-subject limit / rest time / room reservation
constexpr std::uint32_t kRand = 0x200000;         // classes: edge slot
constexpr std::uint32_t kHfFolge = 0x400000;      // classes: main-subject run too long
constexpr std::uint32_t kVorRand = 0x800000;      // classes: free slot beside an edge lesson
constexpr std::uint32_t kNaheRand = 0x1000000;    // classes: near-edge slot
constexpr std::uint32_t kInnen = 0x2000000;       // classes: inner slot
constexpr std::uint32_t kDoppel1 = 0x4000000;     // classes: hour of a double hour
constexpr std::uint32_t kDoppel2 = 0x8000000;
constexpr std::uint32_t kLeKollision = 0x8000000;  // teachers: collision found while placing
constexpr int kBlockShift = 21;                    // teachers: block excess 0..3
constexpr int kHohlShift = 23;                     // teachers: gap measure 0..15
constexpr std::uint32_t kLehrerMaske = 0xF81FFFFFU;  // clears bits 21-26
constexpr std::uint32_t kKlassenMaske = 0xFC1FFFFFU;  // clears bits 21-25

// Day word (beside the request codes of CTagesWerte).
constexpr int kVmShift = 9;                       // lessons in the morning slots
constexpr int kNmShift = 15;                      // lessons in the afternoon slots
constexpr std::uint32_t kZahlMaske = 0x3F;
constexpr std::uint32_t kTagGeaendert = 1U << 30;  // the day's slots changed
constexpr std::uint32_t kTagMarke = 1U << 31;      // classes: marked day

constexpr int VmZahl(std::uint32_t tag) { return static_cast<int>((tag >> kVmShift) & kZahlMaske); }
constexpr int NmZahl(std::uint32_t tag) { return static_cast<int>((tag >> kNmShift) & kZahlMaske); }

}  // namespace elstunde
