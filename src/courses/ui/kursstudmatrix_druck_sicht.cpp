// The course x student matrix's printout: the print dialog, then the
// matrix as shown.

#include <algorithm>

#include <QDialog>

#include "courses/kursstudmatrix_druck.h"
#include "courses/kursstudmatrix_fenster.h"
#include "courses/ui/bandmatrix_druck_dlg.h"
#include "courses/ui/kursstudmatrix_sicht.h"
#include "grid/ui/vsflexgrid.h"
#include "model/kurs.h"
#include "model/student.h"
#include "report/ui/reportview.h"

CKsmDruckAbbild CKursStudMatrixView::DruckAbbild() const
{
    const CVSFlexGrid& grid = *m_pGrid;
    const auto gewaehlterKurs = [this](const CKurs* kurs) {
        if (kurs == nullptr) return false;
        const std::vector<CKursSchluessel>& auswahl = m_rFenster.m_aKurse;
        return auswahl.empty() ||
               std::find(auswahl.begin(), auswahl.end(), CKursSchluessel(kurs->m_pUnt, kurs->m_pFa)) != auswahl.end();
    };
    std::vector<int> spalten;
    for (int s = 0; s < grid.GetCols(); ++s) {
        if (grid.GetColHidden(s) || grid.GetColWidth(s) < 16) continue;
        if (s >= kFesteSpalten && !m_rFenster.m_Studenten.Contains(StudentDerSpalte(s))) continue;
        spalten.push_back(s);
    }
    std::vector<int> zeilen;
    CKsmDruckAbbild abbild;
    for (int z = 0; z < grid.GetRows(); ++z) {
        if (grid.GetRowHidden(z)) continue;
        if (z < kKopfZeilen) {
            if (z == kNamenZeile) abbild.nNamenZeile = abbild.nKopfZeilen;
            ++abbild.nKopfZeilen;
        } else if (!gewaehlterKurs(KursDerZeile(z))) {
            continue;
        }
        zeilen.push_back(z);
    }
    for (const int s : spalten) abbild.breiten.push_back(grid.GetColWidth(s));
    for (const int z : zeilen) {
        std::vector<std::string> texte;
        for (const int s : spalten) {
            const CStudent* student = z == kNamenZeile ? StudentDerSpalte(s) : nullptr;
            texte.push_back(student != nullptr ? student->m_strName : grid.GetTextMatrix(z, s));
        }
        abbild.texte.push_back(std::move(texte));
    }
    return abbild;
}

void CKursStudMatrixView::Drucken(bool vorschau)
{
    // The students of the visible student columns.
    std::vector<CElement*>& studenten = m_rFenster.m_Studenten.m_apElemente;
    studenten.clear();
    for (int s = kFesteSpalten; s < m_pGrid->GetCols(); ++s) {
        if (CStudent* student = StudentDerSpalte(s); student != nullptr && !m_pGrid->GetColHidden(s)) {
            studenten.push_back(student);
        }
    }
    CKursStudMatrixDruckDlg dialog(m_rFenster.m_aKurse, m_Daten.m_pKlasse, m_Daten.m_nJahrgang, m_rFenster.m_Layout,
                                   m_rFenster.m_Schrift, this);
    dialog.m_nErsteWiederholen = m_rFenster.m_aDruck[0];
    dialog.m_nAusrichtung = m_rFenster.m_aDruck[1];
    dialog.m_nSeitenbreite = m_rFenster.m_aDruck[2];
    if (dialog.exec() != QDialog::Accepted) return;
    m_rFenster.m_aDruck = {dialog.m_nErsteWiederholen, dialog.m_nAusrichtung, dialog.m_nSeitenbreite != 0 ? 1 : 0};
    auto bericht = std::make_unique<CKursStudMatrixBericht>(DruckAbbild(), m_rFenster.m_aDruck, &m_rFenster.m_Layout,
                                                            &m_rFenster.m_Schrift);
    if (m_pDruck == nullptr) {
        m_pDruck = new CReportView(this);
        m_pDruck->hide();
    }
    m_pDruck->SetBericht(std::move(bericht));
    vorschau ? m_pDruck->FilePrintPreview() : m_pDruck->FilePrint();
}
