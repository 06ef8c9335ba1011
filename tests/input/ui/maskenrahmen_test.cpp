// A mask window opened by its menu command: the frame shows the mask's
// grid, and closing it releases the runtime mask.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QSplitter>

#include "document/ui/childframe.h"
#include "base/land.h"
#include "base/periodenzahl.h"
#include "base/rahmeninhalt.h"
#include "grid/ui/vsflexgrid.h"
#include "app/ui/mainframe.h"
#include "document/ui/toolbarex.h"
#include "grid/ui/vsflexgrid.h"
#include "input/ui/maskenrahmen.h"
#include "base/progmodus.h"
#include "document/hdoc.h"
#include "input/ui/erfform.h"
#include "input/ui/namen.h"
#include "input/ui/unterrform.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/datenbankrecorder.h"
#include "support/datenschule.h"
#include "document/ui/vorlagenrahmen.h"
#include "support/ui/gittersicht.h"
#include "support/testenv.h"
#include "support/vorlagen_testapp.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskeoeffnen.h"
#include "views/maskeunt.h"
#include "views/ui/grid.h"
#include "views/ui/maskenform.h"
#include "views/ui/maskengrid.h"
#include "views/viewsbefehle.h"

namespace {

class MaskenRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        umfeld.app->SetupSettingsStores(std::nullopt);
        ASSERT_NE(umfeld.manager->OnFileNew(), nullptr);
        ChildFrameAnmelden();
        MaskenRahmenAnmelden();
        TheAnsichtenVerw().DeleteAll();
    }
    void TearDown() override
    {
        SetMaskenFensterOeffner({});
        // The mask words and the overviews' words.
        for (const std::uint32_t wort : {0x1U, 0x20U, 0x40U, 0x80U, 0x4000U}) CChildFrame::SetClientFabrik(wort, {});
        RegisterRahmenKlasse("CChildFrame", {});
        TheAnsichtenVerw().DeleteAll();
        TheAnsichtenVerw().m_nUebersichtTyp = 0;
        umfeld.manager->CloseAllDocuments();
    }

    CVorlagenTestUmfeld umfeld{"maskenrahmen", nullptr};
};

