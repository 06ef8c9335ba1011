// Dragging lessons in a class timetable: which timetables may drag, the
// targets the planning grid marks with the arrows they show, the edit check
// that asks to widen a short range, the drop's time threshold, and the
// moves, swaps and displacements the drop performs.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/ziehinfo.h"
#include "model/daten.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "optimiser/besterslot.h"
#include "planning/pdlgstp.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "grid/gridkern.h"
#include "support/testenv.h"
#include "support/zellenpruefung.h"
#include "support/testflaeche.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stplup.h"
#include "timetable/stpzeichnen.h"
#include "timetable/stpziehen.h"
#include "timetable/stpziehpfeile.h"
#include "timetable/stpzelle.h"
#include "model/aenderungsliste.h"
#include "model/verschiebung.h"

namespace {

// The test grid has 6 periods a day: slot = (day - 1) * 6 + period.
constexpr int SlotZiehen(int tag, int periode) { return (tag - 1) * 6 + periode; }
// The drag clock at the press that starts a drag.
constexpr std::int64_t kDruck = 1000;

class StpZiehenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
        testenv::Meldungen().Clear();
        const fixture::Schule& s = m_Schule;
        // 1a: DE (Hugo) Monday 1, MA (Maier) Monday 2; 1b: SP (Hugo)
        // Tuesday 1, MA (Schmidt) Monday 1.
        de = &Neu(1, s.de, s.k1a, s.hugo, SlotZiehen(1, 1));
        ma = &Neu(2, s.ma, s.k1a, s.maier, SlotZiehen(1, 2));
        sp = &Neu(3, s.sp, s.k1b, s.hugo, SlotZiehen(2, 1));
        ma1b = &Neu(4, s.ma, s.k1b, s.schmidt, SlotZiehen(1, 1));
        stp = std::make_unique<CStp>('K', 1);
        stp->m_nVonTag = testenv::Datum(20250901).GetTag();
        stp->m_nBisTag = testenv::Datum(20260630).GetTag();
        layout = std::make_unique<CStpLayout>(*stp);
        TheDaten().SetAktElement(s.k1a);
        layout->Build(*stp);
        layout->m_pElement = s.k1a;
        layout->FitToWindow(0, 0, 100000, -100000, 0);
        layout->Fill();
    }
    void TearDown() override
    {
        layout->EndDrag();
        layout.reset();
        stp.reset();
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }

    static CUnt& Neu(int nummer, CFa* fa, CKla* kla, CLe* le, int stunde)
    {
        CUnt& unt = koppschule::NeuerUnt(nummer, {{fa, {kla}, le}}, 1);
        SetStunde(unt, stunde);
        return unt;
    }

    // Selects the cell of the slot and starts a drag there with a press at
    // kDruck.
    bool Starte(int stunde, bool umschalt = false)
    {
        int zeile = 0;
        int spalte = 0;
        if (!layout->FindSlotCell(stunde, zeile, spalte)) return false;
        layout->SetSelection(zeile, spalte);
        if (!layout->BeginDrag(umschalt, kDruck)) return false;
        layout->Ziehen().bZiehen = true;
        layout->EnsurePlanningGrid().StartZiehen(this);
        return layout->DragEnter() != CStpZiehZustand::kKeine;
    }
    // The drag over the cell of the slot.
    void Ueber(int stunde)
    {
        int zeile = 0;
        int spalte = 0;
        ASSERT_TRUE(layout->SlotToCell(stunde, zeile, spalte));
        layout->DragOver(zeile, spalte);
    }

    CUnt* de = nullptr;
    CUnt* ma = nullptr;
    CUnt* sp = nullptr;
    CUnt* ma1b = nullptr;
    std::unique_ptr<CStp> stp;
    std::unique_ptr<CStpLayout> layout;
};

