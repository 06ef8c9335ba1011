// The user list offscreen on both engines: the grid shows every user, user
// 1 refuses changes, names, groups, a password reset and a delete mark are
// edited in the grid, Cancel asks once per changed user, OK writes.

#include <gtest/gtest.h>

#include <string>

#include <QPushButton>

#include "base/winstil.h"
#include "database/dbsitzung.h"
#include "database/dbtabuser.h"
#include "database/dbtabusergroup.h"
#include "database/dbuser.h"
#include "database/testdatenbank.h"
#include "database/ui/userverwdlg.h"
#include "database/userverw.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgrid.h"
#include "model/schule.h"
#include "support/testenv.h"

namespace {

class UserVerwDlg : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        ModellAnmelden(m_Sitzung, GetParam());
        for (const char* tabelle : {"User", "UserGroup"})
            m_Sitzung.m_Database.ExecuteSQL(std::string("DELETE FROM \"") + tabelle + "\"");
        for (const char* name : {"Admin", "Eva", "Udo"}) {
            const std::string passwort = name[0] == 'U' ? "" : "geheim";
            ASSERT_TRUE(NeuerUserAnlegen(m_Sitzung, CNeuerUserEingabe{name, 1, passwort, passwort}));
        }
        // The Administrator group of the empty table, then the planners.
        ASSERT_TRUE(m_Sitzung.UserGroupTab().ReadUserGroups());
        m_Sitzung.m_Database.ExecuteSQL("INSERT INTO \"UserGroup\" (\"USER_GROUP_ID\", \"Name\") VALUES (5, 'Planer')");
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        testenv::Meldungen().antwort = IDOK;
        m_Sitzung.m_Database.Close();
    }

    // A click on the cell, then the edit ends with the text (and the
    // chosen list entry).
    static bool Bearbeiten(CVSFlexGrid& g, int zeile, int spalte, const std::string& text, int index = -1)
    {
        g.ZelleWaehlen(zeile, spalte);
        emit g.klick();
        if (!g.IsBearbeitung()) return false;
        g.SetEditText(text);
        g.AuswahlIndexSetzen(index);
        return g.BearbeitungBeenden(true);
    }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
};

TEST_P(UserVerwDlg, EditsInTheGridReachTheTableOnlyOnOk)
{
    CDb_UserVerwDlg dlg(m_Sitzung);
    dlg.show();
    CVSFlexGrid& g = dlg.Grid();
    EXPECT_EQ(dlg.windowTitle(), "Benutzerverwaltung");
    EXPECT_EQ(dlg.Neu().text(), "Neu");
    EXPECT_EQ(dlg.Loeschen().text(), "Löschen");
    ASSERT_EQ(g.GetRows(), 4);
    ASSERT_EQ(g.GetCols(), 4);
    EXPECT_EQ(g.GetTextMatrix(0, 3), "Passwort");
    EXPECT_EQ(g.GetTextMatrix(1, 0), "1");
    EXPECT_EQ(g.GetTextMatrix(1, 2), "Administrator");
    EXPECT_EQ(g.GetTextMatrix(1, 3), "gesetzt");
    EXPECT_EQ(g.GetTextMatrix(3, 3), "keines");

    // User 1 keeps its name; Eva is renamed and moved to the planners.
    EXPECT_FALSE(Bearbeiten(g, 1, 1, "Chef"));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Diese Änderung ist bei diesem Benutzer nicht möglich.");
    EXPECT_EQ(g.GetTextMatrix(1, 1), "Admin");
    EXPECT_TRUE(Bearbeiten(g, 2, 1, "Eve"));
    EXPECT_TRUE(Bearbeiten(g, 2, 2, "Planer", 1));
    EXPECT_EQ(g.GetTextMatrix(2, 2), "Planer");
    // Udo has no password to reset; Eva's is reset.
    EXPECT_FALSE(Bearbeiten(g, 3, 3, "wird gelöscht", 1));
    EXPECT_TRUE(Bearbeiten(g, 2, 3, "wird gelöscht", 1));
    EXPECT_EQ(g.GetTextMatrix(2, 3), "wird gelöscht");
    // Udo is marked: his row is struck through.
    g.ZelleWaehlen(3, 1);
    dlg.OnDelete();
    EXPECT_TRUE(g.GetCell(grid::Zelle::Durchgestrichen, 3, 1, 3, 1).AlsZahl() != 0);

    // Cancel asks for each of the two changed users; Cancel there keeps it open.
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDCANCEL;
    dlg.reject();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    db::CDbTabUser& users = m_Sitzung.UserTab();
    ASSERT_TRUE(users.LoadUsers());
    EXPECT_EQ(users.m_aUsers.size(), 3U);

    dlg.accept();
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_TRUE(users.LoadUsers());
    ASSERT_EQ(users.m_aUsers.size(), 2U);
    const CDbUser* eve = users.FindUser("Eve");
    ASSERT_NE(eve, nullptr);
    EXPECT_EQ(eve->m_USER_GROUP_ID, 5);
    EXPECT_EQ(eve->m_Password, 0);
}

INSTANTIATE_TEST_SUITE_P(Maschinen, UserVerwDlg, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
