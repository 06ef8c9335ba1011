#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "support/fixture.h"
#include "model/knappheit.h"
#include "model/setzversuch.h"
#include "support/stpelschule.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "support/testenv.h"

namespace {

// The test grid has 6 periods a day: slot = (day - 1) * 6 + period.
constexpr int SlotPlatzierung(int tag, int periode) { return (tag - 1) * 6 + periode; }

class PlatzierungTest : public SchulTest {
protected:
    CUnt& Neu(int stunden, std::initializer_list<CKla*> klassen, std::initializer_list<CLe*> lehrer = {},
              std::initializer_list<CRaum*> raeume = {})
    {
        CUnt& unt = m_Unterrichte.Neu(stunden, klassen, lehrer, raeume);
        unt.m_nRaumStunden = static_cast<std::uint8_t>(stunden);
        return unt;
    }

    // Places the lesson at (day, period) and registers it in its cells.
    static CUntStd* Setze(CUnt& unt, int tag, int periode, int art = 0)
    {
        bool neu = false;
        CUntStd* std = unt.PlaceAt(tag, periode, art, neu);
        if (std != nullptr) unt.RegisterStd(*std, 0);
        return std;
    }

    static std::vector<int> Slots(const CUnt& unt)
    {
        std::vector<int> slots;
        for (int i = 0; i < unt.m_nStunden; ++i) slots.push_back(unt.m_aStd[static_cast<std::size_t>(i)].m_nStunde);
        return slots;
    }

    static const CStpElSlot& Zelle(const CStpEl* element, int slot)
    {
        return element->m_aSlots[static_cast<std::size_t>(slot)];
    }
    static bool Kollision(const CStpEl* element, int slot)
    {
        return (Zelle(element, slot).m_nZustand & CStpElSlot::kKollision) != 0;
    }

