// The Niedersachsen interfaces: the NISA-Stabil import of the key and
// teacher files (fixed columns, qualifications, reduction lessons created
// once), its export of the teachers' hours (reduction, counter and class
// strings) and the BbS-Planung lesson file, each against a golden file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "deutschschule.h"
#include "interfaces/germany/imexbbsplanung.h"
#include "interfaces/germany/imexnisastabil.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Zeile;
using NiedersachsenTest = DeutschSchulTest;

std::string Fix(const std::string& text, std::size_t breite)
{
    std::string feld = text.substr(0, std::min(text.size(), breite));
    feld.resize(breite, ' ');
    return feld;
}

void Schreiben(const std::filesystem::path& datei, const std::string& inhalt)
{
    std::ofstream(datei, std::ios::binary) << inhalt;
}

// Key file: two subjects and two reduction keys. Teacher file: one teacher
// with two qualifications (an empty code between them) and five reduction
// slots: AB, "00", XY (no key), SL and an empty one.
std::filesystem::path NisaDateien()
{
    const auto ordner = testenv::FreshDir("nisa_import");
    Schreiben(ordner / "SCHLUESS.TXT", "HDR.SCHLUESS\r\n"
                                       "FAC  D         Deutsch\r\n"
                                       "FAC  MU        Musik\r\n"
                                       "ERM  AB        Altersermaessigung\r\n"
                                       "ERM  SL        Schulleitung\r\n"
                                       "XYZ  QQ        nichts\r\n"
                                       "ERM            ohne Code\r\n");
    const std::string lehrer = Fix("Neumann", 20) + Fix("Anna", 20) + "01021970" + "2" + Fix("", 11) + "DE" + "  " +
                               "MA" + "255" + "AB030" + "00000" + "XY020" + "SL015" + Fix("", 5);
    const std::string kurz = Fix("Kurz", 20) + Fix("Karl", 20);
    Schreiben(ordner / "LVEXP.TXT", "HDR.LVEXP\r\n" + lehrer + "\r\n" + kurz + "\r\n" + Fix("", 30) + "\r\n");
    return ordner;
}

TEST_F(NiedersachsenTest, TheNisaImportReadsKeysTeachersQualificationsAndReductions)
{
    const auto ordner = NisaDateien();
    ASSERT_EQ(NisaStabilImport(ordner.string()), 0);
    CElListe& faecher = *TheDaten().GetListe('F');
    const CElement* deutsch = faecher.FindByName("D", CElListe::kNameStill);
    ASSERT_NE(deutsch, nullptr);
    EXPECT_EQ(deutsch->m_strLangname, "Deutsch");
    const CElement* ab = faecher.FindByName("ERMAB", CElListe::kNameStill);
    ASSERT_NE(ab, nullptr);
    EXPECT_EQ(ab->m_strLangname, "Altersermaessigung");
    ASSERT_NE(ab->m_pBeschreibung, nullptr);
    EXPECT_EQ(ab->m_pBeschreibung->m_strName, "EAB");
    EXPECT_TRUE(HatElementMerkmal(ab, "E"));
    EXPECT_EQ(faecher.FindByName("QQ", CElListe::kNameStill), nullptr);

    const auto* neumann = static_cast<CLe*>(TheDaten().GetListe('L')->FindByName("Neumann", CElListe::kNameStill));
    ASSERT_NE(neumann, nullptr);
    EXPECT_EQ(neumann->m_strVorname, "Anna");
    EXPECT_EQ(neumann->m_Geburtsdatum.GetYmd(), 19700201);
    EXPECT_EQ(neumann->m_nWochenSoll, 25500);
    EXPECT_NE(neumann->m_nLeFlagsA & CLe::kWeiblich, 0);
    ASSERT_EQ(neumann->m_aLbef.size(), 2U);
    EXPECT_EQ(neumann->m_aLbef[0].m_strFach, "DE");
    EXPECT_EQ(neumann->m_aLbef[1].m_strFach, "MA");
    EXPECT_NE(TheDaten().GetListe('L')->FindByName("Kurz", CElListe::kNameStill), nullptr);

    // AB and SL have keys; "00" and XY make nothing. A second import finds
    // both lessons under the teacher and subject.
    const auto reduktionen = [] {
        int anzahl = 0;
        for (const auto& unt : TheUntListe().Unterrichte()) {
            const CElement* fach = unt->m_aKoppZeilen.empty() ? nullptr : unt->m_aKoppZeilen[0].GetElement(*unt, 'F');
            if (fach != nullptr && fach->m_strName.starts_with("ERM")) ++anzahl;
        }
        return anzahl;
    };
    EXPECT_EQ(reduktionen(), 2);
    ASSERT_EQ(NisaStabilImport(ordner.string()), 0);
    EXPECT_EQ(reduktionen(), 2);
    EXPECT_EQ(m_pApp->GetSettingString("NISA-Stabil", "Importpath", "", 1), ordner.string());
}

