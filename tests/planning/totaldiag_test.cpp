// The total diagnosis's records: points of a period and the three worst,
// jumps of the penalty level, unplanned periods, placeholder teachers and
// the refusals of a recomputation.
#include <gtest/gtest.h>

#include <map>

#include "model/untliste.h"
#include "planning/totaldiag.h"
#include "planning/totaldiag_anzeige.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "planning/diagfenster.h"

namespace {

// The evaluation's points of each period come from a table.
class CTotalDiagTabelle : public CTotalDiag {
public:
    std::map<int, int> punkte;

protected:
    [[nodiscard]] int PeriodenPunkte(int stunde) const override
    {
        const auto it = punkte.find(stunde);
        return it != punkte.end() ? it->second : 0;
    }
};

class TotalDiagTest : public SchulTest {
protected:
    void Punkte(int stunde, int wert)
    {
        d.punkte[stunde] = wert;
        d.m_nBeobachtet = stunde;
        d.RecordPeriodPoints();
    }
    CTotalDiagTabelle d;
};

TEST_F(TotalDiagTest, APeriodCountsAtMostAThousandAndTheWorstThreeKeepTheirOrder)
{
    d.SelectElement(*m_Schule.k1a);
    Punkte(1, 50);
    Punkte(2, 80);
    Punkte(3, 80);
    Punkte(4, 30);
    Punkte(5, 0);  // nothing for a period without points
    const CTotalDiagEintrag* e = d.AktEintrag();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->schlecht, (std::array<std::int32_t, 3>{2, 3, 1}));
    EXPECT_EQ(e->schlechtPunkte, (std::array<std::int32_t, 3>{80, 80, 50}));
    EXPECT_EQ(e->punkte, 240);
    Punkte(6, 2500);
    EXPECT_EQ(e->punkte, 1240);
    EXPECT_EQ(d.m_nPunkte, 1240);
    EXPECT_EQ(e->schlecht, (std::array<std::int32_t, 3>{6, 2, 3}));
    EXPECT_EQ(e->schlechtPunkte[0], 1000);
}

TEST_F(TotalDiagTest, AJumpOfTenIsRecordedWithItsReasonAndOnlyALargerOneReplacesIt)
{
    d.SelectElement(*m_Schule.k1a);
    d.m_nBeobachtet = 3;
    d.RecordPenalty(0, 100, 3, 1);  // baseline
    d.RecordPenalty(31, 109, 3, 0);
    EXPECT_EQ(d.AktEintrag()->posten[3].sprung, 0);
    d.RecordPenalty(0, 100, 3, 1);
    d.RecordPenalty(32, 110, 3, 0);
    EXPECT_EQ(d.AktEintrag()->posten[3].sprung, 10);
    EXPECT_EQ(d.AktEintrag()->posten[3].grund, 32);
    d.RecordPenalty(33, 118, 3, 0);  // a later jump of 8
    EXPECT_EQ(d.AktEintrag()->posten[3].grund, 32);
    d.RecordPenalty(34, 140, 3, 0);
    EXPECT_EQ(d.AktEintrag()->posten[3].sprung, 22);
    EXPECT_EQ(d.AktEintrag()->posten[3].grund, 34);
    // another period is not the watched one; with flag 4 the same day counts
    d.RecordPenalty(0, 0, 9, 1);
    EXPECT_EQ(d.m_nLetzteStufe, 140);
    d.RecordPenalty(0, 0, 4, 5);
    EXPECT_EQ(d.m_nLetzteStufe, 0);
    d.RecordJump(99, 50, 1);  // beyond the grid: nothing
    d.RecordJump(3, 9, 1);
    EXPECT_EQ(d.AktEintrag()->posten[3].grund, 34);
}

TEST_F(TotalDiagTest, UnplannedPeriodsCountAThousandForEachClassAndTheTotals)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = koppschule::NeuerUnt(1, {{s.de, {s.k1a, s.k1b}, s.hugo, s.r101}}, 3);
    d.m_nBeobachtet = 0;
    d.EvaluateLesson(unt);
    EXPECT_EQ(d.m_nOffen, 3);
    EXPECT_EQ(d.m_nPunkte, 3000);
    ASSERT_EQ(d.Eintraege().size(), 2U);
    for (const CTotalDiagEintrag& e : d.Eintraege()) {
        EXPECT_EQ(e.offen, 3);
        EXPECT_EQ(e.punkte, 3000);
    }
    // teachers: the placeholder teacher gets no entry
    d.Close();
    d.m_cArt = 'L';
    s.maier->m_strName = "?";
    unt.m_apLe.push_back(s.maier);
    d.EvaluateLesson(unt);
    ASSERT_EQ(d.Eintraege().size(), 1U);
    EXPECT_EQ(d.Eintraege().front().element, s.hugo);
}