TEST_F(StpZiehenTest, OnlyClassAndTeacherTimetablesOfSingleLayoutsDrag)
{
    EXPECT_TRUE(layout->CanDrag());
    layout->m_pElement = m_Schule.hugo;
    EXPECT_TRUE(layout->CanDrag());
    layout->m_pElement = m_Schule.r101;
    EXPECT_FALSE(layout->CanDrag());

    CStp uebersicht('K', 20);
    uebersicht.m_nVonTag = stp->m_nVonTag;
    uebersicht.m_nBisTag = stp->m_nBisTag;
    CStpLayout ueberLayout(uebersicht);
    ueberLayout.Build(uebersicht);
    ueberLayout.m_pElement = m_Schule.k1a;
    EXPECT_FALSE(ueberLayout.CanDrag());
}

TEST_F(StpZiehenTest, ShiftClickSelectsWithoutDragging)
{
    TheDaten().m_nAktStunde = 0;
    EXPECT_FALSE(Starte(SlotZiehen(1, 2), true));
    EXPECT_EQ(TheDaten().m_nAktStunde, SlotZiehen(1, 2));
    EXPECT_EQ(layout->Ziehen().pUnt, nullptr);
}

TEST_F(StpZiehenTest, TargetsShowTheirArrows)
{
    ASSERT_TRUE(Starte(SlotZiehen(1, 1)));
    const CPDlgStp& grid = layout->EnsurePlanningGrid();
    const auto pfeile = [] { return VerschiebungsAnzeige().Liste(0); };
    const struct {
        int stunde;
        bool moeglich;
        bool tausch;
        bool verdraengt;
        std::size_t pfeile;
    } faelle[] = {
        {SlotZiehen(1, 3), true, false, false, 1},  // free
        {SlotZiehen(1, 2), true, true, false, 2},   // MA of 1a goes to Monday 1
        {SlotZiehen(2, 1), true, false, true, 1},   // SP of 1b cannot: 1b has MA there
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.stunde);
        const CPDlgSpalte* spalte = grid.GetSpalte(fall.stunde);
        ASSERT_NE(spalte, nullptr);
        EXPECT_EQ(spalte->IstMoeglich(), fall.moeglich);
        EXPECT_EQ(spalte->IstTausch(), fall.tausch);
        EXPECT_EQ(spalte->IstVerdraengung(), fall.verdraengt);
        Ueber(fall.stunde);
        ASSERT_EQ(pfeile().size(), fall.pfeile);
        EXPECT_EQ(pfeile().front().nVon, SlotZiehen(1, 1));
        EXPECT_EQ(pfeile().front().nNach, fall.stunde);
    }
    Ueber(SlotZiehen(1, 3));
    CTestFlaeche flaeche;
    DrawMoveArrows(*layout, flaeche);
    EXPECT_EQ(flaeche.linien.size(), 8U);  // shaft, head and the head's outline
}

// The painter's fill colours.
class CZiehFarbFlaeche : public CTestFlaeche {
public:
    void Fuellen(const CRect& rechteck, std::uint32_t farbe) override
    {
        farben.push_back(farbe);
        CTestFlaeche::Fuellen(rechteck, farbe);
    }
    [[nodiscard]] int Anzahl(std::uint32_t farbe) const
    {
        return static_cast<int>(std::count(farben.begin(), farben.end(), farbe));
    }
    std::vector<std::uint32_t> farben;
};

TEST_F(StpZiehenTest, TheTargetsTakeTheDragColoursWhileTheDragRuns)
{
    const CStpFarben farben;
    ASSERT_TRUE(Starte(SlotZiehen(1, 1)));
    CZiehFarbFlaeche waehrend;
    layout->Zeichnen(waehrend);
    // Tuesday 1 displaces SP; the other free slots and the swap are targets.
    EXPECT_EQ(waehrend.Anzahl(farben.verdraengt), 1);
    EXPECT_GT(waehrend.Anzahl(farben.ziel), 10);
    layout->EndDrag();
    CZiehFarbFlaeche danach;
    layout->Zeichnen(danach);
    EXPECT_EQ(danach.Anzahl(farben.verdraengt), 0);
    EXPECT_EQ(danach.Anzahl(farben.ziel), 0);
}

