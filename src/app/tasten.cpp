#include "app/tasten.h"

#include <strings.h>

#include <cstdlib>

namespace {

bool GleichOhneFall(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

CGehalteneTasten TastenAusText(std::string_view text)
{
    CGehalteneTasten tasten;
    constexpr std::string_view kTrenner = ", \t";
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t anfang = text.find_first_not_of(kTrenner, pos);
        if (anfang == std::string_view::npos) break;
        std::size_t ende = text.find_first_of(kTrenner, anfang);
        if (ende == std::string_view::npos) ende = text.size();
        const std::string_view name = text.substr(anfang, ende - anfang);
        if (GleichOhneFall(name, "shift")) tasten.shift = true;
        if (GleichOhneFall(name, "ctrl")) tasten.strg = true;
        if (GleichOhneFall(name, "d")) tasten.d = true;
        if (GleichOhneFall(name, "r")) tasten.r = true;
        pos = ende;
    }
    return tasten;
}

CGehalteneTasten GehalteneTastenBeimStart()
{
    const char* wert = std::getenv(kTastenVariable);
    return wert != nullptr ? TastenAusText(wert) : CGehalteneTasten{};
}
