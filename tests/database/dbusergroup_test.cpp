// User groups and access rights: the scope lists and their routines, the
// level texts and the item table without a database; on both engines the
// group table (an empty one gets the Administrator group, a group comes
// back whole) and what "all" stands for in a scope row.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

#include "database/dbsitzung.h"
#include "database/dbtabschool.h"
#include "database/dbtabstammlisten.h"
#include "database/dbtabterms.h"
#include "database/dbtabusergroup.h"
#include "database/dbtabversion.h"
#include "database/dbusergroup.h"
#include "database/rechtebereiche.h"
#include "database/rechtetabelle.h"
#include "database/usergroupverw.h"
#include "database/userverw.h"
#include "database/passwort.h"
#include "database/dbtabuser.h"
#include "database/dbuser.h"
#include "model/schule.h"
#include "support/testenv.h"
#include "testdatenbank.h"

namespace {

using Liste = std::vector<std::string>;

TEST(RechteBereiche, ListsSplitAndNormalise)
{
    Liste liste{"alt"};
    SplitTildeList("", liste);
    EXPECT_EQ(liste, Liste{""});
    SplitTildeList("1, 2~~ 3", liste);
    EXPECT_EQ(liste, (Liste{"1,2", "", "3"}));
    SplitTildeList("~", liste);
    EXPECT_EQ(liste, (Liste{"", ""}));

    EXPECT_EQ(NormaliseList("3, 1,3", ','), "3,1");
    EXPECT_EQ(NormaliseList("  ", ','), "");
    EXPECT_EQ(NormaliseList("a~b~a~c", '~'), "a~b~c");

    Liste teile{"x"};
    SplitCommaList(teile, "a,b,,c");
    EXPECT_EQ(teile, (Liste{"x", "a", "b"}));
    SplitCommaList(teile, "");
    EXPECT_EQ(teile.size(), 3U);

    EXPECT_TRUE(IsCompleteList("1,2,3", "1,2,3"));
    EXPECT_TRUE(IsCompleteList("1,2,3", "3,1,2"));
    EXPECT_FALSE(IsCompleteList("1,2,3", "1,2"));
    EXPECT_FALSE(IsCompleteList("1,2,3", "1,2,4"));
    EXPECT_TRUE(IsCompleteList("", ""));
}

TEST(RechteBereiche, ScopeRowsOfAGroup)
{
    CDbUserGroup gruppe;
    CRechteBereiche bereiche;
    // Empty columns: one row without restriction.
    bereiche.FromGroup(gruppe);
    EXPECT_EQ(bereiche.GetZeilen(), 1);
    for (const auto& liste : bereiche.m_aListen) EXPECT_EQ(liste, Liste{""});

    gruppe.m_Schools = "1~2~1";
    gruppe.m_SchoolYears = "2026~~2026";
    gruppe.m_Versions = "~~";
    gruppe.m_TermNames = "P1~~P1";
    gruppe.m_Department = "MA,DE~~MA,DE";
    bereiche.FromGroup(gruppe);
    ASSERT_EQ(bereiche.GetZeilen(), 3);
    EXPECT_EQ(bereiche.Eintrag(CRechteBereiche::kAbteilungen, 0), "MA,DE");
    EXPECT_EQ(bereiche.Eintrag(CRechteBereiche::kPerioden, 1), "");
    EXPECT_TRUE(bereiche.IsDuplicateZeile(2));
    EXPECT_FALSE(bereiche.IsDuplicateZeile(1));
    bereiche.DeleteZeile(2);
    CDbUserGroup zurueck;
    bereiche.ToGroup(zurueck);
    EXPECT_EQ(zurueck.m_Schools, "1~2");
    EXPECT_EQ(zurueck.m_SchoolYears, "2026~");
    EXPECT_EQ(zurueck.m_Versions, "~");
    EXPECT_EQ(zurueck.m_Department, "MA,DE~");
}

TEST(RechteBereiche, LevelsAndNewGroupNumbers)
{
    const std::vector<std::pair<std::uint8_t, std::string>> stufen = {
        {0, "keine Rechte"}, {1, "eigene ansehen"}, {3, "eigene bearbeiten"},
        {5, "alle ansehen"}, {7, "alle bearbeiten"}, {4, "keine Rechte"}};
    for (const auto& [stufe, text] : stufen) EXPECT_EQ(LevelText(stufe), text) << int{stufe};
    EXPECT_EQ(LevelFromText("alle bearbeiten"), 7);
    EXPECT_EQ(LevelFromText("eigene ansehen"), 1);
    EXPECT_EQ(LevelFromText("alle"), 0);

    std::vector<CDbUserGroup> gruppen(2);
    gruppen[0].m_USER_GROUP_ID = 1;
    gruppen[1].m_USER_GROUP_ID = 5;
    EXPECT_EQ(NextGroupId(gruppen), 6);
    gruppen.pop_back();
    EXPECT_EQ(NextGroupId(gruppen), 2);
    EXPECT_EQ(NextGroupId({}), 2);
}

TEST(RechtTabelle, ItemsCarryTheBitOfTheirGroup)
{
    const auto tabelle = RechtTabelle();
    ASSERT_EQ(tabelle.size(), 71U);
    EXPECT_EQ(tabelle.back().m_nNummer, 0U);
    EXPECT_EQ(tabelle.back().m_nGruppe, 0U);
    for (const SRechtItem& zeile : tabelle.first(tabelle.size() - 1)) {
        SCOPED_TRACE(zeile.m_nNummer);
        EXPECT_EQ(std::popcount(zeile.m_nGruppe), 1);
        if (zeile.m_nNummer >= 220) {
            EXPECT_EQ(zeile.m_nGruppe, std::uint64_t{1} << (zeile.m_nNummer - 220));
        }
        EXPECT_TRUE(zeile.m_nNummer == 224 || zeile.m_strText.starts_with("$"));
    }
    EXPECT_EQ(FindRechtItem(233, 0), nullptr);
    EXPECT_EQ(FindRechtItem(14, 1), nullptr);
    const SRechtItem* schwerpunkt = FindRechtItem(34, 0);
    ASSERT_NE(schwerpunkt, nullptr);
    EXPECT_EQ(schwerpunkt->m_nGruppe, std::uint64_t{1} << 13);
    const SRechtItem* leer = FindRechtItem(224, 0);
    ASSERT_NE(leer, nullptr);
    EXPECT_EQ(leer->m_strText, "");
    EXPECT_EQ(leer->m_nGruppe, std::uint64_t{1} << 4);
    ASSERT_NE(FindRechtItem(14, 0), nullptr);
    EXPECT_EQ(FindRechtItem(14, 0)->m_strText, "$Beste Pläne einer Optimierung");
}

TEST(Passwort, ASaltedHashOfNameAndPasswordThatOnlyThePairVerifies)
{
    EXPECT_EQ(PasswordHash("", "Eva"), "");
    const std::string eva = PasswordHash("geheim", "Eva");
    ASSERT_FALSE(eva.empty());
    EXPECT_EQ(eva.find("geheim"), std::string::npos);
    // One password of two users, and the same pair twice: different texts.
    EXPECT_NE(PasswordHash("geheim", "Udo"), eva);
    EXPECT_NE(PasswordHash("geheim", "Eva"), eva);
    EXPECT_TRUE(PasswordPasst(eva, "geheim", "Eva"));
    EXPECT_FALSE(PasswordPasst(eva, "Geheim", "Eva"));
    EXPECT_FALSE(PasswordPasst(eva, "", "Eva"));
    // A renamed user's old password no longer matches.
    EXPECT_FALSE(PasswordPasst(eva, "geheim", "Eve"));
    // Name and password do not run into each other.
    EXPECT_FALSE(PasswordPasst(PasswordHash("b", "Ev"), "ab", "E"));
    // No password, and a stored text that is no hash.
    EXPECT_TRUE(PasswordPasst("", "", "Eva"));
    EXPECT_FALSE(PasswordPasst("", "x", "Eva"));
    EXPECT_FALSE(PasswordPasst("kein Hash", "geheim", "Eva"));
    const std::string umlaut = PasswordHash("Grüße", "Jörg");
    EXPECT_TRUE(PasswordPasst(umlaut, "Grüße", "Jörg"));
}

// ---- on both engines --------------------------------------------------------------------

class DbUserGroup : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        ModellAnmelden(m_Sitzung, GetParam());
        Leeren();
    }
    void TearDown() override
    {
        Leeren();
        m_Sitzung.m_Database.Close();
    }
    void Leeren()
    {
        for (const char* tabelle : {"UserGroup", "User", "School", "SchoolYear", "Version", "Terms", "Department"})
            Sql(std::string("DELETE FROM \"") + tabelle + "\"");
    }
    void Sql(const std::string& text) { m_Sitzung.m_Database.ExecuteSQL(text); }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
};

