// The form pane of the lesson matrix window: its kind boxes choose rows,
// columns and cells, its check boxes switch the grid's filters, its lesson
// list follows the current cell, its week field sets the counted week and
// its element selections hide lines of the grid.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QToolButton>

#include "app/ui/mainframe.h"
#include "input/ui/umatrixrahmen.h"
#include "base/fensternachricht.h"
#include "base/ziehinfo.h"
#include "base/schuljahrbasis.h"
#include "input/fenster_untmatrix.h"
#include "document/hdoc.h"
#include "grid/ui/datumedit.h"
#include "grid/ui/elementauswahldlg.h"
#include "grid/ui/spinbuttonex.h"
#include "grid/ui/vsflexgridex.h"
#include "input/umatrix.h"
#include "input/ui/umatrixgrid.h"
#include "input/ui/umatrixpanes.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/umatrixoptionen.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untpuffer.h"
#include "model/untzeiletext.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/ui/gittertippen.h"
#include "support/ui/umatrixfenster.h"
#include "support/vorlagen_testapp.h"

namespace {

using KZ = koppschule::Zeile;

class UMatrixFormTest : public UMatrixFensterTest {
protected:
    UMatrixFormTest() : UMatrixFensterTest("umatrixform_ui") {}
    static void Waehlen(QComboBox& box, const char* text)
    {
        const int index = box.findText(QString::fromUtf8(text));
        ASSERT_GE(index, 0) << text;
        box.setCurrentIndex(index);
    }
};

TEST_F(UMatrixFormTest, KindBoxesStayAPermutationAndEachChangeRebuildsTheGrid)
{
    koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 4);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CUMatrixFormView& form = *rahmen->GetForm();
    CVSFlexGridEx& g = rahmen->GetGrid()->Grid();
    EXPECT_EQ(form.ArtBox(0).currentText(), "Klasse(n)");
    EXPECT_EQ(form.ArtBox(1).currentText(), "Fach");
    EXPECT_EQ(form.ArtBox(2).currentText(), "Lehrer");
    ASSERT_EQ(form.ArtBox(0).count(), 3);
    m_pDoc->SetModifiedFlag(false);

    // The element window is told the cell kind at every change.
    std::vector<std::uintptr_t> arten;
    const NachrichtAnAlleFn vorher = SetNachrichtAnAlle([&arten](std::uint32_t nachricht, std::uintptr_t w, std::intptr_t) {
        if (nachricht == CDaten::kArtZeigenNachricht) arten.push_back(w);
        return std::intptr_t{0};
    });
    // Teachers in the rows: the cells take the classes.
    Waehlen(form.ArtBox(0), "Lehrer");
    EXPECT_EQ(form.ArtBox(2).currentText(), "Klasse(n)");
    EXPECT_EQ(CUMatrix::Opt().m_cZeilenArt, 'L');
    EXPECT_EQ(CUMatrix::Opt().m_cZellArt, 'K');
    EXPECT_EQ(g.GetTextMatrix(1, 0), "Hugo");
    EXPECT_EQ(g.GetTextMatrix(1, 2), "4/1a");
    EXPECT_TRUE(m_pDoc->IsModified());
    // Subjects in the cells: the columns take the classes.
    Waehlen(form.ArtBox(2), "Fach");
    EXPECT_EQ(form.ArtBox(0).currentText(), "Lehrer");
    EXPECT_EQ(form.ArtBox(1).currentText(), "Klasse(n)");
    EXPECT_EQ(g.GetTextMatrix(0, 1), "1a");
    EXPECT_EQ(g.GetTextMatrix(1, 1), "4/MA");
    // The names of the first cell follow.
    EXPECT_EQ(form.NamenFeld(0).text(), "Hugo");
    EXPECT_EQ(form.NamenFeld(1).text(), "1a");
    EXPECT_EQ(form.GetAktLehrer(), "Hugo");
    SetNachrichtAnAlle(vorher);
    EXPECT_EQ(arten, (std::vector<std::uintptr_t>{'K', 'F'}));
}