    stpelschule::Unterrichte m_Unterrichte;
};

// ---- PlaceAt ---------------------------------------------------------------------

TEST_F(PlatzierungTest, PlaceAtUsesTheEntryOfTheSlotOrTheFirstFreeOne)
{
    CUnt& unt = Neu(2, {m_Schule.k1a});
    bool neu = false;
    CUntStd* erste = unt.PlaceAt(1, 2, 0, neu);
    ASSERT_NE(erste, nullptr);
    EXPECT_TRUE(neu);
    EXPECT_EQ(erste->m_nStunde, SlotPlatzierung(1, 2));
    EXPECT_EQ(unt.m_nOffen, 1);
    EXPECT_EQ(unt.m_aStd.size(), 6U);  // three entries per weekly period

    // The same slot again: the same entry, nothing counted.
    EXPECT_EQ(unt.PlaceAt(1, 2, 0, neu), erste);
    EXPECT_FALSE(neu);
    EXPECT_EQ(unt.m_nOffen, 1);

    ASSERT_NE(unt.PlaceAt(2, 1, 0, neu), nullptr);
    EXPECT_EQ(unt.m_nOffen, 0);
    // Every weekly period placed elsewhere: null, nothing changes.
    EXPECT_EQ(unt.PlaceAt(3, 1, 0, neu), nullptr);
    EXPECT_FALSE(neu);
    EXPECT_EQ(Slots(unt), (std::vector<int>{SlotPlatzierung(1, 2), SlotPlatzierung(2, 1)}));

    // No such day or period.
    for (const auto& [tag, periode] : {std::pair{0, 1}, {6, 1}, {1, 0}, {1, 7}}) {
        EXPECT_EQ(unt.PlaceAt(tag, periode, 0, neu), nullptr) << tag << "/" << periode;
    }
}

TEST_F(PlatzierungTest, TheLastPeriodOfADayTakesALesson)
{
    CUnt& unt = Neu(2, {m_Schule.k1a});
    ASSERT_NE(Setze(unt, 1, 6), nullptr);
    ASSERT_NE(Setze(unt, 5, 6), nullptr);
    EXPECT_EQ(Slots(unt), (std::vector<int>{SlotPlatzierung(1, 6), SlotPlatzierung(5, 6)}));
    EXPECT_EQ(unt.m_nOffen, 0);
    EXPECT_EQ(Zelle(m_Schule.k1a, SlotPlatzierung(1, 6)).m_pUnt, &unt);
    EXPECT_EQ(Zelle(m_Schule.k1a, SlotPlatzierung(5, 6)).m_pUnt, &unt);
}

TEST_F(PlatzierungTest, PlaceAtGivesHalfPeriodLessonsTheirHalf)
{
    CUnt& unt = Neu(2, {m_Schule.k1a});
    bool neu = false;
    // Without letter h the kind is ignored.
    EXPECT_EQ(unt.PlaceAt(1, 1, CUnt::kErsteHaelfte, neu)->m_nFlags & CUntStd::kHaelften, 0);
    unt.m_nFlags |= CUnt::kHalbeStunde;
    EXPECT_EQ(unt.PlaceAt(1, 1, CUnt::kErsteHaelfte, neu)->m_nFlags & CUntStd::kHaelften, CUntStd::kErsteHaelfte);
    EXPECT_EQ(unt.PlaceAt(1, 1, CUnt::kZweiteHaelfte, neu)->m_nFlags & CUntStd::kHaelften, CUntStd::kZweiteHaelfte);
    EXPECT_EQ(unt.PlaceAt(1, 1, 0, neu)->m_nFlags & CUntStd::kHaelften, 0);
}

// ---- Collision hand-over -----------------------------------------------------------

TEST_F(PlatzierungTest, RemovingTheHolderHandsTheCellToTheNextLesson)
{
    CUnt& a = Neu(2, {m_Schule.k1a}, {m_Schule.hugo});
    CUnt& b = Neu(1, {m_Schule.k1a}, {m_Schule.maier});
    CUnt& c = Neu(1, {m_Schule.k1a});
    const int slot = SlotPlatzierung(1, 2);
    Setze(a, 1, 2);
    Setze(a, 1, 3);
    Setze(b, 1, 2);
    Setze(c, 1, 2);
    EXPECT_EQ(Zelle(m_Schule.k1a, slot).m_pUnt, &a);
    EXPECT_TRUE(Kollision(m_Schule.k1a, slot));
    EXPECT_EQ(Zelle(m_Schule.maier, slot).m_pUnt, &b);
    EXPECT_FALSE(Kollision(m_Schule.maier, slot));

    // The holder leaves: b takes the cell; c still collides with it.
    EXPECT_EQ(a.DeleteStd(slot, CUnt::kBereichBleibt), 1);
    EXPECT_EQ(Zelle(m_Schule.k1a, slot).m_pUnt, &b);
    EXPECT_TRUE(Kollision(m_Schule.k1a, slot));
    EXPECT_EQ(Zelle(m_Schule.hugo, slot).m_pUnt, nullptr);
    // a's remaining placement closes up; one period is open again.
    EXPECT_EQ(Slots(a), (std::vector<int>{SlotPlatzierung(1, 3), 0}));
    EXPECT_EQ(a.m_nOffen, 1);
    EXPECT_EQ(a.DeleteStd(slot, 0), 0);

    // A lesson that does not hold the cell leaves: the mark goes, b stays.
    EXPECT_EQ(c.DeleteStd(slot, CUnt::kBereichBleibt), 1);
    EXPECT_EQ(Zelle(m_Schule.k1a, slot).m_pUnt, &b);
    EXPECT_FALSE(Kollision(m_Schule.k1a, slot));

    // The last one leaves a free cell.
    b.DeleteStd(slot, CUnt::kBereichBleibt);
    EXPECT_EQ(Zelle(m_Schule.k1a, slot).m_pUnt, nullptr);
    EXPECT_EQ(Zelle(m_Schule.k1a, slot).m_nZustand, 0U);
}

TEST_F(PlatzierungTest, AThreeWayCollisionLessOneLessonStaysMarked)
{
    CUnt& a = Neu(1, {m_Schule.k1a});
    CUnt& b = Neu(1, {m_Schule.k1a});
    CUnt& c = Neu(1, {m_Schule.k1a});
    const int slot = SlotPlatzierung(2, 4);
    for (CUnt* unt : {&a, &b, &c}) Setze(*unt, 2, 4);
    ASSERT_TRUE(Kollision(m_Schule.k1a, slot));
    // A lesson that does not hold the cell leaves; two still meet there.
    EXPECT_EQ(b.DeleteStd(slot, CUnt::kBereichBleibt), 1);
    EXPECT_EQ(Zelle(m_Schule.k1a, slot).m_pUnt, &a);
    EXPECT_TRUE(Kollision(m_Schule.k1a, slot));
}

TEST_F(PlatzierungTest, DeleteStdMakesTheLessonsRangeCurrentUnlessFlag4)
{
    CZeitbereich bereich;
    CUnt& unt = Neu(1, {m_Schule.k2a});
    unt.m_pZeitbereich = &bereich;
    Setze(unt, 4, 4);
    EXPECT_EQ(unt.DeleteStd(SlotPlatzierung(4, 4), CUnt::kBereichBleibt), 1);
    EXPECT_NE(AktuellesSchuljahr().m_pAktuellerBereich, &bereich);
    Setze(unt, 4, 4);
    EXPECT_EQ(unt.DeleteStd(SlotPlatzierung(4, 4), 0), 1);
    EXPECT_EQ(AktuellesSchuljahr().m_pAktuellerBereich, &bereich);
    EXPECT_EQ(Zelle(m_Schule.k2a, SlotPlatzierung(4, 4)).m_pUnt, nullptr);
}

TEST_F(PlatzierungTest, ASharedRoomGoesToTheOtherLessonWithItsMarks)
{
    CRaum* raum = m_Schule.r101;
    CUnt& a = Neu(1, {m_Schule.k1a}, {}, {raum});
    CUnt& b = Neu(1, {m_Schule.k1b}, {}, {raum});
    const int slot = SlotPlatzierung(2, 4);
    CUntStd* stdA = Setze(a, 2, 4);
    ASSERT_EQ(stdA->SetRaeume(a, 0), 1);
    EXPECT_EQ(stdA->m_apRaeume[0], raum);
    // b is fixed and forced into the planned room: the room is shared.
    bool neu = false;
    CUntStd* stdB = b.PlaceAt(2, 4, 0, neu);
    stdB->m_nFlags |= CUntStd::kFixiert;
    stdB->SetRaeume(b, CUntStd::kRaeumeGeplant);
    b.RegisterStd(*stdB, 0);
    EXPECT_EQ(Zelle(raum, slot).m_pUnt, &a);
    EXPECT_TRUE(Kollision(raum, slot));

    a.DeleteStd(slot, CUnt::kBereichBleibt);
    EXPECT_EQ(Zelle(raum, slot).m_pUnt, &b);
    EXPECT_EQ(Zelle(raum, slot).m_nZustand, CStpElSlot::kFixiert);
    EXPECT_EQ(a.m_aRaumZeilen[0].m_nImRaum, 0);
    EXPECT_EQ(b.m_aRaumZeilen[0].m_nImRaum, 1);
    EXPECT_EQ(a.m_aStd[0].m_apRaeume[0], nullptr);

    // Releasing only the rooms keeps b's placement and its room.
    EXPECT_EQ(b.DeleteStd(slot, CUnt::kNurRaeume), 1);
    EXPECT_EQ(Zelle(raum, slot).m_pUnt, nullptr);
    EXPECT_EQ(b.m_aStd[0].m_nStunde, slot);
    EXPECT_EQ(b.m_aStd[0].m_apRaeume[0], raum);
}

TEST_F(PlatzierungTest, RegisterAllRecountsTheRoomRowsAndUnregisterAllFreesTheCells)
{
    CUnt& unt = Neu(3, {m_Schule.k2a}, {m_Schule.schmidt}, {m_Schule.r101});
    bool neu = false;
    unt.PlaceAt(1, 1, 0, neu)->m_apRaeume = {m_Schule.r102};  // on R101's chain
    unt.PlaceAt(1, 2, 0, neu)->m_apRaeume = {m_Schule.turnhalle};
    unt.m_aStd[2].m_apRaeume = {m_Schule.r101};  // not placed
    unt.RegisterAll(0);
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_nImRaum, 1);
    EXPECT_EQ(unt.m_aStd[2].m_apRaeume[0], nullptr);
    EXPECT_EQ(Zelle(m_Schule.r102, SlotPlatzierung(1, 1)).m_pUnt, &unt);
    EXPECT_EQ(Zelle(m_Schule.schmidt, SlotPlatzierung(1, 2)).m_pUnt, &unt);
    for (int i = 0; i < 2; ++i) EXPECT_NE(unt.m_aStd[static_cast<std::size_t>(i)].m_nFlags & CUntStd::kEingetragen, 0);