TEST_F(StpZiehenTest, FixedLessonsAreNoTargets)
{
    ma->m_aStd[0].m_nFlags |= CUntStd::kFixiert;
    ASSERT_TRUE(Starte(SlotZiehen(1, 1)));
    const CPDlgSpalte* spalte = layout->EnsurePlanningGrid().GetSpalte(SlotZiehen(1, 2));
    ASSERT_NE(spalte, nullptr);
    EXPECT_FALSE(spalte->IstMoeglich());
    EXPECT_FALSE(spalte->IstTausch());
    Ueber(SlotZiehen(1, 2));
    EXPECT_TRUE(VerschiebungsAnzeige().Liste(0).empty());
}

TEST_F(StpZiehenTest, ADropActsOnlyLongEnoughAfterThePress)
{
    // Measured from the press, whether the drag left the cell at once or
    // began after the button was held for the drag delay.
    const struct {
        std::int64_t nachMs;
        bool bewegt;
    } faelle[] = {{700, false}, {799, false}, {800, true}, {1500, true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.nachMs);
        // DE goes between Monday 1 and Monday 3.
        const int von = de->m_aStd[0].m_nStunde;
        const int nach = von == SlotZiehen(1, 1) ? SlotZiehen(1, 3) : SlotZiehen(1, 1);
        ASSERT_TRUE(Starte(von));
        Ueber(nach);
        EXPECT_EQ(layout->Drop(kDruck + fall.nachMs), fall.bewegt);
        EXPECT_EQ(de->GetStd(nach) != nullptr, fall.bewegt);
        EXPECT_EQ(de->GetStd(von) == nullptr, fall.bewegt);
        EXPECT_EQ(GetCurrentDrag(), nullptr);
        EXPECT_FALSE(layout->Ziehen().bZiehen);
        layout->m_pLetztesElement = nullptr;
        layout->Fill();
    }
    EXPECT_EQ(de->GetStd(SlotZiehen(1, 3)), nullptr);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(SlotZiehen(1, 1)), de);
}

TEST_F(StpZiehenTest, DroppingOnTheSourceChangesNothing)
{
    ASSERT_TRUE(Starte(SlotZiehen(1, 1)));
    Ueber(SlotZiehen(1, 1));
    EXPECT_FALSE(layout->Drop(kDruck + 900));
    EXPECT_NE(de->GetStd(SlotZiehen(1, 1)), nullptr);
}

TEST_F(StpZiehenTest, ADisplacementAndASwap)
{
    // DE (Hugo) onto Tuesday 1 displaces SP of 1b (Hugo), which cannot go
    // to Monday 1 where 1b has MA.
    ASSERT_TRUE(Starte(SlotZiehen(1, 1)));
    Ueber(SlotZiehen(2, 1));
    ASSERT_TRUE(layout->Drop(kDruck + 900));
    EXPECT_NE(de->GetStd(SlotZiehen(2, 1)), nullptr);
    EXPECT_EQ(de->GetStd(SlotZiehen(1, 1)), nullptr);
    EXPECT_EQ(sp->GetStd(SlotZiehen(2, 1)), nullptr);
    EXPECT_EQ(sp->CountOffeneStd(), 1);
    EXPECT_NE(ma1b->GetStd(SlotZiehen(1, 1)), nullptr);

    // DE back onto Monday 2 swaps with MA of 1a.
    layout->m_pLetztesElement = nullptr;
    layout->Fill();
    ASSERT_TRUE(Starte(SlotZiehen(2, 1)));
    Ueber(SlotZiehen(1, 2));
    ASSERT_TRUE(layout->Drop(kDruck + 900));
    EXPECT_NE(de->GetStd(SlotZiehen(1, 2)), nullptr);
    EXPECT_NE(ma->GetStd(SlotZiehen(2, 1)), nullptr);
    EXPECT_EQ(ma->GetStd(SlotZiehen(1, 2)), nullptr);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(SlotZiehen(2, 1)), ma);
}

