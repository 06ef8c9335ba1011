// The day-request adjustment (a soft free-day request on a day without
// lessons becomes hard and closes the day; one on a day with lessons moves
// to the cheapest free day) and the failure log's order for the
// re-placement stage.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/schuljahrbasis.h"
#include "base/tageswerte.h"
#include "base/zeitbereich.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/fehlprotokoll.h"
#include "optimiser/freitagrechner.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

constexpr int kMittwoch = 3;

class FreiTagTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetZeitraster(5, 6, 0);
        m_Schule.hugo->m_aSlots.Dimensionieren(TheZeitraster().GetStunden());
        Wort(kMittwoch) = 2U << CTagesWerte::kGanzerTag;
    }
    std::uint32_t& Wort(int tag) { return m_Schule.hugo->m_TagesWerte.m_Tag[static_cast<std::size_t>(tag)]; }
    int Ganz(int tag) { return TagesCode(Wort(tag), CTagesWerte::kGanzerTag); }
    bool Geschlossen(int slot) { return (m_Schule.hugo->m_aSlots.GetSlot(slot)->m_nZustand & elstunde::kGeschlossen) != 0; }

    CFreiTagRechner m_Rechner;
};

TEST_F(FreiTagTest, ASoftRequestOnAFreeDayBecomesHardAndClosesTheDay)
{
    m_Rechner.Apply(*m_Schule.hugo);
    EXPECT_EQ(Ganz(kMittwoch), 1);
    for (int slot = 1; slot <= 30; ++slot) EXPECT_EQ(Geschlossen(slot), slot >= 13 && slot <= 18) << slot;
}

TEST_F(FreiTagTest, WithModeBit2TheRequestStaysSoftAndNothingCloses)
{
    m_Rechner.m_nModus = CFreiTagRechner::kNichtSchliessen;
    m_Rechner.Apply(*m_Schule.hugo);
    EXPECT_EQ(Ganz(kMittwoch), 2);
    for (int slot = 1; slot <= 30; ++slot) EXPECT_FALSE(Geschlossen(slot)) << slot;
}

TEST_F(FreiTagTest, ARequestOnADayWithLessonsMovesToTheCheapestFreeDay)
{
    // A lesson on Wednesday; Monday already asks for a free day and
    // Tuesday holds a fixed lesson. Thursday and Friday are free; the
    // rotating counter, added day by day (4 on Thursday, then back to 1 on
    // Friday), picks Friday.
    Wort(kMittwoch) |= 1U << elstunde::kVmShift;
    Wort(1) |= 1U << CTagesWerte::kGanzerTag;
    CUnt unt;
    CStpElSlot* dienstag = m_Schule.hugo->m_aSlots.GetSlot(8);
    dienstag->m_pUnt = &unt;
    dienstag->m_nZustand |= elstunde::kFixiert;
    m_Rechner.m_nModus = CFreiTagRechner::kNichtSchliessen;
    m_Rechner.Apply(*m_Schule.hugo);
    EXPECT_EQ(m_Rechner.m_nKonflikt, CFreiTagRechner::kKonfliktTag);
    EXPECT_EQ(Ganz(kMittwoch), 0);
    EXPECT_EQ(Ganz(5), 2);
    EXPECT_EQ(Ganz(4), 0);
    EXPECT_EQ(Ganz(2), 0);
    EXPECT_EQ(Ganz(1), 1);
    dienstag->m_pUnt = nullptr;
}

