// The base font scaled with the window height stays within its bounds.

#include <gtest/gtest.h>

#include "timetable/stp.h"
#include "timetable/stpschriftskalierung.h"

namespace {

TEST(StpSchriftSkalierung, TheSizeFollowsTheHeightWithinItsBounds)
{
    const struct {
        int neu;
        int alt;
        int vorher;
        int erwartet;
    } faelle[] = {
        {600, 90, 400, 135},   // 9 points, 400 -> 600 units: 13.5 points
        {400, 90, 600, 60},    // (400 * 90 + 300) / 600 = 60: the lower bound itself
        {399, 90, 600, 60},    // 59.85 would fall below 6 points
        {4000, 90, 500, 720},  // 72 points is the most
        {3990, 90, 500, 718},
        {600, 90, 0, 90},      // no previous height: unchanged
        {0, 90, 400, 90},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(StpSkalierteSchriftgroesse(f.neu, f.alt, f.vorher), f.erwartet) << f.neu << "/" << f.vorher;
    }
}

TEST(StpSchriftSkalierung, TheFormatsBaseFontAndItsDerivedFontsChange)
{
    CStp stp('K', 1);
    stp.m_aSchriften[CStp::kBasisSchrift].m_nGroesse = 90;
    stp.m_nProzentLupe = 200;
    EXPECT_TRUE(StpSchriftSkalieren(stp, 600, 400));
    EXPECT_EQ(stp.m_aSchriften[CStp::kBasisSchrift].m_nGroesse, 135);
    EXPECT_EQ(stp.m_aSchriften[CStp::kLupenSchrift].m_nGroesse, 270);
    EXPECT_FALSE(StpSchriftSkalieren(stp, 400, 400));
}

}  // namespace
