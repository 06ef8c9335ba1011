// The commands of the lesson matrix's grid pane: deleting the lessons of
// the marked cells, restoring the display, coupling and decoupling the
// current lesson, the teacher proposal, the previous-year teachers and
// copying the matrix to the clipboard.

#include <algorithm>
#include <vector>

#include <QMdiSubWindow>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/helferqt.h"
#include "base/winstil.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgridex.h"
#include "input/umatrix.h"
#include "input/ui/umatrixgrid.h"
#include "input/ui/umatrixpanes.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/kla.h"
#include "model/umatrixoptionen.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/vorjahresklasse.h"
#include "views/ui/entkoppelndlg.h"
#include "views/ui/koppelndlg.h"
#include "views/ui/levorschlagdlg.h"
#include "views/untkopplung.h"

namespace {

constexpr int kUMatrixBereichLoeschen = 61040;
constexpr int kUMatrixKeinVorjahr = 10051;
// A column narrower than this (twips) is not copied.
constexpr int kUMatrixKopierBreite = 15;

}  // namespace

void CUMatrixGridView::OnLoeschen()
{
    CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const CGridBereich b = m_pGrid->Auswahl();
    const bool bereich = b.nZeile1 != b.nZeile2 || b.nSpalte1 != b.nSpalte2;
    if (bereich && ShowMeldung(kUMatrixBereichLoeschen, {}, 0, {}, 0, MB_YESNO) == IDNO) return;
    std::vector<CUnt*> liste;
    if (bereich) {
        liste = m.GetBereichUnt(b.nZeile1 - o.m_nKopfZeilen, b.nSpalte1 - o.m_nKopfSpalten, b.nZeile2 - o.m_nKopfZeilen,
                                b.nSpalte2 - o.m_nKopfSpalten);
    } else if (CUnt* unt = GetAktUnt()) {
        liste.push_back(unt);
    }
    // Every lesson must be allowed to go, or none goes.
    if (!CUMatrix::LoescheUnt(liste)) return;
    Refresh();
    if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, CDaten::kHintUnterricht, nullptr);
}

void CUMatrixGridView::OnRestore()
{
    TheUMatrix().Build(false);
    Refresh();
}

void CUMatrixGridView::NachEntkoppeln(CUnt* zeigen)
{
    if (zeigen == nullptr) return;
    MarkDokumentGeaendert();
    Refresh();
    if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, CDaten::kHintUnterricht, nullptr);
}

void CUMatrixGridView::OnEntkoppeln()
{
    CUnt* unt = GetAktUnt();
    if (unt == nullptr) return;
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const CElement* element = TheUMatrix().FindZellElement(unt, GetZeile() - o.m_nKopfZeilen, GetSpalte() - o.m_nKopfSpalten);
    // The split asks for the right on the lesson before anything changes.
    NachEntkoppeln(UntEntkoppelnAlle(unt, element));
}

void CUMatrixGridView::OnEntkoppelnErweitert(bool strg)
{
    CUnt* unt = GetAktUnt();
    if (unt == nullptr || CDbTabUser::CheckEdit(*unt, CDb::kAktionUnt, 0, CDb::kModusNeu) == 0) return;
    if (strg || unt->m_aKoppZeilen.size() < 2) {
        OnEntkoppeln();
        return;
    }
    CEntkoppelnDlg dialog(this);
    dialog.SetUnt(unt);
    const int ergebnis = m_fnDialog(dialog);
    if (ergebnis == CEntkoppelnDlg::kAlleEntkoppeln) {
        OnEntkoppeln();
        return;
    }
    if (ergebnis != QDialog::Accepted) return;
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const CElement* element = TheUMatrix().FindZellElement(unt, GetZeile() - o.m_nKopfZeilen, GetSpalte() - o.m_nKopfSpalten);
    NachEntkoppeln(UntEntkoppelnZeilen(unt, dialog.GetBleiben(), dialog.GetNeu(), element));
}

void CUMatrixGridView::OnKoppeln()
{
    // The one coupling dialog of the program takes the lesson.
    CKoppelnDlg::OpenKoppelnDlg(GetAktUnt(), nullptr);
}

void CUMatrixGridView::OnLehrerVorschlag()
{
    const CUMatrixOptionen& o = CUMatrix::Opt();
    if (o.m_cZellArt != 'L') return;
    CUnt* unt = GetAktUnt();
    QMdiSubWindow* rahmen = FensterRahmen();
    if (unt == nullptr || rahmen == nullptr) return;
    CUMatrix& m = TheUMatrix();
    const int zeile = GetZeile() - o.m_nKopfZeilen;
    const int spalte = GetSpalte() - o.m_nKopfSpalten;
    const int t = m_pForm != nullptr ? m_pForm->GetUntIndex() : 0;
    const CElement* lehrer = TheDaten().FindElement(m.GetZellText(zeile, spalte, t), "L", CDaten::kFindExakt);
    const int position = unt->FindElementPos(lehrer, 'L', 0);
    TheDaten().m_pAktUnt = unt;
    CLeVorschlagDlg& dialog = CLeVorschlagDlg::Zeigen(*rahmen, position, 0);
    dialog.setWindowTitle(QString::fromStdString(LinguaText(6602, 1)));
    dialog.showNormal();
    m.SetAktIndex(t);
}

