// The user-group dialog offscreen on both engines: both grids in edit mode
// (a new group from the empty column, group 1 refused, a level from the
// list, a right by its check box, scope entries, scope rows and their
// duplicates, delete marks, Cancel's question, the write on OK) and in view
// mode (the user's own group, read-only).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "base/winstil.h"
#include "database/dbsitzung.h"
#include "database/dbtabusergroup.h"
#include "database/testdatenbank.h"
#include "database/ui/usergroupverwdlg.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgrid.h"
#include "model/schule.h"
#include "support/testenv.h"

namespace {

class UserGroupVerwDlg : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        ModellAnmelden(m_Sitzung, GetParam());
        for (const char* tabelle : {"User", "UserGroup", "School", "SchoolYear", "Version", "Terms", "Department"})
            Sql(std::string("DELETE FROM \"") + tabelle + "\"");
        ASSERT_TRUE(m_Sitzung.UserGroupTab().ReadUserGroups());
        Sql("INSERT INTO \"UserGroup\" (\"USER_GROUP_ID\", \"Name\") VALUES (5, 'Planer')");
        Sql("INSERT INTO \"User\" (\"USER_ID\", \"USER_GROUP_ID\", \"Name\") VALUES (7, 5, 'Eva')");
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        testenv::Meldungen().antwort = IDOK;
        m_Sitzung.m_Database.Close();
    }
    void Sql(const std::string& text) { m_Sitzung.m_Database.ExecuteSQL(text); }

    static void Klick(CVSFlexGrid& g, int zeile, int spalte)
    {
        g.ZelleWaehlen(zeile, spalte);
        emit g.klick();
    }
    static bool Bearbeiten(CVSFlexGrid& g, int zeile, int spalte, const std::string& text, int index = -1)
    {
        Klick(g, zeile, spalte);
        if (!g.IsBearbeitung()) return false;
        g.SetEditText(text);
        g.AuswahlIndexSetzen(index);
        return g.BearbeitungBeenden(true);
    }
    static int Haken(const CVSFlexGrid& g, int zeile, int spalte)
    {
        return static_cast<int>(g.GetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte).AlsZahl());
    }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
};