TEST_F(NiedersachsenTest, AMissingNisaFileShowsItsErrorAndName)
{
    const auto ordner = testenv::FreshDir("nisa_fehlt");
    testenv::Meldungen().Clear();
    EXPECT_LT(NisaStabilImport(ordner.string()), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("SCHLUESS.TXT"), std::string::npos);
}

TEST_F(NiedersachsenTest, TheStundenListeOrdersByValueAndFillsFiveSlots)
{
    CNisaStundenListe klassen('S');
    EXPECT_EQ(klassen.Text(), std::string(25, '0'));
    klassen.Add("05", 12000);
    klassen.Add("07", 24000);
    klassen.Add("06", 12000);
    klassen.Add("05", 12000);
    // 05 and 07 are equal: the earlier first.
    EXPECT_EQ(klassen.Text(), "0502007020060100500005000");
    CNisaStundenListe ermaessigungen('E');
    ermaessigungen.Add("AB", 36000);
    EXPECT_EQ(ermaessigungen.Text(), "AB030" + std::string("00000") + "00000" + "00000" + "00000");
    for (int i = 0; i < 7; ++i) ermaessigungen.Add("K" + std::to_string(i), 1200);
    EXPECT_EQ(ermaessigungen.Text().size(), 25U);
}

class NisaExportTest : public NiedersachsenTest {
protected:
    void SetUp() override
    {
        NiedersachsenTest::SetUp();
        Unterrichte();
        const fixture::Schule& s = m_Schule;
        // A reduction subject and a counter subject with their descriptions.
        auto* beschreibungE = static_cast<CBeschreibung*>(fixture::NeuesElement('=', "EAB"));
        auto* beschreibungA = static_cast<CBeschreibung*>(fixture::NeuesElement('=', "AZK"));
        CElement* ermab = fixture::NeuesElement('F', "ERMAB");
        ermab->m_pBeschreibung = beschreibungE;
        SetElementMerkmale(ermab, "E");
        CElement* zk = fixture::NeuesElement('F', "ZK");
        zk->m_pBeschreibung = beschreibungA;
        SetElementMerkmale(zk, "A");
        NeuerUnt(7, {Zeile{static_cast<CFa*>(ermab), {}, s.hugo}}, 2);
        CUnt& zaehler = NeuerUnt(8, {Zeile{static_cast<CFa*>(zk), {}, s.hugo}}, 1);
        zaehler.CalcWertFaktor();
        // Three classes with V = 36 give 12000 each: "010".
        NeuerUnt(9, {Zeile{s.de, {s.k1a, s.k1b, s.k2a}, s.schmidt}}, 3);
        auto* klassenBeschreibung = static_cast<CBeschreibung*>(fixture::NeuesElement('=', "KL05"));
        s.k1a->m_pBeschreibung = klassenBeschreibung;
        s.hugo->m_strVorname = "Hugo";
        s.hugo->m_Geburtsdatum = testenv::Datum(19650412);
        s.hugo->m_nLeFlagsC &= static_cast<std::uint8_t>(~CLe::kGeburtLeer);
        s.hugo->m_nLeFlagsA |= CLe::kWeiblich;
        CLe* strich = static_cast<CLe*>(fixture::NeuesElement('L', "Strich"));
        SetElementMerkmale(strich, "-");
        NeuerUnt(10, {Zeile{s.ma, {s.k1a}, strich}}, 2);
        for (const auto& unt : TheUntListe().Unterrichte()) unt->CalcWertFaktor();
        m_Ordner = testenv::FreshDir("nisa_export");
        testenv::Meldungen().Clear();
    }
    int Export(int von, int bis) { return NisaStabilExport(m_Ordner.string(), testenv::Datum(von), testenv::Datum(bis)); }

