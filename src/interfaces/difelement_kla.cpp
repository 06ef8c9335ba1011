// A class in the DIF/ASCII file "KVU003.TXT" (students write the same).

#include "interfaces/detail/elementdif.h"
#include "interfaces/difelementspalten.h"
#include "model/abt.h"
#include "model/beschreibung.h"
#include "model/kla.h"
#include "model/sttafel.h"

using namespace elementdif;

void WriteDifKla(const CKla& kla, IDifDatei& datei)
{
    WriteAnfang(datei, kla);
    datei.PutChar(Merkmal(kla, 0));
    datei.PutElement(kla.m_pRaum);
    datei.PutText(Buchstaben(kla));
    datei.PutText({});
    datei.PutIntOrEmpty(kla.m_nStdProTagMin, (kla.m_nGrenzFlags & CKla::kStdMinLeer) != 0);
    datei.PutIntOrEmpty(kla.m_nStdProTagMax, (kla.m_nGrenzFlags & CKla::kStdMaxLeer) != 0);
    datei.PutIntOrEmpty(kla.m_nMittagMin, (kla.m_nGrenzFlags & CKla::kMittagMinLeer) != 0);
    datei.PutIntOrEmpty(kla.m_nMittagMax, (kla.m_nGrenzFlags & CKla::kMittagMaxLeer) != 0);
    datei.PutIntOrEmpty(kla.m_nHfFolgeMax, (kla.m_nKlaFlagsA & CKla::kHfFolgeLeer) != 0);
    datei.PutIntOrEmpty(kla.m_nHfTagMax, (kla.m_nKlaFlagsA & CKla::kHfTagLeer) != 0);
    datei.PutChar(kla.m_cKlGruppe);
    datei.PutIntOrEmpty(kla.m_nJahrgang, (kla.m_nKlaFlagsB & CKla::kJahrgangLeer) != 0);
    datei.PutElement(kla.m_pAbt);
    datei.PutText(FaktorText(kla));
    datei.PutInt(kla.m_nWeiblich);
    datei.PutInt(kla.m_nMaennlich);
    datei.PutElement(kla.m_pStTafel);
    datei.PutDate(kla.m_DatumVon, (kla.m_nKlaFlagsA & CKla::kVonLeer) != 0);
    datei.PutDate(kla.m_DatumBis, (kla.m_nKlaFlagsA & CKla::kBisLeer) != 0);
    datei.PutText(kla.m_strText);
    datei.PutElement(kla.m_pBeschreibung);
    PutFarben(datei, kla);
    datei.PutChar(Merkmal(kla, 1));
    datei.PutText(kla.m_strVorjahrName);
    datei.PutDecimal(kla.m_nFaktor, false, 5);
    PutAlias(datei, kla);
    datei.WriteLine();
}

void ReadDifKla(CKla& kla, IDifDatei& datei)
{
    ReadGemeinsam(datei, kla, difkla::kFlags, difkla::kFaktorText);
    ReadMerkmale(datei, kla, {difkla::kMerkmal1, difkla::kMerkmal2});
    kla.m_pRaum = datei.GetElement(difkla::kRaum, 'R');
    ReadZahl(datei, difkla::kStdProTagMin, kla.m_nStdProTagMin, kla.m_nGrenzFlags, CKla::kStdMinLeer);
    ReadZahl(datei, difkla::kStdProTagMax, kla.m_nStdProTagMax, kla.m_nGrenzFlags, CKla::kStdMaxLeer);
    ReadZahl(datei, difkla::kMittagMin, kla.m_nMittagMin, kla.m_nGrenzFlags, CKla::kMittagMinLeer);
    ReadZahl(datei, difkla::kMittagMax, kla.m_nMittagMax, kla.m_nGrenzFlags, CKla::kMittagMaxLeer);
    ReadZahl(datei, difkla::kHfFolgeMax, kla.m_nHfFolgeMax, kla.m_nKlaFlagsA, CKla::kHfFolgeLeer);
    ReadZahl(datei, difkla::kHfTagMax, kla.m_nHfTagMax, kla.m_nKlaFlagsA, CKla::kHfTagLeer);
    datei.GetChar(difkla::kKlGruppe, kla.m_cKlGruppe);
    ReadZahl(datei, difkla::kJahrgang, kla.m_nJahrgang, kla.m_nKlaFlagsB, CKla::kJahrgangLeer);
    kla.m_pAbt = Element<CAbt>(datei, difkla::kAbteilung, 'M');
    ReadZahl(datei, difkla::kWeiblich, kla.m_nWeiblich, kla.m_nKlaFlagsA, CKla::kWeiblichLeer);
    ReadZahl(datei, difkla::kMaennlich, kla.m_nMaennlich, kla.m_nKlaFlagsA, CKla::kMaennlichLeer);
    kla.m_pStTafel = Element<CStTafel>(datei, difkla::kStTafel, 'S');
    SetzeBits(kla.m_nKlaFlagsA, CKla::kVonLeer,
              datei.GetDate(difkla::kVon, kla.m_DatumVon, (kla.m_nKlaFlagsA & CKla::kVonLeer) != 0 ? 1 : 0,
                            IDifDatei::kDatumBeginn) != 0);
    SetzeBits(kla.m_nKlaFlagsA, CKla::kBisLeer,
              datei.GetDate(difkla::kBis, kla.m_DatumBis, (kla.m_nKlaFlagsA & CKla::kBisLeer) != 0 ? 1 : 0,
                            IDifDatei::kDatumEnde) != 0);
    datei.GetText(difkla::kText, kla.m_strText);
    kla.m_pBeschreibung = Element<CBeschreibung>(datei, difkla::kBeschreibung, '=');
    datei.GetColours(difkla::kVordergrund, kla);
    datei.GetText(difkla::kVorjahr, kla.m_strVorjahrName);
    ReadAlias(datei, kla, difkla::kAlias);
}
