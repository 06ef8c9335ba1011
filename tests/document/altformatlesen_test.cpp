// Reading the old data file: the header applied to the grid and settings,
// single records with their ranges and defaults, and the round trip of the
// demo school through the export.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "model/opteinstellungen.h"
#include "base/werteinstellungen.h"
#include "base/tageswerte.h"
#include "document/altformatlesen.h"
#include "document/asciarchiv.h"
#include "document/hdoc.h"
#include "document/kopfsaetze.h"
#include "document/datendatei.h"
#include "model/detail/untsatzspalten.h"
#include "model/untstdliste.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/elliste.h"
#include "model/beschreibung.h"
#include "model/fa.h"
#include "model/ferien.h"
#include "model/lbef.h"
#include "model/untfolg.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/schuljahr.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untraumzeile.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "model/zrtagdef.h"
#include "altexport.h"
#include "support/datenschule.h"
#include "support/testenv.h"

namespace {

using datenschule::Neu;


// A file of 30-column lines from the texts (padded; CR LF).
std::string AltDatei(const std::vector<std::string>& zeilen)
{
    std::string bytes;
    for (std::string zeile : zeilen) {
        zeile.resize(30, ' ');
        bytes += zeile + "\r\n";
    }
    return bytes;
}

// A header of the template with a grid of 5 days of 6 periods, 2 of them
// in the afternoon; "C" lines as given.
std::vector<std::string> AltKopf(const std::vector<std::string>& cZeilen)
{
    std::vector<std::string> kopf{"A0pc-Horix/0.4 14.x A KVSUL", "A1Schule am See", "A8Plan 2024", "B3 5 6 2 11111"};
    kopf.insert(kopf.end(), cZeilen.begin(), cZeilen.end());
    kopf.emplace_back("C9240902250630");
    return kopf;
}

// The model's content the old format holds, as text per element and lesson.
std::map<std::string, std::string> Inhalt()
{
    std::map<std::string, std::string> inhalt;
    const CZeitraster& raster = TheZeitraster();
    for (const char art : {'K', 'L', 'F', 'R', 'I'}) {
        CElListe* liste = TheDaten().GetListe(art);
        for (int i = 0; liste != nullptr && i < liste->GetSize(); ++i) {
            const CElement* el = liste->GetAt(i);
            if (el->IsGeloescht() || el->m_strName == ".") continue;
            std::string langname = el->m_strLangname.substr(0, 18);
            while (!langname.empty() && langname.back() == ' ') langname.pop_back();
            std::string text = langname + "|" + el->m_strText.substr(0, 28) + "|";
            for (int s = 1; s <= raster.GetStunden(); ++s) text += static_cast<char>('0' + el->m_Zeitwunsch.Get(s));
            inhalt[std::string(1, art) + el->m_strName.substr(0, 5)] = text;
        }
    }
    const CUntListe& unterrichte = TheUntListe();
    for (int i = 0; i < unterrichte.GetCount(); ++i) {
        const CUnt* unt = unterrichte.GetUnt(i);
        if (unt == nullptr || unt->IsGeloescht() || unt->m_nNummer == 0) continue;
        std::string text = std::to_string(unt->m_nStunden) + "|";
        for (const CKoppZeile& zeile : unt->m_aKoppZeilen) {
            if (zeile.m_nLeIndex > 0) text += unt->m_apLe[zeile.m_nLeIndex - 1U]->m_strName;
            text += "/";
            if (zeile.m_nFaIndex > 0) text += unt->m_apFa[zeile.m_nFaIndex - 1U]->m_strName;
            text += "/";
            for (const std::uint8_t k : zeile.m_aKlaIndex) {
                if (k >= 1 && k <= unt->m_apKla.size()) text += unt->m_apKla[k - 1U]->m_strName + " ";
            }
            text += ";";
        }
        std::vector<int> slots;
        for (const CUntStd& std : unt->m_aStd) {
            if (std.IstPlatziert()) slots.push_back(std.m_nStunde * 2 + ((std.m_nFlags & CUntStd::kFixiert) != 0 ? 1 : 0));
        }
        std::sort(slots.begin(), slots.end());
        for (const int s : slots) text += " " + std::to_string(s);
        inhalt["U" + std::to_string(unt->m_nNummer)] = text;
    }
    return inhalt;
}

class AltFormatLesenTest : public DatenDateiTest {
protected:
    void TearDown() override
    {
        TheKopfDokumentWerte().m_aAltKopf.clear();
        DatenDateiTest::TearDown();
    }