TEST_P(DbUserGroup, AnEmptyTableGetsTheAdministratorAndAGroupComesBackWhole)
{
    CDbTabUserGroup& tab = m_Sitzung.UserGroupTab();
    ASSERT_TRUE(tab.ReadUserGroups());
    ASSERT_EQ(tab.m_aGruppen.size(), 1U);
    const CDbUserGroup& admin = tab.m_aGruppen[0];
    EXPECT_EQ(admin.m_USER_GROUP_ID, 1);
    EXPECT_EQ(tab.GetUserGroupName(1), "Administrator");
    EXPECT_EQ(tab.GetUserGroupName(2), "");
    EXPECT_EQ(admin.m_Schools, "");
    CDbUserGroup pruefen = admin;
    for (int i = 0; i < CDbUserGroup::kRechte; ++i) EXPECT_TRUE(pruefen.Recht(i)) << i;
    for (int i = 0; i < CDbUserGroup::kStufen; ++i) EXPECT_EQ(pruefen.Stufe(i), 7) << i;

    // A second group with a long scope list and mixed rights.
    CDbUserGroup gruppe;
    gruppe.m_USER_GROUP_ID = 5;
    gruppe.m_Name = "Planer";
    for (int i = 0; i < 100; ++i) gruppe.m_Schools += std::to_string(1000 + i) + (i < 99 ? "," : "");
    gruppe.m_TermNames = "P1~P2";
    gruppe.m_Print = true;
    gruppe.m_Lesson = 3;
    gruppe.m_Coursplaning = 5;
    CDbUserGroup& satz = tab.Satz();
    satz.m_Filter.clear();
    ASSERT_TRUE(tab.OpenRecordset(0));
    satz.AddNew();
    satz.CopyFrom(gruppe);
    satz.Update();
    satz.Close();
    ASSERT_TRUE(tab.ReadUserGroups());
    ASSERT_EQ(tab.m_aGruppen.size(), 2U);
    const auto zurueck = std::find_if(tab.m_aGruppen.begin(), tab.m_aGruppen.end(),
                                      [](const CDbUserGroup& g) { return g.m_USER_GROUP_ID == 5; });
    ASSERT_NE(zurueck, tab.m_aGruppen.end());
    EXPECT_TRUE(zurueck->IsEqual(gruppe));
    EXPECT_GT(zurueck->m_Schools.size(), 255U);
    EXPECT_EQ(tab.GetUserGroupName(5), "Planer");
}

