#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "model/klgruppentabelle.h"
#include "model/optimiererdienste.h"
#include "support/stpelschule.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/mittagsfenster.h"
#include "optimiser/optimierung.h"
#include "optimiser/stpliste.h"
#include "optimiser/stprechner.h"
#include "optimiser/uzeitpruefer.h"
#include "support/testenv.h"
#include "sechsperioden.h"

namespace {


class TagesScanTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pVorher = OptimiererAnmelden();
    }
    void TearDown() override
    {
        SetOptimiererDienste(m_pVorher);
        TheZeitraster().m_nMittagVon = TheZeitraster().m_nMittagBis = 0;
        SchulTest::TearDown();
    }

    // One lesson per slot (day, period), with the element.
    void Belege(CStpEl* element, int tag, std::initializer_list<int> perioden, bool hauptfach = false)
    {
        for (const int periode : perioden) {
            CUnt& unt = element->m_cArt == 'L' ? m_Unterrichte.Neu(1, {}, {static_cast<CLe*>(element)})
                                               : m_Unterrichte.Neu(1, {static_cast<CKla*>(element)});
            if (hauptfach) unt.m_nZustand2 |= CUnt::kZ2Hauptfach;
            bool neu = false;
            CUntStd* std = unt.PlaceAt(tag, periode, 0, neu);
            ASSERT_NE(std, nullptr);
            unt.RegisterStd(*std, 0);
        }
    }
    static std::uint32_t Wort(const CStpEl* element, int slot)
    {
        return element->m_aSlots[static_cast<std::size_t>(slot)].m_nZustand;
    }
    static int Hohl(const CStpEl* element, int slot) { return static_cast<int>((Wort(element, slot) >> 23) & 0xF); }
    static int Block(const CStpEl* element, int slot) { return static_cast<int>((Wort(element, slot) >> 21) & 0x3); }

    stpelschule::Unterrichte m_Unterrichte;
    IOptimiererDienste* m_pVorher = nullptr;
};

TEST_F(TagesScanTest, TeacherGapMeasureAndBlockExcessOfAWholeDaySegment)
{
    testenv::SetZeitraster(5, 6, 0);
    CLe* hugo = m_Schule.hugo;
    hugo->m_nFolgeMax = 2;
    Belege(hugo, 1, {2, 3});
    TheStpRechner().RecalcElement(*hugo, CStpRechner::kAlleTage);
    struct Fall {
        int periode;
        int hohl;
        int block;
    };
    for (const Fall fall : {Fall{1, 1, 1}, Fall{2, 1, 0}, Fall{3, 1, 0}, Fall{4, 1, 1}, Fall{5, 2, 0}, Fall{6, 3, 0}}) {
        SCOPED_TRACE(fall.periode);
        EXPECT_EQ(Hohl(hugo, Slot(1, fall.periode)), fall.hohl);
        EXPECT_EQ(Block(hugo, Slot(1, fall.periode)), fall.block);
    }
    // A day without lessons: gap measure 1 everywhere.
    EXPECT_EQ(Hohl(hugo, Slot(2, 3)), 1);
}

TEST_F(TagesScanTest, ClassEdgeNearEdgeAndInnerSlotsOfAMorning)
{
    CKla* k1a = m_Schule.k1a;
    Belege(k1a, 1, {1, 3});
    TheStpRechner().RecalcElement(*k1a, CStpRechner::kAlleTage);
    constexpr std::uint32_t kAlle = elstunde::kRand | elstunde::kNaheRand | elstunde::kInnen | elstunde::kVorRand;
    EXPECT_EQ(Wort(k1a, Slot(1, 1)) & kAlle, elstunde::kRand);
    EXPECT_EQ(Wort(k1a, Slot(1, 2)) & kAlle, elstunde::kNaheRand | elstunde::kInnen);
    EXPECT_EQ(Wort(k1a, Slot(1, 3)) & kAlle, elstunde::kRand);
    EXPECT_EQ(Wort(k1a, Slot(1, 4)) & kAlle, 0U);
    // A segment without any lesson gets no class flags.
    for (int periode = 1; periode <= 6; ++periode) EXPECT_EQ(Wort(k1a, Slot(2, periode)) & kAlle, 0U);
    EXPECT_EQ(elstunde::VmZahl(k1a->m_TagesWerte.m_Tag[1]), 2);
}

