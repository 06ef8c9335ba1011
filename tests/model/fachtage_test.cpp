// How a class's hours of one subject count over the week: twice on a day,
// and pairs beyond the maximum of double periods.

#include <gtest/gtest.h>

#include <vector>

#include "model/fachtage.h"

namespace {

// A week of five days of six periods, periods 1 to 4 in the morning; each
// day's hours given by period.
std::vector<CFachTagLauf> Woche(const std::vector<std::vector<int>>& tage)
{
    std::vector<CFachTagLauf> woche(tage.size());
    for (std::size_t t = 0; t < tage.size(); ++t) {
        for (const int p : tage[t]) woche[t].Stunde(static_cast<int>(t) * 6 + p, p == 1 || p == 5);
    }
    return woche;
}

TEST(FachTageTest, DaysTwiceAndPairsBeyondTheMaximumByWhatTheLessonsAsk)
{
    struct Fall {
        const char* name;
        std::vector<std::vector<int>> tage;
        CFachTagRegel regel;
        int zweimal;
        int ueber;
    };
    const std::vector<Fall> faelle = {
        {"three singles on three days", {{1}, {2}, {3}, {}, {}}, {}, 0, 0},
        {"two singles side by side, no double allowed", {{2, 3}, {2}, {}, {}, {}}, {}, 1, 1},
        {"two singles apart", {{1, 3}, {2}, {}, {}, {}}, {}, 1, 0},
        {"the same slot twice counts once", {{2, 2}, {}, {}, {}, {}}, {}, 0, 0},
        {"a pair across the half-days is apart", {{4, 5}, {}, {}, {}, {}}, {}, 1, 0},
        {"one double asked and given", {{1, 2}, {3}, {4}, {}, {}}, {.nDoppelMax = 1}, 0, 0},
        {"a double and a single on one day", {{1, 2, 4}, {3}, {}, {}, {}}, {.nDoppelMax = 1}, 1, 0},
        {"a run of three where a double is asked", {{1, 2, 3}, {}, {}, {}, {}}, {.nDoppelMax = 1}, 1, 0},
        {"a second double beyond the maximum", {{1, 2}, {1, 2}, {}, {}, {}}, {.nDoppelMax = 1}, 1, 1},
        {"the maximum goes to a day twice first", {{1, 2, 4}, {1, 2}, {}, {}, {}}, {.nDoppelMax = 1}, 2, 1},
        {"two doubles within a maximum of two", {{1, 2}, {}, {3, 4}, {}, {}}, {.nDoppelMax = 2}, 0, 0},
        {"a block list takes any run", {{1, 2, 3}, {}, {}, {}, {}}, {.bBlockListe = true}, 0, 0},
        {"a block list still counts two runs", {{1, 2, 4}, {}, {}, {}, {}}, {.bBlockListe = true}, 1, 0},
        {"several a day allowed", {{1, 2, 4}, {1, 3}, {}, {}, {}}, {.bAusgenommen = true}, 0, 0},
    };
    for (const Fall& fall : faelle) {
        const std::vector<CFachTagLauf> woche = Woche(fall.tage);
        const CFachTage gezaehlt = FachWoche(woche, fall.regel);
        EXPECT_EQ(gezaehlt.nZweimal, fall.zweimal) << fall.name;
        EXPECT_EQ(gezaehlt.nUeberMaximum, fall.ueber) << fall.name;
    }
}

}  // namespace
