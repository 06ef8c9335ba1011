#pragma once
// The score of a lesson at one slot of the week, and the values every rule
// of the evaluation compares scores with. Scores are penalty points: 0 is
// neutral, larger is worse, negative a bonus.

#include <cstdint>
#include <vector>

struct CSlotWert {
    // m_nFlags bits.
    static constexpr std::uint8_t kBelegt = 0x04;        // column base scores: a class of the group holds a lesson
    static constexpr std::uint8_t kGruppeZu = 0x08;      // the slot is closed for the current group of classes
    static constexpr std::uint8_t kPartner = 0x10;       // partner hour of a tolerated teacher sharing
    static constexpr std::uint8_t kTeilung = 0x20;       // a teacher sharing was tolerated here
    static constexpr std::uint8_t kZweiteStunde = 0x40;  // the element's record is a second hour of a double
    static constexpr std::uint8_t kErsteStunde = 0x80;   // the element's record is a first hour of a double

    std::int32_t m_nWert = 0;
    std::uint8_t m_nFlags = 0;
};

// One record per slot; record 0 carries no slot.
using CSlotZeile = std::vector<CSlotWert>;

namespace slotwert {

constexpr int kUnmoeglich = 20000;   // the slot may not take the lesson
constexpr int kGesperrt = 15000;     // above: every reader treats the slot as impossible
constexpr int kKostenGrenze = 15999;  // above: the accumulator closes the slot
constexpr int kAbbruch = 19000;      // above: the element rules stop and store kUnmoeglich
constexpr int kMinimum = -1500;      // the lowest score an element pass stores

}  // namespace slotwert
