// The lesson sequences of several periods: their copies when the school
// year is divided, their store and load on a period switch, and their
// periods when periods are inserted, deleted, swapped or given up.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/periodenzahl.h"
#include "support/fixture.h"
#include "model/daten.h"
#include "model/periodenverw.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "periodenschule.h"
#include "support/testenv.h"
#include "support/untlisteschule.h"

namespace {

class PeriodenFolgenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630);
        m_Verw.DeleteAll();
        TheDaten().m_apUntFolgen.clear();
    }
    void TearDown() override
    {
        TheDaten().m_apUntFolgen.clear();
        m_Verw.DeleteAll();
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }

    // Two lessons in a sequence "B", then the year divided into two terms.
    void Teilen()
    {
        m_pU1 = &untlisteschule::Neu(1, {m_Schule.k1a});
        m_pU2 = &untlisteschule::Neu(2, {m_Schule.k1b});
        auto folge = std::make_unique<CUntFolg>(CUntFolg::kKursband);
        folge->m_strName = "B";
        folge->m_apUnterrichte = {m_pU1, m_pU2};
        TheDaten().m_apUntFolgen.push_back(std::move(folge));
        periodenschule::Neu(m_Verw, "S1", 20240902, 20250131);
        m_Verw.Uebernehmen(0);
        periodenschule::Neu(m_Verw, "S2", 20250201, 20250630, m_Verw.GetPeriode(0));
        m_Verw.Uebernehmen(0);
    }

    // "name:period" of the sequences the settings object holds.
    static std::vector<std::string> Geladen()
    {
        std::vector<std::string> namen;
        for (const auto& folge : TheDaten().m_apUntFolgen) {
            namen.push_back(folge->m_strName + ":" + std::to_string(folge->m_nPeriode));
        }
        return namen;
    }
    // The same of the kept sequences.
    std::vector<std::string> Behalten() const
    {
        std::vector<std::string> namen;
        for (const auto& folge : m_Verw.m_apFolgen) namen.push_back(folge->m_strName + ":" + std::to_string(folge->m_nPeriode));
        return namen;
    }

    CPeriodenVerw& m_Verw = ThePeriodenVerw();
    CUnt* m_pU1 = nullptr;
    CUnt* m_pU2 = nullptr;
};

TEST_F(PeriodenFolgenTest, DividingCopiesTheSequencesAndASwitchLoadsEachPeriodsOwn)
{
    Teilen();
    ASSERT_EQ(GetPeriodenZahl(), 2);
    EXPECT_EQ(Geladen(), std::vector<std::string>{"B:0"});
    ASSERT_EQ(Behalten(), std::vector<std::string>{"B:1"});
    // The copy names the lessons' copies for the second term.
    const CUntFolg& kopie = *m_Verw.m_apFolgen[0];
    EXPECT_EQ(kopie.m_apUnterrichte, (std::vector<CUnt*>{m_pU1->m_pPerioden->GetUnt(1), m_pU2->m_pPerioden->GetUnt(1)}));

    m_Verw.SetAktivePeriode(1);
    EXPECT_EQ(Geladen(), std::vector<std::string>{"B:1"});
    EXPECT_EQ(Behalten(), std::vector<std::string>{"B:0"});
    EXPECT_EQ(TheDaten().m_apUntFolgen[0]->m_apUnterrichte[0]->m_nPeriode, 1);

    // A sequence deleted in the second term goes; the first keeps its own.
    TheDaten().m_apUntFolgen[0]->m_nFlags1 |= CUntFolg::kGeloescht;
    m_Verw.SetAktivePeriode(0);
    EXPECT_EQ(Geladen(), std::vector<std::string>{"B:0"});
    EXPECT_TRUE(m_Verw.m_apFolgen.empty());
    m_Verw.SetAktivePeriode(1);
    EXPECT_TRUE(TheDaten().m_apUntFolgen.empty());
    EXPECT_EQ(Behalten(), std::vector<std::string>{"B:0"});
}

TEST_F(PeriodenFolgenTest, InsertedDeletedAndSwappedPeriodsCarryTheirSequences)
{
    Teilen();
    TheDaten().m_apUntFolgen[0]->m_strName = "A";
    // A third period takes the data of the first (its mother).
    m_Verw.EditPeriod(2, CPeriodenVerw::kPeriodeEinfuegen, 0);
    EXPECT_TRUE(TheDaten().m_apUntFolgen.empty());
    EXPECT_EQ(m_Verw.m_nFolgenPeriode, -1);
    EXPECT_EQ(Behalten(), (std::vector<std::string>{"B:1", "A:0", "A:2"}));

    m_Verw.SwapPeriods(0, 1);
    EXPECT_EQ(Behalten(), (std::vector<std::string>{"B:0", "A:1", "A:2"}));

    m_Verw.EditPeriod(0, CPeriodenVerw::kPeriodeLoeschen, 0);
    EXPECT_EQ(Behalten(), (std::vector<std::string>{"A:0", "A:1"}));
}

TEST_F(PeriodenFolgenTest, GivingTheDivisionUpKeepsTheFirstPeriodsSequences)
{
    Teilen();
    m_Verw.SetAktivePeriode(1);
    TheDaten().m_apUntFolgen[0]->m_strName = "Zweites";
    m_Verw.SetAktivePeriode(0);
    m_Verw.GetPeriode(1)->m_nFlags |= CPeriode::kGeloescht;
    m_Verw.Uebernehmen(0);
    ASSERT_EQ(GetPeriodenZahl(), 1);
    EXPECT_EQ(Geladen(), std::vector<std::string>{"B:0"});
    EXPECT_TRUE(m_Verw.m_apFolgen.empty());
    EXPECT_EQ(TheDaten().m_apUntFolgen[0]->m_apUnterrichte, (std::vector<CUnt*>{m_pU1, m_pU2}));
}

TEST_F(PeriodenFolgenTest, EmptiedLessonsTakeTheOtherPeriodsSequencesAlong)
{
    // The kept band of the second term names the lessons' copies, which go
    // with the lesson list: a later switch must not load it.
    Teilen();
    ASSERT_EQ(Behalten(), std::vector<std::string>{"B:1"});
    TheDaten().m_apUntFolgen.clear();
    TheUntListe().DeleteAll();
    EXPECT_TRUE(m_Verw.m_apFolgen.empty());
    m_Verw.SetAktivePeriode(1);
    EXPECT_TRUE(TheDaten().m_apUntFolgen.empty());
}

}  // namespace
