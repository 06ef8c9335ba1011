// A new, thinly filled school (three classes, fifteen lessons, as the set-up
// wizard makes one): a class with at least as many periods as the week has
// days keeps its weekdays, instead of emptying days to pair its single
// hours.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/kla.h"
#include "model/zrstunde.h"
#include "kleinlauf.h"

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
};

TEST_F(WochentageTest, AClassOfAtLeastOnePeriodADayKeepsItsWeekdays)
{
    EXPECT_EQ(Lauf('A').m_nNichtVerplant, 0);
    // Every class of this school has 17 periods; each lost two weekdays
    // while the single hours counted against a day alone. The teachers'
    // compact days still keep two days empty.
    EXPECT_LE(LeereTage(), 2);
}

}  // namespace
