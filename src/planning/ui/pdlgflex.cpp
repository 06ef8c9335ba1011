// The planning grid view: set-up of the control, drawing the planning
// grid's cells, and the control's events handed to the planning grid.

#include "planning/ui/pdlgflex.h"

#include <algorithm>
#include <chrono>
#include <string>

#include <QMenu>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "grid/farbtabelle.h"
#include "grid/gridwert.h"
#include "grid/ui/vsflexgridex.h"
#include "document/hdoc.h"
#include "base/statusleiste.h"
#include "model/daten.h"
#include "model/modellglobale.h"
#include "model/raum.h"
#include "model/zeitraster.h"
#include "planning/minutpdlg.h"
#include "planning/pdlg.h"
#include "planning/pdlgstp.h"
#include "planning/planbefehle.h"
#include "planning/planbefehlstatus.h"
#include "planning/raumlehrerfenster.h"
#include "planning/ui/pdlgpopup.h"

namespace {

// Standard cell sizes in twips before the zoom.
constexpr int kPDlgSpaltenBreite = 330;
constexpr int kPDlgZeilenHoehe = 255;
constexpr int kPDlgNamenBreite = 900;
// Windows key codes of the keys handled here.
constexpr short kPDlgTastePos1 = 0x24;
constexpr short kPDlgTasteEnde = 0x23;
constexpr short kPDlgTasteEinfg = 0x2D;
constexpr short kPDlgTasteF3 = 0x72;
constexpr short kPDlgTasteF7 = 0x76;
constexpr short kPDlgTasteF8 = 0x77;
constexpr short kPDlgTasteR = 0x52;

long long PDlgFlexUhr()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

CPDlgFlex::CPDlgFlex(CPDlg& grid, CHDoc* doc, QWidget* parent)
    : QWidget(parent), m_Grid(grid), m_pDoc(doc), m_fnUhr(&PDlgFlexUhr)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGitter = new CVSFlexGridEx(this);
    layout->addWidget(m_pGitter);
    m_Grid.SetSicht(this);
    // The time-request colours: entries 0, 1, 2, 6, 5 and 4 of the table.
    const CFarbTabelle farben = CFarbTabelle::Zeitwunsch();
    constexpr std::array<int, 6> kEintraege{0, 1, 2, 6, 5, 4};
    for (std::size_t i = 0; i < kEintraege.size(); ++i) m_Grid.m_aWunschFarben[i] = farben.GetFarbe(kEintraege[i]);

    connect(m_pGitter, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int, int) { OnCellChange(); });
    connect(m_pGitter, &CVSFlexGrid::vorMausDruck, this,
            [this](short taste, short shift, float, float, bool& abbrechen) { OnBeforeMouseDown(taste, shift, abbrechen); });
    connect(m_pGitter, &CVSFlexGrid::mausBewegt, this, [this](short taste, short, float, float) { OnMouseMove(taste); });
    connect(m_pGitter, &CVSFlexGrid::mausHoch, this, [this](short, short shift, float, float) { OnMouseUp(shift); });
    connect(m_pGitter, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short shift) { OnKeyDown(taste, shift); });
    connect(m_pGitter, &CVSFlexGrid::tasteHoch, this, [this](short& taste, short shift) { OnKeyUp(taste, shift); });
    m_pGitter->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pGitter, &QWidget::customContextMenuRequested, this, [this](const QPoint& ort) { OnContextMenu(ort); });

    // The grid's set-up with its events suppressed.
    ChangeGridState(kEreignisseAus);
    m_pGitter->InitStandardStyle();
    m_pGitter->SetFillStyle(0);
    m_pGitter->SetFocusRect(0);
    SetupGrid();
    m_Grid.Rebuild();
    GridNeuZeichnen();
    SyncCurrentCell();
    ChangeGridState(kEreignisseZurueck);
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

CPDlgFlex::~CPDlgFlex()
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    if (m_Grid.GetSicht() == this) m_Grid.SetSicht(nullptr);
}

