// The rooms of an exam's supervision slot as the reports show them.

#include <gtest/gtest.h>

#include "exams/klausur.h"
#include "model/raum.h"

namespace {

TEST(Klausur, RoomTextOfASlotJoinedWithCommas)
{
    CRaum r1;
    r1.m_strName = "R1";
    CRaum r2;
    r2.m_strName = "R2";
    CKlausur klausur;
    klausur.m_aAufsichten = {{{}, {&r1, nullptr, &r2}}, {{}, {}}};
    EXPECT_EQ(klausur.GetRaumText(0), "R1,R2");
    EXPECT_EQ(klausur.GetRaumText(1), "");
    EXPECT_EQ(klausur.GetRaumText(2), "");
    EXPECT_EQ(klausur.GetRaumText(-1), "");
}

}  // namespace
