// A class in the DIF/ASCII file "KVU003.TXT" (students write the same).

#include "model/abt.h"
#include "model/beschreibung.h"
#include "model/detail/elementdif.h"
#include "model/kla.h"
#include "model/sttafel.h"

using namespace elementdif;

void CKlaLe::WriteDif(IDifDatei& datei) const
{
    CStpEl::WriteDif(datei);
    datei.PutChar(Merkmal(*this, 0));
}

void CKla::WriteDif(IDifDatei& datei) const
{
    CKlaLe::WriteDif(datei);
    datei.PutElement(m_pRaum);
    datei.PutText(Buchstaben(*this));
    datei.PutText({});
    datei.PutIntOrEmpty(m_nStdProTagMin, (m_nGrenzFlags & kStdMinLeer) != 0);
    datei.PutIntOrEmpty(m_nStdProTagMax, (m_nGrenzFlags & kStdMaxLeer) != 0);
    datei.PutIntOrEmpty(m_nMittagMin, (m_nGrenzFlags & kMittagMinLeer) != 0);
    datei.PutIntOrEmpty(m_nMittagMax, (m_nGrenzFlags & kMittagMaxLeer) != 0);
    datei.PutIntOrEmpty(m_nHfFolgeMax, (m_nKlaFlagsA & kHfFolgeLeer) != 0);
    datei.PutIntOrEmpty(m_nHfTagMax, (m_nKlaFlagsA & kHfTagLeer) != 0);
    datei.PutChar(m_cKlGruppe);
    datei.PutIntOrEmpty(m_nJahrgang, (m_nKlaFlagsB & kJahrgangLeer) != 0);
    datei.PutElement(m_pAbt);
    datei.PutText(FaktorText(*this));
    datei.PutInt(m_nWeiblich);
    datei.PutInt(m_nMaennlich);
    datei.PutElement(m_pStTafel);
    datei.PutDate(m_DatumVon, (m_nKlaFlagsA & kVonLeer) != 0);
    datei.PutDate(m_DatumBis, (m_nKlaFlagsA & kBisLeer) != 0);
    datei.PutText(m_strText);
    datei.PutElement(m_pBeschreibung);
    PutFarben(datei, *this);
    datei.PutChar(Merkmal(*this, 1));
    datei.PutText(m_strVorjahrName);
    datei.PutDecimal(m_nFaktor, false, 5);
    PutAlias(datei, *this);
    datei.WriteLine();
}

void CKla::ReadDifExtra(IDifDatei& datei)
{
    ReadDif(datei, 5, 16);
    ReadMerkmale(datei, *this, {3, 26});
    m_pRaum = datei.GetElement(4, 'R');
    ReadZahl(datei, 7, m_nStdProTagMin, m_nGrenzFlags, kStdMinLeer);
    ReadZahl(datei, 8, m_nStdProTagMax, m_nGrenzFlags, kStdMaxLeer);
    ReadZahl(datei, 9, m_nMittagMin, m_nGrenzFlags, kMittagMinLeer);
    ReadZahl(datei, 10, m_nMittagMax, m_nGrenzFlags, kMittagMaxLeer);
    ReadZahl(datei, 11, m_nHfFolgeMax, m_nKlaFlagsA, kHfFolgeLeer);
    ReadZahl(datei, 12, m_nHfTagMax, m_nKlaFlagsA, kHfTagLeer);
    datei.GetChar(13, m_cKlGruppe);
    ReadZahl(datei, 14, m_nJahrgang, m_nKlaFlagsB, kJahrgangLeer);
    m_pAbt = Element<CAbt>(datei, 15, 'M');
    ReadZahl(datei, 17, m_nWeiblich, m_nKlaFlagsA, kWeiblichLeer);
    ReadZahl(datei, 18, m_nMaennlich, m_nKlaFlagsA, kMaennlichLeer);
    m_pStTafel = Element<CStTafel>(datei, 19, 'S');
    SetzeBits(m_nKlaFlagsA, kVonLeer,
              datei.GetDate(20, m_DatumVon, (m_nKlaFlagsA & kVonLeer) != 0 ? 1 : 0, IDifDatei::kDatumBeginn) != 0);
    SetzeBits(m_nKlaFlagsA, kBisLeer,
              datei.GetDate(21, m_DatumBis, (m_nKlaFlagsA & kBisLeer) != 0 ? 1 : 0, IDifDatei::kDatumEnde) != 0);
    datei.GetText(22, m_strText);
    m_pBeschreibung = Element<CBeschreibung>(datei, 23, '=');
    datei.GetColours(24, *this);
    datei.GetText(27, m_strVorjahrName);
    ReadAlias(datei, *this, 29);
}
