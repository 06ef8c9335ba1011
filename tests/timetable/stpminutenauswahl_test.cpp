// The selection movement of the minute timetable on a grid whose minute
// axis runs along the columns: row 1 is Monday (slots 1 to 6), row 2
// Tuesday (slots 7 to 12).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "model/unt.h"
#include "support/testenv.h"
#include "timetable/stpminutenauswahl.h"
#include "timetable/stpzelle.h"

namespace {

class MinutenRasterFake final : public IStpMinutenRaster {
public:
    [[nodiscard]] int Zeilen() const override { return 2; }
    [[nodiscard]] int Spalten() const override { return 6; }
    [[nodiscard]] int ErsteZeile() const override { return 1; }
    [[nodiscard]] int ErsteSpalte() const override { return 1; }
    [[nodiscard]] int SelZeile() const override { return sel.first; }
    [[nodiscard]] int SelSpalte() const override { return sel.second; }
    CStpZelle* Zelle(int zeile, int spalte) override
    {
        const auto it = zellen.find({zeile, spalte});
        return it != zellen.end() ? it->second.get() : nullptr;
    }
    [[nodiscard]] int ErsteMinute() const override { return von; }
    [[nodiscard]] int LetzteMinute() const override { return bis; }
    [[nodiscard]] int AktMinute() const override { return minute; }
    bool TagBereich(int, int&, int&) const override { return false; }
    void ScrollMinuten(int betrag) override { gescrollt.push_back(betrag); }

    std::map<std::pair<int, int>, std::unique_ptr<CStpZelle>> zellen;
    std::pair<int, int> sel{1, 1};
    int von = 7 * 60;
    int bis = 15 * 60;
    int minute = 0;
    std::vector<int> gescrollt;
};

class StpMinutenAuswahlTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::SetZeitraster(5, 6, 2); }
    void TearDown() override { testenv::SetZeitraster(0, 0); }

    // A block at (row, column) from `beginn` for `laenge` minutes; with a
    // lesson unless `leer`.
    CStpZelle& Block(int zeile, int spalte, int beginn, int laenge, bool leer = false)
    {
        auto zelle = std::make_unique<CStpZelle>();
        zelle->m_nStunde = (zeile - 1) * 6 + spalte;
        zelle->m_nMinuteVon = static_cast<std::uint16_t>(beginn);
        zelle->m_nMinuteLaenge = static_cast<std::uint16_t>(laenge);
        if (!leer) zelle->m_apUnt.push_back(&m_Unt);
        CStpZelle& ref = *zelle;
        m_Raster.zellen[{zeile, spalte}] = std::move(zelle);
        return ref;
    }
    // The steps after the movement.
    std::pair<int, int> Bewege(int dx, int dy, const SStpKlick* klick = nullptr)
    {
        CStpMinutenAuswahl auswahl(m_Raster, m_Format);
        auswahl.MinutenAuswahl(&dx, &dy, klick, klick != nullptr ? CStpMinutenAuswahl::kAnKlick : 0);
        return {dx, dy};
    }

    CUnt m_Unt;
    MinutenRasterFake m_Raster;
    SStpMinutenFormat m_Format{.bSpalten = true, .nLayout = 10, .nSkala = 50, .nTagBreite = 100};
};

TEST_F(StpMinutenAuswahlTest, AStepAlongTheAxisJumpsOverEmptyStretchesToTheNextLesson)
{
    Block(1, 1, 480, 45);
    Block(1, 2, 0, 0, true);
    Block(1, 3, 600, 45, true);  // a stretch without a lesson
    Block(1, 4, 700, 45);
    Block(1, 5, 0, 0, true);
    EXPECT_EQ(Bewege(0, 1), (std::pair{0, 3}));
    // from the last lesson nothing follows before the grid's edge
    m_Raster.sel = {1, 4};
    EXPECT_EQ(Bewege(0, 1), (std::pair{0, 0}));
    // back onto a stretch that has a length: the step stays
    EXPECT_EQ(Bewege(0, -1), (std::pair{0, -1}));
}

