// The sheet of the time-grid window driven through its widgets: a period
// time and a lunch break edited, OK, Apply and Cancel, the pages by mode,
// and a missing right.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "document/hdocumgebung.h"
#include "model/untdatenbank.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "settings/ui/zrpropsheet.h"
#include "settings/ui/zrseiten.h"
#include "settings/zrbearbeitung.h"
#include "support/fixture.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"

namespace {

class VertretungsModus final : public IHDocUmgebung {
public:
    [[nodiscard]] bool IsVertretungsModus() const override { return true; }
};

class OhneRecht final : public CUntDbDienst {
public:
    bool IsDbModus() const override { return true; }
    bool IsSynchron() const override { return false; }
    bool ReserviereNummern(std::span<ReservierteUntNummer>) override { return false; }
    int UpdateDb(CUnt&, int, int, int, int) override { return 0; }
    int HatRecht(int recht, int, int) override { return recht == 240 ? 0 : 1; }
};

class ZeitrasterFensterTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pSheet = std::make_unique<CZrPropSheet>(nullptr);
        m_pSheet->m_fnSchliessen = [this] { ++m_nGeschlossen; };
        m_pSheet->resize(700, 500);
        m_pSheet->show();
    }
    void TearDown() override
    {
        m_pSheet.reset();
        GetZeitrasterSchalter().bTagesZeiten = false;
        SchulTest::TearDown();
    }
    QTabWidget& Seiten() const { return m_pSheet->Seiten(); }
    std::vector<QString> Reiter() const
    {
        std::vector<QString> namen;
        for (int i = 0; i < Seiten().count(); ++i) namen.push_back(Seiten().tabText(i));
        return namen;
    }

    std::unique_ptr<CZrPropSheet> m_pSheet;
    int m_nGeschlossen = 0;
};

TEST_F(ZeitrasterFensterTest, APeriodTimeEditedAndOkTakesItOver)
{
    EXPECT_EQ(Reiter(), (std::vector<QString>{"Allgemeines", "Pausen", "Vertretung"}));
    EXPECT_EQ(m_pSheet->OkKnopf().text(), QStringLiteral("Ok"));
    EXPECT_EQ(m_pSheet->UebernehmenKnopf().text(), QStringLiteral("Übernehmen"));
    CZrAllgSeite& allg = *m_pSheet->AllgSeite();
    QTableWidget& raster = allg.Raster();
    ASSERT_EQ(raster.columnCount(), 6);
    ASSERT_EQ(raster.rowCount(), 4 + 5);
    EXPECT_EQ(raster.verticalHeaderItem(2)->text(), QStringLiteral("Beginn"));
    EXPECT_EQ(raster.item(4, 0)->text(), QStringLiteral("Vormittag"));
    EXPECT_EQ(raster.item(4, 5)->text(), QStringLiteral("Nachmittag"));
    EXPECT_EQ(allg.ErsterTagCombo().itemText(0), QStringLiteral("Montag"));

    raster.item(2, 1)->setText(QStringLiteral("8:52"));  // start of period 2
    EXPECT_EQ(raster.item(2, 1)->text(), QStringLiteral("8.52"));
    EXPECT_NE(TheZeitraster().GetStundenDef(2)->m_strVon, "8.52");
    QTest::mouseClick(&m_pSheet->OkKnopf(), Qt::LeftButton);
    EXPECT_EQ(m_nGeschlossen, 1);
    EXPECT_EQ(TheZeitraster().GetStundenDef(2)->m_strVon, "8.52");
    EXPECT_EQ(TheZeitraster().FindStunde(3, 2)->m_strVon, "8.52");
}

TEST_F(ZeitrasterFensterTest, CancelDiscardsTheWorkingCopy)
{
    const std::string vorher = TheZeitraster().GetStundenDef(2)->m_strVon;
    QTableWidget& raster = m_pSheet->AllgSeite()->Raster();
    raster.item(2, 1)->setText(QStringLiteral("9.10"));
    // A double click empties the last period of Tuesday.
    raster.cellDoubleClicked(4 + 1, 5);
    EXPECT_EQ(raster.item(5, 5)->text(), QString());
    QTest::mouseClick(&m_pSheet->AbbrechenKnopf(), Qt::LeftButton);
    EXPECT_EQ(m_nGeschlossen, 1);
    EXPECT_EQ(TheZeitraster().GetStundenDef(2)->m_strVon, vorher);
    EXPECT_EQ(TheZeitraster().GetTagDef(2)->m_nNmLetzte, 6);
}

