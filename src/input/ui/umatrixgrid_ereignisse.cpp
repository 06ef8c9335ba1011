// The events of the lesson matrix's grid pane: the current cell, typed
// entries, drops, column widths and the document's updates.

#include <QMdiSubWindow>
#include <QMimeData>
#include <QResizeEvent>

#include "base/meldung.h"
#include "base/winstil.h"
#include "base/ziehinfo.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgridex.h"
#include "input/umatrix.h"
#include "input/ui/umatrixgrid.h"
#include "input/ui/umatrixpanes.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/umatrixoptionen.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "views/ui/levorschlagdlg.h"

namespace {

constexpr int kUMatrixLoeschenFrage = 61040;
constexpr int kUMatrixZellFilterMeldung = 61046;

}  // namespace

void CUMatrixGridView::OnEnterCell()
{
    if (m_bBeschaeftigt) return;
    CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const int zeile = GetZeile();
    const int spalte = GetSpalte();
    const bool zeileNeu = zeile != m_nAktZeile;
    const bool spalteNeu = spalte != m_nAktSpalte;
    m_nAktZeile = zeile;
    m_nAktSpalte = spalte;
    const CElement* vorher = m.GetAktElement();
    CUnt* unt = nullptr;
    if (m.m_bVergleich == 0) m.SetAktZelle(zeile, spalte, unt);
    const int datenZeile = zeile - o.m_nKopfZeilen;
    const int datenSpalte = spalte - o.m_nKopfSpalten;
    if (datenZeile < 0 || datenSpalte < 0) return;
    if (m.m_bVergleich != 0) {
        // The grid lines are own and partner lines: the form follows the
        // line's header entry.
        if (m_pForm == nullptr) return;
        if (const int e = m.FindKopfByVglGridZeile(zeile, true); e != -1) m_pForm->FillUntListe(e, datenSpalte, 1);
        if (const int v = m.FindKopfByGridZeile(zeile, true); v != -1) {
            m_pForm->FillUntListe(v, datenSpalte, 0);
            m_pForm->ShowKoepfe(v, datenSpalte);
        }
        return;
    }
    m.SetAktIndex(0);
    if (m_pForm != nullptr) {
        m_pForm->FillUntListe(datenZeile, datenSpalte, 0);
        m_pForm->ShowKoepfe(datenZeile, datenSpalte);
    }
    int t = m_pForm != nullptr ? m_pForm->GetUntIndex() : 0;
    SetZellText(zeile, spalte, datenZeile, datenSpalte, t);
    if (zeileNeu && m_pForm != nullptr && m_pForm->GetZeilenFilter() == 1) FilterLeere(0, true);
    if (spalteNeu && m_pForm != nullptr && m_pForm->GetSpaltenFilter() == 1) FilterLeere(1, true);
    if (m.GetAktElement() != vorher && m_pForm != nullptr && m_pForm->GetZellFilter() == 1) {
        if (m.GetAktElement() == nullptr) {
            ShowMeldung(kUMatrixZellFilterMeldung);
            if (m_pDetail != nullptr) m_pDetail->ShowUnt(nullptr, 1, {});
            return;
        }
        Refresh();
        t = m_pForm->GetUntIndex();
    }
    m.GetZellUnt(datenZeile, t, datenSpalte, unt, true);
    if (m_pDetail != nullptr) m_pDetail->ShowUnt(unt, 0, m.GetZellText(datenZeile, datenSpalte, t));
    TheDaten().m_nHilfeKontext = kHilfeKontext;
    if (unt != nullptr && isActiveWindow()) {
        TheDaten().m_pAktUnt = unt;
        if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, kHintAktUnt, unt);
    }
    VorschlagNachfuehren(datenZeile, datenSpalte, t, unt);
    if (m.m_bVergleich == 0) MarkUnt(unt);
}

