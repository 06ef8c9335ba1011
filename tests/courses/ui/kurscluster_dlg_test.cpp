// The cluster optimisation dialog opened directly: ticking rows, a search
// from the start button with its solutions in the combo and grid, the stop
// through the same button, and taking a solution over as bands.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "courses/kursoptschule.h"
#include "courses/ui/kurscluster_dlg.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/untfolg.h"

namespace {

class ClusterOptDlgTest : public KursOptSchulTest {
protected:
    // Parallel A courses and single B and C courses; each pair of the three
    // clusters is chosen by one student.
    void DreiCluster()
    {
        CFa* a = Fach("A");
        CFa* b = Fach("B");
        CFa* c = Fach("C");
        CUnt& a1 = Kurs(1, a, {m_Schule.k1a});
        Kurs(2, a, {m_Schule.k1a});
        CUnt& b1 = Kurs(3, b, {m_Schule.k1a});
        CUnt& c1 = Kurs(4, c, {m_Schule.k1a});
        auto wahl = [&](const char* name, CUnt* x, CFa* fx, CUnt* y, CFa* fy) {
            CStudent& s = Student(name, m_Schule.k1a);
            Waehle(s, {{x, fx}});
            Waehle(s, {{y, fy}});
        };
        wahl("S1", &a1, a, &b1, b);
        wahl("S2", &a1, a, &c1, c);
        wahl("S3", &b1, b, &c1, c);
    }
    static void AlleWaehlen(CClusterOptDlg& dlg)
    {
        CVSFlexGridEx& g = *dlg.Grid();
        for (int z = 1; z < g.GetRows(); ++z) g.SetIsSelected(z, true);
        dlg.Taste(' ');
    }
};

TEST_F(ClusterOptDlgTest, RowsAreTickedByClicksAndKeys)
{
    DreiCluster();
    CClusterOptDlg dlg;
    CVSFlexGridEx& g = *dlg.Grid();
    ASSERT_EQ(g.GetRows(), 4);
    EXPECT_EQ(g.GetTextMatrix(0, dlg.Spalte(1)), "Fa.");
    EXPECT_EQ(g.GetTextMatrix(1, dlg.Spalte(1)), "A");
    EXPECT_EQ(g.GetTextMatrix(1, dlg.Spalte(2)), "2");
    auto tick = [&](int z) { return dlg.Daten().m_apCluster[static_cast<std::size_t>(z - 1)]->m_bGewaehlt; };
    // A click into an info column toggles the row.
    dlg.Klick(1, dlg.Spalte(3), Qt::LeftButton);
    EXPECT_TRUE(tick(1));
    // In the check column a selected row ticks, unticks or toggles all
    // selected rows.
    g.SetIsSelected(2, true);
    g.SetIsSelected(3, true);
    dlg.Klick(2, dlg.Spalte(0), Qt::LeftButton);
    EXPECT_TRUE(tick(2) && tick(3));
    dlg.Klick(3, dlg.Spalte(0), Qt::RightButton);
    EXPECT_FALSE(tick(2) || tick(3));
    dlg.Klick(3, dlg.Spalte(0), Qt::MiddleButton);
    EXPECT_TRUE(tick(2) && tick(3));
    dlg.Taste('-');
    EXPECT_FALSE(tick(2) || tick(3));
    dlg.Taste(' ');
    EXPECT_TRUE(tick(2) && tick(3));
    dlg.Taste('.');
    EXPECT_FALSE(tick(2));
    // An unselected row only toggles itself.
    dlg.Klick(1, dlg.Spalte(0), Qt::LeftButton);
    EXPECT_FALSE(tick(1));
    EXPECT_EQ(g.GetCell(grid::Zelle::Haken, 1, dlg.Spalte(0), 1, dlg.Spalte(0)).AlsInt(), grid::kHakenLeer);
}

TEST_F(ClusterOptDlgTest, ASearchWithoutTicksSaysNoSolutionFound)
{
    DreiCluster();
    CClusterOptDlg dlg;
    testenv::Meldungen().Clear();
    dlg.OnStarten();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("No Solution Found"), std::string::npos);
    EXPECT_FALSE(dlg.LoesungCombo()->isEnabled());
    EXPECT_EQ(dlg.StartKnopf()->text(), QStringLiteral("$Optimierung starten"));
}

TEST_F(ClusterOptDlgTest, TheSearchListsSolutionsAndTheStartButtonStopsIt)
{
    DreiCluster();
    CClusterOptDlg dlg;
    AlleWaehlen(dlg);
    bool gesperrt = false;
    // Runs while the search pumps the events after its first solution.
    QTimer::singleShot(0, &dlg, [&] {
        gesperrt = dlg.IsSuchLauf() && !dlg.UebernehmenKnopf()->isEnabled() && !dlg.Option(0)->isEnabled() &&
                   !dlg.Slider(2)->isEnabled() && dlg.StartKnopf()->text() == QStringLiteral("$Optimierung abbrechen");
        dlg.StartKnopf()->click();
    });
    testenv::Meldungen().Clear();
    dlg.OnStarten();
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    ASSERT_EQ(dlg.Loesungen().size(), 1U);
    EXPECT_EQ(dlg.LoesungCombo()->count(), 1);
    EXPECT_TRUE(dlg.LoesungCombo()->isEnabled());
    EXPECT_TRUE(dlg.UebernehmenKnopf()->isEnabled());
    // Five fixed columns and the three bands of the solution.
    EXPECT_EQ(dlg.Grid()->GetCols(), 8);
}

TEST_F(ClusterOptDlgTest, TakingOverAddsTheShownSolutionsBandsAndMarksTheDocument)
{
    DreiCluster();
    CHDoc doc;
    CClusterOptDlg dlg;
    AlleWaehlen(dlg);
    dlg.OnStarten();
    ASSERT_FALSE(dlg.Loesungen().empty());
    dlg.OnLoesung(dlg.LoesungCombo()->count() - 1);
    const std::size_t vorher = TheDaten().m_apUntFolgen.size();
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(TheDaten().m_apUntFolgen.size(), vorher + 3);
    EXPECT_TRUE(doc.IsModified());
    int lektionen = 0;
    for (std::size_t i = vorher; i < TheDaten().m_apUntFolgen.size(); ++i) {
        lektionen += TheDaten().m_apUntFolgen[i]->GetCount();
    }
    EXPECT_EQ(lektionen, 4);
}

}  // namespace
