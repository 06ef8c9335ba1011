#include "courses/ui/cccrahmen.h"

#include <atomic>
#include <memory>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QRect>

#include "courses/coursesbefehle.h"
#include "document/befehlsweg.h"
#include "courses/coursesleisten.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/einzelrahmen.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/kurslaeufe.h"
#include "document/fenster_statisch.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "model/daten.h"
#include "planning/cccfenster.h"
#include "planning/ui/cccform.h"
#include "planning/ui/cccgrid.h"
#include "report/bericht.h"
#include "report/ui/reportview.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskdruckbericht.h"
#include "views/maske.h"
#include "views/maskeoeffnen.h"

namespace {

// The list kind of the teacher teams in the teacher mask's printing.
constexpr int kCccTeamListe = 5;
// The descriptor's defaults: position, size and the first two pane heights.
constexpr int kCccStandardX = 5;
constexpr int kCccStandardBreite = 700;
constexpr int kCccStandardHoehe = 480;
constexpr int kCccFormHoehe = 78;
constexpr int kCccKettenHoehe = 200;

void CccOeffnen(CStatischesFenster& fenster)
{
    const bool ohneGroesse = fenster.m_nBreite <= 0 || fenster.m_nHoehe <= 0;
    const SEinzelFenster offen = EinzelFensterOeffnen(fenster, EinzelVorlage<CCccChildFrm>());
    auto* rahmen = qobject_cast<CCccChildFrm*>(offen.rahmen);
    if (rahmen == nullptr) return;
    if (offen.neu) {
        if (ohneGroesse) rahmen->SetNormalLage(QRect(kCccStandardX, kCccStandardX, kCccStandardBreite, kCccStandardHoehe));
        if (rahmen->OnCreateClient() <= 0) {
            // The descriptor stays and can be opened again.
            rahmen->close();
            return;
        }
    }
    rahmen->NachVorne();
}

// The buttons' status texts; start and stop carry the texts of their command states.
void CccLeisteBeschriften(CToolBarEx& leiste)
{
    struct SCccKnopf {
        int befehl;
        int statusNr;
        int textNr;
        int textZeile;
    };
    constexpr SCccKnopf kKnoepfe[] = {{CCccChildFrm::kStart, 50240, 50236, 1},
                                      {CCccChildFrm::kStop, 50242, 50238, 1},
                                      {CCccChildFrm::kTeamsDrucken, 50244, 0, 0},
                                      {CCccChildFrm::kTeamsVorschau, 50246, 0, 0}};
    for (const SCccKnopf& knopf : kKnoepfe) {
        QAction* aktion = leiste.ButtonAktion(knopf.befehl);
        if (aktion == nullptr) continue;
        const QString tipp = aktion->toolTip();
        if (knopf.textNr != 0) aktion->setText(QtText(LinguaText(knopf.textNr, knopf.textZeile)));
        aktion->setToolTip(tipp);
        aktion->setStatusTip(QtText(LinguaText(knopf.statusNr, 2)));
    }
}

// The analysis's reports reach the open window's form on the interface
// thread; a window closed meanwhile is not there any more. A progress report
// is posted only when the one before has been shown, so a fast search does
// not flood the event queue.
std::atomic<bool>& CccFortschrittUnterwegs()
{
    static std::atomic<bool> unterwegs{false};
    return unterwegs;
}

void CccMelden(int art)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    if (art == CCccFenster::kFortschritt && CccFortschrittUnterwegs().exchange(true)) return;
    QMetaObject::invokeMethod(
        app,
        [art] {
            if (art == CCccFenster::kFortschritt) CccFortschrittUnterwegs().store(false);
            if (CCccChildFrm* rahmen = OffenerRahmen<CCccChildFrm>().data()) {
                if (CCccForm* form = rahmen->GetForm()) form->OnMeldung(art);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace

CCccChildFrm::CCccChildFrm(CHDoc& doc, const CHorixDocTemplate& vorlage) : CHorixMDIChildWnd(doc, vorlage)
{
    SetFlags(static_cast<std::uint8_t>(GetFlags() | kPanesInZeilen));
    OffenerRahmen<CCccChildFrm>() = this;
}

CCccChildFrm::~CCccChildFrm()
{
    if (OffenerRahmen<CCccChildFrm>().data() == this) OffenerRahmen<CCccChildFrm>() = nullptr;
}

CCccChildFrm* CCccChildFrm::Offen() { return OffenerRahmen<CCccChildFrm>().data(); }

int CCccChildFrm::OnCreateClient()
{
    setWindowTitle(QtText(LinguaText(50234, 2)));
    if (CreateToolBar(toolbarressource::kCccAnalyse, std::string{}) < 0) return -1;
    CccLeisteBeschriften(*GetToolBar());
    std::vector<std::unique_ptr<QWidget>> panes;
    auto form = std::make_unique<CCccForm>();
    auto ketten = std::make_unique<CGridCcc>();
    auto lupe = std::make_unique<CGridCccLupe>();
    m_pForm = form.get();
    m_pKetten = ketten.get();
    m_pLupe = lupe.get();
    panes.push_back(std::move(form));
    panes.push_back(std::move(ketten));
    panes.push_back(std::move(lupe));
    if (!CreateSplitter(std::move(panes), true)) {
        m_pForm = nullptr;
        m_pKetten = nullptr;
        m_pLupe = nullptr;
        return 0;
    }
    const CFenster* fenster = GetFenster();
    if (fenster == nullptr || fenster->m_aPane[0] <= 0) {
        SetPaneGroesse(0, kCccFormHoehe);
        SetPaneGroesse(1, kCccKettenHoehe);
    }
    m_pKetten->SetLupe(m_pLupe);
    m_pForm->SetKettenFuellen([this] {
        if (m_pKetten != nullptr) m_pKetten->FillGrid();
    });
    m_pLupe->SetStarten([this] { BefehlAusfuehren(kStart); });
    m_pForm->SetDokument(&GetDocument(), [this](std::uint32_t hint) { OnLayoutHint(hint); });
    m_pForm->OnInitialUpdate();
    m_pKetten->OnInitialUpdate();
    m_pLupe->OnInitialUpdate();
    return 1;
}

bool CCccChildFrm::BefehlAusfuehren(int id)
{
    switch (id) {
    case kStart: OnStart(); return true;
    case kStop: OnStop(); return true;
    case kTeamsDrucken:
    case kTeamsVorschau: PrintTeamList(id == kTeamsVorschau); return true;
    default: return CHorixMDIChildWnd::BefehlAusfuehren(id);
    }
}

std::optional<bool> CCccChildFrm::BefehlFrei(int id) const
{
    switch (id) {
    case kStart: return !TheCccFenster().IsRunning();
    case kStop: return TheCccFenster().IsRunning();
    case kTeamsDrucken:
    case kTeamsVorschau: return true;
    default: return CHorixMDIChildWnd::BefehlFrei(id);
    }
}

void CCccChildFrm::OnStart()
{
    const SKursLaeufe kurse = KursLaeufe();
    SCccSperren sperren;
    sperren.optimierung = HDocUmgebung().IsOptimierungAktiv();
    sperren.teilOptFenster = kurse.teilOptFenster;
    sperren.kursOptimierung = kurse.kursOptimierung;
    if (!TheCccFenster().Start(sperren)) return;
    // The chains of the previous run are gone. The magnifier is emptied
    // before the list is filled: a short run may have ended already, and
    // then the fill shows its first chain there.
    if (m_pLupe != nullptr) m_pLupe->Leeren();
    if (m_pKetten != nullptr) m_pKetten->FillGrid();
    if (m_pForm != nullptr) m_pForm->ShowProgress();
}

void CCccChildFrm::OnStop() { TheCccFenster().Stop(); }

std::unique_ptr<CBericht> TeamListeBericht()
{
    CMask0* def = TheAnsichtenVerw().GetMask0('L', masktyp::kSd);
    if (def == nullptr || def->GetMaske() == nullptr) def = MaskeOeffnen('L', 1);
    CMaske* maske = def != nullptr ? def->GetMaske() : nullptr;
    if (maske == nullptr) return nullptr;
    maske->m_nDruckArt = kCccTeamListe;
    maske->CreateListe();
    maske->Drucken(kCccTeamListe, 0);
    return MaskDruckBericht(*maske);
}

void PrintTeamList(bool vorschau)
{
    std::unique_ptr<CBericht> bericht = TeamListeBericht();
    if (bericht == nullptr) return;
    CReportView::BerichtAusgeben(CCccChildFrm::Offen(), std::move(bericht), vorschau);
}

void CccFensterAnmelden(CBefehlsWeg& weg)
{
    RahmenKlasseAnmelden<CCccChildFrm>();
    SetFensterOeffner(FensterTyp("Cc"), [](CStatischesFenster& fenster, int /*argument*/) { CccOeffnen(fenster); });
    weg.Registrieren(befehl::kCccBefehl, [](int) { CccFensterOeffnen(); });
    CCccFenster::SetMelder(CccMelden);
}

void CccFensterOeffnen()
{
    if (CStatischesFenster* fenster = FindStatischesFenster(FensterTyp("Cc"))) fenster->Open(0);
}
