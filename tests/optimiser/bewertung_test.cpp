// The lesson's own rules of the slot evaluation: its time requests and week
// position, its other hours, the cost accumulator and the student test.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bewertungstest.h"
#include "model/student.h"
#include "model/untschueler.h"
#include "optimiser/elstunde.h"
#include "optimiser/optpuffer.h"

namespace {

using BewertungEigenTest = BewertungTest;

TEST_F(BewertungEigenTest, LessonTimeRequestsByPhase)
{
    Gewichte({{18, 8}});
    CUnt& unt = m_Unterrichte.Neu(1, {});
    for (int wunsch = 1; wunsch <= 6; ++wunsch) unt.m_Zeitwunsch.Set(Slot(1, wunsch), static_cast<std::uint8_t>(wunsch));
    struct Fall {
        std::uint8_t planung;
        bool streng;
        int block;
        int verboten;
    };
    for (const Fall fall : {Fall{COptimierung::kPlanungSetzen, false, 2, 2000},
                            Fall{COptimierung::kPlanungSetzen, false, 3, 20000},
                            Fall{COptimierung::kPlanungSetzen, true, 1, 20000},
                            Fall{COptimierung::kPlanungTauschen, false, 1, 20000}}) {
        SCOPED_TRACE(fall.block);
        COptimierung::SetPlanung(fall.planung);
        TheOptimierung().m_bStreng = fall.streng;
        TheOptimierung().m_nBlockLaenge = fall.block;
        TheBewertung().SetUnt(unt, CBewertung::kLeeren);
        EXPECT_EQ(Wert(Slot(1, 1)), fall.verboten);
        EXPECT_EQ(Wert(Slot(1, 2)), 16);
        EXPECT_EQ(Wert(Slot(1, 3)), 8);
        EXPECT_EQ(Wert(Slot(1, 4)), -8);
        EXPECT_EQ(Wert(Slot(1, 5)), -16);
        EXPECT_EQ(Wert(Slot(1, 6)), -24);
        EXPECT_EQ(Wert(Slot(2, 1)), 0);
    }
}

TEST_F(BewertungEigenTest, WeekPositionTermByDay)
{
    Gewichte({{18, 8}});
    CUnt& unt = m_Unterrichte.Neu(1, {});
    struct Fall {
        char woche;
        int tage[5];
    };
    for (const Fall fall : {Fall{'1', {0, 16, 32, 48, 64}}, Fall{'9', {64, 48, 32, 16, 0}},
                            Fall{'5', {32, 16, 0, 16, 32}}, Fall{'x', {0, 0, 0, 0, 0}}}) {
        SCOPED_TRACE(fall.woche);
        unt.m_OptDaten.m_cWoche = fall.woche;
        TheBewertung().SetUnt(unt, CBewertung::kLeeren);
        for (int tag = 1; tag <= 5; ++tag) {
            EXPECT_EQ(Wert(Slot(tag, 1)), fall.tage[tag - 1]);
            EXPECT_EQ(Wert(Slot(tag, 6)), fall.tage[tag - 1]);
        }
    }
}

TEST_F(BewertungEigenTest, OwnHoursAndOnlyTheOwnSlot)
{
    CUnt& unt = m_Unterrichte.Neu(2, {});
    stpelschule::Unterrichte::Platziere(unt, 0, Slot(1, 2), {});
    stpelschule::Unterrichte::Platziere(unt, 1, Slot(2, 2), {});
    CBewertung& bew = TheBewertung();
    bew.m_nStunde = Slot(1, 2);
    bew.SetUnt(unt, CBewertung::kLeeren);
    // Outside placing the hour being moved keeps its slot open.
    EXPECT_EQ(Wert(Slot(1, 2)), 0);
    EXPECT_EQ(Wert(Slot(2, 2)), 20000);
    EXPECT_EQ(Wert(Slot(3, 2)), 0);
    COptimierung::SetPlanung(COptimierung::kPlanungSetzen);
    bew.SetUnt(unt, CBewertung::kLeeren | CBewertung::kNurEigene);
    EXPECT_EQ(Wert(Slot(1, 2)), 20000);
    for (int s = 1; s <= 30; ++s) EXPECT_EQ(Wert(s), 20000) << s;
    COptimierung::SetPlanung(0);
    bew.m_nStunde = Slot(4, 4);
    bew.SetUnt(unt, CBewertung::kLeeren | CBewertung::kNurEigene);
    EXPECT_EQ(Wert(Slot(4, 4)), 0);
    EXPECT_EQ(Wert(Slot(4, 5)), 20000);
}

TEST_F(BewertungEigenTest, CostAccumulatorClosesAtSixteenThousand)
{
    CUnt& unt = m_Unterrichte.Neu(1, {});
    CBewertung& bew = TheBewertung();
    bew.SetUnt(unt, CBewertung::kLeeren);
    bew.m_nStunde = 7;
    struct Fall {
        int vorher;
        int kosten;
        bool zu;
        int wert;
    };
    for (const Fall fall : {Fall{0, 0, false, 0}, Fall{15000, 999, false, 15999}, Fall{15000, 1000, true, 20000},
                            Fall{0, 30000, true, 20000}, Fall{20000, -30, true, 20000}}) {
        SCOPED_TRACE(fall.kosten);
        bew.SetLaufwert(fall.vorher);
        EXPECT_EQ(bew.AddCost(7, fall.kosten, 9), fall.zu);
        EXPECT_EQ(bew.Laufwert(), fall.wert);
    }
    // In strict mode the own slot records the reason of a cost of 16000.
    TheOptimierung().m_bStreng = true;
    EXPECT_TRUE(bew.AddCost(7, 16000, 3));
    EXPECT_EQ(unt.m_OptDaten.m_nGrund, 3);
    EXPECT_EQ(unt.m_OptDaten.m_nGrundStunde, 7);
    EXPECT_TRUE(bew.AddCost(8, 16000, 4));
    EXPECT_EQ(unt.m_OptDaten.m_nGrund, 3);  // not the own slot
}

class SchuelerTest : public BewertungTest {
protected:
    CStudent* Student(const char* name)
    {
        auto* student = static_cast<CStudent*>(fixture::NeuesElement('T', name));
        student->m_pKlasse = m_Schule.k1a;
        return student;
    }
    static void Liste(CUnt& unt, std::initializer_list<CStudent*> studenten)
    {
        unt.m_pSchueler = std::make_unique<CUntSchueler>();
        for (CStudent* s : studenten) unt.m_pSchueler->m_apStudenten.push_back(s);
    }
};

TEST_F(SchuelerTest, CoursesShareASlotOnlyWithoutCommonStudents)
{
    CStudent* anna = Student("Anna");
    CStudent* bert = Student("Bert");
    CStudent* cleo = Student("Cleo");
    CKla* k1a = m_Schule.k1a;
    CUnt& kurs = m_Unterrichte.Neu(1, {k1a});
    Liste(kurs, {anna});
    CUnt& getrennt = m_Unterrichte.Neu(1, {k1a});
    Liste(getrennt, {bert});
    CUnt& gemeinsam = m_Unterrichte.Neu(1, {k1a});
    Liste(gemeinsam, {anna, cleo});
    CUnt& ohneListe = m_Unterrichte.Neu(1, {k1a});
    stpelschule::Unterrichte::Platziere(getrennt, 0, Slot(1, 1), {k1a});
    stpelschule::Unterrichte::Platziere(gemeinsam, 0, Slot(1, 2), {k1a});
    stpelschule::Unterrichte::Platziere(ohneListe, 0, Slot(1, 3), {k1a});
    COptimierung::SetPlanung(COptimierung::kPlanungSetzen);
    TheBewertung().SetUnt(kurs, CBewertung::kLeeren);
    // A free slot of the class: +30; a course without common students: -30.
    const int frei = Wert(Slot(2, 3));
    EXPECT_EQ(Wert(Slot(1, 1)), frei - 60);
    EXPECT_EQ(Wert(Slot(1, 2)), 20000);
    EXPECT_EQ(Wert(Slot(1, 3)), 20000);
    // Outside placing no slot may be shared.
    COptimierung::SetPlanung(0);
    CBewertung& bew = TheBewertung();
    bew.SetUnt(kurs, CBewertung::kLeeren);
    EXPECT_FALSE(bew.SchuelerKollision(Slot(1, 1), *k1a));
}

}  // namespace

namespace {

TEST(OptPufferTest, BuffersFollowTheSlotCountAndPointersAreEnsuredOnce)
{
    COptPuffer puffer;
    puffer.Resize(30);
    EXPECT_EQ(puffer.Paare().size(), 31U * 31U);
    puffer.Block(2)[5] = 7;
    puffer.Resize(30);  // the same count: nothing is reallocated
    EXPECT_EQ(puffer.Block(2)[5], 7);
    puffer.m_nGrenze = 3;
    puffer.Resize(40);
    EXPECT_EQ(puffer.Block(2).size(), 41U);
    EXPECT_EQ(puffer.Block(2)[5], 0);
    EXPECT_EQ(puffer.m_nGrenze, COptPuffer::kGrenzeStandard);
    std::vector<void*> liste;
    int a = 0;
    int b = 0;
    EXPECT_EQ(PtrArrayEnsure(liste, nullptr), -1);
    EXPECT_EQ(PtrArrayEnsure(liste, &a), 0);
    EXPECT_EQ(PtrArrayEnsure(liste, &b), 1);
    EXPECT_EQ(PtrArrayEnsure(liste, &a), 0);
    EXPECT_EQ(liste.size(), 2U);
}

}  // namespace
