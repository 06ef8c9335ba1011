// The grid pane of the lesson matrix window: set-up, drawing, filters,
// sums and the enable rules of its commands; its events are in
// umatrixgrid_ereignisse.cpp, its settings in umatrixgrid_einstellungen.cpp.

#include "input/ui/umatrixgrid.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QApplication>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QVBoxLayout>

#include "base/schrift.h"
#include "base/standardbefehle.h"
#include "base/texttabelle.h"
#include "base/ui/schriftqt.h"
#include "base/werttext.h"
#include "input/fenster_untmatrix.h"
#include "document/hdoc.h"
#include "grid/ansichtseinstellungen.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "input/umatrix.h"
#include "input/umatrixbericht.h"
#include "model/elementptrliste.h"
#include "input/umatrixeinstellungen.h"
#include "input/ui/umatrixeinstdlg.h"
#include "input/ui/umatrixpanes.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/umatrixoptionen.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"

namespace {

constexpr int kUMatrixTitel = 16511;
constexpr int kUMatrixVergleichTitel = 40060;
constexpr std::uint32_t kUMatrixText = 0x000000;
constexpr std::uint32_t kUMatrixHintergrund = 0xFFFFFF;
// The sum sign where the sum row and the sum column meet.
constexpr std::string_view kUMatrixSummenZeichen = "\xCE\xA3";

}  // namespace

CUMatrixGridView::CUMatrixGridView(CHDoc* doc, QWidget* parent)
    : QWidget(parent), m_pDoc(doc != nullptr ? doc : CHDoc::GetAktuell()),
      m_pSpeicher(std::make_unique<CGridEinstellungen>()),
      m_pDruckZeilen(std::make_unique<CElementPtrListe>(' ')),
      m_pDruckSpalten(std::make_unique<CElementPtrListe>(' '))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new CVSFlexGridEx(this);
    layout->addWidget(m_pGrid);
    m_pSpeicher->SetSection(kUMatrixAbschnitt);
    LoadLayout();
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
    Verbinden();
    m_fnDialog = [](QDialog& dialog) { return dialog.exec(); };
}

CUMatrixGridView::~CUMatrixGridView()
{
    SaveLayout();
    AlleSpeichern();
    if (m_pDoc != nullptr && CHDoc::GetAktuell() == m_pDoc) m_pDoc->RemoveView(this);
}

void CUMatrixGridView::SetPanes(CUMatrixFormView* form, CUMatrixDetailView* detail)
{
    m_pForm = form;
    m_pDetail = detail;
}

void CUMatrixGridView::Verbinden()
{
    CVSFlexGridEx& g = *m_pGrid;
    connect(&g, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int, int) { OnEnterCell(); });
    connect(&g, &CVSFlexGrid::beginnBearbeiten, this, [this](int zeile, int spalte, bool&) { OnStartEdit(zeile, spalte); });
    connect(&g, &CVSFlexGrid::vorBearbeiten, this, [this](int zeile, int spalte, bool& abbrechen) {
        // Headings and sums are no entries.
        const CUMatrixOptionen& o = CUMatrix::Opt();
        if (zeile < o.m_nKopfZeilen || spalte < o.m_nKopfSpalten) abbrechen = true;
    });
    connect(&g, &CVSFlexGrid::pruefeBearbeitung, this,
            [this](int zeile, int spalte, bool& abbrechen) { OnValidateEdit(zeile, spalte, abbrechen); });
    connect(&g, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) { OnAfterEdit(zeile, spalte); });
    connect(&g, &CVSFlexGrid::nachGroesse, this, [this](int, int spalte) { OnColWidth(spalte); });
    // A cell dragged with the left button inside the grid, or an element
    // of the program's drag, is dropped on a cell.
    connect(&g, &CVSFlexGrid::mausRunter, this, [this](short taste, short shift, float x, float y) {
        if (m_pGrid->OnMouseDownDrag(taste, shift, x, y, -1)) {
            m_nZiehZeile = m_pGrid->GetMouseRow();
            m_nZiehSpalte = m_pGrid->GetMouseCol();
        }
    });
    connect(&g, &CVSFlexGrid::mausBewegt, this,
            [this](short taste, short shift, float x, float y) { m_pGrid->OnMouseMoveDrag(taste, shift, x, y); });
    connect(&g, &CVSFlexGrid::mausHoch, this,
            [this](short taste, short shift, float x, float y) { m_pGrid->OnMouseUpDrag(taste, shift, x, y); });
    connect(&g, &CVSFlexGrid::abgelegt, this, [this](const QMimeData*, int&, short, short, float, float) {
        OnDragDrop(m_pGrid->GetMouseRow(), m_pGrid->GetMouseCol());
    });
    // The Delete key deletes the lessons of the marked cells.
    connect(&g, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short) {
        if (taste != kEntfTaste) return;
        taste = 0;
        if (BefehlFrei(kLoeschenBefehl).value_or(false)) OnLoeschen();
    });
    connect(&g, &CVSFlexGrid::tasteBearbeiten, this, [this](int, int, short& taste, short) {
        const char art = CUMatrix::Opt().m_cZellArt;
        if (art != ' ') m_pGrid->OnKeyPressEdit(art, &taste, -1);
    });
}

