// The rules of the extra-duty and the salary window without widgets: the
// stored placement, the month edit, the September rule, the names of the
// PDF statements and of the "BS" salary file, the salary page's export and
// statement, and the question about changed co-used data.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "base/happ.h"
#include "interfaces/austria/atfenster.h"
#include "interfaces/austria/atmdldatei.h"
#include "interfaces/austria/atmonatsbericht.h"
#include "interfaces/austria/ppatbesoldung.h"
#include "interfaces/austria/ppatmdl.h"
#include "model/daten.h"
#include "model/le.h"
#include "support/anwendung_testplattform.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "values/mitverwendung.h"

namespace atmonatsfenstertest {

TEST(ATFensterLage, WindowSettingReadsUpToFourNumbers)
{
    struct SFall {
        const char* text;
        int x, y, breite, hoehe;
    };
    for (const SFall& fall : {SFall{"-1,-1,-1,-1", 0, 0, 0, 0}, SFall{"20,30", 20, 30, 600, 460},
                              SFall{"", 100, 100, 600, 460}, SFall{"15,16,700x,480,9", 0, 16, 700, 480},
                              SFall{"abc", 0, 100, 600, 460}}) {
        const SATFensterLage lage = ATFensterLageLesen(fall.text);
        EXPECT_EQ(lage.x, fall.x) << fall.text;
        EXPECT_EQ(lage.y, fall.y) << fall.text;
        EXPECT_EQ(lage.breite, fall.breite) << fall.text;
        EXPECT_EQ(lage.hoehe, fall.hoehe) << fall.text;
    }
    EXPECT_EQ(ATFensterLageText(20, 30, 600, 460), "20,30,600,460");
}

TEST(ATMonatsText, MonthEditShowsAndReadsRangesAndRefusesMonthsOutsideTheYear)
{
    EXPECT_EQ(MonatsText(9, 9), "9");
    EXPECT_EQ(MonatsText(11, 2), "11-2");
    struct SFall {
        const char* text;
        bool ok;
        int monat, monat2;
    };
    for (const SFall& fall : {SFall{"11-2", true, 11, 2}, SFall{"12", true, 12, 12}, SFall{" 3x", true, 3, 3},
                              SFall{"1-12", true, 1, 12}, SFall{"11-13", false, 5, 6}, SFall{"13", false, 5, 6},
                              SFall{"0", false, 5, 6}, SFall{"-3", false, 5, 6}, SFall{"", false, 5, 6}}) {
        int monat = 5;
        int monat2 = 6;
        EXPECT_EQ(MonatsTextLesen(fall.text, monat, monat2), fall.ok) << fall.text;
        EXPECT_EQ(monat, fall.monat) << fall.text;
        EXPECT_EQ(monat2, fall.monat2) << fall.text;
    }
}

TEST(ATSeptemberRegel, SeptemberOutputFollowsTodayAndTheMonth)
{
    struct SFall {
        int heute, monat, monat2;
        bool test;
        bool ausgabe, boxFrei;
    };
    for (const SFall& fall : {SFall{9, 9, 9, false, true, false},    // September, month 9: on, box disabled
                              SFall{10, 9, 9, false, false, true},   // October, month 9: off, may be switched on
                              SFall{11, 9, 9, false, false, false},
                              SFall{5, 4, 4, true, false, true},     // Test enables the box in every month
                              SFall{9, 9, 10, true, false, false},   // a range: off and disabled
                              SFall{10, 11, 2, false, false, false}}) {
        const SSeptemberRegel regel = SeptemberRegel(fall.heute, fall.monat, fall.monat2, fall.test);
        EXPECT_EQ(regel.ausgabe, fall.ausgabe) << fall.heute << " " << fall.monat;
        EXPECT_EQ(regel.boxFrei, fall.boxFrei) << fall.heute << " " << fall.monat;
        EXPECT_EQ(regel.ausgabeArt, fall.ausgabe ? kNurMdl : kMdlUndStatistik);
        EXPECT_EQ(regel.artenFrei, !fall.ausgabe);
    }
}

TEST(ATDateiNamen, PdfAndSalaryFileNamesHoldNoPathOfTheirOwn)
{
    EXPECT_EQ(PdfDateiName("Hugo"), "Hugo.pdf");
    EXPECT_EQ(PdfDateiName("Mü.A"), "Mü.A.pdf");
    EXPECT_EQ(PdfDateiName("../x"), "___x.pdf");
    EXPECT_EQ(PdfDateiName("a/b\\c"), "a_b_c.pdf");
    EXPECT_EQ(PdfDateiName(""), "_.pdf");

    EXPECT_EQ(BSExportDatei("/daten/alt.txt", "123456789"), "/daten/123456.IPA");
    EXPECT_EQ(BSExportDatei("/daten", "123456789"), "/daten/123456.IPA");
    EXPECT_EQ(BSExportDatei("/daten/", "123456"), "/daten/123456.IPA");
    EXPECT_EQ(BSExportDatei("C:\\Daten\\alt.txt", "123456789"), "C:\\Daten\\123456.IPA");
    EXPECT_EQ(BSExportDatei("", "123456789"), "123456.IPA");
    EXPECT_EQ(BSExportDatei("/daten", ""), std::nullopt);
    EXPECT_EQ(BSExportDatei("/daten", "../123"), std::nullopt);
    EXPECT_EQ(BSExportDatei("/daten", "12/456"), std::nullopt);
}

class ATMonatsFensterTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20070903, 20080627);
        testenv::Meldungen().Clear();
        m_Ordner = testenv::FreshDir("atmonatsfenster");
        m_pApp = std::make_unique<CHApp>(AnwendungTestPlattform(m_Ordner / "app"));
        TheDaten().SetLandCode("AT");
    }
    void TearDown() override
    {
        m_pApp.reset();
        TheDaten().m_strSchulNummer.clear();
        TheDaten().SetLandCode("");
        testenv::Meldungen().Clear();
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    [[nodiscard]] static std::string Lesen(const std::filesystem::path& datei)
    {
        std::ifstream ein(datei, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path m_Ordner;
    std::unique_ptr<CHApp> m_pApp;
};

TEST_F(ATMonatsFensterTest, DescriptorsReadAndWriteTheirSectionsPlacementAndFont)
{
    m_pApp->WriteSettingString("AT-MDL", "Window", "20,30", 1);
    {
        CFensterATMDL mdl;
        EXPECT_EQ(mdl.m_nTyp, FensterTyp("MA"));
        EXPECT_EQ(mdl.m_nX, 20);
        EXPECT_EQ(mdl.m_nBreite, 600);
        mdl.m_nX = 40;
        mdl.SaveWindowPos();
    }
    EXPECT_EQ(m_pApp->GetSettingString("AT-MDL", "Window", "", 1), "40,30,600,460");
    {
        CFensterBesoldung bs(3);
        EXPECT_EQ(bs.GetSektion(), "AT-BS");
        EXPECT_EQ(bs.m_nX, 0);  // "-1,-1,-1,-1"
        EXPECT_EQ(bs.m_Schrift.m_nGroesse, 90);
        bs.m_Schrift.m_nGroesse = 120;
        bs.m_Schrift.m_sFaceName = "Courier";
    }
    EXPECT_EQ(m_pApp->GetSettingString("AT-BS", "ReportFont", "", 1).substr(0, 4), "120;");
    EXPECT_EQ(ATBerichtSchrift("AT-BS").m_sFaceName, "Courier");
    EXPECT_EQ(CFensterBesoldung(2).GetSektion(), "AT-HS");
}

TEST_F(ATMonatsFensterTest, VocationalSchoolExportsTheSalaryFileUnderItsSchoolNumber)
{
    CLe& hugo = *m_Schule.hugo;
    hugo.m_strPersonalNr = "1234";
    CPPATBesoldung seite(3);
    EXPECT_TRUE(seite.ExportMoeglich());
    seite.m_strMDLFile = (m_Ordner / "alt.txt").string();
    seite.m_nMonat = 10;
    seite.m_apAuswahl = {&hugo};

    // Without school number: 40029.1, nothing written.
    EXPECT_EQ(seite.Exportieren(), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Schulnummer"), std::string::npos);

    TheDaten().m_strSchulNummer = "123456789";
    EXPECT_EQ(seite.ExportDatei(), (m_Ordner / "123456.IPA").string());
    // Hugo has no figure due in the month: no empty file is handed in.
    testenv::Meldungen().Clear();
    EXPECT_EQ(seite.Exportieren(), -1);
    EXPECT_FALSE(std::filesystem::exists(m_Ordner / "123456.IPA"));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("keine abzurechnenden Werte"), std::string::npos);
    EXPECT_EQ(seite.m_nRechenMonat, 10);
    ASSERT_EQ(seite.m_aKonten.size(), 1U);

    // An existing file is kept on No; without teachers 40142.1 and no file.
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDNO;
    std::filesystem::remove(m_Ordner / "123456.IPA");
    std::ofstream(m_Ordner / "123456.IPA") << "alt";
    EXPECT_EQ(seite.Exportieren(), -1);
    EXPECT_EQ(Lesen(m_Ordner / "123456.IPA"), "alt");
    testenv::Meldungen().antwort = IDYES;
    seite.m_apAuswahl.clear();
    EXPECT_EQ(seite.Exportieren(), -1);
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("keine Lehrer"), std::string::npos);
    EXPECT_EQ(seite.ErstelleBericht(nullptr), nullptr);

    seite.m_apAuswahl = {&hugo};
    const std::unique_ptr<CBericht> bericht = seite.ErstelleBericht(nullptr);
    EXPECT_NE(dynamic_cast<CATBesoldungBericht*>(bericht.get()), nullptr);

    // The settings go to the page's section.
    seite.EinstellungenSchreiben();
    EXPECT_EQ(m_pApp->GetSettingInt("AT-BS", "Monat", 0, 1), 10);
}

TEST_F(ATMonatsFensterTest, MainSchoolHasNeitherSalaryFileNorList)
{
    CPPATBesoldung seite(2);
    EXPECT_EQ(seite.GetSektion(), "AT-HS");
    EXPECT_EQ(seite.m_strMDLFile, "KVMDL.BRZ");
    EXPECT_FALSE(seite.ExportMoeglich());
    EXPECT_FALSE(seite.DruckMoeglich());
    seite.m_apAuswahl = {m_Schule.hugo};
    EXPECT_EQ(seite.Exportieren(), -1);
    EXPECT_EQ(seite.ErstelleBericht(nullptr), nullptr);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "KVMDL.BRZ"));
}

TEST_F(ATMonatsFensterTest, ChangedCoUsedDataIsWrittenOnlyWhenTheUserSaysYes)
{
    CPPATMDL seite;
    EXPECT_FALSE(seite.FMDSpeichernFragen());  // nothing changed: no question
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    seite.m_strFMDPath = m_Ordner.string();
    seite.m_nMonat = 10;
    seite.m_bGeaendert = true;
    testenv::Meldungen().antwort = IDNO;
    EXPECT_TRUE(seite.FMDSpeichernFragen());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Die Daten der mitverwendeten Lehrer wurden geändert. Speichern ?");
    EXPECT_FALSE(seite.m_bGeaendert);

    // The options of the teacher choice.
    EXPECT_EQ(seite.AuswahlOptionen(), 0x20);
    seite.m_bFremdlehrer = true;
    seite.m_nAusgabeArt = kNurMdl;
    EXPECT_EQ(seite.AuswahlOptionen(), 0x02);
    seite.m_nAusgabeArt = kNurStatistik;
    EXPECT_EQ(seite.AuswahlOptionen(), 0x22);
}

}  // namespace atmonatsfenstertest
