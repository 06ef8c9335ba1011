#include "timetable/stpdruckgeraet.h"

#include "report/bericht.h"
#include "timetable/stpdis.h"

void CStpDruckGeraet::HtmlSchreiben(CBericht& /*bericht*/) {}

void CStpDruckGeraet::Vorbereiten(CBericht& /*bericht*/)
{
    m_nSeiten = m_Dis.BeginDruck(m_Flaeche, m_Masse);
    m_Dis.EndDruck();
}

bool CStpDruckGeraet::Dialog(CBericht& /*bericht*/, bool /*direkt*/) { return true; }

void CStpDruckGeraet::Beginnen(CBericht& /*bericht*/) { m_nSeiten = m_Dis.BeginDruck(m_Flaeche, m_Masse); }

int CStpDruckGeraet::SeitenZahl(const CBericht& /*bericht*/) const { return m_nSeiten; }

void CStpDruckGeraet::Seite(CBericht& /*bericht*/, int seite)
{
    if (seite >= 1 && seite <= m_nSeiten) m_Dis.DruckSeite(m_Flaeche, seite);
}

void CStpDruckGeraet::Beenden(CBericht& /*bericht*/) { m_Dis.EndDruck(); }
