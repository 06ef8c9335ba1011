// The course-data file of the course planning program Lekt: the export of
// the walk school against its golden file, the lines an import reads, the
// import of a whole file and the file errors.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>
#include <string>

#include "base/texttabelle.h"
#include "interfaces/imexlekt.h"
#include "interfaces/imexsatz.h"
#include "interfaces/imexwalkschule.h"
#include "interfaces/kursdatentransfer.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "support/testenv.h"

namespace {

std::string LektLesen(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

void LektSchreiben(const std::filesystem::path& datei, const std::string& text) { std::ofstream(datei, std::ios::binary) << text; }

class KursdatenTest : public ImExWalkTest {
protected:
    void SetUp() override
    {
        ImExWalkTest::SetUp();
        // Lesson 2 (2.5 periods) is a course too; Anna chose lesson 1's
        // DE with lesson 2's MA as its alternative; her long name holds a
        // tab.
        m_Zusatz.unt2->SetSchuelerListe(1);
        CStudent& anna = *m_Zusatz.anna;
        anna.m_strLangname = "Anna\tBerg";
        CWal& wahl = *anna.m_apWahlen.front();
        wahl.m_strText = "Wunsch";
        wahl.m_aEintraege.resize(2);
        wahl.m_aEintraege[0].m_pKurs = m_Zusatz.unt1;
        wahl.m_aEintraege[0].m_pFa = m_Schule.de;
        wahl.m_aEintraege[1].m_pKurs = m_Zusatz.unt2;
        wahl.m_aEintraege[1].m_pFa = m_Schule.ma;
        wahl.m_aEintraege[1].m_nFlags = 3;
        wahl.m_pKurs = m_Zusatz.unt1;
        wahl.m_pFa = m_Schule.de;
    }

    // The record the worker reads from one line: kind, line kind, key and
    // the given fields with their letters, "|"-joined.
    static std::string Gelesen(const std::string& zeile, bool unterricht, std::initializer_list<int> felder)
    {
        const auto datei = testenv::FreshDir("lekt_lesen") / "kurse.txt";
        LektSchreiben(datei, zeile + "\r\n");
        CImExLekt leser(CImExBase::kImport, datei);
        leser.SetImportUnterricht(unterricht);
        EXPECT_EQ(leser.Open(0), 0);
        CImExSatz satz(0, 0);
        leser.ReadRecord(satz);
        int zeilenArt = 0;
        const std::string& schluessel = satz.GetZeile(zeilenArt);
        std::string text = std::to_string(satz.GetSatzArt(0)) + "|" + std::to_string(zeilenArt) + ":" + schluessel + "|" +
                           std::to_string(satz.GetSuchModus(kImExUntZeile)) + "|" + std::to_string(satz.GetOptions());
        for (const int n : felder) text += "|" + std::string(satz.GetFeldRaw(n));
        return text;
    }
};

TEST_F(KursdatenTest, TheExportWritesTheCourseDataOfTheSchoolInTheFileOrder)
{
    const auto datei = testenv::FreshDir("lekt_export") / "kurse.txt";
    ASSERT_EQ(KursdatenExport(datei.string()), 0);
    EXPECT_EQ(LektLesen(datei), LektLesen(std::filesystem::path(HORIX_KURSDATEN_ORDNER) / "export.txt"));
}

TEST_F(KursdatenTest, EachLineFillsTheRecordOfItsCode)
{
    struct Fall {
        const char* zeile;
        bool unterricht;
        std::initializer_list<int> felder;
        const char* erwartet;  // kind|line kind:key|lesson lookup|options|fields
    };
    const Fall faelle[] = {
        {"ST\tTom\tTom Lang\t\t\tA\t\tF\tThomas\t42\t1a\t2\tX\t20070102", true, {5, 11, 2, 22, 24, 26},
         "10|0:Tom|0|0|RTom Lang|RA|RF|R1a|RX|R20070102"},
        {"KW\tTom\t7\tDE\t7~8\tDE~MA\t1~2\tWunsch", true, {20, 21, 24, 25, 27, 28},
         "24|0:Tom|1|0|R7|RDE|R7~8|RDE~MA|R1~2|RWunsch"},
        {"KW\tTom\t7\tDE", false, {20, 21}, "24|0:Tom|0|0|R7|RDE"},
        {"UF\tBand1\t2\t3\t7", true, {20, 21, 22}, "29|0:Band1|1|0|R2|R3|R7"},
        {"BB\t1\t2\t3\t7\tDE", false, {20, 21, 22, 24}, "30|0:1|0|0|R2|R3|R7|RDE"},
        {"FA\tCH\tChemie", true, {5}, "2|0:CH|0|0|RChemie"},
        {"LE\tNeu\tNeumann", true, {5}, "3|0:Neu|0|0|RNeumann"},
        // Whole periods as read; the key names the lesson of the file.
        {"UN\t7\tK7\t3\t1a\tHugo\tDE\tR101\t\t\tText\t1\tQ\tZeile\tZwei\t5\t20", true,
         {3, 5, 8, 9, 10, 20, 23, 28, 29, 33, 38, 39, 40}, "5|1:7|0|2|RK7|R3|R1a|RHugo|RDE|RR101|RText|R1|RQ|RZeile|RZwei|R5|R20"},
        // Twelfths from 0 become the period from 1.
        {"SP\t7\t\tHugo\t2\t24\t1\t1\tR101", true, {9, 22, 23, 27, 28, 21}, "11|1:7|0|2|RHugo|R2|R3|R1|R1|RR101"},
        {"SP\t7\t\tHugo\t2\t0", true, {23}, "11|1:7|0|2|R1"},
        {"SP\t7\t\tHugo\t2\t-5", true, {23}, "11|1:7|0|2|R1"},
        // A quoted field keeps its tab.
        {"ST\t\"Tom\"\t\"Tom\tLang\"\tText", true, {5, 7}, "10|0:Tom|0|0|RTom\tLang|RText"},
        // Without the lessons, their lines and those of subjects and
        // teachers carry nothing; so does an unknown code.
        {"FA\tCH\tChemie", false, {0, 5}, "0|0:|0|0||"},
        {"UN\t7\tK7\t3", false, {0, 5}, "0|0:|0|0||"},
        {"XX\tTom\tLang", true, {0, 5}, "0|0:|0|0||"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        EXPECT_EQ(Gelesen(f.zeile, f.unterricht, f.felder), f.erwartet);
    }
}

TEST_F(KursdatenTest, AnImportLinksTheLinesByTheKeysOfTheFileAndForgetsThemAfterwards)
{
    m_Zusatz.unt2->m_strText2 = "alt";
    const auto datei = testenv::FreshDir("lekt_import") / "kurse.txt";
    LektSchreiben(datei,
              "FA\tCH\tChemie\r\n"
              "UN\t77\t\t3\t1a\tHugo\tCH\r\n"
              "UN\t77\t\t3\t1b\tHugo\tCH\r\n"
              "SP\t77\t\tHugo\t1\t12\t1\t1\r\n"
              "ST\tTom\tTom Lang\t\t\t\t\t\tThomas\t\t1a\r\n"
              "KW\tTom\t77\tCH\r\n"
              "UF\tBandX\t2\t0\t77\r\n"
              "BB\t5\t\t0\t77\tCH\r\n");
    ASSERT_EQ(KursdatenImport(datei.string(), true, true, {}), 0);

    CUnt* kurs = nullptr;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        EXPECT_TRUE(unt->m_strText2.empty()) << unt->m_nNummer;
        if (!unt->m_apFa.empty() && unt->m_apFa.front()->m_strName == "CH") kurs = unt.get();
    }
    ASSERT_NE(kurs, nullptr);
    EXPECT_EQ(kurs->m_nStunden, 3);
    EXPECT_EQ(kurs->m_apKla.size(), 2U);
    EXPECT_TRUE(kurs->HasSchueler());
    int tag = 0;
    int periode = 0;
    EXPECT_EQ(kurs->GetTagStunde(0, tag, periode), 0);
    EXPECT_EQ(tag, 1);
    EXPECT_EQ(periode, 2);

    auto* tom = static_cast<CStudent*>(Liste('T').FindByName("Tom", CElListe::kNameStill));
    ASSERT_NE(tom, nullptr);
    ASSERT_EQ(tom->m_apWahlen.size(), 1U);
    EXPECT_EQ(tom->m_apWahlen[0]->m_pKurs, kurs);
    EXPECT_TRUE(m_Zusatz.anna->m_apWahlen.empty()) << "the choices were deleted first";
    const CUntFolg* band = nullptr;
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge->m_strName == "BandX") band = folge.get();
    }
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->m_apUnterrichte, std::vector<CUnt*>{kurs});
    ASSERT_EQ(TheBandBedingungen().size(), 3U);
    EXPECT_EQ(TheBandBedingungen()[2].m_aNummern, std::vector<std::uint16_t>{static_cast<std::uint16_t>(kurs->m_nNummer)});
}

