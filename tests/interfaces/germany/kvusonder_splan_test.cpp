// The KVU file set's whole exports of Baden-Württemberg by number (201
// xxlTools without its header line, 202 Winprosa) and the S-PlAN export of
// the six standard files.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/happ.h"
#include "interfaces/germany/kvusonderexporte.h"
#include "interfaces/germany/splan.h"
#include "interfaces/kvudateien.h"
#include "kursschnittstellen.h"
#include "support/arbeitsordner.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

class KvuSonderTest : public KursSchnittstellenTest {
protected:
    void SetUp() override
    {
        KursSchnittstellenTest::SetUp();
        m_pArbeit = std::make_unique<CArbeitsordner>(testenv::FreshDir("kvu_sonder"));
        m_Ordner = m_pArbeit->Ordner();
        m_pApp = &m_pArbeit->App();
        KvuSonderExporteAnmelden();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        m_pArbeit.reset();
        KursSchnittstellenTest::TearDown();
    }

    std::unique_ptr<CArbeitsordner> m_pArbeit;
    fs::path m_Ordner;
    CHApp* m_pApp = nullptr;
};

TEST_F(KvuSonderTest, NumberTwoHundredOneWritesTheXxlToolsFileWithoutItsHeader)
{
    XxlToolsUnterrichte();
    const fs::path aus = m_Ordner / "aus";
    fs::create_directories(aus);
    ASSERT_EQ(ExportKvuFiles(201, aus.string() + "/", 0), 0);
    // The page's file without its first line.
    std::string golden = Golden("xxltools.txt");
    golden.erase(0, golden.find('\n') + 1);
    EXPECT_EQ(Lesen(aus / "xxltoolsu.txt"), golden);
    // No folder: the one the page keeps.
    m_pApp->WriteSettingString("BWxxlTools", "Exportpath", (m_Ordner / "bw").string(), 1);
    fs::create_directories(m_Ordner / "bw");
    ASSERT_EQ(ExportKvuFiles(201, "", 0), 0);
    EXPECT_EQ(Lesen(m_Ordner / "bw" / "xxltoolsu.txt"), golden);
}

TEST_F(KvuSonderTest, NumberTwoHundredTwoWritesTheWinprosaFile)
{
    const fs::path datei = m_Ordner / "kvwinprosa.txt";
    ASSERT_EQ(ExportKvuFiles(202, datei.string(), 0), 0);
    EXPECT_EQ(Lesen(datei), Golden("winprosa.txt"));
}

TEST_F(KvuSonderTest, AWholeExportThatCannotWriteReturnsItsFailureSilently)
{
    for (const int nummer : {201, 202}) {
        const SKvuErgebnis ergebnis = ExportKvuDatei(nummer, (m_Ordner / "fehlt" / "x.txt").string(), 0);
        EXPECT_LT(ergebnis.ergebnis, 0) << nummer;
        EXPECT_FALSE(ergebnis.fehler.empty()) << nummer;
    }
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(KvuSonderTest, SPlanWritesTheSixFilesWithCommasIntoTheFolderWithOrWithoutSeparator)
{
    // The stored separator does not count for S-Plan.
    m_pApp->WriteSettingString("DIF", "Delimiter", ";", 1);
    const fs::path vergleich = m_Ordner / "vergleich";
    fs::create_directories(vergleich);
    for (int nummer = 1; nummer <= 6; ++nummer) ASSERT_EQ(ExportKvuFiles(nummer, vergleich.string() + "/", ','), 0);
    for (const std::string endung : {"", "/"}) {
        const fs::path aus = testenv::FreshDir("splan_aus");
        ASSERT_EQ(SPlanExport(aus.string() + endung), 0);
        for (int nummer = 1; nummer <= 6; ++nummer) {
            const std::string name = "KVU00" + std::to_string(nummer);
            EXPECT_EQ(Lesen(aus / (name + ".txt")), Lesen(vergleich / (name + ".TXT"))) << name << endung;
        }
        EXPECT_EQ(m_pApp->GetSettingString("S-Plan", "Exportpath", "", 1), aus.string() + endung);
        EXPECT_EQ(splan::ExportOrdner(), aus.string() + endung);
    }
    EXPECT_NE(Lesen(m_Ordner / "vergleich" / "KVU004.TXT").find("\",\""), std::string::npos);
}

TEST_F(KvuSonderTest, SPlanWithoutAFolderWritesIntoTheDefaultFolderNeverTheRoot)
{
    EXPECT_EQ(splan::Datei("", 3), fs::path("KVU003.txt"));
    m_pApp->WriteSettingString("Dateiablage", "dif", (m_Ordner / "ablage").string(), 1);
    EXPECT_EQ(splan::Datei("", 3), m_Ordner / "ablage" / "KVU003.txt");
    fs::create_directories(m_Ordner / "ablage");
    ASSERT_EQ(SPlanExport(""), 0);
    for (int nummer = 1; nummer <= 6; ++nummer) {
        EXPECT_TRUE(fs::exists(m_Ordner / "ablage" / ("KVU00" + std::to_string(nummer) + ".txt"))) << nummer;
    }
}

TEST_F(KvuSonderTest, SPlanShowsEachFileThatCannotBeWrittenAndGoesOn)
{
    const fs::path fehlt = m_Ordner / "fehlt";
    EXPECT_LT(SPlanExport(fehlt.string()), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 6U);
    for (int nummer = 1; nummer <= 6; ++nummer) {
        const std::string& text = testenv::Meldungen().boxes[static_cast<std::size_t>(nummer - 1)].text;
        EXPECT_NE(text.find((fehlt / ("KVU00" + std::to_string(nummer) + ".txt")).string()), std::string::npos)
            << text;
    }
}

}  // namespace
