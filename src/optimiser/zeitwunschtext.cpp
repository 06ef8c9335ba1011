#include "optimiser/zeitwunschtext.h"

std::string ZeitwunschText(std::uint8_t code)
{
    if (code >= 4 && code <= 6) return "+" + std::to_string(code - 3);
    if (code >= 1 && code <= 3) return "-" + std::to_string(4 - code);
    return {};
}
