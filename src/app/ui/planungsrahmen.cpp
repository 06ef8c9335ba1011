#include "app/ui/planungsrahmen.h"

#include <vector>

#include <QApplication>
#include <QWidget>

#include "app/befehlsweg.h"
#include "app/optimierungsbefehl.h"
#include "app/ui/einzelfenster.h"
#include "app/ui/vorlagenrahmen.h"
#include "document/fenster_planung.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "planning/minutpdlg.h"
#include "planning/minutstp.h"
#include "planning/pdlgoeffnen.h"
#include "planning/pdlgstp.h"
#include "planning/pdlgeinstellwerte.h"
#include "planning/planbefehle.h"
#include "planning/ui/pdlgflex.h"
#include "planning/ui/pdlgfrm.h"
#include "planning/minutstp.h"
#include "planning/ui/minutstpdlg.h"
#include "planning/ui/tauschbefehle.h"
#include "planning/ui/tauschvorschlagdlg.h"

namespace {

constexpr std::string_view kPlanRahmenKlasse = "CChildFramePlanung";

CEinzelVorlage& PlanVorlage()
{
    static CEinzelVorlage vorlage(kPlanRahmenKlasse, {});
    return vorlage;
}

void PlanFensterOeffnen(CStatischesFenster& statisch)
{
    auto* fenster = dynamic_cast<CFensterPlanung*>(&statisch);
    if (fenster == nullptr || !PDlgPrepare(*fenster)) return;
    fenster->LoadSettings();
    const SEinzelFenster offen = EinzelFensterOeffnen(*fenster, PlanVorlage());
    if (offen.rahmen == nullptr) return;
    if (offen.neu) {
        if (auto* rahmen = dynamic_cast<CChildFramePlanung*>(offen.rahmen)) rahmen->Aufbauen(*fenster);
    }
    offen.rahmen->raise();
}

}  // namespace

CChildFramePlanung::CChildFramePlanung(CHDoc& doc, const CHorixDocTemplate& vorlage) : CHorixMDIChildWnd(doc, vorlage)
{
    // Gap: the planning toolbar (layout 1048) comes with the planning
    // commands.
    SetFlags(static_cast<std::uint8_t>(GetFlags() | kOhneToolbar | kPanesInZeilen));
}

CChildFramePlanung::~CChildFramePlanung()
{
    if (m_pGrid != nullptr) m_pGrid->StoreToDescriptor();
    GridSchliessen();
}

void CChildFramePlanung::GridSchliessen()
{
    // The views go before the commands and the grid they show.
    delete m_pSicht;
    m_pSicht = nullptr;
    delete m_pForm;
    m_pForm = nullptr;
    if (m_pGrid != nullptr) {
        CloseTauschVorschlaege(*m_pGrid);
        m_pGrid->SetBefehle(nullptr);
    }
    m_pBefehle.reset();
    m_pGrid.reset();
}

