// The HTML page of the timetable format sheet: once registered it is the
// sheet's last tab, and its OK applies the working copy and closes the
// format window.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QTabWidget>

#include "model/daten.h"
#include "settings/ui/ppstpinfo.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/ui/einstalg.h"

namespace {

class PPStpInfoTest : public SchulTest {
protected:
    void TearDown() override
    {
        CEinstPropSheet::SetInfoSeitenFabrik({});
        TheDaten().m_pEinstStp = nullptr;
        SchulTest::TearDown();
    }
};

TEST_F(PPStpInfoTest, LastTabOfTheSheetWhoseOkAppliesAndCloses)
{
    CStp stp('K', 1);
    TheDaten().m_pEinstStp = &stp;
    StpInfoSeiteAnmelden();
    CEinstPropSheet sheet(nullptr);
    int geschlossen = 0;
    sheet.m_fnFensterSchliessen = [&geschlossen] { ++geschlossen; };
    sheet.show();
    ASSERT_EQ(sheet.Seiten().count(), 5);
    EXPECT_EQ(sheet.Seiten().tabText(4), "HTML");
    ASSERT_NE(sheet.Info(), nullptr);
    sheet.Allgemein().findChild<QLineEdit*>(QString::number(CEinstAlg::kIdLegende))->setText("150");
    sheet.Seiten().setCurrentIndex(4);
    sheet.Info()->findChild<QPushButton*>(QString::number(CEinstPropSheet::kIdOk))->click();
    EXPECT_EQ(stp.m_nProzentLegende, 150);
    EXPECT_EQ(geschlossen, 1);
}

template <typename T>
T* StpInfoFeld(const QWidget& w, int id)
{
    return w.findChild<T*>(QString::number(id));
}

TEST_F(PPStpInfoTest, EightHtmlValuesStoredOnApplyAndShownAgain)
{
    CStp stp('K', 1);
    stp.m_Html.nZeilenKopfAusrichtung = 3;
    TheDaten().m_pEinstStp = &stp;
    StpInfoSeiteAnmelden();
    {
        CEinstPropSheet sheet(nullptr);
        sheet.m_fnFensterSchliessen = [] {};
        sheet.show();
        sheet.Seiten().setCurrentIndex(4);
        QWidget& seite = *sheet.Info();
        EXPECT_TRUE(StpInfoFeld<QRadioButton>(seite, 16613)->isChecked());
        QCheckBox& ganz = *StpInfoFeld<QCheckBox>(seite, 16622);
        EXPECT_FALSE(ganz.isEnabled());
        StpInfoFeld<QLineEdit>(seite, 16607)->setText("999");  // the valid extreme
        StpInfoFeld<QRadioButton>(seite, 16612)->setChecked(true);
        StpInfoFeld<QLineEdit>(seite, 16630)->setText("120");
        StpInfoFeld<QLineEdit>(seite, 16631)->setText("0");
        StpInfoFeld<QCheckBox>(seite, 16614)->setChecked(true);
        EXPECT_TRUE(ganz.isEnabled());
        ganz.setChecked(true);
        StpInfoFeld<QCheckBox>(seite, 16614)->setChecked(false);  // disabled but kept
        EXPECT_FALSE(ganz.isEnabled());
        StpInfoFeld<QCheckBox>(seite, 16993)->setChecked(true);
        StpInfoFeld<QRadioButton>(seite, 16617)->setChecked(true);
        seite.findChild<QPushButton*>(QString::number(CEinstPropSheet::kIdUebernahme))->click();
    }
    EXPECT_EQ(stp.m_Html, (CStpHtml{999, 2, 120, 0, 0, 1, 1, 3}));
    CEinstPropSheet sheet(nullptr);
    sheet.m_fnFensterSchliessen = [] {};
    sheet.show();
    sheet.Seiten().setCurrentIndex(4);
    EXPECT_EQ(StpInfoFeld<QLineEdit>(*sheet.Info(), 16607)->text().toStdString(), "999");
    EXPECT_TRUE(StpInfoFeld<QCheckBox>(*sheet.Info(), 16622)->isChecked());
    EXPECT_TRUE(StpInfoFeld<QRadioButton>(*sheet.Info(), 16617)->isChecked());
}

TEST_F(PPStpInfoTest, AWidthOfThousandIsRefusedAndThePageStays)
{
    testenv::Meldungen().Clear();
    CStp stp('K', 1);
    stp.m_Html.nSpaltenBreite = 50;
    TheDaten().m_pEinstStp = &stp;
    StpInfoSeiteAnmelden();
    CEinstPropSheet sheet(nullptr);
    int geschlossen = 0;
    sheet.m_fnFensterSchliessen = [&geschlossen] { ++geschlossen; };
    sheet.show();
    sheet.Seiten().setCurrentIndex(4);
    StpInfoFeld<QLineEdit>(*sheet.Info(), 16630)->setText("1000");
    sheet.Seiten().setCurrentIndex(0);
    EXPECT_EQ(sheet.Seiten().currentIndex(), 4);
    sheet.Info()->findChild<QPushButton*>(QString::number(CEinstPropSheet::kIdOk))->click();
    EXPECT_EQ(geschlossen, 0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 2U);
    EXPECT_EQ(stp.m_Html.nSpaltenBreite, 50);
    testenv::Meldungen().Clear();
}

}  // namespace
