#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <vector>

#include "base/progmodus.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/untdatenbank.h"
#include "settings/ui/ppreport.h"
#include "settings/ui/reportsettings.h"

namespace {

// Database mode with or without the report right; records the actions ended.
class ReportDbFake : public CUntDbDienst {
public:
    bool IsDbModus() const override { return true; }
    bool IsSynchron() const override { return false; }
    bool ReserviereNummern(std::span<ReservierteUntNummer>) override { return false; }
    int UpdateDb(CUnt&, int, int, int, int) override { return 0; }
    void EndAktion(int aktion, int, int) override { beendet.push_back(aktion); }
    int HatRecht(int recht, int, int) override { return recht == 23 ? rechtDa : 1; }
    int rechtDa = 1;
    std::vector<int> beendet;
};

template <typename T>
T* Kontrolle(const QWidget& w, int id)
{
    return w.findChild<T*>(QString::number(id));
}

class ReportSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TheDruckKopfFuss().SetOptionsText("DFSUTW");
        TheDruckKopfFuss().m_strTitel = "Alt";
        aufgerufen = 0;
    }
    void TearDown() override
    {
        CProgModus::SetLightModus(false);
        SetUntDbDienst(nullptr);
    }
    static inline int aufgerufen = 0;
};

// The user edits both pages and confirms: texts, switches and print names
// reach the model; closing ends database action 23.
TEST_F(ReportSettingsTest, OkStoresBothPages)
{
    ReportDbFake db;
    SetUntDbDienst(&db);
    CReportSettingsOeffnen(nullptr, [](CReportSettings& sheet) {
        ++aufgerufen;
        EXPECT_EQ(sheet.windowTitle().toStdString(), "Berichts-Einstellungen");
        EXPECT_EQ(sheet.GetHilfeKontext(), 0x20000 + 4094);
        Kontrolle<QLineEdit>(sheet, 16426)->setText("Vertretungsplan");
        Kontrolle<QLineEdit>(sheet, 16427)->setText("gültig ab Montag");
        Kontrolle<QLineEdit>(sheet, 16424)->setText("Schule & Co");
        Kontrolle<QCheckBox>(sheet, 16428)->setChecked(false);  // page number
        Kontrolle<QCheckBox>(sheet, 16437)->setChecked(true);   // calendar week
        sheet.Seiten().setCurrentIndex(1);
        EXPECT_EQ(sheet.GetHilfeKontext(), 0x20000 + 4150);
        auto* studenten = Kontrolle<QComboBox>(sheet, 16603);
        ASSERT_EQ(studenten->count(), 6);
        EXPECT_EQ(studenten->currentText().toStdString(), "Student Kurzname");
        studenten->setCurrentIndex(2);  // 15 "Student Nummer"
        Kontrolle<QComboBox>(sheet, 16761)->setCurrentIndex(7);  // 30
        sheet.accept();
    });
    EXPECT_EQ(aufgerufen, 1);
    const CDruckKopfFuss& k = TheDruckKopfFuss();
    EXPECT_EQ(k.m_strTitel, "Vertretungsplan");
    EXPECT_EQ(k.m_strGueltig, "gültig ab Montag");
    EXPECT_EQ(k.GetFusszeile(), "Schule & Co");
    EXPECT_EQ(k.GetOptionsText(), "DFKUTW");
    EXPECT_EQ(TheDaten().m_nStudentDruckname, 15);
    EXPECT_EQ(TheDaten().m_nLehrerDruckname, 30);
    EXPECT_EQ(db.beendet, (std::vector<int>{23}));
}

// Without right 23 in database mode no sheet opens.
TEST_F(ReportSettingsTest, NoSheetWithoutTheRight)
{
    ReportDbFake db;
    db.rechtDa = 0;
    SetUntDbDienst(&db);
    CReportSettingsOeffnen(nullptr, [](CReportSettings&) { ++aufgerufen; });
    EXPECT_EQ(aufgerufen, 0);
}

// Light mode: the reduced page, its help topic, the hidden switches keep
// their values; a print name outside the list shows no selection and stays.
TEST_F(ReportSettingsTest, LightModeAndUnknownPrintName)
{
    CProgModus::SetLightModus(true);
    TheDaten().m_nStudentDruckname = 99;
    CReportSettingsOeffnen(nullptr, [](CReportSettings& sheet) {
        EXPECT_EQ(sheet.Seiten().tabText(0).toStdString(), "Bericht");
        EXPECT_EQ(sheet.GetHilfeKontext(), 0x20000 + 4136);
        for (int id : {16597, 16437, 16441, 16436, 16438})
            EXPECT_EQ(Kontrolle<QCheckBox>(sheet, id), nullptr) << id;
        Kontrolle<QCheckBox>(sheet, 16429)->setChecked(false);  // file name
        EXPECT_EQ(Kontrolle<QComboBox>(sheet, 16603)->currentIndex(), -1);
        sheet.accept();
    });
    EXPECT_EQ(TheDruckKopfFuss().GetOptionsText(), "DSUTW");
    EXPECT_EQ(TheDaten().m_nStudentDruckname, 99);
}

// Leaving a page takes its values over: a later Cancel keeps them.
TEST_F(ReportSettingsTest, LeavingAPageKeepsItsValues)
{
    const int lehrer = TheDaten().m_nLehrerDruckname;
    CReportSettingsOeffnen(nullptr, [](CReportSettings& sheet) {
        Kontrolle<QLineEdit>(sheet, 16426)->setText("Neu");
        sheet.Seiten().setCurrentIndex(1);
        Kontrolle<QComboBox>(sheet, 16761)->setCurrentIndex(1);
        sheet.reject();
    });
    EXPECT_EQ(TheDruckKopfFuss().m_strTitel, "Neu");
    EXPECT_EQ(TheDaten().m_nLehrerDruckname, lehrer);
}

}  // namespace
