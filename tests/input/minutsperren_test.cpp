// The blocked spans of the minute time-request window without a window:
// the five-minute map, the time columns, where a span falls into them and
// the bounds of the span dialog.

#include <gtest/gtest.h>

#include "input/minutsperren.h"
#include "model/zeitspannen.h"

namespace {

// `anzahl` days from 8:00 to 16:00.
CMinutTage Tage(int anzahl, int beginn = 8 * 60, int ende = 16 * 60)
{
    CMinutTage tage;
    tage.tage.resize(static_cast<std::size_t>(anzahl) + 1);
    for (int tag = 1; tag <= anzahl; ++tag) tage.tage[static_cast<std::size_t>(tag)] = {beginn, ende};
    return tage;
}

}  // namespace

TEST(MinutSperren, EditsGoThroughTheFiveMinuteMap)
{
    const CMinutTage tage = Tage(5);
    CZeitSpannen spannen;
    spannen.m_aSpannen = {CZeitSpanne::VonBis(1, 8 * 60 + 3, 8 * 60 + 7), CZeitSpanne::VonBis(2, 9 * 60, 11 * 60)};
    // Any edit aligns 8:03-8:07 to 8:00-8:10.
    MinutSperrenAnwenden(spannen, tage, 3, 12 * 60, 13 * 60, true);
    ASSERT_EQ(spannen.m_aSpannen.size(), 3U);
    EXPECT_EQ(spannen.m_aSpannen[0], CZeitSpanne::VonBis(1, 8 * 60, 8 * 60 + 10));
    EXPECT_EQ(spannen.m_aSpannen[2], CZeitSpanne::VonBis(3, 12 * 60, 13 * 60));
    // Erasing part of a span splits it.
    MinutSperrenAnwenden(spannen, tage, 2, 9 * 60 + 30, 10 * 60, false);
    ASSERT_EQ(spannen.m_aSpannen.size(), 4U);
    EXPECT_EQ(spannen.m_aSpannen[1], CZeitSpanne::VonBis(2, 9 * 60, 9 * 60 + 30));
    EXPECT_EQ(spannen.m_aSpannen[2], CZeitSpanne::VonBis(2, 10 * 60, 11 * 60));
    // A selection past the day's limits blocks only the minutes inside the
    // day; touching spans merge.
    MinutSperrenAnwenden(spannen, tage, 3, 13 * 60, 20 * 60, true);
    EXPECT_EQ(spannen.m_aSpannen.back(), CZeitSpanne::VonBis(3, 12 * 60, 16 * 60));
}

TEST(MinutSperren, SpansOfDaysAfterTheSeventhSurviveAnEdit)
{
    const CMinutTage tage = Tage(10);
    CZeitSpannen spannen;
    spannen.m_aSpannen = {CZeitSpanne::VonBis(9, 10 * 60, 11 * 60)};
    MinutSperrenAnwenden(spannen, tage, 1, 8 * 60, 9 * 60, true);
    ASSERT_EQ(spannen.m_aSpannen.size(), 2U);
    EXPECT_EQ(spannen.m_aSpannen[1], CZeitSpanne::VonBis(9, 10 * 60, 11 * 60));
    // and a later day can be edited itself.
    MinutSperrenAnwenden(spannen, tage, 10, 8 * 60, 9 * 60, true);
    EXPECT_EQ(spannen.m_aSpannen.back(), CZeitSpanne::VonBis(10, 8 * 60, 9 * 60));
}

TEST(MinutSperren, TimeColumnsAndSpanCells)
{
    CMinutTage tage = Tage(2);
    tage.tage[1].beginn = 7 * 60 + 45;
    tage.tage[2].ende = 15 * 60 + 10;
    const CMinutSpalten spalten = CMinutSpalten::Aus(tage, 15);
    EXPECT_EQ(spalten.ersteStunde, 700);
    EXPECT_EQ(spalten.ersteMinute, 7 * 60);
    EXPECT_EQ(spalten.letzteMinute, 16 * 60);
    EXPECT_EQ(spalten.anzahl, 36);
    EXPECT_EQ(spalten.Beginn(5), 8 * 60);

    struct Fall {
        int beginn, ende;
        SMinutZellen zellen;
    };
    // With the first column at 7:00 and 15 minutes a column, 8:00 is column 5.
    for (const Fall& f : {
             // 8:05-8:40: 8:00 flooded from the right by 66 percent, 8:15 whole, 8:30 from the left by 66.
             Fall{8 * 60 + 5, 8 * 60 + 40, {6, 6, 5, -66, 7, 66}},
             Fall{8 * 60, 8 * 60 + 30, {5, 6, 0, 0, 0, 0}},
             // Inside one cell: the cell counts as whole.
             Fall{8 * 60 + 3, 8 * 60 + 7, {5, 5, 0, 0, 0, 0}},
             // 8:05-8:20: no whole cell.
             Fall{8 * 60 + 5, 8 * 60 + 20, {0, -1, 5, -66, 6, 33}},
             // 8:00-8:20: one whole cell and the next from the left.
             Fall{8 * 60, 8 * 60 + 20, {5, 5, 0, 0, 6, 33}},
         }) {
        const SMinutZellen z = MinutSpanneZellen(spalten, f.beginn, f.ende);
        EXPECT_EQ(z.von, f.zellen.von) << f.beginn;
        EXPECT_EQ(z.bis, f.zellen.bis) << f.beginn;
        EXPECT_EQ(z.flutVonZelle, f.zellen.flutVonZelle) << f.beginn;
        EXPECT_EQ(z.flutVonProzent, f.zellen.flutVonProzent) << f.beginn;
        EXPECT_EQ(z.flutBisZelle, f.zellen.flutBisZelle) << f.beginn;
        EXPECT_EQ(z.flutBisProzent, f.zellen.flutBisProzent) << f.beginn;
    }
}

TEST(MinutSperren, TheSpanDialogStaysInsideTheDay)
{
    CSperrSpanneWerte werte(9 * 60, 10 * 60, 8 * 60, 16 * 60);
    EXPECT_FALSE(werte.SetBeginn(7 * 60));
    EXPECT_FALSE(werte.SetBeginn(15 * 60 + 30));
    EXPECT_TRUE(werte.SetBeginn(14 * 60));
    EXPECT_FALSE(werte.SetDauer(3 * 60));
    EXPECT_TRUE(werte.SetDauer(120));
    EXPECT_EQ(werte.Ende(), 16 * 60);
    // The spins stop at the day's limits, not at 0 and 255.
    werte.SpinBeginn(5);
    EXPECT_EQ(werte.Beginn(), 14 * 60);
    werte.SpinDauer(-300);
    EXPECT_EQ(werte.Dauer(), 0);
    werte.SpinBeginn(-600);
    EXPECT_EQ(werte.Beginn(), 8 * 60);
    werte.SpinDauer(600);
    EXPECT_EQ(werte.Dauer(), 8 * 60);
}
