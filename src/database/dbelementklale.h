#pragma once
// CDbElementKlaLe: the recordset base of the class and teacher tables, a
// full element per period with the twelve day limits both share. Nine of
// the limits can be unset; the accessor fills their not-set marks from and
// into BlankFlags, and an unset limit's value takes no part in a comparison.

#include <array>
#include <cstdint>
#include <string>

#include "database/dbelement.h"

class CDbElementKlaLe : public CDbElement1 {
public:
    CDbElementKlaLe();
    CDbElementKlaLe(std::string dsn, CDatabase* db);

    // The limits, then the key column the table class binds.
    void DoFieldExchange(CFeldAustausch& fx) override;
    [[nodiscard]] bool IsEqual(const CDbElement0& anderer) const override;
    CDbElement0& CopyFrom(const CDbElement0& anderer) override;
    int CountFields() override;

    std::int32_t m_MinutBreakMin = 0;
    std::uint8_t m_LunchBreakMin = 0;
    std::uint8_t m_LunchBreakMax = 0;
    std::uint8_t m_LssnPerDayMin = 0;
    std::uint8_t m_LssnPerDayMax = 0;
    std::int32_t m_MinutMinutesPerDayMin = 0;
    std::int32_t m_MinutMinutesPerDayMax = 0;
    std::int32_t m_MinutLunchBreakPerDayMin = 0;
    std::int32_t m_MinutLunchBreakPerDayMax = 0;
    std::uint8_t m_BlocksNoDays = 0;
    std::uint8_t m_BlocksLssnFrom = 0;
    std::uint8_t m_BlocksLssnTo = 0;

    // Not-set marks of the first nine limits, in their column order.
    static constexpr int kNichtGesetztAnzahl = 9;
    std::array<bool, kNichtGesetztAnzahl> m_NichtGesetzt{};

private:
    void SpaltenSetzen();
};