TEST_P(DbUserGroup, AllStandsForTheRowsOfTheSchoolsYearsAndVersionsNamed)
{
    Sql("INSERT INTO \"School\" (\"SCHOOL_ID\") VALUES (1)");
    Sql("INSERT INTO \"School\" (\"SCHOOL_ID\") VALUES (2)");
    for (const char* werte : {"1, 2026", "1, 2027", "2, 2026"})
        Sql(std::string("INSERT INTO \"SchoolYear\" (\"SCHOOL_ID\", \"SCHOOLYEAR_ID\") VALUES (") + werte + ")");
    for (const char* werte : {"1, 2026, 1", "1, 2026, 2", "1, 2027, 1", "2, 2026, 1"})
        Sql(std::string("INSERT INTO \"Version\" (\"SCHOOL_ID\", \"SCHOOLYEAR_ID\", \"VERSION_ID\") VALUES (") + werte + ")");
    for (const char* werte : {"1, 2026, 1, 1, 'P1'", "1, 2026, 2, 1, 'P1'", "1, 2026, 2, 2, 'P2'"}) {
        Sql(std::string("INSERT INTO \"Terms\" (\"SCHOOL_ID\", \"SCHOOLYEAR_ID\", \"VERSION_ID\", \"TERM_ID\", \"Name\") "
                        "VALUES (") +
            werte + ")");
    }
    for (const char* werte : {"1, 2026, 1, 1, 'MA'", "2, 2026, 1, 1, 'DE'"}) {
        Sql(std::string("INSERT INTO \"Department\" (\"SCHOOL_ID\", \"SCHOOLYEAR_ID\", \"VERSION_ID\", "
                        "\"DEPARTMENT_ID\", \"Name\") VALUES (") +
            werte + ")");
    }
    // What the user-group dialog reads as it opens.
    ASSERT_TRUE(m_Sitzung.SchoolTab().ReadSchools());
    ASSERT_TRUE(m_Sitzung.SchoolYearTab().LoadRows());
    ASSERT_TRUE(m_Sitzung.VersionTab().ReadVersions());
    ASSERT_TRUE(dynamic_cast<CDbTabTerms&>(*m_Sitzung.FindTab(CDbSitzung::kTermsCode)).ReadAllRows(1));
    ASSERT_TRUE(dynamic_cast<CDbTabDepartment&>(*m_Sitzung.FindTab(6)).ReadAllRows());
    EXPECT_EQ(m_Sitzung.SchoolYearTab().GetYearList(1), "2026,2027");
    EXPECT_EQ(m_Sitzung.SchoolYearTab().GetYearList(3), "");

    CDbUserGroup gruppe;
    gruppe.m_Schools = "~2";
    gruppe.m_SchoolYears = "~";
    gruppe.m_Versions = "~";
    gruppe.m_TermNames = "~";
    gruppe.m_Department = "~";
    CRechteBereiche bereiche;
    bereiche.FromGroup(gruppe);
    using A = std::array<std::string, CRechteBereiche::kSpalten>;
    EXPECT_EQ(ExpandAll(m_Sitzung, bereiche, 0), (A{"1,2", "2026,2027", "1,2", "P1,P2", "MA,DE"}));
    EXPECT_EQ(ExpandAll(m_Sitzung, bereiche, 1), (A{"1,2", "2026", "1", "", "DE"}));
    // The complete list typed in another order counts as all.
    EXPECT_TRUE(IsCompleteList(ExpandAll(m_Sitzung, bereiche, 0)[CRechteBereiche::kSchuljahre], "2027,2026"));
}