// While a lesson is dragged, the magnifier shows what stands at the target:
// the lesson a drop would swap with; the lessons it lists are those of the
// target slot, not of the cell the drag started from.
TEST_F(StpZiehenTest, TheMagnifierShowsTheLessonAtTheTargetWhileDragging)
{
    CGridKern lupenGrid;
    CStpLup lupe(lupenGrid);
    lupe.SetLayout(layout.get());
    lupe.InitGrid();
    layout->m_pLupe = &lupe;
    ASSERT_TRUE(Starte(SlotZiehen(1, 1)));
    Ueber(SlotZiehen(1, 2));
    const auto lektionen = [&lupe] {
        std::vector<const CUnt*> unt;
        for (int zeile = 1; zeile <= lupe.GetLetzteZeile(); ++zeile) {
            const CStpLupZeilen* satz = lupe.GetZeile(zeile);
            if (satz != nullptr && satz->pUnt != nullptr && std::find(unt.begin(), unt.end(), satz->pUnt) == unt.end()) {
                unt.push_back(satz->pUnt);
            }
        }
        return unt;
    };
    EXPECT_EQ(lektionen(), (std::vector<const CUnt*>{ma}));
    EXPECT_EQ(lupe.GetPDlg(), nullptr);
    // Over Tuesday 1 the magnifier shows SP of 1b that stands in Hugo's way.
    Ueber(SlotZiehen(2, 1));
    EXPECT_EQ(lektionen(), (std::vector<const CUnt*>{sp}));
    layout->m_pLupe = nullptr;
}

// A displacement and a swap are each one change: the undo puts every lesson
// they touched back, the redo moves them all again, the cells follow.
TEST_F(StpZiehenTest, EachMoveIsOneStepOfTheUndo)
{
    CAenderungsListe& liste = TheAenderungsListe();
    const auto orte = [this] {
        return std::vector<std::vector<int>>{zellenpruefung::UntSlots(*de), zellenpruefung::UntSlots(*ma),
                                             zellenpruefung::UntSlots(*sp)};
    };
    const auto anfang = orte();
    ASSERT_TRUE(Starte(SlotZiehen(1, 1)));
    Ueber(SlotZiehen(2, 1));
    ASSERT_TRUE(layout->Drop(kDruck + 900));
    const auto verdraengt = orte();
    layout->m_pLetztesElement = nullptr;
    layout->Fill();
    ASSERT_TRUE(Starte(SlotZiehen(2, 1)));
    Ueber(SlotZiehen(1, 2));
    ASSERT_TRUE(layout->Drop(kDruck + 900));
    const auto getauscht = orte();
    ASSERT_NE(getauscht, verdraengt);

    ASSERT_TRUE(liste.Undo(1));
    EXPECT_EQ(orte(), verdraengt);
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");
    ASSERT_TRUE(liste.Undo(1));
    EXPECT_EQ(orte(), anfang);
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");
    EXPECT_TRUE(liste.GetEintraege().empty());

    ASSERT_TRUE(liste.Redo(1));
    EXPECT_EQ(orte(), verdraengt);
    ASSERT_TRUE(liste.Redo(1));
    EXPECT_EQ(orte(), getauscht);
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");
    EXPECT_FALSE(liste.Redo(1));
}

