#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "model/optimiererdienste.h"
#include "support/stpelschule.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "optimiser/besterslot.h"
#include "optimiser/bewertung.h"
#include "optimiser/elstunde.h"
#include "optimiser/optimierung.h"
#include "optimiser/setzliste.h"
#include "model/untliste.h"
#include "optimiser/uzeitpruefer.h"
#include "sechsperioden.h"

namespace {

// The test grid: 5 days of 6 periods, periods 5 and 6 in the afternoon.

class PrueferTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pVorher = OptimiererAnmelden();
        TheUzeitPruefer().Reset();
        COptimierung::SetPlanung(0);
    }
    void TearDown() override
    {
        SetOptimiererDienste(m_pVorher);
        COptimierung::SetPlanung(0);
        SchulTest::TearDown();
    }

    static CUntStd* Setze(CUnt& unt, int tag, int periode, int art = 0)
    {
        bool neu = false;
        CUntStd* std = unt.PlaceAt(tag, periode, art, neu);
        if (std != nullptr) unt.RegisterStd(*std, 0);
        return std;
    }
    static std::uint32_t Wort(const CStpEl* element, int slot)
    {
        return element->m_aSlots[static_cast<std::size_t>(slot)].m_nZustand;
    }
    static std::uint32_t Tag(const CKlaLe* element, int tag) { return element->m_TagesWerte.m_Tag[static_cast<std::size_t>(tag)]; }

    stpelschule::Unterrichte m_Unterrichte;
    IOptimiererDienste* m_pVorher = nullptr;
};

TEST_F(PrueferTest, EnteringAndRemovingKeepsTheDayCountsAndTheFreeBit)
{
    CKla* k1a = m_Schule.k1a;
    CUnt& unt = m_Unterrichte.Neu(2, {k1a}, {m_Schule.hugo});
    Setze(unt, 2, 3);  // morning
    Setze(unt, 2, 5);  // afternoon
    EXPECT_EQ(elstunde::VmZahl(Tag(k1a, 2)), 1);
    EXPECT_EQ(elstunde::NmZahl(Tag(k1a, 2)), 1);
    EXPECT_NE(Tag(k1a, 2) & elstunde::kTagGeaendert, 0U);
    EXPECT_NE(k1a->m_Planung.m_nMarke & CStpElPlanung::kNeuBerechnen, 0);
    EXPECT_EQ(k1a->m_aSlots.GetUnt(Slot(2, 3)), &unt);
    EXPECT_EQ(Wort(k1a, Slot(2, 3)) & elstunde::kFrei, 0U);

    EXPECT_EQ(unt.DeleteStd(Slot(2, 3), CUnt::kBereichBleibt), 1);
    EXPECT_EQ(elstunde::VmZahl(Tag(k1a, 2)), 0);
    EXPECT_EQ(elstunde::NmZahl(Tag(k1a, 2)), 1);
    EXPECT_EQ(k1a->m_aSlots.GetUnt(Slot(2, 3)), nullptr);
    EXPECT_NE(Wort(k1a, Slot(2, 3)) & elstunde::kFrei, 0U);
    EXPECT_NE(Wort(m_Schule.hugo, Slot(2, 3)) & elstunde::kFrei, 0U);
}

