// The score-matrix threads of the plan variants computed side by side.

#include <gtest/gtest.h>

#include "optimiser/variantenfaeden.h"

namespace {

// The first variant gets the cores the variant threads leave idle, every
// other variant one thread.
TEST(VariantenMatrixFaeden, TheFirstVariantGetsTheIdleCores)
{
    struct Fall {
        int plan, anzahl, faeden, kerne, erwartet;
    };
    for (const Fall& f : {
             Fall{1, 3, 3, 8, 6},    // five cores idle
             Fall{2, 3, 3, 8, 1},    // not the first variant
             Fall{3, 3, 3, 8, 1},
             Fall{1, 3, 8, 8, 6},    // more threads asked than variants
             Fall{1, 8, 8, 8, 1},    // no core idle
             Fall{1, 20, 16, 8, 1},  // more threads than cores
             Fall{1, 5, 2, 8, 7},    // more variants than threads
             Fall{5, 5, 2, 8, 1},
             Fall{1, 3, 2, 1, 1},    // one core
         }) {
        SCOPED_TRACE(testing::Message() << f.plan << ' ' << f.anzahl << ' ' << f.faeden << ' ' << f.kerne);
        EXPECT_EQ(MatrixFaedenFuerVariante(f.plan, f.anzahl, f.faeden, f.kerne), f.erwartet);
    }
}

}  // namespace
