// The Finnish period planning window as the main frame opens it: command
// 30176 opens the two panes (a second time only activates), the left grid
// chooses the source time, the right grid's cells are assigned, moved and
// deleted by the buttons and by double click, d and p are clamped when
// their fields are left, and with periods the command is refused.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include "app/befehlsfreigabe_lage.h"
#include "calendar/ui/fparahmen.h"
#include "app/ui/mainframe.h"
#include "document/ui/toolbarex.h"
#include "calendar/fensterfpa.h"
#include "calendar/ui/fpaldlg.h"
#include "calendar/ui/fpardlg.h"
#include "calendar/ui/fpatagkopierendlg.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "grid/ui/gridbh.h"
#include "model/daten.h"
#include "model/periodenverw.h"
#include "model/zeitraster.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"

namespace {

class FpaRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        testenv::Meldungen().Clear();
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        ThePeriodenVerw().DeleteAll();
        m_Umfeld.manager->CloseAllDocuments();
        ResetFensterRecords();
        testenv::Meldungen().Clear();
        fixture::Leeren();
    }

    CFpaChildFrm* Oeffnen()
    {
        EXPECT_TRUE(m_Frame.OnBefehl(30176));
        QApplication::processEvents();
        return CFpaChildFrm::Offen();
    }
    // Marks the cells of the right grid from (day a1, period b1) to (a2, b2).
    static void Markieren(CFlexGridBh& g, int a1, int b1, int a2, int b2)
    {
        g.SetRow(b1);
        g.SetCol(a1);
        g.SetRowSel(b2);
        g.SetColSel(a2);
    }

    CVorlagenTestUmfeld m_Umfeld{"fparahmen_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
};

TEST_F(FpaRahmenTest, TheCommandOpensBothPanesOnceAndTheLeftGridListsEveryTime)
{
    CFpaChildFrm* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->windowTitle(), "Finnische Perioden - Planung");
    ASSERT_NE(rahmen->GetToolBar(), nullptr);
    for (const int befehl : {31074, 31075, 31076, 31077}) EXPECT_NE(rahmen->GetToolBar()->ButtonAktion(befehl), nullptr);
    EXPECT_EQ(Oeffnen(), rahmen);
    EXPECT_EQ(m_Frame.MdiArea()->subWindowList().size(), 1);

    const CZeitraster& raster = TheZeitraster();
    const CFlexGridBh& links = rahmen->Links()->Grid();
    ASSERT_EQ(links.GetRows(), 2 + raster.GetStunden());
    EXPECT_EQ(links.GetCols(), 2 + 6);
    EXPECT_EQ(links.GetTextMatrix(0, 0), "Ausgangs-");
    EXPECT_EQ(links.GetTextMatrix(1, 1), "Periode");
    EXPECT_EQ(links.GetTextMatrix(1, 2), "Zeiten in den Periodenplänen");
    EXPECT_EQ(links.GetTextMatrix(2, 0), raster.GetStunde(1)->m_strName);
    EXPECT_EQ(links.GetTextMatrix(2, 1), "1");
    EXPECT_EQ(rahmen->Links()->Text()->text().toStdString(),
              "Die Zeiten des AUSGANGS-STUNDENPLANES werden in mehrere Perioden-Stundenpläne umgewandelt");
    // Without a source time the right grid stays empty and nothing is assigned.
    CFpaRDlg& rechts = *rahmen->Rechts();
    EXPECT_EQ(rechts.Grid().GetTextMatrix(0, 1), "");
    rechts.Zuordnen()->click();
    EXPECT_EQ(rahmen->BefehlFrei(CFpaChildFrm::kZuordnen), false);
    EXPECT_EQ(rahmen->BefehlFrei(CFpaChildFrm::kVorschau), false);
    EXPECT_EQ(rechts.Loeschen()->text().toStdString(), "Löschen");
}