TEST_F(KursdatenTest, AFileThatCannotBeOpenedShowsItsErrorAndName)
{
    m_Zusatz.unt2->m_strText2 = "alt";
    const auto ordner = testenv::FreshDir("lekt_fehler");
    testenv::Meldungen().Clear();
    const auto fehlt = ordner / "fehlt.txt";
    EXPECT_EQ(KursdatenImport(fehlt.string(), true, false, {}), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find(fehlt.string()), std::string::npos);
    EXPECT_TRUE(m_Zusatz.unt2->m_strText2.empty()) << "the keys go however the import ended";

    // The export shows the same, where the file only returned -1 before.
    testenv::Meldungen().Clear();
    const auto ohneOrdner = ordner / "nicht" / "kurse.txt";
    EXPECT_EQ(KursdatenExport(ohneOrdner.string()), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find(ohneOrdner.string()), std::string::npos);
}

TEST_F(KursdatenTest, TheExportRenamesBandsOfTheSameName)
{
    auto band = std::make_unique<CUntFolg>(CUntFolg::kKursband);
    band->m_strName = "Band1";
    band->m_apUnterrichte = {m_Zusatz.unt2};
    TheDaten().m_apUntFolgen.push_back(std::move(band));
    testenv::Meldungen().Clear();
    const auto datei = testenv::FreshDir("lekt_baender") / "kurse.txt";
    ASSERT_EQ(KursdatenExport(datei.string()), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, LinguaText(40075, 3));
    const std::string inhalt = LektLesen(datei);
    EXPECT_NE(inhalt.find("UF\tBand1_1\t2\t2\t1\r\n"), std::string::npos) << inhalt;
    EXPECT_NE(inhalt.find("UF\tBand1\t2\t0\t2\r\n"), std::string::npos) << inhalt;
}

}  // namespace
