#include "model/klammerfeld.h"

std::string_view GetKlammerFeld(std::string_view text, int n)
{
    for (; n > 0; --n) {
        const std::size_t ende = text.find(kKlammer);
        if (ende == std::string_view::npos) return {};
        text.remove_prefix(ende + 1);
    }
    return text.substr(0, text.find(kKlammer));
}

void AddKlammerFeld(std::string& text, std::string_view wert)
{
    for (const char c : wert) text += (c == ',' || c == kKlammer) ? ';' : c;
    text += kKlammer;
}
