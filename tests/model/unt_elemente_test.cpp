#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/koppschule.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/unteliter.h"
#include "model/untfolg.h"
#include "model/unthilfen.h"
#include "studentschule.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Zeile;

class UntElementeTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheDaten().m_apUntFolgen.clear();
        TheDaten().m_pAktUnt = nullptr;
        TheDaten().ClearAktElemente();
        SchulTest::TearDown();
    }
};

TEST_F(UntElementeTest, ElementsByPositionCountFromOne)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo}});
    const struct {
        int position;
        CKla* kla;
    } faelle[] = {{0, nullptr}, {-1, nullptr}, {1, m_Schule.k1a}, {2, m_Schule.k1b}, {3, nullptr}};
    for (const auto& fall : faelle) EXPECT_EQ(unt.GetKla(fall.position), fall.kla) << fall.position;
    EXPECT_EQ(unt.GetLe(1), m_Schule.hugo);
    EXPECT_EQ(unt.GetLe(2), nullptr);
    EXPECT_EQ(unt.GetFa(1), m_Schule.de);
    EXPECT_EQ(unt.GetErstesElement('R'), nullptr);
}

TEST_F(UntElementeTest, TextsOfNumberGradesAndCounts)
{
    CUnt& unt = NeuerUnt(17, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}}});
    EXPECT_EQ(unt.GetNrText(0), "17");
    EXPECT_EQ(unt.GetNrText(CUnt::kTextMitTitel), "Unterricht: 17");
    EXPECT_EQ(unt.GetNrText(CUnt::kTextMitTitel | CUnt::kTextZeilenvorschub), "\nUnterricht: 17");

    // Grades 7, 0, 7 and 8: each grade once, none for 0.
    auto* k3 = static_cast<CKla*>(fixture::NeuesElement('K', "3x"));
    m_Schule.k1a->m_nJahrgang = 7;
    m_Schule.k1b->m_nJahrgang = 0;
    m_Schule.k2a->m_nJahrgang = 7;
    k3->m_nJahrgang = 8;
    unt.m_apKla.push_back(k3);
    EXPECT_EQ(unt.GetJahrgangText(0), "7, 8");

    const struct {
        int anzahl, zweite;
        const char* text;
    } anzahlen[] = {{5, 0, "5"}, {5, 3, "5 (3)"}, {0, 0, ""}, {0, 3, "0 (3)"}};
    for (const auto& fall : anzahlen) EXPECT_EQ(CUnt::GetAnzahlText(fall.anzahl, fall.zweite), fall.text);

    EXPECT_EQ(unt.GetKlaText("/"), "1a/1b/2a/3x");
    EXPECT_EQ(unt.GetFa1Kurz(), "DE");
    EXPECT_EQ(unt.GetKla1Kurz(), "1a");
}

TEST_F(UntElementeTest, DepartmentOfTheFirstClass)
{
    auto* abt = static_cast<CAbt*>(fixture::NeuesElement('M', "Ost"));
    CUnt& ohneKlassen = NeuerUnt(1, {{m_Schule.de, {}, m_Schule.hugo}});
    EXPECT_TRUE(ohneKlassen.IsAbt(nullptr));
    EXPECT_FALSE(ohneKlassen.IsAbt(abt));

    m_Schule.k1a->m_pAbt = abt;
    CUnt& unt = NeuerUnt(2, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}}});
    EXPECT_EQ(unt.GetAbt(), abt);
    EXPECT_TRUE(unt.IsAbt(abt));
    EXPECT_FALSE(unt.IsAbt(nullptr));
}

