#pragma once
// The accessors of the input masks: CDbTabInputFormat (table InputFormat,
// code 11) over the views manager's mask list, and CDbTabInputFormatField
// (table InputFormatField, code 56), the sub-rows of a mask's stored
// fields. A mask's type code travels in its Windows row; a mask of type
// code 0 stores no row.

#include <cstdint>
#include <string>
#include <vector>

#include "database/dbformatsaetze.h"
#include "database/dbtabfensterliste.h"
#include "database/dbtabstamm.h"

class CMask0;

class CDbTabInputFormat final : public CDbTabFensterListe {
public:
    static constexpr int kCode = 11;

    explicit CDbTabInputFormat(CDbSitzung& sitzung);

    [[nodiscard]] std::vector<CFenster*> Liste() const override;
    void ListeOrdnen(const std::vector<CFenster*>& reihenfolge) override;
    // The current mask.
    [[nodiscard]] CMask0* Maske() const;
    [[nodiscard]] std::string GetListText() const override;
    [[nodiscard]] int GetWindowType() const override { return 2; }
    // 1 for a mask with a type code, else 0 (its row goes).
    [[nodiscard]] int GetSatzCount() const override;
    // The mask's window title.
    [[nodiscard]] std::string GetElementName(const CElement0* element) const override;
    [[nodiscard]] std::string GetElementText() const override;
    [[nodiscard]] bool IsElementDeleted() const override { return GetAkt() == nullptr; }
    // A mask in the list is never deleted: a deleted one has left it.
    CElement* DeleteMemElement(CElement* /*element*/) override { return nullptr; }

    // A new mask of the row, appended to the mask list.
    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    void ExchangeFields(CDbElement0& satz, int flags) override;

protected:
    [[nodiscard]] bool Uebergehen(const CFenster& maske) const override;

private:
    CDbInputFormat m_Puffer;
};

class CDbTabInputFormatField final : public CDbTabUnterzeilen {
public:
    static constexpr int kCode = 56;
    // Widths read back are capped here.
    static constexpr int kBreiteMax = 5000;

    explicit CDbTabInputFormatField(CDbSitzung& sitzung);

    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    [[nodiscard]] bool HasSubRows() const override { return true; }
    // A row for each field that is shown, or (with the mask's option A)
    // has a filter text; Number is its position among all fields.
    int BuildSubSaetze() override;
    // 0 when the row's mask is missing or has no field of the row's name.
    bool ReadSatz() override;
    void ExchangeFields(CDbElement0& /*satz*/, int /*flags*/) override {}

private:
    [[nodiscard]] CMask0* OwnerMaske() const;
};
