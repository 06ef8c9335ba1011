#include "planning/planungsdienste.h"

#include <utility>

#include "base/happ.h"
#include "base/programm.h"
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
#include "planning/weiterleitungen.h"

namespace {

// What PlanungDiensteAnmelden registered and what was registered before.
struct CPlanungsAnmeldung {
    CPlanungNachLaden nachLaden;
    INachLadenDienste* pNachLadenVorher = nullptr;
    IOptimiererDienste* pOptimiererVorher = nullptr;
    IMinutenDienste* pMinutenVorher = nullptr;
    IRaumZuordnungsDialog* pRaumDialogVorher = nullptr;
    IDiagnoseBereiche* pDiagnoseVorher = nullptr;
    FnOptVorpruefung optVorpruefungVorher;
    bool bAngemeldet = false;
};
struct CPlanungsAnmeldungHaken {
    using Typ = CPlanungsAnmeldung;
};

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
    CPlanungsAnmeldung& anmeldung = TheDienste().Wert<CPlanungsAnmeldungHaken>();
    if (anmeldung.bAngemeldet) return;
    anmeldung.pNachLadenVorher = SetNachLadenDienste(&anmeldung.nachLaden);
    anmeldung.pOptimiererVorher = OptimiererAnmelden();
    anmeldung.pMinutenVorher = SetMinutenDienste(&MinutenWeiterleitung());
    anmeldung.pRaumDialogVorher = SetRaumZuordnungsDialog(RaumFensterDienst());
    anmeldung.pDiagnoseVorher = SetDiagnoseBereiche(&DiagnoseWeiterleitung());
    // The automatic diagnosis before an optimisation: the list shows only
    // when the examination found something.
    anmeldung.optVorpruefungVorher = SetOptVorpruefung([] { return TheMeldungen().Check(1); });
    anmeldung.bAngemeldet = true;
}

void PlanungDiensteAbmelden()
{
    CPlanungsAnmeldung& anmeldung = TheDienste().Wert<CPlanungsAnmeldungHaken>();
    if (!anmeldung.bAngemeldet) return;
    SetNachLadenDienste(anmeldung.pNachLadenVorher);
    SetOptimiererDienste(anmeldung.pOptimiererVorher);
    SetMinutenDienste(anmeldung.pMinutenVorher);
    SetRaumZuordnungsDialog(anmeldung.pRaumDialogVorher);
    SetDiagnoseBereiche(anmeldung.pDiagnoseVorher);
    SetOptVorpruefung(std::move(anmeldung.optVorpruefungVorher));
    anmeldung = {};
}
