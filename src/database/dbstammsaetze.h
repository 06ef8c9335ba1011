#pragma once
// The recordsets of the master-data tables without day limits: rooms,
// subjects, corridors, departments, descriptions, absence and reduction
// reasons, holidays and curricula. Each binds, after its base's common
// columns, its key and its own columns.

#include <cstdint>
#include <span>
#include <string>

#include "database/dbelement.h"
#include "database/dbstammsatz.h"

// The table "Room": a room (CRaum), one row per term.
class CDbRoom : public CDbStammSatz<CDbRoom, CDbElement1, 3> {
public:
    static constexpr const char* kTabelle = "[Room]";
    static constexpr const char* kSchluessel = "ROOM_ID";
    enum Leer : int { kCapacity, kWeighting, kMinutBreakMin };

    CDbRoom() { Binden(); }
    CDbRoom(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbRoom>> Spalten();

    std::int32_t m_ALTERNATE_ROOM_ID = 0;
    std::int32_t m_DEPARTMENT_ID = 0;
    std::string m_Corridor1;
    std::string m_Corridor2;
    std::string m_Dislocation;
    std::int32_t m_Capacity = 0;
    std::uint8_t m_Weighting = 0;
    std::int32_t m_MinutBreakMin = 0;

private:
    void Binden();
};

// The table "Subjects": a subject (CFa). The subject-group column is
// spelled "SujectGroup".
class CDbSubjects : public CDbStammSatz<CDbSubjects, CDbElement1, 11> {
public:
    static constexpr const char* kTabelle = "[Subjects]";
    static constexpr const char* kSchluessel = "SUBJECT_ID";
    enum Leer : int {
        kLssnPMmin,
        kLssnPMmax,
        kLssnWeekMin,
        kLssnWeekMax,
        kMinutPMmin,
        kMinutPMmax,
        kMinutBreak1,
        kMinutBreak2,
        kMinutLssn,
        kMinutLssnWeekMin,
        kMinutLssnWeekMax,
    };

    CDbSubjects() { Binden(); }
    CDbSubjects(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbSubjects>> Spalten();

    std::string m_SujectGroup;
    std::string m_SubjectSeqCla;
    std::string m_SubjectSeqTea;
    std::uint8_t m_LssnPMmin = 0;
    std::uint8_t m_LssnPMmax = 0;
    std::uint8_t m_LssnWeekMin = 0;
    std::uint8_t m_LssnWeekMax = 0;
    std::int32_t m_MinutPMmin = 0;
    std::int32_t m_MinutPMmax = 0;
    std::int32_t m_MinutBreak1 = 0;
    std::int32_t m_MinutBreak2 = 0;
    std::int32_t m_MinutLssn = 0;
    std::int32_t m_MinutLssnWeekMin = 0;
    std::int32_t m_MinutLssnWeekMax = 0;

private:
    void Binden();
};

// The table "Corridor": a corridor of the break supervision (CGang).
class CDbCorridor : public CDbStammSatz<CDbCorridor, CDbElement, 0> {
public:
    static constexpr const char* kTabelle = "[Corridor]";
    static constexpr const char* kSchluessel = "CORRIDOR_ID";

    CDbCorridor() { Binden(); }
    CDbCorridor(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbCorridor>> Spalten();

    std::string m_Dislocation;

private:
    void Binden();
};

// The table "Holiday": a holiday (CFerien); Flags carries its letter F.
class CDbHolliday : public CDbStammSatz<CDbHolliday, CDbElement, 0> {
public:
    static constexpr const char* kTabelle = "[Holiday]";
    static constexpr const char* kSchluessel = "HOLIDAY_ID";

    CDbHolliday() { Binden(); }
    CDbHolliday(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbHolliday>> Spalten();

    std::uint8_t m_NextWeek = 0;
    std::int32_t m_DateFrom = 0;
    std::int32_t m_DateTo = 0;

private:
    void Binden();
};

// The tables with no columns of their own beyond the key: the table, the
// key column and the optional common columns each switches on.
struct CDbEinfacheTabelle {
    const char* tabelle;
    const char* schluessel;
    bool CDbElement0::*optionen[5];
};

template <const CDbEinfacheTabelle& Tabelle>
class CDbEinfacherSatz : public CDbStammSatz<CDbEinfacherSatz<Tabelle>, CDbElement, 0> {
    using Basis = CDbStammSatz<CDbEinfacherSatz<Tabelle>, CDbElement, 0>;

public:
    static constexpr const char* kTabelle = Tabelle.tabelle;
    static constexpr const char* kSchluessel = Tabelle.schluessel;

    CDbEinfacherSatz() { Binden(); }
    CDbEinfacherSatz(std::string dsn, CDatabase* db) : Basis(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbEinfacherSatz>> Spalten() { return {}; }

private:
    void Binden()
    {
        for (bool CDbElement0::*option : Tabelle.optionen) {
            if (option != nullptr) this->*option = true;
        }
        this->CountFields();
    }
};

inline constexpr CDbEinfacheTabelle kDepartmentTabelle{"[Department]", "DEPARTMENT_ID", {&CDbElement0::m_bSortId}};
inline constexpr CDbEinfacheTabelle kDescriptionTabelle{
    "[Description]", "DESCRIPTION_ID", {&CDbElement0::m_bStatistics, &CDbElement0::m_bSortId}};
inline constexpr CDbEinfacheTabelle kAbsenceReasonTabelle{
    "[AbsenceReason]", "ABSENCE_REASON_ID",
    {&CDbElement0::m_bSortId, &CDbElement0::m_bStatistics, &CDbElement0::m_bFlags}};
inline constexpr CDbEinfacheTabelle kCvReasonTabelle{"[CV_Reason]", "CV_REASON_ID",
                                                     {&CDbElement0::m_bSortId, &CDbElement0::m_bFlags}};
inline constexpr CDbEinfacheTabelle kPeriodsTableTabelle{
    "[PeriodsTable]", "PERIODS_TABLE_ID",
    {&CDbElement0::m_bSortId, &CDbElement0::m_bForeignKey, &CDbElement0::m_bForeignData}};

using CDbDepartment = CDbEinfacherSatz<kDepartmentTabelle>;
using CDbDescription = CDbEinfacherSatz<kDescriptionTabelle>;
using CDbAbsenceReason = CDbEinfacherSatz<kAbsenceReasonTabelle>;
using CDbCV_Reason = CDbEinfacherSatz<kCvReasonTabelle>;
using CDbPeriodsTable = CDbEinfacherSatz<kPeriodsTableTabelle>;