    unt.UnregisterAll(0);
    EXPECT_EQ(Zelle(m_Schule.r102, SlotPlatzierung(1, 1)).m_pUnt, nullptr);
    EXPECT_EQ(Zelle(m_Schule.k2a, SlotPlatzierung(1, 2)).m_pUnt, nullptr);
    EXPECT_EQ(unt.m_aStd[0].m_nFlags & CUntStd::kEingetragen, 0);
    // The placements stay.
    EXPECT_EQ(Slots(unt), (std::vector<int>{SlotPlatzierung(1, 1), SlotPlatzierung(1, 2), 0}));
}

// ---- Half periods ------------------------------------------------------------------

TEST_F(PlatzierungTest, TwoHalfPeriodLessonsShareASlot)
{
    CUnt& a = Neu(1, {m_Schule.k1a});
    CUnt& b = Neu(1, {m_Schule.k1a});
    a.m_nFlags |= CUnt::kHalbeStunde;
    b.m_nFlags |= CUnt::kHalbeStunde;
    const int slot = SlotPlatzierung(3, 1);
    int ganze = 0;
    int halbe = 0;
    EXPECT_EQ(a.GetOffeneStd(ganze, halbe), 1);
    EXPECT_EQ(halbe, 1);

    CUntStd* stdA = Setze(a, 3, 1, CUnt::kErsteHaelfte);
    EXPECT_NE(stdA->m_nFlags & CUntStd::kHalbePlatzierung, 0);
    EXPECT_EQ(a.m_nZustand1 & CUnt::kZ1KeineHalbe, 0x08);

    // b in the other half fits; in the same half it does not.
    bool neu = false;
    CUntStd* stdB = b.PlaceAt(3, 1, CUnt::kZweiteHaelfte, neu);
    CSetzVersuch versuch{&b, stdB, m_Schule.k1a, 1, 0};
    // (a's half placement marks the cell; two halves pass that mark.)
    EXPECT_TRUE(versuch.IstFrei());
    stdB->m_nFlags = (stdB->m_nFlags & ~CUntStd::kHaelften) | CUntStd::kErsteHaelfte;
    EXPECT_FALSE(versuch.IstFrei());
    b.PlaceAt(3, 1, CUnt::kZweiteHaelfte, neu);
    b.RegisterStd(*stdB, 0);
    EXPECT_EQ(m_Schule.k1a->GetStundenArt(slot), 2 | 4);

    a.DeleteStd(slot, CUnt::kBereichBleibt);
    EXPECT_EQ(a.m_nZustand1 & CUnt::kZ1KeineHalbe, 0);
    EXPECT_EQ(a.m_aStd[0].m_nFlags & CUntStd::kHaelften, 0);
    EXPECT_EQ(Zelle(m_Schule.k1a, slot).m_pUnt, &b);
    EXPECT_FALSE(Kollision(m_Schule.k1a, slot));
}

