// The Phoenix files: the import of every tag into a small school (the new
// time grid, the lesson lines by their code, the course choices), the lines
// it passes over, and the export's groups, conversions and two-week mode,
// each as the exact bytes of the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/happ.h"
#include "base/zeitbereich.h"
#include "interfaces/other/imexphoenix.h"
#include "interfaces/other/schuljahrschultest.h"
#include "model/alias.h"
#include "model/koppzeile.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "model/wal.h"
#include "model/zeitraster.h"
#include "support/dateitext.h"
#include "support/koppschule.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Platziere;

class PhoenixTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        CPlattformAngaben plattform;
        plattform.konfigOrdner = m_Ordner;
        plattform.tempOrdner = m_Ordner;
        m_pApp = std::make_unique<CHApp>(plattform);
        m_pApp->SetupSettingsStores(std::nullopt);
    }
    void TearDown() override
    {
        m_pApp.reset();
        SchuljahrSchulTest::TearDown();
    }
    std::filesystem::path Datei(const std::string& name, const std::string& text)
    {
        const auto pfad = m_Ordner / name;
        std::ofstream(pfad, std::ios::binary) << text;
        return pfad;
    }
    int Importieren(const std::string& text) { return PhoenixImport(Datei("PXHO.TXT", text).string()); }
    std::string Exportieren(const std::string& auswahl = "111111111111")
    {
        const auto pfad = m_Ordner / "HOPX.TXT";
        EXPECT_EQ(PhoenixExport(pfad.string(), auswahl), 0);
        return DateiText(pfad);
    }
    static CElement* Element(char art, const std::string& name)
    {
        return TheDaten().GetListe(art)->FindByName(name, CElListe::kNameStill);
    }
    static CUnt* MitAlias(const std::string& code) { return FindUntByAlias(code, CAliasIter::kAktuellePeriode); }

    std::filesystem::path m_Ordner = testenv::FreshDir("phoenix");
    std::unique_ptr<CHApp> m_pApp;
};

// Slot of day and period in the fixture's grid of six periods a day.
int PhxSlot(int tag, int periode) { return (tag - 1) * 6 + periode; }

const std::string kStammdaten =
    "SD;20250901;20260630;4711;1;5;8\r\n"
    "TT;1;8;8:05;8.50;9;9:45;10;10.45;11;11.45;12;12.45;13;13.45;14;14.45;15;15.45\r\n"
    "TT;2;10;8.05;8.50;9;9:45;10;10.45;11;11.45;12;12.45;13;13.45;14;14.45;15;15.45;16;16.45;17;17.45\r\n"
    "DE;Text2;Zweite Beschreibung\r\n"
    "RM;R7;Raum sieben;30;hinten\r\n"
    "SU;EN;Englisch;ENG;Sprachen\r\n"
    "TE;SMI;Smith;Dr.;John;;19700102;1\r\n"
    "TS;SMI;EN\r\n"
    "CL;3c;Dritte C;12;14\r\n"
    "ST;Ann;Anders;Ann;1;S-1;1a\r\n"
    "ST;Bob;Brown;Bob;0;S-2;3c\r\n";

