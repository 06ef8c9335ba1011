#include "app/ui/listenauswahl.h"

#include <QMdiArea>
#include <QResizeEvent>

#include "app/ui/katalogwerte.h"
#include "app/ui/mainframe.h"
#include "app/ui/stplisten.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/happ.h"
#include "base/texttabelle.h"
#include "base/ui/broadcast.h"
#include "base/ui/qttext.h"
#include "grid/ui/katalogdruck.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "report/bericht.h"

namespace {

constexpr std::string_view kListenAuswahlRahmen = "CChildFrameListenAuswahl";
constexpr std::string_view kListenAuswahlForm = "CListenAuswahlForm";
constexpr int kListenAuswahlTitel = 41132;

}  // namespace

// ---- CListenAuswahlForm ------------------------------------------------------

CListenAuswahlForm::CListenAuswahlForm(QWidget* parent) : CReportView(parent), m_pGrid(new CVSFlexGridEx(this))
{
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] { OnDblClick(m_pGrid->GetMouseRow()); });
}

CListenAuswahlForm::~CListenAuswahlForm() = default;

void CListenAuswahlForm::OnInitialUpdate()
{
    BuildKatalog();
    CVSFlexGridEx& g = *m_pGrid;
    g.SetEditable(0);
    g.SetCols(2);
    g.SetRows(0);
    g.SetFixedCols(0);
    g.SetFixedRows(0);
    g.SetProp93(0);
    g.SetAllowUserResizing(1);
    g.SetProp88(true);
    g.SetProp41(0);
    g.SetProp95(true);
    g.SetProp82(1);
    g.SetSelectionMode(1);
    g.SetProp77(1);
    g.SetMergeCells(6);
    FillGrid();
    g.SetRow(1);
    m_pGrid->setGeometry(rect());
}

void CListenAuswahlForm::BuildKatalog()
{
    m_Eintraege.clear();
    for (CListenEintrag& eintrag : ::BuildKatalog(AktuelleKatalogLage(), KatalogEintragVorhanden)) {
        m_Eintraege.push_back(std::make_unique<CListenEintrag>(std::move(eintrag)));
    }
}

void CListenAuswahlForm::FillGrid()
{
    CVSFlexGridEx& g = *m_pGrid;
    g.SetRedraw(0);
    for (const auto& eintrag : m_Eintraege) {
        const int zeile = g.GetRows();
        g.AddItem(eintrag->strText);
        g.SetRowDataPtr(zeile, eintrag.get());
        const bool ueberschrift = eintrag->IstUeberschrift();
        if (ueberschrift) {
            g.SetProp134(zeile, true);
            g.SetCellProperty(grid::Zelle::Fett, zeile, 0, zeile, 0, 1);
        }
        g.SetCellPropertyVariant(grid::Zelle::Bild, zeile, 0, zeile, 0,
                                 CGridBild{ueberschrift ? kBildUeberschrift : kBildEintrag});
    }
    g.Outline(-1);
    // The texts stand in the first column (the grid does not let them spill
    // into the second), which is fitted to them as well.
    g.AutoSizeCols(0, 0, false, 0);
    g.AutoSizeEx(1, CGridWert(), CGridWert(), CGridWert());
    g.Outline(1);
    g.SetRedraw(1);
}

const CListenEintrag* CListenAuswahlForm::EintragVonZeile(int zeile) const
{
    if (zeile < 0 || zeile >= m_pGrid->GetRows()) return nullptr;
    return static_cast<const CListenEintrag*>(m_pGrid->GetRowDataPtr(zeile));
}

const CListenEintrag* CListenAuswahlForm::AktuellerEintrag() const { return EintragVonZeile(m_pGrid->GetRow()); }

int CListenAuswahlForm::ErstelleBericht(const CListenEintrag& eintrag)
{
    SKatalogErgebnis ergebnis = KatalogBerichtErstellen(eintrag.nWert, m_Liste);
    if (!ergebnis.bericht) return 0;
    const bool html = ergebnis.nAntwort == kKatalogHtml;
    if (html && ergebnis.bericht->StartHtml({}) == 0) return 0;
    m_bFormatHtml = false;
    SetBericht(std::move(ergebnis.bericht));
    if (html) {
        // The preparation writes the pages.
        CReportView::FilePrint();
        return 0;
    }
    return 1;
}

int CListenAuswahlForm::ErstelleFormatListe(const CListenEintrag& eintrag)
{
    bool html = false;
    std::unique_ptr<CBericht> bericht = KatalogFormatListeErstellen(eintrag, m_Liste, html);
    if (!bericht) return 0;
    SetBericht(std::move(bericht));
    m_bFormatHtml = html;
    return 1;
}

int CListenAuswahlForm::Erstelle(const CListenEintrag& eintrag)
{
    if (eintrag.IstUeberschrift()) return 0;
    return eintrag.nArt == CListenEintrag::kFormatListe ? ErstelleFormatListe(eintrag) : ErstelleBericht(eintrag);
}

