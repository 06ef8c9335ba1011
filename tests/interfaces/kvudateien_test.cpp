// The KVU file set by number: the file each number writes, the writer and
// reader it goes to, the separator, and the failures it returns.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/happ.h"
#include "interfaces/difdateien.h"
#include "interfaces/imexwalkschule.h"
#include "interfaces/kvudateien.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/untfolg.h"
#include "support/arbeitsordner.h"
#include "support/dateitext.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

class KvuDateienTest : public ImExWalkTest {
protected:
    void SetUp() override
    {
        ImExWalkTest::SetUp();
        m_pArbeit = std::make_unique<CArbeitsordner>(Ordner());
        m_Ordner = m_pArbeit->Ordner();
        m_pApp = &m_pArbeit->App();
    }
    void TearDown() override
    {
        m_pArbeit.reset();
        ImExWalkTest::TearDown();
    }

    std::unique_ptr<CArbeitsordner> m_pArbeit;
    fs::path m_Ordner;
    CHApp* m_pApp = nullptr;
};

TEST_F(KvuDateienTest, TheFileOfANumberFollowsThePathOrTheDefaultFolder)
{
    struct Fall {
        int nummer;
        std::string pfad;
        fs::path datei;
    };
    const Fall faelle[] = {
        {4, "/daten/aus/", "/daten/aus/KVU004.TXT"},
        {4, "/daten/aus\\", "/daten/aus/KVU004.TXT"},
        {17, "/", "/KVU017.TXT"},
        {4, "/daten/lehrer.txt", "/daten/lehrer.txt"},
        {12, "", "KVU012.TXT"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(KvuDateiName(f.nummer, f.pfad), f.datei) << f.pfad;
    m_pApp->WriteSettingString("Dateiablage", "dif", (m_Ordner / "ablage").string(), 1);
    EXPECT_EQ(KvuDateiName(12, ""), m_Ordner / "ablage" / "KVU012.TXT");
    EXPECT_EQ(KvuDateiName(12, "x/"), fs::path("x/KVU012.TXT"));
}

TEST_F(KvuDateienTest, AnExportWritesTheNumbersFileIntoTheFolderOrUnderItsOwnName)
{
    const fs::path aus = m_Ordner / "aus";
    fs::create_directories(aus);
    EXPECT_EQ(ExportKvuFiles(4, aus.string() + "/", 0), 0);
    EXPECT_EQ(DateiText(aus / "KVU004.TXT"), DateiText(DifTestDatei("generisch/KVU004.TXT")));
    EXPECT_EQ(ExportKvuFiles(4, (aus / "lehrer.txt").string(), 0), 0);
    EXPECT_EQ(DateiText(aus / "lehrer.txt"), DateiText(DifTestDatei("generisch/KVU004.TXT")));
    // An empty path: the working folder, or the folder of the setting.
    EXPECT_EQ(ExportKvuFiles(4, "", 0), 0);
    EXPECT_TRUE(fs::exists(m_Ordner / "arbeit" / "KVU004.TXT"));
    m_pApp->WriteSettingString("Dateiablage", "dif", aus.string(), 1);
    EXPECT_EQ(ExportKvuFiles(18, "", 0), 0);
    EXPECT_EQ(DateiText(aus / "KVU018.TXT"), DateiText(DifTestDatei("generisch/KVU018.TXT")));
}

TEST_F(KvuDateienTest, TheClassicNumbersGoToTheClassicWriterWithTheStoredOrGivenSeparator)
{
    const fs::path aus = m_Ordner / "aus";
    fs::create_directories(aus);
    for (const char* datei : {"KVU003.TXT", "KVU005.TXT", "KVU007.TXT"}) {
        const int nummer = datei[5] - '0';
        EXPECT_EQ(ExportKvuFiles(nummer, aus.string() + "/", 0), 0);
        EXPECT_EQ(DateiText(aus / datei), DateiText(DifTestDatei(std::string("export/") + datei))) << datei;
    }
    m_pApp->WriteSettingString("DIF", "Delimiter", ";", 1);
    m_pApp->WriteSettingString("DIF", "StrDelimiter", "'", 1);
    EXPECT_EQ(ExportKvuFiles(18, aus.string() + "/", 0), 0);
    EXPECT_EQ(DateiText(aus / "KVU018.TXT"), "'Herbst';'Herbstferien';20241028;20241101;'F'\r\n");
    EXPECT_EQ(ExportKvuFiles(18, aus.string() + "/", '\t'), 0);
    EXPECT_EQ(DateiText(aus / "KVU018.TXT"), "'Herbst'\t'Herbstferien'\t20241028\t20241101\t'F'\r\n");
}

TEST_F(KvuDateienTest, AFileThatCannotBeWrittenOrReadReturnsTheFailure)
{
    const std::string fehlt = (m_Ordner / "fehlt").string() + "/";
    for (const int nummer : {3, 4, 16}) {
        const SKvuErgebnis ergebnis = ExportKvuDatei(nummer, fehlt, 0);
        EXPECT_LT(ergebnis.ergebnis, 0) << nummer;
        EXPECT_LT(ExportKvuFiles(nummer, fehlt, 0), 0) << nummer;
        EXPECT_FALSE(ergebnis.fehler.empty()) << nummer;
        EXPECT_EQ(ergebnis.datei.filename().string().substr(0, 3), "KVU");
    }
    for (const int nummer : {3, 4, 9}) {
        EXPECT_LT(ImportKvuFiles(nummer, (m_Ordner / "fehlt.txt").string(), ','), 0) << nummer;
    }
    // Without the German interfaces their numbers write nothing.
    EXPECT_EQ(ExportKvuFiles(201, fehlt, 0), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(KvuDateienTest, AnImportTakesThePathAsItIsWithTheGivenSeparator)
{
    const fs::path datei = m_Ordner / "lehrer;liste.csv";
    std::ofstream(datei, std::ios::binary) << "\"Neu\";\"Neuer Lehrer\"\r\n";
    EXPECT_EQ(ImportKvuFiles(4, datei.string(), ';'), 0);
    const CElement* neu = TheDaten().GetListe('L')->FindByName("Neu", 0);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_strLangname, "Neuer Lehrer");
    // Classes through the classic reader.
    std::ofstream(datei, std::ios::binary) << "\"9z\";\"Klasse 9z\";\r\n";
    EXPECT_EQ(ImportKvuFiles(3, datei.string(), ';'), 0);
    EXPECT_NE(TheDaten().GetListe('K')->FindByName("9z", 0), nullptr);
}

TEST_F(KvuDateienTest, NumberNineteenReadsTheLessonSequences)
{
    const fs::path datei = m_Ordner / "folgen.txt";
    std::ofstream(datei, std::ios::binary) << "\"Band9\",\"2\",1,1~2,,,\r\n";
    EXPECT_EQ(ImportKvuFiles(19, datei.string(), ','), 0);
    bool gefunden = false;
    for (const auto& folge : TheDaten().m_apUntFolgen) gefunden = gefunden || folge->m_strName == "Band9";
    EXPECT_TRUE(gefunden);
}

}  // namespace
