#pragma once
// Where a command stands on the main frame's toolbars: the bar and the rank
// among its buttons. The skeleton of each bar (its separators and the places
// of its combo boxes and of buttons without a record) lives in
// toolbarressourcen.cpp; each command's record names its places, and the bar
// puts both together by rank.

#include <cstdint>

namespace leiste {

// The states in which the main frame leaves a button of its layout out.
inline constexpr std::uint8_t kNichtLight = 0x1;  // in Light mode
inline constexpr std::uint8_t kNurNL = 0x2;       // for a school that is not Dutch
inline constexpr std::uint8_t kVerborgen = 0x4;   // always: the button stands in the layout only

// The bars built from the records.
enum class Bar : unsigned char {
    Keine,
    Haupt,        // the main toolbar
    InfoAnzeige,  // the main toolbar of the Info display
    Kursplanung,
    Vertretung,
    Infomodul,
    Benutzer,     // the template of the user toolbars
    Abteilungen,
};

}  // namespace leiste

struct SLeistenPlatz {
    leiste::Bar bar = leiste::Bar::Keine;
    int rang = 0;           // order among the bar's buttons and separators
    std::uint8_t ohne = 0;  // leiste::kNichtLight ...
};

constexpr SLeistenPlatz Auf(leiste::Bar bar, int rang, std::uint8_t ohne = 0) { return {bar, rang, ohne}; }