void CUMatrixGridView::OnInitialUpdate()
{
    CGridEinstellungen& s = Speicher();
    s.LoadCurrent();
    if (s.m_bKeineListe != 0) {
        AlleSpeichern();
    } else {
        s.LoadPrintLayout();
        s.LoadPaneHeights();
        s.LoadWindowRect(s.m_Fenster);
        s.LoadGridFont();
        s.LoadDruckFont();
        s.LoadDrucker();
        LoadOptionen();
    }
    FillEinstellungenCombo();
    Refresh();
    CVSFlexGridEx& g = *m_pGrid;
    for (int c = 0; c < g.GetCols(); ++c) g.SetColAlignment(c, 1);
    if (m_nZeilenHoehe > 0) {
        for (int r = 0; r < g.GetRows(); ++r) g.SetRowHeight(r, m_nZeilenHoehe);
    }
    g.SetFocusRect(0);
    g.SetEditable(TheUMatrix().m_bPartner != 0 ? 0 : 2);
    g.SetScrollTrack(true);
    const CUMatrixOptionen& o = CUMatrix::Opt();
    if (TheUMatrix().IsLeer()) {
        SetAktuell(0, 0);
    } else {
        SetAktuell(o.m_nKopfZeilen, o.m_nKopfSpalten);
    }
    TheDaten().m_nHilfeKontext = kHilfeKontext;
    CQtSchriftKontext kontext(*this);
    g.SetFontFromHelper(TheUntMatrixFenster().GridSchrift(), kontext);
    const CFensterUntMatrix& f = TheUntMatrixFenster();
    if (f.m_bZeilenFilter != 0 || f.m_bSpaltenFilter != 0 || f.m_bZellFilter != 0) Refresh();
    m_bEditRecht = CDbTabUser::HatRecht(231, 0, 130);
    m_bEingerichtet = true;
}

void CUMatrixGridView::SetAktuell(int zeile, int spalte)
{
    m_bBeschaeftigt = true;
    m_pGrid->SetRow(zeile);
    m_pGrid->SetCol(spalte);
    m_nAktZeile = zeile;
    m_nAktSpalte = spalte;
    m_bBeschaeftigt = false;
}

QMdiSubWindow* CUMatrixGridView::FensterRahmen() const
{
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* rahmen = qobject_cast<QMdiSubWindow*>(w)) return rahmen;
    }
    return nullptr;
}

int CUMatrixGridView::GetZeile() const { return m_pGrid->GetRow(); }

int CUMatrixGridView::GetSpalte() const { return m_pGrid->GetCol(); }

CUnt* CUMatrixGridView::GetAktUnt()
{
    const CUMatrixOptionen& o = CUMatrix::Opt();
    CUnt* unt = nullptr;
    const int position = m_pForm != nullptr ? m_pForm->GetUntIndex() : 0;
    TheUMatrix().GetZellUnt(GetZeile() - o.m_nKopfZeilen, position, GetSpalte() - o.m_nKopfSpalten, unt, false);
    return unt;
}

void CUMatrixGridView::Titel(const std::string& text) const
{
    if (m_fnTitel) m_fnTitel(text);
}

// ---- building ----

