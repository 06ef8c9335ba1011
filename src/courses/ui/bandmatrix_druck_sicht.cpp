// The band matrix's print: the print dialog, then the chosen list.

#include <QDialog>

#include "courses/bandmatrix_druck.h"
#include "courses/bandmatrix_fenster.h"
#include "courses/ui/bandmatrix_druck_dlg.h"
#include "courses/ui/bandmatrix_sicht.h"
#include "grid/ui/vsflexgrid.h"
#include "report/ui/reportview.h"

CMatrixAbbild CKursKopplungView::Abbild() const
{
    CMatrixAbbild abbild;
    const CVSFlexGrid& g = *m_pGrid;
    for (int s = 0; s < g.GetCols(); ++s) abbild.breiten.push_back(g.GetColWidth(s));
    for (int z = 0; z < g.GetRows(); ++z) {
        std::vector<std::string> zeile;
        for (int s = 0; s < g.GetCols(); ++s) zeile.push_back(g.GetTextMatrix(z, s));
        abbild.texte.push_back(std::move(zeile));
        abbild.zeileVerborgen.push_back(g.GetRowHidden(z));
    }
    return abbild;
}

void CKursKopplungView::Drucken(bool vorschau)
{
    CKursBandDruckDlg dialog(m_rFenster, m_Matrix.m_pKlasse, m_Matrix.m_nJahrgang, this);
    if (dialog.exec() != QDialog::Accepted) return;
    m_rFenster.m_aDruckWerte = dialog.m_aWerte;
    m_rFenster.m_nDruckListe = dialog.GetListe();
    const bool ersteWiederholen = dialog.m_aWerte[0] != 0;
    const CDruckDetails details = m_rFenster.LoadDruckDetails(dialog.GetListe());
    const CSeitenLayout* layout = &m_rFenster.m_Layout;
    const CSchrift* schrift = &m_rFenster.m_Schrift;
    std::unique_ptr<CBericht> bericht;
    switch (dialog.GetListe()) {
        case bandmatrixdruck::kMatrix:
            bericht = std::make_unique<CKursBandMatrixListe>(details, Abbild(), ersteWiederholen, layout, schrift);
            break;
        case bandmatrixdruck::kBandKurse:
            bericht = std::make_unique<CBandKursListe>(details, m_Matrix.m_pKlasse, m_Matrix.m_nJahrgang, layout, schrift);
            break;
        default:
            bericht = std::make_unique<CKursKursMatrix>(details, dialog.Kurse(), m_Matrix.m_pKlasse, m_Matrix.m_nJahrgang,
                                                        ersteWiederholen, layout, schrift);
            break;
    }
    if (m_pDruck == nullptr) {
        m_pDruck = new CReportView(this);
        m_pDruck->hide();
    }
    m_pDruck->SetBericht(std::move(bericht));
    vorschau ? m_pDruck->FilePrintPreview() : m_pDruck->FilePrint();
}
