// Coupling lessons into one and splitting them again, headless.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"
#include "support/vertretungaktiv.h"
#include "support/zellenpruefung.h"
#include "views/untkopplung.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Lebende;
using koppschule::Zeile;

class UntKopplungTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
    }
    // Registers the lesson at the slots (grid of 6 periods a day) as the
    // planning does.
    static void Setze(CUnt& unt, std::initializer_list<int> slots)
    {
        for (const int slot : slots) {
            bool neu = false;
            CUntStd* std = unt.PlaceAt((slot - 1) / 6 + 1, (slot - 1) % 6 + 1, 0, neu);
            ASSERT_NE(std, nullptr) << slot;
            unt.RegisterStd(*std, 0);
        }
    }
    CNachfrageFake m_Fragen;
};

using zellenpruefung::Abweichungen;
using zellenpruefung::UntSlots;
using zellenpruefung::ZellSlots;

TEST_F(UntKopplungTest, FewerPeriodsReceiveAndTheLongerLessonKeepsTheRest)
{
    CUnt& drei = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 3);
    CUnt& zwei = NeuerUnt(2, {Zeile{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}}, 2);
    std::vector<CUnt*> liste{&drei, &zwei};
    EXPECT_EQ(UntKoppeln(liste, kKoppelnSchuelerPruefen), &zwei);
    EXPECT_EQ(zwei.m_nStunden, 2);
    ASSERT_EQ(zwei.m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(zwei.GetZeilenElement('L', 1), m_Schule.hugo);
    EXPECT_EQ(zwei.GetZeilenElement('K', 1), m_Schule.k1a);
    EXPECT_FALSE(drei.IsGeloescht());
    EXPECT_EQ(drei.m_nStunden, 1);
    EXPECT_TRUE(std::ranges::find(m_Schule.hugo->m_apUnterrichte, &zwei) != m_Schule.hugo->m_apUnterrichte.end());
}

TEST_F(UntKopplungTest, EqualPeriodsDeleteTheOtherAndEqualLinesJoinTheirClasses)
{
    CUnt& a = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 4);
    CUnt& b = NeuerUnt(2, {Zeile{m_Schule.de, {m_Schule.k1b}, m_Schule.hugo}}, 4);
    std::vector<CUnt*> liste{&a, &b};
    EXPECT_EQ(UntKoppeln(liste, 0), &a);
    EXPECT_TRUE(b.IsGeloescht());
    ASSERT_EQ(a.m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(a.m_apKla, (std::vector<CKla*>{m_Schule.k1a, m_Schule.k1b}));
    EXPECT_EQ(m_Fragen.fragen.size(), 1U);  // the notice of the merged lines
}