TEST_F(StpZiehenTest, AOneWeekRangeAsksToWidenAndThenAccepts)
{
    stp->m_nVonTag = testenv::Datum(20250915).GetTag();
    stp->m_nBisTag = testenv::Datum(20250921).GetTag();
    layout->Build(*stp);
    layout->m_pElement = m_Schule.k1a;
    layout->FitToWindow(0, 0, 100000, -100000, 0);
    layout->Fill();
    EXPECT_EQ(layout->CheckModify(0), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // A lesson dragged in from a list: the drag runs, but marks nothing and
    // the drop refuses with the question.
    CUnt& neu = koppschule::NeuerUnt(5, {{m_Schule.de, {m_Schule.k1a}, m_Schule.schmidt}}, 1);
    StartDrag(CPDlgStp::kZiehUnverplant, nullptr)->AddObject(&neu, "5");
    StpZiehStartZeit() = 1000;
    ASSERT_NE(layout->DragEnter(), CStpZiehZustand::kKeine);
    Ueber(SlotZiehen(1, 3));
    EXPECT_TRUE(VerschiebungsAnzeige().Liste(0).empty());
    testenv::Meldungen().antwort = IDYES;
    EXPECT_FALSE(layout->Drop(StpZiehStartZeit() + 900));
    testenv::Meldungen().antwort = IDOK;
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("GANZES SCHULJAHR"), std::string::npos);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Soll auf ganzes Schuljahr"), std::string::npos);
    EXPECT_EQ(neu.CountOffeneStd(), 1);
    // Yes made the range the school year: the next drag is accepted.
    EXPECT_EQ(stp->m_nVonTag, testenv::Datum(20250901).GetTag());
    EXPECT_EQ(stp->m_nBisTag, testenv::Datum(20260630).GetTag());
    layout->m_pElement = m_Schule.k1a;
    layout->FitToWindow(0, 0, 100000, -100000, 0);
    layout->Fill();
    EXPECT_EQ(layout->CheckModify(0), 1);
    ASSERT_TRUE(Starte(SlotZiehen(1, 1)));
    Ueber(SlotZiehen(1, 3));
    EXPECT_TRUE(layout->Drop(kDruck + 900));
    EXPECT_NE(de->GetStd(SlotZiehen(1, 3)), nullptr);
}

TEST_F(StpZiehenTest, DragAndDropSwitchedOffIsRefusedWithItsMessage)
{
    TheDaten().m_bStpZiehen = false;
    ASSERT_TRUE(Starte(SlotZiehen(1, 1)));
    Ueber(SlotZiehen(1, 3));
    EXPECT_FALSE(layout->Drop(kDruck + 900));
    TheDaten().m_bStpZiehen = true;
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Drag & Drop unzul"), std::string::npos);
    EXPECT_EQ(de->GetStd(SlotZiehen(1, 3)), nullptr);
    // The refusal sticks: the view no longer starts drags until the check passes.
    TheDaten().m_bStpZiehen = false;
    EXPECT_FALSE(layout->CanDrag());
    TheDaten().m_bStpZiehen = true;
    EXPECT_TRUE(layout->CanDrag());
}

TEST_F(StpZiehenTest, ALessonFromAListIsPlaced)
{
    CUnt& neu = koppschule::NeuerUnt(5, {{m_Schule.de, {m_Schule.k1a}, m_Schule.schmidt}}, 1);
    CDragInfo* zug = StartDrag(CPDlgStp::kZiehUnverplant, nullptr);
    zug->AddObject(&neu, "5");
    StpZiehStartZeit() = 1000;
    ASSERT_NE(layout->DragEnter(), CStpZiehZustand::kKeine);
    Ueber(SlotZiehen(3, 4));
    // A lesson from a list has no source: no arrow.
    EXPECT_TRUE(VerschiebungsAnzeige().Liste(0).empty());
    EXPECT_TRUE(layout->Drop(StpZiehStartZeit() + 900));
    EXPECT_NE(neu.GetStd(SlotZiehen(3, 4)), nullptr);
    EXPECT_EQ(neu.CountOffeneStd(), 0);

    // A lesson without open periods is refused.
    zug = StartDrag(CPDlgStp::kZiehUnverplant, nullptr);
    zug->AddObject(&neu, "5");
    EXPECT_EQ(layout->DragEnter(), CStpZiehZustand::kKeine);
    EndDrag();
}

}  // namespace