TEST_F(TotalDiagTest, ARefusedOrFilelessRecomputationKeepsTheEntries)
{
    d.SelectElement(*m_Schule.k1a);
    d.m_fnWaechter = [] { return false; };
    d.Recompute();
    EXPECT_EQ(d.Eintraege().size(), 1U);
    d.m_fnWaechter = {};
    d.Recompute();  // no document whose file was loaded or saved
    EXPECT_EQ(d.Eintraege().size(), 1U);
    EXPECT_FALSE(d.Aufzeichnen());
}

}  // namespace

namespace {

TEST_F(TotalDiagTest, RowsAreSortedByPointsAndShowTheWorstPeriodsInOrder)
{
    d.SelectElement(*m_Schule.k1a);
    Punkte(2, 40);
    d.SelectElement(*m_Schule.k1b);
    Punkte(3, 1500);
    Punkte(4, 2000);
    d.m_nBeobachtet = 4;
    d.RecordPenalty(0, 0, 4, 1);
    d.RecordPenalty(31, 500, 4, 0);
    const std::vector<CTotalDiagZeile> zeilen = TotalDiagZeilen(d);
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0].zellen[0], "1b");
    EXPECT_EQ(zeilen[0].zellen[1], "2000");
    EXPECT_EQ(zeilen[0].zellen[2], "");
    EXPECT_EQ(zeilen[0].zellen[4], "1 000");
    EXPECT_EQ(zeilen[0].zellen[6], "1 000");
    EXPECT_EQ(zeilen[0].zellen[7], "");  // no third period
    EXPECT_EQ(zeilen[1].zellen[0], "1a");
    EXPECT_EQ(TotalDiagPunkteText(d), "Punkte total: 2 040");
    EXPECT_EQ(TotalDiagOffenText(d), "Nicht verplant total: 0");
    const CTotalDiagEintrag& e = *zeilen[0].eintrag;
    // columns up to 4 choose the first worst period, 5 and 6 the second,
    // from 7 on the third (none here)
    const std::vector<std::pair<int, int>> faelle{{0, 3}, {4, 3}, {5, 4}, {6, 4}, {7, 0}, {9, 0}};
    for (const auto& [spalte, stunde] : faelle) {
        EXPECT_EQ(TotalDiagSpaltenStunde(e, spalte), stunde) << spalte;
    }
    EXPECT_EQ(e.posten[4].sprung, 500);
    EXPECT_EQ(TotalDiagGrund(e, 99), "");
}

}  // namespace

namespace {

TEST(TotalDiagWoche, TheSpinStaysInsideTheSchoolYearAndADateTakesItsWeek)
{
    testenv::SetSchuljahr(20230901, 20240731);
    CDiagFenster& d = TheDiagFenster();
    d.Reset();
    const CZeitbereich& woche = d.m_Woche;
    const CSchuljahrBasis& jahr = AktuellesSchuljahr();
    ASSERT_TRUE(d.ChooseWeek(jahr.GetBeginn().GetTag()));
    const int erster = woche.m_Von.GetTag();
    EXPECT_EQ(woche.m_Von.GetWochentag(), 1);
    EXPECT_EQ(woche.m_Bis.GetTag(), erster + 6);
    EXPECT_FALSE(d.ShiftWeek(-1));  // before the first day
    EXPECT_TRUE(d.ShiftWeek(1));
    EXPECT_EQ(woche.m_Von.GetTag(), erster + 7);
    EXPECT_FALSE(d.ChooseWeek(erster + 9));  // a day of the same week
    EXPECT_TRUE(d.ChooseWeek(erster + 15));
    EXPECT_EQ(woche.m_Von.GetTag(), erster + 14);
    // choosing and shifting leave the program's current range alone
    EXPECT_FALSE(d.WeekIsCurrent());
    d.ChooseWeek(jahr.m_Ende.GetTag());
    EXPECT_FALSE(d.ShiftWeek(1));  // after the last day
    EXPECT_EQ(TotalDiagSchulwoche(woche).rfind("Schulwoche: ", 0), 0U);
    d.Reset();
    testenv::SetSchuljahr(0, 0);
}

}  // namespace
