// The substitution settings sheet driven like a user: fields set on every
// page, OK pressed, the stored values read back and shown again when the
// sheet opens anew; ignored sizes, filtered letters, limited factors, the
// "HAMB" values and the database action of closing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "model/bundesland.h"
#include "model/vtreinstellungen.h"
#include "settings/ui/vtrsettings.h"
#include "substitution/tavero.h"
#include "support/datenbankrecorder.h"
#include "support/vtrsettingssicherung.h"

namespace {

template <typename T>
T* Feld(const QWidget& w, int id)
{
    return w.findChild<T*>(QString::number(id));
}

class VtrSettingsSheetTest : public ::testing::Test {
protected:
    void SetUp() override { m_strLand = GetBundeslandKz(); }
    void TearDown() override { SetBundeslandKz(m_strLand); }
    VtrSettingsSicherung m_Sicherung;
    std::string m_strLand;
};

TEST_F(VtrSettingsSheetTest, OkStoresEveryPageAndTheSheetShowsThemAgain)
{
    DatenbankRecorder db;
    TheTavero().m_nZaehlZeitraum = 1;
    (void)TheTavero().ZaehlerVeraltet();
    CVtrSettingsOeffnen(nullptr, [](CVtrSettings& sheet) {
        QTabWidget& seiten = sheet.Seiten();
        ASSERT_EQ(seiten.count(), 6);
        EXPECT_EQ(seiten.tabText(0).toStdString(), "Absenzkopf");
        EXPECT_EQ(seiten.tabText(2).toStdString(), "Vtr-Zähler");
        EXPECT_EQ(sheet.windowTitle().toStdString(), "Einstellungen");
        EXPECT_EQ(sheet.GetHilfeKontext(), 0x20000 + 2106);
        Feld<QCheckBox>(sheet, 13005)->setChecked(true);
        Feld<QCheckBox>(sheet, 13012)->setChecked(true);
        Feld<QLineEdit>(sheet, 13010)->setText("299");
        seiten.setCurrentIndex(1);
        Feld<QLineEdit>(sheet, 13025)->setText("50");
        Feld<QCheckBox>(sheet, 13192)->setChecked(true);
        Feld<QCheckBox>(sheet, 13216)->setChecked(true);
        seiten.setCurrentIndex(2);
        EXPECT_EQ(sheet.GetHilfeKontext(), 0x20000 + 2070);
        EXPECT_TRUE(Feld<QRadioButton>(sheet, 12523)->isChecked());  // week
        Feld<QRadioButton>(sheet, 12524)->setChecked(true);         // month
        Feld<QRadioButton>(sheet, 12529)->setChecked(true);         // values
        Feld<QCheckBox>(sheet, 12549)->setChecked(false);
        Feld<QLineEdit>(sheet, 12703)->setText("A1,b;C");
        Feld<QLineEdit>(sheet, 13122)->setText("1234");
        seiten.setCurrentIndex(3);
        Feld<QLineEdit>(sheet, 12762)->setText("150");
        Feld<QLineEdit>(sheet, 12770)->setText("7");
        Feld<QLineEdit>(sheet, 12776)->setText("X=20;a=-45");
        EXPECT_EQ(Feld<QLabel>(sheet, 12774)->text().toStdString(),
                  "Statistik-Kz. des Lehrers (auch mehrere)\nund -Punkte (+ reiht rück, - reiht vor),\n"
                  "z.B. <X=20;a=-45>");
        sheet.accept();
    });
    const CTavero& tavero = TheTavero();
    const CVtrEinstellungen& e = TheVtrEinstellungen();
    EXPECT_EQ(tavero.m_Flags3 & (CTavero::kKopfLangLehrer | CTavero::kKopfSchmaler),
              CTavero::kKopfLangLehrer | CTavero::kKopfSchmaler);
    EXPECT_EQ(e.m_nProzent1, 299);
    EXPECT_EQ(e.m_nProzent2, 50);
    EXPECT_NE(tavero.m_Flags6 & CTavero::kFachAutomatisch, 0);
    EXPECT_NE(e.m_nOptionen & CTavero::kGrundPflicht, 0);
    EXPECT_EQ(tavero.m_nZaehlZeitraum, 2);
    EXPECT_TRUE(e.m_bZaehleWerte);
    EXPECT_FALSE(e.m_bZaehleSondereinsaetze);
    EXPECT_EQ(e.m_strZustaende, "AbC");
    EXPECT_EQ(tavero.m_Vorschlag[1], 123);
    EXPECT_TRUE(TheTavero().ZaehlerVeraltet());
    EXPECT_EQ(tavero.m_Gewichte[0], 99);
    EXPECT_EQ(tavero.m_Gewichte[4], 7);  // "Sperre-Faktor"
    EXPECT_EQ(tavero.m_StatKzText, "X=20;a=-45");
    ASSERT_FALSE(db.aktionen.empty());
    EXPECT_EQ(db.aktionen.back().substr(0, 7), "end 24/");

    CVtrSettingsOeffnen(nullptr, [](CVtrSettings& sheet) {
        EXPECT_TRUE(Feld<QCheckBox>(sheet, 13005)->isChecked());
        EXPECT_FALSE(Feld<QCheckBox>(sheet, 13007)->isChecked());
        EXPECT_EQ(Feld<QLineEdit>(sheet, 13010)->text().toStdString(), "299");
        EXPECT_EQ(Feld<QLineEdit>(sheet, 13025)->text().toStdString(), "50");
        EXPECT_TRUE(Feld<QRadioButton>(sheet, 12524)->isChecked());
        EXPECT_TRUE(Feld<QRadioButton>(sheet, 12529)->isChecked());
        EXPECT_EQ(Feld<QLineEdit>(sheet, 12703)->text().toStdString(), "A,b,C,");
        EXPECT_EQ(Feld<QLineEdit>(sheet, 13122)->text().toStdString(), "123");
        EXPECT_EQ(Feld<QLineEdit>(sheet, 12762)->text().toStdString(), "99");
        EXPECT_EQ(Feld<QLineEdit>(sheet, 12776)->text().toStdString(), "X=20;a=-45");
        sheet.reject();
    });
}

// A size of 40 or 300 leaves the stored one; only the letters or the
// maximum changed leave the counters.
TEST_F(VtrSettingsSheetTest, IgnoredSizesAndCountersKeptWhenOnlyLettersChange)
{
    TheVtrEinstellungen().m_nProzent1 = 100;
    TheVtrEinstellungen().m_nProzent2 = 100;
    (void)TheTavero().ZaehlerVeraltet();
    CVtrSettingsOeffnen(nullptr, [](CVtrSettings& sheet) {
        Feld<QLineEdit>(sheet, 13010)->setText("40");
        sheet.Seiten().setCurrentIndex(1);
        Feld<QLineEdit>(sheet, 13025)->setText("300");
        sheet.Seiten().setCurrentIndex(2);
        Feld<QLineEdit>(sheet, 12703)->setText("Z");
        Feld<QLineEdit>(sheet, 13122)->setText("5");
        sheet.accept();
    });
    EXPECT_EQ(TheVtrEinstellungen().m_nProzent1, 100);
    EXPECT_EQ(TheVtrEinstellungen().m_nProzent2, 100);
    EXPECT_EQ(TheVtrEinstellungen().m_strZustaende, "Z");
    EXPECT_FALSE(TheTavero().ZaehlerVeraltet());
}

// The two "HAMB" values: shown and stored in hundredths only there; an
// empty edit stores -1; elsewhere they are hidden and kept.
TEST_F(VtrSettingsSheetTest, HambValuesOnlyForHamburg)
{
    TheVtrEinstellungen().m_nZaehlerGrenze1 = 125;
    TheVtrEinstellungen().m_nZaehlerGrenze2 = 40;
    SetBundeslandKz("BAY");
    CVtrSettingsOeffnen(nullptr, [](CVtrSettings& sheet) {
        EXPECT_EQ(Feld<QLineEdit>(sheet, 13061), nullptr);
        EXPECT_EQ(Feld<QLabel>(sheet, 13062), nullptr);
        sheet.Seiten().setCurrentIndex(2);
        sheet.accept();
    });
    EXPECT_EQ(TheVtrEinstellungen().m_nZaehlerGrenze1, 125);
    EXPECT_EQ(TheVtrEinstellungen().m_nZaehlerGrenze2, 40);

    SetBundeslandKz("HAMB");
    CVtrSettingsOeffnen(nullptr, [](CVtrSettings& sheet) {
        sheet.Seiten().setCurrentIndex(2);
        EXPECT_EQ(Feld<QLineEdit>(sheet, 13061)->text().toStdString(), "1,25");
        EXPECT_EQ(Feld<QLabel>(sheet, 13064)->text().toStdString(), "Betreuung");
        Feld<QLineEdit>(sheet, 13061)->setText("2,5");
        Feld<QLineEdit>(sheet, 13068)->setText("");
        sheet.accept();
    });
    EXPECT_EQ(TheVtrEinstellungen().m_nZaehlerGrenze1, 250);
    EXPECT_EQ(TheVtrEinstellungen().m_nZaehlerGrenze2, -1);
}

// Leaving a page takes its values over: a later Cancel keeps them; a page
// never shown stores nothing.
TEST_F(VtrSettingsSheetTest, LeavingAPageKeepsItsValuesAndCancelTheRest)
{
    CVtrSettingsOeffnen(nullptr, [](CVtrSettings& sheet) {
        Feld<QCheckBox>(sheet, 13008)->setChecked(true);
        sheet.Seiten().setCurrentIndex(3);
        Feld<QLineEdit>(sheet, 12760)->setText("5");
        sheet.reject();
    });
    EXPECT_NE(TheTavero().m_Flags3 & CTavero::kKopfLangRaeume, 0);
    EXPECT_EQ(TheTavero().m_Gewichte[1], 70);
}

}  // namespace