TEST_F(PrueferTest, ClassGroupCharactersDecideWhetherTwoLessonsCollide)
{
    struct Fall {
        char a;
        char b;
        bool kollision;
    };
    for (const Fall fall : {Fall{'1', '1', false}, Fall{'1', '2', true}, Fall{'A', 'B', false}, Fall{'A', 'A', true},
                            Fall{0, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "'" << fall.a << "' '" << fall.b << "'");
        TheOptimierung().m_bKollision = false;
        CUnt& erste = m_Unterrichte.Neu(1, {m_Schule.k2a});
        CUnt& zweite = m_Unterrichte.Neu(1, {m_Schule.k2a});
        erste.m_cKollision = fall.a;
        zweite.m_cKollision = fall.b;
        Setze(erste, 3, 1);
        Setze(zweite, 3, 1);
        EXPECT_EQ(TheOptimierung().m_bKollision, fall.kollision);
        EXPECT_EQ(m_Schule.k2a->m_aSlots.GetUnt(Slot(3, 1)), &erste);
        EXPECT_NE(Wort(m_Schule.k2a, Slot(3, 1)) & elstunde::kMehrere, 0U);
        EXPECT_EQ(m_Schule.k2a->m_aSlots.GetAnzahl(Slot(3, 1)), 2);
        // Removing the holder hands the record to the other lesson.
        erste.DeleteStd(Slot(3, 1), CUnt::kBereichBleibt);
        EXPECT_EQ(m_Schule.k2a->m_aSlots.GetUnt(Slot(3, 1)), &zweite);
        EXPECT_EQ(Wort(m_Schule.k2a, Slot(3, 1)) & elstunde::kMehrere, 0U);
        zweite.DeleteStd(Slot(3, 1), CUnt::kBereichBleibt);
        EXPECT_NE(Wort(m_Schule.k2a, Slot(3, 1)) & elstunde::kFrei, 0U);
        EXPECT_EQ(m_Schule.k2a->m_aSlots.GetAnzahl(Slot(3, 1)), 0);
    }
}

TEST_F(PrueferTest, ATeacherCollisionWhilePlacingIsMarkedOnTheRecordAndBothEntries)
{
    CUnt& erste = m_Unterrichte.Neu(1, {m_Schule.k1a}, {m_Schule.maier});
    CUnt& zweite = m_Unterrichte.Neu(1, {m_Schule.k1b}, {m_Schule.maier});
    Setze(erste, 1, 2);
    COptimierung::SetPlanung(COptimierung::kPlanungSetzen);
    Setze(zweite, 1, 2);
    EXPECT_TRUE(TheOptimierung().m_bKollision);
    EXPECT_NE(Wort(m_Schule.maier, Slot(1, 2)) & elstunde::kLeKollision, 0U);
    EXPECT_EQ(m_Schule.maier->m_aSlots.GetUnt(Slot(1, 2)), &erste);
    EXPECT_NE(zweite.GetStd(Slot(1, 2))->m_nFlags & CUntStd::kMarkeK, 0);
}

TEST_F(PrueferTest, APlaceholderTeachersRecordsAreNeverChanged)
{
    CLe* platzhalter = m_Schule.schmidt;
    platzhalter->m_nLeFlagsA |= CLe::kPlatzhalter;
    ASSERT_TRUE(IsLePlatzhalter(platzhalter));
    CUnt& unt = m_Unterrichte.Neu(1, {m_Schule.k1a}, {platzhalter});
    Setze(unt, 4, 4);
    EXPECT_EQ(platzhalter->m_aSlots.GetUnt(Slot(4, 4)), nullptr);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(4, 4)), &unt);
    unt.DeleteStd(Slot(4, 4), CUnt::kBereichBleibt);
    EXPECT_EQ(Wort(platzhalter, Slot(4, 4)), 0U);
}

TEST_F(PrueferTest, AClosedRecordTakesTheLessonOnlyOutsidePlanning)
{
    CKla* k1b = m_Schule.k1b;
    k1b->m_aSlots[static_cast<std::size_t>(Slot(5, 1))].m_nZustand |= elstunde::kGeschlossen;
    CUnt& unt = m_Unterrichte.Neu(1, {k1b});
    COptimierung::SetPlanung(COptimierung::kPlanungSetzen);
    Setze(unt, 5, 1);
    EXPECT_TRUE(TheOptimierung().m_bKollision);
    EXPECT_EQ(k1b->m_aSlots.GetUnt(Slot(5, 1)), nullptr);
    EXPECT_EQ(TheUzeitPruefer().m_nReserviert, 1);
    unt.DeleteStd(Slot(5, 1), CUnt::kBereichBleibt);
    COptimierung::SetPlanung(0);
    Setze(unt, 5, 1);
    EXPECT_EQ(k1b->m_aSlots.GetUnt(Slot(5, 1)), &unt);
}

// An evaluation that rates every slot from a table.
class TabellenBewertung final : public IBewertung {
public:
    void SetUnt(CUnt& unt, int /*flags*/) override { m_pUnt = &unt; }
    [[nodiscard]] int Wert(int stunde) const override
    {
        return stunde < static_cast<int>(m_aWerte.size()) ? m_aWerte[static_cast<std::size_t>(stunde)] : 5000;
    }