TEST_F(MaskenRahmenTest, TheMenuCommandOpensTheMaskInItsGrid)
{
    {
        CFensterModuleGeladen appUi;  // the windows' commands
        CMainFrame frame(*umfeld.app);
        CMask0& maske = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kSd));
        maske.SetOptionBits(2, CMask0::kMenueEintrag, true);
        EXPECT_TRUE(frame.OnBefehl(befehl::kStammMaskeErste));
        QApplication::processEvents();
        ASSERT_NE(maske.GetMaske(), nullptr);
        ASSERT_EQ(frame.MdiArea()->subWindowList().size(), 1);
        QMdiSubWindow* fenster = frame.MdiArea()->subWindowList().front();
        auto* grid = fenster->findChild<CGrid*>();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetMaske(), maske.GetMaske());
        auto* rahmen = qobject_cast<CChildFrame*>(fenster);
        ASSERT_NE(rahmen, nullptr);
        ASSERT_NE(rahmen->GetInhalt(), nullptr);
        EXPECT_EQ(rahmen->GetInhalt()->MaskenTyp(), masktyp::kSd);
        // The command of the field design is the window's own.
        EXPECT_EQ(rahmen->GetInhalt()->BefehlFrei(32019), std::optional<bool>(true));
        // The master-data bar of a class mask: the series change is on it,
        // the element combo's place and the substitution calendar are not.
        ASSERT_NE(rahmen->GetToolBar(), nullptr);
        EXPECT_NE(rahmen->GetToolBar()->ButtonAktion(32037), nullptr);
        EXPECT_NE(rahmen->GetToolBar()->ButtonAktion(32056), nullptr);
        EXPECT_EQ(rahmen->GetToolBar()->ButtonAktion(32081), nullptr);
        EXPECT_EQ(rahmen->GetInhalt()->BefehlFrei(32037), std::optional<bool>(true));
        // The master-data menu opens the teachers' default mask.
        EXPECT_TRUE(frame.OnBefehl(befehl::kStammLehrer));
        QApplication::processEvents();
        ASSERT_EQ(frame.MdiArea()->subWindowList().size(), 2);
        const CMask0* lehrer = TheAnsichtenVerw().FindMask0({}, masktyp::kSd, 'L');
        ASSERT_NE(lehrer, nullptr);
        EXPECT_NE(lehrer->GetMaske(), nullptr);
        // Again: the open window comes to the front, no second one opens.
        frame.MdiArea()->setActiveSubWindow(fenster);
        EXPECT_TRUE(frame.OnBefehl(befehl::kStammLehrer));
        QApplication::processEvents();
        EXPECT_EQ(frame.MdiArea()->subWindowList().size(), 2);
        EXPECT_EQ(frame.MdiArea()->activeSubWindow(), frame.MdiArea()->subWindowList().back());
        // Both grids show their headings and rows however the windows are arranged.
        frame.resize(1200, 800);
        frame.show();
        auto* lehrerGrid = frame.MdiArea()->subWindowList().back()->findChild<CGrid*>();
        ASSERT_NE(lehrerGrid, nullptr);
        const std::vector<std::pair<const char*, std::function<void()>>> anordnungen = {
            {"shown", [] {}},
            {"tiled", [&] { frame.MdiArea()->tileSubWindows(); }},
            {"cascaded", [&] { frame.MdiArea()->cascadeSubWindows(); }},
            {"maximised", [&] { fenster->showMaximized(); }},
            {"restored", [&] { fenster->showNormal(); }},
        };
        for (const auto& [name, anordnen] : anordnungen) {
            anordnen();
            EXPECT_EQ(gittersicht::Fehler(grid->Gitter()), "") << name;
            EXPECT_EQ(gittersicht::Fehler(lehrerGrid->Gitter()), "") << name;
        }
        frame.MdiArea()->subWindowList().back()->close();
        fenster->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(maske.GetMaske(), nullptr);
        EXPECT_EQ(maske.GetFeldZahl() > 0, true);  // the definition keeps its fields
    }
}

TEST_F(MaskenRahmenTest, ALessonMaskTakesTheViewCommandsExceptWhileComparing)
{
    CMainFrame frame(*umfeld.app);
    CMask0& maske = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kUn));
    ASSERT_TRUE(MaskenFensterOeffnen(maske));
    QApplication::processEvents();
    ASSERT_EQ(frame.MdiArea()->subWindowList().size(), 1);
    auto* rahmen = qobject_cast<CChildFrame*>(frame.MdiArea()->subWindowList().front());
    ASSERT_NE(rahmen, nullptr);
    IRahmenInhalt* inhalt = rahmen->GetInhalt();
    ASSERT_NE(inhalt, nullptr);
    for (const int befehl : {32021, 32037, 32038, 32045, 32046, 32068, 32071, 32092}) {
        EXPECT_EQ(inhalt->BefehlFrei(befehl), std::optional<bool>(true)) << befehl;
    }
    EXPECT_FALSE(inhalt->KannEinfuegen());  // the lesson clipboard is empty
    // The teacher proposals wait for the window of their subsystem.
    EXPECT_EQ(inhalt->BefehlFrei(32039), std::optional<bool>(false));
    // The teacher button drops down the teacher commands; a class's mask
    // also offers the previous year's teachers.
    ASSERT_NE(rahmen->GetToolBar(), nullptr);
    const QAction* knopf = rahmen->GetToolBar()->ButtonAktion(32039);
    ASSERT_NE(knopf, nullptr);
    ASSERT_NE(knopf->menu(), nullptr);
    ASSERT_EQ(knopf->menu()->actions().size(), 3);
    EXPECT_EQ(knopf->menu()->actions().back()->text(), QString::fromUtf8("Vorjahres-Lehrer"));
    // Comparing needs two periods; while it runs the commands rest.
    EXPECT_EQ(inhalt->BefehlFrei(32088), std::optional<bool>(false));
    SetPeriodenZahl(2);
    EXPECT_EQ(inhalt->BefehlFrei(32088), std::optional<bool>(true));
    auto* laufzeit = dynamic_cast<CMaskeUnt*>(maske.GetMaske());
    ASSERT_NE(laufzeit, nullptr);
    laufzeit->m_bVergleich = true;
    for (const int befehl : {32019, 32021, 32037, 32045, 32046, 32068, 32082}) {
        EXPECT_EQ(inhalt->BefehlFrei(befehl), std::optional<bool>(false)) << befehl;
    }
    EXPECT_EQ(inhalt->BefehlFrei(32088), std::optional<bool>(true));
    laufzeit->m_bVergleich = false;
    SetPeriodenZahl(1);
    rahmen->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Command 34112 belongs to lesson windows, which in Baden-Wuerttemberg
