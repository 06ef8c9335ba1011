#pragma once
// The accessors of the time requests: by period of subjects, classes,
// teachers and rooms (TimeRequest, code 155; the lessons' rows of that
// table are read by the full load too, see CDbTabTimeRequestUnt), the
// class grid flags (SubstPlGrid, 158), the teachers' break-supervision
// slots (BreakSVRequest, 159), the spans by minute (TimeRequestMinut, 157)
// and the per-day values of classes and teachers (DayRequest, 156).
//
// A per-slot array is stored as rectangles of equal values, one row each
// (BuildRows). Rows of one owner come in Number order. During the full load
// every row goes straight into its owner; while the session is open the
// rows read back gather in the accessor's work copy between BeginSubRows
// and EndSubRows, which then replaces the owner's data.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/tageswerte.h"
#include "base/zeitwunscharray.h"
#include "database/dbtabstamm.h"
#include "model/zeitspannen.h"

class CDbTimeRequest0;
class CKla;
class CLe;
class CUnt;

// The owner's key of a sub-row: Type, ID and TERM_ID.
struct CDbOwnerSchluessel {
    std::uint8_t m_Type = 0;
    std::int32_t m_Id = 0;
    std::int32_t m_Term = 0;
    friend bool operator==(const CDbOwnerSchluessel&, const CDbOwnerSchluessel&) = default;
};

// What the time-request, grid, break-supervision, minute and per-day
// accessors share: the key Type, ID, TERM_ID (and Number), the owner's
// table code, id and term as key values.
class CDbTabZeitwunschBasis : public CDbTabUnterzeilen {
public:
    static constexpr int kCodeLektion = 200;

    CDbTabZeitwunschBasis(CDbSitzung& sitzung, std::uint8_t tabCode);

    [[nodiscard]] std::string GetKeyColumn(int i) const override;
    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    // 1 the owner accessor's table code, 2 the owner's id, 3 its term.
    [[nodiscard]] std::int32_t GetKeyValue(int i) override;

protected:
    // The owner accessor's current element.
    [[nodiscard]] CElement* OwnerElement() const;
    // The owner accessor's table code.
    [[nodiscard]] std::uint8_t OwnerCode() const;
    // The common columns of the owner's current element (not deleted),
    // Type, Number (the row counter, which grows) and TERM_ID.
    void SubSatzKopf(CDbElement0& satz, std::int32_t& zeile, std::int32_t term);
    // Whether the row starts an owner: Number 1, or another owner than the
    // row before (rows of an owner that do not start with 1).
    bool NeuerOwner(const CDbElement0& satz);
    [[nodiscard]] bool ImReRead() const;

private:
    CDbOwnerSchluessel m_LetzterOwner;
};

// Time requests by period of subjects, classes, teachers and rooms.
class CDbTabTimeRequest : public CDbTabZeitwunschBasis {
public:
    explicit CDbTabTimeRequest(CDbSitzung& sitzung);

    bool ReadSatz() override;
    int BuildSubSaetze() override;
    [[nodiscard]] bool HasSubRows() const override;
    [[nodiscard]] bool IsEqualElementData(const CElement0* a, const CElement0* b) const override;
    CElement* FindOwnerElement(const CDbElement0& satz) override;
    // The login's rows of the elements (Type below 200); the full load
    // (flags kFilterVollLaden) reads the lessons' rows too.
    void SetFilter(std::int32_t counterLimit, int flags) override;
    [[nodiscard]] int CompareOwnerRecord(const CDbElement0& satz) const override;
    void BeginSubRows() override;
    void EndSubRows() override;

    // The rectangles of equal values of the array (a copy, consumed), as
    // pending rows of the owner's current element with the term. The rows
    // added.
    int BuildRows(CZeitwunschArray werte, std::int32_t term);
    // The row's value into every slot of its rectangle in the work array.
    void ApplyRow(const CDbTimeRequest0& satz);

    // The lesson the last row of Type 200 was read into, null when none.
    [[nodiscard]] CUnt* GetReadUnt() const { return m_pGelesenUnt; }

protected:
    CDbTabTimeRequest(CDbSitzung& sitzung, std::uint8_t tabCode);

    // A new pending record of the accessor's table.
    virtual std::unique_ptr<CDbTimeRequest0> NeuerSatz() const;
    // The rows of the table compare their term against the owner's copy.
    [[nodiscard]] int CompareTermOwner(const CDbElement0& satz) const;

