// The login dialog offscreen on SQLite: the lists from the administration
// rows with their number identities, written into the session at once;
// the gate of the administration buttons; OK's checks and questions in
// login and store mode, the rows it writes and the last login it saves;
// Cancel undoing only its own login; a table that cannot be read.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/winstil.h"
#include "database/dbsitzung.h"
#include "database/dbtabschool.h"
#include "database/dbtabuser.h"
#include "database/dbtabusergroup.h"
#include "database/dbtabversion.h"
#include "database/dbuser.h"
#include "database/testdatenbank.h"
#include "database/ui/db_logindlg.h"
#include "database/userverw.h"
#include "model/schule.h"
#include "support/testenv.h"

namespace {

class DbLoginDlg : public ::testing::Test {
protected:
    void SetUp() override
    {
        CPlattformAngaben plattform;
        plattform.konfigOrdner = testenv::FreshDir("db_logindlg");
        plattform.tempOrdner = plattform.konfigOrdner;
        m_pApp = std::make_unique<CHApp>(plattform);
        m_pApp->SetupSettingsStores(std::nullopt);

        TestAnmelden(m_Sitzung, DbMaschine::SQLite, 0);
        CDatabase& db = m_Sitzung.m_Database;
        for (const char* tabelle : {"User", "UserGroup", "School", "SchoolYear", "Version"})
            db.ExecuteSQL(std::string("DELETE FROM \"") + tabelle + "\"");
        ASSERT_TRUE(m_Sitzung.UserGroupTab().ReadUserGroups());
        db.ExecuteSQL("INSERT INTO \"UserGroup\" (\"USER_GROUP_ID\", \"Name\", \"Schools\", \"SchoolYears\", \"Versions\", "
                      "\"Lesson\") VALUES (2, 'Planer', '1,2', '', '3', 3)");
        ASSERT_TRUE(NeuerUserAnlegen(m_Sitzung, CNeuerUserEingabe{"Admin", 1, "geheim", "geheim"}));
        ASSERT_TRUE(NeuerUserAnlegen(m_Sitzung, CNeuerUserEingabe{"Eva", 2, "eva", "eva"}));
        db.ExecuteSQL("INSERT INTO \"School\" (\"SCHOOL_ID\", \"SchoolNo\", \"Text\") VALUES (1, '1', 'Erste')");
        db.ExecuteSQL("INSERT INTO \"School\" (\"SCHOOL_ID\", \"SchoolNo\", \"Text\") VALUES (2, '0002', 'Zweite')");
        for (int schule : {1, 2}) {
            db.ExecuteSQL("INSERT INTO \"SchoolYear\" (\"SCHOOL_ID\", \"SCHOOLYEAR_ID\", \"SchoolYearZoned\", \"Text\") VALUES (" +
                          std::to_string(schule) + ", 20262027, '2026/2027', 'Jahr " + std::to_string(schule) + "')");
        }
        for (const char* zeile : {"1, 20262027, 1, 'eins'", "2, 20262027, 3, 'drei'", "2, 20262027, 4, 'vier'"})
            db.ExecuteSQL(std::string("INSERT INTO \"Version\" (\"SCHOOL_ID\", \"SCHOOLYEAR_ID\", \"VERSION_ID\", \"Text\") VALUES (") +
                          zeile + ")");
        m_Sitzung.m_DbMode = false;
        m_Sitzung.m_State = CDbSitzung::kAnmelden;
        m_Sitzung.m_strUser = "Admin";
        Waehlen("2", "2026/2027", "3");
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        testenv::Meldungen().antwort = IDOK;
        m_Sitzung.m_Database.Close();
    }

    void Waehlen(const char* schule, const char* jahr, const char* version)
    {
        m_Sitzung.m_strSchoolNo = schule;
        m_Sitzung.m_strSchoolYearNo = jahr;
        m_Sitzung.m_strVersion = version;
        m_Sitzung.m_SchoolId = 0;
    }

