#include "document/untvglmatrix.h"

#include <algorithm>
#include <utility>

#include "base/programm.h"

namespace {

struct CUntVergleichHaken {
    using Typ = std::shared_ptr<IUntVergleich>;
};

// The escape character of a field: it cannot be typed into a name.
constexpr char kUvFlucht = '\x1F';

}  // namespace

void SetUntVergleich(std::shared_ptr<IUntVergleich> vergleich) { TheDienste().Wert<CUntVergleichHaken>() = std::move(vergleich); }

IUntVergleich* GetUntVergleich() { return TheDienste().Wert<CUntVergleichHaken>().get(); }

std::string UntVglFeld(std::string_view text)
{
    std::string feld;
    feld.reserve(text.size() + 1);
    for (const char c : text) {
        if (c == '#') {
            feld += kUvFlucht;
            feld += '1';
        } else if (c == kUvFlucht) {
            feld += kUvFlucht;
            feld += '0';
        } else {
            feld += c;
        }
    }
    feld += '#';
    return feld;
}

std::string UntVglFeldText(std::string_view roh)
{
    std::string feld;
    feld.reserve(roh.size());
    for (std::size_t i = 0; i < roh.size(); ++i) {
        if (roh[i] == kUvFlucht && i + 1 < roh.size()) {
            feld += roh[++i] == '1' ? '#' : kUvFlucht;
        } else {
            feld += roh[i];
        }
    }
    return feld;
}

std::string UntVglFeldLesen(std::string_view text, int n)
{
    std::size_t start = 0;
    for (int i = 1; start < text.size(); ++i) {
        const std::size_t ende = std::min(text.find('#', start), text.size());
        if (i == n) return UntVglFeldText(text.substr(start, ende - start));
        start = ende + 1;
    }
    return {};
}
