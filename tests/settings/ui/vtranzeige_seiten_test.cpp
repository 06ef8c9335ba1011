// The notification and colour pages of the substitution settings sheet,
// driven in the sheet: fields set, OK or a page change, the school's values
// read back and shown again when the sheet opens anew.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "settings/ui/ppvtr_seiten.h"
#include "settings/ui/vtrsettings.h"
#include "substitution/vtranzeige_farben.h"
#include "support/testenv.h"
#include "support/vtrsettingssicherung.h"

namespace {

constexpr int kNachrichtSeite = 4;
constexpr int kFarbSeite = 5;

template <typename T>
T* AnzeigeFeld(const QWidget& w, int id)
{
    return w.findChild<T*>(QString::number(id));
}

CPPVtrAnsicht& FarbSeite(const CVtrSettings& sheet)
{
    return *static_cast<CPPVtrAnsicht*>(sheet.Seiten().widget(kFarbSeite));
}

class VtrAnzeigeSeitenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Vorher = TheVtrAnzeige();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        TheVtrAnzeige() = m_Vorher;
        testenv::Meldungen().Clear();
    }
    VtrSettingsSicherung m_Sicherung;
    CVtrAnzeige m_Vorher;
};

TEST_F(VtrAnzeigeSeitenTest, NotificationValuesStoredOnOkAndShownAgain)
{
    CVtrSettingsOeffnen(nullptr, [](CVtrSettings& sheet) {
        sheet.Seiten().setCurrentIndex(kNachrichtSeite);
        EXPECT_EQ(sheet.Seiten().tabText(kNachrichtSeite).toStdString(), "Vertretungsnachrichten");
        AnzeigeFeld<QLineEdit>(sheet, 17058)->setText("99");  // the valid extreme
        AnzeigeFeld<QCheckBox>(sheet, 17060)->setChecked(true);
        AnzeigeFeld<QCheckBox>(sheet, 17061)->setChecked(true);
        sheet.accept();
    });
    const CVtrNachrichtEinst& n = TheVtrAnzeige().m_Nachrichten;
    EXPECT_EQ(n.nTage, 99);
    EXPECT_TRUE(n.bNurNeue);
    EXPECT_TRUE(n.bNurBenachrichtigungen);
    CVtrSettingsOeffnen(nullptr, [](CVtrSettings& sheet) {
        EXPECT_EQ(AnzeigeFeld<QLineEdit>(sheet, 17058)->text().toStdString(), "99");
        EXPECT_TRUE(AnzeigeFeld<QCheckBox>(sheet, 17060)->isChecked());
        EXPECT_TRUE(AnzeigeFeld<QCheckBox>(sheet, 17061)->isChecked());
        sheet.reject();
    });
}

TEST_F(VtrAnzeigeSeitenTest, HundredDaysAreRefusedAndThePageStays)
{
    TheVtrAnzeige().m_Nachrichten.nTage = 7;
    CVtrSettingsOeffnen(nullptr, [](CVtrSettings& sheet) {
        sheet.Seiten().setCurrentIndex(kNachrichtSeite);
        AnzeigeFeld<QLineEdit>(sheet, 17058)->setText("100");
        AnzeigeFeld<QCheckBox>(sheet, 17060)->setChecked(true);
        sheet.Seiten().setCurrentIndex(kFarbSeite);
        EXPECT_EQ(sheet.Seiten().currentIndex(), kNachrichtSeite);
        EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
        sheet.reject();
    });
    EXPECT_EQ(TheVtrAnzeige().m_Nachrichten.nTage, 7);
    EXPECT_FALSE(TheVtrAnzeige().m_Nachrichten.bNurNeue);
}

TEST_F(VtrAnzeigeSeitenTest, ColoursChosenClearedAndStoredWhenThePageIsLeft)
{
    CVtrSettingsOeffnen(nullptr, [](CVtrSettings& sheet) {
        sheet.Seiten().setCurrentIndex(kFarbSeite);
        CPPVtrAnsicht& seite = FarbSeite(sheet);
        CVSFlexGridEx& g = seite.Grid();
        ASSERT_EQ(g.GetRows(), 17);
        EXPECT_EQ(g.GetTextMatrix(0, 0), "Art");
        EXPECT_EQ(g.GetTextMatrix(0, 1), "Vordergrund");
        EXPECT_EQ(g.GetTextMatrix(0, 2), "Hintergrund");
        EXPECT_EQ(g.GetTextMatrix(1, 0), "Neue Vertretung");
        EXPECT_EQ(g.GetTextMatrix(2, 0), "verlegt");
        std::uint32_t angeboten = 1;
        std::optional<std::uint32_t> antwort = 0x0000FF;
        seite.SetFarbwahl([&](std::uint32_t farbe) {
            angeboten = farbe;
            return antwort;
        });
        g.SetRow(1);
        g.SetCol(CPPVtrAnsicht::kSpalteText);
        g.EditCell();  // red text for "Neue Vertretung"
        EXPECT_EQ(g.Editor(), nullptr);
        EXPECT_EQ(angeboten, 0U);
        EXPECT_EQ(g.GetCell(grid::Zelle::Vordergrund, 1, 0, 1, 0).AlsInt(), 0x0000FF);
        EXPECT_EQ(g.GetCell(grid::Zelle::Hintergrund, 1, 1, 1, 1).AlsInt(), 0x0000FF);
        antwort = 0;  // black
        seite.FarbeWaehlen(2, CPPVtrAnsicht::kSpalteHintergrund);
        seite.FarbeWaehlen(3, CPPVtrAnsicht::kSpalteText);
        antwort.reset();  // cancelled: nothing changes
        seite.FarbeWaehlen(2, CPPVtrAnsicht::kSpalteHintergrund);
        EXPECT_EQ(angeboten, 0x010101U);
        seite.FarbeWaehlen(2, CPPVtrAnsicht::kSpalteArt);  // not a colour cell
        g.SetRow(3);
        g.SetCol(CPPVtrAnsicht::kSpalteText);
        short taste = grid::kTasteEntf;
        g.tasteRunter(taste, 0);  // Delete clears the cell's colour
        EXPECT_EQ(taste, 0);
        EXPECT_EQ(g.GetCell(grid::Zelle::Hintergrund, 3, 1, 3, 1).AlsInt(), static_cast<int>(grid::kWeiss));
        sheet.Seiten().setCurrentIndex(0);  // leaving the page stores it
        EXPECT_EQ(TheVtrAnzeige().m_aFarben[0], (VtrFarbe{14, 0x0000FF, 0}));
        sheet.reject();
    });
    const CVtrFarbListe& farben = TheVtrAnzeige().m_aFarben;
    EXPECT_EQ(farben[1], (VtrFarbe{1, 0, 0x010101}));
    EXPECT_EQ(farben[2], (VtrFarbe{2, 0, 0}));
    EXPECT_EQ(vtranzeige::Satz(farben[1]), "0v          1,000000,010101");
    CVtrSettingsOeffnen(nullptr, [](CVtrSettings& sheet) {
        const CVSFlexGridEx& g = FarbSeite(sheet).Grid();
        EXPECT_EQ(g.GetCell(grid::Zelle::Hintergrund, 2, 2, 2, 2).AlsInt(), 0x010101);
        sheet.reject();
    });
}

}  // namespace
