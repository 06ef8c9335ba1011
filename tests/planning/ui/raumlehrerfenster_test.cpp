// The room and teacher window driven through its widgets offscreen: opened
// from the planning grid view's room command, a candidate clicked and
// assigned, the window following the grid's cell, and closing it.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QTableView>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

#include "grid/ui/vsflexgridex.h"
#include "model/raum.h"
#include "model/raumzuordnungsdialog.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "optimiser/besterslot.h"
#include "planning/pdlg.h"
#include "planning/planbefehle.h"
#include "planning/planhist.h"
#include "planning/raumlehrerdlg.h"
#include "planning/raumlehrerfenster.h"
#include "planning/ui/pdlgflex.h"
#include "planning/ui/plandlgtexte.h"
#include "planning/ui/raumlehrerfenster.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/ui/gittermaus.h"

namespace {

constexpr int RaumFensterSlot(int tag, int periode) { return (tag - 1) * 6 + periode; }

CRaumZuordnungFenster* OffenesRaumFenster()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* fenster = dynamic_cast<CRaumZuordnungFenster*>(w); fenster != nullptr && fenster->isVisible()) {
            return fenster;
        }
    }
    return nullptr;
}

class RaumFensterUiTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        ThePlanListen().Clear();
        RaumSichtAnmelden();
        const fixture::Schule& s = m_Schule;
        unt = &koppschule::NeuerUnt(1, {{s.de, {s.k1b}, s.hugo, s.r101, s.r101}}, 2);
        unt->m_nRaumStunden = 2;
        SetStunde(*unt, RaumFensterSlot(1, 1));
        SetStunde(*unt, RaumFensterSlot(1, 2));
        fenster = std::make_unique<CPDlgFenster>("Pd", 'P');
        grid = std::make_unique<CPDlg>(*fenster);
        grid->SetUntListe(unt);
        befehle = std::make_unique<CPDlgBefehle>(*grid);
        grid->SetBefehle(befehle.get());
        sicht = std::make_unique<CPDlgFlex>(*grid, nullptr);
        sicht->SetBefehle(befehle.get(), {});
        sicht->resize(1200, 400);
        sicht->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        CloseRoomWindows();
        QApplication::processEvents();
        SetRaumSichtFabrik({});
        sicht.reset();
        grid->SetBefehle(nullptr);
        befehle.reset();
        grid.reset();
        fenster.reset();
        ThePlanListen().Clear();
        TheUntListe().DeleteAll();
        SchulTest::TearDown();
    }
    int ZeileVon(const CElement* element) const
    {
        for (int i = CPDlg::kErsteDatenZeile; i < grid->GetZeilenBenutzt(); ++i) {
            if (grid->Zeile(i).pElement == element) return i;
        }
        return -1;
    }
    void Zelle(int zeile, int slot)
    {
        CVSFlexGridEx& g = sicht->Gitter();
        gittermaus::Maus(g, QEvent::MouseButtonPress, zeile, slot + 1);
        gittermaus::Maus(g, QEvent::MouseButtonRelease, zeile, slot + 1);
        QApplication::processEvents();
    }

    CUnt* unt = nullptr;
    std::unique_ptr<CPDlgFenster> fenster;
    std::unique_ptr<CPDlg> grid;
    std::unique_ptr<CPDlgBefehle> befehle;
    std::unique_ptr<CPDlgFlex> sicht;
};

