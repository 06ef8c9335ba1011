// The planning window and the partner program's link: placing and removing
// an hour and a room change queue their change records (a removal while the
// hour is still placed), the dialog's new lesson is sent once, the window's
// side of the link answers rows and codes, and the planning toolbar loses
// its buttons per kind and mode.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/progmodus.h"
#include "model/element.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "optimiser/besterslot.h"
#include "planning/pdlg.h"
#include "planning/pdlgfeld.h"
#include "planning/pdlgsynchro.h"
#include "planning/planbefehle.h"
#include "planning/planbefehlstatus.h"
#include "planning/planhist.h"
#include "planning/raumlehrerfenster.h"
#include "planning/synchroplanung.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/synchrolinkfake.h"

namespace {

class PlanungsSynchroTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        ThePlanListen().Clear();
        const fixture::Schule& s = m_Schule;
        a = &koppschule::NeuerUnt(1, {{s.de, {s.k1a}, s.hugo, s.r101, s.r101}}, 2);
        a->m_nRaumStunden = 2;
        b = &koppschule::NeuerUnt(2, {{s.ma, {s.k1b}, s.maier}}, 1);
        SetStunde(*a, 1);
        fenster = std::make_unique<CPDlgFenster>("Pd", 'P');
        grid = std::make_unique<CPDlg>(*fenster);
        befehle = std::make_unique<CPDlgBefehle>(*grid);
        grid->SetBefehle(befehle.get());
        grid->SetUnt(a, 0);
        link = std::make_unique<CSynchroLinkFake>();
    }
    void TearDown() override
    {
        link.reset();
        CloseRoomWindows();
        grid->SetBefehle(nullptr);
        befehle.reset();
        grid.reset();
        fenster.reset();
        ThePlanListen().Clear();
        TheUntListe().DeleteAll();
        SchulTest::TearDown();
    }

    CUnt* a = nullptr;
    CUnt* b = nullptr;
    std::unique_ptr<CPDlgFenster> fenster;
    std::unique_ptr<CPDlg> grid;
    std::unique_ptr<CPDlgBefehle> befehle;
    std::unique_ptr<CSynchroLinkFake> link;
};

TEST_F(PlanungsSynchroTest, PlacingAndRemovingAnHourQueueTheirRecordsWhileTheHourIsPlaced)
{
    befehle->PlanUnt(*a, 5, CPDlgBefehle::kSchulStunde);
    ASSERT_NE(a->GetStd(5), nullptr);
    befehle->EntplanUnt(*a, 5, 0, 0x01);
    ASSERT_EQ(a->GetStd(5), nullptr);
    ASSERT_EQ(link->saetze.size(), 2u);
    EXPECT_EQ(link->saetze[0].art, "unt");
    EXPECT_EQ(link->saetze[0].stunde, 5);
    EXPECT_EQ(link->saetze[0].flags, 2);
    EXPECT_TRUE(link->saetze[0].platziert);
    EXPECT_EQ(link->saetze[1].flags, 4);
    EXPECT_TRUE(link->saetze[1].platziert);  // queued before the hour went

    // Removing where nothing is placed queues nothing; without a link
    // nothing is sent at all.
    befehle->EntplanUnt(*a, 6, 0, 0x01);
    EXPECT_EQ(link->saetze.size(), 2u);
    link.reset();
    befehle->PlanUnt(*a, 5, CPDlgBefehle::kSchulStunde);
    EXPECT_NE(a->GetStd(5), nullptr);
}

TEST_F(PlanungsSynchroTest, RoomChangesAreQueuedOnlyWhenTheyHappen)
{
    const fixture::Schule& s = m_Schule;
    CUntStd* std = a->GetStd(1);
    ASSERT_NE(std, nullptr);
    ASSERT_FALSE(std->m_apRaeume.empty());
    ASSERT_EQ(std->m_apRaeume[0], s.r101);
    // A room the hour does not have is no change.
    EXPECT_FALSE(grid->RemoveRoomAtSlot(*a, *s.r102, 1, 1));
    EXPECT_TRUE(link->saetze.empty());
    ASSERT_TRUE(grid->RemoveRoomAtSlot(*a, *s.r101, 1, 1));
    ASSERT_EQ(link->saetze.size(), 1u);
    EXPECT_EQ(link->saetze[0].art, "raum-");
    EXPECT_EQ(link->saetze[0].stunde, 1);
    EXPECT_EQ(link->saetze[0].raum, s.r101->m_strName);
    EXPECT_TRUE(link->saetze[0].platziert);  // queued while the room was there

    ASSERT_TRUE(grid->AssignRoomToLine(a, s.r102, std, 0));
    ASSERT_EQ(link->saetze.size(), 2u);
    EXPECT_EQ(link->saetze[1].art, "raum+");
    EXPECT_EQ(link->saetze[1].stunde, 1);
    EXPECT_EQ(link->saetze[1].raum, s.r102->m_strName);
    // Without a line nothing happens and nothing is queued.
    EXPECT_FALSE(grid->AssignRoomToLine(a, s.r101, std, -1));
    EXPECT_EQ(link->saetze.size(), 2u);
}

