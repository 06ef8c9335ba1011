#pragma once
// The recordsets of the class and teacher tables: one row per element and
// term, with the day limits both share (CDbElementKlaLe) and their own
// columns. Each class's blank indicators are named in its enum, in the
// order of the column list.

#include <cstdint>
#include <span>
#include <string>

#include "database/dbelementklale.h"
#include "database/dbstammsatz.h"

// The table "Class": a class (CKla).
class CDbClass : public CDbStammSatz<CDbClass, CDbElementKlaLe, 9> {
public:
    static constexpr const char* kTabelle = "[Class]";
    static constexpr const char* kSchluessel = "CLASS_ID";
    enum Leer : int { kDateFrom, kDateTo, kMSubjSuccMax, kMSubjDayMax, kLevel, kMale, kFemale, kMinutMSubjDayMax, kMinutBreakMax };

    CDbClass() { Binden(); }
    CDbClass(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbClass>> Spalten();

    std::string m_NameYearBefore;
    std::int32_t m_PERIODS_TABLE_ID = 0;
    std::string m_MainClass;
    std::int32_t m_TEACHER_ID = 0;
    std::int32_t m_DEPARTMENT_ID = 0;
    std::string m_OwnSchool;
    std::int32_t m_DateFrom = 0;
    std::int32_t m_DateTo = 0;
    std::uint8_t m_MSubjSuccMax = 0;
    std::uint8_t m_MSubjDayMax = 0;
    std::string m_ClassGroup;
    std::uint8_t m_Level = 0;
    std::int32_t m_NoStudentMale = 0;
    std::int32_t m_NoStudentFemale = 0;
    std::int32_t m_MinutMSubjDayMax = 0;
    std::int32_t m_MinutBreakMax = 0;

private:
    void Binden();
};

// The table "Teacher": a teacher (CLe). The dates and the salary carry a
// blank letter too, but are compared by value alone.
class CDbTeacher : public CDbStammSatz<CDbTeacher, CDbElementKlaLe, 12> {
public:
    static constexpr const char* kTabelle = "[Teacher]";
    static constexpr const char* kSchluessel = "TEACHER_ID";
    enum Leer : int {
        kNoLessnSucc,
        kCavityMin,
        kCavityMax,
        kDayBreak,
        kMinutBreaksWeekMin,
        kMinutBreaksWeekMax,
        kMinutSucessMax,
        kPointBreaksupMax,
        kPlannedWeek,
        kPlannedWeekMax,
        kPlannedYear,
        kPlannedYearMax,
    };
    static constexpr int kAbteilungen = 5;
    // DEPARTMENT_ID1 to DEPARTMENT_ID5 by index 0 to 4.
    std::int32_t& Abteilung(int i);

    CDbTeacher() { Binden(); }
    CDbTeacher(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbTeacher>> Spalten();

    // Placeholder teachers (names beginning with "?") are never seen as
    // changed: two such rows are equal whatever else they hold.
    [[nodiscard]] bool IsEqual(const CDbElement0& anderer) const override;

    std::string m_PNumber;
    std::string m_Status;
    std::string m_FirstName;
    std::string m_Title;
    std::string m_OwnSchool;
    std::string m_IgnoreReason;
    std::int32_t m_DEPARTMENT_ID1 = 0;
    std::int32_t m_DEPARTMENT_ID2 = 0;
    std::int32_t m_DEPARTMENT_ID3 = 0;
    std::int32_t m_DEPARTMENT_ID4 = 0;
    std::int32_t m_DEPARTMENT_ID5 = 0;
    std::string m_Email;
    std::string m_Tel;
    std::string m_Handy;
    std::string m_ExternId;
    std::uint8_t m_NoLessnSucc = 0;
    std::uint8_t m_CavityMin = 0;
    std::uint8_t m_CavityMax = 0;
    std::uint8_t m_AvailMax = 0;
    std::uint8_t m_DayBreak = 0;
    std::uint8_t m_SubstBlock = 0;
    std::int32_t m_MinutBreaksWeekMin = 0;
    std::int32_t m_MinutBreaksWeekMax = 0;
    std::int32_t m_MinutSucessMax = 0;
    std::int32_t m_PointBreaksupMax = 0;
    std::int32_t m_BirthDate = 0;
    std::int32_t m_ArrivalDate = 0;
    std::int32_t m_DepartureDate = 0;
    std::int32_t m_PlannedWeek = 0;
    std::int32_t m_PlannedWeekMax = 0;
    std::int32_t m_PlannedYear = 0;
    std::int32_t m_PlannedYearMax = 0;
    std::int32_t m_SalaryPeHour = 0;
    std::string m_OptVarTeacher;

private:
    void Binden();
};