int CPDlgFlex::ChangeGridState(int flags)
{
    const int vorher = m_Zeichnen.Top();
    if ((flags & kZeichnenAn) != 0) m_Zeichnen.Push(1);
    if ((flags & kZeichnenAus) != 0) m_Zeichnen.Push(0);
    if ((flags & kZeichnenZurueck) != 0) m_Zeichnen.Pop();
    if (m_Zeichnen.Top() != vorher) m_pGitter->SetRedraw(m_Zeichnen.Top());
    if ((flags & kEreignisseAus) != 0) m_Unterdrueckung.Push(1);
    if ((flags & kEreignisseAn) != 0) m_Unterdrueckung.Push(0);
    if ((flags & kEreignisseZurueck) != 0) m_Unterdrueckung.Pop();
    return m_Unterdrueckung.Top();
}

void CPDlgFlex::SetupGrid()
{
    CVSFlexGridEx& g = *m_pGitter;
    int spalten = 0;
    int feste = 0;
    int erste = 0;
    m_Grid.GetGridSize(spalten, feste, erste);
    const bool dialog = m_Grid.IstDialogArt();
    const int zeilen = dialog ? std::max(3, m_Grid.GetZeilenBenutzt()) : m_Grid.GetRaster().m_nStundenProTag + 1;
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetRows(zeilen);
    g.SetCols(spalten);
    g.SetFixedRows(feste);
    g.SetFixedCols(dialog ? CPDlg::kFesteSpalten : 1);
    const CPDlgFenster::Einstellungen& e = m_Grid.GetFenster().m_Einstellungen;
    const int breite = kPDlgSpaltenBreite * e.nSpaltenZoom / 100;
    const int hoehe = kPDlgZeilenHoehe * e.nZeilenZoom / 100;
    for (int s = 0; s < spalten; ++s) g.SetColWidth(s, s < g.GetFixedCols() ? kPDlgNamenBreite / (dialog ? 2 : 1) : breite);
    for (int z = 0; z < zeilen; ++z) g.SetRowHeight(z, hoehe);
    if (dynamic_cast<const CPDlgMinut*>(&m_Grid) != nullptr) SetupMinutenGrid();
    FillHeadings();
    m_bEingerichtet = true;
}

void CPDlgFlex::FillHeadings()
{
    CVSFlexGridEx& g = *m_pGitter;
    const CZeitraster& schule = TheZeitraster();
    if (dynamic_cast<const CPDlgMinut*>(&m_Grid) != nullptr) {
        FillMinutenKopf();
        return;
    }
    if (m_Grid.IstDialogArt()) {
        for (int slot = 1; slot <= m_Grid.GetPeriodenSpalten(); ++slot) {
            const CZrStunde* stunde = m_Grid.GetSlotRecord(slot);
            const bool tagesAnfang = (stunde->m_nMarken & CPDlg::kTagAnfang) == CPDlg::kTagAnfang;
            g.SetTextMatrix(0, slot + 1, tagesAnfang ? stunde->m_strTag : std::string());
            g.SetTextMatrix(1, slot + 1, schule.GetStundenLabel(stunde->m_nPeriode));
        }
        return;
    }
    for (int tag = 1; tag <= m_Grid.GetRaster().GetTage(); ++tag) {
        const CZrStunde* stunde = schule.FindStunde(tag, 1);
        g.SetTextMatrix(0, tag, stunde != nullptr ? stunde->m_strTag : std::string());
    }
    for (int periode = 1; periode < g.GetRows(); ++periode) g.SetTextMatrix(periode, 0, schule.GetStundenLabel(periode));
}