void CUMatrixGridView::Refresh()
{
    CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const CFensterUntMatrix& f = TheUntMatrixFenster();
    const int zeile = GetZeile();
    const int spalte = GetSpalte();
    m.Clear();
    m.Build(false);
    m.CalcZeilenSummen();
    m.CalcSpaltenSummen();
    BuildGrid(false);
    if (!m.IsLeer()) {
        if (zeile < o.m_nKopfZeilen || spalte < o.m_nKopfSpalten || zeile >= m_pGrid->GetRows() ||
            spalte >= m_pGrid->GetCols()) {
            SetAktuell(o.m_nKopfZeilen, o.m_nKopfSpalten);
        } else {
            SetAktuell(zeile, spalte);
        }
        m_nAktZeile = GetZeile();
        m_nAktSpalte = GetSpalte();
        CUnt* unt = nullptr;
        m.SetAktZelle(m_nAktZeile, m_nAktSpalte, unt);
        const int datenZeile = m_nAktZeile - o.m_nKopfZeilen;
        const int datenSpalte = m_nAktSpalte - o.m_nKopfSpalten;
        if (m_pForm != nullptr) {
            m_pForm->FillUntListe(datenZeile, datenSpalte, 0);
            m_pForm->ShowKoepfe(datenZeile, datenSpalte);
        }
        const int p = m_pForm != nullptr ? m_pForm->GetUntIndex() : 0;
        m.GetZellUnt(datenZeile, p, datenSpalte, unt, true);
        if (m_pDetail != nullptr) m_pDetail->ShowUnt(unt, 1, m.GetZellText(datenZeile, datenSpalte, p));
        if (m.m_bVergleich == 0) MarkUnt(unt);
        if (f.m_bZellFilter != 0) {
            m.Build(true);
            BuildGrid(true);
        }
        if (f.m_bZeilenFilter != 0) FilterLeere(0, true);
        if (f.m_bSpaltenFilter != 0) FilterLeere(1, true);
    } else {
        if (m_pForm != nullptr) m_pForm->ClearUntListe();
        if (m_pDetail != nullptr) m_pDetail->ShowUnt(nullptr, 1, {});
        SetAktuell(0, 0);
    }
}

void CUMatrixGridView::BuildGrid(bool filter)
{
    CVSFlexGridEx& g = *m_pGrid;
    const CUMatrixOptionen& o = CUMatrix::Opt();
    m_bBeschaeftigt = true;
    g.SetRedraw(0);
    g.Clear();
    FillKoepfe(true);
    FillKoepfe(false);
    FillZellen();
    g.SetFixedRows(std::min<int>(o.m_nKopfZeilen, g.GetRows()));
    g.SetFixedCols(std::min<int>(o.m_nKopfSpalten, g.GetCols()));
    // The sum sign where the sums meet.
    int zeichenZeile = -1;
    int zeichenSpalte = -1;
    if (o.m_nZeilenSumme > 0 && o.m_nSpaltenSumme > 0) {
        zeichenZeile = 1;
        zeichenSpalte = 1;
    } else if (o.m_nZeilenSumme > 0) {
        zeichenZeile = 0;
        zeichenSpalte = 1;
    } else if (o.m_nSpaltenSumme > 0) {
        zeichenZeile = 1;
        zeichenSpalte = 0;
    }
    if (zeichenZeile >= 0 && zeichenZeile < g.GetRows() && zeichenSpalte < g.GetCols()) {
        g.SetTextMatrix(zeichenZeile, zeichenSpalte, kUMatrixSummenZeichen);
        g.SetCellPropertyAt(grid::Zelle::Ausrichtung, zeichenZeile, zeichenSpalte, 3);
        g.SetCellPropertyAt(grid::Zelle::Fett, zeichenZeile, zeichenSpalte, 1);
    }
    for (int c = 0; c < std::min<int>(o.m_nKopfSpalten, g.GetCols()); ++c) {
        g.SetColWidth(c, m_aKopfBreite[static_cast<std::size_t>(std::min(c, 1))]);
    }
    g.SetRedraw(1);
    for (int c = o.m_nKopfSpalten; c < g.GetCols(); ++c) g.SetColWidth(c, m_nDatenBreite);
    m_bBeschaeftigt = false;
    // While comparing the comparison decides which lines show.
    if (TheUMatrix().m_bVergleich == 0) {
        FilterLeere(2, filter);
        AuswahlAnwenden();
    }
}