TEST_F(PhoenixTest, ImportReadsEveryTagAndTakesTheNewGridOverAtTheEnd)
{
    // The planner ticks the warning off for the student it names.
    CNachfrageFake warnung;
    warnung.haken = true;
    ASSERT_EQ(Importieren(kStammdaten + "LE;17;  7AB-EN ;SMI;EN;1a/1b;R7;3;;;;\r\n"
                                        "LE;18;7AB-EN;Maier;EN;2a;R101;3;;;;\r\n"
                                        "LE;19;MA2;Hugo;MA;2a;;2;;;;\r\n"
                                        "LL;Ann;7AB-EN;;MA2\r\n"
                                        "LL;Bob;7AB-EN;7AB-EN;MA2\r\n"
                                        "LL;Niemand;7AB-EN\r\n"),
              0);
    const CZeitraster& raster = TheZeitraster();
    EXPECT_EQ(raster.GetTage(), 5);
    EXPECT_EQ(raster.m_nStundenProTag, 8);
    // "8:05", "8.05" and "8" all read; the last TT line's times stand.
    const CZrStundenDef* erste = raster.GetStundenDef(1);
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(erste->m_nVonStunde, 8);
    EXPECT_EQ(erste->m_nVonMinute, 5);
    EXPECT_EQ(erste->m_nMinuten, 45);
    EXPECT_EQ(raster.GetStundenDef(2)->m_strVon, "9.00");
    EXPECT_EQ(raster.GetStundenDef(8)->m_strBis, "15.45");
    ASSERT_NE(raster.FindStunde(3, 8), nullptr);
    EXPECT_EQ(raster.FindStunde(3, 8)->m_nVonStunde, 15);

    auto* smith = dynamic_cast<CLe*>(Element('L', "SMI"));
    ASSERT_NE(smith, nullptr);
    EXPECT_EQ(smith->m_strLangname, "Smith");
    EXPECT_EQ(smith->m_strTitel, "Dr.");
    EXPECT_EQ(smith->m_strVorname, "John");
    EXPECT_EQ(dynamic_cast<CRaum*>(Element('R', "R7"))->m_nKapazitaet, 30);

    // Two lines of one code are one lesson of two coupling lines; the
    // lesson numbers of the file play no part.
    CUnt* en = MitAlias("7AB-EN");
    ASSERT_NE(en, nullptr);
    ASSERT_EQ(en->m_aKoppZeilen.size(), 2U);
    std::vector<CKla*> klassen;
    en->m_aKoppZeilen[0].GetKlassen(*en, klassen);
    EXPECT_EQ(klassen, (std::vector<CKla*>{m_Schule.k1a, m_Schule.k1b}));
    EXPECT_EQ(en->m_nStunden, 3);
    EXPECT_EQ(TheUntListe().FindByNr(17, 0), nullptr);

    // Ann's empty third field ends her list; Bob's class 3c has no line of
    // the lessons: his three refused choices are listed once; the unknown
    // student is passed over.
    auto* ann = dynamic_cast<CStudent*>(Element('T', "Ann"));
    auto* bob = dynamic_cast<CStudent*>(Element('T', "Bob"));
    ASSERT_NE(ann, nullptr);
    ASSERT_NE(bob, nullptr);
    ASSERT_EQ(ann->m_apWahlen.size(), 1U);
    EXPECT_EQ(ann->m_apWahlen[0]->m_pKurs, en);
    EXPECT_TRUE(bob->m_apWahlen.empty());
    ASSERT_EQ(warnung.fragen.size(), 1U);
    EXPECT_NE(warnung.fragen[0].text.find("Bob"), std::string::npos);
    EXPECT_EQ(m_pApp->GetSettingString("Phoenix", "Importpath", "", 1), (m_Ordner / "PXHO.TXT").string());
}

