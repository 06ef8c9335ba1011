#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "support/fixture.h"
#include "model/daten.h"
#include "model/namensindex.h"
#include "model/periodenverw.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "support/testenv.h"
#include "support/untlisteschule.h"

namespace {

using untlisteschule::Inaktiv;
using untlisteschule::Loeschen;
using untlisteschule::Neu;

class UntListeTest : public SchulTest {
protected:
    CUntListe& m_Liste = TheUntListe();
};

TEST_F(UntListeTest, IsTheSettingsObjectsListOfKindUBetweenCurriculaAndDescriptions)
{
    const auto& listen = TheDaten().GetListen();
    std::string arten;
    for (const auto& liste : listen) arten += liste->m_cArt;
    EXPECT_EQ(arten, "MFHGKLRSU=TWIEC");
    EXPECT_EQ(TheDaten().GetListe('U'), &m_Liste);
    EXPECT_EQ(m_Liste.m_nTextNr, 6024);
    // The element list's lookups see no lessons.
    Neu(5);
    const CElListe& alsElementListe = m_Liste;
    EXPECT_EQ(alsElementListe.FindByNr(5, 0), nullptr);
    EXPECT_EQ(alsElementListe.GetSize(), 0);
}

TEST_F(UntListeTest, FollowsAChangeOfTheCurrentRange)
{
    // The model's services registered the list's refresh with the ranges.
    const ZeitbereichGewechseltFn registriert = SetZeitbereichGewechseltFn(nullptr);
    SetZeitbereichGewechseltFn(registriert);
    EXPECT_EQ(registriert, &CUntListe::ZeitbereichGewechselt);
}

TEST_F(UntListeTest, MaxNrIgnoresDeletedLessons)
{
    Neu(3);
    CUnt& hoechste = Neu(9);
    EXPECT_EQ(m_Liste.GetMaxNr(), 9);
    Loeschen(hoechste);
    EXPECT_EQ(m_Liste.GetMaxNr(), 3);
}

// While an import's index lives, the highest number follows lessons added,
// deleted, renumbered, moved and destroyed as the walk (a reader's index,
// not complete, lets it walk) does, and so do the lessons' positions.
TEST_F(UntListeTest, MaxNrAndPositionsThroughAnImportsIndexAreTheWalks)
{
    CUnt& drei = Neu(3);
    CUnt& neun = Neu(9);
    const auto walk = [this] {
        const CNamensIndexZeit lesen;
        return m_Liste.GetMaxNr();
    };
    const CNamensIndexZeit index(CNamensIndexZeit::kVollstaendig);
    CUnt* zwoelf = nullptr;
    const std::vector<std::pair<int, std::function<void()>>> schritte{
        {9, [] {}},
        {12, [&] { zwoelf = &Neu(12); }},
        {12, [&] { Neu(5); }},
        {9, [&] { Loeschen(*zwoelf); }},
        {5, [&] { neun.m_nNummer = 4; }},
        {5, [&] { m_Liste.MoveVor(&drei, nullptr); }},
        {5, [&] { m_Liste.Destroy(m_Liste.GetUnt(3)); }},
        {11, [&] { Neu(11); }},
        {3, [&] { m_Liste.NeuNummerieren(); }},
        {0, [&] { for (const auto& unt : m_Liste.Unterrichte()) Loeschen(*unt); }},
    };
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        schritte[i].second();
        EXPECT_EQ(m_Liste.GetMaxNr(), schritte[i].first) << "step " << i;
        EXPECT_EQ(m_Liste.GetMaxNr(), walk()) << "step " << i;
        // And each lesson is where the walk finds it.
        for (int position = 0; position < m_Liste.GetCount(); ++position)
            EXPECT_EQ(m_Liste.IndexOf(m_Liste.GetUnt(position)), position) << "step " << i;
    }
}

TEST_F(UntListeTest, FindByNrNeverFindsADeletedLesson)
{
    CUnt& geloescht = Neu(4);
    geloescht.m_nDbNummer = 40;
    Loeschen(geloescht);
    for (const int flags : {0, 1, 2, 0x20, 0x23}) {
        const int nummer = (flags & CUntListe::kDbNummer) != 0 ? 40 : 4;
        EXPECT_EQ(m_Liste.FindByNr(nummer, flags), nullptr) << flags;
    }
    // A live lesson of the same number behind it is found.
    CUnt& lebend = Neu(4);
    EXPECT_EQ(m_Liste.FindByNr(4, 0), &lebend);
}

