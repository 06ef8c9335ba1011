// The old data file: the export's fixed 30-column records, byte for byte on
// a small school, and the demo school written whole in that format.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/opteinstellungen.h"
#include "base/werteinstellungen.h"
#include "document/asciarchiv.h"
#include "document/datendatei.h"
#include "document/hdoc.h"
#include "document/kopfsaetze.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/ferien.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untfolg.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "altexport.h"
#include "support/datenschule.h"
#include "support/testenv.h"

namespace {

namespace fs = std::filesystem;
using datenschule::Neu;

// The whole school exported as the old format, in memory.

// The lines from the first that begins with `start`, `anzahl` of them.
std::vector<std::string> AbZeile(const std::vector<std::string>& zeilen, const std::string& start, std::size_t anzahl)
{
    const auto it = std::find_if(zeilen.begin(), zeilen.end(),
                                 [&start](const std::string& z) { return z.rfind(start, 0) == 0; });
    if (it == zeilen.end()) return {};
    return {it, it + static_cast<std::ptrdiff_t>(std::min<std::size_t>(anzahl, static_cast<std::size_t>(zeilen.end() - it)))};
}

class AltFormatTest : public DatenDateiTest {
protected:
    void TearDown() override
    {
        TheKopfDokumentWerte().m_aAltKopf.clear();
        DatenDateiTest::TearDown();
    }