void CPDlgFlex::GridNeuZeichnen()
{
    if (!m_bEingerichtet) return;
    CVSFlexGridEx& g = *m_pGitter;
    ChangeGridState(kZeichnenAus | kEreignisseAus);
    const auto zelle = [&g](int zeile, int spalte, const CPDlgZellBild& bild) {
        g.SetTextMatrix(zeile, spalte, bild.strText);
        g.SetCell(grid::Zelle::Hintergrund, zeile, spalte, zeile, spalte, CGridWert(static_cast<std::int32_t>(bild.nHintergrund)));
        g.SetCell(grid::Zelle::Vordergrund, zeile, spalte, zeile, spalte, CGridWert(static_cast<std::int32_t>(bild.nText)));
        g.SetCellBitmap(zeile, spalte, bild.nBitmap);
    };
    if (dynamic_cast<const CPDlgMinut*>(&m_Grid) != nullptr) {
        MinutenNeuZeichnen();
    } else if (m_Grid.IstDialogArt()) {
        g.SetRows(std::max(3, m_Grid.GetZeilenBenutzt()));
        for (int zeile = CPDlg::kErsteDatenZeile; zeile < m_Grid.GetZeilenBenutzt(); ++zeile) {
            const CPDlgZeile& z = m_Grid.Zeile(zeile);
            g.SetTextMatrix(zeile, 0, z.strLabel);
            g.SetTextMatrix(zeile, 1, z.strName);
            for (int slot = 1; slot <= m_Grid.GetPeriodenSpalten(); ++slot) {
                zelle(zeile, slot + 1, m_Grid.PaintCell(z, m_Grid.Feld(zeile, slot), false));
            }
        }
    } else {
        const CPDlgZeile& z = m_Grid.Zeile(0);
        for (int slot = 1; slot <= m_Grid.GetPeriodenSpalten(); ++slot) {
            int spalte = 0;
            int zeile = 0;
            m_Grid.SlotToCell(slot, spalte, zeile);
            if (zeile < g.GetRows() && spalte < g.GetCols()) zelle(zeile, spalte, m_Grid.PaintCell(z, m_Grid.Feld(0, slot), false));
        }
    }
    SyncCurrentCell();
    RahmenZeichnen();
    ChangeGridState(kZeichnenZurueck | kEreignisseZurueck);
    // After every full redraw the magnifier shows the current cell again.
    m_Grid.UpdateLupe();
}

void CPDlgFlex::SyncCurrentCell()
{
    CVSFlexGridEx& g = *m_pGitter;
    const int zeile = std::min(m_Grid.m_nAktZeile, g.GetRows() - 1);
    const int spalte = std::min(m_Grid.m_nAktSpalte, g.GetCols() - 1);
    if (g.GetRow() == zeile && g.GetCol() == spalte) return;
    ChangeGridState(kEreignisseAus);
    g.SetRow(zeile);
    g.SetCol(spalte);
    ChangeGridState(kEreignisseZurueck);
}

void CPDlgFlex::AktZelleAbgleichen()
{
    SyncCurrentCell();
    RahmenZeichnen();
}

void CPDlgFlex::RahmenZeichnen()
{
    // The minute grid marks its target in the lesson row's colours.
    if (!m_bEingerichtet || dynamic_cast<const CPDlgMinut*>(&m_Grid) != nullptr) return;
    CVSFlexGridEx& g = *m_pGitter;
    if (g.GetRows() < 1 || g.GetCols() < 1) return;
    ChangeGridState(kEreignisseAus);
    const int zeile = g.GetRow();
    const int spalte = g.GetCol();
    const int zeileSel = g.GetRowSel();
    const int spalteSel = g.GetColSel();
    // The frames drawn before go, and the period headings get their colour back.
    constexpr int kJedeZelleEntfernen = 0x01 | 0x04;
    g.DrawRangeBorder(0, 0, g.GetRows() - 1, g.GetCols() - 1, 0, kJedeZelleEntfernen);
    const auto kopf = [&g](int s1, int s2, std::uint32_t farbe) {
        if (g.GetRows() > 1 && s1 < g.GetCols()) {
            g.SetCell(grid::Zelle::Hintergrund, 1, s1, 1, std::min(s2, g.GetCols() - 1), CGridWert(static_cast<std::int32_t>(farbe)));
        }
    };
    if (m_Grid.IstDialogArt()) kopf(CPDlg::kFesteSpalten, g.GetCols() - 1, g.GetBackColorFixed());
    for (const CPDlgRahmen& r : m_Grid.GetRahmen()) {
        if (r.nZeile2 >= g.GetRows() || r.nSpalte2 >= g.GetCols()) continue;
        if (r.bNurLinks) {
            g.Select(r.nZeile1, r.nSpalte1, r.nZeile2, r.nSpalte2);
            g.CellBorder(r.nFarbe, 1, -1, -1, -1, -1, -1);
        } else {
            g.DrawRangeBorder(r.nZeile1, r.nSpalte1, r.nZeile2, r.nSpalte2, r.nFarbe, r.bDick ? 2 : 0);
        }
        if (r.bKopf) kopf(r.nSpalte1, r.nSpalte2, r.nFarbe);
    }
    // The control's current cell and selection stay as the user left them.
    g.Select(zeile, spalte, zeileSel, spalteSel);
    ChangeGridState(kEreignisseZurueck);
}