TEST_F(ZeitrasterFensterTest, ALunchBreakIsCheckedAndTakenOverByApply)
{
    Seiten().setCurrentWidget(m_pSheet->PausenSeite());
    CZrPausenSeite& pausen = *m_pSheet->PausenSeite();
    EXPECT_EQ(pausen.Raster().columnCount(), 5);
    EXPECT_TRUE(pausen.MittagFeld().isEnabled());

    pausen.MittagFeld().setText(QStringLiteral("3,5"));
    testenv::Meldungen().Clear();
    QTest::mouseClick(&m_pSheet->OkKnopf(), Qt::LeftButton);
    EXPECT_EQ(m_nGeschlossen, 0);
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("Möglicher Mittagspausenbereich: 4,5"), std::string::npos);
    EXPECT_EQ(TheZeitraster().m_nMittagVon, 0);

    pausen.MittagFeld().setText(QStringLiteral("5,4"));
    pausen.Raster().item(3, 1)->setText(QStringLiteral("*x"));  // Monday, break 2/3
    EXPECT_EQ(pausen.Raster().item(3, 1)->text(), QStringLiteral("*"));
    QTest::mouseClick(&m_pSheet->UebernehmenKnopf(), Qt::LeftButton);
    EXPECT_EQ(m_nGeschlossen, 0);
    EXPECT_EQ(TheZeitraster().m_nMittagVon, 4);
    EXPECT_EQ(TheZeitraster().m_nMittagBis, 5);
    EXPECT_EQ(TheZeitraster().GetTagDef(1)->m_aPausen[0], (CZrPause{'*', 3}));
    EXPECT_EQ(pausen.MittagFeld().text(), QStringLiteral("4,5"));
}

// An overlap keeps the user on the general page when leaving it.
TEST_F(ZeitrasterFensterTest, AFailedCheckKeepsTheGeneralPage)
{
    CNachfrageFake fragen;
    m_pSheet->AllgSeite()->Raster().item(2, 1)->setText(QStringLiteral("8.30"));
    Seiten().setCurrentIndex(2);
    EXPECT_EQ(Seiten().currentWidget(), m_pSheet->AllgSeite());
    ASSERT_EQ(fragen.fragen.size(), 1U);
    EXPECT_EQ(fragen.fragen[0].text, "Die 2. Stunde beginnt bevor die vorhergehende Stunde endet.");
}

TEST_F(ZeitrasterFensterTest, PagesFollowTheModeAndTheRight)
{
    {
        VertretungsModus modus;
        IHDocUmgebung* vorher = SetHDocUmgebung(&modus);
        CZrPropSheet sheet(nullptr);
        EXPECT_EQ(sheet.Seiten().count(), 1);
        EXPECT_EQ(sheet.AllgSeite(), nullptr);
        SetHDocUmgebung(vorher);
    }
    {
        GetZeitrasterSchalter().bTagesZeiten = true;
        CZrPropSheet sheet(nullptr);
        ASSERT_EQ(sheet.Seiten().count(), 4);
        EXPECT_EQ(sheet.TageSeite(), nullptr);  // made when first shown
        sheet.Seiten().setCurrentIndex(2);
        ASSERT_NE(sheet.TageSeite(), nullptr);
        EXPECT_EQ(sheet.Seiten().currentWidget(), sheet.TageSeite());
        EXPECT_EQ(sheet.TageSeite()->TagCombo().count(), 5);
        EXPECT_EQ(sheet.Seiten().tabText(2), QStringLiteral("Tage"));
    }
    {
        OhneRecht db;
        SetUntDbDienst(&db);
        CZrPropSheet sheet(nullptr);
        EXPECT_FALSE(sheet.AllgSeite()->TageFeld().isEnabled());
        EXPECT_FALSE(sheet.AllgSeite()->findChild<QPushButton*>(QStringLiteral("Vormittag"))->isEnabled());
        EXPECT_FALSE(sheet.VtrSeite()->findChild<QPushButton*>(QStringLiteral("Vertretung"))->isEnabled());
        SetUntDbDienst(nullptr);
    }
}

// The substitution page: a cell without a slot stays grey and unflagged.
TEST_F(ZeitrasterFensterTest, SubstitutionCellsWithoutASlotStayEmpty)
{
    CZrAllgSeite& allg = *m_pSheet->AllgSeite();
    allg.Raster().cellDoubleClicked(4 + 1, 5);  // Tuesday loses period 6
    Seiten().setCurrentWidget(m_pSheet->VtrSeite());
    QTableWidget& vtr = m_pSheet->VtrSeite()->Raster();
    EXPECT_EQ(vtr.item(3, 0)->text(), QStringLiteral("*"));
    vtr.setCurrentCell(3 + 1, 5);
    QTest::keyClick(&vtr, Qt::Key_Asterisk);
    EXPECT_EQ(vtr.item(4, 5)->text(), QString());
    vtr.setCurrentCell(3, 2);
    QTest::keyClick(&vtr, Qt::Key_Minus);
    EXPECT_EQ(vtr.item(3, 2)->text(), QString());
    QTest::mouseClick(&m_pSheet->OkKnopf(), Qt::LeftButton);
    EXPECT_FALSE(TheZeitraster().FindStunde(1, 3)->m_bVertretung);
    EXPECT_TRUE(TheZeitraster().FindStunde(1, 4)->m_bVertretung);
}

}  // namespace
