// The administration of schools, school years and versions offscreen: the
// SchoolYear accessor's insert and look-up, the entry dialogs with their
// limits, the lists with descriptions written only on OK, New through the
// entry dialog and Delete with every row of what it deletes (on both
// engines), refused while another user works there.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "base/winstil.h"
#include "database/dbschool.h"
#include "database/dbsitzung.h"
#include "database/dbstammsaetze.h"
#include "database/dbtabschool.h"
#include "database/dbtabuser.h"
#include "database/dbtabversion.h"
#include "database/dbversion.h"
#include "database/testdatenbank.h"
#include "database/ui/schulverwdlg.h"
#include "database/userverw.h"
#include "grid/ui/vsflexgrid.h"
#include "model/schule.h"
#include "support/testenv.h"

namespace {

class SchulVerwDlg : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        ModellAnmelden(m_Sitzung, GetParam());
        CDatabase& db = m_Sitzung.m_Database;
        for (CDbTab* tab : m_Sitzung.m_Tabs) {
            for (int schule : {1, 2}) ASSERT_TRUE(tab->DeleteRows(schule, 0, 0));
        }
        for (const char* tabelle : {"User", "UserGroup", "School", "SchoolYear", "Version"})
            db.ExecuteSQL(std::string("DELETE FROM \"") + tabelle + "\"");
        ASSERT_TRUE(m_Sitzung.UserGroupTab().ReadUserGroups());
        ASSERT_TRUE(NeuerUserAnlegen(m_Sitzung, CNeuerUserEingabe{"Admin", 1, "a", "a"}));
        ASSERT_TRUE(NeuerUserAnlegen(m_Sitzung, CNeuerUserEingabe{"Eva", 1, "e", "e"}));
        m_Sitzung.m_UserId = 1;
        db.ExecuteSQL("INSERT INTO \"School\" (\"SCHOOL_ID\", \"SchoolNo\", \"Text\") VALUES (1, '1', 'Erste')");
        db.ExecuteSQL("INSERT INTO \"School\" (\"SCHOOL_ID\", \"SchoolNo\", \"Text\") VALUES (2, '0002', 'Zweite')");
        for (const char* zeile : {"1, 20262027, '2026/2027', 'laufend'", "1, 20272028, '2027/2028', 'nächstes'",
                                  "2, 20262027, '2026/2027', 'andere Schule'"})
            db.ExecuteSQL(std::string("INSERT INTO \"SchoolYear\" (\"SCHOOL_ID\", \"SCHOOLYEAR_ID\", \"SchoolYearZoned\", "
                                      "\"Text\") VALUES (") + zeile + ")");
        for (const char* zeile : {"1, 20262027, 1, 'eins'", "1, 20262027, 2, 'zwei'", "1, 20272028, 1, 'neu'",
                                  "2, 20262027, 1, 'fremd'"}) {
            db.ExecuteSQL(std::string("INSERT INTO \"Version\" (\"SCHOOL_ID\", \"SCHOOLYEAR_ID\", \"VERSION_ID\", \"Text\") "
                                      "VALUES (") + zeile + ")");
            db.ExecuteSQL(std::string("INSERT INTO \"Room\" (\"SCHOOL_ID\", \"SCHOOLYEAR_ID\", \"VERSION_ID\", \"Name\") "
                                      "VALUES (") + std::string(zeile).substr(0, std::string(zeile).rfind(',')) + ", 'R')");
        }
        Sitzung(1, "1", 20262027, "2026/2027");
        ASSERT_TRUE(m_Sitzung.SchoolTab().ReadSchools());
        ASSERT_TRUE(m_Sitzung.SchoolYearTab().LoadRows());
        ASSERT_TRUE(m_Sitzung.VersionTab().ReadVersions());
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        testenv::Meldungen().antwort = IDOK;
        m_Sitzung.m_Database.Close();
    }

    void Sitzung(std::int32_t schule, const char* nummer, std::int32_t jahr, const char* jahrText)
    {
        m_Sitzung.m_SchoolId = schule;
        m_Sitzung.m_strSchoolId = std::to_string(schule);
        m_Sitzung.m_strSchoolNo = nummer;
        m_Sitzung.m_SchoolYearId = jahr;
        m_Sitzung.m_strSchoolYearId = std::to_string(jahr);
        m_Sitzung.m_strSchoolYearNo = jahrText;
        m_Sitzung.m_Version = 1;
        m_Sitzung.m_strVersion = "1";
    }

    // The rows of the table, as keys "school/year/version".
    template <class S>
    std::vector<std::string> Zeilen(const std::vector<std::string>& sort)
    {
        std::vector<std::string> schluessel;
        for (const auto& z : AlleZeilen<S>(m_Sitzung.m_Database, sort)) {
            std::string text = std::to_string(z->m_SCHOOL_ID);
            if constexpr (!std::is_same_v<S, CDbSchool>) text += "/" + std::to_string(z->m_SCHOOLYEAR_ID);
            if constexpr (std::is_same_v<S, CDbVersion> || std::is_same_v<S, CDbRoom>)
                text += "/" + std::to_string(z->m_VERSION_ID);
            schluessel.push_back(text);
        }
        return schluessel;
    }
    std::vector<std::string> Raeume() { return Zeilen<CDbRoom>({"SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID"}); }
    std::vector<std::string> Versionen() { return Zeilen<CDbVersion>({"SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID"}); }
    std::vector<std::string> Jahre() { return Zeilen<CDbSchoolYear>({"SCHOOL_ID", "SCHOOLYEAR_ID"}); }
    std::vector<std::string> Schulen() { return Zeilen<CDbSchool>({"SCHOOL_ID"}); }

    // The grid row's text edited in place.
    static void TextBearbeiten(CDbVerwListeDlg& dlg, int zeile, const std::string& text)
    {
        CVSFlexGrid& g = dlg.Grid();
        g.ZelleWaehlen(zeile, dlg.Liste().TextSpalte());
        emit g.klick();
        ASSERT_TRUE(g.IsBearbeitung());
        g.SetEditText(text);
        ASSERT_TRUE(g.BearbeitungBeenden(true));
    }

    static std::string Gezeigt()
    {
        return testenv::Meldungen().boxes.empty() ? std::string() : testenv::Meldungen().boxes.back().text;
    }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
};