    static void Tippen(CDb_LoginDlg& dlg, const char* schule, const char* jahr, const char* version)
    {
        dlg.Schulen().setEditText(schule);
        dlg.Schuljahre().setEditText(jahr);
        dlg.Versionen().setEditText(version);
    }

    // The planner picks the entry.
    static void Auswaehlen(QComboBox& liste, int index)
    {
        liste.setCurrentIndex(index);
        emit liste.activated(index);
    }

    // OK pressed: whether the dialog ended with OK.
    static bool Ok(CDb_LoginDlg& dlg)
    {
        dlg.findChild<QPushButton*>("1")->click();
        return dlg.result() == QDialog::Accepted;
    }

    static bool Gezeigt(const char* teil)
    {
        for (const MeldungBox& box : testenv::Meldungen().boxes) {
            if (box.text.find(teil) != std::string::npos) return true;
        }
        return false;
    }

    CDbUser Zeile(const char* name)
    {
        EXPECT_TRUE(m_Sitzung.UserTab().LoadUsers());
        const CDbUser* user = std::as_const(m_Sitzung.UserTab()).FindUser(name);
        return user != nullptr ? *user : CDbUser();
    }

    std::unique_ptr<CHApp> m_pApp;
    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
};

TEST_F(DbLoginDlg, ListsFollowTheNumberIdentitiesAndFillTheSession)
{
    CDb_LoginDlg dlg(m_Sitzung, CDb_LoginDlg::kLogin);
    ASSERT_TRUE(dlg.OnInitDialog());
    EXPECT_EQ(dlg.windowTitle(), "kv-Horix Datenbank / Schuldaten einlesen");
    EXPECT_EQ(dlg.Knopf(10827)->text(), "Schulen verwalten");
    // "2" finds the school numbered "0002".
    ASSERT_EQ(dlg.Schulen().count(), 2);
    EXPECT_EQ(dlg.Schulen().currentText(), "0002");
    EXPECT_EQ(dlg.SchulText().text(), "Zweite");
    EXPECT_EQ(m_Sitzung.m_SchoolId, 2);
    EXPECT_EQ(m_Sitzung.m_strSchoolNo, "0002");
    EXPECT_EQ(dlg.Schuljahre().count(), 1);
    EXPECT_EQ(dlg.JahrText().text(), "Jahr 2");
    EXPECT_EQ(m_Sitzung.m_SchoolYearId, 20262027);
    ASSERT_EQ(dlg.Versionen().count(), 2);
    EXPECT_EQ(dlg.Versionen().currentText(), "3");
    EXPECT_EQ(dlg.VersionText().text(), "drei");
    EXPECT_EQ(m_Sitzung.m_Version, 3);
    EXPECT_EQ(dlg.Benutzer().currentText(), "Admin");
    EXPECT_EQ(m_Sitzung.m_UserId, 1);

    // Another school: its years and versions, the first version taken.
    Auswaehlen(dlg.Schulen(), 0);
    EXPECT_EQ(m_Sitzung.m_SchoolId, 1);
    EXPECT_EQ(dlg.Versionen().count(), 1);
    EXPECT_EQ(m_Sitzung.m_Version, 1);
    EXPECT_EQ(m_Sitzung.m_strVersion, "1");
    // Another user.
    Auswaehlen(dlg.Benutzer(), 1);
    EXPECT_EQ(m_Sitzung.m_strUser, "Eva");
    EXPECT_EQ(m_Sitzung.m_UserId, 2);
    // A user name the list lacks: the first user.
    m_Sitzung.m_strUser = "Niemand";
    dlg.Refresh();
    EXPECT_EQ(m_Sitzung.m_strUser, "Admin");
}

// Return in the user list takes the user typed there and moves on to the
// password, as a user expects; only Return elsewhere presses OK.
TEST_F(DbLoginDlg, ReturnInTheUserListPicksTheUserAndMovesToThePassword)
{
    CDb_LoginDlg dlg(m_Sitzung, CDb_LoginDlg::kLogin);
    ASSERT_TRUE(dlg.OnInitDialog());
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    QComboBox& benutzer = dlg.Benutzer();
    benutzer.setFocus();
    ASSERT_NE(benutzer.lineEdit(), nullptr);
    benutzer.lineEdit()->selectAll();
    QTest::keyClicks(benutzer.lineEdit(), "Eva");
    QTest::keyClick(benutzer.lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(m_Sitzung.m_DbMode);
    EXPECT_EQ(m_Sitzung.m_strUser, "Eva");
    EXPECT_EQ(m_Sitzung.m_UserId, 2);
    EXPECT_EQ(QApplication::focusWidget(), &dlg.Passwort());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // In the password field Return logs in.
    QTest::keyClicks(&dlg.Passwort(), "eva");
    QTest::keyClick(&dlg.Passwort(), Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(m_Sitzung.m_DbMode);
}

TEST_F(DbLoginDlg, AdministrationButtonsNeedThePasswordAndTheRight)
{
    m_Sitzung.m_strUser = "Eva";
    CDb_LoginDlg dlg(m_Sitzung, CDb_LoginDlg::kLogin);
    ASSERT_TRUE(dlg.OnInitDialog());
    dlg.Passwort().setText("falsch");
    dlg.Knopf(10835)->click();
    EXPECT_TRUE(Gezeigt("Das Passwort ist falsch !"));
    testenv::Meldungen().Clear();
    dlg.Passwort().setText("eva");
    dlg.Knopf(10835)->click();
    EXPECT_TRUE(Gezeigt("Sie haben nicht die erforderlichen Berechtigungen für diese Aktion:\nSchule anlegen"));
    EXPECT_TRUE(dlg.CheckAdminRight(CDb_LoginDlg::kAlle, true));
    testenv::Meldungen().Clear();
    EXPECT_FALSE(dlg.CheckAdminRight(CDb_LoginDlg::kBenutzer, false));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_FALSE(m_Sitzung.m_DbMode);

    Auswaehlen(dlg.Benutzer(), 0);
    dlg.Passwort().setText("geheim");
    for (int art = CDb_LoginDlg::kSchulen; art <= CDb_LoginDlg::kGruppen; ++art) EXPECT_TRUE(dlg.CheckAdminRight(art, true));
}

TEST_F(DbLoginDlg, OkInLoginModeChecksTheEntriesThenWritesAndSaves)
{
    CDb_LoginDlg dlg(m_Sitzung, CDb_LoginDlg::kLogin);
    ASSERT_TRUE(dlg.OnInitDialog());
    dlg.Passwort().setText("falsch");
    EXPECT_FALSE(Ok(dlg));
    EXPECT_TRUE(Gezeigt("Das Passwort ist falsch !"));
    EXPECT_FALSE(m_Sitzung.m_DbMode);

    dlg.Passwort().setText("geheim");
    struct CFall {
        const char* schule;
        const char* jahr;
        const char* version;
        const char* meldung;
    };
    const CFall faelle[] = {
        {"999999999", "2026/2027", "1", "Schulnummer Falsch"},
        {"1", "07/08", "1", "SchulJahr Falsch"},
        {"1", "2026/2027", "256", "Version Falsch"},
    };
    for (const CFall& fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        testenv::Meldungen().Clear();
        Tippen(dlg, fall.schule, fall.jahr, fall.version);
        EXPECT_FALSE(Ok(dlg));
        EXPECT_TRUE(Gezeigt(fall.meldung));
        EXPECT_TRUE(m_Sitzung.m_DbMode);
    }
    // The largest number and version pass; the new school's rows are made.
    testenv::Meldungen().Clear();
    Tippen(dlg, "999999998", "2000", "255");
    EXPECT_TRUE(Ok(dlg));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(m_Sitzung.m_SchoolId, 999999998);
    EXPECT_EQ(m_Sitzung.m_Version, 255);
    EXPECT_EQ(m_Sitzung.m_CounterLoaded, 1);
    EXPECT_TRUE(m_Sitzung.SchoolTab().SchoolExists("999999998"));
    ASSERT_TRUE(m_Sitzung.VersionTab().ReadVersions());
    EXPECT_NE(m_Sitzung.VersionTab().FindVersion(999999998, 2000, 255), nullptr);
    EXPECT_EQ(m_pApp->GetSettingString("Database", "SchoolNo", "", 1), "999999998");
    EXPECT_EQ(m_pApp->GetSettingString("Database", "User", "", 1), "Admin");
    EXPECT_TRUE(Zeile("Admin").m_LoggedIn);
}

TEST_F(DbLoginDlg, TheGroupsSchoolsAndVersionsAtLogin)
{
    m_Sitzung.m_strUser = "Eva";
    CDb_LoginDlg dlg(m_Sitzung, CDb_LoginDlg::kLogin);
    ASSERT_TRUE(dlg.OnInitDialog());
    dlg.Passwort().setText("eva");
    Auswaehlen(dlg.Versionen(), 1);
    EXPECT_EQ(m_Sitzung.m_Version, 4);
    EXPECT_FALSE(Ok(dlg));
    EXPECT_TRUE(Gezeigt("Keine Berechtigung für diese Schule, dieses Schuljahr oder diese Version."));
    testenv::Meldungen().Clear();
    Auswaehlen(dlg.Versionen(), 0);
    EXPECT_TRUE(Ok(dlg));
    EXPECT_EQ(m_Sitzung.m_Version, 3);
}

TEST_F(DbLoginDlg, StoreModeAsksAndNeedsTheVersionAlone)
{
    // Logged in already: the user and password are not asked.
    m_Sitzung.UserTab().LoadUsers();
    ASSERT_EQ(m_Sitzung.UserTab().LoginUser("Admin", "geheim"), 1);
    CDb_LoginDlg dlg(m_Sitzung, CDb_LoginDlg::kSpeichern);
    ASSERT_TRUE(dlg.OnInitDialog());
    EXPECT_EQ(dlg.windowTitle(), "kv-Horix Datenbank / Schuldaten in Datenbank");
    EXPECT_FALSE(dlg.Benutzer().isEnabled());
    EXPECT_FALSE(dlg.Passwort().isEnabled());

    // An existing version: overwrite? Cancel keeps the dialog open.
    testenv::Meldungen().antwort = IDCANCEL;
    EXPECT_FALSE(Ok(dlg));
    EXPECT_TRUE(Gezeigt("Schuldaten werden überschriben - durchführen ?"));
    EXPECT_TRUE(Gezeigt("Version: 3"));

    // Another user in the version: refused with the names.
    m_Sitzung.m_Database.ExecuteSQL("UPDATE \"User\" SET \"LoggedIn\" = 1, \"SCHOOL_ID\" = 2, \"SCHOOLYEAR_ID\" = 20262027, "
                                    "\"VERSION_ID\" = 3 WHERE \"Name\" = 'Eva'");
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDOK;
    EXPECT_FALSE(Ok(dlg));
    EXPECT_TRUE(Gezeigt("Diese Verarbeitung ist nur möglich wenn kein anderer User angemeldet ist"));
    EXPECT_TRUE(Gezeigt("Eva"));

    // A new version: a new opening? OK writes it.
    testenv::Meldungen().Clear();
    Tippen(dlg, "0002", "2026/2027", "7");
    EXPECT_TRUE(Ok(dlg));
    EXPECT_TRUE(Gezeigt("Schuldaten werden neu eröffnet - durchführen ?"));
    EXPECT_EQ(m_Sitzung.m_Version, 7);
    ASSERT_TRUE(m_Sitzung.VersionTab().ReadVersions());
    EXPECT_NE(m_Sitzung.VersionTab().FindVersion(2, 20262027, 7), nullptr);
}

TEST_F(DbLoginDlg, StoreModeNeedsTheRightsToOpenSchoolsAndVersions)
{
    m_Sitzung.m_strUser = "Eva";
    m_Sitzung.UserTab().LoadUsers();
    ASSERT_EQ(m_Sitzung.UserTab().LoginUser("Eva", "eva"), 1);
    CDb_LoginDlg dlg(m_Sitzung, CDb_LoginDlg::kSpeichern);
    ASSERT_TRUE(dlg.OnInitDialog());
    EXPECT_FALSE(Ok(dlg));
    EXPECT_TRUE(Gezeigt("Keine Berechtigung"));
}

TEST_F(DbLoginDlg, AChangeOfLoginIsRefusedWhileAnotherUserHasExclusiveUse)
{
    m_Sitzung.UserTab().LoadUsers();
    ASSERT_EQ(m_Sitzung.UserTab().LoginUser("Admin", "geheim"), 1);
    m_Sitzung.m_Database.ExecuteSQL("UPDATE \"User\" SET \"LoggedIn\" = 1, \"SCHOOL_ID\" = 2, \"SCHOOLYEAR_ID\" = 20262027, "
                                    "\"VERSION_ID\" = 3, \"Process\" = 223 WHERE \"Name\" = 'Eva'");
    CDb_LoginDlg dlg(m_Sitzung, CDb_LoginDlg::kLogin);
    ASSERT_TRUE(dlg.OnInitDialog());
    EXPECT_FALSE(Ok(dlg));
    EXPECT_TRUE(Gezeigt("Ein anderer User verwendet Horix exklusiv:\nEva"));
}

TEST_F(DbLoginDlg, CancelUndoesOnlyTheDialogsOwnLogin)
{
    m_Sitzung.m_Database.ExecuteSQL("UPDATE \"User\" SET \"LoggedIn\" = 1 WHERE \"Name\" = 'Eva'");
    {
        // Eva chosen, nobody logged in: Cancel logs nobody out.
        CDb_LoginDlg dlg(m_Sitzung, CDb_LoginDlg::kLogin);
        ASSERT_TRUE(dlg.OnInitDialog());
        Auswaehlen(dlg.Benutzer(), 1);
        dlg.reject();
        EXPECT_TRUE(Zeile("Eva").m_LoggedIn);
        EXPECT_EQ(m_Sitzung.m_strUser, "Admin");
        EXPECT_EQ(m_Sitzung.m_State, CDbSitzung::kKeineSitzung);
    }
    {
        // Admin logged in by OK, whose check then refused: Cancel logs out.
        CDb_LoginDlg dlg(m_Sitzung, CDb_LoginDlg::kLogin);
        ASSERT_TRUE(dlg.OnInitDialog());
        dlg.Passwort().setText("geheim");
        Tippen(dlg, "0", "2026/2027", "1");
        EXPECT_FALSE(Ok(dlg));
        EXPECT_TRUE(Zeile("Admin").m_LoggedIn);
        dlg.reject();
        EXPECT_FALSE(Zeile("Admin").m_LoggedIn);
        EXPECT_FALSE(m_Sitzung.m_DbMode);
        EXPECT_TRUE(Zeile("Eva").m_LoggedIn);
    }
}

TEST_F(DbLoginDlg, ATableThatCannotBeReadCancelsTheDialog)
{
    m_Sitzung.m_Database.Close();
    CDb_LoginDlg dlg(m_Sitzung, CDb_LoginDlg::kLogin);
    EXPECT_FALSE(dlg.OnInitDialog());
    EXPECT_TRUE(Gezeigt("Verbindung mit Datenbank nicht möglich - Verarbeitung abgebrochen"));
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    m_Sitzung.Verbinden();
}

}  // namespace
