// The lesson form's rules without a window: help topics by control and the
// steps of the normal-form cycle.

#include <gtest/gtest.h>

#include "input/untformregeln.h"

namespace {

TEST(UntFormRegelnTest, ElementNumberAndDescriptionHaveTheirOwnHelpTopicTheRestTheForms)
{
    EXPECT_EQ(UntFormHilfeThema(12001), 0x20000 + 12001);
    EXPECT_EQ(UntFormHilfeThema(12113), 0x20000 + 12113);
    EXPECT_EQ(UntFormHilfeThema(12161), 0x20000 + 12161);
    for (const int control : {0, 12436, 18131, 12026}) EXPECT_EQ(UntFormHilfeThema(control), 0x21388) << control;
}

TEST(UntFormRegelnTest, TheKeysChooseTheStepAndTheCycleRunsThroughFour)
{
    // Keys in the order they are tested: Esc before right Alt before Alt before Ctrl.
    EXPECT_EQ(UntNormalformModus(true, true, true, true), 1);
    EXPECT_EQ(UntNormalformModus(false, true, true, true), 4);
    EXPECT_EQ(UntNormalformModus(false, false, true, true), 2);
    EXPECT_EQ(UntNormalformModus(false, false, false, true), 3);
    EXPECT_EQ(UntNormalformModus(false, false, false, false), 0);

    struct Fall {
        int schritt, modus;
        bool light;
        int erwartet;
    };
    for (const Fall& f : {Fall{1, 0, false, 1}, Fall{3, 0, false, 3}, Fall{2, 1, false, 4}, Fall{4, 2, false, 1},
                          Fall{1, 3, false, 2}, Fall{1, 4, false, 3}, Fall{2, 0, true, 3}, Fall{1, 3, true, 3},
                          Fall{0, 0, false, 1}}) {
        EXPECT_EQ(UntNormalformSchritt(f.schritt, f.modus, f.light), f.erwartet) << f.schritt << " " << f.modus;
    }
    // 1 -> 2 -> 3 -> 4 -> 1
    int schritt = 1;
    for (const int naechster : {2, 3, 4, 1}) {
        schritt = UntNormalformDanach(schritt);
        EXPECT_EQ(schritt, naechster);
    }
}

}  // namespace
