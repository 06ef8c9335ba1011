#pragma once
// What the total diagnosis's dialog shows, without a screen: the grid's
// headings and status texts, one row per rated class or teacher sorted by
// points, the totals and week lines and the period a click on a column
// chooses.

#include <array>
#include <string>
#include <vector>

class CTotalDiag;
class CZeitbereich;
struct CTotalDiagEintrag;

inline constexpr int kTotalDiagSpalten = 10;

struct CTotalDiagZeile {
    std::array<std::string, kTotalDiagSpalten> zellen;
    const CTotalDiagEintrag* eintrag = nullptr;
};

// The two heading rows.
[[nodiscard]] std::array<std::array<std::string, kTotalDiagSpalten>, 2> TotalDiagUeberschriften();
// The status text of each column.
[[nodiscard]] std::array<std::string, kTotalDiagSpalten> TotalDiagStatusTexte();
// The rows of the entries, the most points first (equal points keep their
// order).
[[nodiscard]] std::vector<CTotalDiagZeile> TotalDiagZeilen(const CTotalDiag& diagnose);
// "Punkte total: <n>" and "Nicht verplant total: <n>" with blank-separated
// thousands.
[[nodiscard]] std::string TotalDiagPunkteText(const CTotalDiag& diagnose);
[[nodiscard]] std::string TotalDiagOffenText(const CTotalDiag& diagnose);
// "Kalenderwoche: <n>" and "Schulwoche: <n>" of the week's first day.
[[nodiscard]] std::string TotalDiagKalenderwoche(const CZeitbereich& woche);
[[nodiscard]] std::string TotalDiagSchulwoche(const CZeitbereich& woche);
// The worst period a click on the column chooses (columns up to 4 the
// first, 5 and 6 the second, 7 and later the third); 0 for none or one
// beyond the time grid.
[[nodiscard]] int TotalDiagSpaltenStunde(const CTotalDiagEintrag& eintrag, int spalte);
// The reason text of the period's item (empty without).
[[nodiscard]] std::string TotalDiagGrund(const CTotalDiagEintrag& eintrag, int stunde);