void CUMatrixGridView::VorschlagNachfuehren(int zeile, int spalte, int position, CUnt* unt)
{
    // An open teacher proposal follows the teacher of the cell's lesson.
    if (CUMatrix::Opt().m_cZellArt != 'L') return;
    CLeVorschlagDlg* vorschlag = LehrerVorschlag();
    if (vorschlag == nullptr) return;
    CUMatrix& m = TheUMatrix();
    const CElement* lehrer = TheDaten().FindElement(m.GetZellText(zeile, spalte, position), "L", CDaten::kFindExakt);
    vorschlag->SetUnt(unt != nullptr ? unt->FindElementPos(lehrer, 'L', 0) : 0, unt, nullptr);
    m.SetAktIndex(position);
}

CLeVorschlagDlg* CUMatrixGridView::LehrerVorschlag() const
{
    // The proposal belongs to the window the pane stands in.
    QMdiSubWindow* rahmen = FensterRahmen();
    return rahmen != nullptr ? rahmen->findChild<CLeVorschlagDlg*>("CLeVorschlagDlg", Qt::FindDirectChildrenOnly) : nullptr;
}

void CUMatrixGridView::OnStartEdit(int zeile, int spalte) { m_strVorher = m_pGrid->GetTextMatrix(zeile, spalte); }

void CUMatrixGridView::OnValidateEdit(int /*zeile*/, int /*spalte*/, bool& abbrechen)
{
    if (m_pGrid->GetEditText() == m_strVorher) return;
    // A refused right cancels the edit in the cell; nothing is written later.
    CUnt* unt = GetAktUnt();
    const int recht = unt != nullptr ? CDbTabUser::CheckEdit(*unt, CDb::kAktionUnt, 0, CDb::kModusNeu)
                                     : CDbTabUser::CheckEdit(nullptr, CDb::kAktionUnt, 0, CDb::kModusNeu);
    if (recht == 0) abbrechen = true;
}

void CUMatrixGridView::OnAfterEdit(int zeile, int spalte)
{
    if (m_bBeschaeftigt) return;
    CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const std::string text = m_pGrid->GetTextMatrix(zeile, spalte);
    if (text == m_strVorher) return;
    const int datenZeile = zeile - o.m_nKopfZeilen;
    const int datenSpalte = spalte - o.m_nKopfSpalten;
    if (text.empty()) {
        if (ShowMeldung(kUMatrixLoeschenFrage, {}, 0, {}, 0, MB_YESNO) != IDNO) {
            CUnt* unt = GetAktUnt();
            if (unt != nullptr && CDbTabUser::CheckEdit(*unt, CDb::kAktionUnt, 0, CDb::kModusLoeschen) != 0) {
                unt->m_nFlags2 |= CUnt::kGeloescht;
                if (GetUntListe() != nullptr) GetUntListe()->SetAenderung(CUntListe::kGeaendert);
                MarkDokumentGeaendert();
            }
        }
        Refresh();
        return;
    }
    // Only an element where the cell showed "quantity/element": the lesson
    // keeps its hours.
    const std::size_t vorherStrich = m_strVorher.find('/');
    const bool nurElement = text.find('/') == std::string::npos && vorherStrich != std::string::npos && vorherStrich > 0;
    std::string name;
    int code = 0;
    if (!m.ParseZellEingabe(text, name, code)) {
        m_strVorher.clear();
        Refresh();
        return;
    }
    const int p = m_pForm != nullptr ? m_pForm->GetUntIndex() : 0;
    CUnt* unt = nullptr;
    m.GetZellUnt(datenZeile, p, datenSpalte, unt, false);
    bool geaendert = false;
    if (o.m_bNeuerUnt != 0 || unt == nullptr) {
        geaendert = m.NeuerUnt(datenZeile, datenSpalte, name, code) != nullptr;
    } else {
        CElement* element = TheDaten().FindElement(name, std::string(1, o.m_cZellArt), 0);
        geaendert = m.SetZellUnt(unt, datenZeile, datenSpalte, element, nurElement ? 0 : code);
    }
    if (geaendert) {
        if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, kHintAktUnt, nullptr);
        MarkDokumentGeaendert();
    }
    Refresh();
}

