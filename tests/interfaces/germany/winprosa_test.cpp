// The Winprosa course-data file: the export of the fixture school against
// its golden file, the lines the import reads and a whole import.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "interfaces/germany/imexwinprosa.h"
#include "interfaces/germany/winprosatransfer.h"
#include "interfaces/imexsatz.h"
#include "kursschnittstellen.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "support/testenv.h"

namespace {

void WinprosaSchreibe(const std::filesystem::path& datei, const std::string& text) { std::ofstream(datei, std::ios::binary) << text; }

class WinprosaTest : public KursSchnittstellenTest {
protected:
    // The records the worker reads from the lines, one after the other on
    // one record: kind, line kind, key, options and the given fields.
    static std::vector<std::string> Gelesen(const std::string& zeilen, std::initializer_list<int> felder)
    {
        const auto datei = testenv::FreshDir("winprosa_lesen") / "winprosakv.txt";
        WinprosaSchreibe(datei, zeilen);
        CImExWinprosa leser(CImExBase::kImport, datei);
        EXPECT_EQ(leser.Open(0), 0);
        CImExSatz satz(0, 0);
        std::vector<std::string> saetze;
        while (leser.ReadRecord(satz) == 0 && !leser.IsEnde()) {
            int zeilenArt = 0;
            const std::string& schluessel = satz.GetZeile(zeilenArt);
            std::string text = std::to_string(satz.GetSatzArt(0)) + "|" + std::to_string(zeilenArt) + ":" + schluessel +
                               "|" + std::to_string(satz.GetOptions());
            for (const int n : felder) text += "|" + std::string(satz.GetFeldRaw(n));
            saetze.push_back(text);
        }
        return saetze;
    }
};

TEST_F(WinprosaTest, TheExportWritesCoursesStudentsChoicesBandsAndPlacements)
{
    const auto datei = testenv::FreshDir("winprosa_export") / "kvwinprosa.txt";
    ASSERT_EQ(WinprosaExport(datei.string()), 0);
    EXPECT_EQ(Lesen(datei), Golden("winprosa.txt"));
    // The batch export writes the same.
    const auto batch = testenv::FreshDir("winprosa_batch") / "kvwinprosa.txt";
    ASSERT_EQ(ExportWinprosa(batch.string()), 0);
    EXPECT_EQ(Lesen(batch), Golden("winprosa.txt"));
}

TEST_F(WinprosaTest, EachLineFillsTheRecordOfItsCode)
{
    const std::vector<std::string> gelesen = Gelesen(
        "St;Tom;Tom Lang;Text;;A;;F;Thomas;42;1a;2;\r\n"
        "Ku;CH;3;Hugo;1a,1b;\r\n"
        "Ku;CH;3;Hugo;1a,1b;\r\n"
        "KW;Tom;42;;CH;CH~MA;\r\n"
        "BA;BX;1;1a~1b;x;\r\n"
        "ZT;CH;Hugo;R101;1;1;0800;0845;\r\n",
        {5, 7, 11, 2, 20, 21, 22, 23, 10, 9, 8, 24, 25});
    const std::vector<std::string> erwartet{
        "10|0:Tom|0|RTom Lang|RText|RA|RF|RThomas|R42|R1a|R2|||R||",
        // Each course is a new lesson, keyed -1, -2, ...
        "5|0:-1|18|R3||||||||RCH|RHugo|R1a,1b||",
        "5|0:-2|18|R3||||||||RCH|RHugo|R1a,1b||",
        // An empty class column is an empty class.
        "24|0:Tom|0||||||RCH||R|||||RCH~MA",
        // A band is a course band whatever the file says.
        "29|0:BX|0|||||R2|R1||||||R1a~1b|Rx",
        // A placement line carries nothing.
        "29|0:BX|0|||||||||||||",
    };
    EXPECT_EQ(gelesen, erwartet);
}

TEST_F(WinprosaTest, AnImportMakesANewLessonOfEveryCourseLine)
{
    const auto datei = testenv::FreshDir("winprosa_import") / "winprosakv.txt";
    WinprosaSchreibe(datei,
             "St;Tom;;;;;;;;;1b;;\r\n"
             "Ku;CH;3;Hugo;1a,1b;\r\n"
             "Ku;CH;3;Hugo;1a,1b;\r\n"
             "BA;BX;1;;;\r\n");
    const int vorher = TheUntListe().GetMaxNr();
    ASSERT_EQ(WinprosaImport(datei.string(), true), 0);
    int chemie = 0;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->m_nNummer <= vorher) continue;
        ++chemie;
        EXPECT_EQ(unt->m_nStunden, 3);
        EXPECT_EQ(unt->m_apKla.size(), 2U);
        EXPECT_TRUE(unt->HasSchueler());
    }
    EXPECT_EQ(chemie, 2);
    EXPECT_EQ(m_pTom->m_pKlasse, m_Schule.k1b);
    EXPECT_TRUE(m_pTom->m_apWahlen.empty()) << "the choices were deleted first";
    bool band = false;
    for (const auto& folge : TheDaten().m_apUntFolgen) band = band || (folge->m_strName == "BX" && folge->m_cArt == '2');
    EXPECT_TRUE(band);
}

TEST_F(WinprosaTest, AFileThatCannotBeWrittenShowsItsErrorAndName)
{
    const auto datei = testenv::FreshDir("winprosa_fehler") / "fehlt" / "kvwinprosa.txt";
    testenv::Meldungen().Clear();
    EXPECT_EQ(WinprosaExport(datei.string()), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find(datei.string()), std::string::npos);
    testenv::Meldungen().Clear();
    EXPECT_EQ(ExportWinprosa(datei.string()), -1);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty()) << "the batch export stays silent";
}

}  // namespace
