// The window groups as their window edits them: default groups, button
// numbers, deleting and moving groups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/bildschirmsatz.h"
#include "document/fensterliste.h"
#include "support/datenschule.h"

namespace {

using datenschule::ZeilenMit;

CFenster g_Kla1;

CFenster* GruppenSucheTest(char art, std::string_view name, bool maske)
{
    if (art == 'K' && name == "Kla1" && !maske) return &g_Kla1;
    return nullptr;
}

class FensterGruppenTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        g_Kla1 = CFenster();
        g_Kla1.m_nTyp = FensterTyp("St");
        g_Kla1.m_strName = "Kla1";
        g_Kla1.m_nBreite = 300;
        SetFensterGruppenSuche(&GruppenSucheTest);
    }
    void TearDown() override
    {
        SetFensterGruppenSuche(nullptr);
        ResetFensterRecords();
        DatenDateiTest::TearDown();
    }

    static std::vector<std::string> Namen()
    {
        std::vector<std::string> namen;
        CFensterFenGru& gru = TheFensterFenGru();
        for (const std::size_t i : gru.GelisteteSets()) namen.push_back(gru.m_aSets[i].m_strName);
        return namen;
    }
    static CScreenSet& Set(std::string_view name) { return *TheFensterFenGru().FindSet(name, {}, 0); }
};

TEST_F(FensterGruppenTest, DefaultGroupsWithTheirButtonsModesAndWindows)
{
    CFensterFenGru& gru = TheFensterFenGru();
    gru.AnlegenStandard();
    ASSERT_EQ(gru.m_aSets.size(), 6U);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Diagnose", "Stundenplan", "Info1", "Info2"}));
    EXPECT_EQ(Set("Diagnose").m_strBeschreibung, "Stundenplan-Diagnose");
    EXPECT_EQ(Set("Stundenplan").m_strBeschreibung, "Stundenpläne");
    EXPECT_EQ(Set("Info1").m_strBeschreibung, "Info1 Lehrer");
    EXPECT_EQ(gru.m_aSets[4].m_strBeschreibung, "Info3 Lehrer Vertretung");
    EXPECT_EQ(gru.m_aSets[5].m_strBeschreibung, "Info4 Klassen Vertretung");
    const std::vector<int> knoepfe{1, 2, 3, 4, 1, 2};
    const std::string modi = "UUUUVV";
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(gru.m_aSets[i].m_nKnopf, knoepfe[i]) << i;
        EXPECT_EQ(gru.m_aSets[i].m_cModus, modi[i]) << i;
    }
    // The diagnosis window, then the class timetable as its variant; the
    // cascade puts the second beside the first.
    const std::vector<CFenster>& diagnose = Set("Diagnose").m_aEintraege;
    ASSERT_EQ(diagnose.size(), 2U);
    EXPECT_EQ(diagnose[0].m_nTyp, FensterTyp("Di"));
    EXPECT_EQ(diagnose[0].m_nX, 10);
    EXPECT_EQ(diagnose[1].m_strName, "Kla1");
    EXPECT_NE(diagnose[1].m_nFlags & CFenster::kVariante, 0);
    EXPECT_EQ(diagnose[1].m_nX, 10 + diagnose[0].m_nBreite + 10);
    // Formats and masks that do not exist are left out.
    ASSERT_EQ(Set("Stundenplan").m_aEintraege.size(), 1U);
    EXPECT_EQ(Set("Stundenplan").m_aEintraege[0].m_nFlags & CFenster::kVariante, 0);
    EXPECT_EQ(Set("Info1").m_aEintraege.size(), 1U);

    // A second run adds nothing.
    gru.AnlegenStandard();
    EXPECT_EQ(gru.m_aSets.size(), 6U);
    EXPECT_EQ(Set("Diagnose").m_aEintraege.size(), 2U);
}

TEST_F(FensterGruppenTest, StoredButtonsKeepTheDefaultGroupsUnnumbered)
{
    CFensterFenGru& gru = TheFensterFenGru();
    gru.m_bKnoepfe = true;
    gru.AnlegenStandard();
    for (const CScreenSet& set : gru.m_aSets) EXPECT_EQ(set.m_nKnopf, 0) << set.m_strName;
}

TEST_F(FensterGruppenTest, ButtonNumbersAreUniqueAndLimitedToNine)
{
    CFensterFenGru& gru = TheFensterFenGru();
    gru.AnlegenStandard();
    CScreenSet& info1 = Set("Info1");
    // 12 is refused: the old number stays and the list is filled again.
    EXPECT_TRUE(gru.SetzeKnopf(info1, 12));
    EXPECT_EQ(info1.m_nKnopf, 3);
    EXPECT_FALSE(gru.SetzeKnopf(info1, 9));
    EXPECT_EQ(info1.m_nKnopf, 9);
    // Taking the number of another listed group clears that one's; a group
    // of the other mode keeps its number.
    EXPECT_TRUE(gru.SetzeKnopf(info1, 1));
    EXPECT_EQ(Set("Diagnose").m_nKnopf, 0);
    EXPECT_EQ(gru.m_aSets[4].m_nKnopf, 1);
    EXPECT_FALSE(gru.SetzeKnopf(info1, 0));
    EXPECT_EQ(info1.m_nKnopf, 0);
    // The numbers the user gave survive the next refresh.
    gru.AnlegenStandard();
    EXPECT_EQ(Set("Diagnose").m_nKnopf, 0);
}

TEST_F(FensterGruppenTest, DeletedGroupLeavesTheListAndTheDataFile)
{
    CFensterFenGru& gru = TheFensterFenGru();
    gru.AnlegenStandard();
    gru.Loeschen("Stundenplan");
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Diagnose", "Info1", "Info2"}));
    EXPECT_EQ(gru.m_aSets.size(), 6U);
    const std::string datei = Schreiben();
    for (const std::string& zeile : ZeilenMit(datei, "0s")) EXPECT_EQ(zeile.find("Stundenplan,"), std::string::npos) << zeile;
    EXPECT_EQ(ZeilenMit(datei, "0s").size(), 5U);
}

TEST_F(FensterGruppenTest, MovingAGroupPutsItAfterItsNewPredecessor)
{
    CFensterFenGru& gru = TheFensterFenGru();
    gru.AnlegenStandard();
    gru.VerschiebeGelistet(3, 0);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Info2", "Diagnose", "Stundenplan", "Info1"}));
    EXPECT_EQ(gru.m_aSets[0].m_strName, "Info2");
    gru.VerschiebeGelistet(0, 2);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Diagnose", "Stundenplan", "Info2", "Info1"}));
    gru.VerschiebeGelistet(2, 3);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Diagnose", "Stundenplan", "Info1", "Info2"}));
    EXPECT_EQ(gru.m_aSets.size(), 6U);
}

TEST_F(FensterGruppenTest, SavingSkipsAnUnstoredGroupAndTakesTheCurrentMode)
{
    CFensterFenGru& gru = TheFensterFenGru();
    CScreenSet& set = gru.m_aSets.emplace_back();
    set.m_strName = "Neu";
    set.m_nFlags = CScreenSet::kNichtSpeichern;
    EXPECT_EQ(gru.SpeichernIn(set), 0);
    EXPECT_EQ(set.m_cModus, ' ');
    set.m_nFlags = 0;
    EXPECT_EQ(gru.SpeichernIn(set), 1);
    EXPECT_EQ(set.m_cModus, 'U');
    EXPECT_EQ(gru.GetAktuelleGruppe(), &set);
    gru.m_bSelbstAufnehmen = true;
    EXPECT_EQ(gru.SpeichernIn(set), 0);
}

}  // namespace
