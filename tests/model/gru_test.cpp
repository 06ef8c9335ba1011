#include <gtest/gtest.h>

#include <vector>

#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "support/fixture.h"
#include "model/gru.h"
#include "support/testenv.h"

namespace {

using testenv::Datum;

CTeilbereich Bereich(int vonYmd, int bisYmd) { return CTeilbereich{Datum(vonYmd), Datum(bisYmd)}; }

class GruTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630, 2);
    }
    void TearDown() override
    {
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
};

TEST_F(GruTest, NewGroupRunsThroughTheSchoolYear)
{
    const CGru gru;
    EXPECT_EQ(gru.m_cArt, 'G');
    EXPECT_EQ(gru.m_Von.GetYmd(), 20240902);
    EXPECT_EQ(gru.m_Bis.GetYmd(), 20250630);
    EXPECT_EQ(gru.m_nDatumFlags, CGru::kVonLeer | CGru::kBisLeer);
    EXPECT_EQ(gru.m_nWochentypen, 0);
    EXPECT_TRUE(gru.m_aUnterbrechungen.empty());
}

TEST_F(GruTest, SameZeitraum)
{
    CGru a;
    a.m_Von = Datum(20241001);
    a.m_nDatumFlags = CGru::kBisLeer;
    a.m_aUnterbrechungen = {Bereich(20241104, 20241108), Bereich(20250303, 20250307)};

    struct Fall {
        const char* was;
        void (*aendern)(CGru&);
        bool gleich;
    };
    const Fall faelle[] = {
        {"copy", [](CGru&) {}, true},
        {"ranges in another order",
         [](CGru& b) { std::swap(b.m_aUnterbrechungen[0], b.m_aUnterbrechungen[1]); }, true},
        {"another name and week types", [](CGru& b) {
             b.m_strName = "X";
             b.m_nWochentypen = 0x8000;
         }, true},
        {"another from day", [](CGru& b) { b.m_Von = Datum(20241002); }, false},
        {"another to day", [](CGru& b) { b.m_Bis = Datum(20250627); }, false},
        {"another date flag", [](CGru& b) { b.m_nDatumFlags = 0; }, false},
        {"another range", [](CGru& b) { b.m_aUnterbrechungen[1].m_Bis = Datum(20250306); }, false},
        {"one range more", [](CGru& b) { b.m_aUnterbrechungen.push_back(Bereich(20250303, 20250307)); }, false},
        {"another kind", [](CGru& b) { b.m_cArt = 'H'; }, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        CGru b(a);
        fall.aendern(b);
        EXPECT_EQ(a.IsSameZeitraum(b), fall.gleich);
        EXPECT_EQ(b.IsSameZeitraum(a), fall.gleich);
    }
}

TEST_F(GruTest, SetZeitbereichLimitsTheSchoolYearToTheGroup)
{
    CGru gru;
    gru.m_Von = Datum(20241007);
    gru.m_Bis = Datum(20241025);
    gru.m_aUnterbrechungen = {Bereich(20241014, 20241015)};

    CZeitbereich bereich;
    bereich.m_Von = Datum(20240902);
    bereich.m_Bis = Datum(20241011);
    bereich.m_nWochentypen = 0x4000;
    gru.SetZeitbereich(bereich);
    EXPECT_EQ(bereich.m_Von.GetYmd(), 20241007);
    EXPECT_EQ(bereich.m_Bis.GetYmd(), 20241025);
    EXPECT_EQ(bereich.m_nWochentypen, CZeitbereich::kAlleWochentypen);
    ASSERT_EQ(bereich.m_Teilbereiche.size(), 1U);
    EXPECT_EQ(bereich.m_Teilbereiche[0].m_Von.GetYmd(), 20241014);
    // Three weeks of five school days, less the two days of the interruption.
    EXPECT_EQ(bereich.m_nSchultage, 13);

    // The group's week types replace all.
    gru.m_nWochentypen = 0x8000;
    gru.SetZeitbereich(bereich);
    EXPECT_EQ(bereich.m_nWochentypen, 0x8000);
    EXPECT_LT(bereich.m_nSchultage, 13);

    // A group wider than the school year keeps the school year.
    gru.m_Von = Datum(20240801);
    gru.m_Bis = Datum(20250731);
    gru.SetZeitbereich(bereich);
    EXPECT_EQ(bereich.m_Von.GetYmd(), 20240902);
    EXPECT_EQ(bereich.m_Bis.GetYmd(), 20250630);
}

TEST_F(GruTest, AdjustDatesFollowsTheNewSchoolYear)
{
    const CSchuljahrBasis alt = AktuellesSchuljahr();
    CGru gru;  // the old school year's start and end, not given
    CGru gegeben;
    gegeben.m_Von = Datum(20241007);
    gegeben.m_Bis = Datum(20250314);
    gegeben.m_nDatumFlags = 0;
    gegeben.m_aUnterbrechungen = {Bereich(20241104, 20241108), Bereich(20250101, 20250110),
                                  Bereich(20250303, 20250630)};

    testenv::SetSchuljahr(20250901, 20260630, 2);
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    sj.m_VorBeginn = alt.m_Beginn;
    sj.m_VorEnde = alt.m_Ende;
    sj.m_nJahresVerschiebung = 1;
    gru.AdjustDates();
    gegeben.AdjustDates();
    EXPECT_EQ(gru.m_Von.GetYmd(), 20250901);
    EXPECT_EQ(gru.m_Bis.GetYmd(), 20260630);
    EXPECT_EQ(gegeben.m_Von.GetYmd(), 20251007);
    EXPECT_EQ(gegeben.m_Bis.GetYmd(), 20260314);
    const std::vector<std::pair<int, int>> erwartet = {
        {20251104, 20251108}, {20260101, 20260110}, {20260303, 20260630}};
    ASSERT_EQ(gegeben.m_aUnterbrechungen.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(gegeben.m_aUnterbrechungen[i].m_Von.GetYmd(), erwartet[i].first);
        EXPECT_EQ(gegeben.m_aUnterbrechungen[i].m_Bis.GetYmd(), erwartet[i].second);
    }
}

TEST_F(GruTest, CopyAndClearData)
{
    CGru& wpf = *m_Schule.wpf;
    wpf.m_Von = Datum(20241007);
    wpf.m_nDatumFlags = CGru::kBisLeer;
    wpf.m_nWochentypen = 0x4000;
    wpf.m_aUnterbrechungen = {Bereich(20241104, 20241108)};
    CGru kopie;
    kopie = wpf;
    EXPECT_EQ(kopie.m_strName, "WPF");
    EXPECT_TRUE(kopie.IsSameZeitraum(wpf));
    EXPECT_EQ(kopie.m_nWochentypen, 0x4000);
    kopie.ClearData();
    EXPECT_TRUE(kopie.m_aUnterbrechungen.empty());
    EXPECT_EQ(wpf.m_aUnterbrechungen.size(), 1U);
}

}  // namespace