    CZeitwunschArray m_Arbeit;

private:
    CUnt* m_pGelesenUnt = nullptr;
};

// The per-slot grid flags of classes (1 for a set flag).
class CDbTabSubstPlGrid final : public CDbTabTimeRequest {
public:
    static constexpr std::uint8_t kCode = 158;

    explicit CDbTabSubstPlGrid(CDbSitzung& sitzung);
    ~CDbTabSubstPlGrid() override;

    bool ReadSatz() override;
    int BuildSubSaetze() override;
    [[nodiscard]] bool HasSubRows() const override;
    [[nodiscard]] bool IsEqualElementData(const CElement0* a, const CElement0* b) const override;
    CElement* FindOwnerElement(const CDbElement0& satz) override;
    void SetFilter(std::int32_t counterLimit, int flags) override;
    void BeginSubRows() override;
    void EndSubRows() override;

protected:
    std::unique_ptr<CDbTimeRequest0> NeuerSatz() const override;

private:
    std::unique_ptr<CKla> m_pArbeit;
    CKla* m_pZiel = nullptr;
};

// The break-supervision slots of teachers.
class CDbTabBreakSVRequest final : public CDbTabTimeRequest {
public:
    static constexpr std::uint8_t kCode = 159;

    explicit CDbTabBreakSVRequest(CDbSitzung& sitzung);
    ~CDbTabBreakSVRequest() override;

    bool ReadSatz() override;
    int BuildSubSaetze() override;
    // Whether the teacher has slots, as its siblings answer, so that a new
    // or deleted teacher's slots follow the change queue.
    [[nodiscard]] bool HasSubRows() const override;
    [[nodiscard]] bool IsEqualElementData(const CElement0* a, const CElement0* b) const override;
    CElement* FindOwnerElement(const CDbElement0& satz) override;
    void SetFilter(std::int32_t counterLimit, int flags) override;
    void BeginSubRows() override;
    void EndSubRows() override;

    // The rows of the slot list (up to an entry 0) with the term.
    int BuildFromSlots(const std::vector<std::uint16_t>& slots, std::int32_t term);

protected:
    std::unique_ptr<CDbTimeRequest0> NeuerSatz() const override;

private:
    std::unique_ptr<CLe> m_pArbeit;
    CLe* m_pZiel = nullptr;
};

// The spans by minute of subjects, classes, teachers and rooms.
class CDbTabTimeRequestMinut final : public CDbTabZeitwunschBasis {
public:
    static constexpr std::uint8_t kCode = 157;

    explicit CDbTabTimeRequestMinut(CDbSitzung& sitzung);

    bool ReadSatz() override;
    int BuildSubSaetze() override;
    [[nodiscard]] bool HasSubRows() const override;
    [[nodiscard]] bool IsEqualElementData(const CElement0* a, const CElement0* b) const override;
    CElement* FindOwnerElement(const CDbElement0& satz) override;
    void BeginSubRows() override;
    void EndSubRows() override;

    // The element's spans, runs of consecutive days with equal minutes
    // grouped into one row each. The rows added.
    int BuildRows(const CElement& element);

private:
    void AddRow(std::int32_t& zeile, std::int32_t term, int tagVon, int tagBis, int von, int bis);

    CZeitSpannen m_Arbeit;
    CElement* m_pZiel = nullptr;
};

// The per-day values of classes and teachers.
class CDbTabDayRequest final : public CDbTabZeitwunschBasis {
public:
    static constexpr std::uint8_t kCode = 156;

    explicit CDbTabDayRequest(CDbSitzung& sitzung);

    bool ReadSatz() override;
    int BuildSubSaetze() override;
    [[nodiscard]] bool HasSubRows() const override;
    [[nodiscard]] bool IsEqualElementData(const CElement0* a, const CElement0* b) const override;
    CElement* FindOwnerElement(const CDbElement0& satz) override;
    void BeginSubRows() override;
    void EndSubRows() override;

    // The rows of the record's non-zero day and count fields.
    int BuildRows(std::int32_t term, const CTagesWerte& werte);

private:
    void AddRow(std::int32_t& zeile, std::int32_t term, int wert, int feld, int tag, int anzahl);

    CTagesWerte m_Arbeit;
    CElement* m_pZiel = nullptr;
};
