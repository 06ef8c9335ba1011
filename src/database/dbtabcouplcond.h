#pragma once
// CDbTabCouplCond: the accessor of the band conditions of course planning
// (table CouplCond, code 9). It works on the document's array of band
// conditions instead of an element list: the walk, the ids and the sort
// numbers are the conditions' own. A condition names its courses by lesson
// and subject; the rows carry their database ids.

#include <cstdint>
#include <string>
#include <vector>

#include "database/dbtab.h"
#include "database/dbunterrichtsaetze.h"

class CBandBed;

class CDbTabCouplCond final : public CDbTab {
public:
    static constexpr int kCode = 9;
    // A row holds at most this many (lesson, subject) pairs.
    static constexpr int kMaxPaare = 100;

    explicit CDbTabCouplCond(CDbSitzung& sitzung);

    [[nodiscard]] std::string GetKeyColumn(int i) const override;
    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    [[nodiscard]] std::string GetListText() const override;

    // ---- The walk over the band conditions ---------------------------

    [[nodiscard]] int GetSortCount() const override;
    [[nodiscard]] int GetElementCount() const override { return GetSortCount(); }
    void FillSortArray() override {}
    bool First(int flags) override;
    bool Next(int flags) override;
    void SetCurrentElement(CElement* /*element*/) override {}
    // By database id.
    [[nodiscard]] int CompareArrayEntries(int i, int j, int flags) const override;
    void SwapArrayEntries(int i, int j) override;
    // The merge write walks the conditions in the order of their rows: the
    // array is sorted by id and the links follow the numbers again.
    void BeforeWriteTable() override;

    // ---- The current condition ----------------------------------------

    [[nodiscard]] std::int32_t GetElementId() override;
    void SetElementId(std::int32_t id) override;
    [[nodiscard]] std::int32_t GetSortId() override;
    // The sort number follows the condition's number.
    void SetSortId(std::int32_t sortId) override;
    [[nodiscard]] std::int32_t GetSortIdAt(int i) const override;
    [[nodiscard]] std::int32_t GetKeyValue(int i) override;
    [[nodiscard]] std::uint8_t GetTermIndex() const override { return 0; }
    [[nodiscard]] std::int32_t GetElementTerm() const override { return 0; }
    [[nodiscard]] std::string GetElementText() const override;
    [[nodiscard]] bool IsElementDeleted() const override;
    CElement* DeleteMemElement(CElement* element) override;
    // The condition of the row's id becomes current; no element is returned.
    CElement* FindMemElement(const CDbElement0& satz) override;
    // Another user deleted the row: its condition is marked deleted.
    bool DeleteMemObjekt(const CDbElement0& satz) override;
    // The change queue names no condition (an erase or a sort moves them in
    // their array): a queued change writes the table whole.
    [[nodiscard]] bool WritesWholeTable() const override { return true; }
    // A new condition takes its id from this user's reserved block before
    // the comparison queues it: two users' new conditions never share one.
    void NeueIdsHolen() override;

    // ---- Rows ----------------------------------------------------------

    [[nodiscard]] int CompareElementRecord(const CDbElement0& satz) override;
    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    // MaxCourses, SortId and the key.
    void ExchangeFields(CDbElement0& satz, int flags) override;
    // Every condition is linked to the condition of its stored id.
    void AfterRead() override;

    [[nodiscard]] CBandBed* GetBandBed() const;

private:
    [[nodiscard]] CBandBed* BandBedAt(int i) const;

    int m_nIndex = -1;  // the current condition's index, -1 none
    int m_nWalk = -1;
    CDbCouplCond m_Puffer;
};
