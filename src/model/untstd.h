#pragma once
// CUntStd: one weekly placement entry of a lesson, held by value in the
// lesson's placement array (or owned by its minute placements): the
// time-grid slot it is held at and, per room row, the room used there. In
// the minute timetable an entry names a day, a start and a length instead
// (both in five-minute steps, the start counted from 3:00).
//
// The entry also writes its lesson into the occupancy cells of the
// elements (Register, TrackAll) and takes it out again (TrackCheck).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CRaum;
class CStpEl;
class CUnt;
struct CStpElSlot;

struct CUntStd {
    // m_nFlags bits.
    static constexpr std::uint8_t kFixiert = 0x01;          // F
    static constexpr std::uint8_t kHalbePlatzierung = 0x02;  // half-slot placement; copied into the cells like kFixiert
    static constexpr std::uint8_t kEingetragen = 0x04;      // registered in the occupancy cells
    static constexpr std::uint8_t kZweiteHaelfte = 0x20;    // B: only the second half of the slot
    static constexpr std::uint8_t kErsteHaelfte = 0x40;     // E: only the first half
    static constexpr std::uint8_t kHaelften = kZweiteHaelfte | kErsteHaelfte;

    static constexpr std::uint8_t kKeinTag = 255;
    static constexpr std::int16_t kNichtGesetzt = -1;  // slot of an entry made for a lesson, not yet set

    // SetRaeume flags.
    static constexpr int kRaeumeFreigeben = 0x01;  // release the rows' current rooms first
    static constexpr int kRaeumeGeplant = 0x02;    // the planned room, even into an occupied slot
    static constexpr int kRaeumeErneut = 0x04;     // only rows that already have a room, again

    // No rooms; flags, start, length and slot 0; no day (255).
    CUntStd() = default;
    // One empty room per room row of the lesson, every value 0, the slot
    // not yet set (-1).
    explicit CUntStd(const CUnt& unt);

    // Takes the other entry's values and rooms.
    void CopyFrom(const CUntStd& quelle) { *this = quelle; }
    // No rooms; flags, day, start, length and slot 0.
    void Reset()
    {
        *this = CUntStd();
        m_nTag = 0;
    }

    // Equal rooms, equal fixed and half marks, equal day, start, length and
    // slot.
    [[nodiscard]] bool IsGleich(const CUntStd& other) const;
    // The entry names a time slot.
    [[nodiscard]] bool IstPlatziert() const { return m_nStunde > 0; }
    // The minute entry names a day (neither 0 nor "no day").
    [[nodiscard]] bool HatTag() const { return m_nTag != 0 && m_nTag != kKeinTag; }
    // The entry holds only one half of its slot.
    [[nodiscard]] bool IstHalb() const { return (m_nFlags & kHaelften) != 0; }

    // Minute timetable: the entry's day; else the day of its slot (0 when
    // the slot is not in the time grid).
    [[nodiscard]] int GetTag() const;
    // Minute timetable: the day's short name, a blank and the start
    // ("Mo 0745"); else the slot's name ("Mo-3"); empty when there is none.
    [[nodiscard]] std::string GetText() const;

    // ---- Occupancy cells ---------------------------------------------------

    // The cell's fixed and marked bits (3 and 4) become the entry's fixed
    // and half-slot flags.
    void UebernimmFlags(CStpElSlot& zelle) const;

    // Writes the lesson into each element's cell at the entry's slot: a free
    // cell (or one the lesson holds) takes the lesson and copies the fixed
    // and half-slot flags; a cell held by another lesson gets the collision
    // mark.
    void Register(std::span<CStpEl* const> elemente, CUnt& unt) const;
    // Register, then each element's cell goes to the optimisation's
    // collision tracker.
    void TrackAll(std::span<CStpEl* const> elemente, CUnt& unt, int flags);
    // TrackAll for one element.
    void TrackEins(CStpEl& element, CUnt& unt, int flags);
    // Takes the lesson out of each element's cell at the entry's slot (the
    // next lesson there takes over a cell in collision) and lets the
    // tracker check the cell. Returns the elements whose cell the lesson
    // held.
    int TrackCheck(CUnt& unt, std::span<CStpEl* const> elemente);
    // TrackCheck for one element; 1 when the lesson held its cell.
    int TrackCheckEins(CUnt& unt, CStpEl& element);

    // The optimisation's day-load bookkeeping for the newly placed entry:
    // the lesson has one open period less, the slot and its day carry the
    // lesson's teachers and classes; then RankDays.
    void UpdateLoad(CUnt& unt) const;

    // ---- Rooms -------------------------------------------------------------

    // Gives rooms to the lesson's room rows at the entry's slot (flags
    // above). Returns the number of rows; 0 when the lesson has no periods
    // in rooms or no rows.
    int SetRaeume(CUnt& unt, int flags);

    std::vector<CRaum*> m_apRaeume;  // one per room row of the lesson; null = no room yet
    std::uint8_t m_nFlags = 0;
    std::uint8_t m_nTag = kKeinTag;  // minute timetable: the day from 1
    std::uint16_t m_nBeginn = 0;     // minute timetable: five-minute steps from 3:00
    std::uint16_t m_nLaenge = 0;     // minute timetable: five-minute steps
    std::int16_t m_nStunde = 0;      // slot of the week from 1; 0 = not placed

    // ---- data file letters ----
    static constexpr std::uint8_t kMarkeK = 0x08;  // K: written into the placement record, not read back
    // "B" (second half), "E" (first half), "F" (fixed), "K", in this order.
    void WriteFlagLetters(std::string& text) const;
    // Sets or clears each of those four bits by its letter; the others stay.
    void ReadFlagLetters(std::string_view text);
    // ---- end data file letters ----
};

// The position of a walk over a lesson's placements (CUnt::NextStd).
struct CUntStdPos {
    int m_nIndex = -1;
    int m_nEnde = 0;
    int m_nOptionen = 0;
};

// The entries of a lesson among its weekly periods, in order.
class CUntStdIter {
public:
    // Next flag: only placed entries.
    static constexpr int kNurPlatzierte = 0x01;

    explicit CUntStdIter(CUnt& unt) : m_pUnt(&unt) {}
    // The next entry; null at the end.
    CUntStd* Next(int flags);

private:
    CUnt* m_pUnt;
    int m_nIndex = -1;
};

// Orders the days of the time grid by their load: the k-th distinct load
// (from the smallest, loads below 0 left out) gives its days the load step
// k / 2.
void RankDays();
