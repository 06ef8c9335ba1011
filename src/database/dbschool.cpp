#include "database/dbschool.h"

#include <array>

namespace {

using S = CDbSchool;
using J = CDbSchoolYear;

constexpr std::array kSchoolSpalten{
    CDbSpalte<S>{"SCHOOL_ID", DbArt::Long, &S::m_SCHOOL_ID},
    CDbSpalte<S>{"SchoolNo", DbArt::Text, &S::m_SchoolNo},
    CDbSpalte<S>{"USER_ID", DbArt::Int, &S::m_USER_ID},
    CDbSpalte<S>{"Date", DbArt::Long, &S::m_Date},
    CDbSpalte<S>{"Time", DbArt::Int, &S::m_Time},
    CDbSpalte<S>{"VERSION_ID", DbArt::Byte, &S::m_VERSION_ID},
    CDbSpalte<S>{"LightModus", DbArt::Bool, &S::m_LightModus},
    CDbSpalte<S>{"Text", DbArt::Text, &S::m_Text},
};

constexpr std::array kSchoolYearSpalten{
    CDbSpalte<J>{"SCHOOL_ID", DbArt::Long, &J::m_SCHOOL_ID},
    CDbSpalte<J>{"SCHOOLYEAR_ID", DbArt::Long, &J::m_SCHOOLYEAR_ID},
    CDbSpalte<J>{"CounterLast", DbArt::Long, &J::m_CounterLast},
    CDbSpalte<J>{"USER_ID", DbArt::Int, &J::m_USER_ID},
    CDbSpalte<J>{"Date", DbArt::Long, &J::m_Date},
    CDbSpalte<J>{"Time", DbArt::Int, &J::m_Time},
    CDbSpalte<J>{"SchoolYearZoned", DbArt::Text, &J::m_SchoolYearZoned},
    CDbSpalte<J>{"Text", DbArt::Text, &J::m_Text},
};

}  // namespace

std::span<const CDbSpalte<CDbSchool>> CDbSchool::Spalten() { return kSchoolSpalten; }

std::span<const CDbSpalte<CDbSchoolYear>> CDbSchoolYear::Spalten() { return kSchoolYearSpalten; }
