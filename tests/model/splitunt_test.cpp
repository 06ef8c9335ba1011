// Splitting a lesson into a copy right after it.

#include <gtest/gtest.h>

#include "model/splitunt.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "support/fixture.h"
#include "support/untlisteschule.h"

namespace {

class SplitUntTest : public SchulTest {};

TEST_F(SplitUntTest, TheCopyTakesTheHoursStandsAfterTheLessonAndHasNoStudentList)
{
    CUnt& erste = untlisteschule::Neu(1, {m_Schule.k1a}, {m_Schule.hugo}, {m_Schule.ma});
    erste.m_nStunden = 5;
    erste.SetSchuelerListe(1);
    CUnt& danach = untlisteschule::Neu(2, {m_Schule.k1b});
    TheUntListe().ClearAenderung(CUntListe::kGeaendert);
    erste.m_nZustand4 = 0;
    m_Schule.hugo->m_nFlags1 &= static_cast<std::uint8_t>(~CElement::kGeaendert);

    CUnt* kopie = SplitUnt(erste, 2, nullptr);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(TheUntListe().IndexOf(kopie), TheUntListe().IndexOf(&erste) + 1);
    EXPECT_EQ(TheUntListe().IndexOf(&danach), TheUntListe().IndexOf(kopie) + 1);
    EXPECT_EQ(kopie->m_nStunden, 2);
    EXPECT_EQ(erste.m_nStunden, 3);
    EXPECT_FALSE(kopie->HasSchueler());
    EXPECT_TRUE(erste.HasSchueler());
    EXPECT_EQ(kopie->m_apLe, erste.m_apLe);
    EXPECT_NE(kopie->m_nNummer, 0);
    EXPECT_NE(kopie->m_nNummer, erste.m_nNummer);
    EXPECT_NE(kopie->m_nNummer, danach.m_nNummer);
    EXPECT_TRUE(TheUntListe().HatAenderung(CUntListe::kGeaendert));
    // Change marks: the copy is new throughout, the lesson lost periods,
    // the copy's teacher counts as changed.
    EXPECT_EQ(kopie->m_nZustand4 & 0x1C, 0x1C);
    EXPECT_EQ(erste.m_nZustand4 & 0x1C, 0x04);
    EXPECT_NE(m_Schule.hugo->m_nFlags1 & CElement::kGeaendert, 0);

    // More hours than the lesson has: the lesson keeps 0.
    CUnt* zweite = SplitUnt(erste, 4, kopie);
    ASSERT_NE(zweite, nullptr);
    EXPECT_EQ(erste.m_nStunden, 0);
    EXPECT_EQ(zweite->m_nStunden, 4);

    CUnt fremd;
    EXPECT_EQ(SplitUnt(fremd, 1, nullptr), nullptr) << "a lesson outside the list";
}

}  // namespace
