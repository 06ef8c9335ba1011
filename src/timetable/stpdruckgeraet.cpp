#include "timetable/stpdruckgeraet.h"

#include "report/bericht.h"
#include "report/druckbild.h"
#include "timetable/stpdis.h"

void CStpDruckGeraet::HtmlSchreiben(CBericht& /*bericht*/) {}

void CStpDruckGeraet::Vorbereiten(CBericht& /*bericht*/)
{
    m_nSeiten = m_Dis.BeginDruck(m_Flaeche, m_Masse);
    m_Dis.EndDruck();
}

bool CStpDruckGeraet::Dialog(CBericht& /*bericht*/, bool /*direkt*/) { return true; }

void CStpDruckGeraet::Beginnen(CBericht& bericht)
{
    m_nSeiten = m_Dis.BeginDruck(m_Flaeche, m_Masse);
    if (bericht.m_pBild != nullptr) bericht.m_pBild->Vorbereiten();
}

int CStpDruckGeraet::SeitenZahl(const CBericht& /*bericht*/) const { return m_nSeiten; }

void CStpDruckGeraet::Seite(CBericht& bericht, int seite)
{
    if (seite < 1 || seite > m_nSeiten) return;
    // The format's picture lies under the timetables of every sheet.
    if (bericht.m_pBild != nullptr) bericht.m_pBild->Zeichnen(m_Flaeche);
    m_Dis.DruckSeite(m_Flaeche, seite);
}

void CStpDruckGeraet::Beenden(CBericht& bericht)
{
    m_Dis.EndDruck();
    // Ending the print empties the report and lets its picture go.
    bericht.Reset();
}
