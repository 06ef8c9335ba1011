#include "document/ui/einzelfenster.h"

#include "courses/coursesbefehle.h"
#include "courses/ui/lektjahr_rahmen.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QPointer>
#include <QSplitter>

#include "document/befehlsweg.h"
#include "courses/coursesleisten.h"
#include "document/ui/fensterrahmen.h"
#include "document/ui/hauptfenster.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/vorlagen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/kursdaten_refresh.h"
#include "courses/lektjahr_fenster.h"
#include "courses/ui/lektjahr_form.h"
#include "courses/ui/lektjahr_grids.h"
#include "document/fenster_statisch.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "grid/ui/griddruck.h"
#include "model/daten.h"
#include "optimiser/optimierung.h"

namespace {

constexpr std::string_view kLjwRahmenKlasse = "CLektJahrWChildFrm";
constexpr int kLjwTitel = 11587;  // "Schuljahreswechsel"

CJahrWFenster& LjwDeskriptor() { return *GetJahrWFenster(); }

bool IstLjwMarke(int id) { return id >= CJahrWechsel::kBefehlLoeschen && id <= CJahrWechsel::kBefehlZurueck; }

void LjwOeffnen(CStatischesFenster& fenster)
{
    if (COptimierung::GetPlanung() == 0) TheOptimierung().Vorbereiten();
    KursDatenSicherstellen();
    const std::optional<SFensterZiel> ziel = FensterZiel();
    if (!ziel) return;
    const CHorixDocTemplate* vorlage = ziel->manager.GetFensterVorlage(EVorlage::LektJahrW);
    if (vorlage == nullptr) return;
    const bool neu = FindFensterRahmen(fenster, ziel->bereich) == nullptr;
    auto* rahmen =
        qobject_cast<CLektJahrWChildFrm*>(FensterRahmenOeffnen(fenster, *vorlage, ziel->doc, ziel->bereich));
    if (rahmen == nullptr) return;
    if (neu && !rahmen->OnCreateClient()) {
        rahmen->close();
        return;
    }
    rahmen->NachVorne();
}

// The buttons' status texts (the tool tips are their texts).
void LjwLeisteBeschriften(CToolBarEx& leiste)
{
    for (int befehl = CJahrWechsel::kBefehlLoeschen; befehl <= CJahrWechsel::kBefehlZurueck; ++befehl) {
        if (QAction* aktion = leiste.ButtonAktion(befehl)) aktion->setStatusTip(QtText(LinguaText(befehl, 1)));
    }
}

}  // namespace

CLektJahrWChildFrm::CLektJahrWChildFrm(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CHorixMDIChildWnd(doc, vorlage), m_Fenster(LjwDeskriptor())
{
    SetFlags(static_cast<std::uint8_t>(GetFlags() | kPanesInZeilen));
    OffenerRahmen<CLektJahrWChildFrm>() = this;
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*alt*/, QWidget* neu) { HilfeFolgen(neu); });
}

CLektJahrWChildFrm::~CLektJahrWChildFrm()
{
    if (OffenerRahmen<CLektJahrWChildFrm>().data() == this) OffenerRahmen<CLektJahrWChildFrm>() = nullptr;
    if (!m_bGeschlossen) {
        // Taken down without being closed: the marks go unasked.
        m_Fenster.m_Wechsel.SetDefaults();
        m_Fenster.RahmenGeschlossen();
    }
}

CLektJahrWChildFrm* CLektJahrWChildFrm::Offen() { return OffenerRahmen<CLektJahrWChildFrm>().data(); }

bool CLektJahrWChildFrm::OnCreateClient()
{
    setWindowTitle(QtText(LinguaText(kLjwTitel, 1)));
    if (CreateToolBar(toolbarressource::kLektJahrW) < 0) return false;
    LjwLeisteBeschriften(*GetToolBar());
    m_Fenster.RahmenGeoeffnet();
    auto form = std::make_unique<CLektJahrWForm>(m_Fenster);
    auto mitte = std::make_unique<QSplitter>(Qt::Horizontal);
    mitte->setChildrenCollapsible(false);
    auto* unt = new CGridLjwUnt(m_Fenster, mitte.get());
    auto* studenten = new CGridLjwStudenten(m_Fenster, mitte.get());
    mitte->addWidget(unt);
    mitte->addWidget(studenten);
    auto lupe = std::make_unique<CGridLjwLupe>(m_Fenster);
    m_pForm = form.get();
    m_pMitte = mitte.get();
    m_pUnt = unt;
    m_pStudenten = studenten;
    m_pLupe = lupe.get();
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(form));
    panes.push_back(std::move(mitte));
    panes.push_back(std::move(lupe));
    if (!CreateSplitter(std::move(panes), true, 2)) {
        m_pForm = nullptr;
        m_pMitte = nullptr;
        m_pUnt = nullptr;
        m_pStudenten = nullptr;
        m_pLupe = nullptr;
        return false;
    }
    const int breite = std::max(0, m_Fenster.m_aPane[CJahrWFenster::kPaneUnterricht]) * logicalDpiX() / 100;
    SplitterStartGroessen(*m_pMitte, {breite, breite}, 1);
    m_pUnt->SetNachbarn(m_pStudenten, m_pLupe);
    m_pStudenten->SetNachbar(m_pUnt);
    m_pForm->SetDokument(&GetDocument(), [this](std::uint32_t hint) { OnLayoutHint(hint); });
    m_pForm->SetGridsFuellen([this] { GridsFuellen(); });
    m_pForm->SetSchliessschutz([this](bool an) {
        const std::uint8_t flags = GetFlags();
        SetFlags(an ? static_cast<std::uint8_t>(flags | kCloseIgnorieren) : static_cast<std::uint8_t>(flags & ~kCloseIgnorieren));
    });
    m_pForm->SetSchliessen([this] { QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection); });
    m_pLupe->OnInitialUpdate();
    m_pStudenten->OnInitialUpdate();
    m_pUnt->OnInitialUpdate();
    m_pForm->OnInitialUpdate();
    return true;
}

