#include "planning/handbewertung.h"

#include "optimiser/optimierung.h"
#include "optimiser/slotbewertung.h"

CHandBewertung::CHandBewertung(COptKontext& kontext, char modus, int stunde)
    : m_Auswahl(kontext),
      m_Zustand(TheBewertungsZustand()),
      m_bManuell(TheOptimierung().m_bManuell),
      m_nOptionen(TheOptimierung().m_nOptionen),
      m_nSchlecht(TheOptimierung().m_nSchlechtModus),
      m_nStunde(TheBewertung().m_nStunde)
{
    COptimierung& opt = TheOptimierung();
    opt.m_bManuell = true;
    COptimierung::SetPlanung(COptimierung::kPlanungTauschen);
    TheBewertungsZustand().m_cModus = modus;
    opt.m_nSchlechtModus = 0;
    opt.ResetRunState();  // the evaluation runs with planning state 1
    opt.m_nOptionen &= ~COptimierung::kOptKlassenTausch;
    TheBewertung().m_nStunde = stunde;
}

CHandBewertung::~CHandBewertung()
{
    COptimierung& opt = TheOptimierung();
    COptimierung::SetPlanung(0);
    opt.m_bManuell = m_bManuell;
    TheBewertungsZustand() = m_Zustand;
    opt.m_nOptionen = m_nOptionen;
    opt.m_nSchlechtModus = m_nSchlecht;
    TheBewertung().m_nStunde = m_nStunde;
}