// The dialog's rules on the working copy: numbers of new groups, group 1
// and groups with users refused, delete marks toggled, scope entries
// normalised, nothing written before Speichern.
TEST_P(DbUserGroup, TheGroupDialogEditsAWorkingCopyAndWritesItOnSave)
{
    Sql("INSERT INTO \"School\" (\"SCHOOL_ID\") VALUES (1)");
    Sql("INSERT INTO \"SchoolYear\" (\"SCHOOL_ID\", \"SCHOOLYEAR_ID\") VALUES (1, 2026)");
    Sql("INSERT INTO \"SchoolYear\" (\"SCHOOL_ID\", \"SCHOOLYEAR_ID\") VALUES (1, 2027)");
    Sql("INSERT INTO \"User\" (\"USER_ID\", \"USER_GROUP_ID\", \"Name\") VALUES (7, 5, 'Eva')");
    ASSERT_TRUE(m_Sitzung.UserGroupTab().ReadUserGroups());
    {
        CUserGroupVerw verw(m_Sitzung, true);
        ASSERT_TRUE(verw.Laden());
        const int fuenf = verw.NewGroup();
        ASSERT_EQ(fuenf, 1);
        EXPECT_EQ(verw.Gruppen()[1].m_USER_GROUP_ID, 2);
        ASSERT_TRUE(verw.Speichern());
    }
    Sql("UPDATE \"UserGroup\" SET \"USER_GROUP_ID\" = 5 WHERE \"USER_GROUP_ID\" = 2");
    testenv::Meldungen().Clear();

    CUserGroupVerw verw(m_Sitzung, true);
    ASSERT_TRUE(verw.Laden());
    ASSERT_EQ(verw.Gruppen().size(), 2U);
    EXPECT_EQ(verw.AnzahlUser(5), 1);
    // Group 1 refuses changes and deletion.
    EXPECT_FALSE(verw.SetName(0, "Chef"));
    EXPECT_FALSE(verw.DeleteGroup());
    // Group 5 has a user: no deletion.
    verw.Waehlen(1);
    EXPECT_FALSE(verw.DeleteGroup());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 3U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Diese Benutzergruppe kann nicht verändert werden.");
    EXPECT_EQ(testenv::Meldungen().boxes[1].text, "Diese Benutzergruppe kann nicht gelöscht werden.");
    EXPECT_EQ(testenv::Meldungen().boxes[2].text,
              "Die Benutzergruppe kann nicht gelöscht werden, da ihr noch Benutzer angehören.");
    EXPECT_FALSE(verw.HatAenderungen());

    // After group 5 the new one is 6; delete marks toggle and alone are no change.
    const int neu = verw.NewGroup();
    EXPECT_EQ(verw.Gruppen()[static_cast<std::size_t>(neu)].m_USER_GROUP_ID, 6);
    EXPECT_TRUE(verw.HatAenderungen());
    EXPECT_TRUE(verw.DeleteGroup());
    EXPECT_TRUE(verw.IsMarkiert(neu));
    EXPECT_TRUE(verw.DeleteGroup());
    EXPECT_FALSE(verw.IsMarkiert(neu));

    // The scope of group 5: a typed list with blanks and a repeat, the
    // complete list in another order, the word for all.
    verw.Waehlen(1);
    EXPECT_EQ(verw.ZeileTexte(0, false)[0], "alle");
    EXPECT_TRUE(verw.SetBereich(0, CRechteBereiche::kSchulen, "3, 1,3"));
    EXPECT_EQ(verw.Gruppen()[1].m_Schools, "3,1");
    EXPECT_TRUE(verw.SetBereich(0, CRechteBereiche::kSchuljahre, "2027, 2026"));
    EXPECT_EQ(verw.Gruppen()[1].m_SchoolYears, "");
    EXPECT_TRUE(verw.SetBereich(0, CRechteBereiche::kSchulen, "alle"));
    EXPECT_EQ(verw.Gruppen()[1].m_Schools, "");
    EXPECT_EQ(verw.ZeileTexte(0, true)[CRechteBereiche::kSchuljahre], "2026,2027");
    // A second row without restriction equals the first: no third row, and
    // choosing a group removes the copy.
    EXPECT_TRUE(verw.NeueZeile());
    EXPECT_FALSE(verw.NeueZeile());
    verw.Waehlen(0);
    EXPECT_EQ(verw.Gruppen()[1].m_Schools, "");
    verw.Waehlen(1);
    EXPECT_EQ(verw.Bereiche().GetZeilen(), 1);
    EXPECT_TRUE(verw.SetStufe(1, 3, 5));
    EXPECT_TRUE(verw.SetRecht(1, 6, true));
    EXPECT_TRUE(verw.SetBereich(0, CRechteBereiche::kPerioden, "P1"));

    // Nothing reached the table before saving.
    CDbTabUserGroup& tab = m_Sitzung.UserGroupTab();
    ASSERT_TRUE(tab.ReadUserGroups());
    EXPECT_EQ(tab.m_aGruppen.size(), 2U);
    ASSERT_TRUE(verw.Speichern());
    ASSERT_EQ(tab.m_aGruppen.size(), 3U);
    const CDbUserGroup* fuenf = nullptr;
    for (const CDbUserGroup& gruppe : tab.m_aGruppen) {
        if (gruppe.m_USER_GROUP_ID == 5) fuenf = &gruppe;
    }
    ASSERT_NE(fuenf, nullptr);
    EXPECT_EQ(fuenf->m_Lesson, 5);
    EXPECT_TRUE(fuenf->m_Print);
    EXPECT_EQ(fuenf->m_TermNames, "P1");

    // Without the edit flag: the user's own group only, nothing changes.
    m_Sitzung.m_strUser = "Eva";
    CUserGroupVerw ansicht(m_Sitzung, false);
    ASSERT_TRUE(ansicht.Laden());
    ASSERT_EQ(ansicht.Gruppen().size(), 1U);
    EXPECT_EQ(ansicht.Gruppen()[0].m_USER_GROUP_ID, 5);
    EXPECT_EQ(ansicht.NewGroup(), -1);
    EXPECT_FALSE(ansicht.SetName(0, "x"));
    EXPECT_FALSE(ansicht.NeueZeile());
}