TEST_F(UntElementeTest, StudentTakesPartThroughItsClassOrTheCourseList)
{
    CStudent* anna = studentschule::NeuerStudent("Anna", m_Schule.k1a);
    CStudent* ohneKlasse = studentschule::NeuerStudent("Otto", nullptr);
    CUnt& klassenUnt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}}});
    EXPECT_TRUE(klassenUnt.IsBeteiligt(anna, nullptr, 0));
    EXPECT_FALSE(klassenUnt.IsBeteiligt(ohneKlasse, nullptr, 0));

    // A course of 1a whose student list does not name her.
    CUnt& kurs = NeuerUnt(2, {{m_Schule.de, {m_Schule.k1a}}});
    kurs.SetSchuelerListe(1);
    EXPECT_FALSE(kurs.IsBeteiligt(anna, nullptr, 0));
    kurs.m_pSchueler->m_apStudenten.push_back(anna);
    EXPECT_TRUE(kurs.IsBeteiligt(anna, nullptr, 0));

    EXPECT_TRUE(klassenUnt.IsBeteiligt(m_Schule.k1a, nullptr, 0));
    EXPECT_FALSE(klassenUnt.IsBeteiligt(m_Schule.k1b, nullptr, 0));
    EXPECT_FALSE(klassenUnt.IsBeteiligt(m_Schule.de, nullptr, 0));
    EXPECT_FALSE(klassenUnt.IsBeteiligt(nullptr, nullptr, 0));
}

TEST_F(UntElementeTest, RoomTakesPartByTheRowsOnlyWhenAskedElseByThePlacement)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101, m_Schule.r102}});
    EXPECT_FALSE(unt.IsBeteiligt(m_Schule.r101, nullptr, 0));
    EXPECT_TRUE(unt.IsBeteiligt(m_Schule.r101, nullptr, CUnt::kBetRaeume));
    EXPECT_FALSE(unt.IsBeteiligt(m_Schule.r102, nullptr, CUnt::kBetRaeume));
    EXPECT_TRUE(unt.IsBeteiligt(m_Schule.r102, nullptr, CUnt::kBetRaeumeUndWunsch));

    const CUntStd& std = koppschule::Platziere(unt, 0, 3, {m_Schule.turnhalle});
    EXPECT_TRUE(unt.IsBeteiligt(m_Schule.turnhalle, &std, 0));
    EXPECT_FALSE(unt.IsBeteiligt(m_Schule.r101, &std, 0));
}

TEST_F(UntElementeTest, RoomRowsByPlannedRoom)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, nullptr, m_Schule.r101, m_Schule.r101},
                             {m_Schule.ma, {m_Schule.k1a}, nullptr, m_Schule.turnhalle, m_Schule.r102}});
    // R102 is only a wanted room.
    EXPECT_EQ(unt.IndexOfRaum(m_Schule.r102), -1);
    EXPECT_EQ(unt.FindRaumZeile(m_Schule.r102), nullptr);
    EXPECT_EQ(unt.IndexOfRaum(m_Schule.turnhalle), 2);
    EXPECT_EQ(unt.FindRaumZeile(m_Schule.turnhalle), &unt.m_aRaumZeilen[1]);
    EXPECT_EQ(unt.IndexOfRaum(nullptr), -1);
    EXPECT_EQ(unt.GetGeplRaum(2), m_Schule.turnhalle);
    EXPECT_EQ(unt.GetWunschRaum(2), m_Schule.r102);
    EXPECT_EQ(unt.GetWunschRaum(3), nullptr);
    EXPECT_EQ(unt.GetRaumText(","), "R101,Turnhalle");

    std::vector<CRaum*> geplant;
    std::vector<CRaum*> wunsch;
    unt.GetRaeume(geplant, wunsch, 1);
    EXPECT_EQ(geplant, (std::vector<CRaum*>{nullptr, m_Schule.turnhalle}));
    EXPECT_EQ(wunsch, (std::vector<CRaum*>{m_Schule.r101, m_Schule.r102}));

    CUnt& gleich = NeuerUnt(2, {{m_Schule.de, {m_Schule.k1b}, nullptr, m_Schule.r101, m_Schule.r101},
                                {m_Schule.ma, {m_Schule.k1b}, nullptr, m_Schule.turnhalle, m_Schule.r102}});
    EXPECT_TRUE(unt.IsEqualRaumZeilen(gleich));
    gleich.m_aRaumZeilen[1].m_nImRaum = 1;
    EXPECT_FALSE(unt.IsEqualRaumZeilen(gleich));
}

TEST_F(UntElementeTest, CodeCharactersOfTheLessonAndOfItsLines)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}}});
    unt.m_strCodes = "xy";
    EXPECT_TRUE(unt.HasCodeChar("ay", 0));
    EXPECT_FALSE(unt.HasCodeChar("ab", 0));
    // The line's code character is the default blank.
    EXPECT_FALSE(unt.HasCodeChar("a b", 0));
    EXPECT_TRUE(unt.HasCodeChar("a b", 1));
    EXPECT_TRUE(CUnt::HasCodeCharArray("a b", " "));
}

