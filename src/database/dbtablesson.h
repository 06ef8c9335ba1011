#pragma once
// CDbTabLesson: the accessor of the lessons (table Lesson, code 200). A
// lesson is no element: the accessor walks the lesson list itself and keeps
// its current lesson apart from the base's current element. With several
// periods every lesson number has a period table (CUntPerioden) with one
// copy per period, and each copy has its own row (TERM_ID = period + 1);
// with one period TERM_ID is 0. Its sub-tables (coupling lines, placements
// by period and by minute) reach the current lesson through it.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/dbtabstamm.h"
#include "database/dbunterrichtsaetze.h"

class CDbTabTimeRequestUnt;
class CUnt;

class CDbTabLesson final : public CDbTabStamm {
public:
    static constexpr int kCode = 200;
    // A row names at most this many part numbers.
    static constexpr int kMaxTeile = 100;
    // The pieces the yearly-period and intensive texts are cut into.
    static constexpr std::size_t kTextStueck = 256;

    explicit CDbTabLesson(CDbSitzung& sitzung);

    // The lessons' time-request accessor is found among the sub-tables.
    void Init(CRecordset* record, CElListe* liste, const std::vector<CDbTab*>& subTabs) override;
    [[nodiscard]] std::string GetListText() const override;
    // The references of the lists read before are resolved before the
    // lessons name them.
    void AfterLoginRead() override;

    // ---- The walk over the lessons ----------------------------------------

    [[nodiscard]] int GetSortCount() const override { return static_cast<int>(m_apUnt.size()); }
    [[nodiscard]] int GetElementCount() const override;
    // In list order: with several periods every copy of every period table,
    // else every lesson not deleted; with the current-period filter in the
    // open session the lessons of the list that are not deleted.
    void FillSortArray() override;
    bool First(int flags) override;
    bool Next(int flags) override;
    void SetCurrentElement(CElement* /*element*/) override {}
    // By database id, then by period.
    [[nodiscard]] int CompareArrayEntries(int i, int j, int flags) const override;
    void SwapArrayEntries(int i, int j) override;
    [[nodiscard]] bool IsPerTerm() const override;
    [[nodiscard]] bool IsSameTermOwner() const override;
    // The merge write walks the lessons in the order of their rows.
    void BeforeWriteTable() override;
    [[nodiscard]] std::int32_t GetPreferredId() const override;

    // ---- The current lesson -------------------------------------------------

    [[nodiscard]] std::int32_t GetElementId() override;
    void SetElementId(std::int32_t id) override;
    // The sort number: the period table's order with several periods, else
    // the number given or read (the lesson's place in the list when none).
    [[nodiscard]] std::int32_t GetSortId() override;
    void SetSortId(std::int32_t sortId) override;
    [[nodiscard]] std::int32_t GetSortIdAt(int i) const override;
    [[nodiscard]] std::int32_t GetKeyValue(int i) override;
    [[nodiscard]] std::uint8_t GetTermIndex() const override;
    [[nodiscard]] std::int32_t GetElementTerm() const override;
    [[nodiscard]] std::string GetElementName(const CElement0* element) const override;
    [[nodiscard]] std::string GetElementText() const override;
    [[nodiscard]] bool IsElementDeleted() const override;
    [[nodiscard]] bool IsMemObjekt(const CElement* element) const override;
    CElement* DeleteMemElement(CElement* element) override;
    // The lesson of the row's LessonNr and period becomes current.
    CElement* FindMemElement(const CDbElement0& satz) override;
    // A lesson without number has no row.
    [[nodiscard]] int GetSatzCount() const override;

    // ---- The change queue ---------------------------------------------------

    // The queue names the lesson (or its period copy) by its handle.
    void SetCurrentObjekt(const CDbObjekt& objekt) override;
    // The entry's lesson becomes current, while it still lives; a lesson
    // without id is written as a new one.
    void SelectPendingElement(CDbAenderung& eintrag) override;
    bool SelectPending(int i) override;
    [[nodiscard]] bool PendingSchreibbar() const override { return m_pUnt != nullptr; }

    // ---- Rows ---------------------------------------------------------------

    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    // The plain columns and those with blank letters.
    void ExchangeFields(CDbElement0& satz, int flags) override;

    // ---- For the sub-tables ---------------------------------------------

    [[nodiscard]] CUnt* GetUnt() const { return m_pUnt; }
    void SetUnt(CUnt* unt) { SetCurUnt(unt); }
    // The lesson of the row's LESSON_ID (database id) and TERM_ID becomes
    // current; null when none.
    CUnt* FindUntById(const CDbElement0& satz);
    // The TERM_ID of a lesson: period + 1 with several periods, else 0.
    [[nodiscard]] static std::int32_t TermId(const CUnt& unt);
    // The sort numbers of the lessons without period table, given by the
    // numbering or read with their rows; the load sorts the list by them.
    [[nodiscard]] std::unordered_map<const CUnt*, std::int32_t>& SortIds() { return m_SortIds; }

    // ---- Changes found by comparison ----------------------------------

    // Each lesson and period copy is compared with its row, coupling
    // lines, time requests and placements as the table last held them.
    [[nodiscard]] bool LeitetAenderungenAb() const override { return GetRecord() != nullptr; }

private:
    // Every lesson of the list and every period copy kept beside it.
    void JedesObjekt(const std::function<void(const CDbObjekt&, int)>& tun) override;
    [[nodiscard]] int AbleitungsModus(const CDbObjekt& objekt) const override;
    // Through the lessons' report, which also gives the placeholder teacher
    // a lesson now names its row.
    void AbleitungMelden(const CDbObjekt& objekt, int unterCode, int modus) override;
    [[nodiscard]] std::vector<CDbTab*> AbleitungsUnterTabs() const override { return SubTabs(); }

    // The current lesson, for the lessons' time requests too.
    void SetCurUnt(CUnt* unt);
    void ReadUnt(CDbLesson& satz, CUnt& unt);

    std::vector<CUnt*> m_apUnt;  // the walk's array; not owned
    CUnt* m_pUnt = nullptr;
    CDbTabTimeRequestUnt* m_pZeitwunschTab = nullptr;  // a sub-table; not owned
    int m_nIndex = -1;
    CDbLesson m_Puffer;
    std::unordered_map<const CUnt*, std::int32_t> m_SortIds;
};
