#include "grid/bereich.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// What GridSelectRange saved for the restore step of the range operations.
struct GespeicherterStand {
    const CGridKern* grid = nullptr;
    int zeile = 0;
    int spalte = 0;
    int fuellung = grid::kFuellenZelle;
};

GespeicherterStand& Stand()
{
    static GespeicherterStand stand;
    return stand;
}

void Wiederherstellen(CGridKern& grid)
{
    const GespeicherterStand& stand = Stand();
    grid.SetRow(stand.zeile);
    grid.SetCol(stand.spalte);
    if (stand.fuellung != grid::kFuellenBereich) grid.SetFillStyle(stand.fuellung);
}

// Selects the rectangle with fill style 1, applies the setting, restores.
template <class F>
void AufBereich(CGridKern& grid, const CGridBereich& bereich, F anwenden)
{
    GridSelectRange(grid, bereich, kBereichFuellen);
    anwenden();
    Wiederherstellen(grid);
}

// The rectangle cut to the grid; nullopt when its first cell lies outside.
std::optional<CGridBereich> Beschnitten(const CGridKern& grid, CGridBereich b)
{
    if (b.nSpalte1 >= grid.GetCols() || b.nZeile1 >= grid.GetRows()) return std::nullopt;
    b.nSpalte2 = std::min(b.nSpalte2, grid.GetCols() - 1);
    b.nZeile2 = std::max(b.nZeile2, b.nZeile1);
    b.nSpalte2 = std::max(b.nSpalte2, b.nSpalte1);
    return b;
}

}  // namespace

void GridStandardSetup(CGridKern& grid)
{
    grid.SetAllowUserResizing(1);
    grid.SetScrollBars(grid::kBalkenBeide);
    grid.SetColAlignment(0, grid::kLinks);
    grid.SetEditable(1);
    grid.SetAllowBigSelection(false);
    grid.SetFillStyle(grid::kFuellenBereich);
    grid.SetGridColor(grid::kGitterGrau);
    grid.SetScrollTrack(true);
    grid.SetProp101(1);
}

void GridSetEditable(CGridKern& grid, int flag)
{
    grid.SetEditable(flag != 0 ? 1 : 0);
}

void GridSetRedraw(CGridKern& grid, int flag)
{
    grid.SetRedraw(flag != 0 ? 1 : 0);
}

void GridSetAllColAlignment(CGridKern& grid, int ausrichtung)
{
    for (int s = 0; s < grid.GetCols(); ++s) grid.SetColAlignment(s, ausrichtung);
}

void GridKeepTopRow(CGridKern& grid)
{
    const int zeile = grid.GetRow();
    const int letzte = std::clamp(grid.GetBottomRow() - 1, 1, 10'000'000);
    const int oben = grid.GetTopRow();
    if (zeile < oben) {
        grid.SetTopRow(zeile);
    } else if (zeile > letzte) {
        grid.SetTopRow(oben - letzte + zeile);
    }
}

void GridSelectedCols(const CGridKern& grid, int& erste, int& letzte)
{
    erste = std::min(grid.GetCol(), grid.GetColSel());
    letzte = std::max(grid.GetCol(), grid.GetColSel());
}

void GridSelectedRows(const CGridKern& grid, int& erste, int& letzte)
{
    erste = std::min(grid.GetRow(), grid.GetRowSel());
    letzte = std::max(grid.GetRow(), grid.GetRowSel());
}

void GridSetCellRange(CGridKern& grid, grid::Zelle einstellung, const CGridBereich& b, int wert)
{
    grid.SetCell(einstellung, b.nZeile1, b.nSpalte1, b.nZeile2, b.nSpalte2, CGridWert(std::int32_t{wert}));
}

void GridAutoSizeCol(CGridKern& grid, int von, int bis, bool gleich)
{
    grid.AutoSize(von, bis, gleich, 0);
}

void GridSelectRange(CGridKern& grid, const CGridBereich& b, int modus)
{
    GespeicherterStand& stand = Stand();
    stand.grid = &grid;
    stand.zeile = std::max(grid.GetRow(), 0);
    stand.spalte = std::max(grid.GetCol(), 0);
    stand.fuellung = grid.GetFillStyle();
    if (modus == kBereichFuellen && stand.fuellung != grid::kFuellenBereich) grid.SetFillStyle(grid::kFuellenBereich);
    if (modus == kBereichZelle && stand.fuellung != grid::kFuellenZelle) grid.SetFillStyle(grid::kFuellenZelle);
    grid.Select(b.nZeile1, b.nSpalte1, b.nZeile2, b.nSpalte2);
}

