#include "model/elperioden.h"

#include "model/element.h"

CElPeriodenGruppen* PeriodenGruppen(char art)
{
    static CElPeriodenGruppen klassen;
    static CElPeriodenGruppen lehrer;
    static CElPeriodenGruppen raeume;
    switch (art) {
    case 'K':
        return &klassen;
    case 'L':
        return &lehrer;
    case 'R':
        return &raeume;
    default:
        return nullptr;
    }
}

CElPerioden::CElPerioden() = default;
CElPerioden::~CElPerioden() = default;
void CElPerioden::ErzeugeListenElement(const CElement&) {}
void CElPerioden::SetKopie(CElement*, int, int) {}
void CElPerioden::SetKopie(std::unique_ptr<CElement>, int, int) {}
CElement* CElPerioden::GetKopie(int) { return nullptr; }
int CElPerioden::ZaehlePerioden(const CElement*) const { return 1; }
void CElPerioden::Aufraeumen() {}
void CElPerioden::Leeren(int) {}
CElement* CElPerioden::GetEintrag(int) const { return nullptr; }
bool CElPerioden::BesitztKopie(const CElement*) const { return false; }
