// A subject in the DIF/ASCII file "KVU006.TXT".

#include "interfaces/detail/elementdif.h"
#include "interfaces/difelementspalten.h"
#include "model/beschreibung.h"
#include "model/detail/fasatzspalten.h"
#include "model/fa.h"

using namespace elementdif;

void WriteDifFa(const CFa& fa, IDifDatei& datei)
{
    WriteAnfang(datei, fa);
    datei.PutChar(Merkmal(fa, 0));
    datei.PutElement(fa.m_pRaum);
    datei.PutText(Buchstaben(fa));
    datei.PutText({});
    datei.PutIntOrEmpty(fa.m_nWochenMin, (fa.m_nLeer & fasatzspalten::kWochenMinLeer) != 0);
    datei.PutIntOrEmpty(fa.m_nWochenMax, (fa.m_nCodes2 & CFa::kWochenMaxLeer) != 0);
    datei.PutIntOrEmpty(fa.m_nNachmittagMin, (fa.m_nCodes2 & fasatzspalten::kNachmittagMinLeer) != 0);
    datei.PutIntOrEmpty(fa.m_nNachmittagMax, (fa.m_nCodes2 & fasatzspalten::kNachmittagMaxLeer) != 0);
    datei.PutChar(fa.m_cFolgeKla);
    datei.PutChar(fa.m_cFolgeLe);
    datei.PutText(fa.m_strFachgruppe);
    datei.PutText(FaktorText(fa));
    datei.PutDecimal(fa.m_nFaktor, false, 5);
    datei.PutText(fa.m_strText);
    datei.PutElement(fa.m_pBeschreibung);
    PutFarben(datei, fa);
    datei.PutChar(Merkmal(fa, 1));
    PutAlias(datei, fa);
    datei.WriteLine();
}

void ReadDifFa(CFa& fa, IDifDatei& datei)
{
    ReadGemeinsam(datei, fa, diffa::kFlags, diffa::kFaktorText);
    ReadMerkmale(datei, fa, {diffa::kMerkmal1, diffa::kMerkmal2});
    fa.m_pRaum = datei.GetElement(diffa::kRaum, 'R');
    ReadZahl(datei, diffa::kWochenMin, fa.m_nWochenMin, fa.m_nLeer, fasatzspalten::kWochenMinLeer);
    ReadZahl(datei, diffa::kWochenMax, fa.m_nWochenMax, fa.m_nCodes2, CFa::kWochenMaxLeer);
    ReadZahl(datei, diffa::kNachmittagMin, fa.m_nNachmittagMin, fa.m_nCodes2, fasatzspalten::kNachmittagMinLeer);
    ReadZahl(datei, diffa::kNachmittagMax, fa.m_nNachmittagMax, fa.m_nCodes2, fasatzspalten::kNachmittagMaxLeer);
    datei.GetChar(diffa::kFolgeKla, fa.m_cFolgeKla);
    datei.GetChar(diffa::kFolgeLe, fa.m_cFolgeLe);
    datei.GetText(diffa::kFachgruppe, fa.m_strFachgruppe);
    datei.GetText(diffa::kText, fa.m_strText);
    fa.m_pBeschreibung = Element<CBeschreibung>(datei, diffa::kBeschreibung, '=');
    datei.GetColours(diffa::kVordergrund, fa);
    ReadAlias(datei, fa, diffa::kAlias);
}
