#include "optimiser/optimisermodul.h"

#include "document/befehle.h"
#include "document/fensterliste.h"
#include "optimiser/fenster_gewichtung.h"
#include "optimiser/optimiserbefehle.h"

void COptimiserModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, OptimiserBefehle());
    // A descriptor put in before (by a caller of its own) stays at unload.
    m_bGewichtungEingesetzt = GetGewichtungFenster() == nullptr;
    GewichtungDeskriptorEinsetzen();
}

void COptimiserModul::Abmelden()
{
    if (m_bGewichtungEingesetzt) StatischesFensterZuruecknehmen(FensterTyp("Gw"));
    m_bGewichtungEingesetzt = false;
}
