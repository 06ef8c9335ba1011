#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/koppschule.h"
#include "support/schuljahrschule.h"
#include "support/testenv.h"
#include "base/schuljahrbasis.h"
#include "model/abt.h"
#include "model/aktabteilung.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/student.h"
#include "model/wal.h"
#include "model/aktuelleperiode.h"
#include "base/periodenzahl.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "timetable/klassengruppe.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Platziere;
using koppschule::Zeile;

// Slot of (day, period) in the 5 x 6 test grid.
int Slot(int tag, int periode) { return TheZeitraster().GetStundenNr(tag, periode); }

class StpFuellenTest : public SchuljahrSchulTest {
protected:

    // A layout of the format over the element, its grid built and filled.
    std::unique_ptr<CStpLayout> Gefuellt(CStp& stp, CStpEl* element)
    {
        auto layout = std::make_unique<CStpLayout>(stp);
        layout->Build(stp);
        layout->m_pElement = element;
        layout->Fill();
        return layout;
    }

    // The lessons of the cell at (row, column); empty for no cell.
    static std::vector<CUnt*> Unterrichte(CStpLayout& layout, int zeile, int spalte)
    {
        CStpZelle* zelle = layout.GetCell(zeile, spalte);
        return zelle != nullptr ? zelle->m_apUnt : std::vector<CUnt*>{};
    }
};

TEST_F(StpFuellenTest, PlacementsLandInTheCellOfTheirSlotByLayoutCode)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 3);
    Platziere(unt, 0, Slot(1, 1));
    Platziere(unt, 1, Slot(2, 3));
    const struct {
        int code;
        int zeile;
        int spalte;
    } faelle[] = {{1, 3, 2}, {10, 2, 3}};
    for (const auto& fall : faelle) {
        CStp stp('K', fall.code);
        auto layout = Gefuellt(stp, m_Schule.k1a);
        EXPECT_EQ(Unterrichte(*layout, 1, 1), std::vector<CUnt*>{&unt}) << fall.code;
        EXPECT_EQ(Unterrichte(*layout, fall.zeile, fall.spalte), std::vector<CUnt*>{&unt}) << fall.code;
        // Two placed hours, one open.
        EXPECT_EQ(layout->m_AktEintrag.nGesetzt, 2) << fall.code;
        EXPECT_EQ(layout->m_AktEintrag.nOffen, 1) << fall.code;
    }
    // Another class's timetable stays empty.
    CStp stp('K', 1);
    auto andere = Gefuellt(stp, m_Schule.k1b);
    EXPECT_TRUE(Unterrichte(*andere, 1, 1).empty());
}

TEST_F(StpFuellenTest, FillsOnlyWhenTheElementChanged)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    Platziere(unt, 0, Slot(1, 1));
    CStp stp('K', 1);
    auto layout = Gefuellt(stp, m_Schule.k1a);
    Platziere(unt, 1, Slot(1, 2));
    EXPECT_EQ(layout->Fill(), m_Schule.k1a);
    EXPECT_TRUE(Unterrichte(*layout, 2, 1).empty());
    layout->m_pLetztesElement = nullptr;
    layout->Fill();
    EXPECT_EQ(Unterrichte(*layout, 2, 1), std::vector<CUnt*>{&unt});
}

TEST_F(StpFuellenTest, HalfPeriodPlacementsCountInHalves)
{
    CUnt& a = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    CUnt& b = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}});
    Platziere(a, 0, Slot(1, 1)).m_nFlags = CUntStd::kErsteHaelfte;
    CStp stp('K', 1);
    auto layout = Gefuellt(stp, m_Schule.k1a);
    EXPECT_EQ(layout->m_AktEintrag.nGesetzt, 0);
    EXPECT_TRUE(layout->m_AktEintrag.bGesetztHalb);

    // A second half in the same cell makes one whole hour.
    Platziere(b, 0, Slot(1, 1)).m_nFlags = CUntStd::kZweiteHaelfte;
    layout->m_pLetztesElement = nullptr;
    layout->Fill();
    EXPECT_EQ(layout->m_AktEintrag.nGesetzt, 1);
    EXPECT_FALSE(layout->m_AktEintrag.bGesetztHalb);
    EXPECT_EQ(Unterrichte(*layout, 1, 1), (std::vector<CUnt*>{&a, &b}));
}

