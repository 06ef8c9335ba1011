#pragma once
// The weighting analysis: how many goals stand at each of the six levels,
// the warnings about weight settings that tend to spoil an optimisation
// (hints, not errors) with the rows they take, and the scale of the bar
// chart of the levels.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gewanalyse {

inline constexpr int kStufen = 6;
inline constexpr int kGezaehlt = 37;  // positions 0 to 36 (37, the similarity, is not counted)

// Warning flags, listed in this order.
inline constexpr int kUnwichtig = 0x01;
inline constexpr int kMaximal = 0x08;
inline constexpr int kDoppelFehler = 0x02;
inline constexpr int kDoppelStrikt = 0x04;
inline constexpr int kRaumWichtig = 0x10;
inline constexpr int kOhneKapazitaet = 0x20;
inline constexpr int kOhneSchueler = 0x40;

}  // namespace gewanalyse

using CGewStufen = std::array<int, gewanalyse::kStufen>;

// The level counts of the weight text; a character outside '0' to '5'
// counts as level 1, as the weight conversion reads it.
[[nodiscard]] CGewStufen GewStufenZaehlen(std::string_view gewichte);

// The warnings raised for the counts and the weight text (the lesson, room
// and class tests read the school data).
[[nodiscard]] int GewAnalyse(const CGewStufen& stufen, std::string_view gewichte);

// The rows of the analysis grid after its heading row: the running number
// in the first row of each warning, its text lines.
struct CGewHinweisZeile {
    std::string m_strNr;
    std::string m_strText;
};
[[nodiscard]] std::vector<CGewHinweisZeile> GewHinweisZeilen(int hinweise, const CGewStufen& stufen);

// The chart's scale: the largest count raised to a multiple of 5 (at
// least 5), and a bar's height in the chart height ch (at least 1).
[[nodiscard]] int GewSkala(const CGewStufen& stufen);
[[nodiscard]] int GewBalkenHoehe(int anzahl, int ch, int skala);
