#pragma once
// CTeilOptKurs: what the band planning keeps per course while it prepares
// and searches bands: a lock byte per band number, the record flags, the
// band the course stands in, its bands in the stored solutions and the band
// taken over from the model that brought it in.

#include <array>
#include <cstdint>
#include <vector>

class CKursBand;
struct CTeilOptStudent;

struct CTeilOptKurs {
    // m_nFlags bits.
    static constexpr std::uint8_t kErsterKurs = 0x01;      // the first course of its lesson
    static constexpr std::uint8_t kFesteWahl = 0x02;       // the current course of a fixed choice
    static constexpr std::uint8_t kMehrereKlassen = 0x04;  // attended by students of other grades
    static constexpr std::uint8_t kAusBand = 0x08;         // came in from a band taken over
    static constexpr std::uint8_t kInBandBed = 0x10;       // member of an active band-condition group
    static constexpr std::uint8_t kAndereWochen = 0x20;    // a partner course runs in other weeks
    static constexpr std::uint8_t kGleicherLehrer = 0x40;  // shares a teacher with another selected course
    static constexpr std::uint8_t kBandGueltig = 0x80;     // fixed in its band
    // Bit of a lock byte: the course must not stand in that band.
    static constexpr std::uint8_t kGesperrt = 0x01;
    static constexpr int kLoesungen = 10;  // solution slots, 0 the best, 9 the newest

    // Back to the state of a new record (the lock bytes stay sized).
    void Reset();

    std::vector<std::uint8_t> m_aSperren;  // per band number 0..n: kGesperrt
    std::uint8_t m_nFlags = 0;
    std::uint8_t m_nBandKopie = 0;         // set and cleared together with m_nBand
    std::uint8_t m_nKollisionen = 0;       // non-zero while the course takes part in a collision
    std::uint8_t m_nFlexibilitaet = 0;     // 1 at preparation, raised by choices of several courses
    std::uint8_t m_nBand = 0;              // band number, 0 = none
    std::uint8_t m_nBandGeprueft = 0;      // the band at the search's last change check
    std::uint8_t m_nBestesBand = 0;        // the band in the best solution so far
    std::array<std::uint8_t, kLoesungen> m_aLoesungsBaender{};
    std::uint8_t m_nOffenStart = 0;        // open weekly periods when the run was prepared
    std::int32_t m_nGruppe = -1;           // index of its course group, -1 = none
    CKursBand* m_pBand = nullptr;          // the band it is in; not owned
    CKursBand* m_pUebernahmeBand = nullptr;  // the band taken over that brought it; not owned
    CTeilOptStudent* m_pPlatzierZeile = nullptr;  // the student row that placed it; not owned
    std::int32_t m_nPosition = -1;         // index among the selected courses and in the pair table
    std::int32_t m_nKurseDerUnt = 0;       // courses sharing the course's lesson
};
