#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "base/periodenzahl.h"
#include "base/progmodus.h"
#include "base/ziehinfo.h"
#include "base/schrift.h"
#include "grid/ui/untnredit.h"
#include "grid/ui/vsflexgrid.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "planning/pdlgraster.h"
#include "planning/planbefehle.h"
#include "planning/planhist.h"
#include "planning/ui/pdlgeinstelldlg.h"
#include "planning/ui/pdlgfrm.h"
#include "planning/ui/pdlgpopup.h"
#include "planning/ui/pdlgseiten.h"
#include "planning/ui/speicherdlg.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/planrasterfake.h"
#include "support/testenv.h"

namespace {

TEST(PlanSpeicherDlg, TheHalfHourDialogOffersTheBlockHalvesAndReportsTheChoice)
{
    CUnt unt;
    unt.m_nStunden = 3;
    unt.m_nOffen = 3;
    CHalbeStundeWerte werte;
    werte.pUnt = &unt;
    werte.nBloecke = 3;
    werte.Vorbelegen();
    CHalbeStundeDlg dlg(werte);
    EXPECT_EQ(dlg.Knopf(1)->text(), QStringLiteral("Halb-Stunde vor Block"));
    EXPECT_TRUE(dlg.Knopf(0)->isChecked());
    dlg.Knopf(2)->click();
    dlg.accept();
    EXPECT_EQ(werte.Antwort(), 8);

    CBlockSpeichernWerte block;
    block.nHindernd = 2;
    CBlockSpeichernDlg blockDlg(block);
    blockDlg.findChild<QCheckBox*>(QStringLiteral("10483"))->setChecked(true);
    EXPECT_TRUE(blockDlg.findChild<QWidget*>(QStringLiteral("10697"))->isHidden());
    blockDlg.accept();
    EXPECT_EQ(block.CollisionFlags(), 0x200);
}

TEST(PlanEinstellDlg, OkClampsTheZoomAndOrdersTheRange)
{
    CPDlgEinstellWerte werte;
    werte.nBits = IPDlgRaster::kFensterDialog | IPDlgRaster::kFensterBand;
    CSchrift schrift;
    CPDlgEinstellDlg::Lage lage;
    lage.nGanzVon = 1;
    lage.nGanzBis = 8;
    lage.bMaximiert = true;
    CPDlgEinstellDlg dlg(werte, schrift, lage);
    EXPECT_FALSE(dlg.Check(10758)->isEnabled());  // no band: band mode off
    EXPECT_EQ(werte.nBits & IPDlgRaster::kFensterBand, 0);
    EXPECT_TRUE(dlg.findChild<QLabel*>(QStringLiteral("10360"))->text().endsWith(QStringLiteral("(20 - 200 %)")));
    dlg.Breite()->setText(QStringLiteral("500"));
    dlg.Hoehe()->setText(QStringLiteral("10"));
    dlg.Von()->setValue(5);
    dlg.Bis()->setValue(3);
    dlg.Check(10481)->setChecked(true);  // "in the background", but the window is maximised
    dlg.Inhalt(1)->setCurrentIndex(2);    // a teacher row shows the class
    dlg.accept();
    EXPECT_EQ(werte.nBreite, 200);
    EXPECT_EQ(werte.nHoehe, 20);
    EXPECT_EQ(werte.nVon, 3);
    EXPECT_EQ(werte.nBis, 5);
    EXPECT_NE(werte.nBits & IPDlgRaster::kFensterVorne, 0);
    EXPECT_EQ(werte.cLe, 'K');
    EXPECT_EQ(werte.cKla, 0);
}

class PlanFormTest : public PlanGridTest {
protected:
    void TearDown() override
    {
        CProgModus::SetLightModus(false);
        PlanGridTest::TearDown();
    }
    CUnt& Neu(int nr, int stunden) { return NeuePlanUnt(nr, stunden, {m_Schule.k1a}); }

};

TEST_F(PlanFormTest, PlacingShowsInTheHistoryAndUndoTakesItBack)
{
    CUnt& unt = Neu(42, 2);
    m_Raster.liste = {&unt};
    m_Raster.zeile = m_Schule.k1a;
    CPDlgFrm frm(m_Raster, m_Befehle);
    frm.OnInitialUpdate();
    EXPECT_EQ(frm.GetUntNr()->text(), QStringLiteral("42"));
    CPlDlgPropSheet* sheet = frm.GetSheet();
    ASSERT_NE(sheet->Hist(), nullptr);
    EXPECT_EQ(sheet->count(), 3);

    m_Raster.akt = 4;
    m_Befehle.PlanSelectedUnt(0);
    sheet->setCurrentWidget(sheet->Hist());
    CVSFlexGrid& hist = *sheet->Hist()->Grid();
    ASSERT_EQ(hist.GetRows(), 2);
    EXPECT_EQ(hist.GetTextMatrix(1, 0), "42");
    EXPECT_EQ(hist.GetTextMatrix(1, 1), "+");
    EXPECT_EQ(hist.GetTextMatrix(1, 2), "Mo-4");

    sheet->Hist()->Undo()->click();
    EXPECT_EQ(hist.GetRows(), 1);
    EXPECT_EQ(unt.CountOffeneStd(), 2);

    // the unplaced list shows the lesson with its open hours
    sheet->setCurrentWidget(sheet->Nvp());
    CVSFlexGrid& nvp = *sheet->Nvp()->Grid();
    ASSERT_EQ(nvp.GetRows(), 3);
    EXPECT_EQ(nvp.GetTextMatrix(1, 0), "42");
    EXPECT_EQ(nvp.GetTextMatrix(1, 1), "2");
    EXPECT_EQ(nvp.GetTextMatrix(1, 3), "1a");
    EXPECT_EQ(sheet->Nvp()->Anzahl()->text(), QStringLiteral("Stunden: 2"));
}

TEST_F(PlanFormTest, AHalfPeriodEntryShowsItsHalfAndAltLeftLeavesTheSheet)
{
    CUnt& unt = Neu(7, 1);
    unt.m_nFlags |= CUnt::kHalbeStunde;
    m_Raster.liste = {&unt};
    m_Raster.zeile = m_Schule.k1a;
    CPDlgFrm frm(m_Raster, m_Befehle);
    frm.OnInitialUpdate();
    m_Raster.akt = 2;
    m_Befehle.PlanUnt(unt, 2, CPDlgBefehle::kHalb20);
    CPlDlgPropSheet* sheet = frm.GetSheet();
    sheet->setCurrentWidget(sheet->Hist());
    EXPECT_EQ(sheet->Hist()->Grid()->GetTextMatrix(1, 2), "Mo-2/2");

    sheet->setCurrentIndex(0);
    sheet->StepPage(-1);
    EXPECT_EQ(sheet->currentIndex(), 0);
    sheet->StepPage(1);
    EXPECT_EQ(sheet->currentIndex(), 0);  // back on the first page, not the second
    sheet->StepPage(1);
    EXPECT_EQ(sheet->currentIndex(), 1);
    sheet->StepPage(5);
    EXPECT_EQ(sheet->currentIndex(), 1);
}

TEST_F(PlanFormTest, TheInformationPageCountsInHalfPeriods)
{
    CUnt& unt = Neu(8, 3);
    unt.m_nFlags |= CUnt::kHalbeStunde;  // 2.5 periods a week
    m_Raster.liste = {&unt};
    m_Raster.zeile = m_Schule.k1a;
    CPDlgFrm frm(m_Raster, m_Befehle);
    frm.OnInitialUpdate();
    m_Raster.akt = 1;
    m_Befehle.PlanUnt(unt, 1, 0);
    frm.RefreshHeader();
    CPlDlgPPInfo& info = *frm.GetSheet()->Info();
    EXPECT_EQ(info.Wert(10426)->text(), QStringLiteral("2.5"));
    EXPECT_EQ(info.Wert(10427)->text(), QStringLiteral("1"));
    EXPECT_EQ(info.Wert(10428)->text(), QStringLiteral("1.5"));
    EXPECT_EQ(frm.GetSheet()->findChild<QGroupBox*>(QStringLiteral("10309"))->title(), QStringLiteral("1a - Klasse 1a"));
}

TEST_F(PlanFormTest, TheInformationPageCountsTheYearWeekByWeekAndShowsThePeriodRowWithPeriods)
{
    testenv::SetSchuljahr(20250901, 20251012);  // six school weeks
    CUnt& unt = Neu(9, 2);
    m_Raster.liste = {&unt};
    m_Raster.zeile = m_Schule.k1a;
    m_Raster.akt = 1;
    m_Befehle.PlanUnt(unt, 1, 0);
    // The page's figures by control; an empty text for an empty control.
    const auto pruefe = [&](const std::vector<std::pair<int, QString>>& erwartet) {
        CPDlgFrm frm(m_Raster, m_Befehle);
        frm.OnInitialUpdate();
        frm.RefreshHeader();
        CPlDlgPPInfo& info = *frm.GetSheet()->Info();
        for (const auto& [id, text] : erwartet) EXPECT_EQ(info.Wert(id)->text(), text) << id;
    };
    // Target, held, difference; one period: no period row.
    unt.m_nJahresStunden = 8;
    pruefe({{10430, "8"}, {10431, "6"}, {10432, "2"}, {10434, ""}, {10438, ""}, {10441, ""}});
    // The stored yearly count is not overwritten by the page.
    EXPECT_EQ(unt.m_nJahresStunden, 8);
    // Several periods: the period row; without a yearly target the target
    // and the difference stay empty.
    SetPeriodenZahl(2);
    unt.m_nJahresStunden = 0;
    pruefe({{10434, "Periode:"}, {10441, "Periode:"}, {10438, "6"}, {10430, ""}, {10431, "6"}, {10432, ""}});
    SetPeriodenZahl(1);
    testenv::SetSchuljahr(0, 0);
}

TEST_F(PlanFormTest, TheElementPartShowsTheElementsYearValue)
{
    testenv::SetSchuljahr(20250901, 20251012);  // six school weeks
    CUnt& unt = koppschule::NeuerUnt(9, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    m_Raster.liste = {&unt};
    m_Raster.akt = 1;
    const auto jahresWert = [&](CElement* zeile) {
        m_Raster.zeile = zeile;
        CPDlgFrm frm(m_Raster, m_Befehle);
        frm.OnInitialUpdate();
        frm.RefreshHeader();
        return frm.GetSheet()->Info()->Wert(10440)->text();
    };
    // Two periods a week over six school weeks.
    EXPECT_EQ(jahresWert(m_Schule.hugo), QStringLiteral("12.000"));
    // A teacher without lessons has none; a subject row shows no figures.
    EXPECT_EQ(jahresWert(m_Schule.schmidt), QStringLiteral("0.000"));
    EXPECT_EQ(jahresWert(m_Schule.de), QString());
    testenv::SetSchuljahr(0, 0);
}

TEST_F(PlanFormTest, ThePlanningTimetableChoosesTheLessonsFirstClass)
{
    CUnt& ohne = *TheUntListe().Add(std::make_unique<CUnt>());
    ohne.m_nNummer = 5;
    CUnt& mit = Neu(6, 1);
    m_Raster.bits = 0;
    for (CUnt* unt : {&ohne, &mit}) {
        m_Raster.liste = {unt};
        m_Raster.zeile = nullptr;
        CPDlgFrm frm(m_Raster, m_Befehle);
        frm.OnInitialUpdate();
        EXPECT_FALSE(frm.GetElemente()->isHidden());
        EXPECT_EQ(frm.GetElemente()->count(), 3);
        if (unt == &ohne) {
            EXPECT_EQ(frm.GetElemente()->currentIndex(), -1);
            EXPECT_EQ(m_Raster.zeile, nullptr);
        } else {
            EXPECT_EQ(frm.GetElemente()->currentText(), QStringLiteral("1a"));
            EXPECT_EQ(m_Raster.zeile, m_Schule.k1a);
        }
    }
}

TEST_F(PlanFormTest, LightModeHasNoHistoryAndALessonWithoutPlacementsIsNoDrop)
{
    CProgModus::SetLightModus(true);
    CUnt& unt = Neu(3, 2);
    m_Raster.liste = {&unt};
    CPDlgFrm frm(m_Raster, m_Befehle);
    frm.OnInitialUpdate();
    EXPECT_EQ(frm.GetSheet()->count(), 2);
    EXPECT_EQ(frm.GetSheet()->Hist(), nullptr);
    EXPECT_TRUE(frm.GetSheet()->Nvp()->Alle()->isHidden());

    StartDrag(85, nullptr)->AddObject(&unt, "3");
    EXPECT_FALSE(frm.GetSheet()->Nvp()->OnDrop());
    // with a placed hour the drop takes it out
    m_Raster.zeile = m_Schule.k1a;
    m_Raster.akt = 1;
    m_Befehle.PlanSelectedUnt(0);
    EXPECT_EQ(unt.CountOffeneStd(), 1);
    EXPECT_TRUE(frm.GetSheet()->Nvp()->OnDrop());
    EXPECT_EQ(unt.CountOffeneStd(), 2);
    EndDrag();

    // a drag out of the list itself is not dropped back on it
    m_Befehle.PlanSelectedUnt(0);
    frm.GetSheet()->Nvp()->StartZiehen();
    EXPECT_FALSE(frm.GetSheet()->Nvp()->OnDrop());
    EXPECT_EQ(unt.CountOffeneStd(), 1);
    frm.GetSheet()->Nvp()->OnDragEnde();
    EXPECT_EQ(GetCurrentDrag(), nullptr);
}

TEST(PlanPopup, ThePlanningTimetableKeepsItsItemsWithTheirTexts)
{
    CPDlgBefehlsLage lage;
    lage.bDialog = false;
    lage.bBehalten = true;
    QMenu menu;
    int gewaehlt = 0;
    PDlgPopupFuellen(menu, lage, [&](int befehl) { gewaehlt = befehl; });
    QStringList namen;
    for (QAction* aktion : menu.actions()) {
        if (!aktion->isSeparator()) namen << aktion->objectName();
    }
    EXPECT_EQ(namen, (QStringList{"31006", "31007", "31008", "31017", "31018", "31011", "31014", "31009", "31020"}));
    QAction* behalten = menu.findChild<QAction*>(QStringLiteral("31009"));
    ASSERT_NE(behalten, nullptr);
    EXPECT_EQ(behalten->text(), QStringLiteral("Aktiven Unterricht beibehalten"));
    EXPECT_TRUE(behalten->isChecked());
    EXPECT_FALSE(menu.findChild<QAction*>(QStringLiteral("31008"))->isEnabled());
    menu.findChild<QAction*>(QStringLiteral("31020"))->trigger();
    EXPECT_EQ(gewaehlt, 31020);
}

}  // namespace
