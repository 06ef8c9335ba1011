// A subject in the DIF/ASCII file "KVU006.TXT".

#include "model/beschreibung.h"
#include "model/detail/elementdif.h"
#include "model/detail/fasatzspalten.h"
#include "model/fa.h"

using namespace elementdif;

void CFa::WriteDif(IDifDatei& datei) const
{
    CElement::WriteDif(datei);
    datei.PutChar(Merkmal(*this, 0));
    datei.PutElement(m_pRaum);
    datei.PutText(Buchstaben(*this));
    datei.PutText({});
    datei.PutIntOrEmpty(m_nWochenMin, (m_nLeer & fasatzspalten::kWochenMinLeer) != 0);
    datei.PutIntOrEmpty(m_nWochenMax, (m_nCodes2 & kWochenMaxLeer) != 0);
    datei.PutIntOrEmpty(m_nNachmittagMin, (m_nCodes2 & fasatzspalten::kNachmittagMinLeer) != 0);
    datei.PutIntOrEmpty(m_nNachmittagMax, (m_nCodes2 & fasatzspalten::kNachmittagMaxLeer) != 0);
    datei.PutChar(m_cFolgeKla);
    datei.PutChar(m_cFolgeLe);
    datei.PutText(m_strFachgruppe);
    datei.PutText(FaktorText(*this));
    datei.PutDecimal(m_nFaktor, false, 5);
    datei.PutText(m_strText);
    datei.PutElement(m_pBeschreibung);
    PutFarben(datei, *this);
    datei.PutChar(Merkmal(*this, 1));
    PutAlias(datei, *this);
    datei.WriteLine();
}

void CFa::ReadDifExtra(IDifDatei& datei)
{
    ReadDif(datei, 5, 14);
    ReadMerkmale(datei, *this, {3, 20});
    m_pRaum = datei.GetElement(4, 'R');
    ReadZahl(datei, 7, m_nWochenMin, m_nLeer, fasatzspalten::kWochenMinLeer);
    ReadZahl(datei, 8, m_nWochenMax, m_nCodes2, kWochenMaxLeer);
    ReadZahl(datei, 9, m_nNachmittagMin, m_nCodes2, fasatzspalten::kNachmittagMinLeer);
    ReadZahl(datei, 10, m_nNachmittagMax, m_nCodes2, fasatzspalten::kNachmittagMaxLeer);
    datei.GetChar(11, m_cFolgeKla);
    datei.GetChar(12, m_cFolgeLe);
    datei.GetText(13, m_strFachgruppe);
    datei.GetText(16, m_strText);
    m_pBeschreibung = Element<CBeschreibung>(datei, 17, '=');
    datei.GetColours(18, *this);
    ReadAlias(datei, *this, 21);
}
