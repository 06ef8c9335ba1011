#pragma once
// CDbTabScreenSet (table ScreenSet, code 20): the screen sets of the
// window groups. The set array itself is walked and sorted; a set's sort
// number lives with the accessor (numbered in array order before a write,
// taken from the rows by a load). The windows of a set are Windows rows.
// Another user's changed set is re-read like master data: the set with the
// row's id takes the row's values and keeps its windows, a set of a new id
// is appended.

#include <cstdint>
#include <string>
#include <vector>

#include "database/dbformatsaetze.h"
#include "database/dbtab.h"

class CScreenSet;

class CDbTabScreenSet final : public CDbTab {
public:
    static constexpr int kCode = 20;

    explicit CDbTabScreenSet(CDbSitzung& sitzung);

    // The current set; null when none.
    [[nodiscard]] CScreenSet* GetAkt() const;

    [[nodiscard]] std::string GetListText() const override;
    [[nodiscard]] int GetWindowType() const override { return 5; }
    // A queued set writes the whole array with the window rows: sets are
    // values in an array that may move, few, and written in one go.
    [[nodiscard]] bool WritesWholeTable() const override { return true; }
    [[nodiscard]] std::string GetElementName(const CElement0* element) const override;
    [[nodiscard]] std::string GetElementText() const override;
    [[nodiscard]] bool IsElementDeleted() const override;
    CElement* DeleteMemElement(CElement* element) override;
    bool DeleteMemObjekt(const CDbElement0& satz) override;

    [[nodiscard]] int GetSortCount() const override;
    [[nodiscard]] int GetElementCount() const override { return GetSortCount(); }
    void FillSortArray() override;
    bool First(int flags) override;
    bool Next(int flags) override;
    void SetCurrentElement(CElement* /*element*/) override {}
    void SetCurrentObjekt(const CDbObjekt& objekt) override;
    bool SelectPending(int i) override;
    [[nodiscard]] int CompareArrayEntries(int i, int j, int flags) const override;
    void SwapArrayEntries(int i, int j) override;
    void SwapElements(int i, int j) override { SwapArrayEntries(i, j); }
    // The array in the order of the sort numbers.
    void AfterWriteTable() override;
    void AfterRead() override { AfterWriteTable(); }
    void AfterLoginRead() override;

    [[nodiscard]] std::int32_t GetElementId() override;
    void SetElementId(std::int32_t id) override;
    [[nodiscard]] std::int32_t GetSortId() override;
    void SetSortId(std::int32_t sortId) override;
    [[nodiscard]] std::int32_t GetSortIdAt(int i) const override;
    [[nodiscard]] std::int32_t GetKeyValue(int i) override { return i == 1 ? GetElementId() : 0; }
    [[nodiscard]] std::string GetKeyColumn(int i) const override;
    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    [[nodiscard]] std::uint8_t GetTermIndex() const override { return 0; }
    [[nodiscard]] std::int32_t GetElementTerm() const override { return 0; }
    [[nodiscard]] int CompareElementRecord(const CDbElement0& satz) override;
    CElement* FindMemElement(const CDbElement0& satz) override;

    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    void ExchangeFields(CDbElement0& satz, int flags) override;

private:
    // The sort numbers, one per set of the array.
    void SortNummernAnpassen();

    CDbScreenSet m_Puffer;
    std::vector<std::int32_t> m_aSortIds;
    // The walk's order (indexes into the array).
    std::vector<int> m_aFolge;
    int m_nWalk = -1;
    int m_nAkt = -1;
};
