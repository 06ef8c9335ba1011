#include "timetable/ui/planungsrahmen.h"

#include <vector>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QTimer>
#include <QWidget>

#include "document/befehlsweg.h"
#include "timetable/timetableleisten.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/einzelrahmen.h"
#include "views/ui/spezialrahmen.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "input/fenster_zeitwunschminut.h"
#include "document/fenster_planung.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "planning/minutpdlg.h"
#include "planning/minutstp.h"
#include "model/element.h"
#include "planning/pdlgoeffnen.h"
#include "planning/pdlgsynchro.h"
#include "planning/planbefehlstatus.h"
#include "planning/pdlgstp.h"
#include "planning/pdlgeinstellwerte.h"
#include "planning/planbefehle.h"
#include "planning/synchroplanung.h"
#include "planning/ui/pdlgflex.h"
#include "planning/ui/pdlgfrm.h"
#include "planning/minutstp.h"
#include "planning/ui/minutstpdlg.h"
#include "planning/ui/tauschbefehle.h"
#include "planning/ui/tauschvorschlagdlg.h"
#include "timetable/ui/stplupview.h"
#include "views/mask0.h"
#include "views/maskeoeffnen.h"
#include "planning/planningbefehle.h"
#include "timetable/timetablebefehle.h"

namespace {

// How often the toolbar's states follow the grid (as the main frame's bars).
constexpr int kPlanLeistenTaktMs = 250;

// A planning command is enabled by its state; the minute steps only with
// their handler.
// The five-minute steps belong to the minute grid, which checks them itself.
bool PlanBefehlFrei(int befehl, const CPDlgBefehlStatus& status, bool minutenGrid)
{
    if (IstPDlgMinutenSchritt(befehl)) return minutenGrid;
    return !status.bEntfernt && status.bAktiv;
}

void PlanFensterOeffnen(CStatischesFenster& statisch)
{
    auto* fenster = dynamic_cast<CFensterPlanung*>(&statisch);
    if (fenster == nullptr || !PDlgPrepare(*fenster)) return;
    fenster->LoadSettings();
    const SEinzelFenster offen = EinzelFensterOeffnen(*fenster, EinzelVorlage<CChildFramePlanung>());
    if (offen.rahmen == nullptr) return;
    if (offen.neu) {
        if (auto* rahmen = dynamic_cast<CChildFramePlanung*>(offen.rahmen)) rahmen->Aufbauen(*fenster);
    }
    offen.rahmen->raise();
}

}  // namespace

CChildFramePlanung::CChildFramePlanung(CHDoc& doc, const CHorixDocTemplate& vorlage) : CHorixMDIChildWnd(doc, vorlage)
{
    SetFlags(static_cast<std::uint8_t>(GetFlags() | kPanesInZeilen));
    // The toolbar's buttons run on this window's commands.
    SetLeiste(ELeiste::Selbst);
}

CChildFramePlanung::~CChildFramePlanung() { DokumentSchliesst(); }

void CChildFramePlanung::DokumentSchliesst()
{
    if (m_pGrid != nullptr) m_pGrid->StoreToDescriptor();
    GridSchliessen();
}

void CChildFramePlanung::GridSchliessen()
{
    if (m_pLeistenTakt != nullptr) m_pLeistenTakt->stop();
    m_pSynchro.reset();
    // The views go before the commands and the grid they show.
    delete m_pSicht;
    m_pSicht = nullptr;
    delete m_pForm;
    m_pForm = nullptr;
    delete m_pLupe;
    m_pLupe = nullptr;
    if (m_pGrid != nullptr) {
        CloseTauschVorschlaege(*m_pGrid);
        m_pGrid->SetBefehle(nullptr);
    }
    m_pBefehle.reset();
    m_pGrid.reset();
}

void CChildFramePlanung::LeisteAnlegen(const CFensterPlanung& fenster)
{
    if (CreateToolBar(toolbarressource::kPlanung) < 0) return;
    CToolBarEx& leiste = *GetToolBar();
    CPDlgLeistenArt art;
    art.bMinuten = CMinutStp::IstMinutenModus();
    art.bDialog = fenster.GetArt() != CFensterPlanung::kPlanungsStp;
    art.bLight = CProgModus::IsLightModus();
    const ISynchroVerbindung* partner = GetSynchroVerbindung();
    art.bPartner = partner != nullptr && partner->IsVerbunden();
    for (const int befehl : PDlgLeisteEntfernt(art)) leiste.DeleteButton(befehl);
}

void CChildFramePlanung::LeisteAktualisieren()
{
    CToolBarEx* leiste = GetToolBar();
    if (leiste == nullptr || m_pBefehle == nullptr) return;
    const CPDlgBefehlsLage lage = m_pBefehle->Lage();
    for (QAction* aktion : leiste->actions()) {
        const int befehl = aktion->data().toInt();
        if (befehl <= 0 || aktion->isSeparator()) continue;
        const CPDlgBefehlStatus status = PDlgBefehlStatus(befehl, lage);
        if (status.nText != 0) {
            const QString text = QtText(LinguaText(status.nText, 1));
            aktion->setText(text);
            aktion->setToolTip(text);
            aktion->setStatusTip(text);
        }
        const bool haken = befehl == 31009 || befehl == 31019 || befehl == 31056 || befehl == 31088;
        aktion->setCheckable(haken);
        if (haken) aktion->setChecked(status.bHaken);
        aktion->setEnabled(PlanBefehlFrei(befehl, status, IstMinutenGrid()));
    }
}