TEST_F(FpaRahmenTest, AssigningMovesTargetTimesWithinTheDayAndDoubleClickDeletes)
{
    CFpaChildFrm* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CFensterFpa& fpa = *GetFensterFpa();
    CFpaLDlg& links = *rahmen->Links();
    CFpaRDlg& rechts = *rahmen->Rechts();
    // Source time Mo-2 holds (Di, 3) already.
    fpa.FindOrInsertZuordnung(1, 2).AddZiel(2, 3);
    links.ZeileGewaehlt(2);  // the first time of the grid: Mo-1
    EXPECT_EQ(fpa.m_nAktTag, 1);
    EXPECT_EQ(fpa.m_nAktStunde, 1);
    EXPECT_EQ(rechts.Zuordnen()->text().toStdString(), "Mo-1");
    EXPECT_EQ(rechts.Periode()->text().toStdString(), "1. Periode:");
    EXPECT_EQ(rechts.Grid().GetTextMatrix(0, 1), "Mo");
    EXPECT_EQ(rechts.Grid().GetTextMatrix(3, 2), "Mo-2");

    // Three cells (Di, 2) to (Di, 4) assigned: (Di, 3) moves from Mo-2.
    Markieren(rechts.Grid(), 2, 2, 2, 4);
    rechts.Zuordnen()->click();
    EXPECT_EQ(fpa.FindOrInsertZuordnung(1, 1).GetZielAnzahl(), 3);
    EXPECT_EQ(fpa.FindOrInsertZuordnung(1, 2).GetZielAnzahl(), 0);
    EXPECT_EQ(rechts.Grid().GetTextMatrix(3, 2), "Mo-1");
    EXPECT_EQ(links.Grid().GetTextMatrix(2, 2), "Di-2");
    EXPECT_EQ(links.Grid().GetTextMatrix(2, 4), "Di-4");
    EXPECT_EQ(links.Grid().GetTextMatrix(3, 2), "") << "Mo-2 lost its target time";
    EXPECT_TRUE(m_pDoc->IsModified());

    // A double click on a cell held by another source time of the day
    // deletes every marked cell's assignment.
    fpa.FindOrInsertZuordnung(1, 3).AddZiel(4, 1);
    rechts.Grid().SetRow(1);
    rechts.Grid().SetCol(4);
    rechts.Grid().SetRowSel(2);
    rechts.Grid().SetColSel(2);
    rechts.OnDoppelklick();
    EXPECT_EQ(fpa.FindOrInsertZuordnung(1, 3).GetZielAnzahl(), 0);
    EXPECT_EQ(fpa.FindOrInsertZuordnung(1, 1).GetZielAnzahl(), 2) << "(Di, 2) deleted, (Di, 3) and (Di, 4) stay";

    // The toolbar's delete button acts as the pane's.
    Markieren(rechts.Grid(), 2, 3, 2, 3);
    EXPECT_EQ(rahmen->BefehlFrei(CFpaChildFrm::kLoeschen), true);
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CFpaChildFrm::kLoeschen));
    EXPECT_EQ(fpa.FindOrInsertZuordnung(1, 1).GetZielAnzahl(), 1);
    EXPECT_EQ(links.Grid().GetTextMatrix(2, 2), "Di-4");
}

TEST_F(FpaRahmenTest, DaysAndPeriodsAreClampedWhenTheirFieldsAreLeft)
{
    CFpaChildFrm* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CFpaRDlg& rechts = *rahmen->Rechts();
    rahmen->Links()->ZeileGewaehlt(2);
    rechts.Tage()->setText("1");
    rechts.Stunden()->setText("60");
    rechts.RasterUebernehmen();
    EXPECT_EQ(rechts.Tage()->text(), "2");
    EXPECT_EQ(rechts.Stunden()->text(), "50");
    EXPECT_EQ(rechts.Grid().GetCols(), 3);
    EXPECT_EQ(rechts.Grid().GetRows(), 51);
    rechts.Tage()->setText("7");
    rechts.Stunden()->setText("2");
    rechts.RasterUebernehmen();
    EXPECT_EQ(GetFensterFpa()->m_nTage, 7);
    EXPECT_EQ(GetFensterFpa()->m_nStunden, 2);
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(FpaRahmenTest, WithPeriodsTheCommandIsRefusedAndDisabled)
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    verw.EnsurePeriode();
    EXPECT_FALSE(BefehlsLageVomDokument().mehrerePerioden);
    verw.m_apPerioden.push_back(std::make_unique<CPeriode>());
    EXPECT_TRUE(BefehlsLageVomDokument().mehrerePerioden);
    m_Frame.OnBefehl(30176);
    QApplication::processEvents();
    EXPECT_EQ(CFpaChildFrm::Offen(), nullptr);
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(testenv::Meldungen().boxes.back().text, "Perioden 1 (Ganzes Schuljahr) muss die aktuelle Periode sein");
}

TEST_F(FpaRahmenTest, TheCopyDialogCopiesFromTheNeighbouringDayWhenBothDaysAreTheSame)
{
    struct Fall {
        int von, nach, vonErwartet, nachErwartet;
    };
    for (const Fall& f : {Fall{3, 3, 2, 3}, Fall{1, 1, 2, 1}, Fall{2, 4, 2, 4}, Fall{0, 9, 1, 5}}) {
        int von = f.von;
        int nach = f.nach;
        FpaTageKorrigieren(5, von, nach);
        EXPECT_EQ(von, f.vonErwartet) << f.von << "," << f.nach;
        EXPECT_EQ(nach, f.nachErwartet) << f.von << "," << f.nach;
    }
    CFpaTagKopierenDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Zuordnung eines Tages kopieren");
    ASSERT_EQ(dlg.Von()->count(), TheZeitraster().GetTage());
    EXPECT_EQ(dlg.Nach()->currentIndex(), 1);
    dlg.Von()->setCurrentIndex(2);
    dlg.Nach()->setCurrentIndex(2);
    dlg.accept();
    EXPECT_EQ(dlg.m_nVon, 2);
    EXPECT_EQ(dlg.m_nNach, 3);
}

}  // namespace