// carry its button in the place of 32076; without a current lesson it
// does nothing.
TEST_F(MaskenRahmenTest, ALessonWindowAssignsExternalStudentsInBadenWuerttemberg)
{
    CMainFrame frame(*umfeld.app);
    const std::string land = GetLandKz();
    const std::string bundesland = GetBundeslandKz();
    const auto oeffnen = [] {
        CMask0& maske = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kUn));
        EXPECT_TRUE(MaskenFensterOeffnen(maske));
        QApplication::processEvents();
    };
    oeffnen();
    auto* rahmen = qobject_cast<CChildFrame*>(frame.MdiArea()->subWindowList().back());
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->GetInhalt()->BefehlFrei(34112), std::optional<bool>(true));
    EXPECT_NE(rahmen->GetToolBar()->ButtonAktion(32076), nullptr);
    EXPECT_EQ(rahmen->GetToolBar()->ButtonAktion(34112), nullptr);
    testenv::Meldungen().Clear();
    EXPECT_TRUE(rahmen->GetInhalt()->Befehl(34112));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    rahmen->close();

    SetLandKz("DE");
    SetBundeslandKz("BAWU");
    oeffnen();
    rahmen = qobject_cast<CChildFrame*>(frame.MdiArea()->subWindowList().back());
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->GetToolBar()->ButtonAktion(32076), nullptr);
    EXPECT_NE(rahmen->GetToolBar()->ButtonAktion(34112), nullptr);
    SetLandKz(land);
    SetBundeslandKz(bundesland);
    rahmen->close();

    // A class's master-data window leaves the command to others.
    CMask0& klassen = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kSd));
    ASSERT_TRUE(MaskenFensterOeffnen(klassen));
    QApplication::processEvents();
    rahmen = qobject_cast<CChildFrame*>(frame.MdiArea()->subWindowList().back());
    ASSERT_NE(rahmen, nullptr);
    EXPECT_NE(rahmen->GetInhalt()->BefehlFrei(34112), std::optional<bool>(true));
    rahmen->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// In Light mode a lesson window's form has no room at all; otherwise it
