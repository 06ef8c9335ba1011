#pragma once
// CDbTabLessonSequence: the accessor of the lesson sequences (table
// LessonSequence, code 8). It walks the settings object's sequences and,
// with several periods, the sequences the period manager keeps for the
// other periods; each sequence has its own row per period. The sequences
// name their lessons by database id.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "database/dbtab.h"
#include "database/dbunterrichtsaetze.h"

class CUntFolg;

class CDbTabLessonSequence final : public CDbTab {
public:
    static constexpr int kCode = 8;
    // CompareArrayEntries flag: by kind, id and period (else by sort number).
    static constexpr int kNachSchluessel = 0x01;
    // A row names at most this many lessons.
    static constexpr int kMaxUnterrichte = 100;
    // A clashing name takes a number from 1 to this.
    static constexpr int kMaxNamensNummer = 98;

    explicit CDbTabLessonSequence(CDbSitzung& sitzung);

    [[nodiscard]] std::string GetKeyColumn(int i) const override;
    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    [[nodiscard]] std::string GetListText() const override;

    // ---- The walk over the sequences -----------------------------------

    [[nodiscard]] int GetSortCount() const override { return static_cast<int>(m_apFolgen.size()); }
    [[nodiscard]] int GetElementCount() const override;
    void FillSortArray() override;
    bool First(int flags) override;
    // With the current-period filter and several periods, sequences of
    // other periods are passed over.
    bool Next(int flags) override;
    void SetCurrentElement(CElement* /*element*/) override {}
    [[nodiscard]] int CompareArrayEntries(int i, int j, int flags) const override;
    void SwapArrayEntries(int i, int j) override;
    [[nodiscard]] bool IsPerTerm() const override { return false; }
    // The merge write walks the sequences in the order of their rows.
    void BeforeWriteTable() override;
    [[nodiscard]] bool IsSameTermOwner() const override { return false; }

    // ---- The current sequence --------------------------------------------

    [[nodiscard]] std::int32_t GetElementId() override;
    void SetElementId(std::int32_t id) override;
    [[nodiscard]] std::int32_t GetSortId() override;
    void SetSortId(std::int32_t sortId) override;
    [[nodiscard]] std::int32_t GetSortIdAt(int i) const override;
    // 1 the id, 2 the period index + 1 with several periods, else 0.
    [[nodiscard]] std::int32_t GetKeyValue(int i) override;
    [[nodiscard]] std::uint8_t GetTermIndex() const override;
    [[nodiscard]] std::int32_t GetElementTerm() const override;
    [[nodiscard]] std::string GetElementName(const CElement0* element) const override;
    [[nodiscard]] std::string GetElementText() const override;
    [[nodiscard]] bool IsElementDeleted() const override;
    CElement* DeleteMemElement(CElement* element) override;
    // The sequence of the row's id (and period) becomes current.
    CElement* FindMemElement(const CDbElement0& satz) override;
    // The queued sequence of entry i becomes current; whether it is new.
    bool SelectPending(int i) override;
    // The queue's entry names its sequence: it becomes current, and a
    // sequence without id is written as a new one.
    void SelectPendingElement(CDbAenderung& eintrag) override;
    [[nodiscard]] bool PendingSchreibbar() const override { return m_pFolge != nullptr; }
    void SetCurrentObjekt(const CDbObjekt& objekt) override;
    // Another user deleted the row: its sequence is marked deleted.
    bool DeleteMemObjekt(const CDbElement0& satz) override;

    // ---- Rows ---------------------------------------------------------------

    [[nodiscard]] int CompareElementRecord(const CDbElement0& satz) override;
    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    // Name, Periods and SortId.
    void ExchangeFields(CDbElement0& satz, int flags) override;

    [[nodiscard]] CUntFolg* GetFolge() const { return m_pFolge; }

    // The sequences are compared with their rows as list elements are.
    [[nodiscard]] bool LeitetAenderungenAb() const override { return GetRecord() != nullptr; }

protected:
    void JedesObjekt(const std::function<void(const CDbObjekt&, int)>& tun) override;
    [[nodiscard]] int AbleitungsModus(const CDbObjekt& objekt) const override;
    [[nodiscard]] std::uint64_t ReihenFingerabdruck() const override;

private:
    // The sequence's name made unique among the sequences of its period by
    // a number; whether it changed.
    bool NameEindeutig(CUntFolg& folge) const;

    std::vector<CUntFolg*> m_apFolgen;  // the walk's array; not owned
    CUntFolg* m_pFolge = nullptr;
    int m_nIndex = -1;
    int m_nFlags = 0;
    CDbLessonSequence m_Puffer;
};