using SchulVerwSqlite = SchulVerwDlg;

TEST_P(SchulVerwSqlite, SchoolYearAccessorInsertsWithAFreshCounterAndUserZero)
{
    CDbTabSchoolYear& tab = m_Sitzung.SchoolYearTab();
    // Two schools share the id 20262027: the look-up needs both.
    ASSERT_NE(tab.FindRow(2, 20262027), nullptr);
    EXPECT_EQ(tab.FindRow(2, 20262027)->m_Text, "andere Schule");
    EXPECT_EQ(tab.FindRow(2, 20272028), nullptr);
    EXPECT_EQ(tab.GetYearList(1), "20262027,20272028");
    EXPECT_EQ(tab.GetYearList(3), "");

    m_Sitzung.m_CounterLoaded = 7;
    m_Sitzung.SetCounterNew(9);
    EXPECT_EQ(tab.InsertYear("2030/31", "später", 0), 1);
    ASSERT_TRUE(tab.LoadRows());
    const CDbSchoolYear* neu = tab.FindRow(1, 203031);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_SchoolYearZoned, "2030/31");
    EXPECT_EQ(neu->m_USER_ID, 0);
    EXPECT_EQ(neu->m_CounterLast, 10);
    EXPECT_EQ(m_Sitzung.m_CounterLoaded, 10);
    EXPECT_EQ(m_Sitzung.m_CounterNew, 10);

    EXPECT_EQ(tab.InsertYear("2030/31", "", 0), 2);
    EXPECT_EQ(Gezeigt(), "In der Datenbank existiert bereits ein Eintrag mit dieser Id-Nummer.");
    testenv::Meldungen().Clear();
    EXPECT_EQ(tab.InsertYear("2030/31", "", CDbTabSchoolYear::kStill), 2);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(tab.InsertYear("2031/32", std::string(51, 'x'), 0), 0);
    EXPECT_EQ(Gezeigt(), "Der eingegebene Text ist zu lang.");
    // Fifty umlauts are fifty letters.
    std::string umlaute;
    for (int i = 0; i < 50; ++i) umlaute += "ä";
    EXPECT_EQ(tab.InsertYear("2031/32", umlaute, 0), 1);
}