void CUMatrixGridView::AuswahlAnwenden()
{
    // Without a filter the form pane's element selections choose the lines.
    const CFensterUntMatrix& f = TheUntMatrixFenster();
    if (m_pForm == nullptr || f.m_bZeilenFilter != 0 || f.m_bSpaltenFilter != 0 || f.m_bZellFilter != 0) return;
    CVSFlexGridEx& g = *m_pGrid;
    const CUMatrixOptionen& o = CUMatrix::Opt();
    for (int r = o.m_nKopfZeilen; r < g.GetRows(); ++r) {
        if (!m_pForm->IstGewaehlt(true, r - o.m_nKopfZeilen + 1)) g.SetRowHidden(r, true);
    }
    for (int c = o.m_nKopfSpalten; c < g.GetCols(); ++c) {
        if (!m_pForm->IstGewaehlt(false, c - o.m_nKopfSpalten + 1)) g.SetColHidden(c, true);
    }
    FillZeilenSummen();
    FillSpaltenSummen();
}

void CUMatrixGridView::FillKoepfe(bool zeilen)
{
    CVSFlexGridEx& g = *m_pGrid;
    const CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    // Each heading stands over its own line: the header list holds the
    // same lines as the cell table.
    const CUMatrixKopfListe& koepfe = m.Koepfe(zeilen);
    const int n = static_cast<int>(koepfe.size());
    if (zeilen) {
        g.SetRows(n + o.m_nKopfZeilen);
    } else {
        g.SetCols(n + o.m_nKopfSpalten);
    }
    for (const CUMatrixKopf& kopf : koepfe) {
        if (zeilen) {
            g.SetTextMatrix(kopf.m_nIndex + o.m_nKopfZeilen, 0, kopf.m_strName);
        } else {
            g.SetTextMatrix(0, kopf.m_nIndex + o.m_nKopfSpalten, kopf.m_strName);
        }
    }
}

void CUMatrixGridView::FillZellen()
{
    CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    std::string titel = LinguaText(m.m_bVergleich != 0 ? kUMatrixVergleichTitel : kUMatrixTitel, m.m_bVergleich != 0 ? 2 : 1);
    // "Werte", "Unterrichts-Nummern" or "Stunden".
    titel += " - ";
    if (o.m_bWerte == 1) {
        titel += LinguaText(11001, 1);
    } else if (o.m_bUnr == 1) {
        titel += LinguaText(61015, 4);
    } else {
        titel += LinguaText(9043, 3);
    }
    Titel(titel);
    // Read-only while comparing and while serving as partner.
    m_pGrid->SetEditable(m.m_bPartner != 0 || m.m_bVergleich != 0 ? 0 : 2);
    ResetGridFarben();
    ClearZellen();
    if (m.m_bVergleich != 0) {
        VergleichFuellen();
        return;
    }
    const int zeilen = m.GetDatenZeilen();
    const int spalten = m.GetDatenSpalten();
    for (int r = 0; r < zeilen; ++r) {
        for (int c = 0; c < spalten; ++c) {
            if (m.GetZellUntAnzahl(r, c) > 0) SetZellText(r + o.m_nKopfZeilen, c + o.m_nKopfSpalten, r, c, 0);
        }
    }
    FillZeilenSummen();
    FillSpaltenSummen();
}

std::string CUMatrixGridView::SetZellText(int gridZeile, int gridSpalte, int zeile, int spalte, int position)
{
    const std::string text = ZellTextSchreiben(gridZeile, gridSpalte, zeile, spalte, position, false);
    if (!text.empty() && TheUMatrix().m_bVergleich == 0) SetZellFarben(gridZeile, gridSpalte, zeile, spalte, position);
    return text;
}

std::string CUMatrixGridView::SetZellTextVgl(int gridZeile, int gridSpalte, int zeile, int spalte, int position)
{
    return ZellTextSchreiben(gridZeile, gridSpalte, zeile, spalte, position, true);
}

