#include "substitution/bereitschaftstag.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BereitschaftTagTest, NavigationMovesTheIndexAndShowsItsDays)
{
    std::vector<int> gezeigt;
    const BereitschaftTagFn vorher = SetBereitschaftTagFn([&gezeigt](int tag) { gezeigt.push_back(tag); });
    BereitschaftNavigieren(bereitschaft::kErster);
    EXPECT_EQ(GetBereitschaftTagIndex(), 1);
    // Previous at index 1 shows day 0 and keeps the index at 1.
    BereitschaftNavigieren(bereitschaft::kVoriger);
    EXPECT_EQ(GetBereitschaftTagIndex(), 1);
    BereitschaftNavigieren(bereitschaft::kNaechster);
    BereitschaftNavigieren(bereitschaft::kNaechster);
    EXPECT_EQ(GetBereitschaftTagIndex(), 3);
    BereitschaftNavigieren(bereitschaft::kVoriger);
    BereitschaftNavigieren(bereitschaft::kLetzter);
    EXPECT_FALSE(BereitschaftNavigieren(30004));
    EXPECT_EQ(gezeigt, (std::vector<int>{0, 0, 1, 2, 1, 0}));
    EXPECT_EQ(GetBereitschaftTagIndex(), 1);
    SetBereitschaftTagFn(vorher);
}

}  // namespace
