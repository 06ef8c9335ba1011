// The WinKD import: eleven dBase tables written with the framework's
// writer, read into students, teachers, courses, choices and bands; the
// school-year and grade rules, the periods of the courses, the tables that
// may be missing and those that stop the import.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/dbftabelle.h"
#include "interfaces/germany/winkdtabellen.h"
#include "interfaces/germany/winkdtransfer.h"
#include "interfaces/imexsatz.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untgruppe.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "support/dbftexttabelle.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

// Writes the table; columns given as "" are empty, a row may be shorter
// than the table.
void WinKdTabelle(const fs::path& datei, const std::string& typen, std::initializer_list<std::vector<std::string>> zeilen)
{
    CDbfTextTabelle tabelle(typen);
    ASSERT_TRUE(tabelle.Create(datei));
    for (const std::vector<std::string>& zeile : zeilen) tabelle.Zeile(zeile);
    ASSERT_TRUE(tabelle.Close(0));
}

class WinKdTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        // The school year 2005/06: start year 2005.
        testenv::SetSchuljahr(20050905, 20060728);
        testenv::Meldungen().Clear();
        m_Ordner = testenv::FreshDir("winkd");
        const std::string t11 = "CNCCCCCCCCC";
        WinKdTabelle(m_Ordner / "schjahr.dbf", "CC", {{"05", "2005/06"}, {"04", "2004/05"}, {"xx", "abc"}});
        WinKdTabelle(m_Ordner / "kolleg.dbf", t11,
                     {{"S1", "2004", "", "", "", "Bauer", "", "", "Anna", "", "W"},
                      {"S2", "2005", "", "", "", "Cerny", "", "", "Bert", "Ben", "M"},
                      {"S3", "2003", "", "", "", "Alt", "", "", "Otto"},
                      {"S4", "2006", "", "", "", "Jung", "", "", "Jana"},
                      {"S5", "2005"}});
        WinKdTabelle(m_Ordner / "lehrer.dbf", "CCCCC", {{"L1", "HUB", "Huber", "", "M"}});
        WinKdTabelle(m_Ordner / "fachang.dbf", "CNCCCCCCN", {{"D1", "1", "", "Deutsch", "", "", "", "", "4"}});
        // No "raum.dbf": the import goes on.
        const std::string t19 = "CCCCCCCCCCCCCCCCCCN";
        WinKdTabelle(m_Ordner / "kurs.dbf", t19,
                     {{"K1", "05", "D", "", "", "", "L1", "", "", "", "", "", "D1", "", "", "", "12", "L", "0"},
                      {"K2", "05", "e", "", "", "", "L1", "", "", "", "", "", "", "", "", "", "50", "", "0"},
                      {"K3", "04", "D", "", "", "", "L1", "", "", "", "", "", "D1", "", "", "", "12", "L", "0"},
                      {"K4", "05", "xE", "", "", "", "L1", "", "", "", "", "", "ZZ", "", "", "", "13", "", "0"},
                      {"K5", "05", "m", "", "", "", "L1", "", "", "", "", "", "", "", "D1", "", "13", "H", "1"}});
        WinKdTabelle(m_Ordner / "beleg_lk.dbf", "CCCCC", {{"", "S1", "", "K1", "D1"}});
        WinKdTabelle(m_Ordner / "beleg_gk.dbf", "CCCCCC", {{"", "S2", "", "", "", ""}});
        WinKdTabelle(m_Ordner / "ckkurs.dbf", "CCCC", {{"", "B1", "K1"}, {"", "B1", "K2"}, {"", "B9", "K4"}});
        WinKdTabelle(m_Ordner / "block.dbf", "CCCCCN", {{"B1", "05", "B1", "", "", "3"}, {"B7", "04", "B7", "", "", "2"}});
        WinKdTabelle(m_Ordner / "stpl.dbf", "CCCCCNC", {{"", "", "05", "", "B1", "2", "DI"}, {"", "", "05", "", "B1", "3", "XX"}});
    }
    void TearDown() override
    {
        TheDaten().m_apUntFolgen.clear();
        testenv::SetSchuljahr(0, 0);
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }

    // The course of the WinKD id.
    static CUnt* Kurs(const std::string& id) { return CImExSatz::FindUnterricht(id, 1); }

    fs::path m_Ordner;
};

