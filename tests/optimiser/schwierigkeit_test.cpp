#include <gtest/gtest.h>

#include "support/fixture.h"
#include "model/opteinstellungen.h"
#include "support/stpelschule.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/mittagslast.h"
#include "optimiser/optimierung.h"
#include "optimiser/randstunden.h"
#include "optimiser/schwierigkeit.h"
#include "sechsperioden.h"

namespace {


class SchwierigkeitTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheZeitraster().m_nMittagKlassen = 0;
        SchulTest::TearDown();
    }

    static void Spiel(CStpEl* element, int a, int b, int c)
    {
        CStpElPlanung& plan = element->m_Planung;
        plan.m_nSoll = 10;
        plan.m_nIst = 0;
        plan.m_nSpielA = static_cast<std::int16_t>(a);
        plan.m_nSpielB = static_cast<std::int16_t>(b);
        plan.m_nSpielC = static_cast<std::int16_t>(c);
    }
};

TEST_F(SchwierigkeitTest, ValueFunctionForBothBases)
{
    const int spiele[] = {0, 1, 2, 4, 6, 8, 10, 12, 20, 21, -5};
    const int basis60[] = {127, 67, 37, 22, 14, 10, 8, 7, 7, 7, 127};
    const int basis30[] = {63, 33, 18, 10, 6, 4, 3, 3, 3, 3, 63};
    for (std::size_t i = 0; i < std::size(spiele); ++i) {
        SCOPED_TRACE(spiele[i]);
        EXPECT_EQ(SchwierigkeitsWert(60, spiele[i]), basis60[i]);
        EXPECT_EQ(SchwierigkeitsWert(30, spiele[i]), basis30[i]);
    }
}

TEST_F(SchwierigkeitTest, ElementStepOfClassesTeachersAndRooms)
{
    CKla* k1a = m_Schule.k1a;
    Spiel(k1a, 0, 5, 0);
    CalcSchwierigkeit(*k1a);
    EXPECT_EQ(k1a->m_Planung.m_nSchwierigkeit1, 190);
    EXPECT_EQ(k1a->m_Planung.m_nSchwierigkeit2, 190);
    TheOptimierung().m_strParameter = " V";
    CalcSchwierigkeit(*k1a);
    EXPECT_EQ(k1a->m_Planung.m_nSchwierigkeit1, 190);

    TheOptimierung().m_strParameter.clear();
    CLe* hugo = m_Schule.hugo;
    Spiel(hugo, 5, 2, 12);
    CalcSchwierigkeit(*hugo);
    EXPECT_EQ(hugo->m_Planung.m_nSchwierigkeit1, 25);
    EXPECT_EQ(hugo->m_Planung.m_nSchwierigkeit2, 40);

    // Marked flags and a class group add 100 and 50.
    CKla* k1b = m_Schule.k1b;
    Spiel(k1b, 0, 5, 0);
    k1b->m_Planung.m_nOptFlags = 0x50;
    k1b->m_cKlGruppe = 'A';
    CalcSchwierigkeit(*k1b);
    EXPECT_EQ(k1b->m_Planung.m_nSchwierigkeit1, 340);
    CalcSchwierigkeitListe(*TheDaten().GetListe('K'));
    EXPECT_EQ(k1b->m_Planung.m_nSchwierigkeit1, 255);

    // Nothing left to place: the values stay.
    CRaum* r101 = m_Schule.r101;
    Spiel(r101, 3, 0, 0);
    r101->m_Planung.m_nIst = 10;
    r101->m_Planung.m_nSchwierigkeit1 = 7;
    CalcSchwierigkeit(*r101);
    EXPECT_EQ(r101->m_Planung.m_nSchwierigkeit1, 7);
    r101->m_Planung.m_nIst = 0;
    CalcSchwierigkeit(*r101);
    EXPECT_EQ(r101->m_Planung.m_nSchwierigkeit1, 37);
}

TEST_F(SchwierigkeitTest, OpenLessonsAddTheirLoadUpTo255)
{
    auto neu = std::make_unique<CUnt>();
    neu->m_nStunden = 4;
    neu->m_nOffen = 4;
    neu->m_apKla.push_back(m_Schule.k2a);
    neu->m_apLe.push_back(m_Schule.schmidt);
    neu->m_apFa.push_back(m_Schule.de);
    neu->m_aKoppZeilen.emplace_back();
    TheUntListe().Add(std::move(neu));
    AddUntSchwierigkeit(TheUntListe());
    // (1 + 1 + 1 + 1) * 4 open * next block 1 / 16 + 1
    EXPECT_EQ(m_Schule.k2a->m_Planung.m_nSchwierigkeit1, 2);
    EXPECT_EQ(m_Schule.schmidt->m_Planung.m_nSchwierigkeit2, 2);
    m_Schule.k2a->m_Planung.m_nSchwierigkeit1 = 254;
    AddUntSchwierigkeit(TheUntListe());
    EXPECT_EQ(m_Schule.k2a->m_Planung.m_nSchwierigkeit1, 255);
    TheUntListe().DeleteAll();
}

