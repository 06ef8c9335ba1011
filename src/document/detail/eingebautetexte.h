#pragma once
// The built-in German texts of the program. They are kept in texte.txt
// (one text a line: number, tab, line 1-9, tab, text; ascending by number
// and line) and compiled into the program.

#include <span>
#include <string_view>

namespace detail {

struct TextEintrag {
    int nr;
    int zeile;
    std::string_view text;
};

// The lines of texte.txt as compiled in (generated at build time).
std::string_view EingebauteTexteDaten();

// Takes the next line off `rest` (without its LF or CR LF).
std::string_view NaechsteZeile(std::string_view& rest);

// The built-in texts in ascending order of number and line, read once from
// the compiled-in data; the texts point into that data.
std::span<const TextEintrag> EingebauteTexte();

}  // namespace detail