TEST_F(UntKopplungTest, OneLessonOrARefusalChangesNothing)
{
    CUnt& a = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    CUnt& b = NeuerUnt(2, {Zeile{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}}, 2);
    std::vector<CUnt*> eine{&a};
    EXPECT_EQ(UntKoppeln(eine, 0), nullptr);
    {
        // The guard lets the edit pass, the deletion is refused: the other
        // lesson is not coupled and the split lessons go again.
        CVertretungAktiv vertretung;
        std::vector<CUnt*> liste{&a, &b};
        EXPECT_EQ(UntKoppeln(liste, 0), nullptr);
        CUnt& zwei = NeuerUnt(3, {Zeile{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo}});
        EXPECT_EQ(UntEntkoppelnAlle(&zwei, nullptr), nullptr);
        EXPECT_FALSE(zwei.IsGeloescht());
        EXPECT_EQ(UntEntkoppelnZeilen(&zwei, {}, {0}, nullptr), nullptr);
        EXPECT_EQ(Lebende().size(), 3U);
        TheUntListe().Destroy(&zwei);
    }
    EXPECT_FALSE(b.IsGeloescht());
    EXPECT_EQ(a.m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(Lebende().size(), 2U);
}

TEST_F(UntKopplungTest, ARefusedSplitLeavesTheStudentsChoicesAlone)
{
    // The split would hand Eva's choice on to the lesson of 1a; refused,
    // she keeps exactly the choice she had.
    CUnt& alt = NeuerUnt(3, {Zeile{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo}});
    alt.SetSchuelerListe(1);
    auto* eva = static_cast<CStudent*>(fixture::NeuesElement('T', "Eva"));
    eva->m_pKlasse = m_Schule.k1a;
    eva->AddKursWahl(&alt, m_Schule.de, 0x40);
    const int vorher = eva->AnzahlKursWahlen(false);
    {
        CVertretungAktiv vertretung;
        EXPECT_EQ(UntEntkoppelnAlle(&alt, nullptr), nullptr);
        EXPECT_EQ(UntEntkoppelnZeilen(&alt, {}, {0}, nullptr), nullptr);
    }
    EXPECT_EQ(eva->AnzahlKursWahlen(false), vorher);
    EXPECT_NE(eva->GetWahlFuerKurs(&alt, m_Schule.de), nullptr);
    EXPECT_EQ(Lebende(), (std::vector<CUnt*>{&alt}));
    // Allowed, the lesson of 1a takes the choice.
    ASSERT_NE(UntEntkoppelnAlle(&alt, m_Schule.k1a), nullptr);
    EXPECT_NE(eva->GetWahlFuerKurs(Lebende().front(), m_Schule.de), nullptr);
}

TEST_F(UntKopplungTest, CompleteSplitGivesOneLessonPerLineAndClass)
{
    CUnt& alt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo},
                             Zeile{m_Schule.sp, {}, m_Schule.schmidt}});
    CUnt* ergebnis = UntEntkoppelnAlle(&alt, m_Schule.schmidt);
    EXPECT_TRUE(alt.IsGeloescht());
    const std::vector<CUnt*> neue = Lebende();
    ASSERT_EQ(neue.size(), 3U);
    EXPECT_EQ(neue[0]->GetZeilenElement('K', 0), m_Schule.k1a);
    EXPECT_EQ(neue[1]->GetZeilenElement('K', 0), m_Schule.k1b);
    EXPECT_EQ(neue[1]->GetZeilenElement('L', 0), m_Schule.hugo);
    EXPECT_EQ(ergebnis, neue[2]);
    // One line with one class: nothing to split.
    EXPECT_EQ(UntEntkoppelnAlle(neue[0], nullptr), nullptr);
    EXPECT_FALSE(neue[0]->IsGeloescht());
}

TEST_F(UntKopplungTest, ChosenLinesBecomeLessonsAndTheRestStays)
{
    CUnt& alt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}, Zeile{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier},
                             Zeile{m_Schule.sp, {m_Schule.k2a}, nullptr}},
                         2);
    // Nothing moved: the lesson is rewritten with its lines, no new lesson.
    EXPECT_EQ(UntEntkoppelnZeilen(&alt, {0, 1, 2}, {}, nullptr), &alt);
    EXPECT_EQ(Lebende().size(), 1U);
    EXPECT_EQ(alt.m_aKoppZeilen.size(), 3U);

    EXPECT_EQ(UntEntkoppelnZeilen(&alt, {0, 2}, {1}, m_Schule.hugo), &alt);
    const std::vector<CUnt*> alle = Lebende();
    ASSERT_EQ(alle.size(), 2U);
    ASSERT_EQ(alt.m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(alt.GetZeilenElement('F', 1), m_Schule.sp);  // the line without teacher stays
    EXPECT_EQ(alt.m_apLe, (std::vector<CLe*>{m_Schule.hugo}));
    CUnt* neu = alle[1];
    EXPECT_NE(neu->m_nNummer, alt.m_nNummer);
    EXPECT_EQ(neu->m_nStunden, 2);
    ASSERT_EQ(neu->m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(neu->GetZeilenElement('L', 0), m_Schule.maier);
    EXPECT_EQ(neu->m_apKla, (std::vector<CKla*>{m_Schule.k1b}));
    EXPECT_TRUE(std::ranges::find(m_Schule.maier->m_apUnterrichte, neu) != m_Schule.maier->m_apUnterrichte.end());
}

TEST_F(UntKopplungTest, MovingEveryLineDeletesTheOldLesson)
{
    CUnt& alt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}, Zeile{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}});
    CUnt* zeigen = UntEntkoppelnZeilen(&alt, {}, {0, 1}, m_Schule.hugo);
    EXPECT_TRUE(alt.IsGeloescht());
    const std::vector<CUnt*> neue = Lebende();
    ASSERT_EQ(neue.size(), 2U);
    EXPECT_EQ(zeigen, neue[0]);  // the one holding Hugo
    EXPECT_EQ(neue[1]->GetZeilenElement('F', 0), m_Schule.ma);
}