TEST_F(UntListeTest, FindByNrReportsOnlyWhenAskedTo)
{
    CUnt& unt = Neu(7);
    unt.m_nDbNummer = 70;
    EXPECT_EQ(m_Liste.FindByNr(70, CUntListe::kDbNummer), &unt);
    EXPECT_EQ(m_Liste.FindByNr(8, 0), nullptr);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(m_Liste.FindByNr(8, CUntListe::kMeldung), nullptr);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);

    // Flag 2 refuses an inactive lesson and one of the filters' mark, with
    // a box; without flag 2 both are found.
    testenv::Meldungen().Clear();
    Inaktiv(unt);
    EXPECT_EQ(m_Liste.FindByNr(7, 0), &unt);
    EXPECT_EQ(m_Liste.FindByNr(7, CUntListe::kNurAktive), nullptr);
    unt.m_nZustand2 = 0;
    unt.m_nZustand6 |= CUnt::kZ6Filter;
    EXPECT_EQ(m_Liste.FindByNr(7, CUntListe::kNurAktive), nullptr);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 2U);
}

TEST_F(UntListeTest, FindByTextOfNoNumberReportsOnlyWithFlagOne)
{
    Neu(1);
    EXPECT_EQ(m_Liste.FindByText("", nullptr, 0), nullptr);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(m_Liste.FindByText("", nullptr, CUntListe::kMeldung), nullptr);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(m_Liste.FindByText("1", nullptr, 0), m_Liste.GetUnt(0));
}

TEST_F(UntListeTest, FindByTextFindsTheFirstLessonHoldingEveryNamedElement)
{
    Neu(1, {m_Schule.k1a}, {m_Schule.maier});
    CUnt& beide = Neu(2, {m_Schule.k1b, m_Schule.k1a}, {m_Schule.hugo, m_Schule.maier}, {m_Schule.de});
    CUnt& spaeter = Neu(3, {m_Schule.k1a}, {m_Schule.hugo});
    for (const char* text : {"1a,Hugo", "Hugo,1a", ",1a,,Hugo,"}) {
        EXPECT_EQ(m_Liste.FindByText(text, nullptr, 0), &beide) << text;
    }
    // The search goes on after the lesson given.
    EXPECT_EQ(m_Liste.FindByText("1a,Hugo", &beide, 0), &spaeter);
    EXPECT_EQ(m_Liste.FindByText("1a,Hugo", &spaeter, 0), nullptr);
    // A part naming no element ends the search.
    EXPECT_EQ(m_Liste.FindByText("1a,Niemand", nullptr, 0), nullptr);
    // With flag 8 the parts name a class, a teacher and a subject in turn.
    EXPECT_EQ(m_Liste.FindByText("1a,Hugo,DE", nullptr, CUntListe::kNurElemente), &beide);
    EXPECT_EQ(m_Liste.FindByText("Hugo,1a", nullptr, CUntListe::kNurElemente), nullptr);
    // An empty part keeps its place: the third part is still the subject.
    EXPECT_EQ(m_Liste.FindByText("1a,,DE", nullptr, CUntListe::kNurElemente), &beide);
    EXPECT_EQ(m_Liste.FindByText("1b,,", nullptr, CUntListe::kNurElemente), &beide);
    // The filter: flag 0x10 wants a student list.
    EXPECT_EQ(m_Liste.FindByText("1a,Hugo", nullptr, CUntListe::kMitSchuelern), nullptr);
    spaeter.SetSchuelerListe(1);
    EXPECT_EQ(m_Liste.FindByText("1a,Hugo", nullptr, CUntListe::kMitSchuelern), &spaeter);
}

