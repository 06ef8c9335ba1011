#include "base/landcodepage.h"

#include <algorithm>
#include <array>

#include "base/land.h"

Codepage CodepageFuerLand(std::string_view landKz)
{
    static constexpr std::array<std::string_view, 5> kMitteleuropa{"CZ", "HR", "PL", "SL", "SI"};
    const bool mitteleuropa = std::find(kMitteleuropa.begin(), kMitteleuropa.end(), landKz) != kMitteleuropa.end();
    return mitteleuropa ? Codepage::Cp1250 : Codepage::Cp1252;
}

Codepage LandCodepage() { return CodepageFuerLand(GetLandKz()); }
