// The database's new-school-year dialog offscreen on SQLite: the preset
// from the dates, the suggested version, the pickers, OK with a new or an
// existing school year and version, and the whole model written under the
// new school year by the end of the action.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "base/happ.h"
#include "base/winstil.h"
#include "database/db_neuesschuljahr.h"
#include "database/dbschool.h"
#include "database/dbsitzung.h"
#include "database/dbklalesaetze.h"
#include "database/dbtabschool.h"
#include "database/dbtabversion.h"
#include "database/dbversion.h"
#include "database/testdatenbank.h"
#include "database/ui/neuesschuljahrdbdlg.h"
#include "database/ui/schulverwdlg.h"
#include "grid/ui/vsflexgrid.h"
#include "model/kla.h"
#include "model/schule.h"
#include "support/testenv.h"

namespace {

class NeuesSchuljahrDbDlg : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModellAnmelden(m_Sitzung, DbMaschine::SQLite);
        CDatabase& db = m_Sitzung.m_Database;
        for (CDbTab* tab : m_Sitzung.m_Tabs) ASSERT_TRUE(tab->DeleteRows(1, 0, 0));
        for (const char* tabelle : {"SchoolYear", "Version", "TableInfo"})
            db.ExecuteSQL(std::string("DELETE FROM \"") + tabelle + "\"");
        db.ExecuteSQL("INSERT INTO \"SchoolYear\" (\"SCHOOL_ID\", \"SCHOOLYEAR_ID\", \"SchoolYearZoned\", \"Text\") "
                      "VALUES (1, 20262027, '2026/2027', 'laufend')");
        for (const char* zeile : {"1, 20262027, 1, 'eins'", "1, 20262027, 2, 'zwei'", "1, 2026, 1, 'alt'"}) {
            db.ExecuteSQL(std::string("INSERT INTO \"Version\" (\"SCHOOL_ID\", \"SCHOOLYEAR_ID\", \"VERSION_ID\", \"Text\") "
                                      "VALUES (") + zeile + ")");
        }
        m_Sitzung.m_strSchoolYearNo = "2026";
        m_Sitzung.m_strSchoolYearId = "2026";
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        testenv::Meldungen().antwort = IDOK;
        m_Sitzung.m_Database.Close();
    }

    static std::string Gezeigt()
    {
        return testenv::Meldungen().boxes.empty() ? std::string() : testenv::Meldungen().boxes.back().text;
    }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
    CDb_NewSchoolyearDlg m_Regeln{m_Sitzung, testenv::Datum(20080801), testenv::Datum(20090630)};
};

TEST_F(NeuesSchuljahrDbDlg, PresetFromTheDatesAndTheFirstFreeVersion)
{
    CDbNeuesSchuljahrDbDlg dlg(m_Regeln);
    EXPECT_EQ(dlg.windowTitle(), "Neues Schuljahr");
    EXPECT_EQ(dlg.Schuljahr().text(), "2008/2009");
    EXPECT_EQ(dlg.SchuljahrId().text(), "20082009");
    EXPECT_EQ(dlg.Version().text(), "1");
    EXPECT_EQ(dlg.SchuljahreKnopf().text(), "Vorhandene Schuljahre");
    EXPECT_EQ(dlg.VersionenKnopf().text(), "Vorhandene Versionen");

    // Not yet in the database: no versions to pick.
    dlg.VersionenKnopf().click();
    EXPECT_EQ(Gezeigt(), "Für das angegebene Schuljahr existieren noch keine Versionen in der Datenbank.");

    // An existing school year suggests its first free version.
    dlg.Schuljahr().setText("2026/2027");
    dlg.OnSchuljahrVerlassen();
    EXPECT_EQ(dlg.Version().text(), "3");
    EXPECT_TRUE(m_Regeln.m_bSchuljahrVorhanden);
}

TEST_F(NeuesSchuljahrDbDlg, PickersFillTheFieldsAndPutTheSessionBack)
{
    CDbNeuesSchuljahrDbDlg dlg(m_Regeln);
    QTimer::singleShot(0, [] {
        auto* liste = qobject_cast<CDbVerwListeDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(liste, nullptr);
        EXPECT_TRUE(liste->Neu().isHidden());
        liste->Grid().ZelleWaehlen(1, 0);
        emit liste->Grid().klick();
        liste->accept();
    });
    dlg.SchuljahreKnopf().click();
    EXPECT_EQ(dlg.Schuljahr().text(), "2026/2027");
    EXPECT_EQ(dlg.SchuljahrText().text(), "laufend");
    EXPECT_EQ(dlg.Version().text(), "3");

    QTimer::singleShot(0, [] {
        auto* liste = qobject_cast<CDbVerwListeDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(liste, nullptr);
        ASSERT_EQ(liste->Grid().GetRows(), 3);
        liste->Grid().ZelleWaehlen(2, 0);
        emit liste->Grid().klick();
        liste->accept();
    });
    dlg.VersionenKnopf().click();
    EXPECT_EQ(dlg.Version().text(), "2");
    EXPECT_EQ(dlg.VersionText().text(), "zwei");
    EXPECT_EQ(m_Sitzung.m_SchoolYearId, 2026);
    EXPECT_EQ(m_Sitzung.m_strSchoolYearNo, "2026");
}

