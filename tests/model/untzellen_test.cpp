// A lesson's placements and the occupancy cells of its classes, teachers and
// rooms stay whole through every change of its hours, lines, classes and
// placements (CUntZellAbgleich), and the check and the rebuild of the cells.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "model/splitunt.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untpuffer.h"
#include "model/untzellen.h"
#include "support/automeldungenrecorder.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/zellenpruefung.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Zeile;
using zellenpruefung::Abweichungen;
using zellenpruefung::UntSlots;
using zellenpruefung::ZellSlots;

class UntZellenTest : public SchulTest {
protected:
    // The lesson is placed at the slots (grid of 6 periods a day) in its
    // planned rooms and registered in its cells, as the planning does.
    static void Setze(CUnt& unt, std::initializer_list<int> slots)
    {
        for (const int slot : slots) {
            bool neu = false;
            CUntStd* std = unt.PlaceAt((slot - 1) / 6 + 1, (slot - 1) % 6 + 1, 0, neu);
            ASSERT_NE(std, nullptr) << slot;
            for (std::size_t i = 0; i < unt.m_aRaumZeilen.size(); ++i) std->m_apRaeume[i] = unt.m_aRaumZeilen[i].m_pRaum;
            unt.RegisterStd(*std, 0);
        }
    }

    // The path of the hours field (12112) of the lesson mask.
    static void Wochenstunden(CUnt& unt, const char* text)
    {
        const int raumZeilen = static_cast<int>(unt.m_aRaumZeilen.size());
        unt.SetStundenText(text);
        unt.SetZeilenAnzahl(raumZeilen, 1);
        unt.ResetStd();
        unt.RecountOffen();
    }

    static void Ganz()
    {
        EXPECT_EQ(Abweichungen(), "");
        EXPECT_TRUE(UntZellenPruefen().empty());
    }
};

TEST_F(UntZellenTest, FewerWeeklyPeriodsReleaseTheCellsOfThePeriodThatGoes)
{
    CUnt& unt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 5);
    Setze(unt, {1, 3, 9, 15, 20});
    Ganz();

    Wochenstunden(unt, "4");
    EXPECT_EQ(UntSlots(unt), (std::vector<int>{1, 3, 9, 15}));
    EXPECT_EQ(ZellSlots(*m_Schule.k1a, unt), (std::vector<int>{1, 3, 9, 15}));
    EXPECT_EQ(ZellSlots(*m_Schule.hugo, unt), (std::vector<int>{1, 3, 9, 15}));
    EXPECT_EQ(ZellSlots(*m_Schule.r101, unt), (std::vector<int>{1, 3, 9, 15}));
    EXPECT_EQ(unt.m_nOffen, 0);
    Ganz();

    // More periods again: the new one is open, nothing enters the cells.
    Wochenstunden(unt, "5");
    EXPECT_EQ(UntSlots(unt), (std::vector<int>{1, 3, 9, 15}));
    EXPECT_EQ(unt.m_nOffen, 1);
    Ganz();
}

TEST_F(UntZellenTest, TheEditBufferMovesTheCellsFromTheClassThatLeavesToTheClassThatJoins)
{
    CUnt& unt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    Setze(unt, {2, 8});
    CUntPuffer puffer(&unt);
    puffer.GetZeile(0)->m_strKlassen = "1b";
    puffer.GetZeile(0)->m_strLehrer = "Maier";
    puffer.SetGeaendert(true);
    puffer.ParseTexts();
    puffer.Apply(CUntPuffer::kOhneKollisionsfrage);
    EXPECT_EQ(unt.m_apKla, (std::vector<CKla*>{m_Schule.k1b}));
    EXPECT_TRUE(ZellSlots(*m_Schule.k1a, unt).empty());
    EXPECT_TRUE(ZellSlots(*m_Schule.hugo, unt).empty());
    EXPECT_EQ(ZellSlots(*m_Schule.k1b, unt), (std::vector<int>{2, 8}));
    EXPECT_EQ(ZellSlots(*m_Schule.maier, unt), (std::vector<int>{2, 8}));
    Ganz();
}

TEST_F(UntZellenTest, ALessonInCollisionTakesTheCellTheOtherGivesUp)
{
    CUnt& a = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    CUnt& b = NeuerUnt(2, {Zeile{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 1);
    Setze(a, {4, 5});
    Setze(b, {5});
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(5), &a);
    Wochenstunden(a, "1");
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(5), &b);
    EXPECT_EQ(m_Schule.k1a->m_aSlots[5].m_nZustand & CStpElSlot::kKollision, 0U);
    Ganz();
}