std::string CUMatrixGridView::ZellTextSchreiben(int gridZeile, int gridSpalte, int zeile, int spalte, int position,
                                                bool partner)
{
    const CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    if (gridZeile < 0 || gridSpalte < 0 || gridZeile >= m_pGrid->GetRows() || gridSpalte >= m_pGrid->GetCols()) return {};
    if (m.GetZellStunden(zeile, spalte, partner) == 0 && m.GetZellTextAnzahl(zeile, spalte, partner) == 0) {
        m_pGrid->SetTextMatrix(gridZeile, gridSpalte, "");
        return {};
    }
    std::string menge;
    const CUMatrixZelle* zelle = m.GetZelle(zeile, spalte, partner);
    if (o.m_bWerte != 0) {
        menge = WertText(m.GetZellWert(zeile, spalte, partner), 2);
    } else if (o.m_bUnr != 0) {
        menge = std::to_string(m.GetZellUnr(zeile, spalte, position, partner));
    } else if (zelle != nullptr && position >= 0 && position < static_cast<int>(zelle->m_StdTexte.size())) {
        // The quantity of the lesson at the position: its hours text after
        // the lesson number ("12 / 2.5" shows "2.5").
        const std::string& std = zelle->m_StdTexte[static_cast<std::size_t>(position)];
        const std::size_t strich = std.find(" / ");
        menge = strich == std::string::npos ? std : std.substr(strich + 3);
    }
    const std::string text = menge + "/" + m.GetZellText(zeile, spalte, position, partner);
    m_pGrid->SetTextMatrix(gridZeile, gridSpalte, text);
    return text;
}

void CUMatrixGridView::SetZellFarben(int gridZeile, int gridSpalte, int zeile, int spalte, int position)
{
    CUMatrix& m = TheUMatrix();
    if (m.GetZellUntAnzahl(zeile, spalte) == 0 || GetUntListe() == nullptr) return;
    const CUnt* unt = GetUntListe()->FindByNr(m.GetZellUnr(zeile, spalte, position), 0);
    const CElement* element = m.FindZellElement(unt, zeile, spalte);
    std::optional<std::pair<std::uint32_t, std::uint32_t>> farben;
    if (element != nullptr && (element->m_nFlags1 & CElement::kEigeneFarben) != 0) {
        farben = std::pair{element->m_nVordergrund, element->m_nHintergrund};
    }
    // A lesson with its own colours shows them over the element's.
    if (unt != nullptr && (unt->m_nFlags2 & CUnt::kEigeneFarben) != 0) farben = std::pair{unt->m_nVordergrund, unt->m_nHintergrund};
    if (!farben) return;
    m_pGrid->SetCellPropertyAt(grid::Zelle::Vordergrund, gridZeile, gridSpalte, static_cast<int>(farben->first));
    m_pGrid->SetCellPropertyAt(grid::Zelle::Hintergrund, gridZeile, gridSpalte, static_cast<int>(farben->second));
}

bool CUMatrixGridView::IstZeileSichtbar(int gridZeile) const { return m_pGrid->GetRowHeight(gridZeile) != 0 && !m_pGrid->GetRowHidden(gridZeile); }

bool CUMatrixGridView::IstSpalteSichtbar(int gridSpalte) const { return m_pGrid->GetColWidth(gridSpalte) != 0 && !m_pGrid->GetColHidden(gridSpalte); }

void CUMatrixGridView::FilterLeere(int modus, bool flag)
{
    CVSFlexGridEx& g = *m_pGrid;
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const int kz = o.m_nKopfZeilen;
    const int ks = o.m_nKopfSpalten;
    const int hoehe = m_nZeilenHoehe > 0 ? m_nZeilenHoehe : -1;
    auto zeileZeigen = [&](int r, bool zeigen) {
        g.SetRowHidden(r, !zeigen);
        if (zeigen && hoehe > 0) g.SetRowHeight(r, hoehe);
    };
    auto spalteZeigen = [&](int c, bool zeigen) {
        g.SetColHidden(c, !zeigen);
        if (zeigen) g.SetColWidth(c, m_nDatenBreite);
    };
    g.SetRedraw(0);
    if (modus == 0) {
        for (int c = ks; c < g.GetCols(); ++c) spalteZeigen(c, !flag || !g.GetTextMatrix(GetZeile(), c).empty());
    } else if (modus == 1) {
        for (int r = kz; r < g.GetRows(); ++r) zeileZeigen(r, !flag || !g.GetTextMatrix(r, GetSpalte()).empty());
    } else {
        m_bLeereAus = flag;
        auto zeileLeer = [&](int r) {
            for (int c = ks; c < g.GetCols(); ++c) {
                if (!g.GetTextMatrix(r, c).empty()) return false;
            }
            return true;
        };
        auto spalteLeer = [&](int c) {
            for (int r = kz; r < g.GetRows(); ++r) {
                if (!g.GetTextMatrix(r, c).empty()) return false;
            }
            return true;
        };
        for (int r = kz; r < g.GetRows(); ++r) zeileZeigen(r, !flag || !zeileLeer(r));
        for (int c = ks; c < g.GetCols(); ++c) spalteZeigen(c, !flag || !spalteLeer(c));
    }
    if (flag && o.m_bLeereAusblenden != 0) {
        for (int r = kz; r < g.GetRows(); ++r) {
            bool leer = true;
            for (int c = ks; c < g.GetCols() && leer; ++c) leer = !IstSpalteSichtbar(c) || g.GetTextMatrix(r, c).empty();
            if (leer) zeileZeigen(r, false);
        }
        for (int c = ks; c < g.GetCols(); ++c) {
            bool leer = true;
            for (int r = kz; r < g.GetRows() && leer; ++r) leer = !IstZeileSichtbar(r) || g.GetTextMatrix(r, c).empty();
            if (leer) spalteZeigen(c, false);
        }
    }
    FillZeilenSummen();
    FillSpaltenSummen();
    g.SetRedraw(1);
}

