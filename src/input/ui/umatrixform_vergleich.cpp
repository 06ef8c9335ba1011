// The form pane of the lesson matrix while it compares with a second copy
// of the program: switching on and off, the parked filters, the names of
// the own and the partner line, and the rebuild after a kind or week
// change.

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include "base/ui/qttext.h"
#include "input/fenster_untmatrix.h"
#include "document/untvglmatrix.h"
#include "input/umatrix.h"
#include "input/umatrixzelle.h"
#include "input/ui/umatrixgrid.h"
#include "input/ui/umatrixpanes.h"
#include "model/umatrixoptionen.h"

void CUMatrixFormView::OnVergleich()
{
    CUMatrix& m = TheUMatrix();
    m.ToggleVergleich();
    if (m.m_bVergleich == 0) {
        LeaveVergleich();
        return;
    }
    m_bVglAnsicht = true;
    // The detail pane folds away while comparing.
    if (IUMatrixFenster* fenster = m.GetFenster(); fenster != nullptr) {
        int hoehe = 0;
        int minimum = 0;
        if (fenster->GetPane(2, hoehe, minimum)) {
            m.m_nPane3Hoehe = hoehe;
            m.m_nPane3Min = minimum;
            fenster->SetPane(2, 0, kUMatrixPaneZu);
            fenster->PanesAnordnen();
        }
    }
    SaveFilter();
    CUMatrixOptionen& o = CUMatrix::Opt();
    if (o.m_nZeilenSumme > 0) o.m_nKopfSpalten = 2;
    if (o.m_nSpaltenSumme > 0) o.m_nKopfZeilen = 3;
    if (m_pGrid != nullptr) {
        m_pGrid->SetGitterLinien();
        m_pGrid->FillZellen();
    }
}

void CUMatrixFormView::LeaveVergleich()
{
    CUMatrix& m = TheUMatrix();
    m_bVglAnsicht = false;
    if (m.m_nPane3Hoehe != -1) {
        if (IUMatrixFenster* fenster = m.GetFenster(); fenster != nullptr) {
            fenster->SetPane(2, m.m_nPane3Hoehe, m.m_nPane3Min);
            fenster->PanesAnordnen();
        }
        m.m_nPane3Hoehe = -1;
        m.m_nPane3Min = -1;
    }
    CUMatrixOptionen& o = CUMatrix::Opt();
    if (m_pGrid != nullptr) m_pGrid->ResetGridFarben();
    if (o.m_nZeilenSumme > 0) o.m_nKopfSpalten = 2;
    if (o.m_nSpaltenSumme > 0) o.m_nKopfZeilen = 2;
    if (m_pGrid != nullptr) {
        ErsteZelle();
        m_pGrid->Refresh();
    }
    RestoreFilter();
}

void CUMatrixFormView::SaveFilter()
{
    CFensterUntMatrix& f = TheUntMatrixFenster();
    const std::array<int*, 3> schalter{&f.m_bZeilenFilter, &f.m_bSpaltenFilter, &f.m_bZellFilter};
    for (std::size_t i = 0; i < schalter.size(); ++i) {
        m_aFilterGemerkt[i] = *schalter[i];
        *schalter[i] = 0;
    }
    m_bFilterGemerkt = true;
    FilterZeigen();
    for (QCheckBox* box : m_apFilter) box->setEnabled(false);
    if (m_pGrid == nullptr) return;
    for (std::size_t i = 0; i < schalter.size(); ++i) {
        if (m_aFilterGemerkt[i] != 0) m_pGrid->FilterLeere(static_cast<int>(i), false);
    }
}

void CUMatrixFormView::RestoreFilter()
{
    // Nothing was parked when this copy only served as the partner.
    if (!m_bFilterGemerkt) return;
    m_bFilterGemerkt = false;
    CFensterUntMatrix& f = TheUntMatrixFenster();
    const std::array<int*, 3> schalter{&f.m_bZeilenFilter, &f.m_bSpaltenFilter, &f.m_bZellFilter};
    for (std::size_t i = 0; i < schalter.size(); ++i) *schalter[i] = m_aFilterGemerkt[i];
    FilterZeigen();
    for (QCheckBox* box : m_apFilter) box->setEnabled(true);
    if (m_pGrid == nullptr) return;
    for (std::size_t i = 0; i < schalter.size(); ++i) {
        if (*schalter[i] != 0) m_pGrid->FilterLeere(static_cast<int>(i), true);
    }
}

void CUMatrixFormView::ShowVglKoepfe(int kopf, int spalte, int partner)
{
    const CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    std::array<std::string, 3> texte{m.GetKopfName(kopf, true), m.GetKopfName(spalte, false), {}};
    const int position = GetUntIndex();
    if (const CUMatrixZelle* zelle = m.GetZelle(kopf, spalte, partner != 0);
        zelle != nullptr && position >= 0 && position < static_cast<int>(zelle->m_ElTexte.size())) {
        texte[2] = zelle->m_ElTexte[static_cast<std::size_t>(position)];
    }
    const std::array<char, 3> arten{o.m_cZeilenArt, o.m_cSpaltenArt, o.m_cZellArt};
    for (std::size_t b = 0; b < 3; ++b) {
        m_apName[b]->setText(QtText(texte[b]));
        if (arten[b] == 'L') m_strAktLehrer = texte[b];
    }
}

void CUMatrixFormView::VergleichWahl(int gridZeile, int gridSpalte, int spalte, int position)
{
    const CUMatrix& m = TheUMatrix();
    if (const int kopf = m.FindKopfByVglGridZeile(gridZeile, true); kopf >= 0) {
        ShowVglKoepfe(kopf, spalte, 1);
        m_pGrid->SetZellTextVgl(gridZeile, gridSpalte, kopf, spalte, position);
    }
    if (const int kopf = m.FindKopfByGridZeile(gridZeile, true); kopf >= 0) {
        ShowVglKoepfe(kopf, spalte, 0);
        m_pGrid->SetZellText(gridZeile, gridSpalte, kopf, spalte, position);
    }
}

void CUMatrixFormView::VergleichNeuBauen()
{
    CUMatrix& m = TheUMatrix();
    m.Clear();
    m.Build(false);
    m.CalcZeilenSummen();
    m.CalcSpaltenSummen();
    if (m_pGrid != nullptr) {
        m_pGrid->FillKoepfe(true);
        m_pGrid->FillKoepfe(false);
    }
    // The partner builds with the new options and sends its headers again;
    // a partner that no longer answers ends the comparison.
    IUntVergleich* vergleich = GetUntVergleich();
    if (vergleich == nullptr || vergleich->Austauschen() < 0) {
        OnVergleich();
        return;
    }
    m.LoadVglZellen();
    if (m_pGrid != nullptr) m_pGrid->FillZellen();
}