TEST_F(UntListeTest, FindNaechsteUntCountsOnlyPassingLessonsAndStopsAtTheEnds)
{
    CUnt& a = Neu(1);
    CUnt& geloescht = Neu(2);
    CUnt& b = Neu(3);
    CUnt& inaktiv = Neu(4);
    CUnt& c = Neu(5);
    Loeschen(geloescht);
    Inaktiv(inaktiv);
    constexpr int kFilter = CUntListe::kNachbarAktiv | CUntListe::kNachbarNichtGeloescht;
    struct Fall {
        CUnt* start;
        int schritte;
        CUnt* ergebnis;
    };
    const Fall faelle[] = {
        {&c, 0, &a}, {&a, 999, &c}, {&a, 1, &b}, {&a, 2, &c}, {&a, 9, &c},
        {&c, 1, &c},  // from the last passing lesson: itself
        {&c, -1, &b}, {&c, -5, &a}, {&inaktiv, 1, &c}, {&inaktiv, -1, &b},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(FindNaechsteUnt(fall.start, fall.schritte, kFilter), fall.ergebnis) << fall.schritte;
    }
    // The deleted lesson the walks passed became inactive.
    EXPECT_NE(geloescht.m_nZustand2 & CUnt::kZ2Inaktiv, 0);
    EXPECT_EQ(FindNaechsteUnt(nullptr, 1, 0), nullptr);
    // Flag 4: a student list with students.
    EXPECT_EQ(FindNaechsteUnt(&a, 0, CUntListe::kNachbarMitSchuelern), &a);
}

TEST_F(UntListeTest, NaeUntGivesEachPeriodCopyOnceAndNoLessonWithATableFromTheList)
{
    SetPeriodenZahl(2);
    CUnt& ohneTabelle = Neu(1);
    CUnt& mitTabelle = Neu(2);
    Neu(3);
    Loeschen(*m_Liste.GetUnt(2));
    ThePeriodenVerw().CreateTables();
    // Period 1's copy of lesson 2 is deleted: it is not returned.
    Loeschen(*mitTabelle.m_pPerioden->GetUnt(1));

    std::vector<std::pair<CUnt*, int>> gesehen;
    int periode = -1;
    m_Liste.NaeUnt(CUntListe::kNaeStart, &periode);
    while (CUnt* unt = m_Liste.NaeUnt(CUntListe::kNaeNaechster, &periode)) gesehen.emplace_back(unt, periode);

    CUntPerioden& t1 = *ohneTabelle.m_pPerioden;
    const std::vector<std::pair<CUnt*, int>> erwartet = {{&ohneTabelle, 0}, {t1.GetUnt(1), 1}, {&mitTabelle, 0}};
    EXPECT_EQ(gesehen, erwartet);

    // Option 4: only the caller's period of each table.
    periode = 1;
    m_Liste.NaeUnt(CUntListe::kNaeStart, &periode);
    EXPECT_EQ(m_Liste.NaeUnt(CUntListe::kNaeNaechster | CUntListe::kNaeNurPeriode, &periode), t1.GetUnt(1));
    EXPECT_EQ(m_Liste.NaeUnt(CUntListe::kNaeNaechster | CUntListe::kNaeNurPeriode, &periode), nullptr);
}

TEST_F(UntListeTest, NaeUntWithOnePeriodWalksTheListAndRefusesOtherOptions)
{
    CUnt& a = Neu(1);
    CUnt& inaktiv = Neu(2);
    Inaktiv(inaktiv);
    m_Liste.NaeUnt(CUntListe::kNaeStart);
    // A lesson appended after the start is not part of the walk.
    Neu(3);
    EXPECT_EQ(m_Liste.NaeUnt(CUntListe::kNaeNaechster | CUntListe::kNaeOhneInaktive), &a);
    EXPECT_EQ(m_Liste.NaeUnt(CUntListe::kNaeNaechster | CUntListe::kNaeOhneInaktive), nullptr);
    EXPECT_EQ(m_Liste.NaeUnt(0), nullptr);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text.find("NaeUnt falsche Option") != std::string::npos, true);
}

