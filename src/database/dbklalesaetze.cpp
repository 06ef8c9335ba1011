#include "database/dbklalesaetze.h"

#include <array>

namespace {

using KS = CDbEigeneSpalte<CDbClass>;
using C = CDbClass;

constexpr std::array kClassSpalten{
    KS{"NameYearBefore", DbArt::Text, &C::m_NameYearBefore},
    KS{"PERIODS_TABLE_ID", DbArt::Int, &C::m_PERIODS_TABLE_ID},
    KS{"MainClass", DbArt::Text, &C::m_MainClass},
    KS{"TEACHER_ID", DbArt::Int, &C::m_TEACHER_ID},
    KS{"DEPARTMENT_ID", DbArt::Int, &C::m_DEPARTMENT_ID},
    KS{"OwnSchool", DbArt::Text, &C::m_OwnSchool},
    KS{"DateFrom", DbArt::Long, &C::m_DateFrom, C::kDateFrom},
    KS{"DateTo", DbArt::Long, &C::m_DateTo, C::kDateTo},
    KS{"MSubjSuccMax", DbArt::Byte, &C::m_MSubjSuccMax, C::kMSubjSuccMax},
    KS{"MSubjDayMax", DbArt::Byte, &C::m_MSubjDayMax, C::kMSubjDayMax},
    KS{"ClassGroup", DbArt::Text, &C::m_ClassGroup},
    KS{"Level", DbArt::Byte, &C::m_Level, C::kLevel},
    KS{"NoStudentMale", DbArt::Int, &C::m_NoStudentMale, C::kMale},
    KS{"NoStudentFemale", DbArt::Int, &C::m_NoStudentFemale, C::kFemale},
    KS{"MinutMSubjDayMax", DbArt::Int, &C::m_MinutMSubjDayMax, C::kMinutMSubjDayMax},
    KS{"MinutBreakMax", DbArt::Int, &C::m_MinutBreakMax, C::kMinutBreakMax},
};

using LS = CDbEigeneSpalte<CDbTeacher>;
using T = CDbTeacher;

constexpr std::array kTeacherSpalten{
    LS{"PNumber", DbArt::Text, &T::m_PNumber},
    LS{"Status", DbArt::Text, &T::m_Status},
    LS{"FirstName", DbArt::Text, &T::m_FirstName},
    LS{"Title", DbArt::Text, &T::m_Title},
    LS{"OwnSchool", DbArt::Text, &T::m_OwnSchool},
    LS{"IgnoreReason", DbArt::Text, &T::m_IgnoreReason},
    LS{"DEPARTMENT_ID1", DbArt::Int, &T::m_DEPARTMENT_ID1},
    LS{"DEPARTMENT_ID2", DbArt::Int, &T::m_DEPARTMENT_ID2},
    LS{"DEPARTMENT_ID3", DbArt::Int, &T::m_DEPARTMENT_ID3},
    LS{"DEPARTMENT_ID4", DbArt::Int, &T::m_DEPARTMENT_ID4},
    LS{"DEPARTMENT_ID5", DbArt::Int, &T::m_DEPARTMENT_ID5},
    LS{"Email", DbArt::Text, &T::m_Email},
    LS{"Tel", DbArt::Text, &T::m_Tel},
    LS{"Handy", DbArt::Text, &T::m_Handy},
    LS{"ExternId", DbArt::Text, &T::m_ExternId},
    LS{"NoLessnSucc", DbArt::Byte, &T::m_NoLessnSucc, T::kNoLessnSucc},
    LS{"CavityMin", DbArt::Byte, &T::m_CavityMin, T::kCavityMin},
    LS{"CavityMax", DbArt::Byte, &T::m_CavityMax, T::kCavityMax},
    LS{"AvailMax", DbArt::Byte, &T::m_AvailMax},
    LS{"DayBreak", DbArt::Byte, &T::m_DayBreak, T::kDayBreak},
    LS{"SubstBlock", DbArt::Byte, &T::m_SubstBlock},
    LS{"MinutBreaksWeekMin", DbArt::Int, &T::m_MinutBreaksWeekMin, T::kMinutBreaksWeekMin},
    LS{"MinutBreaksWeekMax", DbArt::Int, &T::m_MinutBreaksWeekMax, T::kMinutBreaksWeekMax},
    LS{"MinutSucessMax", DbArt::Int, &T::m_MinutSucessMax, T::kMinutSucessMax},
    LS{"PointBreaksupMax", DbArt::Int, &T::m_PointBreaksupMax, T::kPointBreaksupMax},
    LS{"BirthDate", DbArt::Long, &T::m_BirthDate},
    LS{"ArrivalDate", DbArt::Long, &T::m_ArrivalDate},
    LS{"DepartureDate", DbArt::Long, &T::m_DepartureDate},
    LS{"PlannedWeek", DbArt::Long, &T::m_PlannedWeek, T::kPlannedWeek},
    LS{"PlannedWeekMax", DbArt::Long, &T::m_PlannedWeekMax, T::kPlannedWeekMax},
    LS{"PlannedYear", DbArt::Long, &T::m_PlannedYear, T::kPlannedYear},
    LS{"PlannedYearMax", DbArt::Long, &T::m_PlannedYearMax, T::kPlannedYearMax},
    LS{"SalaryPeHour", DbArt::Long, &T::m_SalaryPeHour},
    LS{"OptVarTeacher", DbArt::Text, &T::m_OptVarTeacher},
};

}  // namespace

void CDbClass::Binden()
{
    m_bBlankFlags = true;
    m_bSortId = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbClass>> CDbClass::Spalten() { return kClassSpalten; }

void CDbTeacher::Binden()
{
    m_bBlankFlags = true;
    m_bSortId = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbTeacher>> CDbTeacher::Spalten() { return kTeacherSpalten; }

bool CDbTeacher::IsEqual(const CDbElement0& anderer) const
{
    if (m_Name.starts_with('?') && anderer.m_Name.starts_with('?')) return true;
    return CDbStammSatz::IsEqual(anderer);
}

std::int32_t& CDbTeacher::Abteilung(int i)
{
    switch (i) {
        case 0: return m_DEPARTMENT_ID1;
        case 1: return m_DEPARTMENT_ID2;
        case 2: return m_DEPARTMENT_ID3;
        case 3: return m_DEPARTMENT_ID4;
        default: return m_DEPARTMENT_ID5;
    }
}