void CListenAuswahlForm::FilePrintPreview()
{
    const CListenEintrag* eintrag = AktuellerEintrag();
    if (eintrag != nullptr && Erstelle(*eintrag) == 1) CReportView::FilePrintPreview();
}

void CListenAuswahlForm::FilePrint()
{
    // A print from the preview prints the report in place.
    if (IsDruckAusVorschau() == 0) {
        const CListenEintrag* eintrag = AktuellerEintrag();
        if (eintrag == nullptr || Erstelle(*eintrag) != 1) return;
    }
    CReportView::FilePrint();
}

std::optional<bool> CListenAuswahlForm::BefehlFrei(int id) const
{
    if (id == kIdFilePrint || id == kIdFilePrintPreview) {
        const CListenEintrag* eintrag = AktuellerEintrag();
        return eintrag != nullptr && !eintrag->IstUeberschrift();
    }
    return CReportView::BefehlFrei(id);
}

void CListenAuswahlForm::OnDblClick(int zeile)
{
    const CListenEintrag* eintrag = EintragVonZeile(zeile);
    if (eintrag == nullptr) return;
    if (eintrag->IstUeberschrift()) {
        const int zu = m_pGrid->GetProp145(zeile) == CGridKern::kGliederungOffen ? CGridKern::kGliederungZu
                                                                                : CGridKern::kGliederungOffen;
        m_pGrid->SetProp145(zeile, zu);
        return;
    }
    if (Erstelle(*eintrag) != 1) return;
    if (m_bFormatHtml) {
        // The list is written as HTML.
        CReportView::FilePrintPreview();
        return;
    }
    StpListenOeffnen(std::make_unique<CFensterStpListen>(BerichtAbgeben()));
}

void CListenAuswahlForm::resizeEvent(QResizeEvent* event)
{
    CReportView::resizeEvent(event);
    m_pGrid->setGeometry(rect());
}

// ---- CFensterListenAuswahl ---------------------------------------------------

CFensterListenAuswahl::CFensterListenAuswahl()
{
    m_nX = kX;
    m_nY = kY;
    m_nBreite = kBreite;
    m_nHoehe = kHoehe;
}

void CFensterListenAuswahl::Open(int /*argument*/)
{
    auto* rahmen =
        static_cast<CChildFrameListenAuswahl*>(EigenenRahmenErzeugen(kListenAuswahlRahmen, kListenAuswahlForm));
    if (rahmen == nullptr) return;
    rahmen->PreCreateWindow(this);
    if (const QRect platz = rahmen->GespeichertesRechteck(); platz.isValid()) rahmen->SetNormalLage(platz);
    if (CListenAuswahlForm* form = rahmen->Form()) form->OnInitialUpdate();
    // The window keeps nothing of the descriptor.
    rahmen->SetFenster(nullptr);
    RahmenNachVorne(*rahmen);
    m_pRahmen = rahmen;
}

// ---- CChildFrameListenAuswahl -------------------------------------------------

CChildFrameListenAuswahl::CChildFrameListenAuswahl(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CRechteckRahmen(doc, vorlage, "ListWin")
{
    setWindowTitle(QtText(LinguaText(kListenAuswahlTitel, 1)));
    connect(this, &QMdiSubWindow::aboutToActivate, this,
            [] { TheDaten().m_nAnsichtsCode = CListenAuswahlForm::kAnsichtsCode; });
}

CListenAuswahlForm* CChildFrameListenAuswahl::Form() const { return qobject_cast<CListenAuswahlForm*>(widget()); }

bool CChildFrameListenAuswahl::event(QEvent* ereignis)
{
    if (CFensterNachricht* nachricht = CFensterNachricht::Als(ereignis, CListenAuswahlForm::kSuchNachricht);
        nachricht != nullptr && nachricht->LParam() == CListenAuswahlForm::kSuchKennung) {
        RahmenNachVorne(*this);
        nachricht->SetErgebnis(CListenAuswahlForm::kSuchKennung);
        return true;
    }
    return CRechteckRahmen::event(ereignis);
}

void ListenAuswahlOeffnen()
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr || app->m_pMainFrame == nullptr) return;
    if (BroadcastMsg(app->m_pMainFrame, CListenAuswahlForm::kSuchNachricht, 0, CListenAuswahlForm::kSuchKennung) ==
        CListenAuswahlForm::kSuchKennung) {
        return;
    }
    CFensterListenAuswahl fenster;
    fenster.Open(0);
}

void ListenAuswahlAnmelden()
{
    RegisterRahmenKlasse(kListenAuswahlRahmen, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        return new CChildFrameListenAuswahl(doc, vorlage);
    });
    RegisterAnsichtKlasse(kListenAuswahlForm, [](CHDoc& /*doc*/, CHorixMDIChildWnd& /*rahmen*/) -> QWidget* {
        return new CListenAuswahlForm;
    });
    StpListenAnmelden();
    // The value reports and the teacher-subject lists.
    KatalogWerteAnmelden();
}
