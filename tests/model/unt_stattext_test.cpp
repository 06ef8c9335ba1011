#include <gtest/gtest.h>

#include <string>

#include "base/land.h"
#include "support/fixture.h"
#include "support/folgschule.h"
#include "model/bundesland.h"
#include "model/optsteuerung.h"
#include "model/untschluessel.h"
#include "support/testenv.h"

namespace {

using folgschule::NeuerUnt;

class UntHilfenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_strLand = GetLandKz();
        m_strBundesland = GetBundeslandKz();
    }
    void TearDown() override
    {
        SetLandKz(m_strLand);
        SetBundeslandKz(m_strBundesland);
        SchulTest::TearDown();
    }

    std::string m_strLand;
    std::string m_strBundesland;
};

TEST_F(UntHilfenTest, AustrianStatisticsTextRoundTrip)
{
    SetLandKz("AT");
    CUnt& unt = NeuerUnt(4, 1, {});
    unt.m_strText3 = "AT      ABCDE{12{x{";
    unt.ParseStatText();
    ASSERT_NE(unt.m_pStatistikAT, nullptr);
    EXPECT_EQ(std::string(unt.m_pStatistikAT->m_acCodes.begin(), unt.m_pStatistikAT->m_acCodes.end()), "ABCDE");
    EXPECT_EQ(unt.m_pStatistikAT->m_astrFelder, (std::vector<std::string>{"12", "x"}));
    unt.m_strText3.clear();
    unt.BuildStatText();
    EXPECT_EQ(unt.m_strText3, "AT      ABCDE{12{x{");

    // Without the prefix the codes start at the first character.
    CUnt& ohne = NeuerUnt(5, 1, {});
    ohne.m_strText3 = "VWXYZ{7{";
    ohne.ParseStatText();
    ASSERT_NE(ohne.m_pStatistikAT, nullptr);
    EXPECT_EQ(ohne.m_pStatistikAT->m_acCodes[4], 'Z');
    EXPECT_EQ(ohne.m_pStatistikAT->m_astrFelder, (std::vector<std::string>{"7"}));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(UntHilfenTest, InvalidAustrianTextsAreReported)
{
    SetLandKz("AT");
    struct Fall {
        const char* text;
        bool meldung;
        const char* danach;
    };
    const Fall faelle[] = {
        {"ABC", true, ""},                     // too short: cleared
        {"AT      AB{", true, "AT      AB{"},  // fewer than five codes
        {"XY      ABCDE{", false, "XY      ABCDE{"},  // no "AT": left alone
        {"{12{", false, "{12{"},
    };
    for (const Fall& fall : faelle) {
        testenv::Meldungen().Clear();
        CUnt& unt = NeuerUnt(9, 1, {});
        unt.m_strText3 = fall.text;
        unt.ParseStatText();
        EXPECT_EQ(testenv::Meldungen().boxes.size(), fall.meldung ? 1U : 0U) << fall.text;
        EXPECT_EQ(unt.m_strText3, fall.danach);
    }
}

TEST_F(UntHilfenTest, GeneralStatisticsTextOfOtherCountries)
{
    SetLandKz("DE");
    SetBundeslandKz("BY");
    CUnt& unt = NeuerUnt(4, 1, {});
    unt.m_strText3 = "  DEBY  {1{2{3{4{5{6{";
    unt.ParseStatText();
    ASSERT_NE(unt.m_pStatistik, nullptr);
    EXPECT_EQ(unt.m_pStatistik->m_strSchluessel, "  DEBY");
    EXPECT_EQ(unt.m_pStatistik->m_astrFelder[5], "6");
    unt.m_pStatistik->m_astrFelder[0] = "a,b";
    unt.BuildStatText();
    EXPECT_EQ(unt.m_strText3, "  DEBY  {a;b{2{3{4{5{6{");

    // Short texts and texts with '{' as sixth character stay without record.
    for (const char* text : {"DEBY {", "ABCDE{12{"}) {
        CUnt& kurz = NeuerUnt(5, 1, {});
        kurz.m_strText3 = text;
        kurz.ParseStatText();
        EXPECT_EQ(kurz.m_pStatistik, nullptr) << text;
    }
    // French schools keep the text.
    SetLandKz("FR");
    unt.m_strText3 = "frei";
    unt.BuildStatText();
    EXPECT_EQ(unt.m_strText3, "frei");
}

TEST_F(UntHilfenTest, FindByKeyText)
{
    CUnt& geloescht = NeuerUnt(1, 1, {});
    geloescht.m_strText2 = "K12";
    geloescht.m_nFlags2 |= CUnt::kGeloescht;
    CUnt& k12 = NeuerUnt(2, 1, {});
    k12.m_strText2 = "K12";
    NeuerUnt(3, 1, {}).m_strText2 = "k12";
    EXPECT_EQ(FindByKeyText(TheUntListe(), "  K12 "), &k12);
    EXPECT_EQ(FindByKeyText(TheUntListe(), "K1"), nullptr);
    EXPECT_EQ(FindByKeyText(TheUntListe(), "   "), nullptr);
}

TEST_F(UntHilfenTest, ClassSlotFlagByDayAndPeriod)
{
    CKla* kla = m_Schule.k1a;
    // Day 2, period 1 is slot 7, a morning slot of the grid.
    EXPECT_EQ(kla->GetZeitrasterFlagTag(2, 1), 1);
    kla->SetZeitrasterFlagTag(2, 1, 0);
    EXPECT_EQ(kla->GetZeitrasterFlagTag(2, 1), 0);
    EXPECT_EQ(CKla::GetZeitrasterFlag(kla, 7), 0);
    kla->SetZeitrasterFlagTag(9, 1, 0);  // no such day: nothing
    EXPECT_EQ(CKla::GetZeitrasterFlag(nullptr, 7), 1);
}

TEST_F(UntHilfenTest, OptimiserRunningAverages)
{
    COptSteuerung& steuerung = TheOptSteuerung();
    steuerung.m_aStufen[0].m_anAktuell = {8, 3};
    steuerung.m_aStufen[2].m_anAktuell = {1, 0};
    steuerung.m_nWert = 5;
    OptStatsReset();
    EXPECT_EQ(steuerung.m_aStufen[0].m_anLaufend, (std::array<std::int32_t, 2>{80, 30}));
    EXPECT_TRUE(steuerung.m_aStufen[1].m_bReset);
    EXPECT_EQ(steuerung.m_nWert, 0);
    OptStatsAverage();
    // (3 * 80 + 8) / 4 = 62, (3 * 30 + 3) / 4 = 23, (3 * 10 + 1) / 4 = 7.
    EXPECT_EQ(steuerung.m_aStufen[0].m_anLaufend, (std::array<std::int32_t, 2>{62, 23}));
    EXPECT_EQ(steuerung.m_aStufen[2].m_anLaufend[0], 7);
}

}  // namespace