TEST_P(UserGroupVerwDlg, EditModeChangesTheWorkingCopyAndOkWritesIt)
{
    CDb_UserGroupVerwDlg dlg(m_Sitzung, true);
    dlg.show();
    ASSERT_TRUE(dlg.IsGeladen());
    EXPECT_EQ(dlg.windowTitle(), "Benutzerrechte");
    CVSFlexGrid& g = dlg.Gruppen();
    CVSFlexGrid& b = dlg.Bereiche();
    ASSERT_EQ(g.GetRows(), 17);
    ASSERT_EQ(g.GetCols(), 4);  // heading, groups 1 and 5, the empty column
    EXPECT_EQ(g.GetTextMatrix(0, 0), "Anzahl User");
    EXPECT_EQ(g.GetTextMatrix(0, 1), "0");
    EXPECT_EQ(g.GetTextMatrix(0, 2), "1");
    EXPECT_EQ(g.GetTextMatrix(1, 1), "Administrator");
    EXPECT_EQ(Haken(g, 2, 1), grid::kHakenGesetzt);
    EXPECT_EQ(Haken(g, 2, 2), grid::kHakenLeer);
    EXPECT_EQ(g.GetTextMatrix(9, 1), "alle bearbeiten");
    EXPECT_EQ(g.GetTextMatrix(9, 2), "keine Rechte");

    // Group 1 refuses a new name.
    EXPECT_FALSE(Bearbeiten(g, 1, 1, "Chef"));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Diese Benutzergruppe kann nicht verändert werden.");
    // Group 5: a level from the list, the print right by its check box.
    ASSERT_TRUE(Bearbeiten(g, 12, 2, "alle ansehen", 1));
    EXPECT_EQ(g.GetTextMatrix(12, 2), "alle ansehen");
    EXPECT_TRUE(g.HakenUmschalten(8, 2));
    Klick(g, 8, 2);
    EXPECT_EQ(Haken(g, 8, 2), grid::kHakenGesetzt);
    // Group 1's box springs back, with one message.
    testenv::Meldungen().Clear();
    EXPECT_TRUE(g.HakenUmschalten(8, 1));
    Klick(g, 8, 1);
    EXPECT_EQ(Haken(g, 8, 1), grid::kHakenGesetzt);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    Klick(g, 0, 2);
    EXPECT_EQ(dlg.Ueberschrift().text().endsWith("Planer"), true);

    // Its scope: one row without restriction, a typed list normalised.
    ASSERT_EQ(b.GetRows(), 3);
    EXPECT_EQ(b.GetTextMatrix(0, 0), "Schulen");
    EXPECT_EQ(b.GetTextMatrix(1, 0), "alle");
    ASSERT_TRUE(Bearbeiten(b, 1, 0, "3, 1,3"));
    EXPECT_EQ(b.GetTextMatrix(1, 0), "3,1");
    // Rows are added from the empty row while no two are equal; a click in
    // the groups grid removes the later copy.
    Klick(b, 2, 0);
    Klick(b, 3, 0);
    EXPECT_EQ(b.GetRows(), 5);
    Klick(b, 4, 0);
    EXPECT_EQ(b.GetRows(), 5);
    Klick(g, 0, 2);
    EXPECT_EQ(b.GetRows(), 4);

    // A new group from the empty column; its delete mark toggles.
    Klick(g, 0, 3);
    ASSERT_EQ(g.GetCols(), 5);
    EXPECT_EQ(g.GetTextMatrix(1, 3), "Neu");
    dlg.OnDeleteGroup();
    EXPECT_EQ(g.GetTextMatrix(0, 3), "wird gelöscht");
    dlg.OnDeleteGroup();
    EXPECT_EQ(g.GetTextMatrix(0, 3), "0");

    // Cancel asks; its Cancel keeps the dialog open.
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDCANCEL;
    dlg.reject();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);

    dlg.accept();
    EXPECT_FALSE(dlg.isVisible());
    const auto& gruppen = m_Sitzung.UserGroupTab().m_aGruppen;
    ASSERT_EQ(gruppen.size(), 3U);
    const auto fuenf = std::find_if(gruppen.begin(), gruppen.end(), [](const auto& gr) { return gr.m_USER_GROUP_ID == 5; });
    ASSERT_NE(fuenf, gruppen.end());
    EXPECT_EQ(fuenf->m_Lesson, 5);
    EXPECT_TRUE(fuenf->m_Print);
    EXPECT_EQ(fuenf->m_Schools, "3,1~");
}

TEST_P(UserGroupVerwDlg, ViewModeShowsTheUsersOwnGroupReadOnly)
{
    m_Sitzung.m_strUser = "Eva";
    CDb_UserGroupVerwDlg dlg(m_Sitzung, false);
    dlg.show();
    CVSFlexGrid& g = dlg.Gruppen();
    ASSERT_EQ(g.GetCols(), 2);
    EXPECT_EQ(g.GetTextMatrix(0, 0), "");
    EXPECT_EQ(g.GetTextMatrix(0, 1), "Rechte");
    EXPECT_EQ(g.GetTextMatrix(1, 1), "Planer");
    EXPECT_EQ(dlg.Bereiche().GetRows(), 2);  // no empty row
    for (QPushButton* knopf : {&dlg.Neu(), &dlg.Loeschen(), &dlg.Alle(), &dlg.ZeileLoeschen()})
        EXPECT_FALSE(knopf->isEnabled());
    EXPECT_EQ(g.GetEditable(), 0);
    Klick(g, 1, 1);
    EXPECT_FALSE(g.IsBearbeitung());
    dlg.reject();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_P(UserGroupVerwDlg, ATableThatCannotBeReadClosesTheDialogAsCancelled)
{
    m_Sitzung.m_Database.Close();
    testenv::Meldungen().Clear();
    CDb_UserGroupVerwDlg dlg(m_Sitzung, true);
    EXPECT_FALSE(dlg.IsGeladen());
    dlg.show();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(testenv::Meldungen().boxes.back().text, "Verbindung mit Datenbank nicht möglich - Verarbeitung abgebrochen");
}

INSTANTIATE_TEST_SUITE_P(Maschinen, UserGroupVerwDlg, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
