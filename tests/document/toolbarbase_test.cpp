#include "base/standardbefehle.h"
#include "document/toolbarbase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "document/hauptleisten.h"
#include "document/toolbarressourcen.h"
#include "app/appleisten.h"
#include "courses/coursesleisten.h"
#include "input/inputleisten.h"
#include "timetable/timetableleisten.h"
#include "views/viewsleisten.h"
#include "base/inidatei.h"
#include "base/texttabelle.h"
#include "support/echtertext.h"
#include "support/testenv.h"

namespace {

class ToolbarTest : public ::testing::Test {
protected:
    ToolbarTest() : datei(testenv::FreshDir("toolbar") / "toolbars.ini")
    {
        bar.SetIdentity(befehl::kModulleisteErste, "TB_TEST", "Test");
        bar.LoadToolBar(toolbarressource::kKursplanung);
    }

    CIniDatei datei;
    CToolBarBase bar;
};

TEST(ToolbarIds, OnlyNumbersFollowedByACommaCountAndFiftyAtMost)
{
    EXPECT_EQ(GespeicherteIds("30007,0,30021", 50), (std::vector<int>{30007, 0}));
    EXPECT_EQ(GespeicherteIds("", 50), std::vector<int>{});
    std::string lang;
    for (int i = 1; i <= 60; ++i) lang += std::to_string(i) + ",";
    const std::vector<int> ids = GespeicherteIds(lang, 50);
    ASSERT_EQ(ids.size(), 50U);
    EXPECT_EQ(ids.back(), 50);
    EXPECT_EQ(IdsText({30007, 0, befehl::kOptimierung}), "30007,0,30021,");
}

TEST_F(ToolbarTest, SavedOrderComesFirstAndTheOtherButtonsKeepTheirOrderBehind)
{
    // Layout: 30103, 30104, 30108, 0, 30166, 30186, 30092, 30144.
    datei.WriteString("TB_TEST", "ButtonIds", "30166,0,30103,30144");
    bar.RestoreState(datei);
    EXPECT_EQ(bar.Buttons(), (std::vector<int>{30166, 0, 30103, 30104, 30108, 0, 30186, 30092, 30144}));
    EXPECT_EQ(bar.StoredOrder()[2], 30103);
    EXPECT_EQ(bar.StoredOrder()[3], -1);
}

TEST_F(ToolbarTest, DeletedButtonsStayDeletedAndCanBeAddedBack)
{
    bar.DeleteButton(-0);  // the first button, by index
    ASSERT_EQ(bar.Buttons().front(), 30104);
    // The user removes 30166; the change makes it a deleted command.
    CToolBarBase nutzer;
    nutzer.SetIdentity(befehl::kModulleisteErste, "TB_TEST", "Test");
    nutzer.LoadToolBar(toolbarressource::kKursplanung);
    std::vector<int> ohne = nutzer.Buttons();
    nutzer.MoveButton(4, 7);  // 30166 to the end
    EXPECT_EQ(nutzer.Buttons().back(), 30166);
    EXPECT_TRUE(nutzer.RemoveByUser(7));
    nutzer.ToolbarChanged();
    EXPECT_EQ(nutzer.DeletedIds(), std::vector<int>{30166});
    ASSERT_TRUE(nutzer.SaveState(datei));
    EXPECT_EQ(datei.GetString("TB_TEST", "DeletedIds"), "30166,");

    CToolBarBase wieder;
    wieder.SetIdentity(befehl::kModulleisteErste, "TB_TEST", "Test");
    wieder.LoadToolBar(toolbarressource::kKursplanung);
    wieder.RestoreState(datei);
    std::erase(ohne, 30166);
    EXPECT_EQ(wieder.Buttons(), ohne);
    // Still offered to the customisation, and a reset brings it back.
    EXPECT_NE(std::ranges::find(wieder.ButtonList(), 30166), wieder.ButtonList().end());
    wieder.InsertByUser(0, 30166);
    EXPECT_EQ(wieder.Buttons().front(), 30166);
    wieder.Reset();
    EXPECT_EQ(wieder.CommandToIndex(30166), 4);
    EXPECT_TRUE(wieder.DeletedIds().empty());
    wieder.SaveState(datei);
    EXPECT_EQ(datei.GetString("TB_TEST", "DeletedIds"), "");
}

TEST_F(ToolbarTest, ProgramRemovalsLeaveTheListAndInsertsAreUnique)
{
    EXPECT_TRUE(bar.DeleteButton(30092));
    EXPECT_FALSE(bar.DeleteButton(30092));
    EXPECT_EQ(std::ranges::find(bar.ButtonList(), 30092), bar.ButtonList().end());
    bar.ToolbarChanged();
    EXPECT_TRUE(bar.DeletedIds().empty());

    EXPECT_TRUE(bar.InsertButton(30186, 30169));
    EXPECT_EQ(bar.CommandToIndex(30169) + 1, bar.CommandToIndex(30186));
    EXPECT_FALSE(bar.InsertButton(-1, 30169));
    EXPECT_TRUE(bar.InsertButton(30186, 0, 1));
    EXPECT_EQ(bar.Buttons()[static_cast<std::size_t>(bar.CommandToIndex(30186) + 1)], 0);
    EXPECT_TRUE(bar.InsertButton(-1, befehl::kOptimierung));
    EXPECT_EQ(bar.Buttons().back(), befehl::kOptimierung);
}

TEST_F(ToolbarTest, TheUserAddsNoButtonBeyondTheFiftyTheFileKeeps)
{
    // Layout of 8 buttons; separators up to 50.
    for (int i = 8; i < CToolBarBase::kMaxGespeichert; ++i) ASSERT_TRUE(bar.InsertByUser(0, 0)) << i;
    EXPECT_FALSE(bar.CanInsertByUser());
    EXPECT_FALSE(bar.InsertByUser(0, 0));
    bar.SaveState(datei);
    CToolBarBase wieder;
    wieder.SetIdentity(befehl::kModulleisteErste, "TB_TEST", "Test");
    wieder.LoadToolBar(toolbarressource::kKursplanung);
    wieder.RestoreState(datei);
    EXPECT_EQ(wieder.Buttons(), bar.Buttons());
}

TEST_F(ToolbarTest, MakeEmptyKeepsTheFirstButton)
{
    // A new user toolbar shows only the template's first button.
    CToolBarBase benutzer;
    benutzer.SetIdentity(leiste::kErsteBenutzer, "TB_USER0", "TB_USER0");
    ASSERT_TRUE(benutzer.LoadToolBar(toolbarressource::kBenutzer));
    EXPECT_EQ(benutzer.Buttons().size(), 29U);
    benutzer.MakeEmpty(datei);
    EXPECT_EQ(benutzer.Buttons(), std::vector<int>{35186});

    bar.MakeEmpty(datei);
    EXPECT_EQ(bar.Buttons(), (std::vector<int>{30103, 0, 0}));
    EXPECT_EQ(datei.GetString("TB_TEST", "ButtonIds"), IdsText(bar.ButtonList()));
}

TEST(Toolbar, TheCustomiseButtonCannotBeDeleted)
{
    const CToolBarBase bar;
    EXPECT_FALSE(bar.QueryDelete(CToolBarBase::kAnpassenBefehl));
    EXPECT_TRUE(bar.QueryDelete(befehl::kOptimierung));
    CToolBarBase raster;
    raster.LoadToolBar(toolbarressource::kInfomodul);
    raster.InsertButton(-1, CToolBarBase::kAnpassenBefehl);
    EXPECT_FALSE(raster.RemoveByUser(raster.CommandToIndex(CToolBarBase::kAnpassenBefehl)));
    EXPECT_FALSE(raster.InsertByUser(0, 4711));
}

TEST(Toolbar, VisibilityFlagsRequireEachCondition)
{
    struct Fall {
        std::uint32_t flags;
        CToolbarModi modi;
        bool erlaubt;
    };
    const Fall faelle[] = {
        {0, {true, true, true}, true},
        {CToolBarBase::kNichtLight, {true, false, false}, false},
        {CToolBarBase::kNichtLight, {false, false, false}, true},
        {CToolBarBase::kNurVertretung, {false, false, false}, false},
        {CToolBarBase::kNurVertretung, {false, true, false}, true},
        {CToolBarBase::kOhneVertretung, {false, true, false}, false},
        {CToolBarBase::kNurInfo, {false, false, true}, true},
        {CToolBarBase::kOhneInfo, {false, false, true}, false},
        {CToolBarBase::kNichtLight | CToolBarBase::kOhneInfo, {false, false, true}, false},
    };
    for (const Fall& fall : faelle) {
        CToolBarBase bar;
        bar.SetVisibilityFlags(fall.flags);
        EXPECT_EQ(bar.IsAllowed(fall.modi), fall.erlaubt) << fall.flags;
    }
}

TEST(Toolbar, ButtonTextsComeFromTheTextTable)
{
    EXPECT_EQ(CToolBarBase::GetButtonText(30000), LinguaText(6040, 1));
    EXPECT_EQ(CToolBarBase::GetButtonText(befehl::kHilfeErster), LinguaText(8083, 1));
    EXPECT_EQ(CToolBarBase::GetButtonText(12345), "");
    CToolBarBase bar;
    EXPECT_FALSE(bar.LoadToolBar(4711));
}

// Every button of every layout has a text for its tip; a button never shows
// its command number.
TEST(Toolbar, EveryButtonOfEveryLayoutHasARealText)
{
    namespace r = toolbarressource;
    constexpr int kLayouts[] = {r::kHaupt, r::kKursplanung, r::kVertretung, r::kInfomodul, r::kBenutzer,
                                r::kInfoAnzeige, r::kAbteilungen, r::kStundenplan, r::kFenstergruppen,
                                r::kFenstergruppenFenster, r::kStammdatenMaske, r::kUnterrichtsMaske,
                                r::kStundentafelMaske, r::kMaskenUebersicht, r::kCccAnalyse, r::kPlanung};
    // The lesson mask's element box stands at 32069; the planning bar labels
    // 31102 and 31105 by their command states.
    constexpr int kEigeneTexte[] = {32069, 31102, 31105};
    for (const int layout : kLayouts) {
        const auto knoepfe = ToolbarRessource(layout);
        ASSERT_TRUE(knoepfe.has_value()) << layout;
        for (const int befehl : *knoepfe) {
            if (befehl == 0 || std::ranges::find(kEigeneTexte, befehl) != std::end(kEigeneTexte)) continue;
            EXPECT_TRUE(IstEchterText(CToolBarBase::GetButtonText(befehl)))
                << "layout " << layout << ", button " << befehl << ": '" << CToolBarBase::GetButtonText(befehl) << "'";
        }
    }
    EXPECT_EQ(CToolBarBase::GetButtonText(32034), "Ansicht zeigen");
}

}  // namespace