// A printout that leaves out empty rows keeps the rows whose cells hold
// lessons.
TEST_F(StpFuellenTest, PrintedEmptyRowsAreTheRowsWithoutLessons)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    Platziere(unt, 0, Slot(2, 3));
    Platziere(unt, 1, Slot(5, 6));
    CStp stp('K', 1);
    stp.SetFlag(CStp::kLeereZeilenWeg, true);
    auto layout = Gefuellt(stp, m_Schule.k1a);
    layout->m_nFlags |= CStpLayout::kDrucken;
    layout->m_nSpaltenProSeite = layout->m_nSpalten;
    layout->SammleLeereZeilen();
    EXPECT_EQ(layout->m_aLeereZeilen, (std::vector<int>{1, 2, 4, 5}));
    // A column band without Friday leaves out the sixth row too.
    layout->m_nSpaltenProSeite = 4;
    layout->SammleLeereZeilen();
    EXPECT_EQ(layout->m_aLeereZeilen, (std::vector<int>{1, 2, 4, 5, 6}));
}

TEST_F(StpFuellenTest, RoomTimetableShowsOnlyPlacementsInThatRoom)
{
    CUnt& zwei = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101},
                              {m_Schule.sp, {m_Schule.k1a}, m_Schule.maier, m_Schule.r102}});
    Platziere(zwei, 0, Slot(3, 2));
    CUnt& eins = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.schmidt, m_Schule.r101}});
    Platziere(eins, 0, Slot(3, 3));
    // The lesson list puts every lesson in every room's list; the
    // placement's rooms decide.
    for (CRaum* raum : {m_Schule.r101, m_Schule.r102, m_Schule.turnhalle}) raum->m_apUnterrichte = {&zwei, &eins};

    CStp stp('R', 1);
    auto r101 = Gefuellt(stp, m_Schule.r101);
    EXPECT_EQ(Unterrichte(*r101, 2, 3), std::vector<CUnt*>{&zwei});
    EXPECT_EQ(Unterrichte(*r101, 3, 3), std::vector<CUnt*>{&eins});
    auto r102 = Gefuellt(stp, m_Schule.r102);
    EXPECT_EQ(Unterrichte(*r102, 2, 3), std::vector<CUnt*>{&zwei});
    EXPECT_TRUE(Unterrichte(*r102, 3, 3).empty());
    auto halle = Gefuellt(stp, m_Schule.turnhalle);
    EXPECT_TRUE(Unterrichte(*halle, 2, 3).empty());
}

TEST_F(StpFuellenTest, ClassGroupShowsTheLessonsOfAllItsClassesOnce)
{
    m_Schule.k1a->m_strHauptklasse = "1ab";
    m_Schule.k1b->m_strHauptklasse = "1ab";
    CUnt& nurB = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1b}, m_Schule.hugo}});
    Platziere(nurB, 0, Slot(1, 1));
    CUnt& beide = NeuerUnt(2, {{m_Schule.sp, {m_Schule.k1a, m_Schule.k1b}, m_Schule.maier}});
    Platziere(beide, 0, Slot(1, 2));
    CUnt& andere = NeuerUnt(3, {{m_Schule.ma, {m_Schule.k2a}, m_Schule.schmidt}});
    Platziere(andere, 0, Slot(1, 3));

    CStp stp('K', 1);
    auto layout = Gefuellt(stp, m_Schule.k1a);
    EXPECT_EQ(Unterrichte(*layout, 1, 1), std::vector<CUnt*>{&nurB});
    EXPECT_EQ(Unterrichte(*layout, 2, 1), std::vector<CUnt*>{&beide});
    EXPECT_TRUE(Unterrichte(*layout, 3, 1).empty());
    EXPECT_EQ(layout->m_AktEintrag.nGesetzt, 2);
    EXPECT_EQ(layout->m_apGruppenMitglieder, std::vector<CKla*>{m_Schule.k1b});

    // A single printed element of the group shows only its own lessons.
    CStpLayout einzeln(stp);
    einzeln.Build(stp);
    einzeln.m_pElement = m_Schule.k1a;
    einzeln.m_nFlags |= CStpLayout::kDrucken | CStpLayout::kEinElement;
    einzeln.Fill();
    EXPECT_TRUE(Unterrichte(einzeln, 1, 1).empty());
}

