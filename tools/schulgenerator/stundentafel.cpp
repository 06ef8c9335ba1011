#include "schulgenerator/stundentafel.h"

#include <algorithm>

namespace stundentafel {

namespace {

// Grades 5 and 6 have 28 periods a week, grade 7 31, 8 32, 9 33 and 10 34.
constexpr std::array kZeilen{
    Zeile{"D", {5, 4, 4, 4, 3, 3}},
    Zeile{"M", {5, 4, 4, 4, 4, 4}},
    Zeile{"E", {5, 4, 4, 3, 3, 3}},
    Zeile{"F", {0, 4, 4, 4, 3, 3}, Art::NurA},
    Zeile{"L", {0, 4, 4, 4, 3, 3}, Art::NurB},
    Zeile{"BIO", {2, 2, 0, 2, 2, 2}, Art::Klasse, true},
    Zeile{"PH", {0, 0, 2, 2, 2, 2}, Art::Klasse, true},
    Zeile{"CH", {0, 0, 0, 2, 2, 2}, Art::Klasse, true},
    Zeile{"SP", {3, 3, 3, 3, 2, 2}, Art::Getrennt, true},
    Zeile{"GE", {0, 2, 2, 2, 2, 2}},
    Zeile{"EK", {2, 0, 2, 1, 0, 1}},
    Zeile{"PO", {0, 0, 0, 0, 2, 1}},
    Zeile{"WI", {0, 0, 0, 0, 0, 2}},
    Zeile{"MU", {2, 1, 2, 2, 1, 1}},
    Zeile{"KU", {2, 2, 2, 1, 1, 1}, Art::Klasse, true},
    Zeile{"REL", {2, 2, 2, 2, 2, 2}, Art::MitEthik},
    Zeile{"INF", {0, 0, 0, 0, 2, 1}, Art::Klasse, true},
    Zeile{"NWT", {0, 0, 0, 0, 2, 0}, Art::Klasse, true},
    Zeile{"DS", {0, 0, 0, 0, 0, 2}, Art::Klasse, true},
};

// Advanced courses (four periods) in two bands, basic courses in five.
constexpr std::array kBaender{
    KursBand{"LK1", 4, {"D", "M", "E", "BIO"}},
    KursBand{"LK2", 4, {"GE", "PH", "CH", "KU"}},
    KursBand{"GK1", 3, {"D", "M", "E", "GE"}},
    KursBand{"GK2", 3, {"M", "D", "E", "BIO"}},
    KursBand{"GK3", 2, {"REL", "ETH", "PO", "WI"}},
    KursBand{"GK4", 2, {"MU", "KU", "DS", "INF"}},
    KursBand{"GK5", 3, {"PH", "CH", "INF", "EK"}},
};

// Two or three subjects per teacher, enough of each for the curriculum.
using Lehrbefaehigung = std::array<std::string_view, 3>;
constexpr std::array kLehrer{
    Lehrbefaehigung{"D", "GE"},        Lehrbefaehigung{"M", "PH"},        Lehrbefaehigung{"E", "F"},
    Lehrbefaehigung{"BIO", "CH", "M"}, Lehrbefaehigung{"SP", "BIO"},      Lehrbefaehigung{"D", "E"},
    Lehrbefaehigung{"M", "INF"},       Lehrbefaehigung{"MU", "D"},        Lehrbefaehigung{"L", "GE", "D"},
    Lehrbefaehigung{"EK", "WI", "E"},  Lehrbefaehigung{"M", "CH"},        Lehrbefaehigung{"D", "REL"},
    Lehrbefaehigung{"E", "SP"},        Lehrbefaehigung{"M", "PH", "NWT"}, Lehrbefaehigung{"D", "DS", "ETH"},
    Lehrbefaehigung{"F", "E"},         Lehrbefaehigung{"SP", "EK", "BIO"}, Lehrbefaehigung{"KU", "MU"},
    Lehrbefaehigung{"D", "GE", "PO"},  Lehrbefaehigung{"L", "REL", "E"},
    // The teachers of the upper school.
    Lehrbefaehigung{"D", "GE", "MU"},  Lehrbefaehigung{"M", "PH"},        Lehrbefaehigung{"E", "EK", "WI"},
    Lehrbefaehigung{"BIO", "CH"},      Lehrbefaehigung{"D", "DS", "ETH"}, Lehrbefaehigung{"M", "INF"},
    Lehrbefaehigung{"E", "GE", "PO"},  Lehrbefaehigung{"GE", "REL", "E"}, Lehrbefaehigung{"PH", "CH", "BIO"},
    Lehrbefaehigung{"KU", "SP"},
};

}  // namespace

std::span<const Zeile> Zeilen() { return kZeilen; }

std::span<const KursBand> KursBaender() { return kBaender; }

std::span<const std::string_view> Faecher(int lehrer)
{
    if (lehrer < 0 || lehrer >= static_cast<int>(kLehrer.size())) return {};
    const Lehrbefaehigung& faecher = kLehrer[static_cast<std::size_t>(lehrer)];
    const auto anzahl = std::find(faecher.begin(), faecher.end(), std::string_view{}) - faecher.begin();
    return std::span<const std::string_view>(faecher.data(), static_cast<std::size_t>(anzahl));
}

}  // namespace stundentafel