TEST_F(TagesScanTest, AMainSubjectBesidesTheRecordsLessonMarksItsSlot)
{
    CKla* k1b = m_Schule.k1b;
    Belege(k1b, 3, {1});
    Belege(k1b, 3, {1}, true);  // a second lesson at the slot, a main subject
    ASSERT_NE(Wort(k1b, Slot(3, 1)) & elstunde::kMehrere, 0U);
    TheStpRechner().RecalcElement(*k1b, CStpRechner::kAlleTage);
    EXPECT_NE(Wort(k1b, Slot(3, 1)) & elstunde::kHauptfach, 0U);
}

TEST_F(TagesScanTest, MainSubjectsAtTheDailyMaximumCloseTheOtherSlots)
{
    CKla* k1b = m_Schule.k1b;
    k1b->m_nHfTagMax = 2;
    Belege(k1b, 1, {1, 2}, true);
    Belege(k1b, 1, {3});
    Belege(k1b, 2, {1, 2, 3}, true);
    TheStpRechner().RecalcElement(*k1b, CStpRechner::kAlleTage);
    for (int periode = 1; periode <= 6; ++periode) {
        SCOPED_TRACE(periode);
        EXPECT_EQ((Wort(k1b, Slot(1, periode)) & elstunde::kGrenze) != 0, periode > 2);
        EXPECT_EQ((Wort(k1b, Slot(1, periode)) & elstunde::kHauptfach) != 0, periode <= 2);
        EXPECT_NE(Wort(k1b, Slot(2, periode)) & elstunde::kGrenze, 0U);  // above the maximum
        EXPECT_EQ(Wort(k1b, Slot(3, periode)) & elstunde::kGrenze, 0U);
    }
}

TEST_F(TagesScanTest, OnlyDirtyDaysAreRecomputedUnlessAllAreForced)
{
    CKla* k2a = m_Schule.k2a;
    Belege(k2a, 1, {1, 3});
    for (auto& wort : k2a->m_TagesWerte.m_Tag) wort &= ~elstunde::kTagGeaendert;
    TheStpRechner().RecalcElement(*k2a, 0);
    EXPECT_EQ(Wort(k2a, Slot(1, 2)) & elstunde::kInnen, 0U);
    TheStpRechner().RecalcElement(*k2a, CStpRechner::kAlleTage);
    EXPECT_NE(Wort(k2a, Slot(1, 2)) & elstunde::kInnen, 0U);
    // A placement marks its day again.
    Belege(k2a, 3, {1, 3});
    TheStpRechner().RecalcElement(*k2a, 0);
    EXPECT_NE(Wort(k2a, Slot(3, 2)) & elstunde::kInnen, 0U);
    EXPECT_EQ(k2a->m_TagesWerte.m_Tag[3] & elstunde::kTagGeaendert, 0U);
}

TEST_F(TagesScanTest, RestSlotsAfterALessonDay)
{
    CLe* maier = m_Schule.maier;
    maier->m_nTagesrandPause = 2;
    Belege(maier, 1, {6});
    TheStpRechner().RecalcElement(*maier, CStpRechner::kAlleTage);
    EXPECT_NE(Wort(maier, Slot(2, 1)) & elstunde::kGrenze, 0U);
    EXPECT_NE(Wort(maier, Slot(2, 2)) & elstunde::kGrenze, 0U);
    EXPECT_EQ(Wort(maier, Slot(2, 3)) & elstunde::kGrenze, 0U);

    CLe* schmidt = m_Schule.schmidt;
    schmidt->m_nTagesrandPause = 2;
    Belege(schmidt, 1, {4});
    TheStpRechner().RecalcElement(*schmidt, CStpRechner::kAlleTage);
    EXPECT_EQ(Wort(schmidt, Slot(2, 1)) & elstunde::kGrenze, 0U);
}