bool CChildFramePlanung::IstMinutenGrid() const { return dynamic_cast<const CPDlgMinut*>(m_pGrid.get()) != nullptr; }

void CChildFramePlanung::SynchroKnopfZeigen()
{
    CToolBarEx* leiste = GetToolBar();
    if (leiste == nullptr) return;
    if (leiste->ButtonAktion(31027) == nullptr) leiste->InsertButton(-1, 31027);
    leiste->show();
    LeisteAktualisieren();
}

void CChildFramePlanung::Aufbauen(CFensterPlanung& fenster)
{
    LeisteAnlegen(fenster);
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
        if (m_pGrid != nullptr && !PlanFensterBefehl(*m_pGrid, befehl, this)) RahmenBefehl(befehl);
    });
    m_pGrid->SetGruppenTaste([this] { return m_pSicht != nullptr && m_pSicht->StrgGehalten(); });
    // A new current cell or a command: the form's header and unplaced list follow.
    m_pSicht->SetZellWechsel([this] {
        LeisteAktualisieren();
        if (m_pForm == nullptr) return;
        m_pForm->RefreshHeader();
        m_pForm->UpdateNvp();
    });
    panes.push_back(std::move(sicht));
    // The swap chain's changes reach the form's header and pages.
    m_pGrid->SetKopfNeu([this] {
        if (m_pForm != nullptr) m_pForm->RefreshHeader();
    });
    // The timetable magnifier below shows the grid's current cell.
    auto lupe = std::make_unique<CStpLupView>(*m_pGrid, &GetDocument());
    m_pLupe = lupe.get();
    panes.push_back(std::move(lupe));
    CreateSplitter(std::move(panes), true, 1);
    m_pBefehle->BuildNvpListe();
    m_pForm->OnInitialUpdate();
    m_pLupe->OnInitialUpdate();

    // The partner program sees the window while it is open and active.
    m_pSynchro = std::make_unique<CPDlgSynchro>(*m_pGrid, [this] { SynchroKnopfZeigen(); });
    m_pSynchro->Anmelden();
    if (QMdiArea* bereich = mdiArea()) {
        connect(bereich, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* aktiv) {
            if (aktiv == this && m_pSynchro != nullptr) m_pSynchro->Anmelden();
        });
    }
    m_pLeistenTakt = new QTimer(this);
    connect(m_pLeistenTakt, &QTimer::timeout, this, &CChildFramePlanung::LeisteAktualisieren);
    m_pLeistenTakt->start(kPlanLeistenTaktMs);
    LeisteAktualisieren();
}

void CChildFramePlanung::RahmenBefehl(int befehl)
{
    if (befehl == 31105) OpenZeitwuensche();
}

void CChildFramePlanung::OpenZeitwuensche()
{
    if (m_pGrid == nullptr) return;
    const CElement* element = m_pGrid->GetZeilenElement();
    const char art = element != nullptr ? element->m_cArt : 'U';
    if (CMinutStp::IstMinutenModus()) {
        // In minute mode the element's blocked spans; a lesson has none.
        if (art != 'U') TheZeitwunschMinutFenster().OpenArt(art, 0);
        return;
    }
    MaskeOeffnen(art, masktyp::kZw);
    m_pGrid->Refresh();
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
        if (IstPDlgBefehl(id)) {
            if (BefehlFrei(id).value_or(false)) m_pSicht->Befehl(id);
            LeisteAktualisieren();
            return true;
        }
    }
    return CHorixMDIChildWnd::BefehlAusfuehren(id);
}

std::optional<bool> CChildFramePlanung::BefehlFrei(int id) const
{
    if (!IstPDlgBefehl(id)) return CHorixMDIChildWnd::BefehlFrei(id);
    if (m_pBefehle == nullptr) return false;
    return PlanBefehlFrei(id, PDlgBefehlStatus(id, m_pBefehle->Lage()), IstMinutenGrid());
}

void PlanungsFensterAnmelden(CBefehlsWeg& weg)
{
    RahmenKlasseAnmelden<CChildFramePlanung>();
    for (const char* typ : {"Pd", "Ps", "Pm"}) {
        SetFensterOeffner(FensterTyp(typ), [](CStatischesFenster& fenster, int /*argument*/) { PlanFensterOeffnen(fenster); });
    }
    const auto oeffnen = [](int befehl) {
        // In substitution planning the substitution planning dialog opens.
        if (HDocUmgebung().IsVertretungsModus()) {
            VPdlgFensterOeffnen();
            return;
        }
        const int art = PlanungsArtFuerBefehl(befehl);
        if (art == 0) return;
        if (CFensterPlanung* fenster = FindPlanungsFenster(art)) fenster->Open(art);
    };
    weg.Registrieren(befehl::kPlanungsdialog, oeffnen);
    weg.Registrieren(befehl::kPlanungsStp, oeffnen);
    weg.Registrieren(befehl::kVtrPlanungsdialog, oeffnen);

    // "Minuten-Stundenplan": the switch between period and minute timetable.
    weg.Registrieren(befehl::kMinutenStp, [](int) { TheMinutStp().OpenDialog(); });
}