TEST_F(PhoenixTest, TimeGridLinesOutOfOrderOrRangeChangeNothing)
{
    struct Fall {
        const char* name;
        std::string text;
        int tage;
        int perioden;
    };
    const std::vector<Fall> faelle{
        {"TT before SD", "TT;1;3;7;7.45;8;8.45;9;9.45\r\nSD;;;;;4;3\r\n", 4, 3},
        {"SD with 8 days", "SD;;;;;8;3\r\nTT;1;3;7;7.45;8;8.45;9;9.45\r\n", 5, 6},
        {"SD with 51 periods", "SD;;;;;5;51\r\n", 5, 6},
        {"the second SD", "SD;;;;;7;50\r\nSD;;;;;2;2\r\n", 7, 50},
        {"lower-case tag", "sd;;;;;2;2\r\n", 5, 6},
        {"tag and blank", "SD ;;;;;2;2\r\n", 5, 6},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        testenv::SetZeitraster(5, 6);
        ASSERT_EQ(Importieren(fall.text), 0);
        EXPECT_EQ(TheZeitraster().GetTage(), fall.tage);
        EXPECT_EQ(TheZeitraster().m_nStundenProTag, fall.perioden);
    }
    testenv::SetZeitraster(5, 6);
    // A day beyond the new grid, and a day of more periods than the grid
    // has: only its first periods take times.
    ASSERT_EQ(Importieren("SD;;;;;3;2\r\nTT;4;2;1;2;3;4\r\nTT;2;3;7;7.45;8;8.45;9;9.45\r\n"), 0);
    EXPECT_EQ(TheZeitraster().GetTage(), 3);
    EXPECT_EQ(TheZeitraster().GetStundenDef(2)->m_strBis, "8.45");
    EXPECT_EQ(TheZeitraster().FindStunde(2, 3), nullptr);
}

TEST_F(PhoenixTest, BlockNumberOnlyWithItsSetting)
{
    const std::string zeile = "LE;1;B1;Hugo;DE;1a;;2;;;;\r\n";
    ASSERT_EQ(Importieren(zeile), 0);
    CUnt* unt = MitAlias("B1");
    ASSERT_NE(unt, nullptr);
    unt->m_aKlaZeichen.assign(unt->m_apKla.size(), 'X');
    // Without the setting position 13 is not read; with it an empty text goes in.
    ASSERT_EQ(Importieren(zeile), 0);
    EXPECT_EQ(unt->m_aKlaZeichen[0], 'X');
    m_pApp->WriteSettingString("Phoenix", "ImportBlockNumber", "1", 1);
    ASSERT_EQ(Importieren("LE;1;B1;Hugo;DE;1a;;2;;;;;Y\r\n"), 0);
    EXPECT_EQ(unt->m_aKlaZeichen[0], 'Y');
    m_pApp->WriteSettingString("Phoenix", "ImportBlockNumber", "0", 1);
}

TEST_F(PhoenixTest, AFileThatCannotBeReadIsShownWithItsName)
{
    std::filesystem::create_directories(m_Ordner / "ordner.txt");
    EXPECT_EQ(PhoenixImport((m_Ordner / "ordner.txt").string()), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("ordner.txt"), std::string::npos);
}

// The school of the export: a lesson of two classes in one coupling line
// with its alias, two and a half periods placed on day 1 period 1 and in
// the second half of period 3.
class PhoenixExportTest : public PhoenixTest {
protected:
    void SetUp() override
    {
        PhoenixTest::SetUp();
        m_Schule.hugo->m_strLangname = "Hugo;Huber";
        m_Schule.hugo->m_strVorname = "H,";
        m_Schule.ma->m_strLangname = "Mathe";
        m_Unt = &NeuerUnt(5, {{m_Schule.ma, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo, m_Schule.r101}}, 3);
        m_Unt->m_nFlags |= CUnt::kHalbeStunde;
        SetAliasNameUnt(m_Unt, "M1");
        Platziere(*m_Unt, 0, PhxSlot(1, 1));
        Platziere(*m_Unt, 1, PhxSlot(2, 3));
        m_Unt->m_aStd[1].m_nFlags |= CUntStd::kZweiteHaelfte;
    }
    CUnt* m_Unt = nullptr;
};