void CUMatrixGridView::OnVorjahresLehrer()
{
    const CUMatrixOptionen& o = CUMatrix::Opt();
    if (o.m_cZeilenArt == 'L' || o.m_cSpaltenArt == 'L') return;
    const CUMatrix& m = TheUMatrix();
    const CGridBereich b = m_pGrid->Auswahl();
    const bool zeilen = o.m_cZeilenArt == 'K';
    const int von = zeilen ? b.nZeile1 - o.m_nKopfZeilen : b.nSpalte1 - o.m_nKopfSpalten;
    const int bis = zeilen ? b.nZeile2 - o.m_nKopfZeilen : b.nSpalte2 - o.m_nKopfSpalten;
    for (int linie = std::max(von, 0); linie <= bis; ++linie) {
        CElement* element = m.GetLinienElement(linie, zeilen);
        // A line that is not a class ends the walk.
        if (element == nullptr || element->m_cArt != 'K') return;
        auto& kla = static_cast<CKla&>(*element);
        const CKla* vorjahr = VorjahresKlasse(kla);
        if (vorjahr == nullptr) {
            ShowMeldung(-(kUMatrixKeinVorjahr * 100 + 1));
            continue;
        }
        if (kla.SetVorjahresLehrer(*vorjahr) > 0) MarkDokumentGeaendert();
    }
    Refresh();
}

void CUMatrixGridView::SummenImBereich(bool zeilen)
{
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const int zVon = m_aKopierBereich[0] - o.m_nKopfZeilen;
    const int sVon = m_aKopierBereich[1] - o.m_nKopfSpalten;
    const int zBis = m_aKopierBereich[2] - o.m_nKopfZeilen;
    const int sBis = m_aKopierBereich[3] - o.m_nKopfSpalten;
    SummenFuellen(zeilen, [&](int zeile, int spalte) {
        const bool imBereich = zeilen ? spalte >= sVon && spalte <= sBis : zeile >= zVon && zeile <= zBis;
        return imBereich && IstZeileSichtbar(zeile + o.m_nKopfZeilen) && IstSpalteSichtbar(spalte + o.m_nKopfSpalten);
    });
}

void CUMatrixGridView::CopyZeilenSummen() { SummenImBereich(true); }

void CUMatrixGridView::CopySpaltenSummen() { SummenImBereich(false); }

void CUMatrixGridView::OnEditCopy()
{
    const CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const CVSFlexGridEx& g = *m_pGrid;
    const int letzteZeile = g.GetRows() - 1;
    const int letzteSpalte = g.GetCols() - 1;
    CGridBereich b = g.Auswahl();
    // One marked column (row), or a comparison, copies all of them.
    if (b.nSpalte1 == b.nSpalte2 || m.m_bVergleich != 0) {
        b.nSpalte1 = o.m_nKopfSpalten;
        b.nSpalte2 = letzteSpalte;
    }
    if (b.nZeile1 == b.nZeile2 || m.m_bVergleich != 0) {
        b.nZeile1 = o.m_nKopfZeilen;
        b.nZeile2 = letzteZeile;
    }
    b.nZeile1 = std::max<int>(b.nZeile1, o.m_nKopfZeilen);
    b.nSpalte1 = std::max<int>(b.nSpalte1, o.m_nKopfSpalten);
    m_aKopierBereich = {b.nZeile1, b.nSpalte1, b.nZeile2, b.nSpalte2};
    if (o.m_nKopfZeilen > 1 || o.m_nKopfSpalten > 1) {
        CopyZeilenSummen();
        CopySpaltenSummen();
    }
    std::vector<int> zeilen;
    for (int r = b.nZeile1; r <= b.nZeile2; ++r) {
        const int daten = r - o.m_nKopfZeilen;
        if (g.GetRowHeight(r) != 0 && !g.GetRowHidden(r) && !m.IstNichtGedruckt(daten, true)) zeilen.push_back(daten);
    }
    std::vector<int> spalten;
    for (int c = b.nSpalte1; c <= b.nSpalte2; ++c) {
        const int daten = c - o.m_nKopfSpalten;
        if (g.GetColWidth(c) > kUMatrixKopierBreite && !g.GetColHidden(c) && !m.IstNichtGedruckt(daten, false)) {
            spalten.push_back(daten);
        }
    }
    CopyToClipboard(m.GetKopierText(zeilen, spalten, o.m_nKopfSpalten > 1, o.m_nKopfZeilen > 1), 0);
}
