#pragma once
// What the conflict-chain window shows, as values the window's grids and
// form draw: the chain list (one row per chain), the magnifier of one chain
// (its lessons with their classes and teachers, the ones the chosen lesson
// shares marked) and the progress texts. Built on the interface thread from
// the analysis's published chains; the magnifier reads the lessons' classes
// and teachers from the model.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CCccKette;
class CUnt;
struct SCccStand;

struct SCccZelle {
    std::string text;
    std::optional<std::uint32_t> hintergrund;  // none: the data colour
};

// A grid of one fixed row (the headings) and the data rows.
struct SCccRaster {
    int spalten = 0;
    int zeilen = 0;                               // the fixed row included
    std::vector<std::vector<SCccZelle>> zellen;   // [row][column]

    [[nodiscard]] const SCccZelle& Zelle(int zeile, int spalte) const
    {
        return zellen.at(static_cast<std::size_t>(zeile)).at(static_cast<std::size_t>(spalte));
    }
};

// The chain list: column 0 the chain's weekly periods, column k the number
// of its k-th lesson with the critical teacher's short name in brackets.
[[nodiscard]] SCccRaster CccKettenRaster(const std::vector<CCccKette>& ketten);
// The magnifier of the chain with link `gewaehlt` chosen (-1: none).
[[nodiscard]] SCccRaster CccLupenRaster(const CCccKette& kette, int gewaehlt);

// The lesson when it is still in the lesson list (the model may have
// changed since the analysis ended), else null.
[[nodiscard]] CUnt* CccLebenderUnt(const CUnt* unt);

// The three texts of the form: the coupling with its counts, the
// variations of the coupling and the total.
struct SCccFortschrittTexte {
    std::string unterricht;
    std::string variationen;
    std::string gesamt;
};
[[nodiscard]] SCccFortschrittTexte CccFortschrittTexte(const SCccStand& stand);
