#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "support/fixture.h"
#include "model/periodenverw.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "support/testenv.h"
#include "support/untlisteschule.h"

namespace {

using untlisteschule::Loeschen;
using untlisteschule::Neu;

class UntPeriodenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        SetPeriodenZahl(3);
    }

    CUntPerioden& Tabelle(int nummer, int zweitNr = 0)
    {
        auto& tabellen = ThePeriodenVerw().m_apUntPerioden;
        tabellen.push_back(std::make_unique<CUntPerioden>(3));
        tabellen.back()->m_nNummer = nummer;
        tabellen.back()->m_nZweitNr = zweitNr;
        return *tabellen.back();
    }

    CUntListe& m_Liste = TheUntListe();
    CPeriodenVerw& m_Verw = ThePeriodenVerw();
};

TEST_F(UntPeriodenTest, SetUntMakesTheNumberOfANewTableUnique)
{
    Tabelle(7);
    Tabelle(8);
    CUntPerioden& neu = Tabelle(0);
    CUnt& unt = Neu(7);
    ASSERT_TRUE(neu.SetUnt(&unt, 1));
    EXPECT_EQ(neu.m_nNummer, 9);
    EXPECT_EQ(unt.m_nNummer, 9);
    EXPECT_EQ(unt.m_pPerioden, &neu);
    EXPECT_EQ(unt.m_nPeriode, 1);
    // A table with a key keeps it; an index outside the table is refused.
    CUnt& zweite = Neu(20);
    EXPECT_TRUE(neu.SetUnt(&zweite, 2));
    EXPECT_EQ(neu.m_nNummer, 9);
    EXPECT_FALSE(neu.SetUnt(&zweite, 3));
    EXPECT_EQ(neu.GetUnt(3), nullptr);
}

TEST_F(UntPeriodenTest, NextFreeZweitNrSkipsNumbersTwoTablesShare)
{
    Tabelle(1, -1);
    Tabelle(2, -1);
    Tabelle(3, 1);
    Tabelle(4, 1);
    Tabelle(5, 3);
    EXPECT_EQ(m_Verw.NextFreeZweitNr(-1), 2);
    EXPECT_EQ(m_Verw.NextFreeZweitNr(3), 3);
    EXPECT_EQ(GetNrByZweitNr(3), 5);
    EXPECT_EQ(GetNrByZweitNr(9), 0);
}

TEST_F(UntPeriodenTest, CreateTablesGivesEveryLessonACopyPerPeriodOnTheCurrentElementCopies)
{
    CUnt& unt = Neu(4, {m_Schule.k1a}, {m_Schule.hugo});
    unt.m_nStunden = 2;
    m_Verw.CreateTables();
    ASSERT_EQ(m_Verw.m_apUntPerioden.size(), 1U);
    CUntPerioden& tabelle = *unt.m_pPerioden;
    EXPECT_EQ(tabelle.m_nNummer, 4);
    ASSERT_EQ(tabelle.m_apKopien.size(), 3U);
    EXPECT_EQ(tabelle.GetUnt(0), &unt);
    for (int p = 1; p < 3; ++p) {
        CUnt* kopie = tabelle.GetUnt(p);
        ASSERT_NE(kopie, nullptr);
        EXPECT_NE(kopie, &unt);
        EXPECT_EQ(kopie->m_nNummer, 4);
        EXPECT_EQ(kopie->m_nStunden, 2);
        EXPECT_EQ(kopie->m_nPeriode, p);
        EXPECT_EQ(kopie->m_pPerioden, &tabelle);
        EXPECT_EQ(kopie->m_apKla, unt.m_apKla);
    }
    // The copies are kept by the list, outside its walk.
    EXPECT_EQ(m_Liste.GetCount(), 1);
    EXPECT_EQ(m_Liste.Kopien().size(), 2U);
    // A second call leaves lessons with a table alone.
    m_Verw.CreateTables();
    EXPECT_EQ(m_Verw.m_apUntPerioden.size(), 1U);

    std::vector<CUnt*> kopien;
    EXPECT_EQ(unt.GetKopien(kopien), 3);
    Loeschen(*tabelle.GetUnt(2));
    EXPECT_EQ(unt.GetKopien(kopien), 2);
    EXPECT_EQ(GetUntPer(4, 1), tabelle.GetUnt(1));
    EXPECT_EQ(GetUntPer(5, 1), nullptr);
}

