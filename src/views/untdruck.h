#pragma once
// CUntDruck: the print list builder of a lesson mask's lists. It owns the
// column cells of the list it fills (the mask's list) and the heading
// cells of its column headings. Here: the value list of the Luxembourg
// value lines (list kind "kv-Tov").
//
// Gap: the lesson mask's other list kinds, the block heading of an element
// and the total line with its texts belong to the lesson mask's print; the
// block and total below write only what the value list needs.

#include <array>
#include <cstdint>
#include <vector>

class CElement;
class CListe;
class CMaske;
class CWertZeileLU;

class CUntDruck {
public:
    static constexpr int kSpaltenZellen = 300;
    // Line flags of the value lines.
    static constexpr std::uint32_t kZeileWert = 0xFE000040;
    static constexpr std::uint32_t kZeileNeueSeite = 0xFE000012;
    static constexpr std::uint32_t kZeileErste = 0xFE000010;

    CUntDruck(CListe& liste, CMaske* maske, int argument);

    // The value list: the heading part with a 200 % bold and a 150 % cell,
    // the column headings and lines of part 1 with nine columns, and the
    // total block of part 2 with five cells.
    void WertListeAnlegen();
    // A data cell at the index and its heading cell with line 2 of the text.
    void NeueWertSpalte(int index, int textNr);
    // The nine columns of the line, then one list line with the flags.
    void WertZeileDrucken(const CWertZeileLU& zeile, std::uint32_t flags);
    // The block of an element: its name in the heading cells.
    void ElementBeginnen(const CElement& element);
    // The total line: the sum of the values with three decimals.
    void SummenZeile(int summe);

    [[nodiscard]] CMaske* GetMaske() const { return m_pMaske; }
    [[nodiscard]] int GetArgument() const { return m_nArgument; }

private:
    CListe& m_Liste;
    CMaske* m_pMaske = nullptr;
    int m_nArgument = 0;
    int m_nKopfTeil = 0;    // the element heading (part 1, column group)
    int m_nSpaltenKopf = 0; // the column headings (part 1, row group)
    int m_nZeilenTeil = 0;  // the lines (part 1)
    int m_nSummenTeil = 0;  // the total block (part 2)
    std::array<int, 2> m_aKopfZellen{};
    std::array<int, 5> m_aSummenZellen{};
    std::vector<int> m_aSpalten = std::vector<int>(kSpaltenZellen, 0);
    std::vector<int> m_aKopfSpalten = std::vector<int>(kSpaltenZellen, 0);
};
