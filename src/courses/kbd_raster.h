#pragma once
// The cells of the band-condition window's grids as values: the conditions
// grid (three heading rows, one row per condition with its number, maximum,
// linked number and the subjects of its courses, an empty last row for a
// new condition; the cells of a broken condition coloured) and the extra
// columns of the courses pane (the bands of a course's lesson and the first
// test text the condition gives for one of them).

#include <cstdint>
#include <string>
#include <vector>

class CBandBed;
class CKurs;

// The colour of a broken condition's cells (the course planning's collisions).
inline constexpr std::uint32_t kKbdKollision = 0x8080FF;  // 255, 128, 128

struct SKbdZelle {
    std::string text;
    std::uint32_t hintergrund = 0xFFFFFF;
};

struct SKbdRaster {
    static constexpr int kKopfZeilen = 3;
    static constexpr int kErsteKursSpalte = 3;
    int zeilen = 0;
    int spalten = 0;
    std::vector<SKbdZelle> zellen;

    [[nodiscard]] SKbdZelle& Zelle(int zeile, int spalte)
    {
        return zellen[static_cast<std::size_t>(zeile * spalten + spalte)];
    }
    [[nodiscard]] const SKbdZelle& Zelle(int zeile, int spalte) const
    {
        return zellen[static_cast<std::size_t>(zeile * spalten + spalte)];
    }
};

// The conditions grid: the course list made current first; at least
// `spaltenVorher` columns and three more than the most courses of one
// condition; the number cell of row `aktuelleZeile` in the selection colour.
// A course standing in a band with more of the condition's courses than its
// maximum, or with courses of its linked condition, is coloured as a
// collision, and so is the maximum (too many) or the link (both conditions).
[[nodiscard]] SKbdRaster KbdBedingungenRaster(int spaltenVorher, int aktuelleZeile);

// The courses pane's columns 6 and 7 for a course of the condition.
struct SKbdKursZusatz {
    std::string baender;
    std::string pruefung;
};
[[nodiscard]] SKbdKursZusatz KbdKursZusatz(const CBandBed& bedingung, const CKurs& kurs);

// The form's label: "Bedingung: n,    Kurse der Bedingung: m" (zeros
// without a condition).
[[nodiscard]] std::string KbdFormText(const CBandBed* bedingung);