void CUMatrixGridView::ResetGridFarben()
{
    CVSFlexGridEx& g = *m_pGrid;
    const CUMatrixOptionen& o = CUMatrix::Opt();
    if (g.GetRows() <= o.m_nKopfZeilen || g.GetCols() <= o.m_nKopfSpalten) return;
    for (int r = 0; r < g.GetRows(); ++r) g.SetRowHidden(r, false);
    for (int c = 0; c < g.GetCols(); ++c) g.SetColHidden(c, false);
    const int zeilen = g.GetRows() - 1;
    const int spalten = g.GetCols() - 1;
    g.SetCellProperty(grid::Zelle::Hintergrund, o.m_nKopfZeilen, o.m_nKopfSpalten, zeilen, spalten,
                      static_cast<int>(kUMatrixHintergrund));
    g.SetCellProperty(grid::Zelle::Vordergrund, o.m_nKopfZeilen, 0, zeilen, spalten, static_cast<int>(kUMatrixText));
    g.SetCellProperty(grid::Zelle::Fett, o.m_nKopfZeilen, 0, zeilen, spalten, 0);
}

void CUMatrixGridView::ClearZellen()
{
    CVSFlexGridEx& g = *m_pGrid;
    const CUMatrixOptionen& o = CUMatrix::Opt();
    for (int r = o.m_nKopfZeilen; r < g.GetRows(); ++r) {
        for (int c = o.m_nKopfSpalten; c < g.GetCols(); ++c) g.SetTextMatrix(r, c, "");
    }
}

void CUMatrixGridView::SetGitterLinien()
{
    CVSFlexGridEx& g = *m_pGrid;
    const CUMatrixOptionen& o = CUMatrix::Opt();
    if (g.GetRows() <= o.m_nKopfZeilen || g.GetCols() <= o.m_nKopfSpalten) return;
    const int zeile = g.GetRow();
    const int spalte = g.GetCol();
    g.SetFillStyle(1);
    g.Select(o.m_nKopfZeilen, o.m_nKopfSpalten, g.GetRows() - 1, g.GetCols() - 1);
    g.CellBorder(kGitterFarbe, 0, 0, 0, 0, 0, 0);
    g.SetFillStyle(0);
    g.Select(zeile, spalte);
}

void CUMatrixGridView::MarkUnt(const CUnt* unt)
{
    m_bBeschaeftigt = true;
    m_pGrid->SetRedraw(0);
    SetGitterLinien();
    if (unt != nullptr && (unt->m_aKoppZeilen.size() > 1 || unt->m_apKla.size() > 1)) {
        const CUMatrix& m = TheUMatrix();
        const CUMatrixOptionen& o = CUMatrix::Opt();
        for (int r = 0; r < m.GetDatenZeilen(); ++r) {
            for (int c = 0; c < m.GetDatenSpalten(); ++c) {
                if (!m.ZelleHatUnr(unt->m_nNummer, r, c)) continue;
                const int gz = r + o.m_nKopfZeilen;
                const int gs = c + o.m_nKopfSpalten;
                m_pGrid->DrawRangeBorder(gz, gs, gz, gs, kMarkierFarbe, 0);
            }
        }
    }
    m_pGrid->SetRedraw(1);
    m_bBeschaeftigt = false;
}