TEST_F(NeuesSchuljahrDbDlg, OkCreatesTheRowsAndPointsTheSessionAtThem)
{
    struct Fall {
        const char* jahr;
        const char* version;
        const char* meldung;
    };
    for (const Fall& f : {Fall{"0", "1", "SchulJahr Falsch"}, Fall{"29992999", "1", "SchulJahr Falsch"},
                          Fall{"2008/2009", "256", "Die Version muß im Bereich von 1 - 255 liegen"},
                          Fall{"2008/2009", "a3", "Die Version muß im Bereich von 1 - 255 liegen"}}) {
        SCOPED_TRACE(f.jahr + std::string(" ") + f.version);
        CDbNeuesSchuljahrDbDlg dlg(m_Regeln);
        dlg.Schuljahr().setText(f.jahr);
        dlg.Version().setText(f.version);
        dlg.accept();
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(Gezeigt(), f.meldung);
    }
    EXPECT_EQ(m_Sitzung.SchoolYearTab().FindRow(1, 20082009), nullptr);

    CDbNeuesSchuljahrDbDlg dlg(m_Regeln);
    dlg.SchuljahrText().setText("Neues Jahr");
    dlg.Version().setText("3a");
    dlg.VersionText().setText("Planung");
    testenv::Meldungen().Clear();
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(m_Sitzung.m_SchoolYearId, 20082009);
    EXPECT_EQ(m_Sitzung.m_strSchoolYearNo, "2008/2009");
    EXPECT_EQ(m_Sitzung.m_Version, 3);
    EXPECT_EQ(m_Sitzung.m_strVersion, "3a");
    ASSERT_TRUE(m_Sitzung.SchoolYearTab().LoadRows());
    ASSERT_TRUE(m_Sitzung.VersionTab().ReadVersions());
    ASSERT_NE(m_Sitzung.SchoolYearTab().FindRow(1, 20082009), nullptr);
    EXPECT_EQ(m_Sitzung.SchoolYearTab().FindRow(1, 20082009)->m_Text, "Neues Jahr");
    ASSERT_NE(m_Sitzung.VersionTab().FindVersion(1, 20082009, 3), nullptr);
    EXPECT_EQ(m_Sitzung.VersionTab().FindVersion(1, 20082009, 3)->m_Text, "Planung");
}

TEST_F(NeuesSchuljahrDbDlg, AnExistingVersionIsOverwrittenOnlyAfterYes)
{
    CDbNeuesSchuljahrDbDlg dlg(m_Regeln);
    dlg.Schuljahr().setText("2026/2027");
    dlg.Version().setText("2");
    testenv::Meldungen().antwort = IDNO;
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Gezeigt(), "\nFür das angegebene Schuljahr existiert bereits eine Version mit der ID 2.\n"
                         "Sollen die Daten dieser Version überschrieben werden?");
    EXPECT_EQ(m_Sitzung.m_SchoolYearId, 2026);

    testenv::Meldungen().antwort = IDYES;
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(m_Sitzung.m_SchoolYearId, 20262027);
    EXPECT_EQ(m_Sitzung.m_Version, 2);

    // A version insert that fails leaves the new school year's row, and
    // puts the session's school year back.
    m_Sitzung.m_SchoolYearId = 2026;
    CDbNeuesSchuljahrDbDlg zweiter(m_Regeln);
    zweiter.Schuljahr().setText("2030/2031");
    zweiter.VersionText().setText(QString(51, QChar('v')));
    zweiter.accept();
    EXPECT_NE(zweiter.result(), QDialog::Accepted);
    EXPECT_EQ(Gezeigt(), "Der eingegebene Text ist zu lang.");
    EXPECT_EQ(m_Sitzung.m_SchoolYearId, 2026);
    ASSERT_TRUE(m_Sitzung.SchoolYearTab().LoadRows());
    EXPECT_NE(m_Sitzung.SchoolYearTab().FindRow(1, 20302031), nullptr);
}

TEST_F(NeuesSchuljahrDbDlg, TheActionsEndWritesTheModelUnderTheNewSchoolYear)
{
    NeuesElement<CKla>('K', "5a");
    // The last login is kept in the program's settings.
    CPlattformAngaben plattform;
    plattform.konfigOrdner = testenv::FreshDir("neuesschuljahrdb");
    plattform.tempOrdner = plattform.konfigOrdner;
    CHApp app(plattform);
    app.SetupSettingsStores(std::nullopt);
    m_Sitzung.m_strSchoolNo = "1";
    m_Sitzung.m_CounterLoaded = 40;
    m_Sitzung.m_DbMode = true;

    CDbNeuesSchuljahrDbDlg dlg(m_Regeln);
    dlg.accept();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    m_Sitzung.m_Aktionen = {CDbAktion{223, 0, 0}};
    m_Sitzung.ProcessAktionen();
    m_Sitzung.m_DbMode = false;
    CDbClass klasse(kDbDsn, &m_Sitzung.m_Database);
    klasse.m_Filter = {{"SCHOOLYEAR_ID", DbVergleich::Gleich, 20082009}, {"VERSION_ID", DbVergleich::Gleich, 1}};
    klasse.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    ASSERT_FALSE(klasse.IsEOF());
    EXPECT_EQ(klasse.m_Name, "5a");
    // The new version's counting starts again at the bottom.
    EXPECT_EQ(klasse.m_Counter, m_Sitzung.m_CounterNew);
    EXPECT_EQ(klasse.m_Counter, 2);
}

}  // namespace
