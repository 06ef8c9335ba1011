#include "model/infoeinstellungen.h"

#include <charconv>
#include <cstdio>

#include "base/kennbuchstaben.h"
#include "model/schule.h"

std::string InfoArtenText(std::uint16_t arten)
{
    std::string text;
    for (std::size_t i = 0; i < kInfoArtBuchstaben.size(); ++i) {
        AppendFlagLetter(text, kInfoArtBuchstaben[i], (arten >> i & 1U) != 0);
    }
    return text;
}

std::uint16_t InfoArtenAusText(std::string_view text)
{
    std::uint16_t arten = 0;
    for (std::size_t i = 0; i < kInfoArtBuchstaben.size(); ++i) {
        if (HasFlagLetter(text, kInfoArtBuchstaben[i])) arten = static_cast<std::uint16_t>(arten | 1U << i);
    }
    return arten;
}

std::string InfoFlagsToText(std::uint32_t flags)
{
    char puffer[16] = {};
    std::snprintf(puffer, sizeof puffer, "%X", flags);
    return puffer;
}

std::uint32_t InfoFlagsFromText(std::string_view text)
{
    std::uint32_t flags = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), flags, 16);
    return fehler == std::errc() && ende == text.data() + text.size() ? flags : 0;
}

CInfoEinstellungen& TheInfoEinstellungen() { return TheSchule().Teil<CInfoEinstellungen>(); }