TEST_P(SchulVerwSqlite, EntryDialogsCheckTheirLimitsAndMoveTheSession)
{
    struct Fall {
        SchulVerwArt art;
        const char* nummer;
        bool ok;
        const char* meldung;
    };
    const Fall faelle[] = {
        {SchulVerwArt::Schulen, "0", false, "Schulnummer Falsch"},
        {SchulVerwArt::Schulen, "1000000000", false, "Schulnummer Falsch"},
        {SchulVerwArt::Schulen, "999999999", true, ""},
        {SchulVerwArt::Schuljahre, "29992999", false, "SchulJahr Falsch"},
        {SchulVerwArt::Schuljahre, "29992998", true, ""},
        {SchulVerwArt::Schuljahre, "1999", true, ""},
        {SchulVerwArt::Versionen, "0", false, "Die Version muß im Bereich von 1 - 255 liegen"},
        {SchulVerwArt::Versionen, "256", false, "Die Version muß im Bereich von 1 - 255 liegen"},
        {SchulVerwArt::Versionen, "255", true, ""},
        {SchulVerwArt::Versionen, "2", false, "In der Datenbank existiert bereits ein Eintrag mit dieser Id-Nummer."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nummer);
        Sitzung(1, "1", 20262027, "2026/2027");
        testenv::Meldungen().Clear();
        CDbNeuerEintragDlg dlg(m_Sitzung, f.art, nullptr);
        dlg.Nummer().setText(QString::fromUtf8(f.nummer));
        dlg.Text().setText(QStringLiteral("Beschreibung"));
        dlg.accept();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, f.ok);
        EXPECT_EQ(Gezeigt(), f.meldung);
        if (f.ok && f.art == SchulVerwArt::Versionen) {
            EXPECT_EQ(m_Sitzung.m_Version, 255);
        }
    }

    CDb_NeueSchuleDlg schule(m_Sitzung);
    EXPECT_EQ(schule.windowTitle(), "Schule anlegen");
    schule.Nummer().setText("0815");
    EXPECT_EQ(schule.Id().text(), "815");
    schule.accept();
    EXPECT_EQ(m_Sitzung.m_SchoolId, 815);
    EXPECT_EQ(m_Sitzung.m_strSchoolNo, "0815");
    EXPECT_EQ(m_Sitzung.m_SchoolYearId, 0);
    EXPECT_EQ(m_Sitzung.m_Version, 0);

    CDb_NeuesSchuljDlg jahr(m_Sitzung);
    EXPECT_EQ(jahr.windowTitle(), "Schuljahr anlegen");
    jahr.Nummer().setText("2028/2029");
    EXPECT_EQ(jahr.Id().text(), "20282029");
    jahr.accept();
    EXPECT_EQ(m_Sitzung.m_SchoolYearId, 20282029);
    EXPECT_EQ(m_Sitzung.m_strSchoolYearNo, "2028/2029");
    EXPECT_EQ(Jahre().back(), "815/20282029");
}

