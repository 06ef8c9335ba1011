// Dragging over days of the school-year calendar: the state of the pressed
// day decides the effect, the drag changes the working copy.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/datum.h"
#include "calendar/kalenderbereiche.h"
#include "calendar/kalendermarkierung.h"
#include "model/ferien.h"
#include "support/testenv.h"

namespace {

constexpr int kMarkV = 45000;

CDatum T(int n) { return CDatum::FromTag(kMarkV + n); }

class KalenderMarkierungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::Meldungen().Clear();
        m_Kal.SetBereich(T(0), T(364));
        m_Kal.Laden(T(10), T(200), {CKalBereich{T(50), T(59)}});
        m_Ferien = std::make_unique<CFerien>();
        m_Ferien->m_Von = T(100);
        m_Ferien->m_Bis = T(104);
        m_Feiertag = std::make_unique<CFerien>();
        m_Feiertag->m_Von = T(120);
        m_Feiertag->m_Bis = T(120);
        m_Feiertag->m_nFlagF = 1;
    }
    void TearDown() override { testenv::Meldungen().Clear(); }

    [[nodiscard]] CKalTagZustand Zustand(int n) const
    {
        return SchuljKalTagZustand(m_Kal, nullptr, {m_Ferien.get()}, {m_Feiertag.get()}, T(n));
    }
    // Press on day a, release on day e.
    bool Ziehen(int a, int e)
    {
        const CKalZiehen ziehen = SchuljKalFarbeWaehlen(m_Kal, Zustand(a), T(a));
        return SchuljKalMarkierungAnwenden(m_Kal, ziehen, T(a), T(e));
    }
    [[nodiscard]] std::vector<std::pair<int, int>> Liste() const
    {
        std::vector<std::pair<int, int>> paare;
        for (const CKalBereich& b : m_Kal.Bereiche())
            paare.emplace_back(b.m_Von.GetTag() - kMarkV, b.m_Bis.GetTag() - kMarkV);
        return paare;
    }

    CSchuljKalenderBereiche m_Kal;
    std::unique_ptr<CFerien> m_Ferien;
    std::unique_ptr<CFerien> m_Feiertag;
};

TEST_F(KalenderMarkierungTest, DayStates)
{
    EXPECT_EQ(Zustand(5).m_Art, KalTagArt::Leer);
    EXPECT_EQ(Zustand(10).m_Art, KalTagArt::Markiert);
    EXPECT_EQ(Zustand(55).m_Art, KalTagArt::Leer);  // interruption
    EXPECT_EQ(Zustand(102).m_Art, KalTagArt::Ferien);
    EXPECT_EQ(Zustand(120).m_Art, KalTagArt::Feiertag);
}

TEST_F(KalenderMarkierungTest, FarbeWaehlenFollowsThePressedDay)
{
    struct Fall {
        int tag;
        KalMalArt malen;
        KalMalArt zurueck;
    };
    for (const Fall& f : {Fall{5, KalMalArt::Markiert, KalMalArt::Leer}, Fall{10, KalMalArt::Leer, KalMalArt::Markiert},
                          Fall{102, KalMalArt::Leer, KalMalArt::Markiert},  // holiday inside the period
                          Fall{120, KalMalArt::Leer, KalMalArt::Markiert}}) {
        const CKalZiehen z = SchuljKalFarbeWaehlen(m_Kal, Zustand(f.tag), T(f.tag));
        EXPECT_EQ(z.m_Malen, f.malen) << f.tag;
        EXPECT_EQ(z.m_Zurueck, f.zurueck) << f.tag;
    }
    m_Ferien->m_Von = T(300);
    m_Ferien->m_Bis = T(305);
    EXPECT_EQ(SchuljKalFarbeWaehlen(m_Kal, Zustand(302), T(302)).m_Malen,
              KalMalArt::Markiert);  // outside
}

TEST_F(KalenderMarkierungTest, DragsChangeTheWorkingCopy)
{
    EXPECT_TRUE(Ziehen(80, 85));  // green inside: an interruption
    EXPECT_EQ(Liste(), (std::vector<std::pair<int, int>>{{50, 59}, {80, 85}}));

    EXPECT_TRUE(Ziehen(10, 20));  // from the first day: the period shrinks
    EXPECT_EQ(m_Kal.m_Von, T(21));

    EXPECT_TRUE(Ziehen(55, 52));  // white backwards: the days come back
    EXPECT_EQ(Liste(), (std::vector<std::pair<int, int>>{{50, 51}, {56, 59}, {80, 85}}));

    EXPECT_TRUE(Ziehen(250, 260));  // green beyond the period: the gap is interrupted
    EXPECT_EQ(m_Kal.m_Bis, T(260));
    EXPECT_EQ(Liste().back(), std::make_pair(201, 249));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    const auto vorher = Liste();
    EXPECT_FALSE(Ziehen(30, 300));  // white ending outside the period
    EXPECT_EQ(Liste(), vorher);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text,
              "Der Endpunkt der Unterbrechung liegt nicht in der Unterrichtsgruppe.");
}

TEST_F(KalenderMarkierungTest, HolidaysModeRefusesHolidaysAtTheEdges)
{
    m_Kal.m_bFerienModus = true;
    EXPECT_EQ(Zustand(55).m_Art, KalTagArt::Ferien);
    EXPECT_TRUE(Ziehen(70, 75));  // marked day: a new holiday
    EXPECT_EQ(Liste().back(), std::make_pair(70, 75));
    EXPECT_FALSE(Ziehen(12, 10));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Ferien dürfen nicht am ersten Schultag beginnen"),
              std::string::npos);
    EXPECT_EQ(m_Kal.m_Von, T(10));
}

TEST_F(KalenderMarkierungTest, FocusModeMarksWholeWeeks)
{
    m_Kal.m_bFokusModus = true;
    m_Kal.m_nFokusIndex = 1;
    EXPECT_TRUE(Ziehen(150, 150));
    const int wochentag = T(150).GetWochentag();
    EXPECT_EQ(m_Kal.FokusIndex(T(150 - wochentag + 1)), 1);
    EXPECT_EQ(m_Kal.FokusIndex(T(150 - wochentag + 7)), 1);
    EXPECT_EQ(Zustand(150).m_Art, KalTagArt::Fokus);
    EXPECT_TRUE(Ziehen(150, 150));  // the current focus period is cleared again
    EXPECT_EQ(m_Kal.FokusIndex(T(150)), -1);
}

}  // namespace
