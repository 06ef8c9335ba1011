// The active users, the password change and the timing statistics
// offscreen on SQLite: the filters with "- Alle -", what each user does,
// logging another user off with and without the right, the password's
// checks and the next login, the counters' measurements and their grid, and
// the statistics a logout with Shift shows.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "base/dienstregister.h"
#include "base/programm.h"
#include "base/werteinstellungen.h"
#include "base/winstil.h"
#include "database/dbsitzung.h"
#include "database/dbsitzungdienste.h"
#include "database/dbtabuser.h"
#include "database/dbtabusergroup.h"
#include "database/dbuser.h"
#include "database/dbzeitmessung.h"
#include "database/testdatenbank.h"
#include "database/ui/aktiveuserdlg.h"
#include "database/ui/passwdlg.h"
#include "database/ui/timedlg.h"
#include "database/userverw.h"
#include "grid/ui/vsflexgrid.h"
#include "model/schule.h"
#include "support/testenv.h"

namespace {

class AktiveUserDlg : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestAnmelden(m_A, DbMaschine::SQLite, 1);
        TestAnmelden(m_B, DbMaschine::SQLite, 2);
        CDatabase& db = m_A.m_Database;
        for (const char* tabelle : {"User", "UserGroup", "Version", "School", "SchoolYear"})
            db.ExecuteSQL(std::string("DELETE FROM \"") + tabelle + "\"");
        ASSERT_TRUE(m_A.UserGroupTab().ReadUserGroups());
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            const std::string passwort(1, static_cast<char>(name[0] + 32));
            ASSERT_TRUE(NeuerUserAnlegen(m_A, CNeuerUserEingabe{name, 1, passwort, passwort}));
        }
        for (auto* s : {&m_A, &m_B}) {
            ASSERT_TRUE(s->UserGroupTab().ReadUserGroups());
            ASSERT_TRUE(s->UserTab().LoadUsers());
        }
        m_A.m_strUser = "A";
        ASSERT_EQ(m_A.UserTab().LoginUser("A", "a"), 1);
        m_B.m_strUser = "B";
        ASSERT_EQ(m_B.UserTab().LoginUser("B", "b"), 1);
        // C plans in school 2 (optimising), D there in another version, E is
        // not logged in.
        db.ExecuteSQL("UPDATE \"User\" SET \"LoggedIn\" = 1, \"SCHOOL_ID\" = 2, \"SCHOOLYEAR_ID\" = 20262027, "
                      "\"VERSION_ID\" = 3, \"Process\" = 234, \"Mode\" = 2 WHERE \"Name\" = 'C'");
        db.ExecuteSQL("UPDATE \"User\" SET \"LoggedIn\" = 1, \"SCHOOL_ID\" = 2, \"SCHOOLYEAR_ID\" = 20262027, "
                      "\"VERSION_ID\" = 4, \"Process\" = 7 WHERE \"Name\" = 'D'");
        db.ExecuteSQL("INSERT INTO \"School\" (\"SCHOOL_ID\", \"SchoolNo\") VALUES (1, '1')");
        db.ExecuteSQL("INSERT INTO \"School\" (\"SCHOOL_ID\", \"SchoolNo\") VALUES (2, '0002')");
        for (const char* zeile : {"1, 2026, '2026'", "2, 20262027, '2026/2027'", "2, 20272028, '2027/2028'"})
            db.ExecuteSQL(std::string("INSERT INTO \"SchoolYear\" (\"SCHOOL_ID\", \"SCHOOLYEAR_ID\", \"SchoolYearZoned\") "
                                      "VALUES (") + zeile + ")");
        for (const char* zeile : {"2, 20262027, 3", "2, 20262027, 4"})
            db.ExecuteSQL(std::string("INSERT INTO \"Version\" (\"SCHOOL_ID\", \"SCHOOLYEAR_ID\", \"VERSION_ID\") VALUES (") +
                          zeile + ")");
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        testenv::Meldungen().antwort = IDOK;
        for (auto* s : {&m_A, &m_B}) s->m_Database.Close();
    }

    static std::vector<std::string> Spalte(const CVSFlexGrid& g, int spalte)
    {
        std::vector<std::string> texte;
        for (int z = 1; z < g.GetRows(); ++z) texte.push_back(g.GetTextMatrix(z, spalte));
        return texte;
    }
    static std::vector<std::string> Eintraege(const QComboBox& box)
    {
        std::vector<std::string> texte;
        for (int i = 0; i < box.count(); ++i) texte.push_back(box.itemText(i).toStdString());
        return texte;
    }
    static void Waehlen(QComboBox& box, int index)
    {
        box.setCurrentIndex(index);
        emit box.activated(index);
    }
    static std::string Gezeigt()
    {
        return testenv::Meldungen().boxes.empty() ? std::string() : testenv::Meldungen().boxes.back().text;
    }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung m_A;
    CDbSitzung m_B;
};