TEST_F(PlanungsSynchroTest, TheWindowsSideOfTheLinkAnswersRowsCodesAndItsLesson)
{
    const fixture::Schule& s = m_Schule;
    int knopf = 0;
    {
        CPDlgSynchro synchro(*grid, [&knopf] { ++knopf; });
        EXPECT_EQ(GetSynchroPlanung(), nullptr);
        synchro.Anmelden();
        EXPECT_EQ(GetSynchroPlanung(), &synchro);
        ASSERT_EQ(link->saetze.size(), 1u);
        EXPECT_EQ(link->saetze[0].art, "ankuendigen");
        EXPECT_TRUE(synchro.DialogFlag());
        EXPECT_EQ(synchro.GetFirstUnt(), a);
        EXPECT_EQ(synchro.ZeilenNamen('L'), std::vector<std::string>{s.hugo->m_strName});
        EXPECT_EQ(synchro.ZeilenNamen('R'), std::vector<std::string>{s.r101->m_strName});

        const int zeile = synchro.FindeZeile(s.k1a->m_strName, 'K');
        ASSERT_GE(zeile, CPDlg::kErsteDatenZeile);
        EXPECT_EQ(grid->Zeile(zeile).pElement, s.k1a);
        EXPECT_NE(grid->Zeile(zeile).nFlags & CPDlgZeile::kGeaendert, 0);
        EXPECT_EQ(synchro.FindeZeile(s.k1a->m_strName, 'L'), -1);
        EXPECT_EQ(synchro.FindeZeile(s.k1a->m_strName, 0), zeile);
        synchro.SetZellCode(zeile, 7, 1, 3);
        synchro.SetZellCode(zeile, 7, 2, 4);
        synchro.SetZellCode(99, 7, 1, 5);  // no such row
        EXPECT_EQ(synchro.ZellCode(s.k1a, 7), std::make_pair(std::uint8_t{3}, std::uint8_t{4}));
        EXPECT_EQ(synchro.ZellCode(s.k1a, 8), std::make_pair(std::uint8_t{0}, std::uint8_t{0}));
        synchro.AktualisierenKnopf();
        EXPECT_EQ(knopf, 1);

        // A new lesson in the dialog is sent once; showing it again is not.
        link->saetze.clear();
        grid->SetUnt(b, 0);
        grid->SetUnt(b, 0);
        ASSERT_EQ(link->saetze.size(), 1u);
        EXPECT_EQ(link->saetze[0].art, "pdlgunt");
        EXPECT_EQ(link->saetze[0].unt, b);
        // So is a lesson that comes through the list and a new layout.
        grid->SetUntListe(a);
        grid->Rebuild();
        ASSERT_EQ(link->saetze.size(), 2u);
        EXPECT_EQ(link->saetze[1].unt, a);
    }
    // Gone with the window.
    EXPECT_EQ(GetSynchroPlanung(), nullptr);
}

// Light mode reaches the command states: band mode leaves the popup.
TEST_F(PlanungsSynchroTest, TheCommandStatesKnowLightMode)
{
    CPDlgBefehlsLage lage = befehle->Lage();
    EXPECT_FALSE(lage.bLight);
    CProgModus::SetLightModus(true);
    lage = befehle->Lage();
    CProgModus::SetLightModus(false);
    EXPECT_TRUE(lage.bLight);
    lage.bBandDa = true;
    EXPECT_TRUE(PDlgBefehlStatus(31088, lage).bEntfernt);
}

TEST(PlanungsLeiste, EachKindAndModeDeletesItsButtons)
{
    struct Fall {
        CPDlgLeistenArt art;
        std::vector<int> weg;
    };
    const std::vector<Fall> faelle{
        {{false, true, false, true}, {31022, 31023, 31024, 31025}},
        {{false, true, false, false}, {31027, 31022, 31023, 31024, 31025}},
        {{true, true, false, true}, {31016, 31018, 31102}},
        {{false, false, false, true}, {31022, 31023, 31024, 31025, 31010, 31012, 31013, 31015, 31016, 31019, 31021, 31102}},
        {{true, true, true, true},
         {31016, 31018, 31102, 31014, 31010, 31012, 31013, 31015, 31019, 31021, 31028, 31020, 31056}},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(PDlgLeisteEntfernt(fall.art), fall.weg);
    // Every button of the bar is a planning command, the separator none.
    for (const int befehl : {31006, 31022, 31025, 31027, 31028, 31056, 31088, 31102, 31105}) EXPECT_TRUE(IstPDlgBefehl(befehl));
    for (const int befehl : {0, 31005, 31026, 31029, 31100}) EXPECT_FALSE(IstPDlgBefehl(befehl));
}

}  // namespace