void GridSetRangeBorder(CGridKern& grid, const CGridBereich& bereich, std::uint32_t farbe, int flags)
{
    const short breite = (flags & kRahmenDuenn) != 0 ? 0 : (flags & kRahmenDick) != 0 ? 2 : 1;
    AufBereich(grid, bereich, [&] { grid.CellBorder(farbe, breite, breite, breite, breite, -1, -1); });
}

void GridSetRangeProp57(CGridKern& grid, const CGridBereich& bereich, int flag)
{
    if (bereich.nZeile2 < bereich.nZeile1) return;
    AufBereich(grid, bereich, [&] { grid.SetProp57((flag & 1) != 0); });
}

void GridSortRange(CGridKern& grid, int spalte, int ersteZeile, int letzteZeile, int code)
{
    if (ersteZeile >= letzteZeile) return;
    AufBereich(grid, CGridBereich{ersteZeile, spalte, letzteZeile, spalte}, [&] { grid.SetSort(code); });
}

void GridSetRangeAlignment(CGridKern& grid, int ausrichtung, const CGridBereich& bereich)
{
    if (bereich.nZeile2 < bereich.nZeile1) return;
    const std::optional<CGridBereich> b = Beschnitten(grid, bereich);
    if (!b) return;
    AufBereich(grid, *b, [&] { grid.SetCellAlignment(ausrichtung); });
}

void GridSetRangeColour(CGridKern& grid, const CGridBereich& bereich, std::uint32_t farbe, int flags)
{
    const std::optional<CGridBereich> b = Beschnitten(grid, bereich);
    if (!b) return;
    const grid::Zelle einstellung =
        (flags & kFarbeVordergrund) != 0 ? grid::Zelle::Vordergrund : grid::Zelle::Hintergrund;
    GridSetCellRange(grid, einstellung, *b, farbe == 0 ? 1 : static_cast<int>(farbe));
}

void GridKreuzRand(CGridKern& grid, int zeile, int spalte, std::uint32_t farbe, bool zeigen)
{
    const bool mitZeile = zeile >= 0 && zeile < grid.GetRows();
    const bool mitSpalte = spalte >= 0 && spalte < grid.GetCols();
    if (!mitZeile && !mitSpalte) return;
    // The border is drawn on a selected block: the selection comes back.
    const int aktZeile = grid.GetRow();
    const int aktSpalte = grid.GetCol();
    int z1 = 0, s1 = 0, z2 = 0, s2 = 0;
    grid.GetSelection(z1, s1, z2, s2);
    const int endeZeile = z1 == aktZeile ? z2 : z1;
    const int endeSpalte = s1 == aktSpalte ? s2 : s1;
    const short breite = zeigen ? 1 : 0;
    if (mitZeile) {
        grid.Select(zeile, 0, zeile, grid.GetCols() - 1);
        grid.CellBorder(farbe, breite, breite, breite, breite, -1, -1);
    }
    if (mitSpalte) {
        grid.Select(0, spalte, grid.GetRows() - 1, spalte);
        grid.CellBorder(farbe, breite, breite, breite, breite, -1, -1);
    }
    grid.Select(aktZeile, aktSpalte, endeZeile, endeSpalte);
}

void GridSortierenAb(CGridKern& grid, int ersteZeile, int spalte, int code, int festeSpalten)
{
    const int zeile = grid.GetRow();
    const int aktSpalte = grid.GetCol();
    grid.SetFixedCols(0);
    grid.Select(ersteZeile, spalte, ersteZeile, spalte);
    grid.SetSort(code);
    grid.SetFixedCols(festeSpalten);
    grid.Select(zeile, aktSpalte);
}

void GridSetCellColours(CGridKern& grid, int zeile, int spalte, std::uint32_t vordergrund, std::uint32_t hintergrund)
{
    if (zeile < 0 || spalte < 0 || zeile >= grid.GetRows() || spalte >= grid.GetCols()) return;
    const CGridBereich zelle{zeile, spalte, zeile, spalte};
    GridSetCellRange(grid, grid::Zelle::Vordergrund, zelle, static_cast<int>(vordergrund));
    GridSetCellRange(grid, grid::Zelle::Hintergrund, zelle, static_cast<int>(hintergrund));
}

void GridSetRangeText(CGridKern& grid, const CGridBereich& bereich, std::string_view text)
{
    const CGridWert wert{std::string(text)};
    AufBereich(grid, bereich, [&] {
        grid.SetCell(grid::Zelle::Text, bereich.nZeile1, bereich.nSpalte1, bereich.nZeile2, bereich.nSpalte2, wert);
    });
}
