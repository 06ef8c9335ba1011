#include "reicheschule.h"

#include <memory>
#include <string>
#include <vector>

#include "support/datenschule.h"
#include "model/abt.h"
#include "model/alias.h"
#include "model/bandbedingung.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/ferien.h"
#include "model/gang.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/sttafel.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untstdliste.h"
#include "model/wal.h"
#include "model/zeitraster.h"

namespace reicheschule {

namespace {

using datenschule::Datum;

// A new element of the kind, appended to its list.
template <class T>
T& Neu(char art, const std::string& name, const std::string& langname = {})
{
    return static_cast<T&>(*datenschule::Neu(art, name, langname));
}

// The first element of the name in the list of its kind.
template <class T>
T* Ref(char art, const std::string& name)
{
    return static_cast<T*>(TheDaten().GetListe(art)->FindByName(name, 0));
}

// The first lesson of the number in the lesson list.
CUnt* Unt(int nummer) { return TheUntListe().FindByNr(nummer, 0); }

std::int16_t Slot(int tag, int periode) { return static_cast<std::int16_t>(TheZeitraster().GetStundenNr(tag, periode)); }

void Stammdaten()
{
    Neu<CAbt>('M', "Abt1", "Unterstufe");
    Neu<CAbt>('M', "Abt2", "Oberstufe");
    Neu<CBeschreibung>('=', "Text1", "Beschreibung eins");

    auto& tafel = Neu<CStTafel>('S', "Plan", "Lehrplan");
    CSttFach zeile;
    zeile.m_strFach = "M";
    zeile.m_aBloecke = {2, 3};
    zeile.m_nWochenMin = 2;
    zeile.m_nWochenMax = 4;
    zeile.m_nFlags = CSttFach::kSchalter1 | CSttFach::kSchalter3 | CSttFach::kDoppelMinLeer | CSttFach::kDoppelMaxLeer;
    zeile.m_cStatistik = 'P';
    zeile.m_aStatistik = {1, 2, 0, 4};
    tafel.m_aFaecher.push_back(zeile);

    auto& r1 = Neu<CRaum>('R', "R1", "Raum eins");
    r1.m_nKapazitaet = 30;
    r1.m_cDisloz = 'B';
    r1.m_nGewicht = 4;
    r1.m_nRaumFlags = 0;
    r1.m_strGang1 = "Nord";
    r1.m_Zeitwunsch.Set(2, 5);
    Neu<CRaum>('R', "R2");
    auto& halle = Neu<CRaum>('R', "Halle", "Turnhalle");
    halle.m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    halle.m_pZeitSpannen->m_aSpannen = {{1, 480, 90}, {3, 600, 45}};

    auto& m = Neu<CFa>('F', "M", "Mathematik");
    m.m_pRaum = Ref<CRaum>('R', "R1");
    m.m_strText = "Haupt";
    m.m_szFaktor = {'1', '.', '5', ' ', ' ', ' ', ' ', ' ', ' '};
    m.m_nFlags1 |= CElement::kEigeneFarben;
    m.m_nVordergrund = 255;
    m.m_nHintergrund = 65280;
    m.m_strFremdschluessel = "S1";
    m.m_cFolgeKla = '3';
    m.m_nNachmittagMin = 1;
    m.m_nNachmittagMax = 2;
    m.m_nWochenMin = 3;
    m.m_nWochenMax = 5;
    m.m_nCodes1 = CFa::kHauptfach;
    m.m_nCodes2 = 0;
    m.m_nLeer = 0;
    m.m_aMinuten = {0, 90, 5, 10, 45, 0, 300};
    m.m_strFachgruppe = "MINT";
    Neu<CFa>('F', "PH", "Physik");
    Neu<CFa>('F', "D", "Deutsch");

    auto& gru = Neu<CGru>('G', "G1", "Gruppe eins");
    gru.m_Von = Datum(20241001);
    gru.m_nDatumFlags = CGru::kBisLeer;
    gru.m_aUnterbrechungen.push_back({Datum(20241101), Datum(20241110)});

    auto& ferien = Neu<CFerien>('I', "Herbst", "Herbstferien");
    ferien.m_Von = Datum(20241028);
    ferien.m_Bis = Datum(20241101);
    ferien.m_nWocheNach = 2;
    ferien.m_nFlagF = 1;
}

void Klassen()
{
    auto& kla = Neu<CKla>('K', "1a", "Klasse 1a");
    kla.m_pRaum = Ref<CRaum>('R', "R1");
    kla.m_pBeschreibung = Ref<CBeschreibung>('=', "Text1");
    kla.m_pAbt = Ref<CAbt>('M', "Abt1");
    kla.m_pStTafel = Ref<CStTafel>('S', "Plan");
    kla.m_nFlags1 |= CElement::kFixiert;
    SetElementMerkmale(&kla, "ab");
    kla.m_nMinPause = 65;
    kla.m_nStpFlags &= static_cast<std::uint8_t>(~CStpEl::kPauseLeer);
    kla.m_nMittagMin = 1;
    kla.m_nMittagMax = 2;
    kla.m_nStdProTagMin = 4;
    kla.m_nStdProTagMax = 8;
    kla.m_TagesWerte.m_nGrenzen = {2, 3, 2};
    kla.m_nGrenzFlags &= static_cast<std::uint8_t>(~(CKlaLe::kMittagMinLeer | CKlaLe::kMittagMaxLeer |
                                                     CKlaLe::kStdMinLeer | CKlaLe::kStdMaxLeer));
    kla.m_pAdresse = std::make_unique<CAdresse>(CAdresse{1000000001, "1010", "Ring", "1", "Wien", "W"});
    kla.m_nMaennlich = 12;
    kla.m_nWeiblich = 3;
    kla.m_nKlaFlagsA &= static_cast<std::uint8_t>(~(CKla::kMaennlichLeer | CKla::kWeiblichLeer));
    kla.m_cKlGruppe = 'a';
    kla.m_nJahrgang = 5;
    kla.m_nHfFolgeMax = 2;
    kla.m_nHfTagMax = 3;
    kla.m_nKlaFlagsA &= static_cast<std::uint8_t>(~(CKla::kHfFolgeLeer | CKla::kHfTagLeer));
    kla.m_nHfZeitMax = 150;
    kla.m_nPausenMax = 90;
    kla.m_nKlaFlagsB &= static_cast<std::uint8_t>(~(CKla::kJahrgangLeer | CKla::kHfZeitLeer | CKla::kPausenLeer));
    kla.m_strVorjahrName = "0a";
    kla.m_strKlassenlehrer = "Hugo";
    kla.m_Zeitwunsch.Set(1, 1);
    kla.m_Zeitwunsch.Set(4, 6);
    Neu<CKla>('K', "1b");
    Neu<CKla>('K', "1c");
}

void Lehrer()
{
    auto& le = Neu<CLe>('L', "Hugo", "Victor Hugo");
    le.m_apAbt = {Ref<CAbt>('M', "Abt1"), Ref<CAbt>('M', "Abt2")};
    le.m_aAbtNamen = {"Abt1", "Abt2"};
    le.m_nGrenzFlags |= CKlaLe::kMittagHohl;
    le.m_nLeFlagsA |= CLe::kWeiblich;
    le.m_nWochenSoll = 123456;
    le.m_nWochenSollMax = 99000;
    le.m_nJahresSoll = 800000;
    le.m_nJahresSollMax = 900000;
    le.m_nFolgeMax = 5;
    le.m_nHohlMin = 1;
    le.m_nHohlMax = 3;
    le.m_nTagesrandPause = 2;
    le.m_nLeFlagsB = 0;
    le.m_nAufsichtMax = 120;
    le.m_nLeFlagsA &= static_cast<std::uint8_t>(~CLe::kAufsichtLeer);
    le.m_nHohlZeitMin = 45;
    le.m_nPausenZeitMax = 300;
    le.m_nFolgeZeitMax = 240;
    le.m_Eintritt = Datum(20100901);
    le.m_strPersonalNr = "P7";
    le.m_strVorname = "Victor";
    le.m_strTitel = "Dr";
    le.m_Geburtsdatum = Datum(19800115);
    le.m_nLeFlagsC &= static_cast<std::uint8_t>(~(CLe::kGeburtLeer | CLe::kEintrittLeer | CLe::kHohlZeitLeer |
                                                  CLe::kPausenZeitLeer | CLe::kFolgeZeitLeer));
    le.m_strEmail = "vh@x.at";
    le.m_aLbef.push_back({"M", "Mathe", 5, 5, CLbef::kBisLeer, 2});
    le.m_aZusatz.push_back({'U', 10, 50, "Kustos"});
    le.m_aLpListe = {10, 20, 30};
    le.m_Zeitwunsch.Set(7, 3);
    Neu<CLe>('L', "Emil");
    Neu<CLe>('L', "Otto");

    auto& gang = Neu<CGang>('H', "Gang1", "Nordgang");
    gang.m_cDisloz = 'A';
    CAufsichtEintrag aufsicht;
    aufsicht.m_strName = "Emil";
    aufsicht.m_pElement = Ref<CLe>('L', "Emil");
    aufsicht.m_nWochentag = 2;
    aufsicht.m_nPause = 3;
    gang.m_aAufsichten.push_back(aufsicht);
}

// The first student, who chooses a course.
CStudent& Schueler()
{
    auto& st = Neu<CStudent>('T', "S1", "Max Muster");
    for (int i = 2; i <= 5; ++i) Neu<CStudent>('T', "S" + std::to_string(i));
    st.m_nStudentFlags = CStudent::kMaennlich;
    st.m_strVorname = "Max";
    st.m_strIdNummer = "ID1";
    st.m_pKlasse = Ref<CKla>('K', "1a");
    st.m_Geburtsdatum = Datum(20100301);
    st.m_apKlassen = {Ref<CKla>('K', "1b")};
    st.m_strEmail = "m@x";
    return st;
}

// Lesson 17 fills every record of a lesson; 18 and 19 are plain lessons
// of the sequences and aliases.
void Unterrichte()
{
    auto& unt = *TheUntListe().Add(std::make_unique<CUnt>());
    unt.m_nNummer = 17;
    unt.m_pGru = Ref<CGru>('G', "G1");
    unt.m_pBeschreibung = Ref<CBeschreibung>('=', "Text1");
    unt.m_strText1 = "Mathe, Kurs";
    unt.m_strText2 = "T2";
    unt.m_szWert = {'=', '2', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    unt.m_nFlags2 |= CUnt::kEigeneFarben;
    unt.m_nVordergrund = 255;
    unt.m_nHintergrund = 65280;
    unt.m_VonDatum.Set(20241001, 1);
    unt.m_nLeer = CUnt::kLeerBis | CUnt::kLeerRaumStunden;
    unt.m_nFlags |= CUnt::kBloecke | CUnt::kRandstunden;
    unt.m_strCodes = "xy";
    unt.m_nFeld15Nr = 3;
    unt.m_nFeld15Wert = -4;
    unt.m_aBloecke = {2, 2};
    unt.m_nStunden = 4;
    unt.m_nRaumStunden = 4;  // not given: the weekly periods
    unt.m_nDoppelMin = 1;
    unt.m_nDoppelMax = 2;
    unt.m_nPrioritaet = 3;
    unt.m_cFolgeKla = '1';
    unt.m_nZustand1 |= CUnt::kZ1FolgeLeLeer;
    unt.m_cKollision = 'K';
    unt.m_nNummernFeld = 42;
    unt.m_apFa = {Ref<CFa>('F', "M"), Ref<CFa>('F', "PH")};
    unt.m_apKla = {Ref<CKla>('K', "1a"), Ref<CKla>('K', "1b"), Ref<CKla>('K', "1c")};
    unt.m_aKlaZeichen = {' ', 'x'};
    unt.m_apLe = {Ref<CLe>('L', "Hugo"), Ref<CLe>('L', "Emil")};
    unt.m_aRaumZeilen.resize(2);
    unt.m_aRaumZeilen[0].m_pRaum = Ref<CRaum>('R', "R1");
    unt.m_aRaumZeilen[0].m_pWunschRaum = Ref<CRaum>('R', "R2");
    unt.m_aRaumZeilen[1].m_pRaum = Ref<CRaum>('R', "Halle");

    CKoppZeile eins;
    eins.m_nLeIndex = 1;
    eins.m_aKlaIndex = {1, 2};
    eins.m_nFaIndex = 1;
    eins.m_nRaumIndex = 1;
    eins.m_cCode = 'c';
    eins.m_nSchueler1 = 12;
    eins.m_nFlags = CKoppZeile::kAnzahl2Leer | CKoppZeile::kLeFix;
    eins.m_strText1 = "Gruppe A";
    eins.m_szWert = {'1', '.', '5', ' ', ' ', ' ', ' ', ' ', ' '};
    eins.m_strText2 = "Zwei";
    eins.m_nNummer = 7;
    eins.m_strText3 = "a";
    eins.m_strText4 = "b";
    CKoppZeile zwei;
    zwei.m_nLeIndex = 2;
    zwei.m_aKlaIndex = {1, 3};
    zwei.m_nFaIndex = 2;
    zwei.m_nRaumIndex = 2;
    zwei.m_pVorLe = Ref<CLe>('L', "Otto");
    unt.m_aKoppZeilen = {eins, zwei};

    // The placements go into entries prepared as a load prepares them
    // (cleared entries, whose day is 0 where a new entry's is 255).
    TheUntListe().ClearAenderung(CUntListe::kStdVorbereitet);
    unt.ClearStunden();
    unt.m_aStd[0].m_nStunde = Slot(1, 2);
    unt.m_aStd[0].m_nFlags = CUntStd::kFixiert;
    unt.m_aStd[0].m_apRaeume = {Ref<CRaum>('R', "R1"), Ref<CRaum>('R', "Halle")};
    unt.m_aStd[1].m_nStunde = Slot(3, 5);
    unt.m_aStd[1].m_apRaeume = {nullptr, Ref<CRaum>('R', "Halle")};
    unt.m_pMinStd = std::make_unique<CUntStdListe>();
    unt.m_pMinStd->m_nMinuten = 95;
    unt.m_pMinStd->m_nSpanne = 50;  // a load takes the first length read
    CUntStd minute;
    minute.m_nTag = 1;
    minute.m_nBeginn = (8 * 60 + 5 - 180) / 5;  // 8:05
    minute.m_nLaenge = 10;                       // 50 minutes
    minute.m_nFlags = CUntStd::kFixiert;
    unt.m_pMinStd->Add(minute);

    unt.SetSchuelerListe(1);
    for (int i = 1; i <= 5; ++i) unt.m_pSchueler->m_apStudenten.push_back(Ref<CStudent>('T', "S" + std::to_string(i)));
    unt.m_pSchueler->m_nMinimum = 5;
    unt.m_pSchueler->m_nLeer = CUntSchueler::kMaximumLeer;
    unt.m_Zeitwunsch.Set(1, 3);

    // 18, 19 and 20 form a kind-'1' sequence, which marks them.
    struct Folgeglied {
        int nummer;
        std::uint8_t marke;
    };
    for (const auto [nummer, marke] : {Folgeglied{18, CUnt::kFlag1}, Folgeglied{19, CUnt::kFlag5}, Folgeglied{20, CUnt::kFlag9}}) {
        auto& weiterer = *TheUntListe().Add(std::make_unique<CUnt>());
        weiterer.m_nNummer = nummer;
        weiterer.m_nFlags2 |= marke;
        weiterer.m_nStunden = 2;
        weiterer.m_nRaumStunden = 2;
        weiterer.m_apFa = {Ref<CFa>('F', "D")};
        weiterer.m_apKla = {Ref<CKla>('K', "1b")};
        weiterer.m_apLe = {Ref<CLe>('L', "Otto")};
        weiterer.m_strText1 = "Deutsch " + std::to_string(nummer);
        CKoppZeile& zeile = weiterer.m_aKoppZeilen.emplace_back();
        zeile.m_nLeIndex = 1;
        zeile.m_aKlaIndex = {1};
        zeile.m_nFaIndex = 1;
    }
}

// The course choice of the first student names lesson 17.
void Kurswahlen(CStudent& student)
{
    auto wal = std::make_shared<CWal>();
    wal->m_nFlags = CWal::kNurKurs;
    wal->m_pKurs = Unt(17);
    wal->m_pFa = Ref<CFa>('F', "M");
    wal->m_strText = "Wahl";
    student.m_apWahlen.push_back(wal);
}

void Gruppen()
{
    const auto folge = [](char art, const std::string& name, std::vector<int> nummern) {
        auto neu = std::make_unique<CUntFolg>(art);
        neu->m_strName = name;
        for (const int nummer : nummern) neu->m_apUnterrichte.push_back(Unt(nummer));
        TheDaten().m_apUntFolgen.push_back(std::move(neu));
        return TheDaten().m_apUntFolgen.back().get();
    };
    CUntFolg* band = folge(CUntFolg::kKursband, "Band", {17, 18});
    band->m_nGleichzeitig = 2;
    band->m_nFlags1 = CUntFolg::kFixiert;
    folge(CUntFolg::kFolge, "Folge", {18, 19, 20});

    auto klassen = std::make_unique<CAlias>('K');
    klassen->m_strName = "1abc";
    klassen->m_nFlags = CAlias::kStundenplan | CAlias::kBehoerde;
    klassen->m_apElemente = {Ref<CElement>('K', "1a"), Ref<CElement>('K', "1b"), Ref<CElement>('K', "1c")};
    TheDaten().m_apAliases.push_back(std::move(klassen));
    auto unterrichte = std::make_unique<CAlias>('U');
    unterrichte->m_strName = "99";
    unterrichte->m_apUnt = {Unt(18), Unt(19)};
    TheDaten().m_apAliases.push_back(std::move(unterrichte));
    for (const auto& alias : TheDaten().m_apAliases) alias->SortiereElemente();

    CBandBed bedingung;
    bedingung.m_nNummer = 7;
    bedingung.m_nMaxKurse = 2;
    bedingung.m_nVerknuepftNr = 3;
    bedingung.m_aNummern = {17, 18};
    bedingung.m_aTexte = {"M", "D"};
    TheBandBedingungen().push_back(bedingung);
}

}  // namespace

void Baue()
{
    // Every day runs from 8:00 to 17:00 for the minute placements.
    for (CZrTagDef& tag : TheZeitraster().m_aTage) tag.m_aBereich = {8 * 60, 17 * 60, 0, 0};
    Stammdaten();
    Klassen();
    Lehrer();
    CStudent& student = Schueler();
    Unterrichte();
    Kurswahlen(student);
    Gruppen();
}

}  // namespace reicheschule