TEST_F(PlatzierungTest, OpenPeriodsCountTheHalfPeriod)
{
    struct Fall {
        int stunden;
        bool halbe;
        std::uint8_t zustand1;
        int ganzeErwartet;
        int halbeErwartet;
    };
    const Fall faelle[] = {
        {3, true, 0, 2, 1},
        {3, true, 0x04, 3, 0},  // planning keeps the half together
        {3, false, 0, 3, 0},
        {0, true, 0, 0, 0},
    };
    for (const Fall& fall : faelle) {
        CUnt& unt = Neu(fall.stunden, {m_Schule.k1b});
        if (fall.halbe) unt.m_nFlags |= CUnt::kHalbeStunde;
        unt.m_nZustand1 = fall.zustand1;
        int ganze = -1;
        int halbe = -1;
        EXPECT_EQ(unt.GetOffeneStd(ganze, halbe), fall.stunden);
        EXPECT_EQ(ganze, fall.ganzeErwartet);
        EXPECT_EQ(halbe, fall.halbeErwartet);
    }
}

// The minute timetable is on while it lives.
struct MinutenStundenplan {
    MinutenStundenplan() { GetZeitrasterSchalter().bMinutenDaten = true; }
    ~MinutenStundenplan() { GetZeitrasterSchalter().bMinutenDaten = false; }
    MinutenStundenplan(const MinutenStundenplan&) = delete;
    MinutenStundenplan& operator=(const MinutenStundenplan&) = delete;
};

TEST_F(PlatzierungTest, MinuteTimetableCountsPlannedMinutes)
{
    const MinutenStundenplan minuten;
    CUnt& unt = Neu(2, {m_Schule.k1a});
    int ganze = 0;
    int halbe = 0;
    EXPECT_EQ(unt.GetOffeneStd(ganze, halbe), 0);
    unt.m_pMinStd = std::make_unique<CUntStdListe>();
    EXPECT_EQ(unt.GetOffeneStd(ganze, halbe), 0);
    unt.m_pMinStd->m_nMinuten = 90;
    CUntStd eintrag;
    eintrag.m_nTag = 2;
    eintrag.m_nBeginn = 60;  // 8:00
    eintrag.m_nLaenge = 9;   // 45 minutes
    CUntStd& std = unt.m_pMinStd->Add(eintrag);
    unt.m_pMinStd->Add();  // no day: not placed
    EXPECT_EQ(unt.GetOffeneStd(ganze, halbe), 45);

    EXPECT_EQ(unt.FindStdBySlot(2, 0), &std);
    EXPECT_EQ(unt.FindStdBySlot(2, 65), &std);
    EXPECT_EQ(unt.FindStdBySlot(2, 69), nullptr);
    EXPECT_EQ(unt.FindStdOverlap(2, 50, 11), &std);
    EXPECT_EQ(unt.FindStdOverlap(2, 50, 10), nullptr);
    EXPECT_EQ(std.GetText(), "Di 0800");
    EXPECT_EQ(unt.SetStunden(1, 1, 1), 3);
}

