// The new-user dialog offscreen on both engines: the groups in the combo
// box, the refusals that keep it open with the input, and a user written
// at once with a hashed password.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "database/dbsitzung.h"
#include "database/dbtabuser.h"
#include "database/dbuser.h"
#include "database/testdatenbank.h"
#include "database/ui/neueruserdlg.h"
#include "model/schule.h"
#include "support/testenv.h"

namespace {

class NeuerUserDlg : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        ModellAnmelden(m_Sitzung, GetParam());
        for (const char* tabelle : {"User", "UserGroup"}) m_Sitzung.m_Database.ExecuteSQL(std::string("DELETE FROM \"") + tabelle + "\"");
        testenv::Meldungen().Clear();
    }
    void TearDown() override { m_Sitzung.m_Database.Close(); }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
};

TEST_P(NeuerUserDlg, RefusesIncompleteInputAndWritesTheUserOnOk)
{
    CDb_NeuerUserDlg dlg(m_Sitzung);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Neuer Benutzer");
    ASSERT_EQ(dlg.Gruppen().count(), 1);  // the Administrator group of the empty table
    EXPECT_EQ(dlg.Gruppen().itemText(0), "Administrator");
    EXPECT_EQ(dlg.Gruppen().currentIndex(), -1);
    EXPECT_EQ(dlg.Passwort().echoMode(), QLineEdit::Password);

    dlg.Name().setText("  ");
    dlg.accept();
    dlg.Name().setText("Eva");
    dlg.accept();
    dlg.Gruppen().setCurrentIndex(0);
    dlg.Passwort().setText("geheim");
    dlg.Wiederholung().setText("geheim2");
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 3U);
    EXPECT_EQ(testenv::Meldungen().boxes[2].text, "Sie haben 2 verschiedene Passwörter eingegeben.");
    EXPECT_EQ(dlg.Name().text(), "Eva");

    dlg.Wiederholung().setText("geheim");
    dlg.accept();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    db::CDbTabUser& users = m_Sitzung.UserTab();
    ASSERT_TRUE(users.LoadUsers());
    ASSERT_EQ(users.m_aUsers.size(), 1U);
    EXPECT_EQ(users.m_aUsers[0].m_USER_ID, 1);
    EXPECT_EQ(users.m_aUsers[0].m_USER_GROUP_ID, 1);
    m_Sitzung.m_strUser = "Eva";
    EXPECT_TRUE(users.CheckPassword("geheim"));
}

INSTANTIATE_TEST_SUITE_P(Maschinen, NeuerUserDlg, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