TEST_F(UntZellenTest, ADeletedLessonGivesUpItsCells)
{
    CUnt& a = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    NeuerUnt(2, {Zeile{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}}, 1);
    Setze(a, {4, 5});
    ASSERT_EQ(a.Delete(0), 1);
    EXPECT_TRUE(ZellSlots(*m_Schule.k1a, a).empty());
    EXPECT_TRUE(ZellSlots(*m_Schule.hugo, a).empty());
    Ganz();
}

TEST_F(UntZellenTest, PlacementsSetAgainEnterAndLeaveTheirCells)
{
    CUnt& unt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 3);
    Setze(unt, {1, 2});
    const std::vector<CUntStd> vorher = unt.GetPlatzierungen();
    ASSERT_EQ(vorher.size(), 2U);
    std::vector<CUntStd> neu = vorher;
    neu[0].m_nStunde = 7;
    neu.push_back(vorher[1]);
    neu.back().m_nStunde = 13;
    neu.back().m_apRaeume = {m_Schule.r102};
    unt.SetPlatzierungen(neu);
    EXPECT_EQ(UntSlots(unt), (std::vector<int>{2, 7, 13}));
    EXPECT_EQ(ZellSlots(*m_Schule.k1a, unt), (std::vector<int>{2, 7, 13}));
    EXPECT_EQ(ZellSlots(*m_Schule.r101, unt), (std::vector<int>{2, 7}));
    EXPECT_EQ(ZellSlots(*m_Schule.r102, unt), (std::vector<int>{13}));
    EXPECT_EQ(unt.m_nOffen, 0);
    Ganz();
    unt.SetPlatzierungen(vorher);
    EXPECT_EQ(UntSlots(unt), (std::vector<int>{1, 2}));
    EXPECT_TRUE(ZellSlots(*m_Schule.r102, unt).empty());
    EXPECT_EQ(unt.m_nOffen, 1);
    Ganz();
}

TEST_F(UntZellenTest, ASplitCopyThatKeepsThePlacementsStandsInTheCells)
{
    CUnt& unt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 3);
    Setze(unt, {1, 2, 3});
    CUnt* kopie = SplitUnt(unt, 1, nullptr, kSplitStdKopieren);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(UntSlots(unt), (std::vector<int>{1, 2}));
    EXPECT_EQ(UntSlots(*kopie), (std::vector<int>{1}));
    Ganz();
}

TEST_F(UntZellenTest, TheCheckFindsACellWithoutPeriodAndTheRebuildMendsIt)
{
    const AutoMeldungenRecorder meldungen;
    CUnt& unt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    Setze(unt, {4, 5});
    // As the hours field did before: the entry forgets its slot, the cells
    // keep the lesson.
    unt.m_aStd[1].m_nStunde = 0;
    unt.m_aStd[1].m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kEingetragen);
    const std::vector<SUntZellFehler> fehler = UntZellenPruefen();
    ASSERT_EQ(fehler.size(), 2U);  // the class's and the teacher's cell
    EXPECT_EQ(fehler[0].unt, &unt);
    EXPECT_EQ(fehler[0].stunde, 5);
    EXPECT_TRUE(fehler[0].zelleOhneStunde);
    EXPECT_NE(Abweichungen(), "");

    EXPECT_EQ(UntZellenMelden(), 2);
    ASSERT_EQ(meldungen.eintraege.size(), 2U);
    EXPECT_EQ(meldungen.eintraege[0].nr, kMeldungUntZellen);
    EXPECT_NE(meldungen.eintraege[0].text.find("1a"), std::string::npos);

    UntZellenNeuAufbauen();
    Ganz();
    EXPECT_EQ(ZellSlots(*m_Schule.k1a, unt), (std::vector<int>{4}));
}

TEST_F(UntZellenTest, TheCheckFindsARegisteredPeriodMissingInACell)
{
    CUnt& unt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 1);
    Setze(unt, {4});
    m_Schule.hugo->m_aSlots[4].m_pUnt = nullptr;
    const std::vector<SUntZellFehler> fehler = UntZellenPruefen();
    ASSERT_EQ(fehler.size(), 1U);
    EXPECT_EQ(fehler[0].element, m_Schule.hugo);
    EXPECT_FALSE(fehler[0].zelleOhneStunde);
    UntZellenNeuAufbauen();
    Ganz();
}

}  // namespace
