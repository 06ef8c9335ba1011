// The choice grid of the student course-choice window without the screen:
// the order of the lines, the columns, the cells' texts and colours, and
// the two edits of a selection (priorities and fixing).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/anzeigefarben.h"
#include "courses/skw_fenster.h"
#include "courses/skw_raster.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "kurswahlschule.h"

namespace {

class SkwRasterTest : public KurswahlSchulTest {
protected:
    void SetUp() override
    {
        KurswahlSchulTest::SetUp();
        m_pS = &Student("s", m_Schule.k1a);
    }
    [[nodiscard]] std::vector<std::string> Texte(const CWal& wal, bool reserve = false) const
    {
        std::vector<std::string> texte;
        const bool prio = SkwPrioritaetenZeigen(*m_pS);
        for (const CSkwGridZelle& z : SkwZeilenZellen(*m_pS, wal, SkwSpaltenZahl(reserve, 3), reserve, prio)) texte.push_back(z.text);
        return texte;
    }
    CStudent* m_pS = nullptr;
};

TEST_F(SkwRasterTest, ColumnCountsFollowTheModeAndTheWidestLine)
{
    EXPECT_EQ(SkwSpaltenZahl(true, 9), 5);
    EXPECT_EQ(SkwSpaltenZahl(false, 0), 6);
    EXPECT_EQ(SkwSpaltenZahl(false, 2), 6);
    EXPECT_EQ(SkwSpaltenZahl(false, 3), 6);
    EXPECT_EQ(SkwSpaltenZahl(false, 4), 7);  // one empty column for a new alternative
    EXPECT_EQ(SkwEintragIndex(1, false), -1);
    EXPECT_EQ(SkwEintragIndex(2, false), 0);
    EXPECT_EQ(SkwEintragIndex(2, true), 1);  // the line's own course is not shown
}

TEST_F(SkwRasterTest, PriorityDigitsAppearOnlyWhenTheStudentsAlternativesDiffer)
{
    CWal& a = Waehle(*m_pS, {{m_pKd1, m_pD1}, {m_pKm1, m_pM1}}, m_pKd1, m_pD1);
    CWal& b = Waehle(*m_pS, {{m_pKe1, m_pE1}});
    a.m_strText = "LK";
    a.m_nFlags |= CWal::kNurKurs;
    EXPECT_EQ(Texte(a), (std::vector<std::string>{"D1*", "LK", "D1", "M1", "", ""}));
    b.m_aEintraege[0].m_nFlags = 3;  // in another line
    EXPECT_EQ(Texte(a), (std::vector<std::string>{"D1*", "LK", "D1,1", "M1,1", "", ""}));
    EXPECT_EQ(Texte(b), (std::vector<std::string>{"", "", "E1,3", "", "", ""}));
}

TEST_F(SkwRasterTest, ColoursMarkTheAssignedColumnFittingAndCollidingAlternatives)
{
    GleicheTeilung();  // D2 and M1 cannot be taken together
    CWal& a = Waehle(*m_pS, {{m_pKd2, m_pD2}, {m_pKd1, m_pD1}}, m_pKd2, m_pD2);
    CWal& b = Waehle(*m_pS, {{m_pKm1, m_pM1}, {m_pKm2, m_pM2}});
    m_pKe1->m_nFlags |= CUnt::kFlagU;
    Waehle(*m_pS, {{m_pKe1, m_pE1}});
    const CAnzeigeFarben& f = AnzeigeFarben();
    const std::vector<CSkwGridZelle> za = SkwZeilenZellen(*m_pS, a, 6, false, false);
    EXPECT_EQ(za[0].hintergrund, f.m_nKurswahlGewaehlt);
    EXPECT_EQ(za[2].hintergrund, f.m_nKurswahlNormal);  // the assigned course itself
    EXPECT_EQ(za[3].hintergrund, f.m_nKurswahlPasst);
    const std::vector<CSkwGridZelle> zb = SkwZeilenZellen(*m_pS, b, 6, false, false);
    EXPECT_EQ(zb[2].hintergrund, f.m_nKurswahlKollision);
    EXPECT_EQ(zb[3].hintergrund, f.m_nKurswahlPasst);
    const std::vector<CSkwGridZelle> ze = SkwZeilenZellen(*m_pS, *m_pS->m_apWahlen[2], 6, false, false);
    EXPECT_EQ(ze[2].vordergrund, f.m_nKurswahlRahmen);  // a skipped lesson greyed

    // A line whose own course collides: column 0 turns red.
    LinkKurs(b, m_pKm1, m_pM1, *m_pS);
    EXPECT_EQ(SkwZeilenZellen(*m_pS, b, 6, false, false)[0].hintergrund, f.m_nKurswahlKollision);
}

TEST_F(SkwRasterTest, ReserveModeShowsTheReservesAfterTheOwnCourse)
{
    CWal& a = Waehle(*m_pS, {{m_pKd1, m_pD1}, {m_pKm1, m_pM1}}, m_pKd1, m_pD1);
    a.AddReserve(m_pKd1, m_pD1, m_pS);
    a.AddReserve(m_pKm2, m_pM2, m_pS);
    a.AddReserve(m_pKe1, m_pE1, m_pS);
    EXPECT_EQ(Texte(a, true), (std::vector<std::string>{"D1", "", "M2", "E1", ""}));
}

TEST_F(SkwRasterTest, SubjectOrderPutsLinesWithoutSubjectLast)
{
    CWal& ohne = Waehle(*m_pS, {});
    CWal& m2 = Waehle(*m_pS, {{m_pKm2, m_pM2}});
    CWal& d1 = Waehle(*m_pS, {{m_pKm1, m_pM1}}, m_pKd1, m_pD1);  // the assigned subject counts
    EXPECT_EQ(SkwSortierteZeilen(*m_pS, 256), (std::vector<CWal*>{&ohne, &m2, &d1}));
    EXPECT_EQ(SkwSortierteZeilen(*m_pS, skwraster::kSortFach), (std::vector<CWal*>{&d1, &m2, &ohne}));
}

TEST_F(SkwRasterTest, PriorityCyclingTakesTheFirstVisitedAlternativeForAll)
{
    struct Fall {
        std::uint8_t erste, zweite;  // priorities of line 0's two alternatives
        std::uint8_t ergebnis;
    };
    for (const Fall& fall : {Fall{3, 1, 2}, Fall{1, 3, 1}, Fall{2, 2, 3}}) {
        m_pS->ClearWahlen(CStudent::kWahlenAlle);
        CWal& a = Waehle(*m_pS, {{m_pKd1, m_pD1, fall.erste}, {m_pKm1, m_pM1, fall.zweite}});
        // The rightmost cell is visited first; the empty cell is skipped.
        ASSERT_TRUE(SkwPrioritaetWechseln(*m_pS, {{0, 0}, {0, 1}, {0, 2}}));
        EXPECT_EQ(a.m_aEintraege[0].m_nFlags, fall.ergebnis);
        EXPECT_EQ(a.m_aEintraege[1].m_nFlags, fall.ergebnis);
    }
    EXPECT_FALSE(SkwPrioritaetWechseln(*m_pS, {{0, 4}, {7, 0}}));
}

TEST_F(SkwRasterTest, FixingTogglesOnlyLinesWithACourse)
{
    CWal& mit = Waehle(*m_pS, {{m_pKd1, m_pD1}}, m_pKd1, m_pD1);
    CWal& ohne = Waehle(*m_pS, {{m_pKm1, m_pM1}});
    ohne.m_nFlags |= CWal::kNurKurs;
    SkwFixieren(*m_pS, {&mit, &ohne});
    EXPECT_NE(mit.m_nFlags & CWal::kNurKurs, 0);
    EXPECT_EQ(ohne.m_nFlags & CWal::kNurKurs, 0);
    SkwFixieren(*m_pS, {&mit, &ohne});
    EXPECT_EQ(mit.m_nFlags & CWal::kNurKurs, 0);
    EXPECT_EQ(ohne.m_nFlags & CWal::kNurKurs, 0);
}

TEST_F(SkwRasterTest, MarkingACoursesHoursMakesItCurrentAndMarksItsSlots)
{
    m_pKd1->m_nStunden = 2;
    m_pKd1->EnsureStdAnzahl();
    koppschule::Platziere(*m_pKd1, 0, 3);
    koppschule::Platziere(*m_pKd1, 1, 7);
    TheDaten().m_nAktStunde = 0;
    TheZeitraster().GetStunde(4)->m_nMarken |= CZrStunde::kMarkeFremd;  // another lesson's mark
    EXPECT_EQ(CFensterSkw::MarkKursStunden(m_pKd1), 3U);
    EXPECT_EQ(TheDaten().m_pAktUnt, m_pKd1);
    EXPECT_EQ(TheDaten().m_nAktStunde, 3);
    for (const int stunde : {3, 4, 7}) {
        EXPECT_EQ((TheZeitraster().GetStunde(stunde)->m_nMarken & CZrStunde::kMarkeFremd) != 0, stunde != 4) << stunde;
    }
    EXPECT_EQ(CFensterSkw::MarkKursStunden(m_pKd1), 0U);  // current already
    TheZeitraster().ClearMarks();
    TheDaten().m_pAktUnt = nullptr;
}

}  // namespace
