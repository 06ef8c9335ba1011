#include "report/listenzustand.h"

CListenZustand CListenZustand::Nehmen() { return CListenZustand{ListeAktuell(), TheDruckKopfFussDruck().GetDruckStand()}; }

void CListenZustand::Einsetzen() const
{
    ListeAktuell() = aktuell;
    TheDruckKopfFussDruck().SetDruckStand(kopf);
}

CListenZustandRahmen::CListenZustandRahmen(const CListenZustand& eigener) : m_Vorher(CListenZustand::Nehmen())
{
    eigener.Einsetzen();
}

CListenZustandRahmen::~CListenZustandRahmen() { m_Vorher.Einsetzen(); }