TEST_P(DbUserGroup, ANewUserIsCheckedAndWrittenAtOnce)
{
    testenv::Meldungen().Clear();
    const auto versuch = [&](const char* name, std::int32_t gruppe, const char* passwort, const char* wiederholung) {
        return NeuerUserAnlegen(m_Sitzung, CNeuerUserEingabe{name, gruppe, passwort, wiederholung});
    };
    EXPECT_FALSE(versuch("   ", 1, "", ""));
    EXPECT_FALSE(versuch("Eva", -1, "", ""));
    EXPECT_FALSE(versuch("Eva", 1, "geheim", "geheim2"));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 3U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Bitte geben Sie einen Namen an.");
    EXPECT_EQ(testenv::Meldungen().boxes[1].text, "Bitte wählen Sie eine Benutzergruppe.");
    EXPECT_EQ(testenv::Meldungen().boxes[2].text, "Sie haben 2 verschiedene Passwörter eingegeben.");

    // The first user of an empty table is 1; a leading blank stays.
    ASSERT_TRUE(versuch(" Eva", 1, "geheim", "geheim"));
    Sql("UPDATE \"User\" SET \"USER_ID\" = 7");
    ASSERT_TRUE(versuch("Udo", 5, "", ""));
    db::CDbTabUser& users = m_Sitzung.UserTab();
    ASSERT_TRUE(users.LoadUsers());
    ASSERT_EQ(users.m_aUsers.size(), 2U);
    const CDbUser* eva = users.FindUser(" Eva");
    const CDbUser* udo = users.FindUser("Udo");
    ASSERT_NE(eva, nullptr);
    ASSERT_NE(udo, nullptr);
    EXPECT_EQ(udo->m_USER_ID, 8);
    EXPECT_EQ(udo->m_USER_GROUP_ID, 5);
    EXPECT_EQ(eva->m_Password, 1);
    EXPECT_EQ(udo->m_Password, 0);
    EXPECT_TRUE(udo->m_PasswordHash.empty());
    EXPECT_EQ(eva->m_PasswordHash.find("geheim"), std::string::npos);
    m_Sitzung.m_strUser = " Eva";
    EXPECT_TRUE(users.CheckPassword("geheim"));
    EXPECT_FALSE(users.CheckPassword("falsch"));
    m_Sitzung.m_strUser = "Niemand";
    EXPECT_FALSE(users.CheckPassword(""));
}

