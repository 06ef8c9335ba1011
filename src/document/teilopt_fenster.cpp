// The partial band optimisation's descriptor: its place and pane sizes
// when new, and the release of its sub-area.

#include "document/teilopt_fenster.h"

#include "document/fensterliste.h"
#include "model/kurs.h"

CFensterTeilOpt::CFensterTeilOpt() : CStatischesFenster("To", 'T', Saetze::Haupt)
{
    m_nX = 5;
    m_nY = 5;
    m_nBreite = 420;
    m_nHoehe = 600;
    m_aPane[0] = 130;
    m_aPane[1] = 330;
    GrundstellungMerken();
}

CFensterTeilOpt::~CFensterTeilOpt() = default;

void CFensterTeilOpt::Freigeben()
{
    m_bMeldungen = false;
    m_apBaender.clear();
    m_pPaare.reset();
    m_nUebernommeneBaender = 0;
    m_aStudenten.clear();
    m_aBandBed.clear();
    m_aKollisionen.clear();
    m_Zuordnung = STeilOptZuordnung{};
    m_Suche = STeilOptSuche{};
}

void CFensterTeilOpt::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    Freigeben();
    m_apKurse.clear();
    m_apJahrgangStudenten.clear();
    m_aLoesungen.clear();
    m_astrUebernahme.clear();
    m_bUebernommen = false;
    m_bWiederOffen = false;
    m_nJahrgang = 0;
}

bool CFensterTeilOpt::IstGewaehlt(const CKurs* kurs) const
{
    if (kurs == nullptr) return false;
    for (const CKurs* k : m_apKurse) {
        if (k == kurs) return true;
    }
    return false;
}

CFensterTeilOpt& TheTeilOptFenster()
{
    return static_cast<CFensterTeilOpt&>(*FindStatischesFenster(FensterTyp("To")));
}
