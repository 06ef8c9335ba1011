// The reading-error message shows at most 20 boxes in a program run. The
// count is never reset, so the test runs in a child process of its own.

#include <gtest/gtest.h>

#include <cstdlib>

#include "model/datenfehlermeldung.h"
#include "support/testenv.h"

namespace {

// Calls until a call shows no box; the number of boxes shown.
std::size_t BisZurGrenze()
{
    auto& boxen = testenv::Meldungen().boxes;
    for (std::size_t gezeigt = 0;; ++gezeigt) {
        const std::size_t vorher = boxen.size();
        DatenFehlerMeldung(2, 0);
        if (boxen.size() == vorher || gezeigt > 100) return gezeigt;
    }
}

TEST(DatenFehlerMeldungDeathTest, NoBoxAfterTheTwentieth)
{
    EXPECT_EXIT(
        {
            testenv::Meldungen().Clear();
            const std::size_t gezeigt = BisZurGrenze();
            // Whatever the earlier tests of the run showed, no more than 20,
            // and once the limit is reached every text stays unshown.
            const std::size_t vorher = testenv::Meldungen().boxes.size();
            DatenFehlerMeldung(10004, kDatenFehlerElement | kDatenFehlerDetail);
            const bool still = testenv::Meldungen().boxes.size() == vorher;
            std::exit(gezeigt <= 20 && still ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
