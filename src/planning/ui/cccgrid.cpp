#include "grid/gridfuellung.h"
#include "planning/ui/cccgrid.h"

#include "base/anzeigefarben.h"
#include "document/hdoc.h"
#include "grid/bereich.h"
#include "model/daten.h"
#include "planning/cccanzeige.h"
#include "planning/cccfenster.h"

namespace {

// The status-bar texts of the columns, -(number * 100 + line).
constexpr int kCccKettenStatus[] = {-5023404, -5023405, -5023405, -5023405, -5023405, -5023405, -5023405, -5023405,
                                    -5023405, -5023405, -5023405, -5023405, -5023405, -5023405, -5023405, -5023405, 0};
constexpr int kCccLupenStatus[] = {11063, -100001, -5023406, -5023406, -5023406, -5023406, -5023406,
                                   -5023406, -5023406, -5023406, -5023406, -5023406, -5023406, -5023406,
                                   -5023406, -5023406, -5023406, -5023406, 0};
constexpr int kCccOptionen = CFlexGridBhLogik::kOptionOhneKursliste | CFlexGridBhLogik::kOptionNurLesen;
constexpr int kCccMitte = 4;

void CccGridEinrichten(CFlexGridBh& grid, const int* status)
{
    grid.InitGrid(status, nullptr, 0, 1, 10, kCccOptionen);
    grid.SetSize(10, 10);
    grid.SetColAlignment(-1, 1);
    grid.SetMergeCells(1);
    grid.SetMergeCol(0, true);
}

}  // namespace

void CccRasterZeigen(CFlexGridBh& grid, const SCccRaster& raster)
{
    const CGridFuellung fuellung(grid);
    grid.SetSize(std::max(raster.spalten, 1), std::max(raster.zeilen, 1));
    grid.ClearDataCells();
    grid.ColourDataCells();
    for (int z = 0; z < raster.zeilen; ++z) {
        for (int s = 0; s < raster.spalten; ++s) {
            const SCccZelle& zelle = raster.Zelle(z, s);
            grid.SetTextMatrix(z, s, zelle.text);
            if (zelle.hintergrund) GridSetCellColours(grid, z, s, 0x000000, *zelle.hintergrund);
        }
    }
}

void CccUntAktuell(const CUnt* unt)
{
    CUnt* lebend = CccLebenderUnt(unt);
    if (lebend == nullptr) return;
    TheDaten().m_pAktUnt = lebend;
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, 1);
}

// ---- the magnifier ----------------------------------------------------------------

CGridCccLupe::CGridCccLupe(QWidget* parent) : CGridBh(parent) {}

void CGridCccLupe::InitGrid()
{
    CccGridEinrichten(Grid(), kCccLupenStatus);
    Grid().AutoSizeAll();
    m_bEingerichtet = true;
    if (m_fnStarten) m_fnStarten();
}

void CGridCccLupe::ShowChain(const CCccKette& kette, int gewaehlt)
{
    if (!m_bEingerichtet) return;
    m_Kette = kette;
    CFlexGridBh& grid = Grid();
    grid.m_bFuellen = 1;
    const SCccRaster raster = CccLupenRaster(kette, gewaehlt);
    CccRasterZeigen(grid, raster);
    GridSetRangeAlignment(grid, kCccMitte, CGridBereich{0, 0, grid.GetRows() - 1, grid.GetCols() - 1});
    grid.AutoSizeAll();
    grid.m_bFuellen = 0;
}

void CGridCccLupe::Leeren()
{
    if (!m_bEingerichtet) return;
    m_Kette.reset();
    m_nLetzteZeile = -1;
    CFlexGridBh& grid = Grid();
    grid.m_bFuellen = 1;
    CccRasterZeigen(grid, SCccRaster{});
    grid.m_bFuellen = 0;
}

void CGridCccLupe::OnCellChanged() { ZeileGewaehlt(); }

void CGridCccLupe::OnCellMoved(int /*a*/, int /*b*/, int /*c*/, int /*d*/) { ZeileGewaehlt(); }

void CGridCccLupe::ZeileGewaehlt()
{
    const int zeile = Grid().GetRow();
    if (zeile == m_nLetzteZeile) return;
    m_nLetzteZeile = zeile;
    if (!m_Kette || zeile < 1 || zeile > m_Kette->Laenge()) return;
    CccUntAktuell(m_Kette->Glied(zeile - 1).unt->unt);
}

// ---- the chain list ---------------------------------------------------------------

CGridCcc::CGridCcc(QWidget* parent) : CGridBh(parent) {}

void CGridCcc::InitGrid()
{
    CccGridEinrichten(Grid(), kCccKettenStatus);
    m_bEingerichtet = true;
}

void CGridCcc::FillGrid()
{
    if (!m_bEingerichtet) return;
    m_aKetten = TheCccFenster().Ketten();
    CFlexGridBh& grid = Grid();
    const int vorher = grid.m_bFuellen;
    grid.m_bFuellen = 1;
    CccRasterZeigen(grid, CccKettenRaster(m_aKetten));
    if (grid.GetRows() > 1) {
        GridSetRangeAlignment(grid, kCccMitte, CGridBereich{0, 0, grid.GetRows() - 1, grid.GetCols() - 1});
        grid.AutoSizeAll();
    }
    grid.m_bFuellen = vorher;
    if (!TheCccFenster().IsRunning() && grid.GetRow() == 1 && grid.GetCol() == 0 && grid.GetRows() > 3) {
        grid.SetCol(1);
        ZelleGewaehlt();
    }
}

void CGridCcc::OnCellChanged() { ZelleGewaehlt(); }

void CGridCcc::OnCellMoved(int /*a*/, int /*b*/, int /*c*/, int /*d*/) { ZelleGewaehlt(); }

void CGridCcc::ZelleGewaehlt()
{
    if (TheCccFenster().IsRunning()) return;
    const int zeile = Grid().GetRow();
    const int spalte = Grid().GetCol();
    if (zeile < 1 || zeile > static_cast<int>(m_aKetten.size()) || spalte < 1) return;
    const CCccKette& kette = m_aKetten[static_cast<std::size_t>(zeile - 1)];
    if (spalte > kette.Laenge()) return;
    if (m_pLupe != nullptr) m_pLupe->ShowChain(kette, spalte - 1);
    CccUntAktuell(kette.Glied(spalte - 1).unt->unt);
}