TEST_F(UntListeTest, CollectTakesDeletedLessonsOnlyWithFlagOne)
{
    CUnt& a = Neu(1);
    CUnt& b = Neu(2);
    Loeschen(b);
    std::vector<CUnt*> result{&b};
    EXPECT_EQ(m_Liste.Collect(result, 0), 1);
    EXPECT_EQ(result, std::vector<CUnt*>{&a});
    EXPECT_EQ(m_Liste.Collect(result, CUntListe::kMeldung), 2);
    // With several periods and flag 2: the copies of the tables.
    SetPeriodenZahl(2);
    ThePeriodenVerw().CreateTables();
    EXPECT_EQ(m_Liste.Collect(result, CUntListe::kNurAktive), 2);
    EXPECT_EQ(result, (std::vector<CUnt*>{&a, a.m_pPerioden->GetUnt(1)}));
}

TEST_F(UntListeTest, DestroyedLessonLeavesTheElementsAndTheLists)
{
    CUnt& unt = Neu(1, {m_Schule.k1a});
    m_Schule.k1a->m_apUnterrichte.push_back(&unt);
    m_Schule.k1a->m_aSlots[3].m_pUnt = &unt;
    m_Liste.m_apPlanListe.push_back(&unt);
    EXPECT_TRUE(m_Liste.Destroy(&unt));
    EXPECT_TRUE(m_Schule.k1a->m_apUnterrichte.empty());
    EXPECT_EQ(m_Schule.k1a->m_aSlots[3].m_pUnt, nullptr);
    EXPECT_TRUE(m_Liste.m_apPlanListe.empty());
    EXPECT_EQ(m_Liste.GetCount(), 0);
    EXPECT_FALSE(m_Liste.Destroy(nullptr));
}

TEST_F(UntListeTest, DeleteAllEmptiesTheListTheTablesAndTheSchoolYear)
{
    testenv::SetSchuljahr(20240902, 20250630);
    SetPeriodenZahl(2);
    Neu(1);
    ThePeriodenVerw().CreateTables();
    m_Liste.NewUnt();
    ASSERT_TRUE(m_Liste.HatAenderung(CUntListe::kStdVorbereitet));
    m_Liste.DeleteAll();
    EXPECT_EQ(m_Liste.GetCount(), 0);
    EXPECT_TRUE(m_Liste.Kopien().empty());
    EXPECT_TRUE(ThePeriodenVerw().m_apUntPerioden.empty());
    EXPECT_TRUE(AktuellesSchuljahr().m_aKalender.empty());
    EXPECT_FALSE(m_Liste.HatAenderung(CUntListe::kStdVorbereitet));
    testenv::SetSchuljahr(0, 0);
}

TEST_F(UntListeTest, NewUntHasOneWeeklyPeriodAndThreeEntries)
{
    CUnt* unt = m_Liste.NewUnt();
    EXPECT_EQ(unt->m_nStunden, 1);
    EXPECT_EQ(unt->m_nNummer, 0);
    EXPECT_EQ(unt->m_aStd.size(), 3U);
    EXPECT_EQ(m_Liste.GetUnt(0), unt);
}

TEST_F(UntListeTest, ANewLessonIsValidOverTheSchoolYear)
{
    testenv::SetSchuljahr(20240902, 20250630);
    const CUnt* unt = m_Liste.NewUnt();
    ASSERT_NE(unt->m_pZeitbereich, nullptr);
    EXPECT_EQ(unt->m_pZeitbereich->m_Von, testenv::Datum(20240902));
    EXPECT_EQ(unt->m_pZeitbereich->m_Bis, testenv::Datum(20250630));
    EXPECT_GT(unt->m_pZeitbereich->m_nSchultage, 0);
    testenv::SetSchuljahr(0, 0);
}

TEST(UntListeSortTest, SortsByDatabaseCounterAndElementsByShortName)
{
    CUnt a;
    CUnt b;
    CUnt c;
    a.m_nDbZaehler = 5;
    b.m_nDbZaehler = 1;
    c.m_nDbZaehler = 5;
    std::vector<CUnt*> unterrichte{&a, &b, &c};
    SortUntNachDbZaehler(unterrichte);
    EXPECT_EQ(unterrichte, (std::vector<CUnt*>{&b, &a, &c}));

    CElement x;
    CElement y;
    x.m_strName = "b";
    y.m_strName = "B";
    std::vector<CElement*> elemente{&x, &y};
    SortElementeArray(elemente, 1);
    EXPECT_EQ(elemente, (std::vector<CElement*>{&y, &x}));
}

}  // namespace
