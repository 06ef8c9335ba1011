// The Info sheet offscreen: the profile grids, the profile sheets with their
// bindings, the start-date choice, the export buttons and the "Datenbank"
// page.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>

#include "base/happ.h"
#include "calendar/kalender.h"
#include "model/infoeinstellungen.h"
#include "publishing/infoausgabe.h"
#include "publishing/infohtmldienste.h"
#include "publishing/ui/infodb_seite.h"
#include "publishing/ui/infoeinst_profil.h"
#include "publishing/ui/infoeinst_seiten.h"
#include "support/anwendung_testplattform.h"
#include "support/dateitext.h"
#include "support/schuljahrschule.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace fs = std::filesystem;

namespace {

template <class T>
T& Kind(QWidget& eltern, const char* name)
{
    T* kind = eltern.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(kind, nullptr) << name;
    return *kind;
}

class InfoSheetTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        testenv::SetZeitraster(5, 6);
        TheKalender().Build();
        basis = testenv::FreshDir("infosheet");
        app = std::make_unique<CHApp>(AnwendungTestPlattform(basis));
        app->SetupSettingsStores(std::nullopt);
        TheInfoAusgabe().Reset();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        sheet.reset();
        TheInfoAusgabe().Reset();
        TheAnsichtenVerw().DeleteAll();
        testenv::Meldungen().Clear();
        app.reset();
        TheKalender().DeleteTage();
        testenv::SetZeitraster(0, 0);
        SchuljahrSchulTest::TearDown();
    }
    void Oeffnen()
    {
        sheet = std::make_unique<CImExPropertySheet>("Info-Stundenplan", nullptr, 0, "Info");
        InfoSheetFuellen(*sheet);
    }
    QWidget& Seite(const char* name) { return Kind<QWidget>(*sheet, name); }
    static QString Zelle(QWidget& seite, int zeile) { return Kind<QTableWidget>(seite, "profile").item(zeile, 0)->text(); }
    static bool Aktiv(QWidget& seite, int zeile)
    {
        return Kind<QTableWidget>(seite, "profile").item(zeile, 1)->checkState() == Qt::Checked;
    }

    fs::path basis;
    std::unique_ptr<CHApp> app;
    std::unique_ptr<CImExPropertySheet> sheet;
};

// No profile defined: profile 1 is "Standard" and active in both grids, the
// others undefined; an undefined row cannot be activated; Delete resets.
TEST_F(InfoSheetTest, ProfileGridsStatesAndDelete)
{
    Oeffnen();
    QTabWidget& reiter = sheet->Reiter();
    ASSERT_EQ(reiter.count(), 3);
    EXPECT_EQ(reiter.tabText(0), "Stat. HTML");
    EXPECT_EQ(reiter.tabText(1), "Monitor HTML");
    EXPECT_EQ(reiter.tabText(2), "Datenbank");
    for (const char* name : {"statisch", "monitor"}) {
        QWidget& seite = Seite(name);
        EXPECT_EQ(Zelle(seite, 0), "Standard") << name;
        EXPECT_TRUE(Aktiv(seite, 0)) << name;
        EXPECT_EQ(Zelle(seite, 7), "<nicht definiert>") << name;
    }
    QWidget& statisch = Seite("statisch");
    QTableWidget& gitter = Kind<QTableWidget>(statisch, "profile");
    gitter.item(3, 1)->setCheckState(Qt::Checked);
    EXPECT_FALSE(Aktiv(statisch, 3));
    EXPECT_EQ(TheInfoAusgabe().Statisch(3).m_nZustand, 0);
    gitter.item(0, 1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(TheInfoAusgabe().Statisch(0).m_nZustand, 1);
    gitter.item(0, 1)->setCheckState(Qt::Checked);
    EXPECT_EQ(TheInfoAusgabe().Statisch(0).m_nZustand, 2);

    gitter.setCurrentCell(0, 0);
    QTest::keyClick(&gitter, Qt::Key_Delete);
    EXPECT_EQ(TheInfoAusgabe().Statisch(0).m_nZustand, 0);
    EXPECT_EQ(Zelle(statisch, 0), "<nicht definiert>");
}

// A monitor profile's sheet: an empty folder keeps it open (40019); OK makes
// the profile active, names it after its format and stores the folder.
TEST_F(InfoSheetTest, MonitorProfileSheetBindings)
{
    CMask0& maske = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kVt));
    maske.m_strName = "Klassenliste";
    CInfoMonitorSettings& profil = TheInfoAusgabe().Monitor(2);
    profil.m_pFormat = &maske;
    CInfoMonitorSheet dlg(profil, 3);
    EXPECT_EQ(dlg.windowTitle(), "Monitor HTML");
    EXPECT_EQ(dlg.Reiter().tabText(0), "Neue Einstellung");
    Kind<QSpinBox>(dlg, "tage").setValue(3);
    Kind<QSpinBox>(dlg, "zeilen").setValue(9999);
    Kind<QSpinBox>(dlg, "refresh").setValue(1000);  // above the range
    Kind<QCheckBox>(dlg, "tagesTexte").setChecked(true);
    dlg.accept();
    EXPECT_EQ(dlg.result(), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Bitte geben Sie ein Exportverzeichnis an !");
    EXPECT_EQ(profil.m_nZustand, 0);

    Kind<QLineEdit>(dlg, "ordner").setText("/srv/monitor");
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(profil.m_nZustand, 2);
    EXPECT_EQ(profil.m_strName, "Klassenliste");
    EXPECT_EQ(profil.m_nTage, 3);
    EXPECT_EQ(profil.m_nZeilen, 9999);
    EXPECT_EQ(profil.m_nRefresh, 999);
    EXPECT_EQ(profil.m_bTagesTexte, 1);
    EXPECT_EQ(app->GetSettingString("InfoMonitor", "ExportPath3", "", 1), "/srv/monitor");
}