void CChildFramePlanung::Aufbauen(CFensterPlanung& fenster)
{
    if (fenster.GetArt() == CFensterPlanung::kPlanungsStp) {
        m_pGrid = std::make_unique<CPDlgStp>(fenster);
    } else if (CMinutStp::IstMinutenModus()) {
        m_pGrid = std::make_unique<CPDlgMinut>(fenster);
    } else {
        m_pGrid = std::make_unique<CPDlg>(fenster);
    }
    m_pGrid->InitFromDescriptor();
    m_pGrid->SetSchliessen([this] {
        if (m_pGrid != nullptr) m_pGrid->StoreToDescriptor();
        GridSchliessen();
        close();
    });
    m_pBefehle = std::make_unique<CPDlgBefehle>(*m_pGrid);
    m_pGrid->SetBefehle(m_pBefehle.get());
    // The unplaced list is sorted unless the form view is the active one.
    m_pGrid->SetNvpSortierbar([this] {
        const QWidget* fokus = QApplication::focusWidget();
        return m_pForm == nullptr || fokus == nullptr || (fokus != m_pForm && !m_pForm->isAncestorOf(fokus));
    });
    std::vector<std::unique_ptr<QWidget>> panes;
    auto form = std::make_unique<CPDlgFrm>(*m_pGrid, *m_pBefehle);
    m_pForm = form.get();
    panes.push_back(std::move(form));
    auto sicht = std::make_unique<CPDlgFlex>(*m_pGrid, &GetDocument());
    m_pSicht = sicht.get();
    m_pSicht->SetBefehle(m_pBefehle.get(), [this](int befehl) {
        if (m_pGrid != nullptr) PlanFensterBefehl(*m_pGrid, befehl, this);
    });
    m_pGrid->SetGruppenTaste([this] { return m_pSicht != nullptr && m_pSicht->StrgGehalten(); });
    // A new current cell or a command: the form's header and unplaced list follow.
    m_pSicht->SetZellWechsel([this] {
        if (m_pForm == nullptr) return;
        m_pForm->RefreshHeader();
        m_pForm->UpdateNvp();
    });
    panes.push_back(std::move(sicht));
    // The swap chain's changes reach the form's header and pages.
    m_pGrid->SetKopfNeu([this] {
        if (m_pForm != nullptr) m_pForm->RefreshHeader();
    });
    // Gap: the timetable magnifier takes the bottom pane.
    panes.push_back(std::make_unique<QWidget>());
    CreateSplitter(std::move(panes), true, 1);
    m_pBefehle->BuildNvpListe();
    m_pForm->OnInitialUpdate();
}

bool CChildFramePlanung::BefehlAusfuehren(int id)
{
    constexpr int kFixTaste = 31100;  // F7
    constexpr int kTagVor = 403;      // Alt+Right
    constexpr int kTagZurueck = 404;  // Alt+Left
    if (m_pSicht != nullptr && m_pGrid != nullptr) {
        switch (id) {
        case kFixTaste: m_pSicht->Befehl(31017); return true;
        // The five-minute steps of the minute grid.
        case 31022:
        case 31023:
        case 31024:
        case 31025:
            if (dynamic_cast<CPDlgMinut*>(m_pGrid.get()) == nullptr) break;
            m_pSicht->Befehl(id);
            return true;
        case kTagVor:
        case kTagZurueck: m_pGrid->MoveInDay(id == kTagVor ? PDlgPeriodenProTag() : -PDlgPeriodenProTag(), 0); return true;
        default: break;
        }
    }
    return CHorixMDIChildWnd::BefehlAusfuehren(id);
}

void PlanungsFensterAnmelden(CBefehlsWeg& weg)
{
    RegisterRahmenKlasse(kPlanRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        return new CChildFramePlanung(doc, vorlage);
    });
    for (const char* typ : {"Pd", "Ps", "Pm"}) {
        SetFensterOeffner(FensterTyp(typ), [](CStatischesFenster& fenster, int /*argument*/) { PlanFensterOeffnen(fenster); });
    }
    const auto oeffnen = [](int befehl) {
        const int art = PlanungsArtFuerBefehl(befehl);
        if (art == 0) return;
        if (CFensterPlanung* fenster = FindPlanungsFenster(art)) fenster->Open(art);
    };
    // The local optimisation of a planning window runs the optimiser over the open document.
    SetLokalerLauf([] {
        CHDoc* doc = CHDoc::GetAktuell();
        return doc != nullptr && OptimierungStarten(*doc);
    });
    weg.Registrieren(kBefehlPlanungsDialog, oeffnen);
    weg.Registrieren(kBefehlPlanungsStp, oeffnen);

    // "Minuten-Stundenplan": the switch between period and minute timetable.
    constexpr int kBefehlMinutenStp = 30060;
    MinutStpDialogeAnmelden();
    weg.Registrieren(kBefehlMinutenStp, [](int) { TheMinutStp().OpenDialog(); });
}