void CUMatrixGridView::OnDragDrop(int zeile, int spalte)
{
    CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const int startZeile = m_nZiehZeile;
    const int startSpalte = m_nZiehSpalte;
    m_nZiehZeile = m_nZiehSpalte = -1;
    const bool imDatenbereich = zeile >= o.m_nKopfZeilen && spalte >= o.m_nKopfSpalten && zeile < m_pGrid->GetRows() &&
                                spalte < m_pGrid->GetCols();
    if (!imDatenbereich || m.m_bPartner != 0) return;
    if (const CDragInfo* ziehen = GetCurrentDrag()) {
        // An element of the cell kind is entered into the cell as typed.
        if (ziehen->GetObjects().empty() || ziehen->GetKind() != o.m_cZellArt) return;
        m_strVorher = m_pGrid->GetTextMatrix(zeile, spalte);
        m_pGrid->SetTextMatrix(zeile, spalte, ziehen->GetObjects().front().second);
        SetAktuell(zeile, spalte);
        OnAfterEdit(zeile, spalte);
        return;
    }
    // A cell dragged inside the grid: the row and column of the target
    // with the start cell's element make a new lesson.
    if (startZeile < o.m_nKopfZeilen || startSpalte < o.m_nKopfSpalten || (zeile == startZeile && spalte == startSpalte)) return;
    CUnt* unt = nullptr;
    m.SetAktZelle(startZeile, startSpalte, unt);
    m.SetZellUnt(nullptr, zeile - o.m_nKopfZeilen, spalte - o.m_nKopfSpalten, nullptr, 0);
    SetAktuell(zeile, spalte);
    Refresh();
}

void CUMatrixGridView::OnColWidth(int spalte)
{
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const int breite = m_pGrid->GetColWidth(spalte);
    if (spalte < o.m_nKopfSpalten) {
        m_aKopfBreite[static_cast<std::size_t>(std::min(spalte, 1))] = breite;
        return;
    }
    m_nDatenBreite = breite;
    m_bBeschaeftigt = true;
    for (int c = o.m_nKopfSpalten; c < m_pGrid->GetCols(); ++c) {
        if (c != spalte && !m_pGrid->GetColHidden(c)) m_pGrid->SetColWidth(c, breite);
    }
    m_bBeschaeftigt = false;
}

void CUMatrixGridView::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/)
{
    if (sender == this || TheUMatrix().m_bVergleich != 0) return;
    if ((hint & kHintNeu) != 0 || (hint & CDaten::kHintUnterricht) != 0) {
        // The detail pane keeps its line across the refresh.
        if (m_pDetail != nullptr) m_pDetail->SaveAktZelle();
        Refresh();
        // The proposal takes the lesson of the cell as it is now.
        const CUMatrixOptionen& o = CUMatrix::Opt();
        const int zeile = GetZeile() - o.m_nKopfZeilen;
        const int spalte = GetSpalte() - o.m_nKopfSpalten;
        const int position = m_pForm != nullptr ? m_pForm->GetUntIndex() : 0;
        if (zeile >= 0 && spalte >= 0) {
            SetZellText(GetZeile(), GetSpalte(), zeile, spalte, position);
            CUnt* unt = nullptr;
            TheUMatrix().GetZellUnt(zeile, position, spalte, unt, true);
            VorschlagNachfuehren(zeile, spalte, position, unt);
            // With a proposal open for the cell's teachers the detail pane
            // goes on to the next line, whose teacher the cell then shows.
            if (m_pDetail != nullptr && CUMatrix::Opt().m_cZellArt == 'L' && LehrerVorschlag() != nullptr) {
                m_pDetail->NextZeile();
            }
        }
    }
    if (m_fnLayoutHinweis) m_fnLayoutHinweis(hint);
}

void CUMatrixGridView::OnActivateView()
{
    if (TheUMatrix().m_bVergleich != 0) return;
    Refresh();
}

void CUMatrixGridView::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    // The pane's own sizing while the window is set up changes nothing the
    // document keeps.
    if (m_bEingerichtet && ereignis->spontaneous()) MarkDokumentGeaendert();
}