    std::filesystem::path m_Ordner;
};

TEST_F(NisaExportTest, TheExportWritesTheTeachersHoursByReductionCounterAndClass)
{
    ASSERT_EQ(Export(20240902, 20240913), 0);
    EXPECT_EQ(Lesen(m_Ordner / "LVIMP.TXT"), Golden("nisa_lvimp.txt"));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(NisaExportTest, ADayOutsideALessonsDatesLeavesItOut)
{
    TheUntListe().FindByNr(9, 0)->m_VonDatum = testenv::Datum(20240910);
    TheUntListe().FindByNr(9, 0)->m_nLeer &= static_cast<std::uint8_t>(~CUnt::kLeerVon);
    ASSERT_EQ(Export(20240909, 20240909), 0);
    const std::string ohne = Lesen(m_Ordner / "LVIMP.TXT");
    ASSERT_EQ(Export(20240910, 20240910), 0);
    const std::string mit = Lesen(m_Ordner / "LVIMP.TXT");
    // Lesson 9 alone gives Schmidt class 1a ("05") with ten tenths.
    EXPECT_EQ(ohne.find("05010"), std::string::npos) << ohne;
    EXPECT_NE(mit.find("05010"), std::string::npos) << mit;
}

TEST_F(NisaExportTest, RefusalsWriteNoFile)
{
    struct SFall {
        const char* schulNr;
        int von;
        int bis;
        const char* text;
    };
    for (const SFall fall : {SFall{"", 20240902, 20240913, "Schulnummer"}, SFall{"1234", 20240901, 20240913, "außerhalb"},
                             SFall{"1234", 20240902, 20240914, "außerhalb"}, SFall{"1234", 20240910, 20240909, "außerhalb"}}) {
        TheDaten().m_strSchulNummer = fall.schulNr;
        testenv::Meldungen().Clear();
        EXPECT_EQ(Export(fall.von, fall.bis), -1);
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
        EXPECT_NE(testenv::Meldungen().boxes[0].text.find(fall.text), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(m_Ordner / "LVIMP.TXT"));
    }
}

TEST_F(NisaExportTest, AFolderThatCannotTakeTheFileIsReportedWithItsName)
{
    m_Ordner /= "fehlt";
    EXPECT_LT(Export(20240902, 20240913), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("LVIMP.TXT"), std::string::npos);
}

TEST_F(NiedersachsenTest, TheBbsPlanungFileWritesOneLinePerClassOfALine)
{
    Unterrichte();
    const fixture::Schule& s = m_Schule;
    // 5A in both lines of a lesson; a class whose name is cut to ten.
    CKla* lang = static_cast<CKla*>(fixture::NeuesElement('K', "Abschluss2025X"));
    NeuerUnt(7, {Zeile{s.de, {s.k1a, s.k1b, lang}, s.hugo}, Zeile{s.ma, {s.k1a}, s.maier}}, 3);
    SetElementMerkmale(s.k1b, "K");
    for (const auto& unt : TheUntListe().Unterrichte()) unt->CalcWertFaktor();
    const auto ordner = testenv::FreshDir("bbs_export");
    ASSERT_EQ(BbsPlanungExport(ordner.string() + "/"), 0);
    EXPECT_EQ(Lesen(ordner / "STD.TXT"), Golden("bbs_std.txt"));
    EXPECT_EQ(m_pApp->GetSettingString("NS_BBSPLAN", "Exportpath", "", 1), ordner.string() + "/");
}

TEST_F(NiedersachsenTest, TheBbsPlanungExportNeedsTheSchoolNumber)
{
    TheDaten().m_strSchulNummer.clear();
    const auto ordner = testenv::FreshDir("bbs_ohne");
    testenv::Meldungen().Clear();
    EXPECT_EQ(BbsPlanungExport(ordner.string()), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_FALSE(std::filesystem::exists(ordner / "STD.TXT"));
}

}  // namespace