TEST_F(FreiTagTest, EachLessonOnACandidateDayCostsItsMoveCostPlusOne)
{
    // Monday asks for a free day, Tuesday holds a fixed lesson; Thursday is
    // free (counter 4), Friday holds one lesson (counter 1 plus the lesson's
    // move cost plus 1). Friday wins only while that stays below 4.
    struct Fall {
        std::uint8_t verschiebeKosten;
        int tag;
    };
    for (const Fall fall : {Fall{0, 5}, Fall{1, 5}, Fall{2, 4}, Fall{3, 4}}) {
        for (int tag = 1; tag <= 5; ++tag) Wort(tag) = 0;
        Wort(kMittwoch) = (2U << CTagesWerte::kGanzerTag) | (1U << elstunde::kVmShift);
        Wort(1) |= 1U << CTagesWerte::kGanzerTag;
        CUnt fixiert;
        CUnt freitag;
        freitag.m_OptDaten.m_nVerschiebeKosten = fall.verschiebeKosten;
        CStpElSlot* dienstag = m_Schule.hugo->m_aSlots.GetSlot(8);
        dienstag->m_pUnt = &fixiert;
        dienstag->m_nZustand |= elstunde::kFixiert;
        CStpElSlot* freitagSlot = m_Schule.hugo->m_aSlots.GetSlot(26);
        freitagSlot->m_pUnt = &freitag;
        CFreiTagRechner rechner;
        rechner.m_nModus = CFreiTagRechner::kNichtSchliessen;
        rechner.Apply(*m_Schule.hugo);
        EXPECT_EQ(Ganz(fall.tag), 2) << int(fall.verschiebeKosten);
        EXPECT_EQ(Ganz(9 - fall.tag), 0) << int(fall.verschiebeKosten);
        dienstag->m_pUnt = nullptr;
        freitagSlot->m_pUnt = nullptr;
    }
}

// Two alternating calls reach every element; they move soft free days only
// while the school year's first range covers the whole year without an
// interruption (or there is no range).
TEST_F(FreiTagTest, AlternatingCallsApplyOnlyWhenTheFirstRangeIsTheWholeYear)
{
    CSchuljahrBasis& jahr = AktuellesSchuljahr();
    ASSERT_TRUE(jahr.m_apZeitbereiche.empty());
    struct Fall {
        const char* name;
        bool bereich;
        bool unterbrochen;
        int erwartet;
    };
    for (const Fall fall : {Fall{"no range", false, false, 1}, Fall{"whole year", true, false, 1},
                            Fall{"interrupted", true, true, 2}}) {
        Wort(kMittwoch) = 2U << CTagesWerte::kGanzerTag;
        if (fall.bereich) {
            auto bereich = std::make_unique<CZeitbereich>();
            if (fall.unterbrochen) {
                CTeilbereich pause{jahr.GetBeginn(), jahr.GetBeginn()};
                pause.m_Von.AddTage(7);
                pause.m_Bis.AddTage(14);
                bereich->m_Teilbereiche.push_back(pause);
            }
            jahr.m_apZeitbereiche.push_back(std::move(bereich));
        }
        CFreiTagRechner rechner;
        rechner.Adjust(CFreiTagRechner::kAbwechselnd);
        rechner.Adjust(CFreiTagRechner::kAbwechselnd);
        EXPECT_EQ(Ganz(kMittwoch), fall.erwartet) << fall.name;
        jahr.m_apZeitbereiche.clear();
    }
}

TEST(FehlProtokollTest, LateFailuresFirstEqualAveragesInListOrder)
{
    CUnt a;
    CUnt b;
    CUnt c;
    CUnt d;
    CFehlProtokoll log;
    log.Add(a, 1, 0, 0, 0);  // 1
    log.Add(b, 1, 0, 0, 0);  // 2
    log.Add(c, 1, 0, 0, 0);  // 3
    log.Add(a, 1, 0, 0, 0);  // 4: a averages 2 (5 / 2)
    log.Add(d, 2, 0, 0, 0);  // 5
    EXPECT_EQ(log.Zaehler(), 5);
    const std::vector<CUnt*> liste{&b, &a, &c, &d};
    EXPECT_EQ(log.SortedLessons(liste), (std::vector<CUnt*>{&d, &c, &b, &a}));
    // Not logged: not in the order; a reset empties the log.
    EXPECT_EQ(log.SortedLessons({&b}), (std::vector<CUnt*>{&b}));
    log.Reset(CFehlProtokoll::kNeu);
    EXPECT_TRUE(log.Leer());
    EXPECT_TRUE(log.SortedLessons(liste).empty());
}

}  // namespace
