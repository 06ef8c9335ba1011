#pragma once
// The built-in check catalogue of the planning diagnosis: one row per check
// that the check list can show, for the period timetable and for the
// minute timetable, and the texts of the defect list's columns and of the
// not-placed reason codes.

#include <cstdint>
#include <span>
#include <string>

// One row of the catalogue.
struct CDiagPruefung {
    char cArt;              // K classes, L teachers, R rooms, T students, U lessons, B course bands
    std::int32_t nGruppe;   // text number of the group
    std::int32_t nPruefung;  // check number 1 to 54 (selects the rule)
    std::int32_t nText;     // text number of the check (line 1 long, line 2 list text)
    const char* szSpalten;  // column code of the defect list
    std::int32_t nGewicht;  // index of the goal weight; -1 none; 11 the largest of 11 to 14
    std::uint32_t nHilfe;   // help context
    std::uint32_t nFlags;   // diagflag bits
};

namespace diagflag {
constexpr std::uint32_t kStunde = 0x1;        // period rule at every period of the element
constexpr std::uint32_t kFrei = 0x2;          // ... at free periods
constexpr std::uint32_t kBelegt = 0x4;        // ... at occupied periods
constexpr std::uint32_t kTag = 0x8;           // day rule at the first period of every school day
constexpr std::uint32_t kZweiLaeufe = 0x10;   // two passes per element
constexpr std::uint32_t kEinmalJeUnt = 0x40;  // same owner, lesson and subject as the last defect: dropped
constexpr std::uint32_t kEinmalJeTag = 0x80;  // same owner and day as the last defect: dropped
constexpr std::uint32_t kElement = 0x100;     // element rule after the periods
constexpr std::uint32_t kFachLauf = 0x200;    // subject walk per class and subject record
constexpr std::uint32_t kNichtLight = 0x400;  // not listed in Light mode
constexpr std::uint32_t kLightFI = 0x1000;    // with kNichtLight: listed for the country code "FI"
constexpr std::uint32_t kNullWeg = 0x2000;    // line removed when its count is 0
constexpr std::uint32_t kAlleUnt = 0x4000;    // lesson walk over all lessons
constexpr std::uint32_t kProzent = 0x8000;    // rated as a percentage
constexpr std::uint32_t kSumme = 0x10000;     // the count text adds the summed weekly periods
}  // namespace diagflag

// The catalogue of the period timetable (69 rows) or of the minute
// timetable (41 rows), in list order.
std::span<const CDiagPruefung> DiagKatalog(bool minuten);

// Heading (row 0) and legend of a defect-list column letter; empty texts
// for a blank or an unknown letter.
struct CDiagSpaltenText {
    std::string strKopf;
    std::string strLegende;
};
CDiagSpaltenText DiagSpaltenText(char buchstabe);

// The long text of a check (line 1 of its text number); the list text
// (line 2) where the table has no long text.
std::string DiagPruefungsText(int nText);
// The group of a check as the defect header shows it: the short name (line
// 2), "=" and the long name (line 1); the short name alone where the table
// has no long name.
std::string DiagGruppenText(int nGruppe);

// The text of a not-placed reason code; empty for an unknown code.
std::string DiagGrundText(int code);
