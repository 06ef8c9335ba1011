#pragma once
// What the base services read of the school year: its start and end, the
// school weeks, the calendar table with one record per day, the state byte,
// the carry-over values of the last change, the list of validity ranges that
// follow the calendar and the program's current range. The school-year
// record of the model builds on this and adds the operations that maintain
// it; the program-wide instance registers itself here.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/datum.h"
#include "base/zeitbereich.h"

// One day of the school-year calendar.
struct CSjTag {
    // bit 0: weekday beyond the school days of the week; bit 1: holiday;
    // bit 2: not a school day (set with bit 0 or 1); bit 3: holiday with
    // flag letter F.
    std::uint8_t m_nFlags = 0;
    std::array<std::uint8_t, 7> m_aFrei{};  // zero when the table is built
    std::uint8_t m_nWochenTyp = 0;
    std::uint8_t m_nSchulwoche = 0;
    std::uint8_t m_nKW = 0;
    std::uint8_t m_nWortIndex = 0;
    std::uint8_t m_nPeriode = 0;
    std::uint16_t m_nJahr = 0;
    std::uint16_t m_nWochenTypBit = 0;
    std::uint32_t m_nSchultagBit = 0;

    static constexpr std::uint8_t kFreiBits = 0x07;
};

// The school year's list of validity ranges. It owns its ranges; a copy of
// the list holds copies of them.
class CZeitbereichListe : public std::vector<std::unique_ptr<CZeitbereich>> {
public:
    CZeitbereichListe() = default;
    ~CZeitbereichListe() = default;
    CZeitbereichListe(const CZeitbereichListe& other);
    CZeitbereichListe& operator=(const CZeitbereichListe& other);
    CZeitbereichListe(CZeitbereichListe&&) noexcept = default;
    CZeitbereichListe& operator=(CZeitbereichListe&&) noexcept = default;
};

class CSchuljahrBasis {
public:
    CSchuljahrBasis() = default;
    // Unregisters the record and frees its ranges while it is still whole.
    virtual ~CSchuljahrBasis();
    CSchuljahrBasis(const CSchuljahrBasis&) = default;
    CSchuljahrBasis& operator=(const CSchuljahrBasis&) = default;
    CSchuljahrBasis(CSchuljahrBasis&&) = default;
    CSchuljahrBasis& operator=(CSchuljahrBasis&&) = default;

    // State byte bits.
    static constexpr std::uint8_t kKalenderGebaut = 0x01;
    static constexpr std::uint8_t kFeldLeer = 0x02;  // the last date field read was blank

    CDatum m_Beginn;
    CDatum m_Ende;
    CDatum m_ErsteWoche;   // weekday 1 of the week of the start
    CDatum m_LetzteWoche;  // weekday 1 of the week of the end
    CDatum m_Heute;
    std::vector<CSjTag> m_aKalender;  // one record per day from the start, plus one
    std::uint8_t m_nStatus = 0;
    std::uint16_t m_nSchulwochen = 0;
    std::uint16_t m_nWochenTypen = 0;  // 0 and 1 both mean no week types
    std::array<char, 8> m_szBeginn{'2', '0', '0', '5', '0', '8', '0', '1'};  // yyyymmdd
    std::array<char, 8> m_szEnde{'2', '0', '0', '6', '0', '6', '3', '0'};
    CDatum m_VorBeginn;
    CDatum m_VorEnde;
    std::int32_t m_nSchultagWorte = 0;
    std::int32_t m_nJahresVerschiebung = 0;
    // Every validity range that follows the calendar; the list owns them.
    CZeitbereichListe m_apZeitbereiche;
    // The range that is current in the program (CZeitbereich::MakeCurrent);
    // not owned.
    CZeitbereich* m_pAktuellerBereich = nullptr;

    // The first day of the school year.
    [[nodiscard]] CDatum GetBeginn() const { return m_Beginn; }
    // The last day; an end not after the start is first set to start + 300
    // days.
    CDatum GetEnde();

    // The calendar record of day n, or null outside the table.
    [[nodiscard]] const CSjTag* GetTagRecord(int n) const;

    // Compares every range of the list with the current range and keeps
    // its bookkeeping bits (CZeitbereich::kVerlassen ... kAktMehr); returns
    // the number of ranges.
    int UpdateZeitraeume();
    // The comparison of one range with the current range (bits 2 to 5 and
    // the kAkt bits); whether it just came or left (bits 0 and 1) is left
    // alone. For a range made after the current range was set; without a
    // current range the range counts as in force.
    void VergleicheMitAktuellem(CZeitbereich& bereich) const;
    // Compares every range of the list with `bereich` (CZeitbereich::CompareDays).
    void CompareZeitraeume(const CZeitbereich* bereich);
    // Deletes every range of the list and empties it.
    void DeleteZeitraeume();
};

// The school year in use: the current school's, through the source the
// model registers. Never null: a blank record serves while none is registered.
CSchuljahrBasis& AktuellesSchuljahr();
// The current school's school-year record, or null while no source is
// registered.
CSchuljahrBasis* RegistriertesSchuljahr();
using SchuljahrQuelle = CSchuljahrBasis* (*)();
void SetSchuljahrQuelle(SchuljahrQuelle quelle);