namespace {

TEST(Hauptleisten, ModuleBarsFollowTheModes)
{
    struct Fall {
        int bar;
        CToolbarModi modi;
        bool abteilungen;
        bool erlaubt;
    };
    const Fall faelle[] = {
        {leiste::kKursplanung, {}, false, true},
        {leiste::kKursplanung, {true, false, false}, false, false},
        {leiste::kKursplanung, {false, true, false}, false, false},
        {leiste::kVertretung, {}, false, false},
        {leiste::kVertretung, {false, true, false}, false, true},
        {leiste::kInfomodul, {true, false, false}, false, true},
        {leiste::kInfomodul, {false, false, true}, false, false},
        {leiste::kAbteilungen, {}, false, false},
        {leiste::kAbteilungen, {}, true, true},
        {leiste::kFenstergruppen, {true, false, false}, false, false},
    };
    for (const Fall& fall : faelle) {
        SLeistenLage lage;
        lage.modi = fall.modi;
        lage.abteilungenDa = fall.abteilungen;
        EXPECT_EQ(ModulleisteErlaubt(fall.bar, lage), fall.erlaubt) << fall.bar;
    }
}

TEST(Hauptleisten, MainBarLosesButtonsByState)
{
    SLeistenLage lage;
    lage.landKz = "DE";
    // The order does not count: each is deleted from the loaded layout.
    EXPECT_THAT(HauptleisteOhne(lage), ::testing::UnorderedElementsAre(30284, 30179, leiste::kPeriodenCombo));
    lage.modi.light = true;
    lage.landKz = "NL";
    lage.perioden = 2;
    EXPECT_THAT(HauptleisteOhne(lage),
                ::testing::UnorderedElementsAre(30284, befehl::kAenderungsListe, befehl::kFensterGruppen, 30113));
    lage.modi.vertretung = true;
    EXPECT_FALSE(PeriodenComboDa(lage));
}

TEST(Hauptleisten, KeysAndCustomiseCommands)
{
    EXPECT_EQ(RahmenleisteKey("Sd", 'K'), "TB_Sd_K");
    EXPECT_EQ(RahmenleisteKey("St", ' '), "TB_St");
    EXPECT_EQ(RahmenleisteKey("", '\0'), "TB_xx_x");
    EXPECT_EQ(BenutzerleisteKey(1), "TB_USER1");
    EXPECT_EQ(AnpassenBefehl(leiste::kErsteBenutzer + 3), 30212);
    EXPECT_EQ(AnpassenBefehl(leiste::kAbteilungen), befehl::kAbteilungsleisteAnpassen);
    EXPECT_EQ(AnpassenBefehl(leiste::kHauptBar), befehl::kHauptleisteAnpassen);
}

}  // namespace

