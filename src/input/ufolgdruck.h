#pragma once
// The print of the lesson sequences window: the print choices kept with the
// window (its descriptor's nine print numbers), the grid range printed and
// the column layout of the list (fixed columns, columns per page), and the
// list report CUFolgBericht that prints the grid's texts in that layout.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "report/bericht.h"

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

// The printed sequences: the heading row and the rows of the range, the
// fixed columns in front; a range wider than the columns per page prints
// in blocks, each from a new page under its own headings.
class CUFolgBericht final : public CBericht {
public:
    // `zellen`: the grid's texts by row (row 0 the headings) and column;
    // `art` the kind shown; `titel` the kind's text.
    CUFolgBericht(std::string titel, std::vector<std::vector<std::string>> zellen, const SUFolgBereich& bereich,
                  const UFolgDruckZahlen& zahlen, char art, const CSeitenLayout* layout = nullptr,
                  const CSchrift* schrift = nullptr);
    void Aufbauen() override;
    void Abschliessen() override;

    // The layout and range of the last build (tests read them).
    [[nodiscard]] const SUFolgDruckLayout& GetLayout() const { return m_Layout; }
    [[nodiscard]] const SUFolgBereich& GetBereich() const { return m_Gedruckt; }

private:
    [[nodiscard]] std::string Text(int zeile, int spalte) const;
    void ZeileSetzen(const std::vector<int>& zellen, int zeile, int blockStart);

    std::string m_strTitelText;
    std::vector<std::vector<std::string>> m_aZellen;
    SUFolgBereich m_Bereich;
    UFolgDruckZahlen m_aZahlen;
    char m_cArt;
    SUFolgDruckLayout m_Layout;
    SUFolgBereich m_Gedruckt;
    int m_nKopf = 0;
    int m_nRumpf = 0;
    std::vector<int> m_aKopf;
    std::vector<int> m_aRumpf;
};