// stands above the grid.
TEST_F(MaskenRahmenTest, ALessonWindowInLightModeShowsNoForm)
{
    CMainFrame frame(*umfeld.app);
    const auto oeffnen = [&frame](bool light) {
        CProgModus::SetLightModus(light);
        CMask0& maske = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kUn));
        const bool offen = MaskenFensterOeffnen(maske);
        CProgModus::SetLightModus(false);
        EXPECT_TRUE(offen);
        QApplication::processEvents();
        return qobject_cast<CChildFrame*>(frame.MdiArea()->subWindowList().back());
    };
    frame.resize(1400, 1000);
    frame.show();
    for (const bool light : {false, true}) {
        CChildFrame* rahmen = oeffnen(light);
        ASSERT_NE(rahmen, nullptr);
        auto* form = rahmen->findChild<CUnterrForm*>();
        ASSERT_NE(form, nullptr);
        QApplication::processEvents();
        const int hoehe = rahmen->findChild<QSplitter*>()->sizes().front();
        if (light) {
            EXPECT_TRUE(form->isHidden());
            EXPECT_EQ(hoehe, 0);
        } else {
            EXPECT_FALSE(form->isHidden());
            EXPECT_GT(hoehe, 0);
        }
        rahmen->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The overviews of the saved views open by their menu commands with their
// form and grid panes; the list type follows the command.
TEST_F(MaskenRahmenTest, TheOverviewsOpenWithTheirPanes)
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    {
        CFensterModuleGeladen appUi;  // the windows' commands
        CMainFrame frame(*umfeld.app);
        verw.CreateStandardMasks();
        EXPECT_TRUE(frame.OnBefehl(befehl::kUnterrichtsAnsichten));
        QApplication::processEvents();
        ASSERT_EQ(frame.MdiArea()->subWindowList().size(), 1);
        QMdiSubWindow* fenster = frame.MdiArea()->subWindowList().front();
        auto* grid = fenster->findChild<CMaskenGrid*>();
        ASSERT_NE(grid, nullptr);
        EXPECT_NE(fenster->findChild<CMaskenForm*>(), nullptr);
        EXPECT_EQ(grid->GetListenTyp(), masktyp::kMu);
        // Every row is a lesson mask, the first one under the headings.
        ASSERT_GT(grid->Gitter().GetRows(), 1);
        frame.show();
        EXPECT_EQ(gittersicht::Fehler(grid->Gitter()), "");
        for (int zeile = 1; zeile < grid->Gitter().GetRows(); ++zeile) {
            const auto* maske = dynamic_cast<const CMask0*>(grid->ZeilenObjekt(zeile));
            ASSERT_NE(maske, nullptr);
            EXPECT_EQ(maske->GetTyp(), masktyp::kUn);
        }
        auto* rahmen = qobject_cast<CChildFrame*>(fenster);
        ASSERT_NE(rahmen, nullptr);
        ASSERT_NE(rahmen->GetToolBar(), nullptr);
        EXPECT_NE(rahmen->GetToolBar()->ButtonAktion(32034), nullptr);
        EXPECT_EQ(rahmen->GetInhalt()->BefehlFrei(32044), std::optional<bool>(true));
        // The timetable formats' overview has no field design.
        EXPECT_TRUE(frame.OnBefehl(befehl::kAnsichtenUebersicht));
        QApplication::processEvents();
        ASSERT_EQ(frame.MdiArea()->subWindowList().size(), 2);
        auto* formate = qobject_cast<CChildFrame*>(frame.MdiArea()->subWindowList().back());
        ASSERT_NE(formate, nullptr);
        EXPECT_EQ(formate->findChild<CMaskenGrid*>()->GetListenTyp(), masktyp::kMs);
        EXPECT_EQ(formate->GetToolBar()->ButtonAktion(32019), nullptr);
        EXPECT_EQ(formate->GetInhalt()->BefehlFrei(32019), std::optional<bool>(false));
        for (QMdiSubWindow* offen : frame.MdiArea()->subWindowList()) offen->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

namespace {

// The element form stands above the grid of a master-data mask; without the
// right item of the kind the editing commands rest, and Light mode shows the
// form collapsed and without its sheet.
TEST_F(MaskenRahmenTest, TheElementFormFollowsTheKindsRightAndLightMode)
{
    DatenbankRecorder datenbank;
    datenbank.ohneRecht = 226;  // classes, teachers and rooms
    // The size steps below read the keys held: no test before leaves one.
    ASSERT_EQ(QApplication::keyboardModifiers(), Qt::NoModifier);
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    const auto oeffnen = [&frame](int befehl) {
        EXPECT_TRUE(frame.OnBefehl(befehl));
        QApplication::processEvents();
        const auto fenster = frame.MdiArea()->subWindowList();
        return fenster.isEmpty() ? nullptr : qobject_cast<CChildFrame*>(fenster.back());
    };
    CChildFrame* klassen = oeffnen(befehl::kStammKlassen);
    ASSERT_NE(klassen, nullptr);
    auto* form = klassen->findChild<CErfForm*>();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->GetSheet(), nullptr);
    EXPECT_EQ(klassen->findChild<QSplitter*>()->widget(0), form);
    for (const int befehl : {32021, 32068, 32037, 32071}) {
        EXPECT_EQ(klassen->GetInhalt()->BefehlFrei(befehl), std::optional<bool>(false)) << befehl;
    }
    // 32090: fit the grid, fit the form, back to the size it was opened
    // with; Esc held goes back at once.
    frame.resize(1400, 1000);
    frame.show();
    QApplication::processEvents();
    const QSize offen = klassen->size();
    const auto groesse = [&] {
        EXPECT_TRUE(klassen->GetInhalt()->Befehl(32090));
        QApplication::processEvents();
        return klassen->size();
    };
    EXPECT_NE(groesse(), offen);
    groesse();
    EXPECT_EQ(groesse(), offen);
    groesse();
    form->OnNormalSize(false, false, true);
    EXPECT_EQ(klassen->size(), offen);
    EXPECT_EQ(klassen->GetInhalt()->BefehlFrei(32056), std::optional<bool>(true));
    const qsizetype fenster = frame.MdiArea()->subWindowList().size();
    EXPECT_TRUE(klassen->GetInhalt()->Befehl(32056));
    QApplication::processEvents();
    ASSERT_EQ(frame.MdiArea()->subWindowList().size(), fenster + 1);
    auto* zeitraster = qobject_cast<CChildFrame*>(frame.MdiArea()->subWindowList().back());
    ASSERT_NE(zeitraster, nullptr);
    EXPECT_EQ(zeitraster->GetInhalt()->MaskenTyp(), masktyp::kVr);
    zeitraster->close();
    CChildFrame* faecher = oeffnen(befehl::kStammFaecher);
    ASSERT_NE(faecher, nullptr);
    EXPECT_EQ(faecher->GetInhalt()->BefehlFrei(32021), std::optional<bool>(true));
    EXPECT_EQ(faecher->GetInhalt()->BefehlFrei(32056), std::optional<bool>(false));
    klassen->close();
    faecher->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CProgModus::SetLightModus(true);
    CChildFrame* lehrer = oeffnen(befehl::kStammLehrer);
    CProgModus::SetLightModus(false);
    ASSERT_NE(lehrer, nullptr);
    form = lehrer->findChild<CErfForm*>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetSheet(), nullptr);
    EXPECT_FALSE(form->IstGezeigt());
    // Opened up, the form has its own height.
    form->OnHideForm();
    QApplication::processEvents();
    EXPECT_TRUE(form->IstGezeigt());
    EXPECT_GE(lehrer->findChild<QSplitter*>()->sizes().front(), form->minimumSizeHint().height());
}

TEST_F(MaskenRahmenTest, TheNamesFormTakesTheWindowSizesAndFollowsItsKind)
{
    ASSERT_EQ(QApplication::keyboardModifiers(), Qt::NoModifier);
    CMainFrame frame(*umfeld.app);
    frame.resize(1400, 1000);
    frame.show();
    CElement* flur = datenschule::Neu('H', "Flur");
    ASSERT_NE(MaskeOeffnen('H', 1), nullptr);
    QApplication::processEvents();
    auto* rahmen = qobject_cast<CChildFrame*>(frame.MdiArea()->subWindowList().back());
    ASSERT_NE(rahmen, nullptr);
    auto* namen = rahmen->findChild<CNamen*>();
    ASSERT_NE(namen, nullptr);
    // 32090: fit the grid, fit the form, back to the size it was opened with.
    const QSize offen = rahmen->size();
    const auto groesse = [&] {
        EXPECT_TRUE(rahmen->GetInhalt()->Befehl(32090));
        QApplication::processEvents();
        return rahmen->size();
    };
    EXPECT_NE(groesse(), offen);
    EXPECT_GE(groesse().width(), 580);
    EXPECT_EQ(groesse(), offen);
    // A corridor made current elsewhere is shown; the form hands the hint
    // on to its frame.
    EXPECT_TRUE(namen->m_fnLayoutHinweis);
    TheDaten().SetAktElement(flur);
    CHDoc::GetAktuell()->UpdateAllViews(nullptr, 4 | 0x40);
    EXPECT_EQ(rahmen->findChild<QLineEdit*>(QStringLiteral("12001"))->text(), "Flur");
    rahmen->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MaskenRahmenTest, TheFormsMenuOpensTheOtherMasterDataWindows)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    ASSERT_TRUE(frame.OnBefehl(befehl::kStammFaecher));
    QApplication::processEvents();
    auto* faecher = qobject_cast<CChildFrame*>(frame.MdiArea()->subWindowList().back());
    ASSERT_NE(faecher, nullptr);
    auto* form = faecher->findChild<CErfForm*>();
    ASSERT_NE(form, nullptr);
    // The short-name edit's right click offers subjects, classes, teachers
    // and rooms; "Klassen" opens the class window.
    auto* kurzname = form->findChild<QLineEdit*>(QStringLiteral("12001"));
    ASSERT_NE(kurzname, nullptr);
    EXPECT_EQ(kurzname->contextMenuPolicy(), Qt::CustomContextMenu);
    const QList<QAction*> eintraege = form->ArtenMenue().actions();
    ASSERT_EQ(eintraege.size(), 4);
    EXPECT_EQ(eintraege.at(1)->data().toInt(), 32031);
    eintraege.at(1)->trigger();
    QApplication::processEvents();
    auto* klassen = qobject_cast<CChildFrame*>(frame.MdiArea()->subWindowList().back());
    ASSERT_NE(klassen, faecher);
    ASSERT_NE(klassen->GetInhalt(), nullptr);
    EXPECT_EQ(klassen->GetInhalt()->ElementArt(), 'K');
    EXPECT_EQ(klassen->GetInhalt()->MaskenTyp(), masktyp::kSd);
    // The command reaches the form from the frame as well; an open window
    // comes to the front instead of a second one.
    const qsizetype fenster = frame.MdiArea()->subWindowList().size();
    ASSERT_EQ(klassen->GetInhalt()->BefehlFrei(32032), std::optional<bool>(true));
    EXPECT_TRUE(klassen->GetInhalt()->Befehl(32032));
    QApplication::processEvents();
    EXPECT_EQ(frame.MdiArea()->subWindowList().size(), fenster);
    // The school-year calendar is always offered in the form's window.
    EXPECT_EQ(faecher->GetInhalt()->BefehlFrei(32081), std::optional<bool>(true));
    EXPECT_TRUE(faecher->GetInhalt()->Befehl(32081));
    // F1 names the help topic of the control with the focus, or the
    // form's; on a page the control's when the page lists it, else the page's.
    const auto f1 = [](QWidget* control) {
        control->setFocus();
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(control, &taste);
        return TheDaten().m_nHilfeKontext;
    };
    EXPECT_EQ(f1(kurzname), 131072 + 12001);
    EXPECT_EQ(f1(form->findChild<QLineEdit*>(QStringLiteral("12009"))), 131072 + 12009);
    auto* raum = klassen->findChild<QLineEdit*>(QStringLiteral("12100"));
    auto* stunden = klassen->findChild<QLineEdit*>(QStringLiteral("12566"));
    ASSERT_NE(raum, nullptr);
    ASSERT_NE(stunden, nullptr);
    EXPECT_EQ(f1(raum), 131072 + 12100);
    EXPECT_EQ(f1(stunden), 131072 + 2012);
}

}  // namespace
