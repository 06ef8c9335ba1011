#pragma once
// The message and text numbers of the partial band optimisation (a
// negative number names one line: -(number * 100 + line)).

namespace teilopt {

inline constexpr int kMeldAlleVerplant = 10112;
inline constexpr int kMeldJahrgangsKurse = 10113;
inline constexpr int kMeldKeineBaender = 10114;
inline constexpr int kMeldZuVieleKurse = 10116;
inline constexpr int kMeldWenigerAlsDrei = 10123;
inline constexpr int kMeldNichtGewaehlt = 10134;
inline constexpr int kMeldOhneKlasse = 10061;
inline constexpr int kMeldKursDoppelt = 10249;
inline constexpr int kDatenAnalyse = 11557;
inline constexpr int kTextAnzahlKurse = -1626705;   // "Anzahl Kurse:"
inline constexpr int kTextGemischt1 = -1607701;
inline constexpr int kTextGemischt2 = -1607702;
inline constexpr int kTextGemischtNicht = 16078;
inline constexpr int kTextImBereich = -1607901;
inline constexpr int kTextNichtImBereich = -1607902;

}  // namespace teilopt
