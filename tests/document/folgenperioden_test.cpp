// Lesson sequences in the data file: the marks a kind-'1' sequence gives
// its lessons, and the sequences of several periods, read into their
// period and written as one block grouped by period.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/periodenzahl.h"
#include "support/datenschule.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/periodendatei.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"

namespace {

// Writes the lines handed over by period, each period's after a line
// "PE<period>".
class CFolgenPerioden : public IPeriodenDatei {
public:
    void WritePeriode(int /*periode*/, CAsciZeilen& /*zeilen*/) override {}
    void ReadPeriode(std::string_view /*line*/) override {}
    [[nodiscard]] bool HatPerioden() const override { return true; }
    int ReadLine(std::string_view /*line*/) override { return 0; }
    void WriteGrouped(std::vector<std::vector<std::string>>& /*tabelle*/, std::string_view /*arten*/,
                      CAsciZeilen& /*zeilen*/) override
    {
    }
    void WriteByPeriod(std::vector<std::vector<std::string>>& tabelle, CAsciZeilen& zeilen) override
    {
        for (std::size_t i = 0; i < tabelle.size(); ++i) {
            zeilen.Zeilen().push_back("PE" + std::to_string(i + 1));
            for (const std::string& zeile : tabelle[i]) zeilen.Zeilen().push_back(zeile);
        }
    }
};

class FolgenPeriodenTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        ThePeriodenVerw().DeleteAll();
        TheDaten().m_apUntFolgen.clear();
        for (int nr = 1; nr <= 4; ++nr) TheUntListe().Add(std::make_unique<CUnt>())->m_nNummer = nr;
    }
    void TearDown() override
    {
        TheDaten().m_apUntFolgen.clear();
        ThePeriodenVerw().DeleteAll();
        TheUntListe().DeleteAll();
        DatenDateiTest::TearDown();
    }

    static std::uint8_t Marke(int nr)
    {
        constexpr std::uint8_t kMarken = CUnt::kFlag1 | CUnt::kFlag5 | CUnt::kFlag9;
        return TheUntListe().FindByNr(nr, 0)->m_nFlags2 & kMarken;
    }
};

TEST_F(FolgenPeriodenTest, KindOneSequenceMarksOnlyItsFirstThreeLessons)
{
    LeseZeilen({"0F1 ,Folge,,,3,1,4,2"});
    EXPECT_EQ(Marke(3), CUnt::kFlag1);
    EXPECT_EQ(Marke(1), CUnt::kFlag5);
    EXPECT_EQ(Marke(4), CUnt::kFlag9);
    EXPECT_EQ(Marke(2), 0);
    // Other kinds mark nothing of these.
    LeseZeilen({"0F2 ,Band,1~0,,2"});
    EXPECT_EQ(Marke(2), 0);
}

TEST_F(FolgenPeriodenTest, SequencesOfSeveralPeriodsAreReadIntoTheirPeriodAndWrittenAsOneBlock)
{
    CFolgenPerioden perioden;
    SetPeriodenDatei(&perioden);
    SetPeriodenZahl(2);
    SetAktuellePeriode(1);
    ReadUntFolg("0F2 ,X,1~0,,1,2", 0);
    ReadUntFolg("0F2 ,X,1~0,,1,2", 1);
    ReadUntFolg("0F1 ,X,,,3,4", 1);
    ReadUntFolg("0F1 ,Y,,,77", 1);

    // The current period's sequences are the settings object's, named
    // uniquely within their period; the others are kept by the manager.
    ASSERT_EQ(TheDaten().m_apUntFolgen.size(), 2U);
    EXPECT_EQ(TheDaten().m_apUntFolgen[1]->m_strName, "XA");
    EXPECT_EQ(TheDaten().m_apUntFolgen[1]->m_nPeriode, 1);
    EXPECT_EQ(ThePeriodenVerw().m_nFolgenPeriode, 1);
    ASSERT_EQ(ThePeriodenVerw().m_apFolgen.size(), 1U);
    EXPECT_EQ(ThePeriodenVerw().m_apFolgen[0]->m_strName, "X");

    const std::vector<std::string> zeilen = datenschule::Zeilen(Schreiben());
    const auto block = std::find(zeilen.begin(), zeilen.end(), "0p.");
    ASSERT_NE(block, zeilen.end());
    EXPECT_EQ(std::vector<std::string>(block, block + 6),
              (std::vector<std::string>{"0p.", "PE1", "0F2 ,X,1~0,,1,2", "PE2", "0F2 ,X,1~0,,1,2", "0F1 ,XA,,,3,4"}));
    EXPECT_EQ(datenschule::ZeilenMit(Schreiben(), "0F").size(), 3U);
}

TEST_F(FolgenPeriodenTest, WithoutSequencesNoBlockIsWritten)
{
    CFolgenPerioden perioden;
    SetPeriodenDatei(&perioden);
    SetPeriodenZahl(2);
    EXPECT_TRUE(datenschule::ZeilenMit(Schreiben(), "0p.").empty());
}

}  // namespace