namespace {

TEST_F(ToolbarTest, RestoringAgainAfterAReloadKeepsEachDeletedCommandOnce)
{
    datei.WriteString("TB_TEST", "ButtonIds", "30103,30104,");
    datei.WriteString("TB_TEST", "DeletedIds", "30166,30092,");
    bar.RestoreState(datei);
    bar.LoadToolBar(toolbarressource::kKursplanung);
    bar.RestoreState(datei);
    EXPECT_EQ(bar.DeletedIds(), (std::vector<int>{30166, 30092}));
    EXPECT_EQ(bar.CommandToIndex(30166), -1);
    // What the customisation offers to add: the deleted commands, in the
    // layout's order.
    EXPECT_EQ(bar.AvailableButtons(), (std::vector<int>{30166, 30092}));
}

TEST(Hauptleisten, CustomiseCommandsOpenOnTheirBarAndSubstitutionKeepsItsOwnLayout)
{
    for (const int bar : {leiste::kHaupt, leiste::kKursplanung, leiste::kVertretung, leiste::kInfomodul,
                          leiste::kFenstergruppen, leiste::kAbteilungen, leiste::kErsteBenutzer,
                          leiste::kErsteBenutzer + leiste::kMaxBenutzer - 1}) {
        EXPECT_EQ(AnpassenLeiste(AnpassenBefehl(bar)), bar) << bar;
    }
    EXPECT_EQ(AnpassenLeiste(30208), 0);
    EXPECT_EQ(HauptLayoutName("Toolbar", false), "Toolbar");
    EXPECT_EQ(HauptLayoutName("Toolbar", true), "Toolbar_S");
    EXPECT_EQ(AnpassenLeiste(30219), 0);
}

}  // namespace
