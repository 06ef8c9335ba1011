// The comparison of marked days with an element's absences.

#include <gtest/gtest.h>

#include <vector>

#include "calendar/absenzabgleich.h"

namespace {

using Laeufe = std::vector<AbsenzLauf>;

TEST(AbsenzAbgleich, RunsOfAbsentDaysIncludeOneReachingTheEnd)
{
    const auto abwesend = [](int tag) { return tag == 2 || tag == 3 || tag >= 8; };
    EXPECT_EQ(AbsenzLaeufe(1, 10, abwesend), (Laeufe{{2, 3}, {8, 10}}));
    EXPECT_TRUE(AbsenzLaeufe(1, 1, abwesend).empty());
}

TEST(AbsenzAbgleich, PartialFirstAndLastDaysAreLeftOut)
{
    // From period 3 of day 10 to the end of day 11 (6 periods a day).
    EXPECT_EQ(AbsenzTage({{10, 11, 3, 6}}, 6), (std::vector<int>{11}));
    // Whole days, and one ending before the last period.
    EXPECT_EQ(AbsenzTage({{1, 2, 1, 6}, {5, 6, 1, 4}}, 6), (std::vector<int>{1, 2, 5}));
    // A half day alone counts for nothing.
    EXPECT_TRUE(AbsenzTage({{7, 7, 2, 6}}, 6).empty());
}

TEST(AbsenzAbgleich, ReleasedAndNewRuns)
{
    const std::vector<int> absenz = AbsenzTage({{1, 21, 1, 6}}, 6);
    // The middle week unmarked.
    const std::vector<int> markiert = MarkierteTage({{1, 7}, {15, 21}});
    EXPECT_EQ(LaeufeOhne(absenz, markiert), (Laeufe{{8, 14}}));
    EXPECT_TRUE(LaeufeOhne(markiert, absenz).empty());
    // Two separate new weeks: two runs.
    EXPECT_EQ(LaeufeOhne(MarkierteTage({{30, 34}, {44, 48}}), absenz), (Laeufe{{30, 34}, {44, 48}}));
    // Nothing changed: nothing released (also for a run reaching the year's end).
    EXPECT_TRUE(LaeufeOhne(AbsenzTage({{300, 304, 1, 6}}, 6), MarkierteTage({{300, 304}})).empty());
}

TEST(AbsenzAbgleich, ShorteningByWhereTheRunLies)
{
    using Art = AbsenzKuerzung::Art;
    struct Fall {
        int erste, letzte;
        Art art;
        int tag;
    };
    // Absence 10..20.
    const Fall faelle[] = {
        {10, 20, Art::Loeschen, 0},   // covers it
        {8, 22, Art::Loeschen, 0},    // covers more
        {13, 15, Art::Loeschen, 0},   // inside it
        {15, 20, Art::BisSetzen, 14},  // its end
        {20, 25, Art::BisSetzen, 19},
        {10, 12, Art::VonSetzen, 13},  // its start
        {5, 10, Art::VonSetzen, 11},
    };
    for (const Fall& f : faelle) {
        const AbsenzKuerzung k = AbsenzKuerzen(10, 20, f.erste, f.letzte);
        EXPECT_EQ(k.m_eArt, f.art) << f.erste << ".." << f.letzte;
        EXPECT_EQ(k.m_nTag, f.tag) << f.erste << ".." << f.letzte;
    }
}

}  // namespace
