#include "planning/planningmodul.h"

#include "document/altformatlesen.h"
#include "model/automeldungen.h"
#include "optimiser/altoptzeile.h"
#include "planning/planungsdienste.h"
#include "planning/weiterleitungen.h"

void CPlanningModul::Anmelden(CDienstRegister& /*dienste*/)
{
    SetAltOptZeileLeser(&ReadAltOptZeile);
    SetAutoMeldungen(&MeldungenWeiterleitung());
    PlanungDiensteAnmelden();
}