TEST_P(DbUserGroup, TheUserListChangesACopyAndWritesItOnSave)
{
    for (const auto* name : {"Admin", "Eva", "Udo"}) {
        ASSERT_TRUE(NeuerUserAnlegen(m_Sitzung, CNeuerUserEingabe{name, 1, name[0] == 'U' ? "" : "geheim",
                                                                  name[0] == 'U' ? "" : "geheim"}));
    }
    testenv::Meldungen().Clear();
    CUserVerw verw(m_Sitzung);
    ASSERT_TRUE(verw.Laden());
    ASSERT_EQ(verw.Benutzer().size(), 3U);
    // User 1 can be neither changed nor deleted.
    EXPECT_FALSE(verw.SetName(0, "Chef"));
    EXPECT_FALSE(verw.Loeschen(0));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Diese Änderung ist bei diesem Benutzer nicht möglich.");
    EXPECT_EQ(testenv::Meldungen().boxes[1].text, "Dieser Benutzer kann nicht gelöscht werden.");
    // A user without password is offered no reset.
    EXPECT_EQ(verw.PasswortText(2), "keines");
    EXPECT_FALSE(verw.SetPasswortZuruecksetzen(2, true));
    // Reset and back restores the stored value; a second delete removes the mark.
    EXPECT_TRUE(verw.SetPasswortZuruecksetzen(1, true));
    EXPECT_EQ(verw.PasswortText(1), "wird gelöscht");
    EXPECT_TRUE(verw.SetPasswortZuruecksetzen(1, false));
    EXPECT_EQ(verw.PasswortText(1), "gesetzt");
    EXPECT_TRUE(verw.Loeschen(2));
    EXPECT_TRUE(verw.IsMarkiert(2));
    EXPECT_TRUE(verw.Loeschen(2));
    EXPECT_FALSE(verw.IsMarkiert(2));
    EXPECT_EQ(verw.AnzahlGeaendert(), 0);

    // Eva is renamed (her stored hash stays), Udo goes; nothing is written
    // before saving.
    EXPECT_TRUE(verw.SetName(1, "Eve"));
    EXPECT_TRUE(verw.SetGruppe(1, 5));
    EXPECT_TRUE(verw.Loeschen(2));
    EXPECT_EQ(verw.AnzahlGeaendert(), 2);
    db::CDbTabUser& users = m_Sitzung.UserTab();
    ASSERT_TRUE(users.LoadUsers());
    EXPECT_EQ(users.m_aUsers.size(), 3U);
    ASSERT_TRUE(verw.Speichern());
    ASSERT_TRUE(users.LoadUsers());
    ASSERT_EQ(users.m_aUsers.size(), 2U);
    const CDbUser* eve = users.FindUser("Eve");
    ASSERT_NE(eve, nullptr);
    EXPECT_EQ(eve->m_USER_GROUP_ID, 5);
    EXPECT_EQ(eve->m_Password, 1);
    m_Sitzung.m_strUser = "Eve";
    EXPECT_FALSE(users.CheckPassword("geheim"));

    // A reset written on save empties the hash too.
    CUserVerw zweite(m_Sitzung);
    ASSERT_TRUE(zweite.Laden());
    ASSERT_TRUE(zweite.SetPasswortZuruecksetzen(1, true));
    ASSERT_TRUE(zweite.Speichern());
    ASSERT_TRUE(users.LoadUsers());
    eve = users.FindUser("Eve");
    ASSERT_NE(eve, nullptr);
    EXPECT_EQ(eve->m_Password, 0);
    EXPECT_TRUE(eve->m_PasswordHash.empty());
    EXPECT_TRUE(users.CheckPassword(""));
}