    // A class with time requests, a teacher, a subject, a room, a holiday
    // and one lesson placed once, fixed.
    static void KleineSchule()
    {
        auto* kla = static_cast<CKla*>(Neu('K', "5a", "Klasse 5a"));
        const int mo = TheZeitraster().GetStundenNr(1, 1);
        for (int p = 0; p < 3; ++p) kla->m_Zeitwunsch.Set(mo + p, 2);
        kla->m_Zeitwunsch.Set(TheZeitraster().GetStundenNr(2, 1), 2);
        kla->m_strText = "Eingangsklasse";
        auto* le = static_cast<CLe*>(Neu('L', "Mei", "Meier"));
        auto* fa = static_cast<CFa*>(Neu('F', "De", "Deutsch"));
        auto* raum = static_cast<CRaum*>(Neu('R', "R1", "Raum 1"));
        auto* ferien = static_cast<CFerien*>(Neu('I', "Herb", "Herbstferien"));
        ferien->m_Von = testenv::Datum(20241014);
        ferien->m_Bis = testenv::Datum(20241025);
        ferien->m_nWocheNach = 2;

        CUnt* unt = TheUntListe().Add(std::make_unique<CUnt>());
        unt->m_nNummer = 7;
        unt->m_nStunden = 2;
        unt->m_apKla = {kla};
        unt->m_apLe = {le};
        unt->m_apFa = {fa};
        unt->m_aRaumZeilen.resize(1);
        unt->m_aRaumZeilen[0].m_pRaum = raum;
        unt->m_aRaumZeilen[0].m_pWunschRaum = raum;
        CKoppZeile zeile;
        zeile.m_aKlaIndex = {1};
        zeile.m_nLeIndex = 1;
        zeile.m_nFaIndex = 1;
        zeile.m_nRaumIndex = 1;
        unt->m_aKoppZeilen = {zeile};
        unt->ClearStunden();
        unt->m_aStd[0].m_nStunde = static_cast<std::int16_t>(TheZeitraster().GetStundenNr(2, 3));
        unt->m_aStd[0].m_nFlags = CUntStd::kFixiert;
        unt->m_aStd[0].m_apRaeume = {raum};
    }
};

TEST_F(AltFormatTest, EveryLineHasThirtyColumnsAndTheFileHasNoTrailer)
{
    KleineSchule();
    const std::string bytes = AltExportBytes();
    const std::vector<std::string> zeilen = datenschule::Zeilen(bytes);
    ASSERT_GT(zeilen.size(), 40U);
    for (const std::string& zeile : zeilen) EXPECT_EQ(zeile.size(), 30U) << zeile;
    EXPECT_EQ(bytes.size(), zeilen.size() * 32);  // every line ends with CR LF
    EXPECT_TRUE(datenschule::ZeilenMit(bytes, "RM").empty());
    EXPECT_TRUE(datenschule::ZeilenMit(bytes, "AA").empty());
}

TEST_F(AltFormatTest, HeaderIsTheTemplateFilledFromTheTimeGrid)
{
    const std::vector<std::string> zeilen = datenschule::Zeilen(AltExportBytes());
    ASSERT_GE(zeilen.size(), 40U);
    std::string typen;
    for (std::size_t i = 0; i < 40; ++i) typen += zeilen[i].substr(0, 2) + " ";
    EXPECT_EQ(typen, "A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 B1 B2 B3 B4 B5 B6 B7 B8 B9 C1 C2 C3 C4 C5 C6 C7 C8 C9 "
                     "D1 D2 D3 D4 D5 D6 D7 D8 D9 DA DB DC ");
    EXPECT_EQ(zeilen[0], "A0pc-Horix/0.4 14.x A KVSUL  ;");
    // 5 days of 6 periods, 2 of them in the afternoon; first period 1.
    EXPECT_EQ(zeilen[12], "B3 5 6 2 11111             1 ;");
    // Day 1: morning 1-4, afternoon 5-6; day 6 lies beyond the grid.
    EXPECT_EQ(zeilen[19], "C1 1 4 5 6                   ;");
    EXPECT_EQ(zeilen[24], "C6                           ;");
    // The school year, without week types.
    EXPECT_EQ(zeilen[27], "C9240902250630               ;");
    // The template joined the document's list: a later export keeps it.
    EXPECT_EQ(TheKopfDokumentWerte().m_aAltKopf.size(), 40U);
}

// The print header's title and a footer longer than 28 characters, split
// over "B6" and "B7" (the old character set: "ü" is 0x81).
TEST_F(AltFormatTest, HeaderTakesTitleAndFooterOfThePrintHeader)
{
    CDruckKopfFuss& kopf = TheDruckKopfFuss();
    const CDruckKopfFuss vorher = kopf;
    kopf.m_strTitel = "Stundenplan 2024/25";
    kopf.SetFusszeile("Gedruckt für die Schule am See, Stand Mai");
    const std::vector<std::string> zeilen = datenschule::Zeilen(AltExportBytes());
    kopf = vorher;
    ASSERT_GE(zeilen.size(), 17U);
    EXPECT_EQ(zeilen[8], "A8Stundenplan 2024/25        ;");
    EXPECT_EQ(zeilen[15], "B6Gedruckt f\x81r die Schule am S");
    EXPECT_EQ(zeilen[16], "B7ee, Stand Mai              ;");
}

// "B5" writes the two weighting values as one digit each, "D1" the value
// calculation's switches.
TEST_F(AltFormatTest, HeaderTakesTheWeightingValuesAndTheValueSwitches)
{
    const COptEinstellungen optVorher = TheOptEinstellungen();
    const WertEinstellungen werteVorher = GetWertEinstellungen();
    TheOptEinstellungen().m_nGrenzstunde = 12;  // more than a digit holds
    TheOptEinstellungen().m_nMaxLetzteVormittag = 3;
    WertEinstellungen werte = werteVorher;
    werte.m_nFlags =
        WertEinstellungen::kOhneFachFaktor | WertEinstellungen::kOhneLehrerFaktor | WertEinstellungen::kJahreswerte;
    SetWertEinstellungen(werte);
    const std::vector<std::string> zeilen = datenschule::Zeilen(AltExportBytes());
    TheOptEinstellungen() = optVorher;
    SetWertEinstellungen(werteVorher);
    ASSERT_GE(zeilen.size(), 29U);
    ASSERT_EQ(zeilen[14].substr(0, 2), "B5");
    EXPECT_EQ(zeilen[14][5], '9');
    EXPECT_EQ(zeilen[14][27], '3');
    ASSERT_EQ(zeilen[28].substr(0, 2), "D1");
    EXPECT_EQ(zeilen[28].substr(27, 3), " 11");
}

TEST_F(AltFormatTest, KeptHeaderLinesAreWrittenBackPadded)
{
    TheKopfDokumentWerte().m_aAltKopf = {"A0pc-Horix/0.3 13.2 A KVSUL", "A1Schule am See", "X9eigene Zeile"};
    const std::vector<std::string> zeilen = datenschule::Zeilen(AltExportBytes());
    ASSERT_GE(zeilen.size(), 3U);
    EXPECT_EQ(zeilen[0], "A0pc-Horix/0.3 14.x A KVSUL  ;");  // the version is the export's
    EXPECT_EQ(zeilen[1], "A1Schule am See" + std::string(14, ' ') + ";");
    EXPECT_EQ(zeilen[2], "X9eigene Zeile" + std::string(15, ' ') + ";");
}

TEST_F(AltFormatTest, ElementsHolidaysAndLessonsAsFixedRecords)
{
    KleineSchule();
    const std::vector<std::string> zeilen = datenschule::Zeilen(AltExportBytes());
    // Time requests: value 2 on Monday 1-3 and Tuesday 1 are two runs.
    EXPECT_EQ(AbZeile(zeilen, "K0", 4), (std::vector<std::string>{"K05a   Klasse 5a             ;",
                                                                   "K1                           ;",
                                                                   "TXEingangsklasse             ;",
                                                                   "Z112101-10312201-201         ;"}));
    EXPECT_EQ(AbZeile(zeilen, "I0", 2), (std::vector<std::string>{"I0Herb Herbstferien          ;",
                                                                   "I110141025B                  ;"}));
    EXPECT_EQ(AbZeile(zeilen, "U0", 3), (std::vector<std::string>{"U07    2          n          ;",
                                                                   "U1   5a   Mei  De        R1  ;",
                                                                   "PL203R1                   X  ;"}));
}

// The demo school through the command's road: the file is written under a
// temporary name and renamed, and holds every element and lesson.
TEST_F(AltFormatTest, DemoSchoolIsExportedWhole)
{
    const fs::path ordner = testenv::FreshDir("altformat_demo");
    const fs::path kopie = ordner / "demo.kvn";
    fs::copy_file(testenv::DemoDatei(), kopie);
    const fs::path ziel = ordner / "ausgabe" / "KVSUL.KVU";
    fs::create_directories(ziel.parent_path());
    datenschule::Leeren();
    {
        CHDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(kopie));
        ASSERT_TRUE(doc.ExportAltFormat(ziel));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(ziel.parent_path()), fs::directory_iterator()), 1);
    std::ifstream datei(ziel, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    const std::vector<std::string> zeilen = datenschule::Zeilen(bytes);
    for (const std::string& zeile : zeilen) ASSERT_EQ(zeile.size(), 30U) << zeile;
    EXPECT_EQ(datenschule::ZeilenMit(bytes, "K0").size(), 14U);
    EXPECT_EQ(datenschule::ZeilenMit(bytes, "L0").size(), 30U);
    EXPECT_EQ(datenschule::ZeilenMit(bytes, "F0").size(), 21U);
    EXPECT_EQ(datenschule::ZeilenMit(bytes, "R0").size(), 28U);
    EXPECT_EQ(datenschule::ZeilenMit(bytes, "U0").size(), 208U);
    EXPECT_FALSE(datenschule::ZeilenMit(bytes, "PL").empty());
    EXPECT_FALSE(datenschule::ZeilenMit(bytes, "Z1").empty());
}

