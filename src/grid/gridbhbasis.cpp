#include "grid/gridbhbasis.h"

#include "base/meldung.h"
#include "grid/bereich.h"

int CGridBhBasis::ResetState()
{
    m_nZustand = 0;
    m_Grid.m_nFesteSpalten = 1;
    m_Grid.m_nFesteZeilen = 1;
    m_Grid.m_nSortSpalte = -1;
    return 1;
}

void CGridBhBasis::InitGrid1()
{
    ShowMeldungText("bGridBh.cpp InitGrid1");
}

void CGridBhBasis::InitGrid2()
{
    ShowMeldungText("bGridBh.cpp InitGrid2");
}

void CGridBhBasis::InitGrid()
{
    ShowMeldungText("bGridBh.cpp InitGrid");
}

void CGridBhBasis::Einrichten()
{
    GridStandardSetup(m_Grid.Grid());
    m_Grid.m_bFuellen = 1;
    InitGrid();
    FillGrid();
    m_Grid.m_bFuellen = 0;
}

void CGridBhBasis::NachZellwechselOhneDaten()
{
    if ((m_Grid.m_nFlags & CFlexGridBhLogik::kEreignisFilter) || m_Grid.m_bFuellen) return;
    m_Grid.TrackCurrentCell();
    OnCellChanged();
}

void CGridBhBasis::Klick()
{
    OnBeforeClick();
    m_Grid.TrackCurrentCell();
    OnCellChanged();
}

void CGridBhBasis::NachBearbeiten(int zeile, int spalte)
{
    OnAfterEdit(zeile, spalte);
}

void CGridBhBasis::Doppelklick()
{
    OnDoubleClick();
}

void CGridBhBasis::NachSortieren(int spalte, short ordnung)
{
    m_Grid.m_nSortSpalte = spalte;
    m_Grid.m_nSortOrdnung = ordnung;
}

void CGridBhBasis::VorBearbeiten(int zeile, int spalte, bool& abbrechen)
{
    OnBeforeEdit(zeile, spalte, abbrechen);
}

void CGridBhBasis::NachZellwechsel(int a, int b, int c, int d)
{
    m_Grid.TrackCurrentCell();
    OnCellMoved(a, b, c, d);
}

void CGridBhBasis::PruefeBearbeitung(int zeile, int spalte, bool& abbrechen)
{
    OnValidateEdit(zeile, spalte, abbrechen);
}