TEST_F(UntPeriodenTest, EditPeriodDeletesAndInsertsAPeriodInEveryTable)
{
    CUnt& unt = Neu(1);
    m_Verw.CreateTables();
    CUntPerioden& tabelle = *unt.m_pPerioden;
    CUnt* p1 = tabelle.GetUnt(1);
    CUnt* p2 = tabelle.GetUnt(2);
    p2->m_nStunden = 5;

    m_Verw.EditPeriod(1, CPeriodenVerw::kPeriodeLoeschen, 0);
    EXPECT_EQ(tabelle.m_apKopien, (std::vector<CUnt*>{&unt, p2}));
    EXPECT_EQ(p2->m_nPeriode, 1);
    EXPECT_EQ(m_Liste.Kopien().size(), 1U);  // p1 was destroyed
    (void)p1;

    // The new period 1 takes its data from period 1 (the old period 2).
    m_Verw.EditPeriod(1, CPeriodenVerw::kPeriodeEinfuegen, 1);
    ASSERT_EQ(tabelle.m_apKopien.size(), 3U);
    CUnt* neu = tabelle.GetUnt(1);
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu, p2);
    EXPECT_EQ(neu->m_nStunden, 5);
    EXPECT_EQ(tabelle.GetUnt(2), p2);
    EXPECT_EQ(p2->m_nPeriode, 2);
    EXPECT_EQ(m_Verw.m_nPeriodenMarke, -1);
}

TEST_F(UntPeriodenTest, SwapAndDissolvePutPeriodZeroBackIntoTheList)
{
    CUnt& unt = Neu(1);
    m_Verw.CreateTables();
    CUntPerioden& tabelle = *unt.m_pPerioden;
    CUnt* p1 = tabelle.GetUnt(1);
    m_Verw.SwapPeriods(0, 1);
    EXPECT_EQ(tabelle.GetUnt(0), p1);
    EXPECT_EQ(unt.m_nPeriode, 1);
    EXPECT_EQ(p1->m_nPeriode, 0);

    // The lesson of the list is period 1's now; dissolving brings period 0's.
    m_Verw.DissolveTables();
    EXPECT_TRUE(m_Verw.m_apUntPerioden.empty());
    EXPECT_EQ(m_Liste.GetCount(), 1);
    EXPECT_EQ(m_Liste.GetUnt(0), p1);
    EXPECT_EQ(p1->m_pPerioden, nullptr);
    EXPECT_TRUE(m_Liste.Kopien().empty());
}

TEST_F(UntPeriodenTest, FindByNrPerTakesTheCopyOfTheDaysPeriod)
{
    testenv::SetSchuljahr(20240902, 20250630);
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int tag = sj.m_Beginn.GetTag() + 40;
    const_cast<CSjTag*>(sj.GetTagRecord(tag))->m_nPeriode = 2;
    CUnt& unt = Neu(6);
    m_Verw.CreateTables();
    CUnt* p2 = unt.m_pPerioden->GetUnt(2);
    unt.m_pPerioden->m_nZweitNr = 60;
    EXPECT_EQ(m_Liste.FindByNrPer(6, tag, 0), p2);
    EXPECT_EQ(m_Liste.FindByNrPer(60, tag, 0), p2);  // by the second key
    EXPECT_EQ(m_Liste.FindByNrPer(6, sj.m_Beginn.GetTag(), 0), &unt);
    p2->m_nZustand2 |= CUnt::kZ2Inaktiv;
    EXPECT_EQ(m_Liste.FindByNrPer(6, tag, CUntListe::kNurAktivePeriode), nullptr);
    EXPECT_EQ(m_Liste.FindByNrPer(7, tag, 0), nullptr);
    testenv::SetSchuljahr(0, 0);
}

TEST_F(UntPeriodenTest, ClearWithFlagOneDestroysEachCopyOnce)
{
    CUnt& unt = Neu(2);
    m_Verw.CreateTables();
    CUntPerioden& tabelle = *unt.m_pPerioden;
    tabelle.m_apKopien[2] = tabelle.m_apKopien[1];  // two periods share a copy
    tabelle.Clear(CUntPerioden::kKopienLoeschen);
    EXPECT_TRUE(tabelle.m_apKopien.empty());
    EXPECT_EQ(m_Liste.GetCount(), 0);
    EXPECT_EQ(m_Liste.Kopien().size(), 1U);  // the copy no period names any more
}

// Three tables: lesson 5 twice (the second with copies in periods 1 and 2),
// lesson 9000 once, and a lesson 9001 outside the tables.
struct ZahlenSchule {
    CUntPerioden* erste;
    CUntPerioden* zweite;
    CUntPerioden* dritte;
};

