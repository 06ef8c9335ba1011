#include "database/dbusergroup.h"

#include <array>

namespace {

using G = CDbUserGroup;

constexpr std::array kUserGroupSpalten{
    CDbSpalte<G>{"USER_GROUP_ID", DbArt::Int, &G::m_USER_GROUP_ID},
    CDbSpalte<G>{"Name", DbArt::Text, &G::m_Name},
    CDbSpalte<G>{"Schools", DbArt::Text, &G::m_Schools},
    CDbSpalte<G>{"SchoolYears", DbArt::Text, &G::m_SchoolYears},
    CDbSpalte<G>{"Versions", DbArt::Text, &G::m_Versions},
    CDbSpalte<G>{"Department", DbArt::Text, &G::m_Department},
    CDbSpalte<G>{"TermNames", DbArt::Text, &G::m_TermNames},
    CDbSpalte<G>{"OpenSchool", DbArt::Bool, &G::m_OpenSchool},
    CDbSpalte<G>{"OpenSchoolYear", DbArt::Bool, &G::m_OpenSchoolYear},
    CDbSpalte<G>{"OpenVersion", DbArt::Bool, &G::m_OpenVersion},
    CDbSpalte<G>{"UserAdministration", DbArt::Bool, &G::m_UserAdministration},
    CDbSpalte<G>{"Administration", DbArt::Bool, &G::m_Administration},
    CDbSpalte<G>{"TimetableOptimisation", DbArt::Bool, &G::m_TimetableOptimisation},
    CDbSpalte<G>{"Print", DbArt::Bool, &G::m_Print},
    CDbSpalte<G>{"Timetable", DbArt::Byte, &G::m_Timetable},
    CDbSpalte<G>{"MasterData", DbArt::Byte, &G::m_MasterData},
    CDbSpalte<G>{"SpecialData", DbArt::Byte, &G::m_SpecialData},
    CDbSpalte<G>{"Lesson", DbArt::Byte, &G::m_Lesson},
    CDbSpalte<G>{"Terms", DbArt::Byte, &G::m_Terms},
    CDbSpalte<G>{"Substitution", DbArt::Byte, &G::m_Substitution},
    CDbSpalte<G>{"Absences", DbArt::Byte, &G::m_Absences},
    CDbSpalte<G>{"Coursplaning", DbArt::Byte, &G::m_Coursplaning},
};

}  // namespace

std::span<const CDbSpalte<CDbUserGroup>> CDbUserGroup::Spalten() { return kUserGroupSpalten; }

bool CDbUserGroup::IsEqual(const CDbUserGroup& other) const { return dbspalten::Gleich(*this, other, Spalten()); }

bool& CDbUserGroup::Recht(int i)
{
    bool* rechte[] = {&m_OpenSchool,    &m_OpenSchoolYear,        &m_OpenVersion, &m_UserAdministration,
                      &m_Administration, &m_TimetableOptimisation, &m_Print};
    return *rechte[i];
}

std::uint8_t& CDbUserGroup::Stufe(int i)
{
    std::uint8_t* stufen[] = {&m_Timetable, &m_MasterData,   &m_SpecialData, &m_Lesson,
                              &m_Terms,     &m_Substitution, &m_Absences,    &m_Coursplaning};
    return *stufen[i];
}