// ---- Entries -----------------------------------------------------------------------

TEST_F(PlatzierungTest, SetStundenSortStdAndTheIteration)
{
    CUnt& unt = Neu(3, {m_Schule.k1a});
    // A run past the end of the week places nothing.
    EXPECT_EQ(unt.SetStunden(5, 6, 2), 2);
    EXPECT_EQ(unt.SetStunden(9, 1, 1), 2);
    EXPECT_EQ(Slots(unt), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(unt.SetStunden(2, 6, 1), 0);
    EXPECT_EQ(unt.SetStunden(1, 5, 4), 1);  // two free entries for four slots
    EXPECT_EQ(Slots(unt), (std::vector<int>{12, 5, 6}));

    unt.m_aStd[2].m_nStunde = 0;
    unt.SortStd();
    EXPECT_EQ(Slots(unt), (std::vector<int>{5, 12, 0}));

    CUntStdIter iter(unt);
    std::vector<int> platziert;
    while (const CUntStd* std = iter.Next(CUntStdIter::kNurPlatzierte)) platziert.push_back(std->m_nStunde);
    EXPECT_EQ(platziert, (std::vector<int>{5, 12}));
    CUntStdPos pos;
    EXPECT_EQ(unt.NextStd(pos, CUnt::kStdStart), nullptr);
    int alle = 0;
    while (unt.NextStd(pos, 0) != nullptr) ++alle;
    EXPECT_EQ(alle, 3);

    EXPECT_EQ(unt.GetPlaziertAnzahl(0), 0);  // nothing counted as placed: all open
    EXPECT_EQ(unt.GetPlaziertAnzahl(2), 2);
    EXPECT_TRUE(unt.IsNachbarPlaziert(6));
    EXPECT_FALSE(unt.IsNachbarPlaziert(13));  // slot 12 ends day 2
    EXPECT_FALSE(unt.HasDoppelStd());
}

TEST_F(PlatzierungTest, ResetStdRecountsTheRoomRows)
{
    CUnt& unt = Neu(3, {m_Schule.k1a}, {}, {m_Schule.r101});
    unt.m_aStd.resize(9);
    for (int i = 0; i < 4; ++i) {
        unt.m_aStd[static_cast<std::size_t>(i)].m_nStunde = static_cast<std::int16_t>(i + 1);
        unt.m_aStd[static_cast<std::size_t>(i)].m_apRaeume = {i == 1 ? m_Schule.turnhalle : m_Schule.r102};
    }
    // Two weekly periods now; the room periods follow them.
    unt.m_nStunden = 2;
    unt.m_nLeer |= CUnt::kLeerRaumStunden;
    unt.ResetStd();
    EXPECT_EQ(unt.m_aStd.size(), 6U);
    EXPECT_EQ(unt.m_nRaumStunden, 2);
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_nImRaum, 1);
    EXPECT_EQ(unt.m_aStd[2].m_nStunde, 0);
    EXPECT_EQ(unt.m_aStd[3].m_nStunde, 0);
}

TEST_F(PlatzierungTest, ClearStundenPreparesTheLessonBeingReadOnce)
{
    CUnt& unt = Neu(2, {m_Schule.k1a}, {}, {m_Schule.r101, m_Schule.r101});
    unt.m_aStd[0].m_nStunde = 4;
    unt.m_nOffen = 0;
    unt.m_cFolgeKla = ' ';
    unt.m_cFolgeLe = '3';
    unt.ClearStunden();
    EXPECT_EQ(unt.m_aStd.size(), 6U);
    EXPECT_EQ(Slots(unt), (std::vector<int>{0, 0}));
    EXPECT_EQ(unt.m_nOffen, 2);
    // The two rows of one planned room merge; each entry has a room per row.
    EXPECT_EQ(unt.m_aRaumZeilen.size(), 1U);
    EXPECT_EQ(unt.m_aStd[0].m_apRaeume.size(), 1U);
    EXPECT_EQ(unt.m_cFolgeKla, 0);
    EXPECT_EQ(unt.m_nZustand1 & (CUnt::kZ1FolgeKlaLeer | CUnt::kZ1FolgeLeLeer), CUnt::kZ1FolgeKlaLeer);

    // A second placement record of the same lesson keeps what the first set.
    bool neu = false;
    unt.PlaceAt(1, 1, 0, neu);
    unt.ClearStunden();
    EXPECT_EQ(Slots(unt), (std::vector<int>{SlotPlatzierung(1, 1), 0}));
}