TEST_F(UntElementeTest, CurrentLessonOrCurrentElement)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    EXPECT_FALSE(unt.IsAktuell());
    TheDaten().PutAktElement(m_Schule.hugo);
    EXPECT_TRUE(unt.IsAktuell());
    TheDaten().ClearAktElemente();
    TheDaten().PutAktElement(m_Schule.r101);
    EXPECT_FALSE(unt.IsAktuell());
    TheDaten().m_pAktUnt = &unt;
    EXPECT_TRUE(unt.IsAktuell());
}

// Records the short names it visits.
class NamenIter : public CUntElIter {
public:
    int Visit(CElement* element) override
    {
        namen.push_back(ElementName(element));
        return 1;
    }
    std::vector<std::string> namen;
};

TEST_F(UntElementeTest, ElementWalkRepairsARowWithoutPlannedRoom)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101},
                             {m_Schule.ma, {m_Schule.k1b}, m_Schule.maier, nullptr, m_Schule.turnhalle}});
    NamenIter iter;
    iter.Start(unt, "KLR");
    EXPECT_EQ(iter.namen, (std::vector<std::string>{"1a", "1b", "Hugo", "Maier", "R101", "Turnhalle"}));
    EXPECT_EQ(iter.m_pUnt, &unt);

    // Without a student list the walk ends at T.
    NamenIter schueler;
    schueler.Start(unt, "FTK");
    EXPECT_EQ(schueler.namen, (std::vector<std::string>{"DE", "MA"}));
}

TEST_F(UntElementeTest, SequencesThatHoldTheLesson)
{
    CUnt& a = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}}});
    CUnt& b = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1b}}});
    koppschule::Platziere(a, 0, 4);
    auto& folgen = TheDaten().m_apUntFolgen;
    const auto neu = [&](char art, std::vector<CUnt*> unterrichte, std::vector<std::uint16_t> stunden) {
        folgen.push_back(std::make_unique<CUntFolg>(art));
        folgen.back()->m_apUnterrichte = std::move(unterrichte);
        folgen.back()->m_aStunden = std::move(stunden);
        return folgen.back().get();
    };
    CUntFolg* folge = neu(CUntFolg::kFolge, {&a, &b}, {});
    CUntFolg* band = neu(CUntFolg::kKursband, {&b, &a}, {4});

    std::vector<CUntFolg*> gefunden;
    EXPECT_EQ(FindUntFolgen(&a, gefunden, 0), 2);
    EXPECT_EQ(gefunden, (std::vector<CUntFolg*>{folge, band}));
    EXPECT_EQ(FindUntFolgen(&a, gefunden, kFolgenNurBaender), 1);
    EXPECT_EQ(gefunden, (std::vector<CUntFolg*>{band}));

    EXPECT_EQ(a.FindFolgeAnStd(0, CUntFolg::kFolge), folge);
    EXPECT_EQ(a.FindFolgeAnStd(4, CUntFolg::kKursband), band);
    EXPECT_EQ(a.FindFolgeAnStd(4, CUntFolg::kFolge), nullptr);  // not among its slots
    EXPECT_EQ(a.FindFolgeAnStd(5, CUntFolg::kKursband), nullptr);  // not placed there
}

TEST_F(UntElementeTest, CellListPutsTheSelectedLessonFirst)
{
    CUnt& a = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}}});
    CUnt& b = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}}});
    std::vector<CUnt*> unterrichte;
    std::vector<const CUntStd*> stunden;
    a.AddToZellenListe(unterrichte, stunden, &a.m_aStd[0], false);
    b.AddToZellenListe(unterrichte, stunden, &b.m_aStd[0], true);
    a.AddToZellenListe(unterrichte, stunden, &a.m_aStd[0], true);  // already there
    EXPECT_EQ(unterrichte, (std::vector<CUnt*>{&b, &a}));
    EXPECT_EQ(stunden, (std::vector<const CUntStd*>{&b.m_aStd[0], &a.m_aStd[0]}));
}

}  // namespace
