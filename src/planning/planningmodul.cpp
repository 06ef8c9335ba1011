#include "planning/planningmodul.h"

#include "document/altformatlesen.h"
#include "document/befehle.h"
#include "document/fensterliste.h"
#include "model/automeldungen.h"
#include "optimiser/altoptzeile.h"
#include "planning/fenster_diagnose.h"
#include "planning/planningbefehle.h"
#include "planning/planungsdienste.h"
#include "planning/weiterleitungen.h"

void CPlanningModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, PlanningBefehle());
    // A descriptor put in before (by a caller of its own) stays at unload.
    m_bDiagnoseEingesetzt = GetDiagnoseFenster() == nullptr;
    DiagnoseDeskriptorEinsetzen();
    SetAltOptZeileLeser(&ReadAltOptZeile);
    SetAutoMeldungen(&MeldungenWeiterleitung());
    PlanungDiensteAnmelden();
}

void CPlanningModul::Abmelden()
{
    if (m_bDiagnoseEingesetzt) StatischesFensterZuruecknehmen(FensterTyp("Di"));
    m_bDiagnoseEingesetzt = false;
}