// ---- Lunch-break window ----------------------------------------------------------

TEST_F(TagesScanTest, SchoolWideLunchWindowOverBothHalfDays)
{
    TheZeitraster().m_nMittagVon = 4;
    TheZeitraster().m_nMittagBis = 5;
    CKla* k1a = m_Schule.k1a;
    Belege(k1a, 2, {1, 2, 3, 6});
    CMittagsFenster& f = TheMittagsFenster();
    f.Compute(*k1a, 2);
    EXPECT_EQ(f.Global, 1);
    EXPECT_EQ(f.Halbtag, 0);
    EXPECT_EQ(f.MorgenEnde, Slot(2, 4));
    EXPECT_EQ(f.NachmittagAnfang, Slot(2, 5));
    EXPECT_EQ(f.Von, Slot(2, 4));
    EXPECT_EQ(f.Bis, Slot(2, 5));
    EXPECT_EQ(f.FreiVon, Slot(2, 4));
    EXPECT_EQ(f.FreiBis, Slot(2, 5));
    EXPECT_EQ(f.PeriodeVon, 4);
    EXPECT_EQ(f.PeriodeBis, 5);
    EXPECT_EQ(f.Vormittage, 3);
    EXPECT_EQ(f.Nachmittage, 1);
    EXPECT_EQ(f.LetzteVormittag, Slot(2, 3));
    EXPECT_EQ(f.ErsteNachmittag, Slot(2, 6));
    EXPECT_NE(Wort(k1a, Slot(2, 4)) & elstunde::kFrei, 0U);
    EXPECT_EQ(Wort(k1a, Slot(2, 3)) & elstunde::kFrei, 0U);
}

TEST_F(TagesScanTest, LunchBreakMarksOfAClassWithALunchLength)
{
    CKla* k1b = m_Schule.k1b;
    k1b->m_Planung.m_nMittagLaenge = 1;
    Belege(k1b, 3, {1, 2, 3, 6});
    TheStpRechner().RecalcElement(*k1b, CStpRechner::kAlleTage);
    for (int periode = 1; periode <= 6; ++periode) {
        SCOPED_TRACE(periode);
        const std::uint32_t wort = Wort(k1b, Slot(3, periode));
        const bool pause = periode == 4 || periode == 5;
        EXPECT_EQ((wort & elstunde::kMittagPause) != 0, pause);
        EXPECT_EQ(wort & elstunde::kNachMittag, 0U);
        // The break slots are no gaps of the day.
        if (pause) {
            EXPECT_EQ(wort & elstunde::kInnen, 0U);
        }
    }
    CMittagsFenster& f = TheMittagsFenster();
    f.Compute(*k1b, 3);
    EXPECT_EQ(f.Von, Slot(3, 4));
    EXPECT_EQ(f.Bis, Slot(3, 5));
    EXPECT_EQ(f.FreiVon, Slot(3, 4));
    EXPECT_EQ(f.FreiBis, Slot(3, 5));
    EXPECT_EQ(f.HatEinstellung, 1);
    EXPECT_EQ(f.LetzteVormittag, Slot(3, 3));
    EXPECT_EQ(f.ErsteNachmittag, Slot(3, 6));
    EXPECT_NE(Wort(k1b, Slot(3, 4)) & elstunde::kFrei, 0U);
}

