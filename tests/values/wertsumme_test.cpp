#include <gtest/gtest.h>

#include "values/wertsumme.h"

TEST(WertSumme, StartsEmpty)
{
    const CWertSumme summe;
    EXPECT_EQ(summe.m_nWert, 0);
}