void CUMatrixGridView::SummenFuellen(bool zeilen)
{
    // Only what the filters leave visible counts.
    const CUMatrixOptionen& o = CUMatrix::Opt();
    SummenFuellen(zeilen, [this, &o](int zeile, int spalte) {
        return IstZeileSichtbar(zeile + o.m_nKopfZeilen) && IstSpalteSichtbar(spalte + o.m_nKopfSpalten);
    });
}

void CUMatrixGridView::SummenFuellen(bool zeilen, const std::function<bool(int, int)>& zaehlt)
{
    CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const int modus = zeilen ? o.m_nZeilenSumme : o.m_nSpaltenSumme;
    if (modus == 0 || m.IsLeer()) return;
    CVSFlexGridEx& g = *m_pGrid;
    const int linien = zeilen ? m.GetDatenZeilen() : m.GetDatenSpalten();
    for (int i = 0; i < linien; ++i) {
        const std::string text = m.LinienSumme(i, zeilen, zaehlt);
        if (zeilen && i + o.m_nKopfZeilen < g.GetRows() && g.GetCols() > 1) g.SetTextMatrix(i + o.m_nKopfZeilen, 1, text);
        if (!zeilen && i + o.m_nKopfSpalten < g.GetCols() && g.GetRows() > 1) g.SetTextMatrix(1, i + o.m_nKopfSpalten, text);
        m.SetKopfSumme(i, text, zeilen);
    }
}

void CUMatrixGridView::FillZeilenSummen() { SummenFuellen(true); }

void CUMatrixGridView::FillSpaltenSummen() { SummenFuellen(false); }

// ---- commands ----

std::optional<bool> CUMatrixGridView::BefehlFrei(int id) const
{
    const CUMatrix& m = TheUMatrix();
    const bool gesperrt = m.m_bVergleich != 0 || m.m_bPartner != 0;
    switch (id) {
        case 32039:
        case 32046: {
            if (gesperrt || m_bEditRecht == 0) return false;
            const CUMatrixOptionen& o = CUMatrix::Opt();
            return o.m_cZeilenArt != 'L' && o.m_cSpaltenArt != 'L';
        }
        case kEinstellungenBefehl:
        case kAnsichtBefehl:
        case kSpeichernUnterBefehl: return !gesperrt;
        case 32040:
        case 32041:
        case 32068:
        case 35009:
        case befehl::kKopieren: return !gesperrt && m_bEditRecht != 0;
        case kVergleichBefehl: return m.m_bPartner == 0;
        case kRestoreBefehl:
        case kDruckBefehl:
        case kVorschauBefehl: return true;
        default: return std::nullopt;
    }
}

bool CUMatrixGridView::BefehlAusfuehren(int id)
{
    // A command its enable rule switches off does nothing.
    if (const std::optional<bool> frei = BefehlFrei(id); frei.has_value() && !*frei) return true;
    switch (id) {
        case 32039: OnLehrerVorschlag(); return true;
        case 32040: OnKoppeln(); return true;
        case 32041: OnEntkoppeln(); return true;
        case 32046: OnVorjahresLehrer(); return true;
        case kLoeschenBefehl: OnLoeschen(); return true;
        case kVergleichBefehl:
            if (m_pForm != nullptr) m_pForm->OnVergleich();
            return true;
        case kRestoreBefehl: OnRestore(); return true;
        case 35009: OnEntkoppelnErweitert((QApplication::keyboardModifiers() & Qt::ControlModifier) != 0); return true;
        case befehl::kKopieren: OnEditCopy(); return true;
        case kDruckBefehl: Drucken(false); return true;
        case kVorschauBefehl: Drucken(true); return true;
        default: break;
    }
    if (id == kEinstellungenBefehl) {
        OnEinstellungen();
        return true;
    }
    if (id == kAnsichtBefehl) {
        OnEinstellungenDlg();
        return true;
    }
    if (id == kSpeichernUnterBefehl) {
        OnEinstellungenSpeichern();
        return true;
    }
    return false;
}

// ---- named settings and layout ----
