#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/stpel.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "planning/minutstp.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class MinutStpTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_Minut = CMinutStp();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        SchulTest::TearDown();
    }

    // A lesson of class 1a (and the rooms given as its room rows).
    CUnt& Neu(std::initializer_list<CRaum*> raeume = {})
    {
        auto unt = std::make_unique<CUnt>();
        unt->m_nNummer = static_cast<int>(m_apUnt.size()) + 1;
        unt->m_apKla.push_back(m_Schule.k1a);
        m_Schule.k1a->m_apUnterrichte.push_back(unt.get());
        for (CRaum* raum : raeume) {
            CUntRaumZeile zeile;
            zeile.m_pRaum = raum;
            unt->m_aRaumZeilen.push_back(zeile);
        }
        m_apUnt.push_back(std::move(unt));
        return *m_apUnt.back();
    }
    // Stores a placement of the lesson on Monday (day 1); minutes since midnight.
    CUntStd* Setze(CUnt& unt, int beginn, int laenge, int flags = 0)
    {
        m_Minut.m_pUnt = &unt;
        return m_Minut.NewMinutStd(1, beginn, laenge, flags | 2);
    }
    const CStpElSlot& Eintrag(const CStpEl* element, int stunde) const { return element->m_aSlots[stunde]; }

    CMinutStp m_Minut;
    std::vector<std::unique_ptr<CUnt>> m_apUnt;
};

TEST_F(MinutStpTest, ASharedStartIsHeldByTheLongerLessonAndPassedOnWhenItLeaves)
{
    CUnt& kurz = Neu();
    CUnt& lang = Neu();
    Setze(kurz, 8 * 60, 45);
    CUntStd* langStd = Setze(lang, 8 * 60, 90);
    const CStpElSlot& e = Eintrag(m_Schule.k1a, 1);
    EXPECT_EQ(e.m_pUnt, &lang);
    EXPECT_EQ(e.m_nLaenge, 90);
    EXPECT_NE(e.m_nZustand & CStpElSlot::kKollision, 0U);
    EXPECT_EQ(Eintrag(m_Schule.k1a, 2).m_pUnt, nullptr);

    m_Minut.m_pUnt = &lang;
    m_Minut.m_pStd = langStd;
    m_Minut.DeleteMinutStd(1);
    EXPECT_EQ(e.m_pUnt, &kurz);
    EXPECT_EQ(e.m_nLaenge, 45);
    EXPECT_EQ(e.m_nZustand & CStpElSlot::kKollision, 0U);
    EXPECT_EQ(lang.m_pMinStd->GetAnzahl(), 0);
}

TEST_F(MinutStpTest, OverlapsAreMarkedAndTheDayStaysOrderedByStart)
{
    CUnt& a = Neu();
    CUnt& b = Neu();
    CUnt& c = Neu();
    CUntStd* spaet = Setze(a, 9 * 60, 50);
    CUntStd* frueh = Setze(b, 8 * 60 + 20, 45);  // 8.20 + 45 = 9.05 > 9.00
    Setze(c, 12 * 60, 45);
    EXPECT_EQ(spaet->m_nFlags & CMinutStp::kKollision, 0);  // its slot entry carries the collision
    EXPECT_NE(frueh->m_nFlags & CMinutStp::kKollision, 0);
    EXPECT_EQ(Eintrag(m_Schule.k1a, 1).m_pUnt, &b);
    EXPECT_EQ(Eintrag(m_Schule.k1a, 2).m_pUnt, &a);
    EXPECT_NE(Eintrag(m_Schule.k1a, 2).m_nZustand & CStpElSlot::kKollision, 0U);
    EXPECT_EQ(Eintrag(m_Schule.k1a, 3).m_pUnt, &c);
    EXPECT_EQ(Eintrag(m_Schule.k1a, 3).m_nZustand & CStpElSlot::kKollision, 0U);

    // taking the first out closes the day up
    m_Minut.m_pUnt = &b;
    m_Minut.m_pStd = frueh;
    m_Minut.DeleteMinutStd(1);
    EXPECT_EQ(Eintrag(m_Schule.k1a, 1).m_pUnt, &a);
    EXPECT_EQ(Eintrag(m_Schule.k1a, 2).m_pUnt, &c);
    EXPECT_EQ(Eintrag(m_Schule.k1a, 3).m_pUnt, nullptr);
}

TEST_F(MinutStpTest, AFullDayRefusesAClassWithAMessageAndARoomSilently)
{
    // the test grid has 6 periods a day: six places
    for (int n = 0; n < 6; ++n) Setze(Neu(), 8 * 60 + n * 50, 45);
    for (int beginn : {7 * 60, 16 * 60}) {
        testenv::Meldungen().Clear();
        CUnt& weitere = Neu();
        Setze(weitere, beginn, 45);
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
        EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Minut-Stunde nicht speicherbar:"), std::string::npos);
    }
    CRaum* raum = m_Schule.r101;
    for (int n = 0; n < 6; ++n) {
        m_Minut.m_pElement = raum;
        m_Minut.m_pUnt = m_apUnt[static_cast<std::size_t>(n)].get();
        m_Minut.m_pStd = m_apUnt[static_cast<std::size_t>(n)]->m_pMinStd->GetAt(0);
        EXPECT_EQ(m_Minut.EnterInElement(1), 1);
    }
    testenv::Meldungen().Clear();
    m_Minut.m_pUnt = m_apUnt[6].get();
    m_Minut.m_pStd = m_apUnt[6]->m_pMinStd->GetAt(0);
    EXPECT_EQ(m_Minut.EnterInElement(1), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(MinutStpTest, FindRaumTakesTheSmallestFittingRoomWhenCapacitiesCount)
{
    CRaum* a = m_Schule.r101;
    CRaum* b = m_Schule.r102;
    CRaum* c = m_Schule.turnhalle;
    a->m_nKapazitaet = 30;
    b->m_nKapazitaet = 24;
    c->m_nKapazitaet = 28;
    a->m_pRaum = b;
    b->m_pRaum = c;
    c->m_pRaum = a;
    CUnt& unt = Neu({a});
    CUntStd std;
    std.m_nTag = 1;
    std.m_nBeginn = 20;
    std.m_nLaenge = 9;
    m_Minut.m_pUnt = &unt;
    m_Minut.m_pStd = &std;
    m_Minut.m_bKapazitaeten = true;
    EXPECT_EQ(m_Minut.FindRaum(0, 24), b);
    EXPECT_EQ(m_Minut.FindRaum(0, 31), nullptr);  // every room too small
    m_Minut.m_bKapazitaeten = false;
    EXPECT_EQ(m_Minut.FindRaum(0, 24), a);
}

TEST(MinutStpFormat, PeriodsAndMinutes)
{
    CMinutStp minut;
    struct Fall {
        int ganze, halbe;
        const char* text;
    };
    for (const Fall& f : {Fall{3, 0, "3"}, Fall{2, 1, "2.5"}, Fall{0, -1, "-0.5"}, Fall{-1, -1, "-1.5"},
                          Fall{0, 0, "0"}}) {
        EXPECT_EQ(minut.FormatStunden(f.ganze, f.halbe), f.text) << f.ganze << " " << f.halbe;
    }
    CMinutStp::SetMinutenModus(true);
    EXPECT_EQ(minut.FormatStunden(90, 5), "1.35");
    EXPECT_EQ(minut.FormatStunden(0, 0), "0");
    CMinutStp::SetMinutenModus(false);
}

}  // namespace