void CLektJahrWChildFrm::GridsFuellen()
{
    if (m_pUnt != nullptr) m_pUnt->FillGrid();
    if (m_pStudenten != nullptr) m_pStudenten->FillGrid();
}

CGridLjwListe* CLektJahrWChildFrm::AktivesGrid() const
{
    if (m_Fenster.m_Wechsel.m_nAktivesGrid == 2) return m_pStudenten;
    return m_pUnt;
}

bool CLektJahrWChildFrm::BefehlAusfuehren(int id)
{
    if (IstLjwMarke(id)) {
        CGridLjwListe* grid = AktivesGrid();
        if (grid != nullptr && m_Fenster.Markieren(id, grid->Von(), grid->Bis())) grid->FillGrid();
        return true;
    }
    if (id == kDrucken) {
        Drucken();
        return true;
    }
    return CHorixMDIChildWnd::BefehlAusfuehren(id);
}

std::optional<bool> CLektJahrWChildFrm::BefehlFrei(int id) const
{
    if (IstLjwMarke(id)) {
        const CGridLjwListe* grid = AktivesGrid();
        return grid != nullptr && m_Fenster.BefehlFrei(id, grid->AnzahlGewaehlt(), grid->Von());
    }
    if (id == kDrucken) return AktivesGrid() != nullptr;
    return CHorixMDIChildWnd::BefehlFrei(id);
}

void CLektJahrWChildFrm::Drucken()
{
    if (CGridLjwListe* grid = AktivesGrid()) GridPrint(grid->Grid(), LinguaText(kLjwTitel, 1));
}

std::array<std::int32_t, CHorixMDIChildWnd::kMaxPanes> CLektJahrWChildFrm::PaneGroessen() const
{
    std::array<std::int32_t, kMaxPanes> groessen = CHorixMDIChildWnd::PaneGroessen();
    groessen[CJahrWFenster::kPaneUnterricht] = m_Fenster.m_aPane[CJahrWFenster::kPaneUnterricht];
    groessen[3] = 0;
    const int dpi = logicalDpiX();
    if (m_pMitte != nullptr && m_pMitte->count() > 0 && dpi > 0) {
        groessen[CJahrWFenster::kPaneUnterricht] = m_pMitte->sizes().value(0) * 100 / dpi;
    }
    return groessen;
}

void CLektJahrWChildFrm::HilfeFolgen(const QWidget* fokus) const
{
    if (fokus == nullptr || !isAncestorOf(fokus)) return;
    const auto in = [fokus](const QWidget* pane) { return pane != nullptr && (pane == fokus || pane->isAncestorOf(fokus)); };
    int kontext = 0;
    if (in(m_pForm)) kontext = CLektJahrWForm::kHilfeKontext;
    else if (in(m_pUnt)) kontext = CGridLjwUnt::kHilfeKontext;
    else if (in(m_pStudenten)) kontext = CGridLjwStudenten::kHilfeKontext;
    else if (in(m_pLupe)) kontext = CGridLjwLupe::kHilfeKontext;
    if (kontext != 0) TheDaten().m_nHilfeKontext = kontext;
}

void CLektJahrWChildFrm::closeEvent(QCloseEvent* event)
{
    CHorixMDIChildWnd::closeEvent(event);
    if (!event->isAccepted() || m_bGeschlossen) return;
    m_bGeschlossen = true;
    m_Fenster.RahmenGeschlossen();
}

void CLektJahrWChildFrm::DokumentSchliesst()
{
    if (m_pForm != nullptr) m_pForm->SetDokument(nullptr, {});
    if (m_bGeschlossen) return;
    m_bGeschlossen = true;
    m_Fenster.m_Wechsel.SetDefaults();
    m_Fenster.RahmenGeschlossen();
}

void JahrWOpenFrame() { LjwDeskriptor().Open(0); }

void LektJahrWFensterAnmelden(CBefehlsWeg& weg)
{
    RegisterRahmenKlasse(kLjwRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        return new CLektJahrWChildFrm(doc, vorlage);
    });
    SetFensterOeffner(FensterTyp("Cj"), [](CStatischesFenster& fenster, int /*argument*/) { LjwOeffnen(fenster); });
    weg.Registrieren(befehl::kLjwBefehl, [](int) { JahrWOpenFrame(); });
}
