#include "model/stundentext.h"

#include "base/fixfeld.h"

bool ParseStundenText(std::string_view text, std::uint16_t& anzahl)
{
    const std::size_t trenner = text.find_first_of(".,");
    if (trenner == std::string_view::npos) {
        anzahl = static_cast<std::uint16_t>(TextToInt(text));
        return false;
    }
    anzahl = static_cast<std::uint16_t>(TextToInt(text.substr(0, trenner)));
    if (trenner + 1 < text.size() && text[trenner + 1] == '5') {
        ++anzahl;
        return true;
    }
    return false;
}

bool ParseStundenByte(std::string_view text, std::uint8_t& anzahl)
{
    std::uint16_t wert = anzahl;
    const bool halb = ParseStundenText(text, wert);
    anzahl = static_cast<std::uint8_t>(wert & 0xFF);
    return halb;
}