TEST_F(StpFuellenTest, StudentTimetableShowsCoursesAndClassLessonsWithoutStudentList)
{
    auto* student = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    student->m_pKlasse = m_Schule.k1a;
    CUnt& gewaehlt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    gewaehlt.m_pSchueler = std::make_unique<CUntSchueler>();
    gewaehlt.m_pSchueler->m_apStudenten = {student};
    CUnt& anderer = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}});
    anderer.m_pSchueler = std::make_unique<CUntSchueler>();
    CUnt& klasse = NeuerUnt(3, {{m_Schule.sp, {m_Schule.k1a}, m_Schule.schmidt}});
    student->m_apUnterrichte = {&gewaehlt};
    Platziere(gewaehlt, 0, Slot(1, 1));
    Platziere(anderer, 0, Slot(1, 2));
    Platziere(klasse, 0, Slot(1, 3));

    CStp stp('T', 1);
    auto layout = Gefuellt(stp, student);
    EXPECT_EQ(Unterrichte(*layout, 1, 1), std::vector<CUnt*>{&gewaehlt});
    EXPECT_TRUE(Unterrichte(*layout, 2, 1).empty());
    EXPECT_EQ(Unterrichte(*layout, 3, 1), std::vector<CUnt*>{&klasse});
    EXPECT_EQ(layout->m_AktEintrag.nGesetzt, 2);
}

// With two periods a student's timetable shows the courses of its choices
// of the current period, also one whose student list does not hold it.
TEST_F(StpFuellenTest, WithTwoPeriodsTheStudentTimetableShowsTheChosenCoursesOfTheCurrentPeriod)
{
    SetPeriodenZahl(2);
    SetAktuellePeriode(0);
    auto* student = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    student->m_pKlasse = m_Schule.k1a;
    CUnt& hier = NeuerUnt(1, {{m_Schule.de, {m_Schule.k2a}, m_Schule.hugo}});
    hier.m_pSchueler = std::make_unique<CUntSchueler>();
    CUnt& dort = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k2a}, m_Schule.maier}});
    dort.m_pSchueler = std::make_unique<CUntSchueler>();
    dort.m_nPeriode = 1;
    CUnt& geloescht = NeuerUnt(3, {{m_Schule.sp, {m_Schule.k2a}, m_Schule.schmidt}});
    geloescht.m_pSchueler = std::make_unique<CUntSchueler>();
    geloescht.m_nFlags2 |= CUnt::kGeloescht;
    for (CUnt* kurs : {&hier, &dort, &geloescht}) student->AddWahl(-1)->m_pKurs = kurs;
    student->m_apWahlenPerioden[1]->m_nPeriode = 1;
    Platziere(hier, 0, Slot(1, 1));
    Platziere(dort, 0, Slot(1, 2));
    Platziere(geloescht, 0, Slot(1, 3));

    // The timetable of the school year, and the week of a date, which takes
    // the chosen courses of every period.
    CStp stp('T', 1);
    stp.m_nVonTag = AktuellesSchuljahr().m_Beginn.GetTag();
    stp.m_nBisTag = AktuellesSchuljahr().m_Ende.GetTag();
    auto layout = Gefuellt(stp, student);
    EXPECT_EQ(Unterrichte(*layout, 1, 1), std::vector<CUnt*>{&hier});
    EXPECT_TRUE(Unterrichte(*layout, 2, 1).empty());
    EXPECT_TRUE(Unterrichte(*layout, 3, 1).empty());
    CStp woche('T', 1);
    auto wochenPlan = Gefuellt(woche, student);
    EXPECT_EQ(Unterrichte(*wochenPlan, 2, 1), std::vector<CUnt*>{&dort});
    EXPECT_TRUE(Unterrichte(*wochenPlan, 3, 1).empty());
    SetPeriodenZahl(1);
}

TEST_F(StpFuellenTest, OverviewFillsOneColumnPerElement)
{
    CUnt& a = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    Platziere(a, 0, Slot(2, 1));
    CUnt& b = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}});
    Platziere(b, 0, Slot(2, 1));
    CStp stp('L', 30);
    CStpLayout filter(stp);
    const int anzahl = 3;
    for (CLe* le : {m_Schule.hugo, m_Schule.maier, m_Schule.schmidt}) EXPECT_TRUE(filter.AddOverviewElement(le, anzahl, 0));
    EXPECT_FALSE(filter.AddOverviewElement(nullptr, anzahl, 0));
    // The build takes the same three teachers from the teacher list.
    CStpLayout layout(stp);
    layout.Build(stp);
    ASSERT_EQ(layout.Eintraege().size(), 3U);
    EXPECT_EQ(layout.Eintraege()[1].pElement, m_Schule.maier);
    layout.m_pElement = m_Schule.hugo;
    layout.Fill();
    ASSERT_EQ(layout.m_nSpalten, 3);
    EXPECT_EQ(Unterrichte(layout, Slot(2, 1), 1), std::vector<CUnt*>{&a});
    EXPECT_EQ(Unterrichte(layout, Slot(2, 1), 2), std::vector<CUnt*>{&b});
    EXPECT_TRUE(Unterrichte(layout, Slot(2, 1), 3).empty());
    EXPECT_EQ(layout.Eintraege()[0].nGesetzt, 1);
    EXPECT_EQ(layout.Eintraege()[2].nGesetzt, 0);
    // The overview kind is filled once.
    EXPECT_EQ(layout.m_cUebersichtArt, 'L');
}

