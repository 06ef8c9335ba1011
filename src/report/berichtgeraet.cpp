#include "report/berichtgeraet.h"

#include "report/bericht.h"
#include "report/listehtml.h"
#include "report/listendruck_schritte.h"
#include "report/zeichenflaeche.h"

void CBerichtGeraet::HtmlSchreiben(CBericht& bericht) { WriteListeHtml(bericht); }

void CBerichtGeraet::Vorbereiten(CBericht& bericht)
{
    m_nSeiten = PreparePrinting(bericht, m_Flaeche, m_Masse, m_pFortschritt);
}

bool CBerichtGeraet::Dialog(CBericht& bericht, bool direkt) { return !m_Dialog || m_Dialog(bericht, direkt); }

void CBerichtGeraet::Beginnen(CBericht& bericht)
{
    m_nSeiten = PreparePrinting(bericht, m_Flaeche, m_Masse, m_pFortschritt);
    BeginPrinting(bericht, m_Flaeche, bericht.m_pBild);
    m_bSeiteGezeichnet = false;
}

int CBerichtGeraet::SeitenZahl(const CBericht& /*bericht*/) const { return m_nSeiten; }

void CBerichtGeraet::Seite(CBericht& bericht, int seite)
{
    if (m_bSeiteGezeichnet && m_NeueSeite) m_NeueSeite(seite);
    m_bSeiteGezeichnet = true;
    PrintPage(bericht, m_Flaeche, seite);
}

void CBerichtGeraet::Beenden(CBericht& bericht) { EndPrinting(bericht, &m_Flaeche); }
