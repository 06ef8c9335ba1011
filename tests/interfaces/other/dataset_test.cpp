// The exchange with Dataset (Rolls): the import of "dsBasicData.txt" with
// Dataset's codes as alias names, the two export files and the folder the
// files lie in.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/imexsatz.h"
#include "interfaces/other/imexdataset.h"
#include "model/alias.h"
#include "model/aliassuche.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/wal.h"
#include "model/zeitraster.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;

class DatasetTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        testenv::SetSchuljahr(0, 0);
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
};

TEST_F(DatasetTest, TheImportKeepsDatasetsCodesAsAliasNames)
{
    const auto ordner = testenv::FreshDir("dataset_import");
    DateiSchreiben(ordner / "dsBasicData.txt",
                   "SU\tx\tBiology\tx\tBI\r\n"
                   "SU\tx\tBiology II\tx\tBI\r\n"
                   "TE\tT17\tKrause\tKR\r\n"
                   "CL\tC3\t3c\tThird\tT17\t3\r\n"
                   "ST\tEva\tMeier\tEva\t77\tC3\tx\t1\t3\teva@schule.ie\r\n"
                   "LE\t 5 \tL5\tBI\tT17\tY\r\n"
                   "CO\t5\tEva\r\n"
                   "CO\t5\t\r\n"
                   "ZZ\twhatever\r\n");
    std::vector<std::string> phasen;
    EXPECT_EQ(DatasetImport(ordner.string(), {}, [&phasen](const std::string& text) { phasen.push_back(text); }), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(phasen, (std::vector<std::string>{"Fächer", "Lehrer", "Klassen", "Studenten", "Unterricht", "Kurswahlen",
                                                "Unbekannt"}));

    // Two lines of one code make one subject.
    CElement* bio = FindElementByAliasName('F', "BI");
    ASSERT_NE(bio, nullptr);
    EXPECT_EQ(bio->m_strName, "BI");
    EXPECT_EQ(bio->m_strLangname, "Biology II");
    CElement* krause = Liste('L').FindByName("KR", 0);
    ASSERT_NE(krause, nullptr);
    EXPECT_EQ(GetAliasNameEl(krause, 0), "T17");
    EXPECT_EQ(krause->m_strLangname, "Krause");
    auto* klasse = dynamic_cast<CKla*>(Liste('K').FindByName("3c", 0));
    ASSERT_NE(klasse, nullptr);
    EXPECT_EQ(GetAliasNameEl(klasse, 0), "C3");
    EXPECT_EQ(klasse->m_nJahrgang, 3);
    auto* eva = dynamic_cast<CStudent*>(Liste('T').FindByName("Eva", 0));
    ASSERT_NE(eva, nullptr);
    EXPECT_EQ(eva->m_pKlasse, klasse) << "the class through its alias";
    EXPECT_EQ(eva->m_strIdNummer, "77");
    // Lesson " 5 " is lesson 5's key: the first new lesson gets number 1.
    CUnt* unt = CImExSatz::FindUnterricht("L5", 2);
    ASSERT_NE(unt, nullptr);
    ASSERT_EQ(unt->m_apFa.size(), 1U);
    EXPECT_EQ(unt->m_apFa[0], bio);
    ASSERT_EQ(unt->m_apLe.size(), 1U);
    EXPECT_EQ(unt->m_apLe[0], krause);
    EXPECT_EQ(unt->m_nStunden, 1);
    EXPECT_TRUE(unt->HasSchueler());
}

TEST_F(DatasetTest, AMissingImportFileShowsItsErrorAndName)
{
    const auto ordner = testenv::FreshDir("dataset_fehlt");
    EXPECT_EQ(DatasetImport(ordner.string()), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find((ordner / "dsBasicData.txt").string()), std::string::npos);
}

TEST_F(DatasetTest, TheFolderNamesTheFileWithOrWithoutItsFinalSeparator)
{
    EXPECT_EQ(dataset::DateiIm("/a/b", "dsBasicData.txt"), std::filesystem::path("/a/b/dsBasicData.txt"));
    EXPECT_EQ(dataset::DateiIm("/a/b/", "dsBasicData.txt"), std::filesystem::path("/a/b/dsBasicData.txt"));
    EXPECT_EQ(dataset::DateiIm("", "dsBasicData.txt"), std::filesystem::path("/dsBasicData.txt"));
}

TEST_F(DatasetTest, TheExportWritesLessonsChoicesAndPlacements)
{
    m_Schule.k1a->m_nJahrgang = 5;
    m_Schule.k1a->m_nKlaFlagsB &= static_cast<std::uint8_t>(~CKla::kJahrgangLeer);
    SetAliasName(m_Schule.de, -1, "003");
    SetAliasName(m_Schule.hugo, -1, "T7");
    CUnt& de = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    SetAliasNameUnt(&de, "DE5");
    // No alias of the subject or the teacher.
    CUnt& ma = NeuerUnt(7, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}});
    SetAliasNameUnt(&ma, "MA5");
    // No lesson alias, no class: no lines.
    NeuerUnt(8, {{m_Schule.sp, {m_Schule.k2a}, m_Schule.schmidt}});
    CUnt& ohneKlasse = NeuerUnt(9, {{m_Schule.sp, {}, m_Schule.schmidt}});
    SetAliasNameUnt(&ohneKlasse, "SP");
    ma.SetSchuelerListe(1);
    auto* tom = static_cast<CStudent*>(fixture::NeuesElement('T', "Tom", "Lang"));
    tom->m_pKlasse = m_Schule.k1a;
    auto wahl = std::make_shared<CWal>();
    wahl->m_pKurs = &ma;
    wahl->m_pFa = m_Schule.ma;
    tom->m_apWahlen.push_back(wahl);
    // Day 1's morning ends with period 3.
    TheZeitraster().m_aTage[1].m_nVmLetzte = 3;
    koppschule::Platziere(de, 0, TheZeitraster().GetStundenNr(1, 3));
    koppschule::Platziere(de, 1, TheZeitraster().GetStundenNr(1, 4));

    const auto ordner = testenv::FreshDir("dataset_export");
    EXPECT_EQ(DatasetExport(ordner.string() + "/"), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(DateiText(ordner / "kvBasicData.txt"),
              "LE\t0001\tDE5\t003\tT7\t5\r\n"
              "LE\t0007\tMA5\t000\tMaier\t5\r\n"
              "CO\t0007\tTom\r\n");
    EXPECT_EQ(DateiText(ordner / "kvLesson.txt"),
              "TI\t0001\t1\t3\tM\r\n"
              "TI\t0001\t1\t4\tA\r\n");
}

TEST_F(DatasetTest, TheTimetableFileIsWrittenAfterTheFirstFileFailed)
{
    const auto ordner = testenv::FreshDir("dataset_halb");
    // A folder in the first file's place: it cannot be written.
    std::filesystem::create_directories(ordner / "kvBasicData.txt");
    EXPECT_EQ(DatasetExport(ordner.string()), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find((ordner / "kvBasicData.txt").string()), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_regular_file(ordner / "kvLesson.txt"));
}

}  // namespace
