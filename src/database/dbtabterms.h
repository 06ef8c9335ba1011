#pragma once
// CDbTabTerms: the accessor of the Terms table (code 152), the periods of
// the school year. It walks the period manager's list instead of an element
// list; a school year of one period writes no rows. A row read in the full
// load makes a period; in a running session a row of a period the list has
// (same TERM_ID) brings that period up to date instead of adding a second
// one. The administration dialogs read all rows into a list of their own.

#include <cstdint>
#include <string>
#include <vector>

#include "database/dbschuelersaetze.h"
#include "database/dbtabstamm.h"

class CPeriode;

class CDbTabTerms final : public CDbTab {
public:
    explicit CDbTabTerms(CDbSitzung& sitzung);

    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    // The number of periods while there are two or more, else 0.
    [[nodiscard]] int GetSortCount() const override;
    [[nodiscard]] int GetElementCount() const override { return GetSortCount(); }
    void FillSortArray() override {}
    bool First(int flags) override;
    bool Next(int flags) override;
    // The walk keeps its own current period.
    void SetCurrentElement(CElement* /*element*/) override {}
    // The period's TERM_ID: its position in the list + 1.
    [[nodiscard]] std::int32_t GetElementId() override;
    void SetElementId(std::int32_t id) override;
    [[nodiscard]] bool IsElementDeleted() const override;
    [[nodiscard]] std::string GetElementText() const override;
    [[nodiscard]] int CompareElementRecord(const CDbElement0& satz) override;
    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    // A queued change of the periods writes their rows together.
    [[nodiscard]] bool WritesWholeTable() const override { return true; }
    // The ids are the positions: there is nothing to renumber, only
    // missing ids to give.
    void RenumberIds() override { AssignMissingIds(); }

    // Mode 1 every row of the table, mode 2 the rows of the login's school,
    // school year and version, in place of those held; false (nothing
    // changed) when the table cannot be read.
    bool ReadAllRows(int modus);
    // The names of the rows of the school, school year and version, in the
    // order read, joined by ","; empty when there is none.
    [[nodiscard]] std::string GetNameList(std::int32_t school, std::int32_t year, std::int32_t version) const;
    [[nodiscard]] const std::vector<CDbNamensZeile>& Zeilen() const { return m_aZeilen; }

    [[nodiscard]] CPeriode* GetPeriode() const { return m_pPeriode; }

private:
    CPeriode* m_pPeriode = nullptr;
    int m_nPeriode = -1;
    CDbTerms m_Puffer;
    std::vector<CDbNamensZeile> m_aZeilen;
};
