#pragma once
// CGridSichtBasis: what the column-grid and row-grid views share without
// the screen: the grid store they work on, fixed rows and columns, the
// marker column, the cell clipboard and its three commands, the element
// navigation, the heading sort in fixed columns, the print range and the
// database change after a sort or row move.

#include <span>
#include <string>
#include <string_view>

#include "grid/gridberichtquelle.h"
#include "grid/griddrucklayout.h"
#include "grid/gridkern.h"

class CGridSichtBasis : public IGridBerichtQuelle {
public:
    static constexpr int kMarkerBreite = 250;  // twips
    static constexpr std::uint32_t kGesperrtFarbe = 0xDCDCDC;
    static constexpr int kOptionFuellen = 0x1000000;  // fill the window, no stored rectangle

    CGridSichtBasis() = default;
    virtual ~CGridSichtBasis() = default;
    CGridSichtBasis(const CGridSichtBasis&) = delete;
    CGridSichtBasis& operator=(const CGridSichtBasis&) = delete;

    void SetGrid(CGridKern& grid) { m_pGrid = &grid; }
    [[nodiscard]] CGridKern& Grid() const { return *m_pGrid; }

    // A cell text was changed by delete, paste or cut.
    virtual void OnCellChanged(int zeile, int spalte) = 0;
    // The kind letter of the rows' elements, for the database change after
    // a sort or row move; ' ' when the rows are no elements.
    [[nodiscard]] virtual char GetListenArt() const { return ' '; }

    // What the grid report reads.
    [[nodiscard]] const CGridKern& BerichtGrid() const override { return *m_pGrid; }
    [[nodiscard]] std::string BerichtTitel() const override { return m_strTitel; }
    [[nodiscard]] int BerichtFesteSpalten() const override { return m_nErsteSpalte; }

    void SetMarkColumn(int zeile, bool zeigen);
    void SetNewRowMark(int zeile, bool zeigen);
    [[nodiscard]] const std::string& GetTitle() const { return m_strTitel; }

    void CopyCell();
    void PasteCell();
    void CutCell();
    void OnFirstElement();
    void OnPrevElement();
    void OnNextElement();
    void OnLastElement();

    int m_nErsteZeile = 0;
    int m_nErsteSpalte = 0;
    int m_nGefroren = 0;
    int m_nSortCode = 2;
    int m_bMarker = 0;
    int m_bSplit = 0;
    int m_nPaneZeile1 = 1;
    int m_nPaneZeile2 = 0;
    std::string m_strAlterText;
    std::string m_strAblage;
    int m_nLetzteZeile = 0;
    std::string m_strTitel;
    int m_nOptionen = 0;

protected:
    // The grid's common set-up: standard look, editing on, heading bar 15,
    // the columns with their widths, the marker column, fixed and frozen.
    void GridEinrichten(int felder, std::span<const int> spalte, std::span<const int> breite);
    // A press in a fixed column: a data row becomes current, a heading row
    // (not the marker column) sorts by that column with the sort code
    // toggled 1/2. 1 selected a row, 2 sorted, 0 nothing.
    int KopfDruck(int mausZeile, int mausSpalte);
    // The print layout's range and marker flag: one selected cell prints
    // from `ersteSpalte` to the last column and rows 1 .. `letzteZeile`.
    void DruckBereich(GridDruckLayout& layout, int ersteSpalte, int letzteZeile) const;

private:
    CGridKern* m_pGrid = nullptr;
};