TEST_F(PlatzierungTest, RebuildOccupancyFollowsTheCurrentRange)
{
    CZeitbereich vorher;
    CZeitbereich nachher;
    CUnt& geht = Neu(1, {m_Schule.k1a});
    CUnt& kommt = Neu(1, {m_Schule.k1a});
    CUnt& bleibt = Neu(1, {m_Schule.k1b});
    geht.m_pZeitbereich = &vorher;
    kommt.m_pZeitbereich = &nachher;
    geht.m_nNummer = 1;
    kommt.m_nNummer = 2;
    bleibt.m_nNummer = 3;
    const int slot = SlotPlatzierung(2, 2);
    Setze(geht, 2, 2);
    bool neu = false;
    kommt.PlaceAt(2, 2, 0, neu);
    bleibt.PlaceAt(2, 3, 0, neu);
    EXPECT_EQ(Zelle(m_Schule.k1a, slot).m_pUnt, &geht);

    // The range changes: one lesson leaves it, the other comes into it.
    vorher.m_wFlags = CZeitbereich::kVerlassen;
    nachher.m_wFlags = CZeitbereich::kBetreten | CZeitbereich::kAktGemeinsam;
    CUntListe& liste = TheUntListe();
    liste.m_apPlanListe = {&geht, &kommt, &bleibt};
    liste.RebuildOccupancy(0);
    EXPECT_EQ(Zelle(m_Schule.k1a, slot).m_pUnt, &kommt);
    EXPECT_FALSE(Kollision(m_Schule.k1a, slot));
    EXPECT_NE(kommt.m_aStd[0].m_nFlags & CUntStd::kEingetragen, 0);
    // A lesson without a range stays active: its cells are written.
    EXPECT_EQ(Zelle(m_Schule.k1b, SlotPlatzierung(2, 3)).m_pUnt, &bleibt);
    liste.m_apPlanListe.clear();
}

TEST_F(PlatzierungTest, ALessonWithoutRangeGetsOneAndStaysOnlyWhileItSharesTheCurrentRange)
{
    testenv::SetSchuljahr(20230901, 20240731);
    const auto datum = [](const char* text) { return DatumFromText(text, 4); };
    CZeitbereich herbst;
    herbst.m_Von = datum("20230901");
    herbst.m_Bis = datum("20231222");
    herbst.MakeCurrent(1);
    CUnt& ganzesJahr = Neu(1, {m_Schule.k1a});
    CUnt& fruehling = Neu(1, {m_Schule.k1b});
    ganzesJahr.m_nNummer = 1;
    fruehling.m_nNummer = 2;
    fruehling.m_VonDatum = datum("20240301");
    fruehling.m_BisDatum = datum("20240531");
    fruehling.m_nLeer &= static_cast<std::uint8_t>(~(CUnt::kLeerVon | CUnt::kLeerBis));
    Setze(ganzesJahr, 1, 1);
    Setze(fruehling, 1, 1);
    const int slot = SlotPlatzierung(1, 1);

    CUntListe& liste = TheUntListe();
    liste.m_apPlanListe = {&ganzesJahr, &fruehling};
    liste.RebuildOccupancy(0);
    ASSERT_NE(ganzesJahr.m_pZeitbereich, nullptr);
    ASSERT_NE(fruehling.m_pZeitbereich, nullptr);
    // The range made now is compared with the current one at once, so the
    // lesson that shares it keeps its cell and counts at the slot.
    EXPECT_NE(ganzesJahr.m_pZeitbereich->m_wFlags & CZeitbereich::kAktGemeinsam, 0);
    EXPECT_EQ(Zelle(m_Schule.k1a, slot).m_pUnt, &ganzesJahr);
    CUntAnStunde anStunde;
    m_Schule.k1a->GetUntAnStunde(anStunde, slot);
    EXPECT_EQ(anStunde.GetAnzahl(), 1);
    // The spring lesson is not held in autumn.
    EXPECT_EQ(fruehling.m_pZeitbereich->m_wFlags & CZeitbereich::kAktGemeinsam, 0);
    EXPECT_EQ(Zelle(m_Schule.k1b, slot).m_pUnt, nullptr);
    liste.m_apPlanListe.clear();
    ganzesJahr.m_pZeitbereich = fruehling.m_pZeitbereich = nullptr;  // the school year's list owns them
    testenv::SetSchuljahr(0, 0);
}