TEST_F(UMatrixFormTest, LessonListFollowsTheCellAndItsChoiceShowsThatLesson)
{
    koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 4);
    koppschule::NeuerUnt(2, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 2);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CUMatrixFormView& form = *rahmen->GetForm();
    CVSFlexGridEx& g = rahmen->GetGrid()->Grid();
    // The first cell (1a, DE) holds nothing.
    EXPECT_EQ(form.UntListe().count(), 0);
    EXPECT_EQ(form.GetUntIndex(), -1);
    g.ZelleWaehlen(1, 2);
    QApplication::processEvents();
    ASSERT_EQ(form.UntListe().count(), 2);
    EXPECT_EQ(form.GetUntIndex(), 0);
    EXPECT_EQ(g.GetTextMatrix(1, 2), "4/Hugo");
    EXPECT_EQ(form.NamenFeld(2).text(), "Hugo");
    // The second lesson: cell, names and detail pane show it.
    form.UntListe().setCurrentRow(1);
    EXPECT_EQ(g.GetTextMatrix(1, 2), "2/Maier");
    EXPECT_EQ(form.NamenFeld(2).text(), "Maier");
    EXPECT_EQ(form.GetAktLehrer(), "Maier");
    CUMatrixDetailView& detail = *rahmen->GetDetail();
    ASSERT_NE(detail.GetUnt(), nullptr);
    EXPECT_EQ(detail.GetUnt()->m_nNummer, 2);
    EXPECT_EQ(detail.Grid().GetTextMatrix(1, 0), "Maier");
    // Another cell starts at its first lesson again.
    g.ZelleWaehlen(1, 1);
    QApplication::processEvents();
    EXPECT_EQ(form.UntListe().count(), 0);
}

TEST_F(UMatrixFormTest, FilterBoxesSwitchTheGridFiltersAndTheCellFilterNeedsAnElement)
{
    koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 4);
    koppschule::NeuerUnt(2, {KZ{m_Schule.de, {m_Schule.k1b}, m_Schule.maier}}, 2);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CUMatrixFormView& form = *rahmen->GetForm();
    CVSFlexGridEx& g = rahmen->GetGrid()->Grid();
    const CFensterUntMatrix& f = TheUntMatrixFenster();
    g.ZelleWaehlen(1, 2);
    QApplication::processEvents();
    m_pDoc->SetModifiedFlag(false);

    // Row filter: the columns empty in row 1a go.
    form.FilterBox(0).click();
    EXPECT_EQ(f.m_bZeilenFilter, 1);
    EXPECT_TRUE(g.GetColHidden(1));
    EXPECT_FALSE(g.GetColHidden(2));
    EXPECT_TRUE(m_pDoc->IsModified());
    form.FilterBox(0).click();
    EXPECT_EQ(f.m_bZeilenFilter, 0);
    EXPECT_FALSE(g.GetColHidden(1));
    // Column filter: the rows empty in column MA go.
    form.FilterBox(1).click();
    EXPECT_EQ(f.m_bSpaltenFilter, 1);
    EXPECT_TRUE(g.GetRowHidden(2));
    EXPECT_FALSE(g.GetRowHidden(1));

    // The cell filter switches the other two off.
    form.FilterBox(2).click();
    EXPECT_EQ(f.m_bZellFilter, 1);
    EXPECT_EQ(f.m_bSpaltenFilter, 0);
    EXPECT_FALSE(form.FilterBox(1).isChecked());
    EXPECT_TRUE(form.FilterBox(2).isChecked());
    form.FilterBox(2).click();
    EXPECT_EQ(f.m_bZellFilter, 0);

    // On an empty cell there is no element to filter by.
    g.ZelleWaehlen(1, 1);
    QApplication::processEvents();
    ASSERT_EQ(TheUMatrix().GetAktElement(), nullptr);
    testenv::Meldungen().Clear();
    form.FilterBox(2).click();
    EXPECT_EQ(f.m_bZellFilter, 0);
    EXPECT_FALSE(form.FilterBox(2).isChecked());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("muß die Zelle ein Element enthalten"), std::string::npos);
}

