#pragma once
// The accessors of the master-data tables of one row per element: rooms
// (per term), subjects, corridors, holidays, departments, descriptions,
// absence and reduction reasons and curricula.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/dbstammsaetze.h"
#include "database/dbtabstamm.h"

class CDbTabRoom final : public CDbTabStamm {
public:
    explicit CDbTabRoom(CDbSitzung& sitzung);

    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    void ExchangeFields(CDbElement0& satz, int flags) override;
    void CreateTermCopy() override;
    // Every room and each of its copies that is not deleted is linked to
    // the alternative room of its stored id (deleted rooms included). In
    // place of the base's, so a room named "." stays as it is.
    void AfterRead() override;

private:
    CDbRoom m_Puffer;
};

class CDbTabSubjects final : public CDbTabStamm {
public:
    explicit CDbTabSubjects(CDbSitzung& sitzung);

    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    void ExchangeFields(CDbElement0& satz, int flags) override;

private:
    CDbSubjects m_Puffer;
};

class CDbTabCorridor final : public CDbTabStamm {
public:
    explicit CDbTabCorridor(CDbSitzung& sitzung);

    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;

private:
    CDbCorridor m_Puffer;
};

class CDbTabHoliday final : public CDbTabStamm {
public:
    explicit CDbTabHoliday(CDbSitzung& sitzung);

    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    void ExchangeFields(CDbElement0& satz, int flags) override;
    // The table has no sort column: its rows are read in id order. Before
    // the whole table is written the holidays take the ids they hold in
    // the order of the list, so that a reordered list stays in that order.
    void BeforeWriteTable() override;

private:
    CDbHolliday m_Puffer;
};

// A table whose rows carry only the common columns of its element.
template <class S>
class CDbTabEinfach : public CDbTabStamm {
public:
    CDbTabEinfach(CDbSitzung& sitzung, std::uint8_t code, std::string schluessel)
        : CDbTabStamm(sitzung, code, {std::move(schluessel)})
    {
    }

    CDbElement0* UpdateSatz(int /*zeile*/) override
    {
        CopyElementToSatz(m_Puffer, m_pCurElement != nullptr && IsElementDeleted());
        return &m_Puffer;
    }

private:
    S m_Puffer;
};

class CDbTabCV_Reason final : public CDbTabEinfach<CDbCV_Reason> {
public:
    explicit CDbTabCV_Reason(CDbSitzung& sitzung) : CDbTabEinfach(sitzung, 22, "CV_REASON_ID") {}
};

class CDbTabPeriodsTable final : public CDbTabEinfach<CDbPeriodsTable> {
public:
    explicit CDbTabPeriodsTable(CDbSitzung& sitzung) : CDbTabEinfach(sitzung, 16, "PERIODS_TABLE_ID") {}
};

class CDbTabDescription final : public CDbTabEinfach<CDbDescription> {
public:
    explicit CDbTabDescription(CDbSitzung& sitzung) : CDbTabEinfach(sitzung, 4, "DESCRIPTION_ID") {}
    // A description row is never refused, even when it gave no element: the
    // full load does not mark it deleted.
    bool ReadSatz() override;
};

class CDbTabAbsenceReason final : public CDbTabEinfach<CDbAbsenceReason> {
public:
    explicit CDbTabAbsenceReason(CDbSitzung& sitzung) : CDbTabEinfach(sitzung, 13, "ABSENCE_REASON_ID") {}
    // During the full load a reason the program already holds (same id) is
    // left as it is and counts as read.
    bool ReadSatz() override;
};

class CDbTabDepartment final : public CDbTabEinfach<CDbDepartment> {
public:
    explicit CDbTabDepartment(CDbSitzung& sitzung) : CDbTabEinfach(sitzung, 6, "DEPARTMENT_ID") {}

    // Every row of the table, of all schools, school years and versions,
    // in place of those held; false (nothing changed) when the table cannot
    // be read.
    bool ReadAllRows();
    // The names of the rows of the school, school year and version, in the
    // order read, joined by ","; empty when there is none.
    [[nodiscard]] std::string GetNameList(std::int32_t school, std::int32_t year, std::int32_t version) const;
    [[nodiscard]] const std::vector<CDbNamensZeile>& Zeilen() const { return m_aZeilen; }

private:
    std::vector<CDbNamensZeile> m_aZeilen;
};