TEST_F(StpMinutenAuswahlTest, AStepToTheNextDayLandsOnTheBlockAtTheCurrentMinute)
{
    Block(1, 1, 480, 45);
    Block(1, 4, 700, 45);
    Block(2, 1, 480, 45);
    Block(2, 2, 535, 45);
    Block(2, 3, 600, 50);
    for (int c = 4; c <= 6; ++c) Block(2, c, 0, 0, true);
    m_Raster.sel = {1, 4};
    const struct {
        int minute;
        int spalte;
    } faelle[] = {{500, 1}, {560, 2}, {535, 2}, {590, 3}, {645, 3}, {700, 6}};
    for (const auto& fall : faelle) {
        m_Raster.minute = fall.minute;
        EXPECT_EQ(Bewege(1, 0), (std::pair{1, fall.spalte - 4})) << fall.minute;
    }
}

TEST_F(StpMinutenAuswahlTest, TheAxisScrollsSoThatTheTargetBlockShows)
{
    m_Raster.von = 600;
    m_Raster.bis = 720;
    Block(1, 1, 650, 45);
    const struct {
        int beginn;
        int laenge;
        std::vector<int> scroll;
    } faelle[] = {{570, 45, {-60}},  {510, 45, {-90}}, {540, 45, {-60}}, {740, 45, {80}},
                  {700, 45, {60}},   {650, 45, {}},    {660, 70, {}},    {600, 120, {}}};
    for (const auto& fall : faelle) {
        Block(1, 2, fall.beginn, fall.laenge);
        m_Raster.gescrollt.clear();
        Bewege(0, 1);
        EXPECT_EQ(m_Raster.gescrollt, fall.scroll) << fall.beginn;
    }
}

TEST_F(StpMinutenAuswahlTest, AClickSelectsTheBlockUnderItOrTheOneAfterTheGap)
{
    // one pixel per minute from 7.00
    Block(1, 1, 480, 45);
    CStpZelle& zweite = Block(1, 2, 600, 45);
    CStpZelle& links = Block(1, 3, 700, 45);
    CStpZelle& rechts = Block(1, 4, 700, 45);
    links.m_nMinuteSpalte = 1;
    links.m_nMinuteSpalten = 2;
    rechts.m_nMinuteSpalte = 2;
    rechts.m_nMinuteSpalten = 2;
    Block(1, 6, 800, 0, true);

    const SStpKlick luecke{140, 0};  // 9.20, between 8.45 and 10.00
    EXPECT_EQ(Bewege(0, 0, &luecke), (std::pair{0, 1}));
    EXPECT_NE(zweite.m_nZustand & CStpZelle::kMinutVorKlick, 0);

    const SStpKlick block{105, 0};  // 8.45 in the first block, on its end
    EXPECT_EQ(Bewege(0, 1, &block), (std::pair{0, 0}));

    // side by side: the part under the click's column of the day
    m_Format.bNebeneinander = true;
    const SStpKlick linkeHaelfte{300, 0};   // 12.00, at the start of the day column
    const SStpKlick rechteHaelfte{290, 0};  // 11.50, 90 pixels into it
    EXPECT_EQ(Bewege(0, 0, &linkeHaelfte), (std::pair{0, 2}));
    EXPECT_EQ(Bewege(0, 0, &rechteHaelfte), (std::pair{0, 3}));
}

TEST(FuenfMinutenEinheitenTest, CountsWholeFiveMinuteColumns)
{
    EXPECT_EQ(FuenfMinutenEinheiten(0), 0);
    EXPECT_EQ(FuenfMinutenEinheiten(44), 8);
    EXPECT_EQ(FuenfMinutenEinheiten(45), 9);
    EXPECT_EQ(FuenfMinutenEinheiten(-7), -1);
}

}  // namespace