TEST_F(PhoenixExportTest, EachTickedGroupInItsOrderWithTheConversions)
{
    // One TI line per placed period and class of the line.
    EXPECT_EQ(Exportieren("000001000001"), "TE;Hugo;Hugo,Huber;;H,;;;M;;\r\n"
                                           "TE;Maier;Eva Maier;;;;;M;;\r\n"
                                           "TE;Schmidt;;;;;;M;;\r\n"
                                           "TI;M1;1;1;Hugo;R101;5\r\n"
                                           "TI;M1;2;3;Hugo;R101;5\r\n"
                                           "TI;M1;1;1;Hugo;R101;5\r\n"
                                           "TI;M1;2;3;Hugo;R101;5\r\n");
    EXPECT_EQ(m_pApp->GetSettingString("Phoenix", "ExportData", "", 1), "000001000001");
    m_Schule.hugo->m_nLeFlagsA |= CLe::kWeiblich;
    m_Unt->m_aKoppZeilen[0].m_strText2 = "Zeile";
    EXPECT_EQ(Exportieren("000001000100"), "TE;Hugo;Hugo,Huber;;H,;;;F;;\r\n"
                                           "TE;Maier;Eva Maier;;;;;M;;\r\n"
                                           "TE;Schmidt;;;;;;M;;\r\n"
                                           "LE;5;Zeile;Hugo;MA;1a,1b;;2;;;;;\r\n");
}

TEST_F(PhoenixExportTest, LessonCodeFallsBackToClassesAndSubject)
{
    SetAliasNameUnt(m_Unt, "");
    EXPECT_EQ(Exportieren("000000000100"), "LE;5;1aMA;Hugo;MA;1a,1b;;2;;;;;\r\n");
    // A subject marked '-' and a lesson whose first letter is '-' are left out.
    m_Schule.ma->m_aMerkmale = {'-'};
    EXPECT_EQ(Exportieren("000000000101"), "");
    m_Schule.ma->m_aMerkmale.clear();
    m_Unt->m_strCodes = "-";
    EXPECT_EQ(Exportieren("000000000101"), "");
}

TEST_F(PhoenixExportTest, TwoWeekModeWritesTheSecondWeekAsDaysSixToTen)
{
    testenv::SetZeitraster(5, 2);
    testenv::SetSchuljahr(20250901, 20260630, 2);
    CUnt& b = NeuerUnt(6, {{m_Schule.de, {m_Schule.k2a}, m_Schule.maier}}, 1);
    SetAliasNameUnt(&b, "D2");
    Platziere(b, 0, 3);
    CZeitbereich nurB;
    nurB.m_nWochentypen = 0x4000;
    b.m_pZeitbereich = &nurB;
    const std::string text = Exportieren("010000000001");
    b.m_pZeitbereich = nullptr;
    EXPECT_EQ(text.substr(0, 3), "TT;");
    std::vector<std::string> tage;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t ende = text.find("\r\n", pos);
        const std::string zeile = text.substr(pos, ende - pos);
        if (zeile.starts_with("TT;")) tage.push_back(zeile.substr(3, zeile.find(';', 3) - 3));
        if (zeile.starts_with("TI;D2")) tage.push_back("TI" + zeile.substr(6, 1));
        pos = ende + 2;
    }
    // D2 in the second week type only: day 2 + 5.
    EXPECT_EQ(tage, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "TI7"}));
}

// What the export writes, the import reads back: a round trip of the
// school's master data, lessons and choices.
TEST_F(PhoenixTest, RoundTripOfASmallSchool)
{
    ASSERT_EQ(Importieren(kStammdaten + "LE;1;EN7;SMI;EN;1a/1b;R7;3;;;;\r\n"
                                        "LE;1;EN7;Maier;EN;2a;;3;;;;\r\n"
                                        "LL;Ann;EN7\r\n"),
              0);
    const std::string erste = Exportieren("101111111110");
    ASSERT_EQ(Importieren(erste), 0);
    EXPECT_EQ(Exportieren("101111111110"), erste);
    EXPECT_NE(erste.find("SU;EN;Englisch;ENG\r\n"), std::string::npos);
    EXPECT_NE(erste.find("TE;SMI;Smith;Dr.;John;;19700102;F;;\r\n"), std::string::npos);
    EXPECT_NE(erste.find("LL;Ann;EN7\r\n"), std::string::npos);
    EXPECT_NE(erste.find("LE;"), std::string::npos);
}

}  // namespace
