// A room in the DIF/ASCII file "KVU005.TXT".

#include "model/abt.h"
#include "model/beschreibung.h"
#include "model/detail/elementdif.h"
#include "model/raum.h"

using namespace elementdif;

void CRaum::WriteDif(IDifDatei& datei) const
{
    CStpEl::WriteDif(datei);
    datei.PutElement(m_pRaum);
    datei.PutText(Buchstaben(*this));
    datei.PutText({});
    datei.PutChar(m_cDisloz < '1' ? ' ' : m_cDisloz);
    datei.PutIntOrEmpty(m_nGewicht, (m_nRaumFlags & kGewichtLeer) != 0);
    datei.PutIntOrEmpty(m_nKapazitaet, (m_nRaumFlags & kKapazitaetLeer) != 0);
    datei.PutElement(m_pAbt);
    datei.PutText(m_strGang1);
    datei.PutText(m_strGang2);
    datei.PutText(m_strText);
    datei.PutElement(m_pBeschreibung);
    PutFarben(datei, *this);
    datei.PutChar(Merkmal(*this, 0));
    datei.PutChar(Merkmal(*this, 1));
    datei.WriteLine();
}

void CRaum::ReadDifExtra(IDifDatei& datei)
{
    ReadDif(datei, 4, 0);
    m_pRaum = datei.GetElement(3, 'R');
    datei.GetChar(6, m_cDisloz);
    ReadZahl(datei, 7, m_nGewicht, m_nRaumFlags, kGewichtLeer);
    ReadZahl(datei, 8, m_nKapazitaet, m_nRaumFlags, kKapazitaetLeer);
    m_pAbt = Element<CAbt>(datei, 9, 'M');
    datei.GetText(10, m_strGang1);
    datei.GetText(11, m_strGang2);
    datei.GetText(12, m_strText);
    m_pBeschreibung = Element<CBeschreibung>(datei, 13, '=');
    datei.GetColours(14, *this);
    ReadMerkmale(datei, *this, {16, 17});
}
