#pragma once
// The built-in German texts of the program, one entry per line of a text.

#include <span>

namespace detail {

struct TextEintrag {
    int nr;
    int zeile;
    const char* text;
};

std::span<const TextEintrag> EingebauteTexte();

}  // namespace detail