// A static profile's sheet: what a page took over when the user moved on
// stays after Cancel; OK names an unnamed profile 3 "Format 3".
TEST_F(InfoSheetTest, StaticProfileSheetCancelKeepsWhatPagesTookOver)
{
    CInfoStatischSettings& profil = TheInfoAusgabe().Statisch(2);
    app->WriteSettingString("InfoHtml", "ExportPath3", "/srv/info", 1);
    {
        CInfoStatischSheet dlg(profil, 3);
        EXPECT_EQ(dlg.windowTitle(), "Neue Einstellung");
        ASSERT_EQ(dlg.Reiter().count(), 5);
        EXPECT_EQ(Kind<QLineEdit>(dlg, "ordner").text(), "/srv/info");
        Kind<QSpinBox>(dlg, "wochen").setValue(53);
        Kind<QCheckBox>(dlg, "art1").setChecked(true);
        dlg.Reiter().setCurrentIndex(2);  // moves on: the general page takes over
        QWidget& vert = Kind<QWidget>(dlg, "vertretungen");
        Kind<QRadioButton>(vert, "wahl1_2").setChecked(true);
        dlg.Reiter().setCurrentIndex(3);
        dlg.reject();
    }
    EXPECT_EQ(profil.m_nWochen, 53);
    EXPECT_EQ(profil.m_abArten[1], 0);  // the page still shown was not taken over
    EXPECT_EQ(profil.m_bVtrAlleLehrer, 1);
    EXPECT_EQ(profil.m_bVtrJeLehrer, 1);
    EXPECT_EQ(profil.m_nZustand, 0);
    EXPECT_EQ(profil.m_strName, "");

    CInfoStatischSheet dlg(profil, 3);
    Kind<QSpinBox>(dlg, "breite").setValue(99);  // below the range
    dlg.Reiter().setCurrentIndex(3);
    dlg.accept();
    EXPECT_EQ(profil.m_nZustand, 2);
    EXPECT_EQ(profil.m_strName, "Format 3");
    EXPECT_EQ(profil.m_nNaviBreite, 100);
    EXPECT_EQ(app->GetSettingInt("PropSheet", "IsSettingsStpl", 0, 1), 3);
}

