// A new, thinly filled school (three classes, fifteen lessons, as the set-up
// wizard makes one): a class with at least as many periods as the week has
// days keeps its weekdays, instead of emptying days to pair its single
// hours; the last stage of a variant closes the gaps of a complete plan.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/kla.h"
#include "model/hohlstunden.h"
#include "model/untstd.h"
#include "model/zrstunde.h"
#include "kleinlauf.h"
#include "optimiser/besterslot.h"
#include "optimiser/blockteilung.h"
#include "optimiser/reparatur.h"
#include "optimiser/stpliste.h"

namespace {

class WochentageTest : public KleinLaufTest {
protected:
    void SetUp() override
    {
        KleinLaufTest::SetUp();
        fixture::Leeren();
        CSchulGenerator(11, {.klassen = 3, .lehrer = 5, .faecher = 6, .raeume = 3, .unterrichte = 15,
                             .platzierteUnterrichte = 0})
            .Erzeuge();
    }
    // Weekdays without a period, over the classes of at least one period a
    // day.
    static int LeereTage()
    {
        const CZeitraster& raster = TheZeitraster();
        int leer = 0;
        for (const auto& element : TheDaten().GetListe('K')->Elemente()) {
            const auto* kla = static_cast<const CKla*>(element.get());
            std::vector<int> proTag(static_cast<std::size_t>(raster.GetTage()) + 1);
            int stunden = 0;
            for (const CUnt* unt : TheUntListe().m_apPlanListe) {
                if (std::find(unt->m_apKla.begin(), unt->m_apKla.end(), kla) == unt->m_apKla.end()) continue;
                for (const CUntStd& std : unt->m_aStd) {
                    if (!std.IstPlatziert()) continue;
                    ++proTag[static_cast<std::size_t>(raster.GetStunde(std.m_nStunde)->m_nTag)];
                    ++stunden;
                }
            }
            if (stunden < raster.GetTage()) continue;
            leer += static_cast<int>(std::count(proTag.begin() + 1, proTag.end(), 0));
        }
        return leer;
    }
    // Free periods of the classes between two of their hours of a day.
    static int KlassenLuecken()
    {
        int luecken = 0;
        for (const auto& element : TheDaten().GetListe('K')->Elemente()) {
            luecken += Hohlstunden(static_cast<const CKla&>(*element), TheZeitraster());
        }
        return luecken;
    }
    static int Offen()
    {
        int offen = 0;
        for (const CUnt* unt : TheUntListe().m_apPlanListe) offen += unt->m_nOffen;
        return offen;
    }
    static int KlassenKollisionen()
    {
        int kollisionen = 0;
        for (const auto& element : TheDaten().GetListe('K')->Elemente()) {
            const auto* kla = static_cast<const CKla*>(element.get());
            for (int s = 1; s <= TheZeitraster().GetStunden(); ++s) kollisionen += kla->m_aSlots.GetWeitereAnzahl(s);
        }
        return kollisionen;
    }
    // An hour of a one-class lesson that follows another hour of its class
    // and ends the class's day moved two periods later on the same day,
    // where its teachers are free: two gaps. False when the plan holds no such hour.
    static bool LueckeReissen()
    {
        const CZeitraster& raster = TheZeitraster();
        for (CUnt* unt : TheUntListe().m_apPlanListe) {
            if (unt->m_apKla.size() != 1) continue;
            const CKla& kla = *unt->m_apKla.front();
            for (const CUntStd& std : unt->m_aStd) {
                const int s = std.m_nStunde;
                const CZrStunde* zr = std.IstPlatziert() ? raster.GetStunde(s) : nullptr;
                const CZrStunde* ziel = zr != nullptr ? raster.GetStunde(s + 2) : nullptr;
                const CZrStunde* davor = zr != nullptr ? raster.GetStunde(s - 1) : nullptr;
                if (ziel == nullptr || davor == nullptr || ziel->m_nTag != zr->m_nTag || davor->m_nTag != zr->m_nTag) continue;
                const auto frei = [](const CStpEl& el, int slot) { return el.m_aSlots.GetUnt(slot) == nullptr; };
                bool letzte = true;
                for (int t = s + 1; raster.GetStunde(t) != nullptr && raster.GetStunde(t)->m_nTag == zr->m_nTag; ++t) {
                    letzte = letzte && frei(kla, t);
                }
                if (frei(kla, s - 1) || !letzte || !std::all_of(unt->m_apLe.begin(), unt->m_apLe.end(), [&](const CLe* le) {
                        return frei(*le, s + 2);
                    }))
                    continue;
                unt->DeleteStd(s, CUnt::kBereichBleibt);
                const bool gesetzt = SetStunde(*unt, s + 2);
                RecalcStpLists(kStpLast);
                if (gesetzt) return true;
                SetStunde(*unt, s);
                RecalcStpLists(kStpLast);
            }
        }
        return false;
    }
};

TEST_F(WochentageTest, AClassOfAtLeastOnePeriodADayKeepsItsWeekdays)
{
    EXPECT_EQ(Lauf('A').m_nNichtVerplant, 0);
    // Every class of this school has 17 periods; each lost two weekdays
    // while the single hours counted against a day alone, and the
    // teachers' compact days kept two of them empty until the last stage
    // moved hours into them.
    EXPECT_EQ(LeereTage(), 0);
}

// A complete plan leaves the run without a class gap its hours could close;
// gaps made afterwards are closed by the last stage without an hour left
// open or a clash, and a plan with nothing to gain stays as it is.
TEST_F(WochentageTest, TheLastStageClosesTheGapsOfACompletePlan)
{
    EXPECT_EQ(Lauf('A').m_nNichtVerplant, 0);
    ASSERT_EQ(Offen(), 0);
    const int luecken = KlassenLuecken();
    const std::uint64_t plan = PlanFingerabdruck();
    PlanReparieren(TheOptimierung());
    EXPECT_EQ(PlanFingerabdruck(), plan);
    ASSERT_TRUE(LueckeReissen());
    ASSERT_GT(KlassenLuecken(), luecken);
    PlanReparieren(TheOptimierung());
    EXPECT_LE(KlassenLuecken(), luecken);
    EXPECT_EQ(Offen(), 0);
    EXPECT_EQ(KlassenKollisionen(), 0);
    EXPECT_EQ(LehrerKollisionen(), 0);
    EXPECT_EQ(FalschPlatzierteStunden(), 0);
}

// A double period asked for after the plan was made stands split into two
// single hours on different days; the last stage joins it where a slot is
// free beside one of them, without an hour left open or a clash.
TEST_F(WochentageTest, TheLastStageJoinsADoublePeriodStandingSplit)
{
    EXPECT_EQ(Lauf('A').m_nNichtVerplant, 0);
    ASSERT_EQ(GeteilteBloecke(), 0);
    const CZeitraster& raster = TheZeitraster();
    CUnt* geteilt = nullptr;
    for (CUnt* unt : TheUntListe().m_apPlanListe) {
        std::vector<int> tage;
        for (const CUntStd& std : unt->m_aStd) {
            if (std.IstPlatziert()) tage.push_back(raster.GetStunde(std.m_nStunde)->m_nTag);
        }
        if (unt->m_nStunden == 2 && tage.size() == 2 && tage[0] != tage[1]) geteilt = unt;
    }
    ASSERT_NE(geteilt, nullptr);
    geteilt->m_nDoppelMin = 1;
    geteilt->m_nDoppelMax = 1;
    ASSERT_EQ(GeteilteBloecke(), 1);
    PlanReparieren(TheOptimierung());
    EXPECT_EQ(GeteilteBloecke(), 0);
    EXPECT_EQ(Offen(), 0);
    EXPECT_EQ(KlassenKollisionen(), 0);
    EXPECT_EQ(LehrerKollisionen(), 0);
    EXPECT_EQ(FalschPlatzierteStunden(), 0);
}

}  // namespace