TEST_F(WinKdTest, TheTablesMakeStudentsCoursesChoicesAndPlacedBands)
{
    std::vector<std::string> dateien;
    ASSERT_EQ(WinKDImport(m_Ordner.string() + "/", false, {}, [&dateien](const std::string& d) { dateien.push_back(d); }), 0);
    EXPECT_EQ(dateien.size(), 11U);
    EXPECT_EQ(dateien.front(), (m_Ordner / "schjahr.dbf").string());
    // The missing room table is reported with its cause, and the import
    // went on.
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Von der Datei " + (m_Ordner / "raum.dbf").string() +
                                                      " kann nicht gelesen werden.\nDer Ordner"),
              std::string::npos)
        << testenv::Meldungen().boxes[0].text;

    // Entry year 2004 is grade 13, 2005 grade 12; 2003 and 2006 are none;
    // column 10 before column 9.
    auto* anna = dynamic_cast<CStudent*>(Liste('T').FindByName("Bauer_Anna", 0));
    ASSERT_NE(anna, nullptr);
    ASSERT_NE(anna->m_pKlasse, nullptr);
    EXPECT_EQ(anna->m_pKlasse->m_strName, "13");
    EXPECT_EQ(anna->m_strIdNummer, "S1");
    auto* ben = dynamic_cast<CStudent*>(Liste('T').FindByName("Cerny_Ben", 0));
    ASSERT_NE(ben, nullptr);
    EXPECT_EQ(ben->m_pKlasse->m_strName, "12");
    EXPECT_EQ(Liste('T').FindByName("Alt_Otto", 0), nullptr);
    EXPECT_EQ(Liste('T').FindByName("Jung_Jana", 0), nullptr);
    CElement* huber = Liste('L').FindByName("HUB", 0);
    ASSERT_NE(huber, nullptr);
    EXPECT_EQ(huber->m_strFremdschluessel, "L1");

    // Periods from the subject table, else by the subject's capitals.
    CUnt* k1 = Kurs("K1");
    ASSERT_NE(k1, nullptr);
    EXPECT_EQ(k1->m_strText1, "D1L");
    EXPECT_EQ(k1->m_nStunden, 4);
    ASSERT_EQ(k1->m_apLe.size(), 1U);
    EXPECT_EQ(k1->m_apLe[0], huber);
    CUnt* k2 = Kurs("K2");
    ASSERT_NE(k2, nullptr);
    EXPECT_EQ(k2->m_apKla.size(), 2U) << "grade 50 is both grades";
    // Two periods of its own, raised to the three of its band.
    EXPECT_EQ(k2->m_nStunden, 3);
    EXPECT_EQ(Kurs("K3"), nullptr) << "another school year";
    CUnt* k4 = Kurs("K4");
    ASSERT_NE(k4, nullptr);
    EXPECT_EQ(k4->m_nStunden, 5);
    EXPECT_TRUE(k4->m_strText1.empty()) << "its subject key is unknown";
    // Grade 13 takes the subject key of column 15.
    CUnt* k5 = Kurs("K5");
    ASSERT_NE(k5, nullptr);
    EXPECT_EQ(k5->m_strText1, "D1H");

    // The band with periods stays and is placed on Tuesday's second
    // period, fixed; the band without periods is gone.
    CUntFolg* b1 = FindUntGruppe("B1", CUntFolg::kKursband);
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(b1->m_nGleichzeitig, 3);
    EXPECT_EQ(FindUntGruppe("B9", CUntFolg::kKursband), nullptr);
    const int slot = TheZeitraster().GetStundenNr(2, 2);
    for (CUnt* unt : {k1, k2}) {
        EXPECT_NE(unt->m_nFlags & CUnt::kFixiert, 0U);
        ASSERT_FALSE(unt->m_aStd.empty());
        EXPECT_EQ(unt->m_aStd[0].m_nStunde, slot);
    }
    EXPECT_EQ(k4->m_nFlags & CUnt::kFixiert, 0U);

    // The choices: Anna's course K1; Ben's without a course.
    EXPECT_FALSE(anna->m_apWahlen.empty());
    // After the placements no lesson keeps an alias of its own.
    for (const auto& unt : TheUntListe().Unterrichte()) EXPECT_EQ(FindAliasUnt(unt.get(), {}, 0), nullptr);
}

