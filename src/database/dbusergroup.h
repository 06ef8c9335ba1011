#pragma once
// CDbUserGroup: the recordset of the UserGroup table, one row per user
// group: its number and name, the five scope columns (parallel lists of
// scope rows, "~" between rows, "," between items), seven yes/no rights and
// eight levels. The table serves all schools of the database.

#include <cstdint>
#include <span>
#include <string>

#include "database/dbspaltensatz.h"

class CDbUserGroup : public CDbSpaltenSatz<CDbUserGroup> {
public:
    // The group that always exists and cannot be changed or deleted.
    static constexpr std::int32_t kAdministrator = 1;
    // Level bits: view, edit, for all elements (not only the user's own).
    static constexpr std::uint8_t kAnsehen = 0x01;
    static constexpr std::uint8_t kBearbeiten = 0x02;
    static constexpr std::uint8_t kAlle = 0x04;
    static constexpr int kRechte = 7;
    static constexpr int kStufen = 8;

    using CDbSpaltenSatz::CDbSpaltenSatz;
    [[nodiscard]] std::string GetDefaultSQL() const override { return "[UserGroup]"; }
    static std::span<const CDbSpalte<CDbUserGroup>> Spalten();

    // All 22 values equal, texts exactly.
    [[nodiscard]] bool IsEqual(const CDbUserGroup& other) const;
    // The yes/no right i (0 OpenSchool ... 6 Print) and the level i (0
    // Timetable ... 7 Coursplaning), in column order.
    [[nodiscard]] bool& Recht(int i);
    [[nodiscard]] std::uint8_t& Stufe(int i);

    std::int32_t m_USER_GROUP_ID = 0;
    std::string m_Name;
    std::string m_Schools;
    std::string m_SchoolYears;
    std::string m_Versions;
    std::string m_Department;
    std::string m_TermNames;
    bool m_OpenSchool = false;
    bool m_OpenSchoolYear = false;
    bool m_OpenVersion = false;
    bool m_UserAdministration = false;
    bool m_Administration = false;
    bool m_TimetableOptimisation = false;
    bool m_Print = false;
    std::uint8_t m_Timetable = 0;
    std::uint8_t m_MasterData = 0;
    std::uint8_t m_SpecialData = 0;
    std::uint8_t m_Lesson = 0;
    std::uint8_t m_Terms = 0;
    std::uint8_t m_Substitution = 0;
    std::uint8_t m_Absences = 0;
    std::uint8_t m_Coursplaning = 0;
};