TEST_F(PlatzierungTest, CellsCountTheirLessonsThroughRebuildsAndHandOvers)
{
    CUnt& a = Neu(1, {m_Schule.k1a});
    CUnt& b = Neu(1, {m_Schule.k1a});
    CUnt& c = Neu(1, {m_Schule.k1a});
    const int slot = SlotPlatzierung(3, 2);
    for (CUnt* unt : {&a, &b, &c}) {
        unt->m_nNummer = static_cast<int>(unt == &a ? 1 : unt == &b ? 2 : 3);
        Setze(*unt, 3, 2);
    }
    const CStpElSlotArray& zellen = m_Schule.k1a->m_aSlots;
    EXPECT_EQ(zellen.GetAnzahl(slot), 3);

    // Every lesson stays active: the rebuilds write the cells again and
    // count nobody twice.
    CUntListe& liste = TheUntListe();
    liste.m_apPlanListe = {&a, &b, &c};
    liste.RebuildOccupancy(0);
    liste.RebuildOccupancy(0);
    EXPECT_EQ(zellen.GetAnzahl(slot), 3);
    EXPECT_EQ(Zelle(m_Schule.k1a, slot).m_pUnt, &a);

    // The holder leaves: the next lesson takes the cell, the mark stays
    // while two are left.
    a.DeleteStd(slot, CUnt::kBereichBleibt);
    EXPECT_EQ(Zelle(m_Schule.k1a, slot).m_pUnt, &b);
    EXPECT_TRUE(Kollision(m_Schule.k1a, slot));
    EXPECT_EQ(zellen.GetAnzahl(slot), 2);
    c.DeleteStd(slot, CUnt::kBereichBleibt);
    EXPECT_EQ(Zelle(m_Schule.k1a, slot).m_pUnt, &b);
    EXPECT_FALSE(Kollision(m_Schule.k1a, slot));
    EXPECT_EQ(zellen.GetAnzahl(slot), 1);
    b.DeleteStd(slot, CUnt::kBereichBleibt);
    EXPECT_EQ(zellen.GetAnzahl(slot), 0);
    EXPECT_TRUE(zellen.GetWeitere().empty());
    liste.m_apPlanListe.clear();
}

// ---- Blocks --------------------------------------------------------------------------

TEST_F(PlatzierungTest, NextBlockLength)
{
    struct Fall {
        int stunden;
        int offen;
        std::vector<std::uint8_t> bloecke;
        int doppelMin;
        int erwartet;
    };
    const Fall faelle[] = {
        {4, 4, {3}, 0, 3},
        {4, 1, {3}, 0, 1},
        {5, 2, {3}, 0, 1},
        {5, 2, {3}, 1, 2},  // one double period required
        {4, 4, {}, 2, 2},
        {4, 0, {}, 2, 0},
    };
    for (const Fall& fall : faelle) {
        CUnt& unt = Neu(fall.stunden, {m_Schule.k1a});
        unt.m_nOffen = static_cast<std::uint8_t>(fall.offen);
        unt.m_aBloecke = fall.bloecke;
        unt.m_nDoppelMin = static_cast<std::uint8_t>(fall.doppelMin);
        EXPECT_EQ(unt.GetNaechsteBlockLaenge(), fall.erwartet) << fall.stunden << "/" << fall.offen;
    }
}

TEST_F(PlatzierungTest, GetBloecke)
{
    int laenge = 0;
    int anzahl = 0;
    // Letter C with 5 open periods: two double periods.
    CUnt& c = Neu(5, {m_Schule.k1a});
    c.m_nFlags |= CUnt::kBloecke;
    EXPECT_EQ(c.GetBloecke(laenge, anzahl), 2);
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(c.m_nDoppelMin, 2);
    EXPECT_EQ(c.m_nDoppelMax, 2);
    // A half-period lesson goes as one block.
    CUnt& h = Neu(4, {m_Schule.k1a});
    h.m_nFlags |= CUnt::kHalbeStunde;
    EXPECT_EQ(h.GetBloecke(laenge, anzahl), 4);
    EXPECT_EQ(anzahl, 1);
    EXPECT_EQ(h.m_aBloecke, std::vector<std::uint8_t>{4});
    // Otherwise single periods.
    CUnt& einzeln = Neu(3, {m_Schule.k1a});
    EXPECT_EQ(einzeln.GetBloecke(laenge, anzahl), 1);
    EXPECT_EQ(anzahl, 3);
}

