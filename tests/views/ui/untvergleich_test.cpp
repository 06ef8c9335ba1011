// The lesson comparison on screen: command 32088 of a lesson mask's grid
// view asks for the period and the marking in the comparison dialog, the
// rows come in pairs with the differences coloured, the dialog keeps its
// choices, and the second 32088 ends the comparison.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "base/happ.h"
#include "base/ui/zeichenfenster.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/ui/untvgldlg.h"
#include "grid/ui/vsflexgrid.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/untmaskenzustand.h"
#include "support/vglperiodenschule.h"
#include "views/maskeunt.h"
#include "views/ui/grid.h"

namespace {

class UntVergleichSichtTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        UntMaskenZustandLeeren();
        CPlattformAngaben plattform;
        plattform.konfigOrdner = testenv::FreshDir("untvergleich");
        plattform.tempOrdner = plattform.konfigOrdner;
        app = std::make_unique<CHApp>(plattform);
        app->SetupSettingsStores(std::nullopt);
        perioden = std::make_unique<CVglPeriodenSchule>(m_Schule);
        maske = UntMaskeAnlegen(*m_Schule.k1a, false);
        ASSERT_NE(maske, nullptr);
        sicht = std::make_unique<CGrid>(*maske);
        sicht->resize(900, 400);
        sicht->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        sicht.reset();
        UntMaskenZustandLeeren();
        perioden.reset();
        app.reset();
        SchulTest::TearDown();
    }

    std::unique_ptr<CHApp> app;
    CHDoc doc;
    std::unique_ptr<CVglPeriodenSchule> perioden;
    CMaskeUnt* maske = nullptr;
    std::unique_ptr<CGrid> sicht;
};

TEST_F(UntVergleichSichtTest, TheDialogStartsTheComparisonAndTheSecondCommandEndsIt)
{
    CVSFlexGrid& gitter = sicht->Gitter();
    ASSERT_EQ(gitter.GetRows(), 5);  // heading, lessons 1, 2, 5, the empty row
    int angeboten = -1;
    sicht->m_fnDialog = [&angeboten](QDialog& dialog) {
        auto& vgl = static_cast<CUntVglDlg&>(dialog);
        vgl.show();
        angeboten = vgl.Perioden()->count();
        EXPECT_EQ(vgl.Perioden()->currentText().toStdString(), "P2");
        EXPECT_EQ(vgl.m_nFarbeA, CUntVglDlg::kFarbeAVorgabe);
        vgl.m_Farbwahl = [](std::uint32_t) { return std::optional<std::uint32_t>(0x00FF00); };
        vgl.KnopfA()->click();
        vgl.Fett()->setChecked(true);
        vgl.NurZeilen()->setChecked(true);
        vgl.Ok()->click();
        return dialog.result();
    };
    sicht->OnUnterrichtsVergleich();
    EXPECT_EQ(angeboten, 1);  // every period but the current one
    ASSERT_TRUE(maske->IsVergleich());
    EXPECT_EQ(maske->m_nVglPeriode, 1);
    EXPECT_EQ(gitter.GetEditable(), 0);
    // Lesson 1 and its copy differ in the room: the copy's cell is marked
    // in the other period's colour, the lesson's in the chosen one.
    const int raum = gitter.GetColIndex("12890");
    int zeile = -1;
    for (int z = 1; z < gitter.GetRows() && zeile < 0; ++z) {
        if (gitter.GetRowData(z).AlsZeiger() == perioden->u1) zeile = z;
    }
    ASSERT_GT(zeile, 0);
    EXPECT_EQ(gitter.GetTextMatrix(zeile + 1, raum), "R102");
    EXPECT_EQ(gitter.GetCell(grid::Zelle::Vordergrund, zeile, raum, zeile, raum).AlsInt(), 0x00FF00);
    EXPECT_EQ(gitter.GetCell(grid::Zelle::Vordergrund, zeile + 1, raum, zeile + 1, raum).AlsInt(),
              static_cast<int>(CUntVglDlg::kFarbeBVorgabe));
    EXPECT_TRUE(gitter.GetCell(grid::Zelle::Fett, zeile, raum, zeile, raum).AlsBool());
    // Lesson 2 equals its copy: with only differing rows both are hidden.
    int gleich = -1;
    for (int z = 1; z < gitter.GetRows() && gleich < 0; ++z) {
        if (gitter.GetRowData(z).AlsZeiger() == perioden->u2) gleich = z;
    }
    ASSERT_GT(gleich, 0);
    EXPECT_TRUE(gitter.GetRowHidden(gleich));
    EXPECT_TRUE(gitter.GetRowHidden(gleich + 1));

    // The dialog keeps the confirmed choices.
    EXPECT_EQ(app->GetSettingString("LessonComparison", "PeriodeA", "", 1), std::to_string(0x00FF00));
    EXPECT_EQ(app->GetSettingString("LessonComparison", "Bold", "", 1), "1");
    EXPECT_EQ(app->GetSettingString("LessonComparison", "onlydifflessons", "", 1), "1");
    {
        CUntVglDlg wieder(true);
        EXPECT_EQ(wieder.m_nFarbeA, 0x00FF00U);
        EXPECT_TRUE(wieder.Fett()->isChecked());
        EXPECT_FALSE(wieder.NurFelder()->isChecked());
        // Cancel keeps the background choice, not the check boxes.
        wieder.Hintergrund()->setChecked(true);
        wieder.NurFelder()->setChecked(true);
        wieder.reject();
    }
    EXPECT_EQ(app->GetSettingString("LessonComparison", "Background", "", 1), "1");
    EXPECT_EQ(app->GetSettingString("LessonComparison", "onlydiff", "", 1), "0");

    sicht->OnUnterrichtsVergleich();
    EXPECT_FALSE(maske->IsVergleich());
    EXPECT_EQ(gitter.GetRows(), 5);
    EXPECT_EQ(gitter.GetEditable(), 2);
    EXPECT_FALSE(gitter.GetRowHidden(gleich));
}

}  // namespace
