#include "optimiser/raumoptstart.h"

#include "base/texttabelle.h"
#include "model/dbaktionsklammer.h"
#include "model/opteinstellungen.h"
#include "model/untdatenbank.h"
#include "optimiser/raumoptimierung.h"

void CRaumOptStart::Init()
{
    m_bFixierte = true;
    m_bDislozierte = true;
    m_bKapazitaet = TheOptEinstellungen().m_nRaumKapazitaet != 0;
    m_nZustand = kBereit;
}

bool CRaumOptStart::OnStart(const Knopf& knopf)
{
    if (m_nZustand == kBeendet) {
        m_nZustand = kSchliessen;
        return true;
    }
    if (m_nZustand != kBereit) return false;
    if (knopf) knopf(LinguaText(16018, 4), false);
    CRaumOptimierung& opt = TheRaumOptimierung();
    opt.m_bFixierte = m_bFixierte;
    opt.m_bDislozierte = m_bDislozierte;
    opt.m_bKapazitaet = m_bKapazitaet;
    TheOptEinstellungen().m_nRaumKapazitaet = m_bKapazitaet ? 1 : 0;
    // The room optimisation's action: the lesson placements are rewritten
    // after the run.
    constexpr int kRaumOptAktion = 15;
    {
        const CDbAktionsKlammer aktion(kRaumOptAktion);
        if (!aktion.Erlaubt()) return false;
        opt.Run();
    }
    m_nZustand = kLaeuft;
    if (knopf) knopf(LinguaText(16018, 5), true);
    m_nZustand = kBeendet;
    return false;
}