// A server hands an updated row over last unless told the order: the list
// keeps the order of the user ids however the rows were changed.
TEST_P(DbUserGroup, UsersAndGroupsAreReadInTheOrderOfTheirIds)
{
    for (const auto* name : {"Admin", "Eva", "Udo"})
        ASSERT_TRUE(NeuerUserAnlegen(m_Sitzung, CNeuerUserEingabe{name, 1, "", ""}));
    Sql("INSERT INTO \"UserGroup\" (\"USER_GROUP_ID\", \"Name\") VALUES (7, 'Sieben')");
    Sql("INSERT INTO \"UserGroup\" (\"USER_GROUP_ID\", \"Name\") VALUES (3, 'Drei')");
    Sql("UPDATE \"User\" SET \"RefreshDate\" = 1 WHERE \"USER_ID\" = 1");
    db::CDbTabUser& users = m_Sitzung.UserTab();
    ASSERT_TRUE(users.LoadUsers());
    std::vector<std::int32_t> ids;
    for (const auto& user : users.m_aUsers) ids.push_back(user.m_USER_ID);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3}));
    ASSERT_TRUE(m_Sitzung.UserGroupTab().ReadUserGroups());
    ids.clear();
    for (const auto& gruppe : m_Sitzung.UserGroupTab().m_aGruppen) ids.push_back(gruppe.m_USER_GROUP_ID);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbUserGroup, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
