#pragma once
// CDbSchool and CDbSchoolYear: the recordsets of the tables School (one row
// per school) and SchoolYear (one row per school year of a school). Dates
// are numbers yyyymmdd, times hours * 100 + minutes.

#include <cstdint>
#include <span>
#include <string>

#include "database/dbspaltensatz.h"

class CDbSchool : public CDbSpaltenSatz<CDbSchool> {
public:
    using CDbSpaltenSatz::CDbSpaltenSatz;
    [[nodiscard]] std::string GetDefaultSQL() const override { return "[School]"; }
    static std::span<const CDbSpalte<CDbSchool>> Spalten();

    std::int32_t m_SCHOOL_ID = 0;  // the school number text's value, without sign
    std::string m_SchoolNo;        // the school number as entered
    std::int32_t m_USER_ID = 0;
    std::int32_t m_Date = 0;
    std::int32_t m_Time = 0;
    std::uint8_t m_VERSION_ID = 0;
    bool m_LightModus = false;
    std::string m_Text;  // the school's name
};

class CDbSchoolYear : public CDbSpaltenSatz<CDbSchoolYear> {
public:
    using CDbSpaltenSatz::CDbSpaltenSatz;
    [[nodiscard]] std::string GetDefaultSQL() const override { return "[SchoolYear]"; }
    static std::span<const CDbSpalte<CDbSchoolYear>> Spalten();

    std::int32_t m_SCHOOL_ID = 0;
    std::int32_t m_SCHOOLYEAR_ID = 0;  // the school-year text's value, without sign
    std::int32_t m_CounterLast = 0;    // change counter when the year was created
    std::int32_t m_USER_ID = 0;
    std::int32_t m_Date = 0;
    std::int32_t m_Time = 0;
    std::string m_SchoolYearZoned;  // the school year as entered
    std::string m_Text;
};