    // Reads the header and the records; no message may show.
    void LiesOhneMeldung(std::vector<std::string> datei, const std::vector<std::string>& saetze)
    {
        datei.insert(datei.end(), saetze.begin(), saetze.end());
        testenv::Meldungen().Clear();
        Lesen(AltDatei(datei));
        EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    }

    template <class T>
    static T* Element(char art, const std::string& name)
    {
        return dynamic_cast<T*>(TheDaten().GetListe(art)->FindByName(name, 0));
    }
};

TEST_F(AltFormatLesenTest, DemoSchoolComesBackFromItsExport)
{
    // The school read lives with its document.
    CHDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(testenv::DemoKopie()));
    const std::map<std::string, std::string> vorher = Inhalt();
    const int stunden = TheZeitraster().GetStunden();
    ASSERT_GT(vorher.size(), 200U);
    const std::string bytes = AltExportBytes();
    TheKopfDokumentWerte().m_aAltKopf.clear();

    Lesen(bytes);
    EXPECT_EQ(TheZeitraster().GetStunden(), stunden);
    const std::map<std::string, std::string> nachher = Inhalt();
    EXPECT_EQ(nachher.size(), vorher.size());
    for (const auto& [schluessel, wert] : vorher) {
        const auto it = nachher.find(schluessel);
        EXPECT_TRUE(it != nachher.end() && it->second == wert)
            << schluessel << ": " << wert << " / " << (it != nachher.end() ? it->second : "(none)");
    }
    EXPECT_EQ(TheKopfDokumentWerte().m_aAltKopf.size(), 40U);
    // Written again, the file is the same.
    EXPECT_EQ(AltExportBytes(), bytes);
}

