#pragma once
// CDbTabViews (table Views, code 12): the stored views (Type 3) and the
// settings of the program's single-instance windows (Type 4), in generic
// columns whose meaning the row's two-letter type code gives. The walk
// goes over the views, then the single-instance descriptors; rows are in
// the order Type, VIEWS_ID. The table is read at login and written by the
// change queue, never re-read from other users' changes.

#include <cstdint>
#include <string>
#include <vector>

#include "database/dbformatsaetze.h"
#include "database/dbtabfensterliste.h"

// The database type of a window descriptor: 1 a timetable format, 2 a
// mask, 3 a stored view, 4 any other descriptor.
[[nodiscard]] int FensterDbTyp(const CFenster& fenster);

// A type code as its two characters, the high byte's first (a zero byte
// gives a blank), and back: 256 times the first character plus the last,
// both taken as signed 8-bit values ("Ex" gives 0x4578).
[[nodiscard]] std::string TypCodeText(std::uint16_t typ);
[[nodiscard]] std::uint16_t TypCodeFromText(const std::string& text);

class CDbTabViews final : public CDbTabFensterListe {
public:
    static constexpr int kCode = 12;

    explicit CDbTabViews(CDbSitzung& sitzung);

    // The views, then the single-instance descriptors.
    [[nodiscard]] std::vector<CFenster*> Liste() const override;
    // The order is the views manager's and the fixed one of the
    // descriptors; a load keeps it.
    void ListeOrdnen(const std::vector<CFenster*>& /*reihenfolge*/) override {}
    void AfterRead() override { FillSortArray(); }

    [[nodiscard]] std::string GetListText() const override;
    [[nodiscard]] std::string GetElementName(const CElement0* element) const override;
    [[nodiscard]] std::string GetElementText() const override { return GetListText(); }
    [[nodiscard]] int GetWindowType() const override;
    [[nodiscard]] bool IsElementDeleted() const override { return GetAkt() == nullptr; }
    CElement* DeleteMemElement(CElement* /*element*/) override { return nullptr; }
    void SwapElements(int /*i*/, int /*j*/) override {}

    [[nodiscard]] std::string GetKeyColumn(int i) const override;
    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    [[nodiscard]] std::int32_t GetKeyValue(int i) override;
    [[nodiscard]] int CompareElementRecord(const CDbElement0& satz) override;
    CElement* FindMemElement(const CDbElement0& satz) override;
    // The descriptor of the database type (3 or 4) and id; null when none.
    [[nodiscard]] CFenster* FindByTypId(int typ, std::int32_t id) const;

    // A Type 3 row makes a new view, current in the views manager; a Type
    // 4 row fills the descriptor of its type code (none: the row gives
    // nothing).
    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    void ExchangeFields(CDbElement0& satz, int flags) override;

protected:
    [[nodiscard]] std::int64_t Ordnung(const CFenster& objekt) const override;

private:
    CDbViews m_Puffer;
};
