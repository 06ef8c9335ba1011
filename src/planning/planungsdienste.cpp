#include "planning/planungsdienste.h"

#include <utility>

#include "base/happ.h"
#include "model/optimiererdienste.h"
#include "model/raumzuordnungsdialog.h"
#include "optimiser/optimierung.h"
#include "optimiser/optvorpruefung.h"
#include "optimiser/uzeitpruefer.h"
#include "planning/diagfenster.h"
#include "planning/meldungen.h"
#include "planning/minutstp.h"
#include "planning/planhist.h"
#include "planning/totaldiag.h"
#include "planning/raumlehrerfenster.h"

namespace {

CPlanungNachLaden g_PlanungNachLaden;
INachLadenDienste* g_pNachLadenVorher = nullptr;
IOptimiererDienste* g_pOptimiererVorher = nullptr;
IMinutenDienste* g_pMinutenVorher = nullptr;
IRaumZuordnungsDialog* g_pRaumDialogVorher = nullptr;
IDiagnoseBereiche* g_pDiagnoseVorher = nullptr;
FnOptVorpruefung g_OptVorpruefungVorher;
bool g_bPlanungAngemeldet = false;

}  // namespace

void CPlanungNachLaden::MeldungenStarten() { TheMeldungen().LadenBeginnen(); }

void CPlanungNachLaden::OptimierungVorbereiten() { TheOptimierung().Vorbereiten(); }

void CPlanungNachLaden::OptErgebnisseLeeren()
{
    COptimierung& opt = TheOptimierung();
    opt.m_Ergebnisse.Alloc({});
    opt.m_Ergebnisse.Init(opt.m_nPlaeneJeSerie);
    // the planning history and the unplaced list named the lessons of that file
    ThePlanListen().Clear();
    TheTotalDiag().Close();
    // so did the diagnosis's defects; it starts afresh with the new file
    TheDiagFenster().Reset();
}

bool CPlanungNachLaden::MeldungenBeenden()
{
    CMeldungen& meldungen = TheMeldungen();
    const bool fehler = meldungen.GetFehler() > 0;
    const CHApp* app = CHApp::Get();
    const bool immer = app != nullptr && app->GetSettingInt("Settings", "ShowAutoDiagnose", 0, 1) == 1;
    // Nothing will be shown: the load's collecting ends here.
    if (!fehler && !immer) meldungen.LadenBeenden();
    return fehler;
}

void CPlanungNachLaden::MeldungsFensterZeigen()
{
    CMeldungen& meldungen = TheMeldungen();
    meldungen.m_bBoxAktiv = 1;
    meldungen.Show(0);
    meldungen.m_bBoxAktiv = 0;
    meldungen.LadenBeenden();
}

void PlanungDiensteAnmelden()
{
    if (g_bPlanungAngemeldet) return;
    g_pNachLadenVorher = SetNachLadenDienste(&g_PlanungNachLaden);
    g_pOptimiererVorher = OptimiererAnmelden();
    g_pMinutenVorher = SetMinutenDienste(&TheMinutStp());
    g_pRaumDialogVorher = SetRaumZuordnungsDialog(RaumFensterDienst());
    g_pDiagnoseVorher = SetDiagnoseBereiche(&TheDiagFenster());
    // The automatic diagnosis before an optimisation: the list shows only
    // when the examination found something.
    g_OptVorpruefungVorher = SetOptVorpruefung([] { return TheMeldungen().Check(1); });
    g_bPlanungAngemeldet = true;
}

void PlanungDiensteAbmelden()
{
    if (!g_bPlanungAngemeldet) return;
    SetNachLadenDienste(g_pNachLadenVorher);
    SetOptimiererDienste(g_pOptimiererVorher);
    SetMinutenDienste(g_pMinutenVorher);
    SetRaumZuordnungsDialog(g_pRaumDialogVorher);
    SetDiagnoseBereiche(g_pDiagnoseVorher);
    SetOptVorpruefung(std::move(g_OptVorpruefungVorher));
    g_OptVorpruefungVorher = {};
    g_bPlanungAngemeldet = false;
}
