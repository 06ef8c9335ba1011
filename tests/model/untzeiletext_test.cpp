#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/koppschule.h"
#include "model/unt.h"
#include "model/untzeiletext.h"

namespace {

class UntZeileTextTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        const fixture::Schule& s = m_Schule;
        m_pUnt = &koppschule::NeuerUnt(1, {{s.de, {s.k1a, s.k1b}, s.hugo, s.r101, s.r102}});
        m_Puffer.m_apFa = m_pUnt->m_apFa;
        m_Puffer.m_apKla = m_pUnt->m_apKla;
        m_Puffer.m_apLe = m_pUnt->m_apLe;
        m_Puffer.m_aRaumZeilen = m_pUnt->m_aRaumZeilen;
        m_Text.m_pPuffer = &m_Puffer;
        m_Text.m_pUnt = m_pUnt;
        m_Text.m_nFaIndex = 1;
        m_Text.m_nLeIndex = 1;
        m_Text.m_nRaumIndex = 1;
        m_Text.m_aKlaIndex = {2, 1};
    }

    CUnt* m_pUnt = nullptr;
    CUntPufferListen m_Puffer;
    CUntZeileText m_Text;
};

TEST_F(UntZeileTextTest, NewRecordHasModeNAndABlankValueCode)
{
    const CUntZeileText neu;
    EXPECT_EQ(neu.m_cModus, 'n');
    EXPECT_EQ(std::string(WertCodeZeichen(neu.m_szWert)), "         ");
    EXPECT_EQ(neu.GetElement('F'), nullptr);
}

TEST_F(UntZeileTextTest, ElementsOfTheBufferByIndex)
{
    EXPECT_EQ(m_Text.GetElement('F'), m_Schule.de);
    EXPECT_EQ(m_Text.GetElement('K'), m_Schule.k1b);  // the first class index
    EXPECT_EQ(m_Text.GetElement('L'), m_Schule.hugo);
    EXPECT_EQ(m_Text.GetElement('R'), m_Schule.r101);
    EXPECT_EQ(m_Text.GetElement('r'), m_Schule.r102);
    EXPECT_EQ(m_Text.GetElement('S'), nullptr);
    m_Text.m_nLeIndex = 2;
    EXPECT_EQ(m_Text.GetElement('L'), nullptr);
    EXPECT_TRUE(m_Text.HatKlaIndex(1));
    EXPECT_FALSE(m_Text.HatKlaIndex(3));
}

TEST_F(UntZeileTextTest, TextsWithLongNamesFallBackToTheStoredText)
{
    m_Text.BuildKlaText();
    EXPECT_EQ(m_Text.m_strKlassen, "1b,1a");
    m_Text.m_strFach = "de";
    EXPECT_EQ(m_Text.GetText('F', true), "Deutsch");
    EXPECT_EQ(m_Text.GetText('F', false), "de");
    EXPECT_EQ(m_Text.GetText('R', true), "Raum 101");
    EXPECT_EQ(m_Text.GetText('K', true), "1b,1a");
    m_Text.m_nFaIndex = 0;
    EXPECT_EQ(m_Text.GetText('F', true), "de");
}

TEST_F(UntZeileTextTest, FitsByNameAndClassesBySubstring)
{
    m_Text.m_strLehrer = "Hugo";
    m_Text.m_strKlassen = "11a,2a";
    EXPECT_TRUE(m_Text.Passt('L', m_Schule.hugo));
    EXPECT_FALSE(m_Text.Passt('L', m_Schule.maier));
    EXPECT_TRUE(m_Text.Passt('K', m_Schule.k1a));  // part of "11a"
    EXPECT_FALSE(m_Text.Passt('K', m_Schule.k1b));
    CKla ohneName;
    EXPECT_FALSE(m_Text.Passt('K', &ohneName));
    EXPECT_TRUE(m_Text.Passt('R', nullptr));
}

TEST_F(UntZeileTextTest, CopyKeepsTheClassIndexesAndTheLesson)
{
    CUntZeileText quelle;
    quelle.m_strFach = "MA";
    quelle.m_strText4 = "t4";
    quelle.m_nLeIndex = 3;
    quelle.m_nSchueler2 = 12;
    quelle.m_aKlaIndex = {5};
    quelle.m_cModus = 'x';
    m_Text.CopyFrom(quelle);
    EXPECT_EQ(m_Text.m_strFach, "MA");
    EXPECT_EQ(m_Text.m_strText4, "t4");
    EXPECT_EQ(m_Text.m_nLeIndex, 3);
    EXPECT_EQ(m_Text.m_nSchueler2, 12);
    EXPECT_EQ(m_Text.m_cModus, 'x');
    EXPECT_EQ(m_Text.m_pPuffer, nullptr);  // the owner is copied too
    EXPECT_EQ(m_Text.m_aKlaIndex, (std::vector<std::uint8_t>{2, 1}));
    EXPECT_EQ(m_Text.m_pUnt, m_pUnt);

    m_Text.Clear();
    EXPECT_TRUE(m_Text.m_strFach.empty());
    EXPECT_TRUE(m_Text.m_aKlaIndex.empty());
    EXPECT_EQ(m_Text.m_nLeIndex, 0);
    EXPECT_EQ(m_Text.m_strText4, "t4");
}

TEST_F(UntZeileTextTest, RoomOfAnElementNamedInTheText)
{
    // Class 1a's home room R101 is planned in the buffer already.
    m_Text.SetRaumVonElement('K', "1a,1b");
    EXPECT_TRUE(m_Text.m_strWunschRaum.empty());
    // Teacher Hugo's room is no subject room; SP's is Turnhalle.
    m_Text.SetRaumVonElement('F', "SP");
    EXPECT_EQ(m_Text.m_strRaum, "Turnhalle");
    m_Puffer.m_aRaumZeilen.clear();
    m_Text.SetRaumVonElement('K', "1a,2a");
    EXPECT_EQ(m_Text.m_strWunschRaum, "R101");
    m_Text.SetRaumVonElement('F', "XY");
    EXPECT_EQ(m_Text.m_strRaum, "Turnhalle");
}

}  // namespace