TEST_F(SchwierigkeitTest, RoomChainsBalanceWithTheirEndRoom)
{
    CRaum* r101 = m_Schule.r101;
    CRaum* r102 = m_Schule.r102;
    CRaum* halle = m_Schule.turnhalle;
    // R101 -> R102 (an intermediate link) -> Turnhalle.
    r102->m_pRaum = halle;
    r102->m_nRaumFlags |= CRaum::kKettenglied;
    r101->m_Planung.m_nSpielA = 1;
    halle->m_Planung.m_nSpielA = 6;
    EXPECT_EQ(r101->GleicheKetteAus(CRaum::kKetteSpiel), 2);
    EXPECT_EQ(r101->m_Planung.m_nSpielA, 4);
    EXPECT_EQ(halle->m_Planung.m_nSpielA, 3);
    r101->m_Planung.m_nSchwierigkeit1 = 40;
    halle->m_Planung.m_nSchwierigkeit1 = 10;
    EXPECT_EQ(AusweichAusgleich(*r101, CRaum::kKetteGewicht), 15);
    EXPECT_EQ(r101->m_Planung.m_nSchwierigkeit1, 25);
    EXPECT_EQ(halle->m_Planung.m_nSchwierigkeit1, 25);
    r102->m_Planung.m_nSchwierigkeit1 = 3;
    AusweichAusgleich(*r102, CRaum::kKetteKopie);
    EXPECT_EQ(r102->m_Planung.m_nSchwierigkeit1, 25);

    // A chain back to the room moves nothing.
    halle->m_nRaumFlags |= CRaum::kKettenglied;
    halle->m_pRaum = r101;
    r101->m_nRaumFlags |= CRaum::kKettenglied;
    r101->m_Planung.m_nSchwierigkeit1 = 90;
    AusweichAusgleich(*r101, CRaum::kKetteGewicht);
    EXPECT_EQ(r101->m_Planung.m_nSchwierigkeit1, 90);
}

TEST_F(SchwierigkeitTest, LowRoomWeightsHalveTheFirstDifficulty)
{
    m_Schule.r102->m_nGewicht = 0;
    m_Schule.r102->m_Planung.m_nSchwierigkeit1 = 160;
    m_Schule.turnhalle->m_nGewicht = 4;
    m_Schule.turnhalle->m_Planung.m_nSchwierigkeit1 = 160;
    AusweichAbgleich(8);
    EXPECT_EQ(m_Schule.r102->m_Planung.m_nSchwierigkeit1, 10);
    EXPECT_EQ(m_Schule.turnhalle->m_Planung.m_nSchwierigkeit1, 160);
}

// ---- Lunch-break load ------------------------------------------------------------

TEST_F(SchwierigkeitTest, LunchValuesOfADayFromItsAverageCount)
{
    TheOptEinstellungen().m_strGewichte[8] = '3';  // weight 80, step 2
    CZeitraster& raster = TheZeitraster();
    for (int i = 1; i <= raster.GetStunden(); ++i) raster.GetStunde(i)->m_nWert2 = 0;
    raster.GetStunde(Slot(1, 3))->m_nWert2 = 5;
    raster.GetStunde(Slot(1, 4))->m_nWert2 = 2;
    raster.GetStunde(Slot(1, 5))->m_nWert2 = 1;
    MittagsWerteTag(Slot(1, 1), 3);
    const auto wert = [&raster](int periode) { return static_cast<std::int16_t>(raster.GetStunde(Slot(1, periode))->m_nWert3); };
    EXPECT_EQ(wert(3), -4);
    EXPECT_EQ(wert(4), 0);
    EXPECT_EQ(wert(5), 4);
    EXPECT_EQ(wert(1), 0);
    raster.m_nMittagKlassen = 4;
    MittagsWerteTag(Slot(1, 1), 3);
    EXPECT_EQ(wert(3), -80);
}