// The start-date choice sets the picker; the page's export outside the
// school year shows 18 and keeps the sheet; an export without a folder
// skips the profile with 40019 and closes the sheet.
TEST_F(InfoSheetTest, StartDateChoiceAndExportButton)
{
    app->WriteSettingInt("InfoMonitor", "LastDate", testenv::Datum(20241111).GetTag(), 1);
    Oeffnen();
    sheet->show();
    QWidget& monitor = Seite("monitor");
    QComboBox& wahl = Kind<QComboBox>(monitor, "datumWahl");
    ASSERT_EQ(wahl.count(), 4);
    EXPECT_EQ(wahl.itemText(0), "Schulbeginn");
    EXPECT_EQ(wahl.itemText(3), "Letztes Datum");
    QDateEdit& picker = Kind<QDateEdit>(monitor, "startDatum");
    EXPECT_EQ(picker.date(), QDate(2024, 9, 2));
    static_cast<CDatumAuswahlCombo&>(wahl).OnSelChange(3);
    EXPECT_EQ(picker.date(), QDate(2024, 11, 11));

    picker.setDateRange(QDate(2000, 1, 1), QDate(2030, 1, 1));  // the school year limits it otherwise
    picker.setDate(QDate(2025, 7, 15));
    QTest::mouseClick(&Kind<QPushButton>(monitor, "exportieren"), Qt::LeftButton);
    EXPECT_TRUE(sheet->isVisible());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Datum außerhalb des Schuljahres");

    // Without a folder the profile's sheet opens after the message, where
    // the folder is set; cancelled, nothing is exported.
    picker.setDate(QDate(2024, 10, 1));
    bool profilGeoeffnet = false;
    QTimer::singleShot(0, [&profilGeoeffnet] {
        if (auto* profil = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            profilGeoeffnet = true;
            profil->reject();
        }
    });
    QTest::mouseClick(&Kind<QPushButton>(monitor, "exportieren"), Qt::LeftButton);
    EXPECT_TRUE(profilGeoeffnet);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
    EXPECT_EQ(testenv::Meldungen().boxes[1].text, "Bitte geben Sie ein Exportverzeichnis an !");
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(Kind<QPushButton>(monitor, "exportieren").text(), "&Exportieren");
}

// The monitor page exports each active profile from the start day over its
// school days; a profile named "&JOIN" goes to the department join instead.
TEST_F(InfoSheetTest, MonitorPageExportsProfilesAndHandsJoinOn)
{
    CInfoHtmlDienste dienste;
    IListeHtmlDienste* vorher = SetListeHtmlDienste(&dienste);
    const fs::path vorlagen = basis / "vorlagen";
    DateiSchreiben(vorlagen / "subst_monitor.thtm", "<html><head></head>\n<body>\n@@SUBST\n</body></html>\n");
    app->WriteSettingString("Info", "htmlpath", vorlagen.string() + "/", 1);
    CMask0& maske = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kVt));
    maske.SetDefaultFelder(1);
    CInfoMonitorSettings& halle = TheInfoAusgabe().Monitor(0);
    halle.m_nZustand = 2;
    halle.m_strName = "Halle";
    halle.m_pFormat = &maske;
    halle.m_nTage = 2;
    CInfoMonitorSettings& join = TheInfoAusgabe().Monitor(1);
    join = halle;
    join.m_strName = "&JOIN";
    app->WriteSettingString("InfoMonitor", "ExportPath1", (basis / "halle").string(), 1);
    app->WriteSettingString("InfoMonitor", "ExportPath2", (basis / "join").string(), 1);
    fs::create_directories(basis / "halle");
    fs::create_directories(basis / "join");
    Oeffnen();
    sheet->show();
    QWidget& monitor = Seite("monitor");
    Kind<QDateEdit>(monitor, "startDatum").setDate(QDate(2024, 9, 6));  // a Friday
    QTest::mouseClick(&Kind<QPushButton>(monitor, "exportieren"), Qt::LeftButton);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_NE(DateiText(basis / "halle" / "subst_002.htm").find("URL=subst_001.htm"), std::string::npos);
    EXPECT_FALSE(fs::exists(basis / "halle" / "subst_003.htm"));
    EXPECT_TRUE(fs::is_empty(basis / "join"));
    SetListeHtmlDienste(vorher);
}

// The "Datenbank" page writes its files into the typed folder and stores
// folder, weeks and lesson-0 box.
TEST_F(InfoSheetTest, DatabasePageExports)
{
    fixture::NeuesElement('L', "Zorn");
    Oeffnen();
    sheet->show();
    QWidget& seite = Seite("datenbank");
    const fs::path ziel = basis / "infodb";
    fs::create_directories(ziel);
    Kind<QLineEdit>(seite, "ordner").setText(QString::fromStdString(ziel.string() + "/"));
    Kind<QSpinBox>(seite, "wochen").setValue(2);
    EXPECT_FALSE(Kind<QCheckBox>(seite, "stunde0").isVisibleTo(&seite));
    QTest::mouseClick(&Kind<QPushButton>(seite, "exportieren"), Qt::LeftButton);
    EXPECT_TRUE(fs::exists(ziel / "date.txt"));
    EXPECT_TRUE(fs::exists(ziel / "lesson.txt"));
    EXPECT_TRUE(fs::exists(ziel / "supervision.txt"));
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(TheInfoEinstellungen().m_nInfoDBWochen, 2);
    EXPECT_EQ(app->GetSettingString("InfoDB", "ExportFile", "", 1), ziel.string() + "/");
}

}  // namespace
