#pragma once
// The print of the lesson sequences window: the print choices kept with the
// window (its descriptor's nine print numbers), the grid range printed and
// the column layout of the list (fixed columns, columns per page).

#include <array>
#include <cstdint>

struct SUFolgBereich {
    int ersteSpalte = 0;
    int letzteSpalte = 0;
    int ersteZeile = 0;
    int letzteZeile = 0;
};

struct SUFolgDruckLayout {
    int fixSpalten = 0;          // leading columns printed on the page
    bool fixJedeSeite = false;   // ... on every page
    int spalten = 0;             // further columns per page
    int zellBreite = 0;          // characters per cell; 0 as on screen
    int kopfVariante = 0;        // 1 or 2; other values no title format
};

using UFolgDruckZahlen = std::array<std::int32_t, 9>;

// A single selected cell prints every column and every sequence (not the
// spare row); a block prints the block.
SUFolgBereich UFolgDruckBereich(int z1, int s1, int z2, int s2, int zeilen, int spalten);
// After the print dialog: columns per page below 1 become 10, a negative
// cell width 0.
void UFolgDruckZahlenBereinigen(UFolgDruckZahlen& zahlen);
// The layout of the list: two fixed columns for simultaneous lessons (name
// and hours), one otherwise; a range starting before them starts behind
// them, and a range that did not start there prints none unless asked.
SUFolgDruckLayout UFolgDruckLayoutBerechnen(const UFolgDruckZahlen& zahlen, char art, SUFolgBereich& bereich);
