#pragma once
// CUntSkalar: the scalar part of a lesson, from its flag word to its
// period-copy table: flags, state bytes, codes, counts, numbers, colours
// and the links to its description, group, validity range, sequence and
// period copies. A lesson copies it as a whole; a default object holds the
// values of a new lesson.

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "model/wertcode.h"

class CBeschreibung;
class CGru;
class CUntFolg;
class CZeitbereich;
struct CUntPerioden;

struct CUntSkalar {
    std::uint32_t m_nFlags = 0;      // flag word
    std::uint8_t m_nFlags2 = 0;      // second flag byte; bit 7 belongs to other subsystems
    std::uint8_t m_nLeer = 0xFF;     // blank flags
    std::uint8_t m_nZustand1 = 0;
    std::uint8_t m_nZustand2 = 0;
    std::uint8_t m_nZustand3 = 0;
    std::uint8_t m_nZustand4 = 0x10;  // a new lesson has its validity range computed
    std::uint8_t m_nZustand5 = 0;
    std::uint8_t m_nZustand6 = 0;
    std::array<std::uint8_t, 2> m_aZustandPlanung{};  // further state bytes of planning
    std::uint8_t m_nVormittag = 0;   // morning periods: weekly periods that cannot lie in the afternoon
    char m_cFolgeKla = 0;            // subject-sequence code for classes: 1-9, A-E; 0 = not given
    char m_cFolgeLe = 0;             // subject-sequence code for teachers
    char m_cKollision = 0;           // class-collision code
    char m_cCode4 = 0;               // fourth code character
    WertCode m_szWert = kWertCodeLeer;  // value code
    std::uint8_t m_nZustandWeiter = 0;  // further state byte of planning
    std::uint8_t m_nDoppelMin = 0;   // minimum double periods
    std::uint8_t m_nDoppelMax = 0;   // maximum double periods
    std::uint8_t m_nRaumStunden = 0;  // weekly periods to be held in the lesson's rooms
    std::uint8_t m_nPrioritaet = 5;  // 1 (highest) to 9
    std::uint8_t m_nStunden = 1;     // weekly periods, 0 to 250
    std::array<std::uint8_t, 3> m_aZaehlerPlanung{};  // further counters of planning
    std::uint8_t m_nOffen = 0;       // weekly periods not yet placed
    std::uint8_t m_nInPlatzierung = 0;  // periods counted as placed while a block is placed
    std::uint8_t m_nPeriode = 0;     // period of the school year of a per-period copy
    std::uint8_t m_nFeld15Nr = 0;    // head record field 15, part 1
    std::int16_t m_nFeld15Wert = 0;  // head record field 15, part 2
    std::int16_t m_nNummernFeld = 0;  // 0 to 9999
    std::uint16_t m_nReserve = 0;
    std::uint32_t m_nVordergrund = 0;  // own colour pair (RGB)
    std::uint32_t m_nHintergrund = 0;
    std::int32_t m_nNummer = 0;        // lesson number; unique among the lessons not deleted
    std::int32_t m_nWertFaktor = 100000;  // value factor in 1/100000
    std::int32_t m_nDbNummer = 0;      // row number in database mode
    std::int32_t m_nDbZaehler = 0;     // change counter reserved with the database number
    std::int32_t m_nJahresStunden = 0;  // periods held over the whole school year
    CBeschreibung* m_pBeschreibung = nullptr;  // description; not owned
    CGru* m_pGru = nullptr;                    // lesson group; not owned
    CZeitbereich* m_pZeitbereich = nullptr;    // validity range; shared, not owned
    // One validity range per lesson group when the lesson keeps several
    // (none otherwise); the ranges are not owned.
    std::optional<std::map<CGru*, CZeitbereich*>> m_GruBereiche;
    CUntFolg* m_pFolge = nullptr;              // old-format sequence; not owned
    CUntPerioden* m_pPerioden = nullptr;       // the per-period copies; not owned; may be null
};
