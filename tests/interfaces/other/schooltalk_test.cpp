// The substitution export for SchoolTalk: the view that triggers it, the
// files of "exportpath", and the records from today on.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/dateiablage.h"
#include "base/happ.h"
#include "base/pfade.h"
#include "base/schuljahrbasis.h"
#include "interfaces/imexsatz.h"
#include "interfaces/other/schooltalk.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "support/arbeitsordner.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

class SchoolTalkTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
        m_pArbeit = std::make_unique<CArbeitsordner>(testenv::FreshDir("schooltalk"));
        m_Ordner = m_pArbeit->Ordner();
        Setze("Format", "Vtr");
        Setze("exportpath", (m_Ordner / "st.txt").string());
        Vertretung(1, 20251006);
        Vertretung(2, 20251007);
        AktuellesSchuljahr().m_Heute = testenv::Datum(20251007);
    }
    void TearDown() override
    {
        AktuellesSchuljahr().m_Heute = CDatum();
        TheTavero().DeleteAll();
        m_pArbeit.reset();
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    void Setze(std::string_view schluessel, const std::string& wert) const
    {
        m_pArbeit->App().WriteSettingString("SchoolTalk", schluessel, wert, 1);
    }
    static void Vertretung(int nummer, int ymd)
    {
        auto v = std::make_unique<CVertretung>();
        v->m_nNummer = nummer;
        v->m_Tag = testenv::Datum(ymd);
        v->m_nStunde = 2;
        TheTavero().AddVertretung(std::move(v));
    }
    // The lines of the file that hold the date.
    static bool Hat(const fs::path& datei, const std::string& datum)
    {
        return DateiText(datei).find(datum) != std::string::npos;
    }

    std::unique_ptr<CArbeitsordner> m_pArbeit;
    fs::path m_Ordner;
};

TEST_F(SchoolTalkTest, OnlyTheNamedViewInAnyCaseTriggersTheExportFromTodayOn)
{
    SchoolTalkExport("VTRX");
    EXPECT_FALSE(fs::exists(m_Ordner / "st.txt"));
    SchoolTalkExport("vtr");
    const auto datei = m_Ordner / "st.txt";
    EXPECT_TRUE(Hat(datei, "20251007"));
    EXPECT_FALSE(Hat(datei, "20251006"));
    EXPECT_EQ(CrLfZeilen(DateiText(datei)).size(), 1U);
    EXPECT_NE(DateiText(datei).find(','), std::string::npos);

    Setze("aktuell", "0");
    SchoolTalkExport("VTR");
    EXPECT_TRUE(Hat(datei, "20251006"));
    EXPECT_TRUE(Hat(datei, "20251007"));

    Setze("Format", "");
    fs::remove(datei);
    SchoolTalkExport("");
    EXPECT_FALSE(fs::exists(datei));
}

TEST_F(SchoolTalkTest, EveryFileOfThePathIsWrittenAndOneThatCannotBeOpenedIsSkipped)
{
    const auto a = m_Ordner / "a.txt";
    const auto b = m_Ordner / "b.txt";
    Setze("exportpath", a.string() + "," + (m_Ordner / "fehlt" / "x.txt").string() + "," + b.string() + ",");
    SchoolTalkExport("Vtr");
    EXPECT_TRUE(Hat(a, "20251007"));
    EXPECT_EQ(DateiText(a), DateiText(b));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    fs::remove(a);
    fs::remove(b);
    Setze("exportpath", "," + a.string());
    SchoolTalkExport("Vtr");
    EXPECT_FALSE(fs::exists(a));
}

TEST_F(SchoolTalkTest, AnEmptyPathWritesIntoTheImportExportFolderAndTheDefaultLiesInTheConfigFolder)
{
    Setze("exportpath", "");
    m_pArbeit->App().WriteSettingString(kAblageSektion, DateiablageSchluessel(kAblageImEx), (m_Ordner / "ablage").string(), 1);
    fs::create_directories(m_Ordner / "ablage");
    SchoolTalkExport("Vtr");
    EXPECT_TRUE(Hat(m_Ordner / "ablage" / "KVU014.TXT", "20251007"));

    m_pArbeit->App().WriteSettingString("SchoolTalk", "exportpath", "c:\\schooltalk\\kvu014.txt", 1);
    const fs::path ziel = KonfigOrdner() / "schooltalk";
    fs::create_directories(ziel);
    SchoolTalkExport("Vtr");
    EXPECT_TRUE(Hat(ziel / "kvu014.txt", "20251007"));
    fs::remove_all(ziel);
}

TEST_F(SchoolTalkTest, ARecordWithoutDateIsLeftOutWhenOnlyCurrentOnesAreWritten)
{
    const auto datei = m_Ordner / "leer.txt";
    for (const bool nurAktuelle : {true, false}) {
        CImExSchoolTalk worker(datei, nurAktuelle);
        ASSERT_EQ(worker.Open(kImExVertretung), 0);
        CImExSatz satz(kImExVertretung);
        satz.SetFeld(0, "5");
        EXPECT_EQ(worker.WriteRecord(satz), 0);
        worker.Close();
        EXPECT_EQ(DateiText(datei).empty(), nurAktuelle);
    }
    AktuellesSchuljahr().m_Heute = CDatum();
    EXPECT_EQ(CImExSchoolTalk(datei, true).GetHeute(), "        ");
}

}  // namespace