TEST_F(UMatrixFormTest, WeekFieldIsEnabledOnlyWithTheWeekChoiceAndStepsWholeWeeks)
{
    CUMatrixOptionen& o = CUMatrix::Opt();
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CUMatrixFormView& form = *rahmen->GetForm();
    EXPECT_FALSE(form.WochenFeld().isEnabled());
    EXPECT_FALSE(form.WochenSpin().isEnabled());

    // A mid-week day is shown as its week's first day.
    const CDatum beginn = AktuellesSchuljahr().GetBeginn();
    o.m_bWoche = 1;
    o.m_nWoche = beginn.GetTag() + 9;
    form.UpdateWoche();
    ASSERT_TRUE(form.WochenFeld().isEnabled());
    const int montag = form.WochenFeld().GetDatum().GetTag();
    EXPECT_LE(montag, beginn.GetTag() + 9);
    EXPECT_GT(montag, beginn.GetTag() + 2);
    m_pDoc->SetModifiedFlag(false);
    // One step of the arrows is one week, and the matrix counts it.
    form.WochenSpin().Hoch()->click();
    EXPECT_EQ(o.m_nWoche, montag + 7);
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(UMatrixFormTest, ElementSelectionsHideTheLinesLeftOut)
{
    koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1b}, m_Schule.hugo}}, 4);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CUMatrixFormView& form = *rahmen->GetForm();
    CVSFlexGridEx& g = rahmen->GetGrid()->Grid();
    EXPECT_TRUE(form.AuswahlRahmen(true).title().endsWith("3/3"));
    ASSERT_EQ(g.GetTextMatrix(2, 0), "1b");

    // Class 1b left out of the rows.
    form.m_fnDialog = [this](QDialog& dialog) {
        auto& auswahl = static_cast<CElementAuswahlDlg&>(dialog);
        CVSFlexGridEx& liste = auswahl.Grid();
        for (int r = liste.GetFixedRows(); r < liste.GetRows(); ++r) {
            liste.SetIsSelected(r, liste.GetRowDataPtr(r) != static_cast<const void*>(static_cast<const CElement*>(m_Schule.k1b)));
        }
        auswahl.accept();
        return static_cast<int>(QDialog::Accepted);
    };
    form.AuswahlKnopf(true).click();
    EXPECT_TRUE(form.AuswahlRahmen(true).title().endsWith("2/3"));
    EXPECT_TRUE(g.GetRowHidden(2));
    EXPECT_FALSE(g.GetRowHidden(1));
    EXPECT_FALSE(g.GetColHidden(2));

    // Cancel keeps the selection as it stands.
    form.m_fnDialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    form.AuswahlKnopf(true).click();
    EXPECT_TRUE(g.GetRowHidden(2));

    // Subjects in the rows with subject groups on cannot be chosen one by one.
    CUMatrix::Opt().m_bFachgruppen = 1;
    Waehlen(form.ArtBox(0), "Fach");
    EXPECT_FALSE(form.AuswahlKnopf(true).isEnabled());
    EXPECT_TRUE(form.AuswahlKnopf(false).isEnabled());
}

TEST_F(UMatrixFormTest, DetailPaneShowsTheLinesAndKeepsItsLogicalColumnsAfterAMove)
{
    koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}, KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 2);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetGrid()->Grid();
    g.ZelleWaehlen(1, 2);
    QApplication::processEvents();
    CUMatrixDetailView& detail = *rahmen->GetDetail();
    CVSFlexGridEx& d = detail.Grid();
    // Two lines and the empty row for a new one.
    ASSERT_EQ(d.GetRows(), 4);
    EXPECT_EQ(d.GetTextMatrix(0, 0), "Lehrer");
    EXPECT_EQ(d.GetTextMatrix(0, 1), "Fach");
    EXPECT_EQ(d.GetTextMatrix(1, 0), "Hugo");
    EXPECT_EQ(d.GetTextMatrix(2, 0), "Maier");
    EXPECT_EQ(d.GetTextMatrix(1, 2), "1a");
    EXPECT_EQ(detail.FindLehrerZeile("MAIER"), 2);
    EXPECT_EQ(detail.FindLehrerZeile("Nobody"), 0);
    EXPECT_EQ(detail.FindLehrerZeile(""), 0);

    // The teacher column moved behind the subject column.
    d.SetColPosition(0, 1);
    int ziel = 1;
    emit d.nachSpaltenZug(0, ziel);
    EXPECT_EQ(detail.GS(CUMatrixDetailView::kLehrer), 1);
    EXPECT_EQ(detail.GS(CUMatrixDetailView::kFach), 0);
    EXPECT_EQ(detail.LS(1), CUMatrixDetailView::kLehrer);
    // A click on the second line still takes the teacher from the teacher
    // column: the cell now names Maier.
    d.ZelleWaehlen(2, 0);
    emit d.klick();
    EXPECT_EQ(g.GetTextMatrix(1, 2), "2/Maier");
    EXPECT_EQ(rahmen->GetForm()->NamenFeld(2).text(), "Maier");

    // The order survives closing and opening the window.
    delete rahmen;
    rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->GetDetail()->GS(CUMatrixDetailView::kLehrer), 1);
    rahmen->GetGrid()->Grid().ZelleWaehlen(1, 2);
    QApplication::processEvents();
    EXPECT_EQ(rahmen->GetDetail()->Grid().GetTextMatrix(1, 1), "Hugo");
    EXPECT_EQ(rahmen->GetDetail()->Grid().GetTextMatrix(0, 1), "Lehrer");
}

