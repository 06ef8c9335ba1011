#include "grid/gridsichtbasis.h"

#include "grid/bereich.h"
#include "grid/gridmarke.h"
#include "model/untdatenbank.h"

void CGridSichtBasis::SetMarkColumn(int zeile, bool zeigen)
{
    if (m_bMarker) GridMarkeSetzen(Grid(), zeile, zeigen);
}

void CGridSichtBasis::SetNewRowMark(int zeile, bool zeigen)
{
    if (m_bMarker) GridNeuMarkeSetzen(Grid(), zeile, zeigen);
}

void CGridSichtBasis::CopyCell()
{
    m_strAblage = Grid().GetText();
}

void CGridSichtBasis::PasteCell()
{
    Grid().SetText(m_strAblage);
    OnCellChanged(Grid().GetRow(), Grid().GetCol());
}

void CGridSichtBasis::CutCell()
{
    m_strAblage = Grid().GetText();
    Grid().SetText("");
    OnCellChanged(Grid().GetRow(), Grid().GetCol());
}

void CGridSichtBasis::OnFirstElement()
{
    if (Grid().GetRow() > m_nErsteZeile) Grid().SetRow(m_nErsteZeile);
}

void CGridSichtBasis::OnPrevElement()
{
    if (Grid().GetRow() > m_nErsteZeile) Grid().SetRow(Grid().GetRow() - 1);
}

void CGridSichtBasis::OnNextElement()
{
    if (Grid().GetRow() < Grid().GetRows() - 1) Grid().SetRow(Grid().GetRow() + 1);
}

void CGridSichtBasis::OnLastElement()
{
    Grid().SetRow(Grid().GetRows() - 1);
}

void CGridSichtBasis::GridEinrichten(int felder, std::span<const int> spalte, std::span<const int> breite)
{
    CGridKern& g = Grid();
    GridStandardSetup(g);
    g.SetEditable(1);
    g.SetExplorerBar(15);
    g.SetCols(felder);
    g.SetColAlignment(-1, 1);
    for (std::size_t f = 0; f < static_cast<std::size_t>(felder) && f < spalte.size(); ++f)
        g.SetColWidth(spalte[f], breite[f]);
    if (m_bMarker) {
        g.SetColWidth(0, kMarkerBreite);
        g.SetColAlignment(0, 4);
    }
    if (g.GetRows() < m_nErsteZeile + 1) g.SetRows(m_nErsteZeile + 1);
    g.SetFixedRows(m_nErsteZeile);
    g.SetFixedCols(m_nErsteSpalte);
    g.SetFrozenCols(m_nGefroren);
}

int CGridSichtBasis::KopfDruck(int mausZeile, int mausSpalte)
{
    CGridKern& g = Grid();
    if (mausSpalte < 0 || mausSpalte >= g.GetFixedCols() || mausZeile < 0) return 0;
    if (mausZeile >= m_nErsteZeile) {
        g.SetRow(mausZeile);
        return 1;
    }
    if (m_bMarker && mausSpalte == 0) return 0;
    g.SetCol(mausSpalte);
    m_nSortCode = m_nSortCode == 1 ? 2 : 1;
    g.SetSort(m_nSortCode);
    return 2;
}

void CGridSichtBasis::DruckBereich(GridDruckLayout& layout, int ersteSpalte, int letzteZeile) const
{
    const CGridKern& g = Grid();
    if (g.GetRow() == g.GetRowSel() && g.GetCol() == g.GetColSel()) {
        layout.nErsteSpalte = ersteSpalte;
        layout.nLetzteSpalte = g.GetCols() - 1;
        layout.nErsteZeile = 1;
        layout.nLetzteZeile = letzteZeile;
    } else {
        const CGridBereich b = g.Auswahl();
        layout.nErsteSpalte = b.nSpalte1;
        layout.nLetzteSpalte = b.nSpalte2;
        layout.nErsteZeile = b.nZeile1;
        layout.nLetzteZeile = b.nZeile2;
    }
    layout.bMarker = m_bMarker;
}
