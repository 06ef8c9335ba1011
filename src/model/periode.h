#pragma once
// CPeriode: one timetable period (term) of the school year. The period
// manager owns the list of periods; each period knows its position in the
// list (its index), its dates, the school days that belong to it and the
// period it was derived from (its mother period). Periods form a tree
// through the mother links.

#include <cstdint>
#include <string>
#include <vector>

#include "base/datum.h"
#include "base/zeitbereichbits.h"

class CPeriode {
public:
    // m_nFlags bits.
    static constexpr std::uint8_t kGeloescht = 0x01;  // marked for deletion by the periods dialog
    static constexpr std::uint8_t kFixiert = 0x02;    // letter F
    static constexpr std::uint8_t kGeaendert = 0x04;  // letter G: period data changed

    [[nodiscard]] bool IsGeloescht() const { return (m_nFlags & kGeloescht) != 0; }

    // Copies every field except the mother name.
    void CopyFrom(const CPeriode& other);

    // Empties the list and appends, in the order of the manager's period
    // list, every other period that descends from this one through the
    // mother links. Returns their number.
    int GetTochterPerioden(std::vector<CPeriode*>& result) const;

    // Day numbers of the first and last day of the from-to range that the
    // day table gives to this period (days outside the school year are
    // passed over); both are the from day when no day of the range is the
    // period's.
    [[nodiscard]] int GetErsterTag() const;
    [[nodiscard]] int GetLetzterTag() const;
    // The school days of the from-to range that belong to the period.
    [[nodiscard]] int GetSchultage() const;
    // True when a day from `von` to `bis` (clamped to the school year)
    // belongs to the period.
    [[nodiscard]] bool HatTag(int von, int bis) const;

    std::string m_strName;        // short name, unique among the periods
    std::string m_strLangName;    // long name
    std::string m_strMutterName;  // the mother's short name as read; rebuilds the mother link
    CDatum m_Von;
    CDatum m_Bis;
    std::uint8_t m_nIndex = 0;        // position in the period list
    CTageBits m_Schultage{};          // the school days of the school year that belong to the period
    std::uint8_t m_nMutterIndex = 0;  // position of the mother period; 0 when none
    std::uint8_t m_nFlags = 0;
    CPeriode* m_pMutter = nullptr;    // not owned; null for a root period
    CDatum m_VorVon;                  // the dates at the last day assignment
    CDatum m_VorBis;
    std::int32_t m_nDbNr = 0;
    std::int32_t m_nMutterDbNr = 0;
};

// True when the period is the ancestor or descends from it through the
// mother links. A loop of mother links is cut where the walk meets a period
// a second time: that period's mother becomes the first period of the
// manager's list (or none, when the first period itself lies on the loop).
bool PeriodeStammtVon(const CPeriode* periode, const CPeriode* vorfahr);
