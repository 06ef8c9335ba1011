#pragma once
// CDbTabAlias: the accessor of the Alias table (code 7). It works on the
// alias array of the school's settings object instead of an element list:
// the walk, the sort and the ids are the aliases' own. One row per alias
// and period; equal aliases of different periods share one id, which the
// selection of a queued change keeps true when an alias changed. An alias
// whose elements are all gone is written as deleted.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/dbschuelersaetze.h"
#include "database/dbtab.h"

class CAlias;

class CDbTabAlias final : public CDbTab {
public:
    // CompareArrayEntries flags.
    static constexpr int kNachTabelle = 0x01;  // table code, id, period
    static constexpr int kNachSortId = 0x04;   // sort number
    static constexpr int kNachPeriode = 0x08;  // period, kind letter
    // Walk flag of Next: aliases without rows are passed over.
    static constexpr int kMitZeilen = 0x04;

    explicit CDbTabAlias(CDbSitzung& sitzung);

    // Binds the alias array of the school's settings object; the array
    // stays that object's, a rebuild after reading a file only changes what
    // it holds.
    void InitListe() override;

    [[nodiscard]] std::string GetKeyColumn(int i) const override;
    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    [[nodiscard]] std::string GetListText() const override;

    // ---- The walk over the alias array ------------------------------

    [[nodiscard]] int GetSortCount() const override;
    [[nodiscard]] int GetElementCount() const override { return GetSortCount(); }
    // Refreshes every alias's table code from its kind letter.
    void FillSortArray() override;
    bool First(int flags) override;
    // The next alias (with kMitZeilen one that has rows); true at the end,
    // where the last alias stays current.
    bool Next(int flags) override;
    // The walk keeps its own current alias.
    void SetCurrentElement(CElement* /*element*/) override {}
    [[nodiscard]] int CompareArrayEntries(int i, int j, int flags) const override;
    void SwapArrayEntries(int i, int j) override;

    // ---- The current alias ------------------------------------------

    [[nodiscard]] std::int32_t GetElementId() override;
    void SetElementId(std::int32_t id) override;
    [[nodiscard]] std::int32_t GetSortId() override;
    void SetSortId(std::int32_t sortId) override;
    [[nodiscard]] std::int32_t GetSortIdAt(int i) const override;
    [[nodiscard]] std::uint8_t GetTermIndex() const override;
    // The period index + 1 with several periods, else 0.
    [[nodiscard]] std::int32_t GetElementTerm() const override;
    // 1 the table code, 2 the id, 3 the period as GetElementTerm.
    [[nodiscard]] std::int32_t GetKeyValue(int i) override;
    [[nodiscard]] std::string GetElementName(const CElement0* element) const override;
    [[nodiscard]] std::string GetElementText() const override;
    // First takes out the elements gone in the alias's period; 1 when
    // elements remain, else 0.
    [[nodiscard]] int GetSatzCount() const override;
    [[nodiscard]] bool IsElementDeleted() const override;
    // Marks the current alias deleted (an alias is no element: nothing is
    // returned).
    CElement* DeleteMemElement(CElement* element) override;
    // The alias of the row becomes current; no element is returned.
    CElement* FindMemElement(const CDbElement0& satz) override;

    // ---- Rows --------------------------------------------------------

    [[nodiscard]] int CompareElementRecord(const CDbElement0& satz) override;
    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    // Type and the table code, SortId and the sort number, Name and the
    // name.
    void ExchangeFields(CDbElement0& satz, int flags) override;
    void BeforeWriteTable() override;
    void AfterWriteTable() override;
    void AfterRead() override;
    // Keeps one id for equal aliases of different periods when the alias
    // of entry i changed (the entry's bits and the id change; entries for
    // other aliases may be inserted after it).
    bool SelectPending(int i) override;

    // ---- Finding aliases ----------------------------------------------

    // The alias of the kind with the id and the period (-1 any).
    [[nodiscard]] CAlias* FindAlias(std::int32_t id, char art, int periode) const;
    // The aliases of the alias's kind that are not deleted and equal to it
    // (the alias itself among them); their number.
    int CollectAliases(const CAlias& alias, std::vector<CAlias*>& gleiche) const;
    // The first id other than 0 of the aliases but `alias`; 0 when none.
    [[nodiscard]] static std::int32_t GetOtherId(const CAlias& alias, const std::vector<CAlias*>& aliases);

    [[nodiscard]] CAlias* GetAlias() const { return m_pAlias; }
    void SetAlias(CAlias* alias) { m_pAlias = alias; }

    // ---- The comparison with the table ------------------------------------

    // The aliases are compared with their rows as list elements are.
    [[nodiscard]] bool LeitetAenderungenAb() const override { return GetRecord() != nullptr; }
    void SetCurrentObjekt(const CDbObjekt& objekt) override;

protected:
    void JedesObjekt(const std::function<void(const CDbObjekt&, int)>& tun) override;
    [[nodiscard]] int AbleitungsModus(const CDbObjekt& objekt) const override;

private:
    [[nodiscard]] CAlias* AliasAt(int i) const;
    // The aliases of the kind with the id that are not deleted.
    [[nodiscard]] std::vector<CAlias*> GleicheId(const CAlias& alias) const;
    void Sortieren(int flags);

    std::vector<std::unique_ptr<CAlias>>* m_pAliases = nullptr;  // not owned
    CAlias* m_pAlias = nullptr;
    int m_nIndex = -1;
    int m_nFlags = 0;
    CDbAlias m_Puffer;
};