TEST_F(AktiveUserDlg, FiltersNarrowTheListAndTheActivityIsNamed)
{
    CDb_ActiveUsersDlg dlg(m_A, true);
    ASSERT_TRUE(dlg.OnInitDialog());
    EXPECT_EQ(dlg.windowTitle(), "Aktive Benutzer");
    EXPECT_EQ(dlg.Abmelden().text(), "User abmelden");
    const CVSFlexGrid& g = dlg.Grid();
    ASSERT_EQ(g.GetCols(), 7);
    EXPECT_EQ(g.GetTextMatrix(0, 0), "Name");
    EXPECT_EQ(g.GetTextMatrix(0, 6), "Tätigkeit");
    EXPECT_EQ(Spalte(g, 0), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(Spalte(g, 2), (std::vector<std::string>{"1", "1", "2", "2"}));
    EXPECT_EQ(Spalte(g, 5), (std::vector<std::string>{"0", "0", "2", "0"}));
    // Process 234 is the optimisation; 7 names no item.
    EXPECT_EQ(g.GetTextMatrix(3, 6), "$Optimierung");
    EXPECT_EQ(g.GetTextMatrix(4, 6), "");
    EXPECT_EQ(Eintraege(dlg.Schulen()), (std::vector<std::string>{"- Alle -", "1", "0002"}));
    EXPECT_FALSE(dlg.Schuljahre().isEnabled());
    EXPECT_FALSE(dlg.Versionen().isEnabled());

    Waehlen(dlg.Schulen(), 2);
    EXPECT_EQ(Spalte(g, 0), (std::vector<std::string>{"C", "D"}));
    EXPECT_TRUE(dlg.Schuljahre().isEnabled());
    EXPECT_FALSE(dlg.Versionen().isEnabled());
    EXPECT_EQ(Eintraege(dlg.Schuljahre()), (std::vector<std::string>{"- Alle -", "2026/2027", "2027/2028"}));

    Waehlen(dlg.Schuljahre(), 1);
    EXPECT_TRUE(dlg.Versionen().isEnabled());
    // The versions in reverse list order.
    EXPECT_EQ(Eintraege(dlg.Versionen()), (std::vector<std::string>{"- Alle -", "4", "3"}));
    Waehlen(dlg.Versionen(), 2);
    EXPECT_EQ(Spalte(g, 0), std::vector<std::string>{"C"});

    // Another school resets the filters below it.
    Waehlen(dlg.Schulen(), 1);
    EXPECT_EQ(dlg.Schuljahre().currentText(), "- Alle -");
    EXPECT_FALSE(dlg.Versionen().isEnabled());
    EXPECT_EQ(Spalte(g, 0), (std::vector<std::string>{"A", "B"}));
    Waehlen(dlg.Schulen(), 0);
    EXPECT_FALSE(dlg.Schuljahre().isEnabled());
    EXPECT_EQ(g.GetRows(), 5);
}

TEST_F(AktiveUserDlg, LoggingOffNeedsTheRightAndNeverHitsOneself)
{
    {
        CDb_ActiveUsersDlg dlg(m_A, false);
        ASSERT_TRUE(dlg.OnInitDialog());
        dlg.Grid().ZelleWaehlen(2, 0);
        dlg.Abmelden().click();
        EXPECT_EQ(Gezeigt(), "Keine Berechtigung");
        EXPECT_EQ(dlg.Grid().GetRows(), 5);
    }
    testenv::Meldungen().Clear();
    CDb_ActiveUsersDlg dlg(m_A, true);
    ASSERT_TRUE(dlg.OnInitDialog());
    dlg.Grid().ZelleWaehlen(1, 0);
    dlg.Abmelden().click();
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(dlg.Grid().GetRows(), 5);

    dlg.Grid().ZelleWaehlen(2, 0);
    dlg.Abmelden().click();
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(Spalte(dlg.Grid(), 0), (std::vector<std::string>{"A", "C", "D"}));
    // B's copy notices at its next row check.
    EXPECT_FALSE(m_B.UserTab().OnTimer(20000));
    EXPECT_EQ(Gezeigt(), "Sie wurden von einem anderen Benutzer ausgeloggt:\nA");
}

TEST_F(AktiveUserDlg, PasswordChangeChecksAndTheNextLoginTakesTheNewOne)
{
    CDb_PasswDlg dlg(m_A);
    EXPECT_EQ(dlg.windowTitle(), "Passwort");
    dlg.Alt().setText("falsch");
    dlg.Neu().setText("neu");
    dlg.Wiederholung().setText("neu");
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Gezeigt(), "Das Passwort ist falsch !");
    dlg.Alt().setText("a");
    dlg.Wiederholung().setText("Neu");
    dlg.accept();
    EXPECT_EQ(Gezeigt(), "Sie haben 2 verschiedene Passwörter eingegeben.");
    EXPECT_EQ(dlg.Alt().text(), "a");
    dlg.Wiederholung().setText("neu");
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    // A second copy reads the table: the old password no longer logs in.
    CDbSitzung c;
    TestAnmelden(c, DbMaschine::SQLite, 0);
    ASSERT_TRUE(c.UserGroupTab().ReadUserGroups());
    ASSERT_TRUE(c.UserTab().LoadUsers());
    c.m_strUser = "A";
    EXPECT_FALSE(c.UserTab().CheckPassword("a"));
    EXPECT_TRUE(c.UserTab().CheckPassword("neu"));

    // An empty new password removes it.
    CDb_PasswDlg leer(m_A);
    leer.Alt().setText("neu");
    leer.accept();
    EXPECT_EQ(leer.result(), QDialog::Accepted);
    ASSERT_TRUE(c.UserTab().LoadUsers());
    EXPECT_TRUE(c.UserTab().CheckPassword(""));
    EXPECT_EQ(std::as_const(c.UserTab()).FindUser("A")->m_Password, 0);
    c.m_Database.Close();
}

