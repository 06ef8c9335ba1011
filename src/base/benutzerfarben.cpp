#include "base/benutzerfarben.h"

#include <charconv>

#include "base/programm.h"
#include "base/textformat.h"

CBenutzerFarben& UserColors() { return TheProgramm().BenutzerFarben(); }

std::string UserColorsToText(const CBenutzerFarben& farben)
{
    std::string text;
    for (std::size_t i = 0; i < farben.size(); ++i) {
        if (i > 0) text += ',';
        text += FormatText("%06X", static_cast<unsigned>(farben[i]));
    }
    return text;
}

void UserColorsFromText(std::string_view text, CBenutzerFarben& farben)
{
    if (text.empty()) return;
    for (std::uint32_t& farbe : farben) {
        const std::size_t komma = text.find(',');
        const std::string_view feld = text.substr(0, komma);
        // The leading hexadecimal digits of the field; none give 0.
        std::uint32_t wert = 0;
        std::from_chars(feld.data(), feld.data() + feld.size(), wert, 16);
        farbe = wert;
        text = komma == std::string_view::npos ? std::string_view() : text.substr(komma + 1);
    }
}
