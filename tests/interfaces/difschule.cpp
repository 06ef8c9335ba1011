#include "interfaces/difschule.h"

#include <cstring>

#include "model/abt.h"
#include "model/alias.h"
#include "support/testenv.h"
#include "support/untlisteschule.h"

namespace difschule {

namespace {

void Faktor(CElement& element, const char* code, int faktor)
{
    element.m_szFaktor.fill(' ');
    std::memcpy(element.m_szFaktor.data(), code, std::strlen(code));
    element.m_nFaktor = faktor;
}

CUnt& Unterricht(int nummer, CKla* kla1, CKla* kla2, CLe* le, CFa* fa, CRaum* raum, int stunden)
{
    CUnt& unt = kla2 != nullptr ? untlisteschule::Neu(nummer, {kla1, kla2}, {le}, {fa})
                                : untlisteschule::Neu(nummer, {kla1}, {le}, {fa});
    unt.m_nStunden = static_cast<std::uint8_t>(stunden);
    unt.m_VonDatum = testenv::Datum(20240902);
    unt.m_BisDatum = testenv::Datum(20250630);
    if (raum != nullptr) {
        CUntRaumZeile zeile;
        zeile.m_pRaum = raum;
        unt.m_aRaumZeilen.push_back(zeile);
    }
    CKoppZeile kz;
    kz.m_nLeIndex = 1;
    kz.m_nFaIndex = 1;
    kz.m_nRaumIndex = raum != nullptr ? 1 : 0;
    kz.m_aKlaIndex = kla2 != nullptr ? std::vector<std::uint8_t>{1, 2} : std::vector<std::uint8_t>{1};
    unt.m_aKoppZeilen.push_back(kz);
    unt.ResetStd();
    // The classes and the teacher list the lesson, as after reading.
    for (CKla* kla : {kla1, kla2}) unt.AddToElement(kla);
    unt.AddToElement(le);
    return unt;
}

}  // namespace

Zusatz Fuellen(const fixture::Schule& s)
{
    Zusatz z;
    z.abt = static_cast<CAbt*>(fixture::NeuesElement('M', "Unter", "Unterstufe"));
    fixture::NeuesElement('M', "Ober");

    CKla& k = *s.k1a;
    k.m_aMerkmale = {'S', '2'};
    k.m_nFlags1 |= CElement::kNichtDrucken;
    k.m_nKlaFlagsA |= CKla::kHohlstunden;
    k.m_nStdProTagMin = 4;
    k.m_nStdProTagMax = 8;
    k.m_nMittagMin = 1;
    k.m_nGrenzFlags &= static_cast<std::uint8_t>(~(CKlaLe::kStdMinLeer | CKlaLe::kStdMaxLeer | CKlaLe::kMittagMinLeer));
    k.m_nHfFolgeMax = 2;
    k.m_nWeiblich = 12;
    k.m_nMaennlich = 13;
    k.m_DatumVon = testenv::Datum(20240915);
    k.m_nKlaFlagsA &= static_cast<std::uint8_t>(
        ~(CKla::kHfFolgeLeer | CKla::kWeiblichLeer | CKla::kMaennlichLeer | CKla::kVonLeer));
    k.m_cKlGruppe = 'A';
    k.m_nJahrgang = 5;
    k.m_nKlaFlagsB &= static_cast<std::uint8_t>(~CKla::kJahrgangLeer);
    k.m_pAbt = z.abt;
    Faktor(k, "1500", 150000);
    k.m_pStTafel = s.ahs;
    k.m_strText = "Text, mit Komma";
    k.m_pBeschreibung = s.text1;
    k.m_nFlags1 |= CElement::kEigeneFarben;
    k.m_nVordergrund = 255;
    k.m_nHintergrund = 16777215;
    k.m_strVorjahrName = "4a";
    SetAliasName(&k, CAliasIter::kAktuellePeriode, "Eins-A");
    s.k1b->m_nWeiblich = 10;
    s.k1b->m_nMaennlich = 9;

    CRaum& r = *s.r101;
    r.m_strLangname = "Übungsraum";  // written in the code page: one byte 0xDC
    r.m_cDisloz = '2';
    r.m_nGewicht = 3;
    r.m_nKapazitaet = 30;
    r.m_nRaumFlags &= static_cast<std::uint8_t>(~(CRaum::kGewichtLeer | CRaum::kKapazitaetLeer));
    r.m_pAbt = z.abt;
    r.m_strGang1 = "Aula";
    r.m_strText = "Erdgeschoss";
    r.m_pBeschreibung = s.text1;
    r.m_aMerkmale = {'R'};

    CFa& f = *s.de;
    f.m_aMerkmale = {'D', 'K'};
    f.m_pRaum = s.r101;
    f.m_nFlags1 |= CElement::kFixiert;
    f.m_nWochenMin = 2;
    f.m_nWochenMax = 5;
    f.m_nLeer &= static_cast<std::uint8_t>(~0x01);
    f.m_nCodes2 &= static_cast<std::uint8_t>(~CFa::kWochenMaxLeer);
    f.m_cFolgeKla = '3';
    f.m_strFachgruppe = "Sprachen";
    Faktor(f, "1200", 120000);
    f.m_strText = "Hauptfach";
    f.m_pBeschreibung = s.text1;
    f.m_nFlags1 |= CElement::kEigeneFarben;
    f.m_nVordergrund = 65280;
    f.m_nHintergrund = 0;
    SetAliasName(&f, CAliasIter::kAktuellePeriode, "Deu");

    // Two supervisions of the current period, one of the next, one deleted.
    CAufsichtEintrag a;
    a.m_pElement = s.hugo;
    a.m_strName = "Hugo";
    a.m_nWochentag = 1;
    a.m_nPause = 2;
    a.m_nArt = 15;
    s.aula->m_aAufsichten.push_back(a);
    a.m_pElement = s.maier;
    a.m_strName = "Maier";
    a.m_nWochentag = 3;
    a.m_nPause = 1;
    a.m_nArt = 10;
    s.aula->m_aAufsichten.push_back(a);
    a.m_nPeriode = 1;
    s.aula->m_aAufsichten.push_back(a);
    a.m_nPeriode = 0;
    a.m_nFlags = CAufsichtEintrag::kGeloescht;
    s.aula->m_aAufsichten.push_back(a);

    z.unt1 = &Unterricht(1, s.k1a, s.k1b, s.hugo, s.de, s.r101, 3);
    z.unt1->m_strText1 = "Gruppe \"rot\"";
    z.unt1->m_strCodes = "Q";
    z.unt1->m_pGru = s.wpf;
    z.unt1->m_aKlaZeichen = {'1', ' '};
    z.unt1->m_aKoppZeilen[0].m_strText1 = "Zeile";
    z.unt1->m_aKoppZeilen[0].m_cCode = 'k';
    z.unt1->m_nDoppelMin = 1;
    z.unt1->m_nDoppelMax = 1;
    z.unt1->m_nLeer &= static_cast<std::uint8_t>(~(CUnt::kLeerDoppelMin | CUnt::kLeerDoppelMax));
    z.unt1->m_aStd[0].m_nStunde = 2;
    z.unt1->m_aStd[0].m_apRaeume.assign(1, s.r101);
    z.unt1->m_aStd[1].m_nStunde = 9;
    z.unt1->m_aStd[1].m_apRaeume.assign(1, s.r102);

    z.unt2 = &Unterricht(2, s.k2a, nullptr, s.maier, s.ma, nullptr, 3);
    z.unt2->m_nFlags |= CUnt::kHalbeStunde;
    z.unt2->m_cKollision = 'x';
    z.unt2->m_aKoppZeilen[0].m_nSchueler1 = 7;
    z.unt2->m_aKoppZeilen[0].m_nSchueler2 = 8;
    z.unt2->m_aKoppZeilen[0].m_nFlags &= static_cast<std::uint8_t>(~(CKoppZeile::kAnzahl1Leer | CKoppZeile::kAnzahl2Leer));
    z.unt2->m_aStd[0].m_nStunde = 14;

    z.unt3 = &Unterricht(3, s.k2a, nullptr, s.schmidt, s.sp, s.turnhalle, 2);
    untlisteschule::Inaktiv(*z.unt3);
    z.unt3->m_aStd[0].m_nStunde = 5;

    z.unt4 = &Unterricht(4, s.k1b, nullptr, s.hugo, s.ma, nullptr, 1);
    untlisteschule::Loeschen(*z.unt4);
    return z;
}

}  // namespace difschule

void DifSchulTest::TearDown()
{
    TheDaten().m_apAliases.clear();
    SchuljahrSchulTest::TearDown();
}

std::filesystem::path DifSchulTest::Ordner() { return testenv::FreshDir("dif"); }