// A table the import needs that is missing stops it before anything is
// read: one message, no course made.
TEST_F(WinKdTest, AMissingTableStopsTheImportBeforeAnythingIsRead)
{
    for (const char* tabelle : {"stpl.dbf", "kurs.dbf"}) {
        SCOPED_TRACE(tabelle);
        testenv::Meldungen().Clear();
        fs::remove(m_Ordner / tabelle);
        EXPECT_NE(WinKDImport(m_Ordner.string(), false), 0);
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
        EXPECT_NE(testenv::Meldungen().boxes[0].text.find(tabelle), std::string::npos);
        EXPECT_EQ(Kurs("K1"), nullptr);
    }

    testenv::Meldungen().Clear();
    fs::remove(m_Ordner / "lehrer.dbf");
    EXPECT_NE(WinKDImport(m_Ordner.string(), false), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("lehrer.dbf"), std::string::npos);
}

TEST_F(WinKdTest, ATableWithABrokenHeaderStopsTheImportAndSaysSo)
{
    // A header cut short and one whose field list claims more than the
    // file holds.
    const std::string kurz("\x03\x6a\x01\x01", 4);
    std::string falsch(64, '\0');
    falsch[0] = '\x03';
    falsch[8] = '\xff';
    falsch[9] = '\x7f';
    for (const std::string& kopf : {kurz, falsch}) {
        testenv::Meldungen().Clear();
        { std::ofstream(m_Ordner / "kurs.dbf", std::ios::binary | std::ios::trunc) << kopf; }
        EXPECT_NE(WinKDImport(m_Ordner.string(), false), 0);
        ASSERT_FALSE(testenv::Meldungen().boxes.empty());
        const std::string& text = testenv::Meldungen().boxes.back().text;
        EXPECT_NE(text.find("kurs.dbf"), std::string::npos) << text;
        EXPECT_NE(text.find("beschädigt"), std::string::npos) << text;
        EXPECT_EQ(Kurs("K1"), nullptr);
        EXPECT_EQ(TheDaten().GetListe('L')->FindByName("HUB", CElListe::kNameStill), nullptr);
    }
}

TEST_F(WinKdTest, OnlyCourseBandsWithoutPeriodsGo)
{
    auto folge = std::make_unique<CUntFolg>(CUntFolg::kFolge);
    folge->m_strName = "F1";
    CUntFolg* f1 = TheDaten().m_apUntFolgen.emplace_back(std::move(folge)).get();
    ASSERT_EQ(WinKDImport(m_Ordner.string(), false), 0);
    EXPECT_FALSE(f1->IsGeloescht());
}

TEST_F(WinKdTest, AlternativesAreTheCoursesOfTheCodeAndItsKinds)
{
    ASSERT_EQ(WinKDImport(m_Ordner.string(), false), 0);
    // The aliases are gone after the import; give two courses one again.
    SetAliasNameUnt(Kurs("K1"), "K1");
    SetAliasNameUnt(Kurs("K5"), "K5");
    struct SFall {
        const char* code;
        char typ;
        const char* erwartet;
    };
    const SFall faelle[] = {
        {"D1", 'L', "K1~K5"},  // "D1L" and "D1H"
        {"D1", 'X', "K5"},     // 'H' always
        {"", 'L', "K1~K5"},    // every course with a course code
        {"Q", 'L', ""},
    };
    for (const SFall& fall : faelle) EXPECT_EQ(GetAlternativKurse(fall.code, fall.typ), fall.erwartet) << fall.code;
}

}  // namespace