TEST_P(SchulVerwSqlite, ListsWriteEditedTextsOnlyOnOk)
{
    {
        CDb_VersionVerwDlg dlg(m_Sitzung, true);
        EXPECT_EQ(dlg.windowTitle(), "Versionen verwalten");
        EXPECT_EQ(dlg.Kopf().text(), "Schule: 1, Schuljahr: 2026/2027");
        CVSFlexGrid& g = dlg.Grid();
        ASSERT_EQ(g.GetRows(), 3);
        EXPECT_EQ(g.GetTextMatrix(0, 0), "Ver.-Nr.");
        EXPECT_EQ(g.GetTextMatrix(0, 1), "Text");
        EXPECT_EQ(g.GetTextMatrix(2, 0), "2");
        EXPECT_EQ(g.GetTextMatrix(2, 1), "zwei");
        TextBearbeiten(dlg, 2, "zweite Fassung");
        dlg.reject();
    }
    ASSERT_TRUE(m_Sitzung.VersionTab().ReadVersions());
    EXPECT_EQ(m_Sitzung.VersionTab().FindVersion(1, 20262027, 2)->m_Text, "zwei");
    {
        CDb_VersionVerwDlg dlg(m_Sitzung, false);
        EXPECT_TRUE(dlg.Neu().isHidden());
        TextBearbeiten(dlg, 2, "zweite Fassung");
        dlg.accept();
        // The clicked row is the chosen one.
        EXPECT_TRUE(dlg.m_bGewaehlt);
        EXPECT_EQ(dlg.m_strErsteZelle, "2");
        EXPECT_EQ(dlg.m_strZweiteZelle, "zweite Fassung");
    }
    EXPECT_EQ(m_Sitzung.VersionTab().FindVersion(1, 20262027, 2)->m_Text, "zweite Fassung");

    m_Sitzung.m_CounterLoaded = 3;
    m_Sitzung.SetCounterNew(3);
    {
        CDb_SchuljVerwDlg dlg(m_Sitzung, true);
        EXPECT_EQ(dlg.Kopf().text(), "Schule: 1");
        ASSERT_EQ(dlg.Grid().GetRows(), 3);
        EXPECT_EQ(dlg.Grid().GetTextMatrix(0, 0), "Schulj.");
        EXPECT_EQ(dlg.Grid().GetTextMatrix(2, 0), "2027/2028");
        TextBearbeiten(dlg, 2, "übernächstes");
        dlg.accept();
        EXPECT_EQ(dlg.m_strErsteZelle, "2027/2028");
    }
    EXPECT_EQ(m_Sitzung.SchoolYearTab().FindRow(1, 20272028)->m_Text, "übernächstes");
    EXPECT_EQ(m_Sitzung.SchoolYearTab().FindRow(1, 20272028)->m_CounterLast, 4);
    EXPECT_EQ(m_Sitzung.SchoolYearTab().FindRow(1, 20262027)->m_CounterLast, 0);
    {
        CDb_SchulenVerwDlg dlg(m_Sitzung);
        EXPECT_EQ(dlg.windowTitle(), "Schulen verwalten");
        EXPECT_EQ(dlg.Kopf().text(), "In der Datenbank vorhandene Schulen");
        CVSFlexGrid& g = dlg.Grid();
        ASSERT_EQ(g.GetRows(), 3);
        EXPECT_EQ(g.GetTextMatrix(0, 1), "ID");
        EXPECT_EQ(g.GetTextMatrix(2, 0), "2");
        EXPECT_EQ(g.GetTextMatrix(2, 1), "0002");
        TextBearbeiten(dlg, 2, "Zweite Schule");
        dlg.accept();
    }
    EXPECT_EQ(m_Sitzung.SchoolTab().m_aSchools[1].m_Text, "Zweite Schule");
}

TEST_P(SchulVerwSqlite, NewRunsTheEntryDialogAndShowsTheTableAgain)
{
    CDb_VersionVerwDlg dlg(m_Sitzung, true);
    QTimer::singleShot(0, [] {
        auto* eintrag = qobject_cast<CDbNeuerEintragDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(eintrag, nullptr);
        EXPECT_EQ(eintrag->windowTitle(), "Version anlegen");
        eintrag->Nummer().setText("7");
        eintrag->Text().setText("sieben");
        eintrag->accept();
    });
    dlg.Neu().click();
    ASSERT_EQ(dlg.Grid().GetRows(), 4);
    EXPECT_EQ(dlg.Grid().GetTextMatrix(3, 0), "7");
    EXPECT_EQ(dlg.Grid().GetTextMatrix(3, 1), "sieben");
    EXPECT_EQ(m_Sitzung.m_Version, 7);
}

