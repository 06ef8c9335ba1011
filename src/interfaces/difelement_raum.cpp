// A room in the DIF/ASCII file "KVU005.TXT".

#include "interfaces/detail/elementdif.h"
#include "interfaces/difelementspalten.h"
#include "model/abt.h"
#include "model/beschreibung.h"
#include "model/raum.h"

using namespace elementdif;

void WriteDifRaum(const CRaum& raum, IDifDatei& datei)
{
    WriteAnfang(datei, raum);
    datei.PutElement(raum.m_pRaum);
    datei.PutText(Buchstaben(raum));
    datei.PutText({});
    datei.PutChar(raum.m_cDisloz < '1' ? ' ' : raum.m_cDisloz);
    datei.PutIntOrEmpty(raum.m_nGewicht, (raum.m_nRaumFlags & CRaum::kGewichtLeer) != 0);
    datei.PutIntOrEmpty(raum.m_nKapazitaet, (raum.m_nRaumFlags & CRaum::kKapazitaetLeer) != 0);
    datei.PutElement(raum.m_pAbt);
    datei.PutText(raum.m_strGang1);
    datei.PutText(raum.m_strGang2);
    datei.PutText(raum.m_strText);
    datei.PutElement(raum.m_pBeschreibung);
    PutFarben(datei, raum);
    datei.PutChar(Merkmal(raum, 0));
    datei.PutChar(Merkmal(raum, 1));
    datei.WriteLine();
}

void ReadDifRaum(CRaum& raum, IDifDatei& datei)
{
    ReadGemeinsam(datei, raum, difraum::kFlags, 0);
    raum.m_pRaum = datei.GetElement(difraum::kRaum, 'R');
    datei.GetChar(difraum::kDisloz, raum.m_cDisloz);
    ReadZahl(datei, difraum::kGewicht, raum.m_nGewicht, raum.m_nRaumFlags, CRaum::kGewichtLeer);
    ReadZahl(datei, difraum::kKapazitaet, raum.m_nKapazitaet, raum.m_nRaumFlags, CRaum::kKapazitaetLeer);
    raum.m_pAbt = Element<CAbt>(datei, difraum::kAbteilung, 'M');
    datei.GetText(difraum::kGang1, raum.m_strGang1);
    datei.GetText(difraum::kGang2, raum.m_strGang2);
    datei.GetText(difraum::kText, raum.m_strText);
    raum.m_pBeschreibung = Element<CBeschreibung>(datei, difraum::kBeschreibung, '=');
    datei.GetColours(difraum::kVordergrund, raum);
    ReadMerkmale(datei, raum, {difraum::kMerkmal1, difraum::kMerkmal2});
}