TEST_F(StpFuellenTest, WeekOverviewFillsOneWeekPerColumn)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    Platziere(unt, 0, Slot(1, 2));
    CStp stp('K', 11);
    const int ersteWoche = AktuellesSchuljahr().m_ErsteWoche.GetTag();
    stp.m_nVonTag = ersteWoche;
    stp.m_nBisTag = ersteWoche + 20;
    CStpLayout layout(stp);
    layout.Build(stp);
    layout.m_pElement = m_Schule.k1a;
    layout.Fill();
    ASSERT_EQ(layout.m_nSpalten, 3);
    ASSERT_EQ(layout.Eintraege().size(), 3U);
    for (int woche = 1; woche <= 3; ++woche) {
        EXPECT_EQ(Unterrichte(layout, Slot(1, 2), woche), std::vector<CUnt*>{&unt}) << woche;
        EXPECT_TRUE(Unterrichte(layout, Slot(1, 1), woche).empty()) << woche;
        EXPECT_EQ(layout.Eintraege()[static_cast<std::size_t>(woche - 1)].nGesetzt, 1) << woche;
        EXPECT_EQ(layout.Eintraege()[static_cast<std::size_t>(woche - 1)].nOffen, 1) << woche;
    }
}

TEST_F(StpFuellenTest, OverviewFilterLeavesOutDeletedAndHiddenClasses)
{
    CStp stp('K', 20);
    CStpLayout layout(stp);
    m_Schule.k1b->m_nFlags1 |= CElement::kNichtDrucken;
    // A hidden class is shown when it is the only element given.
    EXPECT_TRUE(layout.AddOverviewElement(m_Schule.k1b, 1, 0));
    EXPECT_NE(layout.m_nFlags & CStpLayout::kEinElement, 0);
    CStpLayout viele(stp);
    EXPECT_TRUE(viele.AddOverviewElement(m_Schule.k1a, 3, 0));
    EXPECT_FALSE(viele.AddOverviewElement(m_Schule.k1b, 3, 0));
    m_Schule.k2a->m_nFlags2 |= CElement::kGeloescht;
    EXPECT_FALSE(viele.AddOverviewElement(m_Schule.k2a, 3, 0));
    ASSERT_EQ(viele.Eintraege().size(), 1U);
    EXPECT_EQ(viele.Eintraege()[0].pElement, m_Schule.k1a);
}

TEST_F(StpFuellenTest, OverviewShowsOnlyTheCurrentDepartment)
{
    CStp stp('K', 20);
    auto* abt = static_cast<CAbt*>(fixture::NeuesElement('M', "OS"));
    m_Schule.k1a->m_pAbt = abt;
    CStpLayout alle(stp);
    EXPECT_TRUE(alle.AddOverviewElement(m_Schule.k1b, 3, 0)) << "no current department";
    SetAktAbteilung(abt);
    CStpLayout layout(stp);
    EXPECT_TRUE(layout.AddOverviewElement(m_Schule.k1a, 3, 0));
    EXPECT_FALSE(layout.AddOverviewElement(m_Schule.k1b, 3, 0));
    ASSERT_EQ(layout.Eintraege().size(), 1U);
    EXPECT_EQ(layout.Eintraege()[0].pElement, m_Schule.k1a);
}

// The per-slot lists follow the time grid: the largest grid the tests can
// build (8 days of 50 periods) places its last slot like a small one. An
// eighth day has no date in a calendar week, so the fill here searches
// without a shown range.
TEST_F(StpFuellenTest, LargestGridFillsItsLastSlot)
{
    testenv::SetZeitraster(8, 50);
    ASSERT_EQ(TheZeitraster().GetStunden(), 400);
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    Platziere(unt, 0, Slot(8, 50));
    for (const int code : {1, 10}) {
        CStp stp('K', code);
        auto layout = std::make_unique<CStpLayout>(stp);
        layout->Build(stp);
        layout->SetZeitraum(0, 0);
        layout->m_pElement = m_Schule.k1a;
        layout->Fill();
        const int zeile = code == 1 ? 50 : 8;
        const int spalte = code == 1 ? 8 : 50;
        EXPECT_EQ(layout->m_nZeilen, zeile);
        EXPECT_EQ(layout->m_nSpalten, spalte);
        EXPECT_EQ(Unterrichte(*layout, zeile, spalte), std::vector<CUnt*>{&unt});
        EXPECT_EQ(layout->GetCell(zeile + 1, spalte), nullptr);
    }
}

}  // namespace
