// The arithmetic of navigating a timetable window: scroll-bar steps, the
// resize guard, the Shift-resize font scaling and the arrow geometry.

#include <gtest/gtest.h>

#include "base/geometrie.h"
#include "support/testflaeche.h"
#include "timetable/stpnavigation.h"
#include "timetable/stpziehpfeile.h"

namespace {

TEST(StpNavigationTest, ScrollActionsMoveByTheirSteps)
{
    // First visible 3, a page of 4, 20 in all, the thumb at 9.
    const struct {
        EStpScroll aktion;
        int delta;
    } faelle[] = {
        {EStpScroll::ZeileZurueck, -1}, {EStpScroll::ZeileVor, 1}, {EStpScroll::SeiteZurueck, -4},
        {EStpScroll::SeiteVor, 4},      {EStpScroll::Anfang, -2},  {EStpScroll::Ende, 17},
        {EStpScroll::Position, 6},      {EStpScroll::Sonstige, 0},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(StpScrollDelta(fall.aktion, 3, 4, 20, 9), fall.delta) << static_cast<int>(fall.aktion);
    }
}

TEST(StpNavigationTest, AWindowAlternatingBetweenTwoSizesStopsAfterSixResizes)
{
    CStpResizeWaechter waechter;
    int weiter = 0;
    for (int i = 0; i < 20 && waechter.Weiter(500, i % 2 == 0 ? 300 : 320); ++i) ++weiter;
    EXPECT_EQ(weiter, 7);
    // The counter restarts: the next alternations go on again.
    EXPECT_TRUE(waechter.Weiter(500, 300));

    // Growing windows never stop.
    CStpResizeWaechter wachsend;
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(wachsend.Weiter(500 + i, 300 + i));
}

TEST(StpNavigationTest, ShiftResizeScalesTheBaseFontWithinBounds)
{
    const struct {
        int alt;
        int vorher;
        int neu;
        int ergebnis;
    } faelle[] = {
        {90, 400, 600, 135},   // 9 points become 13.5
        {90, 600, 400, 60},
        {90, 0, 600, 90},      // no previous height
        {360, 400, 800, 720},  // the largest size
        {361, 400, 800, 720},  // just above: bounded
        {80, 400, 200, 40},    // the smallest size
        {78, 400, 200, 40},    // just below: bounded
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(StpSchriftSkaliert(fall.alt, fall.vorher, fall.neu), fall.ergebnis)
            << fall.alt << " " << fall.vorher << " " << fall.neu;
    }
}

TEST(StpNavigationTest, ArrowEndsArePulledInAlongTheLine)
{
    const struct {
        CPoint von;
        CPoint bis;
        CPoint vonNeu;
        CPoint bisNeu;
    } faelle[] = {
        {{0, 0}, {100, 0}, {6, 0}, {94, 0}},
        {{100, -50}, {100, -250}, {100, -56}, {100, -244}},
        // 3-4-5 triangle: x by 6 * 3 / 5, y by 6 * 4 / 5, truncated.
        {{0, 0}, {300, 400}, {3, 4}, {297, 396}},
        {{10, 10}, {10, 10}, {10, 10}, {10, 10}},
    };
    for (const auto& fall : faelle) {
        CPoint von = fall.von;
        CPoint bis = fall.bis;
        ShortenArrowLine(von, bis, 6);
        EXPECT_EQ(von.x, fall.vonNeu.x);
        EXPECT_EQ(von.y, fall.vonNeu.y);
        EXPECT_EQ(bis.x, fall.bisNeu.x);
        EXPECT_EQ(bis.y, fall.bisNeu.y);
    }
}

TEST(StpNavigationTest, AnArrowHasItsShaftToTheHeadBaseAndAClosedHead)
{
    CTestFlaeche flaeche;
    DrawArrow(flaeche, {0, 0}, {200, 0});
    ASSERT_EQ(flaeche.linien.size(), 8U);
    // Shaft from the pulled-in start to 15 units before the pulled-in end.
    EXPECT_EQ(flaeche.linien[0].von.x, 6);
    EXPECT_EQ(flaeche.linien[0].bis.x, 179);
    // The head's sides stand (179, -3) and (179, 3) with the tip at 194.
    EXPECT_EQ(flaeche.linien[1].von.x, 194);
    EXPECT_EQ(flaeche.linien[1].bis.x, 179);
    EXPECT_EQ(std::abs(flaeche.linien[1].bis.y), 3);
    EXPECT_EQ(flaeche.linien[2].bis.y, -flaeche.linien[1].bis.y);
}

}  // namespace