TEST(DbZeitmessung, MeasurementsAndTheirGrid)
{
    CDbZeitmessung zeiten;
    // A stop without a start, and one in the start's millisecond, record
    // nothing; the later stop measures from that start.
    EXPECT_EQ(zeiten.Measure(0, 0, 5000), 0);
    EXPECT_EQ(zeiten.Measure(0, CDbZeitmessung::kStart, 5000), 1);
    EXPECT_EQ(zeiten.Measure(0, 0, 5000), 0);
    EXPECT_EQ(zeiten.Measure(0, 0, 6200), 1);
    EXPECT_EQ(zeiten.Measure(0, CDbZeitmessung::kStart, 10000), 1);
    EXPECT_EQ(zeiten.Measure(0, 0, 10800), 1);
    EXPECT_EQ(zeiten.Measure(0, 0, 11800), 0);
    // A measurement across the clock's wrap.
    EXPECT_EQ(zeiten.Measure(CDbZeitmessung::kGesamt, CDbZeitmessung::kStart, 0xFFFFFC18U), 1);
    EXPECT_EQ(zeiten.Measure(CDbZeitmessung::kGesamt, 0, 3000), 1);
    const CDbZeitmessung::CZaehler& z = zeiten.Zaehler(0);
    EXPECT_EQ(z.anzahl, 2);
    EXPECT_EQ(z.minimum, 800);
    EXPECT_EQ(z.maximum, 1200);
    EXPECT_EQ(z.summe, 2000);
    EXPECT_EQ(zeiten.Zaehler(CDbZeitmessung::kGesamt).summe, 4000);

    const WertEinstellungen vorher = GetWertEinstellungen();
    CDb_TimeDlg dlg(zeiten);
    const CVSFlexGrid& g = dlg.Grid();
    ASSERT_EQ(g.GetRows(), 9);
    ASSERT_EQ(g.GetCols(), 7);
    EXPECT_EQ(dlg.windowTitle(), "Datenbank Online-Update Zeiten");
    EXPECT_EQ(g.GetTextMatrix(0, 2), "Dauer in Sekunden");
    EXPECT_EQ(g.GetTextMatrix(1, 4), "Durchs.");
    std::vector<std::string> zeile;
    for (int s = 0; s < 7; ++s) zeile.push_back(g.GetTextMatrix(2, s));
    EXPECT_EQ(zeile, (std::vector<std::string>{"Asynchron Write", "2", "0.800", "1.200", "1.000", "2.000", "50.00"}));
    // Never measured: only the label.
    EXPECT_EQ(g.GetTextMatrix(3, 0), "Asynchron Read");
    EXPECT_EQ(g.GetTextMatrix(3, 1), "");
    EXPECT_EQ(g.GetTextMatrix(3, 5), "");
    // "No Database" holds the rest of "Total".
    EXPECT_EQ(g.GetTextMatrix(7, 0), "No Database");
    EXPECT_EQ(g.GetTextMatrix(7, 5), "2.000");
    EXPECT_EQ(g.GetTextMatrix(7, 6), "50.00");
    EXPECT_EQ(g.GetTextMatrix(8, 5), "4.000");
    EXPECT_EQ(g.GetTextMatrix(8, 6), "100.00");
    EXPECT_TRUE(g.GetMergeCol(1));
    EXPECT_TRUE(g.GetMergeRow(0));

    // Fewer decimals by the setting.
    WertEinstellungen eine = vorher;
    eine.m_nDezimalstellen = 1;
    SetWertEinstellungen(eine);
    EXPECT_EQ(zeiten.Tabelle()[2][2], "0.8");
    SetWertEinstellungen(vorher);
}