// A school that fills every record the export writes: read back, it is
// written again byte for byte.
TEST_F(AltFormatLesenTest, EveryRecordComesBackUnchanged)
{
    TheSchuljahr().m_nWochenTypen = 8;  // a lesson group read makes them 8
    auto* beschreibung = Neu('=', "Unt", "Unterstufe");
    auto* kla1 = static_cast<CKla*>(Neu('K', "5a", "Klasse 5a"));
    kla1->m_pBeschreibung = static_cast<CBeschreibung*>(beschreibung);
    kla1->m_nStdProTagMin = 2;
    kla1->m_nGrenzFlags &= static_cast<std::uint8_t>(~CKlaLe::kStdMinLeer);
    kla1->m_nJahrgang = 5;
    kla1->m_nKlaFlagsB &= static_cast<std::uint8_t>(~CKla::kJahrgangLeer);
    kla1->m_nWeiblich = 12;
    kla1->m_nKlaFlagsA &= static_cast<std::uint8_t>(~CKla::kWeiblichLeer);
    kla1->m_strVorjahrName = "4a";
    kla1->m_TagesWerte.m_Tag[2] = (2U << CTagesWerte::kNachmittag) | (2U << (CTagesWerte::kNachmittag + CTagesWerte::kGespeichert));
    kla1->m_TagesWerte.m_Frei[0] = 1U << CTagesWerte::kFreieTage;
    auto* kla2 = static_cast<CKla*>(Neu('K', "5b"));
    auto* kla3 = static_cast<CKla*>(Neu('K', "5c"));
    auto* le = static_cast<CLe*>(Neu('L', "Mei", "Meier"));
    le->m_strPersonalNr = "4711";
    le->m_nHohlMax = 3;
    le->m_nLeFlagsB &= static_cast<std::uint8_t>(~CLe::kHohlMaxLeer);
    CLbef lbef;
    lbef.m_strFach = "De";
    lbef.m_nVon = 5;
    lbef.m_nBis = 10;
    le->m_aLbef = {lbef, lbef, lbef};
    auto* fa = static_cast<CFa*>(Neu('F', "De", "Deutsch"));
    fa->m_nFlags1 = CElement::kEigeneFarben;
    fa->m_nVordergrund = 0xFFFFFF;
    fa->m_nHintergrund = 0x0000C0;
    fa->m_strFachgruppe = "Spr";
    auto* raum = static_cast<CRaum*>(Neu('R', "R1", "Raum 1"));
    raum->m_nKapazitaet = 30;
    raum->m_nRaumFlags &= static_cast<std::uint8_t>(~CRaum::kKapazitaetLeer);
    raum->m_strGang1 = "Flur";
    auto* halle = static_cast<CRaum*>(Neu('R', "Halle"));
    auto* gru = static_cast<CGru*>(Neu('G', "Ku", "Kurs"));
    gru->m_aUnterbrechungen.push_back({testenv::Datum(20241104), testenv::Datum(20241108)});
    auto* ferien = static_cast<CFerien*>(Neu('I', "Herb", "Herbstferien"));
    ferien->m_Von = testenv::Datum(20241014);
    ferien->m_Bis = testenv::Datum(20241025);

    CUnt* unt = TheUntListe().Add(std::make_unique<CUnt>());
    unt->m_nNummer = 1;
    unt->m_nStunden = 2;
    unt->m_pBeschreibung = static_cast<CBeschreibung*>(beschreibung);
    unt->m_apKla = {kla1, kla2, kla3};
    unt->m_apLe = {le};
    unt->m_apFa = {fa};
    unt->m_pGru = gru;
    unt->m_aRaumZeilen.resize(2);
    unt->m_aRaumZeilen[0].m_pRaum = raum;
    unt->m_aRaumZeilen[0].m_pWunschRaum = raum;
    unt->m_aRaumZeilen[1].m_pRaum = halle;
    unt->m_aRaumZeilen[1].m_pWunschRaum = halle;
    CKoppZeile eins;
    eins.m_aKlaIndex = {1, 3};
    eins.m_nLeIndex = 1;
    eins.m_nFaIndex = 1;
    eins.m_nRaumIndex = 1;
    eins.m_nSchueler1 = 20;
    eins.m_nFlags = CKoppZeile::kAnzahl2Leer;
    eins.m_strText1 = "Gruppe A";
    CKoppZeile zwei;
    zwei.m_aKlaIndex = {2};
    zwei.m_nFaIndex = 1;
    zwei.m_nRaumIndex = 2;
    unt->m_aKoppZeilen = {eins, zwei};
    unt->ClearStunden();
    unt->m_aStd[0].m_nStunde = static_cast<std::int16_t>(TheZeitraster().GetStundenNr(2, 3));
    unt->m_aStd[0].m_nFlags = CUntStd::kFixiert;
    unt->m_aStd[0].m_apRaeume = {raum, halle};
    CUnt* zweiter = TheUntListe().Add(std::make_unique<CUnt>());
    zweiter->m_nNummer = 2;
    zweiter->m_apKla = {kla2};
    CUnt* dritter = TheUntListe().Add(std::make_unique<CUnt>());
    dritter->m_nNummer = 3;
    dritter->m_apKla = {kla3};
    auto folge = std::make_unique<CUntFolg>();
    folge->m_cArt = CUntFolg::kAltFolge;
    folge->m_apUnterrichte = {dritter, zweiter};
    TheDaten().m_apUntFolgen.push_back(std::move(folge));

    const std::string bytes = AltExportBytes();
    Lesen(bytes);
    EXPECT_EQ(AltExportBytes(), bytes);
    const CUnt* gelesen = TheUntListe().FindByNr(1, 0);
    ASSERT_NE(gelesen, nullptr);
    ASSERT_EQ(gelesen->m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(gelesen->m_aKoppZeilen[0].m_aKlaIndex, (std::vector<std::uint8_t>{1, 3}));
    ASSERT_EQ(TheDaten().m_apUntFolgen.size(), 1U);
    EXPECT_EQ(TheDaten().m_apUntFolgen[0]->m_apUnterrichte.size(), 2U);
    TheSchuljahr().m_nWochenTypen = 0;
}

TEST_F(AltFormatLesenTest, HeaderSetsTheGridAndThePrintHeader)
{
    std::vector<std::string> datei = AltKopf({"C1 1 4 5 6 2 4", "C2 1 4", "C3", "C4 1 4", "C5 1 4 5 6"});
    datei.emplace_back("K05a");
    Lesen(AltDatei(datei));
    const CZeitraster& raster = TheZeitraster();
    EXPECT_EQ(raster.GetTage(), 5);
    EXPECT_EQ(raster.m_nStundenProTag, 6);
    EXPECT_EQ(TheDruckKopfFuss().m_strSchule, "Schule am See");
    EXPECT_EQ(TheDruckKopfFuss().m_strTitel, "Plan 2024");
    // Day 1 has periods: day 3 without any stays empty.
    ASSERT_NE(raster.GetTagDef(3), nullptr);
    EXPECT_EQ(raster.GetTagDef(3)->m_nStunden, 0);
    EXPECT_EQ(raster.GetTagDef(1)->m_nStunden, 6);
    // Breaks after periods 2 and 4: "*" marks at 3 and 5.
    EXPECT_EQ(TheZeitraster().GetPausenText(1).substr(0, 6), "* 3* 5");
    EXPECT_EQ(TheKopfDokumentWerte().m_aAltKopf.size(), 10U);
}

// With the break-mark option of "B3" (column 8) every break is also a "+"
// break; the line "B9" goes to the optimiser's reader.
std::string g_strB9Gelesen;

// "PM" groups: day, start, length and room; a group right after one of the
// same day and start fills the next room row, a group without a day is
// skipped.
TEST_F(AltFormatLesenTest, MinutePlacementsOfALesson)
{
    const std::vector<std::string> saetze{
        "R0R1   Raum 1",
        "R0R2   Raum 2",
        "L0Mei  Meier",
        "U08    1",
        "U1   5a   Mei  De   R1",
        "U1   5b   Mei  De   R2",
        // day, start, length, room; twice
        "PM" "1" "0800" "045" "R1    " "1" "0800" "045" "R2    ",
        "PM" "2" "0930" "130" "R2    " "0" "0000" "045" "R1    ",
    };
    LiesOhneMeldung(AltKopf({"C1 1 4 5 6", "C2 1 4 5 6"}), saetze);
    const CUnt* unt = TheUntListe().FindByNr(8, 0);
    ASSERT_NE(unt, nullptr);
    ASSERT_NE(unt->m_pMinStd, nullptr);
    struct Platz {
        int tag, beginn, laenge;
        std::vector<std::string> raeume;
    };
    std::vector<Platz> gelesen;
    for (const auto& platz : unt->m_pMinStd->m_apStd) {
        Platz p{platz->m_nTag, untsatz::SchritteZuMinuten(platz->m_nBeginn), platz->m_nLaenge * 5, {}};
        for (const CRaum* raum : platz->m_apRaeume) p.raeume.push_back(raum != nullptr ? raum->m_strName : "");
        gelesen.push_back(p);
    }
    ASSERT_EQ(gelesen.size(), 2U);
    EXPECT_EQ(gelesen[0].tag, 1);
    EXPECT_EQ(gelesen[0].beginn, 8 * 60);
    EXPECT_EQ(gelesen[0].laenge, 45);
    EXPECT_EQ(gelesen[0].raeume, (std::vector<std::string>{"R1", "R2"}));
    EXPECT_EQ(gelesen[1].tag, 2);
    EXPECT_EQ(gelesen[1].beginn, 9 * 60 + 30);
    EXPECT_EQ(gelesen[1].laenge, 90);
    EXPECT_EQ(gelesen[1].raeume, (std::vector<std::string>{"R2"}));
}

TEST_F(AltFormatLesenTest, BreakMarkOptionAndOptimiserLine)
{
    SetAltOptZeileLeser([](std::string_view zeile) { g_strB9Gelesen = zeile; });
    std::vector<std::string> datei = AltKopf({"C1 1 4 5 6 2", "C2 1 4 5 6"});
    datei[3] = "B3 5 6 21";
    datei.emplace_back("B9 opt");
    datei.emplace_back("K05a");
    Lesen(AltDatei(datei));
    SetAltOptZeileLeser(nullptr);
    EXPECT_EQ(TheZeitraster().GetPausenText(1).substr(0, 6), "* 3+ 3");
    EXPECT_EQ(g_strB9Gelesen, "B9 opt");
}

// "B5" carries the two weighting values, "D1" switches of the value
// calculation that a blank never clears.
TEST_F(AltFormatLesenTest, WeightingValuesAndValueSwitchesOfTheHeader)
{
    const COptEinstellungen optVorher = TheOptEinstellungen();
    const WertEinstellungen werteVorher = GetWertEinstellungen();
    WertEinstellungen werte = werteVorher;
    werte.m_nFlags = WertEinstellungen::kOhneLehrerFaktor;
    SetWertEinstellungen(werte);
    std::string b5 = "B5" + std::string(28, ' ');
    b5[5] = '5';
    b5[27] = '8';  // the teacher weighting value ends at 6
    std::string d1 = "D1" + std::string(28, ' ');
    d1[27] = '1';
    d1[29] = '1';
    std::vector<std::string> datei = AltKopf({"C1 1 4 5 6"});
    datei.insert(datei.begin() + 4, b5);
    datei.push_back(d1);
    LiesOhneMeldung(datei, {"K05a"});
    EXPECT_EQ(TheOptEinstellungen().m_nGrenzstunde, 5);
    EXPECT_EQ(TheOptEinstellungen().m_nMaxLetzteVormittag, 6);
    EXPECT_EQ(GetWertEinstellungen().m_nFlags, WertEinstellungen::kOhneLehrerFaktor | WertEinstellungen::kNurSchultage |
                                                   WertEinstellungen::kJahreswerte);
    TheOptEinstellungen() = optVorher;
    SetWertEinstellungen(werteVorher);
}

TEST_F(AltFormatLesenTest, CLinesWithoutPeriodsGiveSixPeriodsEachDay)
{
    std::vector<std::string> datei = AltKopf({"C1", "C2", "C3", "C4", "C5"});
    datei.emplace_back("K05a");
    Lesen(AltDatei(datei));
    for (int tag = 1; tag <= 5; ++tag) {
        ASSERT_NE(TheZeitraster().GetTagDef(tag), nullptr);
        EXPECT_EQ(TheZeitraster().GetTagDef(tag)->m_nStunden, 6) << tag;
    }
}

TEST_F(AltFormatLesenTest, RecordsOfElementsAndLessons)
{
    const std::vector<std::string> saetze{
        "K05a   Klasse 5a",
        "K1     1 2 6",  // white on dark red, 2 to 6 periods a day
        "K2 12 14  Mei",
        "Z112101-10312201-201",
        "L0Mei  Meier",
        "L1                       ",
        "F0De   Deutsch",
        "F1D     7 0",
        "G0Ku   Kurs",
        "G1",
        "K5 ignored",
        "Y1 read without effect",
        "U07    2",
        "U1   5a   Mei  De",
        "U2 20",
        "PL203" + std::string(21, ' ') + "X",  // fixed
    };
    LiesOhneMeldung(AltKopf({"C1 1 4 5 6", "C2 1 4 5 6", "C3 1 4 5 6", "C4 1 4 5 6", "C5 1 4 5 6"}), saetze);

    auto* kla = Element<CKla>('K', "5a");
    ASSERT_NE(kla, nullptr);
    EXPECT_EQ(kla->m_strLangname, "Klasse 5a");
    EXPECT_EQ(kla->m_nVordergrund, 0xFFFFFFU);
    EXPECT_EQ(kla->m_nHintergrund, 0x0000C0U);
    EXPECT_EQ(kla->m_nStdProTagMin, 2);
    EXPECT_EQ(kla->m_nStdProTagMax, 6);
    EXPECT_EQ(kla->m_nWeiblich, 12);
    EXPECT_EQ(kla->m_nMaennlich, 14);
    EXPECT_EQ(kla->m_strKlassenlehrer, "Mei");
    const int montag1 = TheZeitraster().GetStundenNr(1, 1);
    EXPECT_EQ(kla->m_Zeitwunsch.Get(montag1 + 2), 2);
    EXPECT_EQ(kla->m_Zeitwunsch.Get(montag1 + 3), 0);
    EXPECT_EQ(kla->m_Zeitwunsch.Get(TheZeitraster().GetStundenNr(2, 1)), 2);

    auto* fa = Element<CFa>('F', "De");
    ASSERT_NE(fa, nullptr);
    EXPECT_EQ(fa->m_nWochenMin, 7);
    EXPECT_EQ(fa->m_nWochenMax, 99);  // a read 0 means no limit
    // A lesson group makes the school year's week types at least 8.
    EXPECT_GE(TheSchuljahr().m_nWochenTypen, 8);

    const CUnt* unt = TheUntListe().FindByNr(7, 0);
    ASSERT_NE(unt, nullptr);
    EXPECT_EQ(unt->m_nStunden, 2);
    ASSERT_EQ(unt->m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(unt->m_aKoppZeilen[0].GetSchueler(), 20);
    ASSERT_EQ(unt->m_apLe.size(), 1U);
    EXPECT_EQ(unt->m_apLe[0]->m_strName, "Mei");
    const auto platziert = std::count_if(unt->m_aStd.begin(), unt->m_aStd.end(), [](const CUntStd& s) { return s.IstPlatziert(); });
    ASSERT_EQ(platziert, 1);
    EXPECT_EQ(unt->m_aStd[0].m_nStunde, TheZeitraster().GetStundenNr(2, 3));
    EXPECT_NE(unt->m_aStd[0].m_nFlags & CUntStd::kFixiert, 0);
}

TEST_F(AltFormatLesenTest, MinuteLimitsOfClassesTeachersAndSubjects)
{
    // Four columns and three columns hold hours and two minute digits, two
    // columns plain minutes; a blank field takes its default and is "not set".
    const std::vector<std::string> saetze{
        "K05a   Klasse 5a",
        "K3" "0600" "0800" "045" "130" "10" "100" "300",
        "K05b   Klasse 5b",
        "K3",
        "L0Mei  Meier",
        "L2" "0500" "    " "030" "0100" "   " "100" "07",
        "F0De   Deutsch",
        "F2" "2000" "    " "0130" "    " "10" "  ",
        "F3" "045",
    };
    LiesOhneMeldung(AltKopf({"C1 1 4 5 6"}), saetze);

    auto* kla = Element<CKla>('K', "5a");
    ASSERT_NE(kla, nullptr);
    EXPECT_EQ(kla->m_nMinutenProTagMin, 360);
    EXPECT_EQ(kla->m_nMinutenProTagMax, 480);
    EXPECT_EQ(kla->m_nMittagMinutenMin, 45);
    EXPECT_EQ(kla->m_nMittagMinutenMax, 90);
    EXPECT_EQ(kla->m_nMinPause, 10);
    EXPECT_EQ(kla->m_nPausenMax, 60);
    EXPECT_EQ(kla->m_nHfZeitMax, 180);
    EXPECT_EQ(kla->m_nGrenzFlags & CKlaLe::kMinutenMinLeer, 0);
    EXPECT_EQ(kla->m_nGrenzFlags2 & (CKlaLe::kMinutenMaxLeer | CKlaLe::kMittagMinutenMinLeer | CKlaLe::kMittagMinutenMaxLeer), 0);
    EXPECT_EQ(kla->m_nStpFlags & CStpEl::kPauseLeer, 0);
    EXPECT_EQ(kla->m_nKlaFlagsB & (CKla::kPausenLeer | CKla::kHfZeitLeer), 0);

    // A blank class record: every limit 0 and not set.
    auto* leer = Element<CKla>('K', "5b");
    ASSERT_NE(leer, nullptr);
    EXPECT_EQ(leer->m_nMinutenProTagMax, 0);
    EXPECT_EQ(leer->m_nMinPause, 0);
    EXPECT_EQ(leer->m_nHfZeitMax, 0);
    EXPECT_NE(leer->m_nGrenzFlags & CKlaLe::kMinutenMinLeer, 0);
    EXPECT_NE(leer->m_nStpFlags & CStpEl::kPauseLeer, 0);
    EXPECT_EQ(leer->m_nKlaFlagsB & (CKla::kPausenLeer | CKla::kHfZeitLeer), CKla::kPausenLeer | CKla::kHfZeitLeer);

    auto* le = Element<CLe>('L', "Mei");
    ASSERT_NE(le, nullptr);
    EXPECT_EQ(le->m_nMinutenProTagMin, 300);
    EXPECT_EQ(le->m_nMinutenProTagMax, CKlaLe::kGanzerTag);
    EXPECT_NE(le->m_nGrenzFlags2 & CKlaLe::kMinutenMaxLeer, 0);
    EXPECT_EQ(le->m_nHohlZeitMin, 30);
    EXPECT_EQ(le->m_nPausenZeitMax, 60);
    EXPECT_EQ(le->m_nLeFlagsC & (CLe::kHohlZeitLeer | CLe::kPausenZeitLeer), 0);
    EXPECT_EQ(le->m_nMittagMinutenMin, 0);
    EXPECT_NE(le->m_nGrenzFlags2 & CKlaLe::kMittagMinutenMinLeer, 0);
    EXPECT_EQ(le->m_nMittagMinutenMax, 60);
    EXPECT_EQ(le->m_nMinPause, 7);

    auto* fa = Element<CFa>('F', "De");
    ASSERT_NE(fa, nullptr);
    const auto gesetzt = [fa](CFa::Minuten grenze) { return (fa->m_nLeer & (0x02U << grenze)) == 0; };
    EXPECT_EQ(fa->m_aMinuten[CFa::kWocheMin], 1200);
    EXPECT_TRUE(gesetzt(CFa::kWocheMin));
    EXPECT_EQ(fa->m_aMinuten[CFa::kWocheMax], 1440);
    EXPECT_FALSE(gesetzt(CFa::kWocheMax));
    EXPECT_EQ(fa->m_aMinuten[CFa::kNachmittagMin], 90);
    EXPECT_EQ(fa->m_aMinuten[CFa::kNachmittagMax], 1440);
    EXPECT_EQ(fa->m_aMinuten[CFa::kPause1], 10);
    EXPECT_TRUE(gesetzt(CFa::kPause1));
    EXPECT_EQ(fa->m_aMinuten[CFa::kPause2], 5);
    EXPECT_FALSE(gesetzt(CFa::kPause2));
    EXPECT_EQ(fa->m_aMinuten[CFa::kStunde], 45);
    EXPECT_TRUE(gesetzt(CFa::kStunde));
}

TEST_F(AltFormatLesenTest, LowerCaseRecordTypeIsAWrongRecordType)
{
    std::vector<std::string> datei = AltKopf({"C1 1 4 5 6"});
    datei.emplace_back("K05a");
    datei.emplace_back("k1 wrong");
    testenv::Meldungen().Clear();
    Lesen(AltDatei(datei));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Falsche Satzart"), std::string::npos);
}

}  // namespace