TEST_F(PlatzierungTest, CheckBloecke)
{
    CUnt& unt = Neu(6, {m_Schule.k1a});
    unt.m_aBloecke = {2, 1, 2, 4};
    EXPECT_EQ(unt.CheckBloecke(0), 0);
    EXPECT_EQ(unt.m_aBloecke, std::vector<std::uint8_t>{4});
    EXPECT_EQ(unt.m_nDoppelMin, 2);
    EXPECT_EQ(unt.m_nDoppelMax, 2);
    EXPECT_EQ(unt.m_nLeer & (CUnt::kLeerDoppelMin | CUnt::kLeerDoppelMax), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);

    // A sum above the weekly periods raises them.
    testenv::Meldungen().Clear();
    unt.m_aBloecke = {3, 5};
    EXPECT_EQ(unt.CheckBloecke(0), 0);
    EXPECT_EQ(unt.m_nStunden, 8);
    EXPECT_EQ(unt.m_aBloecke, (std::vector<std::uint8_t>{5, 3}));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);

    // Above 50: refused, the weekly periods stay.
    testenv::Meldungen().Clear();
    unt.m_aBloecke = {25, 26};
    EXPECT_EQ(unt.CheckBloecke(0), 1);
    EXPECT_EQ(unt.m_nStunden, 8);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
}

// ---- Day loads, weights, the placement test ---------------------------------------------

TEST_F(PlatzierungTest, RankDaysAndUpdateLoad)
{
    CZeitraster& raster = TheZeitraster();
    const std::uint16_t lasten[] = {5, 3, 3, 8, 0};
    for (int tag = 1; tag <= 5; ++tag) raster.m_aTage[static_cast<std::size_t>(tag)].m_nLast = lasten[tag - 1];
    RankDays();
    std::vector<int> schritte;
    for (int tag = 1; tag <= 5; ++tag) schritte.push_back(raster.m_aTage[static_cast<std::size_t>(tag)].m_nLastSchritt);
    EXPECT_EQ(schritte, (std::vector<int>{1, 0, 0, 1, 0}));

    // Two teachers and a class placed on day 5 (load 0): the slot carries
    // one, the day three.
    raster.m_aTage[2].m_nLast = static_cast<std::uint16_t>(-2);  // a negative load keeps its step
    raster.m_aTage[2].m_nLastSchritt = 7;
    CUnt& unt = Neu(2, {m_Schule.k1a}, {m_Schule.hugo, m_Schule.maier});
    bool neu = false;
    unt.PlaceAt(5, 1, 0, neu)->UpdateLoad(unt);
    EXPECT_EQ(unt.m_nOffen, 0);  // PlaceAt and UpdateLoad both count
    EXPECT_EQ(raster.GetStunde(SlotPlatzierung(5, 1))->m_nLast, 1);
    EXPECT_EQ(raster.m_aTage[5].m_nLast, 3);
    // Loads 5, -2, 3, 8, 3: 3 -> 0, 5 -> 0, 8 -> 1.
    schritte.clear();
    for (int tag = 1; tag <= 5; ++tag) schritte.push_back(raster.m_aTage[static_cast<std::size_t>(tag)].m_nLastSchritt);
    EXPECT_EQ(schritte, (std::vector<int>{0, 7, 0, 1, 0}));
}

TEST_F(PlatzierungTest, Knappheit)
{
    const int faelle[][3] = {{60, 0, 127}, {60, 2, 37}, {60, 10, 8}, {60, 21, 7}, {30, 1, 33}, {60, -1, 127}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(Knappheit(static_cast<std::int16_t>(fall[0]), static_cast<std::int16_t>(fall[1])), fall[2])
            << fall[0] << "/" << fall[1];
    }
}

TEST_F(PlatzierungTest, ABlockDoesNotFitOverAFixedSlot)
{
    CUnt& unt = Neu(2, {m_Schule.k1a});
    CUntStd std;
    std.m_nStunde = SlotPlatzierung(1, 3);
    CSetzVersuch versuch{&unt, &std, m_Schule.k1a, 2, 0};
    EXPECT_TRUE(versuch.IstFrei());
    m_Schule.k1a->m_aSlots[static_cast<std::size_t>(SlotPlatzierung(1, 4))].m_nZustand |= CStpElSlot::kFixiert;
    EXPECT_FALSE(versuch.IstFrei());
    versuch.m_nAnzahl = 1;
    EXPECT_TRUE(versuch.IstFrei());
    // An occupied slot fails too.
    CUnt& anderer = Neu(1, {m_Schule.k1a});
    Setze(anderer, 1, 3);
    EXPECT_FALSE(versuch.IstFrei());
}

}  // namespace
