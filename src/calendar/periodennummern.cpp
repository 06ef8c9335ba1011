#include "calendar/periodennummern.h"

std::vector<std::uint16_t> ReadNummernListe(std::string_view text, std::size_t hoechstens)
{
    std::vector<std::uint16_t> indexe;
    int zahl = 0;
    for (const char c : text) {
        if (indexe.size() >= hoechstens) break;
        if (c >= '0' && c <= '9') {
            // No period count comes near the limit; a longer run of digits
            // stays at it instead of overflowing.
            zahl = zahl < 10000 ? zahl * 10 + (c - '0') : zahl;
            continue;
        }
        if (c != '-' || zahl == 0) break;
        indexe.push_back(static_cast<std::uint16_t>(zahl - 1));
        zahl = 0;
    }
    return indexe;
}

std::string NummernListeText(const std::vector<std::uint16_t>& indexe)
{
    std::string text;
    for (const std::uint16_t index : indexe) text += std::to_string(index + 1) + "-";
    return text;
}