// The logout's statistics: only with Shift held, and only when the stop of
// "Total" recorded a duration.
class CShiftUmgebung final : public IDbSitzungUmgebung {
public:
    [[nodiscard]] bool IsShiftGedrueckt() const override { return m_bShift; }
    bool m_bShift = false;
};

class CZeitenZaehler final : public IDbZeitDialog {
public:
    void Zeigen(const CDbZeitmessung& zeiten) override
    {
        ++m_nGezeigt;
        m_nAnzahl = zeiten.Zaehler(CDbZeitmessung::kGesamt).anzahl;
    }
    int m_nGezeigt = 0;
    int m_nAnzahl = 0;
};

TEST_F(AktiveUserDlg, LogoutShowsTheStatisticsOnlyWithShift)
{
    CShiftUmgebung umgebung;
    CZeitenZaehler dialog;
    TheDienste().Set<IDbSitzungUmgebung>(&umgebung);
    TheDienste().Set<IDbZeitDialog>(&dialog);
    struct Fall {
        bool shift;
        bool gestartet;
        int gezeigt;
    };
    for (const Fall f : {Fall{false, true, 0}, Fall{true, false, 0}, Fall{true, true, 1}}) {
        dialog.m_nGezeigt = 0;
        umgebung.m_bShift = f.shift;
        m_A.Verbinden();
        m_A.m_DbMode = true;
        if (f.gestartet) m_A.m_Zeitmessung.Measure(CDbZeitmessung::kGesamt, CDbZeitmessung::kStart, CDbZeitmessung::Jetzt() - 1500);
        EXPECT_EQ(m_A.Logout(), 1);
        EXPECT_EQ(dialog.m_nGezeigt, f.gezeigt);
    }
    EXPECT_EQ(dialog.m_nAnzahl, 2);
    TheDienste().Set<IDbZeitDialog>(nullptr);
    TheDienste().Set<IDbSitzungUmgebung>(nullptr);
}

}  // namespace