// Delete runs on both engines.
TEST_P(SchulVerwDlg, DeleteRemovesEverythingBelowAfterTheQuestion)
{
    {
        CDb_VersionVerwDlg dlg(m_Sitzung, true);
        dlg.Grid().ZelleWaehlen(2, 0);
        testenv::Meldungen().antwort = IDCANCEL;
        dlg.Loeschen().click();
        EXPECT_EQ(Gezeigt(), "\nSie sind im Begriff, alle Daten dieser Version aus der Datenbank zu löschen.\n"
                             "Wollen Sie weitermachen?");
        EXPECT_EQ(dlg.Grid().GetRows(), 3);
        testenv::Meldungen().antwort = IDOK;
        dlg.Loeschen().click();
        ASSERT_EQ(dlg.Grid().GetRows(), 2);
        EXPECT_EQ(dlg.Grid().GetTextMatrix(1, 0), "1");
    }
    EXPECT_EQ(Versionen(), (std::vector<std::string>{"1/20262027/1", "1/20272028/1", "2/20262027/1"}));
    EXPECT_EQ(Raeume(), (std::vector<std::string>{"1/20262027/1", "1/20272028/1", "2/20262027/1"}));
    {
        CDb_SchuljVerwDlg dlg(m_Sitzung, true);
        dlg.Grid().ZelleWaehlen(1, 0);
        dlg.Loeschen().click();
        EXPECT_EQ(dlg.Grid().GetRows(), 2);
    }
    EXPECT_EQ(Jahre(), (std::vector<std::string>{"1/20272028", "2/20262027"}));
    EXPECT_EQ(Raeume(), (std::vector<std::string>{"1/20272028/1", "2/20262027/1"}));
    {
        CDb_SchulenVerwDlg dlg(m_Sitzung);
        dlg.Grid().ZelleWaehlen(1, 0);
        dlg.Loeschen().click();
        EXPECT_EQ(Gezeigt(), "\nSie sind im Begriff, die gewählte Schule aus der Datenbank zu löschen.\n"
                             "Dies umfasst die Daten aller Schuljahre und Versionen dieser Schule.\n"
                             "Wollen Sie weitermachen?");
        ASSERT_EQ(dlg.Grid().GetRows(), 2);
        EXPECT_EQ(dlg.Grid().GetTextMatrix(1, 1), "0002");
    }
    EXPECT_EQ(Schulen(), std::vector<std::string>{"2"});
    EXPECT_EQ(Jahre(), std::vector<std::string>{"2/20262027"});
    EXPECT_EQ(Versionen(), std::vector<std::string>{"2/20262027/1"});
    EXPECT_EQ(Raeume(), std::vector<std::string>{"2/20262027/1"});
    EXPECT_EQ(m_Sitzung.SchoolTab().m_aSchools.size(), 1U);
    EXPECT_EQ(m_Sitzung.SchoolYearTab().m_aSchoolYears.size(), 1U);
}

TEST_P(SchulVerwDlg, DeleteIsRefusedWhileAnotherUserWorksThere)
{
    // Eva works in version 2 of the school year 2026/2027 of school 1.
    m_Sitzung.m_Database.ExecuteSQL("UPDATE \"User\" SET \"LoggedIn\" = 1, \"SCHOOL_ID\" = 1, \"SCHOOLYEAR_ID\" = 20262027, "
                                    "\"VERSION_ID\" = 2 WHERE \"Name\" = 'Eva'");
    CDb_SchulenVerwDlg dlg(m_Sitzung);
    dlg.Grid().ZelleWaehlen(1, 0);
    dlg.Loeschen().click();
    EXPECT_EQ(Gezeigt(), "Diese Verarbeitung ist nur möglich wenn kein anderer User angemeldet ist\n"
                         "Folgende User arbeiten derzeit:\nEva");
    EXPECT_EQ(dlg.Grid().GetRows(), 3);
    EXPECT_EQ(Schulen(), (std::vector<std::string>{"1", "2"}));

    // Version 1 is free; the session's own user does not count.
    m_Sitzung.m_Database.ExecuteSQL("UPDATE \"User\" SET \"LoggedIn\" = 1, \"SCHOOL_ID\" = 1, \"SCHOOLYEAR_ID\" = 20262027, "
                                    "\"VERSION_ID\" = 1 WHERE \"Name\" = 'Admin'");
    CDb_VersionVerwDlg versionen(m_Sitzung, true);
    versionen.Grid().ZelleWaehlen(1, 0);
    versionen.Loeschen().click();
    EXPECT_EQ(versionen.Grid().GetRows(), 2);
    EXPECT_EQ(Raeume(), (std::vector<std::string>{"1/20262027/2", "1/20272028/1", "2/20262027/1"}));
}

INSTANTIATE_TEST_SUITE_P(Maschinen, SchulVerwDlg, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });
INSTANTIATE_TEST_SUITE_P(Maschinen, SchulVerwSqlite, ::testing::Values(DbMaschine::SQLite),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
