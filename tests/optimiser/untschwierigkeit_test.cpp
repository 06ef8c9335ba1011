#include <gtest/gtest.h>

#include <memory>

#include "support/fixture.h"
#include "model/klgruppentabelle.h"
#include "model/unt.h"
#include "optimiser/bewertung.h"
#include "optimiser/untschwierigkeit.h"
#include "sechsperioden.h"

namespace {


class UntSchwierigkeitTest : public SchulTest {
protected:
    void TearDown() override
    {
        for (CKla* kla : {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}) kla->m_pGruppenTabelle = nullptr;
        SchulTest::TearDown();
    }

    static int Schwierigkeit(CUnt& unt, int multiplikator)
    {
        TheSchwierigkeitsSatz().m_nMultiplikator = multiplikator;
        return GetSchwierigkeit(unt);
    }
};

TEST_F(UntSchwierigkeitTest, HalfPeriodsMarksDigitsAndTheCap)
{
    CUnt halb;
    halb.m_nFlags |= CUnt::kHalbeStunde;
    EXPECT_EQ(Schwierigkeit(halb, 0), 800);

    CUnt schwer;
    schwer.m_apKla.push_back(m_Schule.k1a);
    m_Schule.k1a->m_Planung.m_nGewichtBasis = 5000;
    EXPECT_EQ(Schwierigkeit(schwer, 7), 30000);
    EXPECT_EQ(schwer.m_OptDaten.m_nSchwierigkeit, 255);
    schwer.m_OptDaten.m_nPlanerMarken = CUntOptDaten::kPlanerSchwer1 | CUntOptDaten::kPlanerSchwer2;
    schwer.m_OptDaten.m_nZiffer = 1;
    EXPECT_EQ(Schwierigkeit(schwer, 7), 33400);

    struct Fall {
        int ziffer;
        int zuschlag;
    };
    for (const Fall fall : {Fall{5, 1000}, Fall{9, 200}, Fall{0, 0}}) {
        CUnt unt;
        unt.m_OptDaten.m_nZiffer = static_cast<std::uint8_t>(fall.ziffer);
        EXPECT_EQ(Schwierigkeit(unt, 1), fall.zuschlag) << fall.ziffer;
    }
}

TEST_F(UntSchwierigkeitTest, DayPartFromThePeriodFigureOfTheLinks)
{
    struct Fall {
        int perioden;
        int anteil;
    };
    for (const Fall fall : {Fall{6, 25}, Fall{5, 25}, Fall{4, 8}, Fall{3, 2}, Fall{2, 0}}) {
        CUnt unt;
        unt.m_OptDaten.m_aFaKla.push_back({m_Schule.de, m_Schule.k1a, static_cast<std::uint8_t>(fall.perioden), 0});
        GetTagesAnteil(unt);
        EXPECT_EQ(TheSchwierigkeitsSatz().m_nTag, fall.anteil) << fall.perioden;
    }
    // A subject that may come several times a day makes it 0.
    CUnt mehrmals;
    mehrmals.m_OptDaten.m_aFaKla.push_back({m_Schule.de, m_Schule.k1a, 5, 0});
    mehrmals.m_OptDaten.m_aFaKla.push_back({m_Schule.sp, m_Schule.k1a, 1, 0});
    m_Schule.sp->m_nCodes1 |= CFa::kMehrmalsAmTag;
    GetTagesAnteil(mehrmals);
    EXPECT_EQ(TheSchwierigkeitsSatz().m_nTag, 0);
}

TEST_F(UntSchwierigkeitTest, LetterGroupShareCountsOnceAndLeavesWithTheWholeGroup)
{
    CKlGruppenTabelle gruppe;
    gruppe.m_nGruppenGroesse = 3;
    for (CKla* kla : {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}) {
        kla->m_cKlGruppe = 'A';
        kla->m_pGruppenTabelle = &gruppe;
    }
    // Three marked slots the lesson may use, one it may not.
    for (const int s : {Slot(1, 1), Slot(1, 2), Slot(2, 3), Slot(4, 4)}) gruppe.m_aStunden[static_cast<std::size_t>(s)] = 1;
    TheBewertungsZustand().m_aSlotWerte.assign(31, 0);
    TheBewertungsZustand().m_aSlotWerte[Slot(4, 4)] = 1500;

    CUnt einzeln;
    einzeln.m_apKla = {m_Schule.k1a};
    EXPECT_EQ(Schwierigkeit(einzeln, 1), 560);
    EXPECT_NE(einzeln.m_OptDaten.m_nPlanerMarken & CUntOptDaten::kPlanerGruppe, 0);

    CUnt alle;
    alle.m_apKla = {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a};
    Schwierigkeit(alle, 1);
    EXPECT_EQ(gruppe.m_nAnteil, 1120);
    EXPECT_EQ(TheSchwierigkeitsSatz().m_nGruppe, 0);

    // No usable marked slot.
    TheBewertungsZustand().m_aSlotWerte.assign(31, 1500);
    CUnt zwei;
    zwei.m_apKla = {m_Schule.k1a, m_Schule.k1b};
    EXPECT_EQ(Schwierigkeit(zwei, 1), 400);
    // With letter 'S' a positive group part counts half.
    CUnt spaeter;
    spaeter.m_apKla = {m_Schule.k1a, m_Schule.k1b};
    spaeter.m_nFlags |= CUnt::kSpaeter;
    EXPECT_EQ(Schwierigkeit(spaeter, 1), 200);
}

TEST_F(UntSchwierigkeitTest, DigitPartsTakeTheLargerShare)
{
    CKlGruppenTabelle gruppe;
    gruppe.m_aTeile.resize(3);
    gruppe.m_aTeile[1] = {2, 5};
    gruppe.m_aTeile[2] = {1, 3};
    m_Schule.k1a->m_cKlGruppe = '1';
    m_Schule.k1b->m_cKlGruppe = '2';
    m_Schule.k1a->m_pGruppenTabelle = &gruppe;
    m_Schule.k1b->m_pGruppenTabelle = &gruppe;
    CUnt unt;
    unt.m_apKla = {m_Schule.k1a, m_Schule.k1b};
    EXPECT_EQ(Schwierigkeit(unt, 1), 390);  // max((5 - 2 + 10) * 30, (3 - 1 + 10) * 30)
    // A part at its target adds nothing.
    gruppe.m_aTeile[1] = {5, 5};
    gruppe.m_aTeile[2] = {3, 3};
    EXPECT_EQ(Schwierigkeit(unt, 1), 0);
}

}  // namespace
