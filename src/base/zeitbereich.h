#pragma once
// CZeitbereich: a validity range of the school year. It runs from a first to
// a last day, may be limited to some week types (an A/B rhythm) and may have
// interruptions. Recount turns it into the set of school days it covers, one
// bit per school day of the school-year calendar, and counts its school days
// and weeks; the comparisons then work on the bit sets. One range at a time
// is the program's current range (MakeCurrent).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/datum.h"
#include "base/zeitbereichbits.h"

// One interruption: the days from m_Von to m_Bis do not belong to the range.
struct CTeilbereich {
    CDatum m_Von;
    CDatum m_Bis;
};

class CZeitbereich {
public:
    // m_wFlags. Bits 3-5 are set by CompareDays; bits 0-2 and 6-8 are the
    // school year's bookkeeping of its range list against the current range
    // (CSchuljahrBasis::UpdateZeitraeume).
    static constexpr std::uint16_t kVerlassen = 0x0001;    // has just left the current range
    static constexpr std::uint16_t kBetreten = 0x0002;     // has just come into it
    static constexpr std::uint16_t kImAktuellen = 0x0004;  // shares a school day with it
    static constexpr std::uint16_t kSelbst = 0x0008;       // compared with itself
    static constexpr std::uint16_t kGemeinsam = 0x0010;    // shares a school day with the compared range
    static constexpr std::uint16_t kMehr = 0x0020;         // has school days the compared range lacks
    static constexpr std::uint16_t kAktSelbst = 0x0040;    // bits 3-5 against the current range
    static constexpr std::uint16_t kAktGemeinsam = 0x0080;
    static constexpr std::uint16_t kAktMehr = 0x0100;

    static constexpr std::uint16_t kAlleWochentypen = 0xFFFF;

    // The whole school year (when a school-year record is registered), all
    // week types, no interruptions; counters and bit set 0.
    CZeitbereich();
    // A range that is the current one stops being current.
    ~CZeitbereich();
    CZeitbereich(const CZeitbereich&) = default;
    CZeitbereich& operator=(const CZeitbereich&) = default;
    CZeitbereich(CZeitbereich&&) = default;
    CZeitbereich& operator=(CZeitbereich&&) = default;

    void ClearTeilbereiche() { m_Teilbereiche.clear(); }
    void Copy(const CZeitbereich& other) { *this = other; }
    CZeitbereich& Assign(const CZeitbereich& other)
    {
        *this = other;
        return *this;
    }

    void SetAllWeekTypes() { m_nWochentypen = kAlleWochentypen; }
    // The number of selected week types of the school year's week types.
    [[nodiscard]] int CountWeekTypes() const;
    // The letters of the selected week types; empty when all are selected.
    [[nodiscard]] std::string WeekTypesText() const;

    // Rebuilds the bit set and the counters from the dates, the week types,
    // the interruptions and the school-year calendar.
    void Recount();

    // True when both ranges share a school day (always for itself and for
    // no range).
    [[nodiscard]] bool Overlaps(const CZeitbereich* other) const;
    // Sets kSelbst, kGemeinsam and kMehr against `other`.
    void CompareDays(const CZeitbereich* other);
    // True when day n is a school day of the range.
    [[nodiscard]] bool ContainsDay(int n) const;
    // The first and last school day of the range; 0 when there is none.
    [[nodiscard]] int FirstDay() const;
    [[nodiscard]] int LastDay() const;

    // The range becomes school week n (all week types) and is recounted.
    void SetWeek(int n);
    // The range becomes a school week of the school year (or of the current
    // timetable period); flag 1 looks for a week with all its school days.
    void SetFirstFullWeek(int flags);
    // Carries from, to and the interruptions over a change of the school year.
    void SetDefaultDates();
    // Makes the range the program's current range; without flag 1 nothing
    // happens when it already is and its dates and week types did not change.
    void MakeCurrent(int flags);

    // "d.m." and "d.m.yyyy" of the first and the last day.
    [[nodiscard]] std::string VonText() const;
    [[nodiscard]] std::string VonTextLang() const;
    [[nodiscard]] std::string BisText() const;
    [[nodiscard]] std::string BisTextLang() const;

    std::vector<CTeilbereich> m_Teilbereiche;
    CDatum m_Von;
    CDatum m_Bis;
    std::uint16_t m_wFlags = 0;
    std::uint16_t m_nSchultage = 0;      // school days of the selected week types outside the interruptions
    std::uint16_t m_nTageMitSonder = 0;  // m_nSchultage plus the special free days of the week
    std::uint16_t m_nSchulwochen = 0;    // weeks with at least one counted school day
    std::uint16_t m_nWochen = 0;         // weeks with at least one day of the school week that is not a special free day
    std::uint16_t m_nTage = 0;           // calendar days in the school year outside the interruptions
    std::uint16_t m_nWochentypen = kAlleWochentypen;  // bit 15 'A', bit 14 'B' ...
    CTageBits m_Schultage{};

private:
    // What Recount does: the calendar walked day by day.
    void Zaehlen();
    [[nodiscard]] bool InTeilbereich(int n) const;
    // The first day from `von` towards `bis` (step +1 or -1) that is a school
    // day of the range.
    [[nodiscard]] int SucheTag(int von, int bis, int schritt) const;
};

// While one lives, Recount of a range without interruptions takes its bit
// set and counters from the first range counted with the same first and
// last day and week types. Whoever makes one promises that the school-year
// calendar does not change while it lives: a pass that gives every lesson
// its range counts the same few ranges again and again.
class CZeitbereichZaehlung {
public:
    CZeitbereichZaehlung();
    ~CZeitbereichZaehlung();
    CZeitbereichZaehlung(const CZeitbereichZaehlung&) = delete;
    CZeitbereichZaehlung& operator=(const CZeitbereichZaehlung&) = delete;

    // The counted range of these dates, or null.
    [[nodiscard]] const CZeitbereich* Finde(const CZeitbereich& bereich) const;
    void Merke(const CZeitbereich& bereich);
    // The one that lives now for the current school, or null.
    [[nodiscard]] static CZeitbereichZaehlung* Aktuelle();

private:
    std::vector<CZeitbereich> m_aGezaehlt;
    CZeitbereichZaehlung** m_pAktuelle;  // the school's slot it fills while it lives
    CZeitbereichZaehlung* m_pVorher;
};

// The model's lesson list brings the lessons and the timetables built from
// them in line with a new current range; it registers that refresh here.
// The setters return the function registered before.
using ZeitbereichGewechseltFn = void (*)();
ZeitbereichGewechseltFn SetZeitbereichGewechseltFn(ZeitbereichGewechseltFn fn);

// The current timetable period's first and last day while the school year
// has more than one period; the period manager of the model registers the
// function that gives it.
struct CPeriodenSpanne {
    CDatum m_Von;
    CDatum m_Bis;
};
using AktuellePeriodenSpanneFn = std::optional<CPeriodenSpanne> (*)();
AktuellePeriodenSpanneFn SetAktuellePeriodenSpanneFn(AktuellePeriodenSpanneFn fn);
// Through the registered function; none while none is registered.
std::optional<CPeriodenSpanne> AktuellePeriodenSpanne();
