#pragma once
// CUnt: a lesson. So far it holds its number, its weekly placement entries,
// its coupling lines and the fields the timetable elements read; the rest
// follows with the lessons.

#include <cstdint>
#include <memory>
#include <vector>

#include "model/koppzeile.h"
#include "model/untraumzeile.h"
#include "model/untschueler.h"
#include "model/untstd.h"

class CFa;
class CGru;
class CKla;
class CLe;
class CZeitbereich;
struct CUntPerioden;

class CUnt {
public:
    // Flag word bits (flag letters).
    static constexpr std::uint32_t kHalbeStunde = 1U << 7;  // h: the last weekly period is a half period
    static constexpr std::uint32_t kIgnoriert = 1U << 8;    // I: ignored in the timetable
    static constexpr std::uint32_t kKeinAusweichraum = 1U << 9;  // K: never moved to an alternative room
    // Second flag byte.
    static constexpr std::uint8_t kGeloescht = 0x40;

    [[nodiscard]] bool IsGeloescht() const { return (m_nFlags2 & kGeloescht) != 0; }

    // Placement entry n (from 0): -1 when the lesson has no entry n, 1 when
    // the entry is not placed (or its slot is not in the time grid), else 0
    // with the day and the period of the day of its slot.
    int GetTagStunde(int n, int& tag, int& periode) const;

    // ---- placements: entries, slot occupancy, placement test ----
    // ---- end placements ----

    // ---- element access, texts, membership, element and coupling queries ----
    // ---- end element access ----

    // ---- list, iterators, planning list, period copies ----
    // ---- end list ----

    // ---- sequences, time line, student lists, course choices, small helpers ----
    // ---- end sequences ----

    std::int32_t m_nNummer = 0;  // lesson number
    std::vector<CUntStd> m_aStd;
    std::vector<CKoppZeile> m_aKoppZeilen;
    std::vector<CFa*> m_apFa;                 // subjects; not owned
    std::vector<CKla*> m_apKla;               // classes; not owned
    std::vector<std::uint8_t> m_aKlaZeichen;  // one character per class position (blank: none)
    std::vector<CLe*> m_apLe;                 // teachers; not owned
    std::vector<CUntRaumZeile> m_aRaumZeilen;  // room rows
    std::unique_ptr<CUntSchueler> m_pSchueler;  // the student list of a course; may be null
    std::uint32_t m_nFlags = 0;      // flag word
    std::uint8_t m_nFlags2 = 0;      // second flag byte
    std::uint8_t m_nVormittag = 0;   // morning periods: weekly periods that cannot lie in the afternoon
    char m_cKollision = 0;           // class-collision code
    std::uint8_t m_nRaumStunden = 1;  // weekly periods to be held in the lesson's rooms
    std::uint8_t m_nStunden = 1;     // weekly periods
    std::uint8_t m_nOffen = 0;       // weekly periods not yet placed
    std::uint8_t m_nPeriode = 0;     // period of the school year of a per-period copy
    CGru* m_pGru = nullptr;                   // lesson group; not owned
    CZeitbereich* m_pZeitbereich = nullptr;   // validity range; shared, not owned
    CUntPerioden* m_pPerioden = nullptr;      // the per-period copies; not owned; may be null
};
