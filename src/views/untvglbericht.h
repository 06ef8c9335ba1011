#pragma once
// CUntVglBericht: the print of a lesson mask that compares two periods. It
// prints the mask's grid as it stands (the paired rows, their colours and
// bold differences) in blocks: each block holds the two leading columns
// (lesson number and mark) and up to the options' column count of data
// columns; a later block starts a new page and, unless the options keep the
// fixed columns on every page, holds data columns only.

#include <vector>

#include "grid/griddrucklayout.h"
#include "report/bericht.h"

class CGridKern;
class CMaskeUnt;

class CUntVglBericht final : public CBericht {
public:
    CUntVglBericht(CMaskeUnt& maske, const CSeitenLayout* layout, const CSchrift* schrift);

    // Copies the fourteen words; the report reads word 1 (column count and
    // width) and word 6 (fixed columns on every page).
    void SetOptionen(const GridDruckLayout& optionen) { m_Optionen = optionen; }
    void SetGrid(const CGridKern* grid) { m_pGrid = grid; }

    void Aufbauen() override;
    void Abschliessen() override;

    // The title: the mask's element and the two periods compared.
    [[nodiscard]] std::string Titel() const;

private:
    // The cell text and its flags, the colours when they are used.
    void ZelleSetzen(int zelle, int zeile, int spalte, bool farben);

    CMaskeUnt& m_Maske;
    const CGridKern* m_pGrid = nullptr;
    GridDruckLayout m_Optionen;
    int m_nKopfBand = 0;
    int m_nRumpfBand = 0;
    std::vector<int> m_aKopf;
    std::vector<int> m_aRumpf;
    int m_nSpalten = 0;  // N: data columns per block
    int m_nFuehrend = 0;  // A: leading columns, 0 or 2
};