TEST_F(UMatrixFormTest, DetailPaneEditsWriteTheLinesBackOrMakeANewLesson)
{
    CUnt& unt = koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetGrid()->Grid();
    g.ZelleWaehlen(1, 2);
    QApplication::processEvents();
    CUMatrixDetailView& detail = *rahmen->GetDetail();
    CVSFlexGridEx& d = detail.Grid();
    ASSERT_EQ(d.GetRows(), 3);

    // A teacher typed into the empty row: the row takes the cell's class
    // and subject and becomes a second coupling line.
    ASSERT_TRUE(gittertippen::Tippen(d, 2, detail.GS(CUMatrixDetailView::kLehrer), "maier"));
    ASSERT_EQ(unt.m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(unt.m_apLe.size(), 2U);
    ASSERT_EQ(d.GetRows(), 4);
    EXPECT_EQ(d.GetTextMatrix(2, detail.GS(CUMatrixDetailView::kLehrer)), "Maier");
    EXPECT_EQ(d.GetTextMatrix(2, detail.GS(CUMatrixDetailView::kKlassen)), "1a");
    EXPECT_EQ(d.GetTextMatrix(2, detail.GS(CUMatrixDetailView::kFach)), "MA");
    EXPECT_TRUE(m_pDoc->IsModified());

    // Classes are not typed here.
    testenv::Meldungen().Clear();
    ASSERT_TRUE(gittertippen::Tippen(d, 1, detail.GS(CUMatrixDetailView::kKlassen), "1b"));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("Klasse kann hier nicht"), std::string::npos);
    EXPECT_EQ(d.GetTextMatrix(1, detail.GS(CUMatrixDetailView::kKlassen)), "1a");
    // Nor is the class the cell stands for deleted.
    testenv::Meldungen().Clear();
    d.ZelleWaehlen(1, detail.GS(CUMatrixDetailView::kKlassen));
    detail.OnKeyUp(0x2E);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("nicht gelöscht"), std::string::npos);
    EXPECT_EQ(d.GetTextMatrix(1, detail.GS(CUMatrixDetailView::kKlassen)), "1a");

    // A room dropped on the first line's room cell is written back.
    StartDrag('R', nullptr)->AddObject(m_Schule.turnhalle, m_Schule.turnhalle->m_strName);
    d.SetMausZelle(1, detail.GS(CUMatrixDetailView::kRaum));
    int wirkung = 0;
    emit d.abgelegt(nullptr, wirkung, 1, 0, 0, 0);
    QApplication::processEvents();
    EndDrag();
    EXPECT_EQ(d.GetTextMatrix(1, detail.GS(CUMatrixDetailView::kRaum)), m_Schule.turnhalle->m_strName);
    CUntPuffer gelesen;
    gelesen.Load(&unt, 0);
    ASSERT_GE(gelesen.GetZeilenZahl(), 1);
    const CUntZeileText& erste = *gelesen.GetZeile(0);
    EXPECT_EQ(erste.m_strRaum.empty() ? erste.m_strWunschRaum : erste.m_strRaum, m_Schule.turnhalle->m_strName);

    // In an empty cell the teacher makes a new lesson of one weekly hour.
    g.ZelleWaehlen(2, 1);
    QApplication::processEvents();
    ASSERT_EQ(detail.GetUnt(), nullptr);
    const int vorher = TheUntListe().GetCount();
    ASSERT_TRUE(gittertippen::Tippen(d, 1, detail.GS(CUMatrixDetailView::kLehrer), "Schmidt"));
    ASSERT_EQ(TheUntListe().GetCount(), vorher + 1);
    EXPECT_EQ(g.GetTextMatrix(2, 1), "1/Schmidt");
}

}  // namespace