TEST_F(TagesScanTest, NoLunchWindowWithoutAfternoonOrOutsideTheDay)
{
    CKla* k1a = m_Schule.k1a;
    Belege(k1a, 1, {1, 5});
    CMittagsFenster& f = TheMittagsFenster();
    // A school-wide window beyond the day's periods stays empty.
    TheZeitraster().m_nMittagVon = 5;
    TheZeitraster().m_nMittagBis = 7;
    f.Compute(*k1a, 1);
    EXPECT_EQ(f.Von, 0);
    EXPECT_EQ(f.Bis, 0);
    EXPECT_EQ(f.Global, 0);
    // A day whose morning periods are all its periods has no window.
    TheZeitraster().m_nMittagVon = 3;
    TheZeitraster().m_nMittagBis = 4;
    testenv::SetZeitraster(5, 6, 0);
    f.Compute(*k1a, 1);
    EXPECT_EQ(f.NachmittagAnfang, 0);
    EXPECT_EQ(f.Von, 0);
    EXPECT_EQ(f.Bis, 0);
}

TEST_F(TagesScanTest, GapSlotsAreTheFreeSlotsInsideTheDayBlocks)
{
    EXPECT_EQ(CountGapSlots(nullptr), 0);
    std::vector<int> stunden{99};
    EXPECT_EQ(CountGapSlots(m_Schule.k2a, &stunden), 0);
    EXPECT_TRUE(stunden.empty());
    Belege(m_Schule.k2a, 2, {1, 4});
    EXPECT_EQ(CountGapSlots(m_Schule.k2a, &stunden), 2);
    EXPECT_EQ(stunden, (std::vector<int>{Slot(2, 2), Slot(2, 3)}));
}

// ---- Class level groups ------------------------------------------------------------

TEST_F(TagesScanTest, ClassesFormLevelGroupsInListOrder)
{
    struct Fall {
        const char* stufen;
        std::vector<int> gruppe;  // group number of each class, 0 = none
    };
    for (const Fall& fall : {Fall{"1221", {1, 1, 1, 2}}, Fall{"AAB", {1, 1, 2}}, Fall{"0A1", {0, 1, 2}}}) {
        SCOPED_TRACE(fall.stufen);
        fixture::Leeren();
        std::vector<CKla*> klassen;
        for (const char* c = fall.stufen; *c != 0; ++c) {
            klassen.push_back(static_cast<CKla*>(fixture::NeuesElement('K', std::string("K") + std::to_string(klassen.size()))));
            klassen.back()->m_cKlGruppe = *c;
        }
        COptimierung::BuildStufenGruppen();
        std::vector<const CKlGruppenTabelle*> tabellen;
        std::vector<int> gruppe;
        for (const CKla* kla : klassen) {
            const CKlGruppenTabelle* tabelle = kla->m_pGruppenTabelle;
            if (tabelle == nullptr) {
                gruppe.push_back(0);
                continue;
            }
            if (std::find(tabellen.begin(), tabellen.end(), tabelle) == tabellen.end()) tabellen.push_back(tabelle);
            gruppe.push_back(static_cast<int>(std::find(tabellen.begin(), tabellen.end(), tabelle) - tabellen.begin()) + 1);
        }
        EXPECT_EQ(gruppe, fall.gruppe);
        EXPECT_EQ(TheKlGruppenListe().GetSize(), static_cast<int>(tabellen.size()));
    }
    fixture::Leeren();
    auto* a1 = static_cast<CKla*>(fixture::NeuesElement('K', "A1"));
    auto* a2 = static_cast<CKla*>(fixture::NeuesElement('K', "A2"));
    auto* b1 = static_cast<CKla*>(fixture::NeuesElement('K', "B1"));
    a1->m_cKlGruppe = a2->m_cKlGruppe = 'A';
    b1->m_cKlGruppe = 'B';
    COptimierung::BuildStufenGruppen();
    EXPECT_EQ(a1->m_pGruppenTabelle->m_nGruppenGroesse, 2);
    EXPECT_EQ(b1->m_pGruppenTabelle->m_nGruppenGroesse, 1);
    TheKlGruppenListe().DeleteAll();
}

}  // namespace
