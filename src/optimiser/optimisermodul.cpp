#include "optimiser/optimisermodul.h"

#include "document/fensterliste.h"
#include "optimiser/fenster_gewichtung.h"

void COptimiserModul::Anmelden(CDienstRegister& /*dienste*/)
{
    // A descriptor put in before (by a caller of its own) stays at unload.
    m_bGewichtungEingesetzt = GetGewichtungFenster() == nullptr;
    GewichtungDeskriptorEinsetzen();
}

void COptimiserModul::Abmelden()
{
    if (m_bGewichtungEingesetzt) StatischesFensterZuruecknehmen(FensterTyp("Gw"));
    m_bGewichtungEingesetzt = false;
}
