#pragma once
// The rows of the TLR diagnosis window: one finding per problem of the
// returns' checks, with its six cells (number, category, error, lesson,
// first and second element), and the window's column order as it is kept
// in [TLR] DiagColOrder, one digit per column.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "planning/diagitem.h"

class CRegelHinweis;
class CRegelHinweisListe;

inline constexpr int kTlrDiagSpalten = 6;

class CTLRDiagItem final : public CDiagItem {
public:
    explicit CTLRDiagItem(std::unique_ptr<CRegelHinweis> hinweis);
    ~CTLRDiagItem() override;

    // Line c of text 40130 for category c from 1 to 6, else "?".
    [[nodiscard]] std::string GetKindText() const override;
    // The text of the problem code.
    [[nodiscard]] std::string GetValueText() const override;
    // The six cells of the problem in row `nummer` (from 1).
    [[nodiscard]] std::array<std::string, kTlrDiagSpalten> Zellen(int nummer) const;
    // Problems of the time grid name a day and a period, not elements.
    [[nodiscard]] bool IstZeitraster() const;

    [[nodiscard]] const CRegelHinweis& Hinweis() const { return *m_pHinweis; }

private:
    std::unique_ptr<CRegelHinweis> m_pHinweis;
};

// The problems as rows of the window; the list is emptied.
[[nodiscard]] std::unique_ptr<CDiagItemList> TlrDiagListe(CRegelHinweisListe& hinweise);
// Runs the checks again into the rows.
void TlrDiagNeuSammeln(CDiagItemList& liste);
// The headings of the six columns.
[[nodiscard]] std::array<std::string, kTlrDiagSpalten> TlrDiagUeberschriften();

namespace tlr {
// [TLR] DiagColOrder: character i, a digit 0 to 5, is the position of
// column i; any other character leaves that column where it is. An order
// that puts two columns in one place is not taken.
[[nodiscard]] CDiagSpaltenOrdnung DiagOrdnungLesen();
// Writes the six positions as six digits.
void DiagOrdnungSchreiben(const CDiagSpaltenOrdnung& ordnung);
[[nodiscard]] CDiagSpaltenOrdnung DiagOrdnungAusText(std::string_view text);
}  // namespace tlr