void CPDlgFlex::ZelleZeigen(int zeile, int spalte)
{
    CVSFlexGridEx& g = *m_pGitter;
    g.ShowCell(std::min(zeile, g.GetRows() - 1), std::min(spalte, g.GetCols() - 1));
}

void CPDlgFlex::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/)
{
    if (sender == this || !m_bEingerichtet || m_Grid.IstZeichnend()) return;
    bool neu = false;
    CUnt* aktuell = TheDaten().m_pAktUnt;
    if ((hint & kHintUnt) != 0 && !m_Grid.m_bUntHalten && aktuell != nullptr && aktuell != m_Grid.GetFirstUnt()) {
        m_Grid.SetUntListe(aktuell);
        neu = true;
    }
    if ((hint & (kHintDaten | kHintNeu)) != 0) neu = true;
    if ((hint & kHintZustand) != 0) m_Grid.StoreToDescriptor();
    if ((hint & kHintElement) != 0 && !m_Grid.IstDialogArt()) {
        CElement* element = TheDaten().GetAktElement('K');
        if (element != nullptr && static_cast<CPDlgStp&>(m_Grid).FillGrid(element)) neu = true;
    }
    if (!neu) return;
    m_Grid.Rebuild();
    GridNeuZeichnen();
}

void CPDlgFlex::OnCellChange()
{
    if (m_Unterdrueckung.Top() == 1) return;
    ChangeGridState(kEreignisseAus);
    if (m_Grid.GotoCell(m_pGitter->GetRow(), m_pGitter->GetCol(), CPDlg::kRahmenNeu)) {
        ShowAlert(GetModellStatusLeiste(), m_Grid.StatusText(), 0);
        // An open room window follows the cell.
        if (m_Grid.GetRaumFenster().pRaum != nullptr) m_Grid.OpenRaumFenster(1);
        // The current slot's frames follow the cell.
        RahmenZeichnen();
    }
    if (m_fnZellWechsel) m_fnZellWechsel();
    ChangeGridState(kEreignisseZurueck);
}

void CPDlgFlex::OnBeforeMouseDown(short taste, short shift, bool& abbrechen)
{
    m_bStrg = (shift & grid::kStrg) != 0;
    if (taste != grid::kTasteLinks) return;
    const CVSFlexGridEx& g = *m_pGitter;
    m_bZiehStart = m_Grid.OnMouseDown(g.GetMouseRow(), g.GetMouseCol(), g.GetRow(), g.GetCol(), g.GetRowSel(), g.GetColSel());
    // A drag keeps the selection as it is.
    if (m_bZiehStart) abbrechen = true;
}

void CPDlgFlex::OnMouseMove(short taste)
{
    if ((taste & grid::kTasteLinks) == 0 || !m_bZiehStart) return;
    if (!m_Grid.IstZeichnend()) {
        m_Grid.ExtendSelection();
        ChangeGridState(kEreignisseAus);
    }
    m_Grid.OnMouseMove(m_pGitter->GetMouseRow(), m_pGitter->GetMouseCol(), m_fnUhr());
}

void CPDlgFlex::OnMouseUp(short shift)
{
    m_bStrg = (shift & grid::kStrg) != 0;
    if (!m_bZiehStart) return;
    m_bZiehStart = false;
    if (!m_Grid.IstZeichnend()) return;
    ChangeGridState(kEreignisseZurueck);
    m_Grid.OnMouseUp(m_pGitter->GetMouseRow(), m_pGitter->GetMouseCol());
}