TEST_F(RaumFensterUiTest, TheRoomCommandOpensTheWindowAndAClickedCandidateIsAssigned)
{
    const fixture::Schule& s = m_Schule;
    Zelle(ZeileVon(s.k1b), RaumFensterSlot(1, 1));
    ASSERT_EQ(grid->m_nAktSlot, RaumFensterSlot(1, 1));
    sicht->Befehl(31011);
    QApplication::processEvents();
    CRaumZuordnungFenster* f = OffenesRaumFenster();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Raum zuordnen / löschen"));
    EXPECT_EQ(f->ZeilenGrid().GetTextMatrix(1, 1), "R101");
    EXPECT_EQ(PlanControl<QComboBox>(*f, 10766)->count(), 3);
    CVSFlexGridEx& kandidaten = f->KandidatenGrid();
    ASSERT_EQ(kandidaten.GetRows(), 3);
    EXPECT_EQ(kandidaten.GetTextMatrix(1, 0), "R102");
    EXPECT_EQ(kandidaten.GetTextMatrix(1, 2), "\u2714");
    EXPECT_EQ(kandidaten.GetTextMatrix(2, 0), "Turnhalle");

    // The hall is clicked and assigned with the button.
    gittermaus::Maus(kandidaten, QEvent::MouseButtonPress, 2, 0);
    gittermaus::Maus(kandidaten, QEvent::MouseButtonRelease, 2, 0);
    QApplication::processEvents();
    EXPECT_EQ(grid->GetRaumFenster().pRaum->GetGewaehlt(), s.turnhalle);
    PlanControl<QPushButton>(*f, 10319)->click();
    EXPECT_EQ(unt->GetStd(RaumFensterSlot(1, 1))->m_apRaeume[0], s.turnhalle);
    EXPECT_EQ(unt->GetStd(RaumFensterSlot(1, 2))->m_apRaeume[0], s.r101);
    EXPECT_EQ(f->ZeilenGrid().GetTextMatrix(1, 1), "Turnhalle");

    // The window follows the grid's cell to the second hour.
    Zelle(ZeileVon(s.k1b), RaumFensterSlot(1, 2));
    EXPECT_EQ(grid->GetRaumFenster().pRaum->GetStd(), unt->GetStd(RaumFensterSlot(1, 2)));
    EXPECT_EQ(f->ZeilenGrid().GetTextMatrix(1, 1), "R101");

    // Enter in the candidates grid assigns its current candidate.
    ASSERT_EQ(f->KandidatenGrid().GetTextMatrix(1, 0), "R102");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&f->KandidatenGrid().Tabelle(), &enter);
    EXPECT_EQ(unt->GetStd(RaumFensterSlot(1, 2))->m_apRaeume[0], s.r102);

    // Closing deletes the window.
    PlanControl<QPushButton>(*f, 1)->click();
    QApplication::processEvents();
    EXPECT_EQ(grid->GetRaumFenster().pRaum, nullptr);
    EXPECT_EQ(OffenesRaumFenster(), nullptr);
}

TEST_F(RaumFensterUiTest, TheTeacherCommandOpensTheTeacherWindow)
{
    sicht->Befehl(31028);
    QApplication::processEvents();
    CRaumZuordnungFenster* f = OffenesRaumFenster();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Lehrer zuordnen"));
    EXPECT_FALSE(PlanControl<QComboBox>(*f, 10766)->isVisible());
    EXPECT_EQ(f->ZeilenGrid().GetTextMatrix(1, 0), "Hugo");
    EXPECT_EQ(f->KandidatenGrid().GetTextMatrix(0, 3), "hat Fach");
    // The window's close box deletes it.
    f->close();
    QApplication::processEvents();
    EXPECT_EQ(grid->GetRaumFenster().pLehrer, nullptr);
}

// F6 in the candidates gives the focus back to the window the room window
// was opened from: the planning grid's view, and after the substitution
// planning opened it, the substitution window.
TEST_F(RaumFensterUiTest, F6GoesBackToTheWindowTheRoomWindowWasOpenedFrom)
{
    const fixture::Schule& s = m_Schule;
    const auto aktivieren = [](QWidget& w) {
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    };
    const auto f6 = [](CRaumZuordnungFenster& f) {
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
        QApplication::sendEvent(&f.KandidatenGrid().Tabelle(), &taste);
        QApplication::processEvents();
    };
    aktivieren(*sicht);
    Zelle(ZeileVon(s.k1b), RaumFensterSlot(1, 1));
    sicht->Befehl(31011);
    QApplication::processEvents();
    CRaumZuordnungFenster* f = OffenesRaumFenster();
    ASSERT_NE(f, nullptr);
    aktivieren(*f);
    ASSERT_EQ(QApplication::activeWindow(), f);
    f6(*f);
    EXPECT_EQ(QApplication::activeWindow(), sicht.get());

    PlanControl<QPushButton>(*f, 1)->click();
    QApplication::processEvents();

    // The substitution planning's room window, made while the grid's view
    // was active and closed by OK, opened again from the substitution
    // window.
    IRaumZuordnungsDialog* vorher = SetRaumZuordnungsDialog(RaumFensterDienst());
    aktivieren(*sicht);
    CRaum::ZuordnungsDialog(nullptr, unt, s.r102, s.r101, 3, 4, 0);
    QApplication::processEvents();
    f = OffenesRaumFenster();
    ASSERT_NE(f, nullptr);
    PlanControl<QPushButton>(*f, 1)->click();
    QApplication::processEvents();
    QWidget vertretung;
    vertretung.resize(300, 200);
    vertretung.show();
    aktivieren(vertretung);
    CRaum::ZuordnungsDialog(nullptr, unt, s.r102, s.r101, 3, 4, 0);
    QApplication::processEvents();
    ASSERT_EQ(OffenesRaumFenster(), f);
    ASSERT_NE(f, nullptr);
    aktivieren(*f);
    f6(*f);
    EXPECT_EQ(QApplication::activeWindow(), &vertretung);
    PlanControl<QPushButton>(*f, 1)->click();
    QApplication::processEvents();
    SetRaumZuordnungsDialog(vorher);
}

}  // namespace