TEST_F(UntPeriodenTest, ClashingTableNumbersAreMadeUniqueAfterLoading)
{
    const auto schule = [&] {
        ZahlenSchule z{};
        z.erste = &Tabelle(0);
        z.erste->SetUnt(&Neu(5), 0);
        z.zweite = &Tabelle(5);
        z.zweite->SetUnt(m_Liste.AddKopie(std::make_unique<CUnt>()), 1);
        z.zweite->SetUnt(m_Liste.AddKopie(std::make_unique<CUnt>()), 2);
        for (int p : {1, 2}) z.zweite->GetUnt(p)->m_nNummer = 5;
        z.dritte = &Tabelle(9000);
        z.dritte->SetUnt(&Neu(9000), 0);
        Neu(9001);
        return z;
    };
    struct Fall {
        const char* name;
        void (*nummerieren)();
        int erwartet;
    };
    const Fall faelle[] = {
        // From 9000 up, over the numbers in use.
        {"data file", &RenumberPeriodLessons, 9002},
        // Above the highest in use, at least 9001.
        {"database", &CUntPerioden::MakeNumbersUnique, 9002},
    };
    for (const Fall& fall : faelle) {
        m_Verw.m_apUntPerioden.clear();
        m_Liste.DeleteAll();
        const ZahlenSchule z = schule();
        fall.nummerieren();
        // The first table of a number and the tables without clash keep theirs.
        EXPECT_EQ(z.erste->m_nNummer, 5) << fall.name;
        EXPECT_EQ(z.erste->GetUnt(0)->m_nNummer, 5) << fall.name;
        EXPECT_EQ(z.dritte->m_nNummer, 9000) << fall.name;
        // Every copy of the clashing table takes its new number.
        EXPECT_EQ(z.zweite->m_nNummer, fall.erwartet) << fall.name;
        EXPECT_EQ(z.zweite->GetUnt(1)->m_nNummer, fall.erwartet) << fall.name;
        EXPECT_EQ(z.zweite->GetUnt(2)->m_nNummer, fall.erwartet) << fall.name;
        EXPECT_EQ(FindUntPerioden(fall.erwartet, 0), z.zweite) << fall.name;
    }
}

TEST_F(UntPeriodenTest, LowNumbersGetTheFirstFreeFromNineThousandOrAtLeastNineThousandOne)
{
    for (const bool datenbank : {false, true}) {
        m_Verw.m_apUntPerioden.clear();
        m_Liste.DeleteAll();
        std::vector<CUntPerioden*> tabellen;
        for (int i = 0; i < 3; ++i) {
            tabellen.push_back(&Tabelle(3));
            tabellen.back()->SetUnt(m_Liste.AddKopie(std::make_unique<CUnt>()), i);
            tabellen.back()->GetUnt(i)->m_nNummer = 3;
        }
        if (datenbank) {
            CUntPerioden::MakeNumbersUnique();
        } else {
            RenumberPeriodLessons();
        }
        const int erste = datenbank ? 9001 : 9000;
        EXPECT_EQ(tabellen[0]->m_nNummer, 3);
        EXPECT_EQ(tabellen[1]->m_nNummer, erste);
        EXPECT_EQ(tabellen[2]->m_nNummer, erste + 1);
        EXPECT_EQ(tabellen[2]->GetUnt(2)->m_nNummer, erste + 1);
    }
    // With one period there are no tables to number.
    SetPeriodenZahl(1);
    m_Verw.m_apUntPerioden.clear();
    Tabelle(4);
    Tabelle(4);
    RenumberPeriodLessons();
    EXPECT_EQ(m_Verw.m_apUntPerioden[1]->m_nNummer, 4);
}

}  // namespace

TEST_F(UntPeriodenTest, FindingByNumberFollowsTheTablesWithoutBeingTold)
{
    CUntPerioden* a = &Tabelle(1);
    CUntPerioden* b = &Tabelle(2);
    auto& tabellen = m_Verw.m_apUntPerioden;
    tabellen.reserve(8);  // the list stays where it is while tables come and go
    EXPECT_EQ(FindUntPerioden(1, 0), a);
    EXPECT_EQ(FindUntPerioden(2, 0), b);
    EXPECT_EQ(FindUntPerioden(3, 0), nullptr);
    // Renumbered in place, swapped in place.
    a->m_nNummer = 3;
    EXPECT_EQ(FindUntPerioden(1, 0), nullptr);
    EXPECT_EQ(FindUntPerioden(3, 0), a);
    std::swap(tabellen[0], tabellen[1]);
    EXPECT_EQ(FindUntPerioden(3, 0), a);
    EXPECT_EQ(FindUntPerioden(2, 0), b);
    // A table added and one removed.
    CUntPerioden* c = &Tabelle(4);
    EXPECT_EQ(FindUntPerioden(4, 0), c);
    tabellen.erase(tabellen.begin());
    EXPECT_EQ(FindUntPerioden(2, 0), nullptr);
    EXPECT_EQ(FindUntPerioden(4, 0), c);
    // Of two tables with one number the first is found.
    CUntPerioden* d = &Tabelle(4);
    EXPECT_EQ(FindUntPerioden(4, 0), c);
    std::swap(tabellen[1], tabellen[2]);
    EXPECT_EQ(FindUntPerioden(4, 0), d);
    // The second key is searched as before.
    d->m_nZweitNr = 7;
    EXPECT_EQ(FindUntPerioden(7, kUntPerZweitNr), d);
}
