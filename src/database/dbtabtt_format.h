#pragma once
// The accessors of the timetable formats: CDbTabTT_Format (table TT_Format,
// code 10) over the settings object's format list, and
// CDbTabTT_FormatField (table TT_FormatField, code 54), the sub-rows of a
// format's four cell-field lists (Number 100, 101, 102 and 55).

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "database/dbformatsaetze.h"
#include "database/dbtabfensterliste.h"
#include "database/dbtabstamm.h"

class CSchrift;
class CStp;

class CDbTabTT_Format final : public CDbTabFensterListe {
public:
    static constexpr int kCode = 10;

    explicit CDbTabTT_Format(CDbSitzung& sitzung);

    [[nodiscard]] std::vector<CFenster*> Liste() const override;
    void ListeOrdnen(const std::vector<CFenster*>& reihenfolge) override;
    // The current format.
    [[nodiscard]] CStp* Format() const;
    [[nodiscard]] std::string GetListText() const override;
    [[nodiscard]] int GetWindowType() const override { return 1; }
    [[nodiscard]] std::string GetElementName(const CElement0* element) const override;
    [[nodiscard]] std::string GetElementText() const override;
    [[nodiscard]] bool IsElementDeleted() const override;
    CElement* DeleteMemElement(CElement* /*element*/) override { return nullptr; }

    // A new format of the row, appended to the format list.
    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    // The layout values (every own column but INPUT_FORMAT_ID and the
    // relative fonts), the id, names and sort number.
    void ExchangeFields(CDbElement0& satz, int flags) override;

    // The deleted bit of a format: bit 5 of its fifth option byte.
    static constexpr std::uint32_t kGeloescht = (4U << 8) | (1U << 5);

    // The load starts without kept lesson-list mask numbers.
    void AfterLoginRead() override;

private:
    CDbTT_Format m_Puffer;
    // The lesson-list mask number a row named that no mask has: written
    // back while the format names no mask, so that it is not lost.
    std::map<const CStp*, std::int32_t> m_aUntMaskeOhneMaske;
};

class CDbTabTT_FormatField final : public CDbTabUnterzeilen {
public:
    static constexpr int kCode = 54;

    explicit CDbTabTT_FormatField(CDbSitzung& sitzung);

    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    [[nodiscard]] bool HasSubRows() const override { return true; }
    // The four lists in the order 100, 101, 102, 55, each prepared first.
    int BuildSubSaetze() override;
    // 0 without the row's format; a row of another Number adds nothing.
    bool ReadSatz() override;
    void ExchangeFields(CDbElement0& /*satz*/, int /*flags*/) override {}

private:
    [[nodiscard]] CStp* OwnerFormat() const;
};

namespace fensterspalten {

// A relative-font text: "%d~%d~%d~%d~%d~%d~%d~" of the two placement
// values, the four block numbers and the font's weight, then the font text.
struct CRelativeFont {
    int wert1 = 0;
    int wert2 = 0;
    std::array<std::int32_t, 4> block{};
};
std::string RelativeFontText(const CRelativeFont& werte, const CSchrift& schrift);
// Reads the numbers and the font; missing numbers give 0. False for an
// empty text, which leaves the font.
bool RelativeFontFromText(std::string_view text, CRelativeFont& werte, CSchrift& schrift);

}  // namespace fensterspalten