    CUnt* m_pUnt = nullptr;
    std::vector<int> m_aWerte;
};

TEST_F(PrueferTest, ALessonGoesToTheFirstBestRatedSlot)
{
    TabellenBewertung bewertung;
    IBewertung* vorher = SetBewertung(&bewertung);
    CUnt& unt = m_Unterrichte.Neu(2, {m_Schule.k1a}, {m_Schule.hugo});
    unt.m_nNummer = 12;
    // Everything impossible: nothing is placed, the report stays.
    bewertung.m_aWerte.assign(31, 2000);
    const std::string meldung = LetzteSetzMeldung();
    EXPECT_EQ(PlaceAtBestSlot(unt, 0), 0);
    EXPECT_EQ(unt.m_nOffen, 2);
    EXPECT_EQ(LetzteSetzMeldung(), meldung);

    bewertung.m_aWerte[Slot(2, 3)] = 40;
    bewertung.m_aWerte[Slot(3, 1)] = -5;
    bewertung.m_aWerte[Slot(4, 2)] = -5;
    COptimierung::SetPlanung(COptimierung::kPlanungTauschen);
    EXPECT_EQ(PlaceAtBestSlot(unt, 0), Slot(3, 1));
    EXPECT_EQ(bewertung.m_pUnt, &unt);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(3, 1)), &unt);
    EXPECT_EQ(unt.m_nOffen, 1);
    EXPECT_EQ(LetzteSetzMeldung(), "Unterricht: 12 - " + TheZeitraster().GetStunde(Slot(3, 1))->m_strName + " - verplant");
    EXPECT_EQ(COptimierung::GetPlanung(), COptimierung::kPlanungTauschen);
    SetBewertung(vorher);
}

TEST_F(PrueferTest, ADoublePeriodTakesTwoAllowedSlotsOfOneDay)
{
    TabellenBewertung bewertung;
    IBewertung* vorher = SetBewertung(&bewertung);
    CUnt& unt = m_Unterrichte.Neu(2, {m_Schule.k1a}, {m_Schule.hugo});
    bewertung.m_aWerte.assign(31, 2000);
    // The cheapest first slots: the last period of day 1 (the next slot is
    // on day 2) and day 3 period 1 (period 2 impossible).
    bewertung.m_aWerte[Slot(1, 6)] = -50;
    bewertung.m_aWerte[Slot(2, 1)] = 0;
    bewertung.m_aWerte[Slot(3, 1)] = -40;
    // Day 4: periods 2 and 3 cost more together than 5 and 6.
    bewertung.m_aWerte[Slot(4, 2)] = -30;
    bewertung.m_aWerte[Slot(4, 3)] = 40;
    bewertung.m_aWerte[Slot(4, 5)] = 0;
    bewertung.m_aWerte[Slot(4, 6)] = 5;
    EXPECT_EQ(PlaceAtBestSlot(unt, kBesterSlotDoppel), Slot(4, 5));
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(4, 5)), &unt);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(4, 6)), &unt);
    EXPECT_EQ(unt.m_nOffen, 0);
    SetBewertung(vorher);
}

TEST_F(PrueferTest, ThePlacementPassRatesBothSlotsOfADoublePeriod)
{
    TabellenBewertung bewertung;
    IBewertung* vorher = SetBewertung(&bewertung);
    CUnt& unt = m_Unterrichte.Neu(2, {m_Schule.k1a}, {m_Schule.hugo});
    unt.m_nDoppelMin = 1;
    unt.m_nDoppelMax = 1;
    TheUntListe().m_apPlanListe = {&unt};
    bewertung.m_aWerte.assign(31, 20000);
    // Day 3 period 1 is the cheapest first slot, but period 2 is impossible.
    bewertung.m_aWerte[Slot(3, 1)] = -40;
    bewertung.m_aWerte[Slot(4, 5)] = 0;
    bewertung.m_aWerte[Slot(4, 6)] = 5;
    CSetzListe setz;
    setz.PlaceLessons(TheOptimierung(), 100);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(3, 1)), nullptr);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(4, 5)), &unt);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(4, 6)), &unt);
    TheUntListe().m_apPlanListe.clear();
    SetBewertung(vorher);
}

}  // namespace