// ---- The cells of the lessons coupled and split -------------------------------

TEST_F(UntKopplungTest, CouplingPlacedLessonsKeepsEveryCellWithItsLesson)
{
    // A (1a, placed 2, 8, 14) with B (1b, placed 4, 10): B receives A's
    // line, A keeps one period at 2.
    CUnt& a = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 3);
    CUnt& b = NeuerUnt(2, {Zeile{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}}, 2);
    Setze(a, {2, 8, 14});
    Setze(b, {4, 10});
    ASSERT_EQ(Abweichungen(), "");
    std::vector<CUnt*> liste{&a, &b};
    ASSERT_EQ(UntKoppeln(liste, 0), &b);
    EXPECT_EQ(UntSlots(a), (std::vector<int>{2}));
    EXPECT_EQ(ZellSlots(*m_Schule.k1a, a), (std::vector<int>{2}));
    EXPECT_EQ(ZellSlots(*m_Schule.k1a, b), (std::vector<int>{4, 10}));
    EXPECT_EQ(ZellSlots(*m_Schule.hugo, b), (std::vector<int>{4, 10}));
    EXPECT_EQ(Abweichungen(), "");
}

TEST_F(UntKopplungTest, ALessonCoupledAwayGivesUpItsCells)
{
    CUnt& a = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    CUnt& b = NeuerUnt(2, {Zeile{m_Schule.de, {m_Schule.k1b}, m_Schule.hugo}}, 2);
    Setze(a, {1, 2});
    Setze(b, {3, 4});
    std::vector<CUnt*> liste{&a, &b};
    ASSERT_EQ(UntKoppeln(liste, 0), &a);
    EXPECT_TRUE(b.IsGeloescht());
    EXPECT_TRUE(ZellSlots(*m_Schule.k1b, b).empty());
    EXPECT_EQ(ZellSlots(*m_Schule.k1b, a), (std::vector<int>{1, 2}));
    EXPECT_EQ(Abweichungen(), "");
}

TEST_F(UntKopplungTest, SplitLessonsStandInTheCellsOfTheOneTheyCameFrom)
{
    CUnt& alt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo}}, 2);
    Setze(alt, {5, 6});
    ASSERT_NE(UntEntkoppelnAlle(&alt, m_Schule.k1a), nullptr);
    const std::vector<CUnt*> neue = Lebende();
    ASSERT_EQ(neue.size(), 2U);
    EXPECT_EQ(ZellSlots(*m_Schule.k1a, *neue[0]), (std::vector<int>{5, 6}));
    EXPECT_EQ(ZellSlots(*m_Schule.k1b, *neue[1]), (std::vector<int>{5, 6}));
    EXPECT_TRUE(ZellSlots(*m_Schule.k1a, alt).empty());
    EXPECT_EQ(Abweichungen(), "");
}

TEST_F(UntKopplungTest, LinesMovedToNewLessonsLeaveTheCellsOfThePlacedLesson)
{
    CUnt& alt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}, Zeile{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}}, 2);
    Setze(alt, {7, 8});
    ASSERT_EQ(UntEntkoppelnZeilen(&alt, {0}, {1}, nullptr), &alt);
    EXPECT_EQ(ZellSlots(*m_Schule.k1a, alt), (std::vector<int>{7, 8}));
    EXPECT_TRUE(ZellSlots(*m_Schule.k1b, alt).empty());
    EXPECT_TRUE(ZellSlots(*m_Schule.maier, alt).empty());
    EXPECT_EQ(Abweichungen(), "");
}

}  // namespace