// The colour code from the pair of own colours (red in the low byte), and
// the factor text: a number ends in column 29, a text starts in column 25.
TEST_F(AltFormatTest, SubjectColourCodeAndFactorText)
{
    struct Fall {
        bool eigene;
        std::uint32_t vorne;
        std::uint32_t hinten;
        const char* faktor;
        const char* satz;
    };
    const std::vector<Fall> faelle{
        {true, 0xFFFFFF, 0x0000C0, "1.5", "F1     1                   1.5"},  // white on dark red
        {true, 0x000000, 0x000000, "", "F1                           ;"},     // black on black: no code
        {false, 0xFFFFFF, 0x0000C0, "Bio12", "F1                       Bio12"},  // no own colours
        {true, 0x0000C0, 0x008000, "", "F1     A                     ;"},     // dark red on green
    };
    for (const Fall& fall : faelle) {
        datenschule::Leeren();
        auto* fa = static_cast<CFa*>(Neu('F', "De"));
        fa->m_nFlags1 = fall.eigene ? CElement::kEigeneFarben : 0;
        fa->m_nVordergrund = fall.vorne;
        fa->m_nHintergrund = fall.hinten;
        fa->m_szFaktor.fill(' ');
        std::copy_n(fall.faktor, std::char_traits<char>::length(fall.faktor), fa->m_szFaktor.begin());
        const std::vector<std::string> f1 = AbZeile(datenschule::Zeilen(AltExportBytes()), "F1", 1);
        ASSERT_EQ(f1.size(), 1U);
        EXPECT_EQ(f1[0], fall.satz) << fall.faktor;
    }
}

// Classes 1 and 3 of three: two runs, each its own "U1"; the "U2" after the
// break carries "*0000". Sequence lessons of the old kind come first.
TEST_F(AltFormatTest, ClassRunsAndSequenceLessons)
{
    std::vector<CKla*> klassen;
    for (const char* name : {"1a", "1b", "1c"}) klassen.push_back(static_cast<CKla*>(Neu('K', name)));
    CUnt* erster = TheUntListe().Add(std::make_unique<CUnt>());
    erster->m_nNummer = 1;
    erster->m_apKla = klassen;
    CKoppZeile zeile;
    zeile.m_aKlaIndex = {1, 3};
    zeile.m_nSchueler1 = 12;
    zeile.m_nFlags = 0;
    erster->m_aKoppZeilen = {zeile};
    CUnt* zweiter = TheUntListe().Add(std::make_unique<CUnt>());
    zweiter->m_nNummer = 2;
    CUnt* dritter = TheUntListe().Add(std::make_unique<CUnt>());
    dritter->m_nNummer = 3;
    auto folge = std::make_unique<CUntFolg>();
    folge->m_cArt = CUntFolg::kAltFolge;
    folge->m_apUnterrichte = {dritter, zweiter};
    TheDaten().m_apUntFolgen.push_back(std::move(folge));

    const std::vector<std::string> zeilen = datenschule::Zeilen(AltExportBytes());
    std::vector<std::string> unt;
    for (const std::string& z : zeilen) {
        if (z[0] == 'U') unt.push_back(z);
    }
    EXPECT_EQ(unt, (std::vector<std::string>{
                       "U03    1       X  n          ;",
                       "U02    1       Y  n          ;",
                       "U01    1          n          ;",
                       "U1 111a                      ;",
                       "U212                         ;",
                       "U1 33                        ;",
                       "U212                    *0000;",
                       "U1   1b                      ;",
                       "U1   1c                      ;",
                   }));
}

}  // namespace
