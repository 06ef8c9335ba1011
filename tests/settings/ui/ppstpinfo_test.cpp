// The HTML page of the timetable format sheet: once registered it is the
// sheet's last tab, and its OK applies the working copy and closes the
// format window.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "model/daten.h"
#include "settings/ui/ppstpinfo.h"
#include "support/fixture.h"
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

}  // namespace