void CPDlgFlex::OnKeyDown(short& taste, short shift)
{
    const bool strg = (shift & grid::kStrg) != 0;
    m_bStrg = strg;
    const bool umschalt = (shift & grid::kUmschalt) != 0;
    if (taste == kPDlgTastePos1) {
        m_Grid.MoveInDay(0, CPDlg::kTagesAnfang);
    } else if (taste == kPDlgTasteEnde) {
        m_Grid.MoveInDay(0, CPDlg::kTagesEnde);
    } else if (taste == grid::kTasteEnter && strg) {
        Befehl(umschalt ? 31013 : 31014);
    } else if (taste == kPDlgTasteEinfg) {
        Befehl(31006);
    } else if (taste == grid::kTasteEntf && !umschalt) {
        Befehl(31007);
    } else if ((taste == kPDlgTasteR && strg) || (taste == kPDlgTasteF3 && strg)) {
        Befehl(31011);
    } else if (taste == kPDlgTasteF7) {
        Befehl(31017);
    } else if (taste == kPDlgTasteF8) {
        // only on a room row whose room has an alternative room
        const CElement* element = m_Grid.GetZeilenElement();
        const auto* raum = dynamic_cast<const CRaum*>(element);
        if (raum != nullptr && raum->GetAusweichraum() != nullptr) Befehl(31010);
    } else {
        return;
    }
    taste = 0;
}

void CPDlgFlex::OnKeyUp(short& taste, short shift)
{
    if (taste == grid::kTasteEntf && (shift & grid::kUmschalt) != 0) {
        Befehl(31008);
        taste = 0;
    }
}

void CPDlgFlex::SetBefehle(CPDlgBefehle* befehle, std::function<void(int)> fenster)
{
    m_pBefehle = befehle;
    m_fnFensterBefehl = std::move(fenster);
}

void CPDlgFlex::Befehl(int befehl, bool umschalt)
{
    if (m_pBefehle == nullptr) return;
    const CVSFlexGridEx& g = *m_pGitter;
    m_Grid.SetSteuerAuswahl(g.GetRow(), g.GetCol(), g.GetRowSel(), g.GetColSel());
    if (!m_pBefehle->Ausfuehren(befehl, umschalt)) {
        if (befehl == 31020) {
            OpenEinstellungen();
        } else if (RaumLehrerBefehl(m_Grid, befehl)) {
            // the room or teacher window has the focus now
        } else if (m_fnFensterBefehl) {
            m_fnFensterBefehl(befehl);
        }
    }
    GridNeuZeichnen();
    if (m_fnZellWechsel) m_fnZellWechsel();
}

void CPDlgFlex::FillPopup(QMenu& menu)
{
    if (m_pBefehle == nullptr) return;
    const CVSFlexGridEx& g = *m_pGitter;
    m_Grid.SetSteuerAuswahl(g.GetRow(), g.GetCol(), g.GetRowSel(), g.GetColSel());
    PDlgPopupFuellen(menu, m_pBefehle->Lage(), [this](int befehl) { Befehl(befehl); });
}

void CPDlgFlex::OnContextMenu(const QPoint& ort)
{
    QMenu menu(this);
    FillPopup(menu);
    if (!menu.isEmpty()) menu.exec(m_pGitter->mapToGlobal(ort));
}

void CPDlgFlex::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    if (!m_bEingerichtet || m_Grid.IstDialogArt()) return;
    // The planning timetable stretches its day columns over the window.
    CVSFlexGridEx& g = *m_pGitter;
    const int tage = g.GetCols() - 1;
    if (tage < 1) return;
    const int breite0 = CVSFlexGrid::TwipsToPixelX(g.GetColWidth(0));
    const int minimum = kPDlgSpaltenBreite * m_Grid.GetFenster().m_Einstellungen.nSpaltenZoom / 100;
    const int pixel = std::max(0, (ereignis->size().width() - breite0) / tage);
    const int twips = std::max(minimum, pixel * 1440 / std::max(1, CVSFlexGrid::PixelProZollX()));
    for (int s = 1; s <= tage; ++s) g.SetColWidth(s, twips);
}
