// The print of the lesson matrix: the print dialog with the elements of
// the marked rows and columns, the print values of the window kept in its
// descriptor, and the report over the grid.

#include <algorithm>
#include <memory>

#include "input/fenster_untmatrix.h"
#include "grid/ui/griddruckdlg.h"
#include "grid/ui/vsflexgridex.h"
#include "input/umatrix.h"
#include "input/umatrixbericht.h"
#include "input/ui/umatrixgrid.h"
#include "model/dokumentaenderung.h"
#include "model/elementptrliste.h"
#include "model/umatrixoptionen.h"
#include "report/ui/reportview.h"

const CGridKern& CUMatrixGridView::BerichtGrid() const { return *m_pGrid; }

std::string CUMatrixGridView::BerichtTitel() const { return m_strDruckTitel; }

int CUMatrixGridView::BerichtFesteSpalten() const { return CUMatrix::Opt().m_nKopfSpalten; }

void CUMatrixGridView::ClearDruckListen()
{
    m_pDruckZeilen->m_apElemente.clear();
    m_pDruckSpalten->m_apElemente.clear();
}

bool CUMatrixGridView::PrepareDruck()
{
    const CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    CFensterUntMatrix& f = TheUntMatrixFenster();
    const CVSFlexGridEx& g = *m_pGrid;
    const bool vergleich = m.m_bVergleich != 0;
    m_pDruckZeilen->SetArt(CUMatrix::DruckArt(o.m_cZeilenArt));
    m_pDruckSpalten->SetArt(CUMatrix::DruckArt(o.m_cSpaltenArt));
    CGridBereich b = g.Auswahl();
    if (vergleich || (b.nZeile1 == b.nZeile2 && b.nSpalte1 == b.nSpalte2)) {
        // Everything: all data rows and the columns up to the last shown.
        int letzte = g.GetCols() - 1;
        while (vergleich && letzte > o.m_nKopfSpalten && g.GetColHidden(letzte)) --letzte;
        b = {o.m_nKopfZeilen, o.m_nKopfSpalten, g.GetRows() - 1, letzte};
    } else {
        b.nZeile1 = std::max<int>(b.nZeile1, o.m_nKopfZeilen);
        b.nSpalte1 = std::max<int>(b.nSpalte1, o.m_nKopfSpalten);
        m.FillDruckListe(b.nZeile1 - o.m_nKopfZeilen, b.nZeile2 - o.m_nKopfZeilen, true, *m_pDruckZeilen);
        m.FillDruckListe(b.nSpalte1 - o.m_nKopfSpalten, b.nSpalte2 - o.m_nKopfSpalten, false, *m_pDruckSpalten);
    }
    CGridDruckDlg dialog('M', this);
    dialog.m_pListe1 = m_pDruckZeilen.get();
    dialog.m_pListe2 = m_pDruckSpalten.get();
    dialog.m_pSchrift = &f.DruckSchrift();
    dialog.m_pSeite = &f.m_Layout;
    // The dialog always offers as many columns per page as fit.
    f.m_nDruckSpalten = 9999;
    GridDruckLayout& l = dialog.m_Layout;
    l.nAnzahlSpalten = 9999;
    l.nSpaltenBreite = f.m_nDruckSpaltenBreite;
    l.bExtendedCell = f.m_bMehrzeilig;
    l.nBeschriftung = f.m_bSchraegDruck;
    l.bFixeSpalten = f.m_nSpaltenWh;
    l.bAufSeitenbreite = f.m_bAufSeite;
    if (vergleich || (o.m_cZeilenArt == 'F' && o.m_bFachgruppen != 0)) dialog.DisableOption3();
    if (vergleich || (o.m_cSpaltenArt == 'F' && o.m_bFachgruppen != 0)) dialog.DisableOption2();
    if (m_fnDialog(dialog) != QDialog::Accepted) return false;
    f.m_nDruckSpalten = l.nAnzahlSpalten < 1 ? std::int16_t{10} : l.nAnzahlSpalten;
    f.m_nDruckSpaltenBreite = std::max<std::int16_t>(l.nSpaltenBreite, 0);
    f.m_bMehrzeilig = l.bExtendedCell;
    f.m_bSchraegDruck = l.nBeschriftung;
    f.m_nSpaltenWh = l.bFixeSpalten;
    f.m_bAufSeite = l.bAufSeitenbreite;
    MarkDokumentGeaendert();
    if (!vergleich && !m_pDruckSpalten->m_apElemente.empty()) {
        int von = b.nSpalte1 - o.m_nKopfSpalten;
        int bis = b.nSpalte2 - o.m_nKopfSpalten;
        if (m.GetDruckSpalten(*m_pDruckSpalten, von, bis)) {
            b.nSpalte1 = von + o.m_nKopfSpalten;
            b.nSpalte2 = bis + o.m_nKopfSpalten;
        }
    }
    GridDruckLayout druck = l;
    druck.nAnzahlSpalten = f.m_nDruckSpalten;
    druck.nSpaltenBreite = f.m_nDruckSpaltenBreite;
    druck.nErsteZeile = b.nZeile1;
    druck.nLetzteZeile = b.nZeile2;
    druck.nErsteSpalte = b.nSpalte1;
    druck.nLetzteSpalte = b.nSpalte2;
    m_aDruckBereich = {b.nZeile1, b.nSpalte1, b.nZeile2, b.nSpalte2};
    m_strDruckTitel = windowTitle().toStdString();
    if (QWidget* rahmen = FensterRahmen()) m_strDruckTitel = rahmen->windowTitle().toStdString();
    auto bericht = std::make_unique<CUMatrixBericht>(*this, &f.m_Layout, &f.DruckSchrift());
    bericht->SetDruckLayout(druck);
    // An empty row list prints every row.
    if (!m_pDruckZeilen->m_apElemente.empty()) bericht->SetElementListe(m_pDruckZeilen.get());
    m_pBericht = std::move(bericht);
    return true;
}

void CUMatrixGridView::Drucken(bool vorschau)
{
    if (!PrepareDruck()) return;
    if (m_fnBerichtAusgabe) {
        m_fnBerichtAusgabe(*m_pBericht, vorschau);
        return;
    }
    if (m_pDruck == nullptr) {
        m_pDruck = new CReportView(this);  // child of the pane; runs the prints
        m_pDruck->hide();
    }
    m_pDruck->SetBericht(std::move(m_pBericht));
    vorschau ? m_pDruck->FilePrintPreview() : m_pDruck->FilePrint();
}