TEST_F(SchwierigkeitTest, LunchCountsOfAClassWithBothHalfDays)
{
    CZeitraster& raster = TheZeitraster();
    raster.m_nMittagVon = 4;
    raster.m_nMittagBis = 5;
    CKla* k1a = m_Schule.k1a;
    // Day 1 holds lessons in both half days, day 2 only in the morning.
    k1a->m_TagesWerte.m_Tag[1] |= (3U << elstunde::kVmShift) | (1U << elstunde::kNmShift);
    k1a->m_TagesWerte.m_Tag[2] |= 2U << elstunde::kVmShift;
    stpelschule::Unterrichte unterrichte;
    CUnt& unt = unterrichte.Neu(1, {k1a});
    for (const int slot : {Slot(1, 1), Slot(1, 2), Slot(1, 3), Slot(1, 6), Slot(2, 1), Slot(2, 2)}) {
        k1a->m_aSlots[static_cast<std::size_t>(slot)].m_pUnt = &unt;
    }
    MittagsLast(*TheDaten().GetListe('K'), 1);
    for (int tag = 1; tag <= 2; ++tag) {
        for (int periode = 1; periode <= 6; ++periode) {
            SCOPED_TRACE(testing::Message() << tag << "-" << periode);
            const bool moeglich = tag == 1 && (periode == 4 || periode == 5);
            EXPECT_EQ(raster.GetStunde(Slot(tag, periode))->m_nWert2, moeglich ? 1 : 0);
        }
    }
    raster.m_nMittagVon = raster.m_nMittagBis = 0;
}

TEST_F(SchwierigkeitTest, LunchCountsOnTheLastDayOfTheWeek)
{
    CZeitraster& raster = TheZeitraster();
    raster.m_nMittagVon = 4;
    raster.m_nMittagBis = 5;
    const int tage = raster.GetStunden() / 6;
    CKla* k1a = m_Schule.k1a;
    const auto tagNr = static_cast<std::size_t>(raster.GetStunde(Slot(tage, 1))->m_nTag);
    k1a->m_TagesWerte.m_Tag[tagNr] |= (2U << elstunde::kVmShift) | (1U << elstunde::kNmShift);
    stpelschule::Unterrichte unterrichte;
    CUnt& unt = unterrichte.Neu(1, {k1a});
    for (const int slot : {Slot(tage, 1), Slot(tage, 2), Slot(tage, 6)}) k1a->m_aSlots[static_cast<std::size_t>(slot)].m_pUnt = &unt;
    MittagsLast(*TheDaten().GetListe('K'), 1);
    for (int i = 1; i <= raster.GetStunden(); ++i) {
        SCOPED_TRACE(i);
        const bool moeglich = i == Slot(tage, 4) || i == Slot(tage, 5);
        EXPECT_EQ(raster.GetStunde(i)->m_nWert2, moeglich ? 1 : 0);
    }
    raster.m_nMittagVon = raster.m_nMittagBis = 0;
}

// ---- Free edge periods -----------------------------------------------------------

TEST_F(SchwierigkeitTest, FreeEdgePeriodsAreMarkedFromTheHalfDayEdges)
{
    CKla* k1a = m_Schule.k1a;
    stpelschule::Unterrichte unterrichte;
    CUnt& unt = unterrichte.Neu(1, {k1a});
    k1a->m_aSlots[static_cast<std::size_t>(Slot(1, 3))].m_pUnt = &unt;
    k1a->m_aSlots[static_cast<std::size_t>(Slot(2, 2))].m_pUnt = &unt;
    k1a->m_Zeitwunsch.Set(Slot(2, 1), 4);
    k1a->m_aSlots[static_cast<std::size_t>(Slot(3, 5))].m_nZustand |= elstunde::kGeschlossen;
    MarkEdgePeriods(*k1a);
    const auto rand = [k1a](int tag, int periode) {
        return (k1a->m_aSlots[static_cast<std::size_t>(Slot(tag, periode))].m_nZustand & elstunde::kRandFrei) != 0;
    };
    EXPECT_TRUE(rand(1, 1));
    EXPECT_TRUE(rand(1, 2));
    EXPECT_FALSE(rand(1, 3));
    EXPECT_TRUE(rand(1, 4));  // from the end of the half day
    EXPECT_TRUE(rand(1, 5));
    EXPECT_TRUE(rand(1, 6));
    EXPECT_FALSE(rand(2, 1));  // request +1: passed over
    EXPECT_FALSE(rand(3, 5));  // closed
    EXPECT_TRUE(rand(3, 6));
}

}  // namespace
