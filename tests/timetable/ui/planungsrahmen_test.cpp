// The planning windows as the main frame opens them: command befehl::kPlanungsdialog opens the
// planning dialog on the program's current lesson with the grid view between
// its panes, closing it gives the grid's state back to the descriptor, and
// without classes or in minute mode nothing opens. The window's toolbar
// holds the planning commands of its kind; the room commands reach the grid
// from the toolbar and the main frame as from the keys, the swap page and a
// proposal move the room window along, and closing the window closes the
// proposals and the room windows.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>

#include "app/ui/mainframe.h"
#include "timetable/ui/planungsrahmen.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "document/fenster_planung.h"
#include "grid/gridcodes.h"
#include "grid/gridzelle.h"
#include "grid/ui/untnredit.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/minuteneinstellungen.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "optimiser/besterslot.h"
#include "optimiser/bewertung.h"
#include "planning/pdlg.h"
#include "planning/pdlgsynchro.h"
#include "planning/planhist.h"
#include "planning/raumlehrerdlg.h"
#include "planning/raumlehrerfenster.h"
#include "planning/speicherfragen.h"
#include "planning/synchroplanung.h"
#include "planning/ui/pdlgflex.h"
#include "planning/ui/pdlgfrm.h"
#include "planning/ui/pdlgseiten.h"
#include "planning/ui/raumlehrerfenster.h"
#include "planning/ui/tauschbefehle.h"
#include "planning/ui/tauschseite.h"
#include "planning/ui/tauschvorschlagdlg.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/synchrolinkfake.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/ui/gittermaus.h"
#include "support/vorlagen_testapp.h"
#include "timetable/ui/stplupview.h"
#include "planning/planningbefehle.h"

namespace {

// Every reading of the test clock is a processed mouse move later.
long long PlanungsRahmenTestUhr()
{
    static long long zeit = 0;
    return zeit += CPDlg::kMausPause;
}

class PlanungsRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        testenv::SetZeitraster(5, 6);
        testenv::Meldungen().Clear();
        for (const int art : {CFensterPlanung::kPlanungsDialog, CFensterPlanung::kPlanungsStp, CFensterPlanung::kMinutenDialog}) {
            FindPlanungsFenster(art)->Grundstellung();
        }
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        TheMinutenEinstellungen().m_bMinutenModus = false;
        m_Umfeld.manager->CloseAllDocuments();
        fixture::Leeren();
    }

    void Schule()
    {
        m_Schule = fixture::BaueSchule();
        m_pErste = &koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 1);
        m_pZweite = &koppschule::NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}}, 1);
        SetStunde(*m_pZweite, 3);
    }

    static void Maus(CVSFlexGridEx& g, QEvent::Type art, int zeile, int spalte) { gittermaus::Maus(g, art, zeile, spalte); }
    static void Klick(CVSFlexGridEx& g, int zeile, int spalte)
    {
        Maus(g, QEvent::MouseButtonPress, zeile, spalte);
        Maus(g, QEvent::MouseButtonRelease, zeile, spalte);
    }
    static void Taste(CVSFlexGridEx& g, int taste, Qt::KeyboardModifiers mit = Qt::NoModifier)
    {
        QKeyEvent runter(QEvent::KeyPress, taste, mit);
        QApplication::sendEvent(&g.SichtFuer(3), &runter);
        QKeyEvent hoch(QEvent::KeyRelease, taste, mit);
        QApplication::sendEvent(&g.SichtFuer(3), &hoch);
    }

    [[nodiscard]] CChildFramePlanung* Aktiv() const
    {
        return qobject_cast<CChildFramePlanung*>(m_Frame.MdiArea()->activeSubWindow());
    }
    // The planning dialog on the second lesson, large enough for the week.
    CChildFramePlanung* ZweiteOeffnen()
    {
        TheDaten().m_pAktUnt = m_pZweite;
        if (!m_Frame.OnBefehl(befehl::kPlanungsdialog)) return nullptr;
        QApplication::processEvents();
        CChildFramePlanung* rahmen = Aktiv();
        if (rahmen == nullptr) return nullptr;
        rahmen->resize(1400, 700);
        QApplication::processEvents();
        return rahmen;
    }

    CVorlagenTestUmfeld m_Umfeld{"planungsrahmen_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
    CUnt* m_pErste = nullptr;
    CUnt* m_pZweite = nullptr;
};

TEST_F(PlanungsRahmenTest, CommandOpensThePlanningDialogOnTheCurrentLesson)
{
    Schule();
    TheDaten().m_pAktUnt = m_pZweite;
    EXPECT_TRUE(m_Frame.OnBefehl(befehl::kPlanungsdialog));
    QApplication::processEvents();
    CChildFramePlanung* rahmen = Aktiv();
    ASSERT_NE(rahmen, nullptr);
    ASSERT_NE(rahmen->GetGrid(), nullptr);
    EXPECT_TRUE(rahmen->GetGrid()->IstDialogArt());
    EXPECT_EQ(rahmen->GetGrid()->GetFirstUnt(), m_pZweite);
    CVSFlexGridEx& g = rahmen->GetSicht()->Gitter();
    EXPECT_EQ(g.GetTextMatrix(2, 1), "2");
    EXPECT_EQ(g.GetTextMatrix(3, 1), "1b");
    // Opening again activates the open window.
    EXPECT_TRUE(m_Frame.OnBefehl(befehl::kPlanungsdialog));
    EXPECT_EQ(m_Frame.MdiArea()->subWindowList().size(), 1);

    rahmen->GetGrid()->m_nAktZeile = 4;
    delete rahmen;
    CFensterPlanung& fenster = *FindPlanungsFenster(CFensterPlanung::kPlanungsDialog);
    EXPECT_EQ(fenster.m_nNummer, 2);
    EXPECT_EQ(fenster.m_Einstellungen.nAktZeile, 4);

    // The planning timetable has its own grid.
    EXPECT_TRUE(m_Frame.OnBefehl(befehl::kPlanungsStp));
    QApplication::processEvents();
    ASSERT_NE(Aktiv(), nullptr);
    EXPECT_FALSE(Aktiv()->GetGrid()->IstDialogArt());
}

// Closing the document with the window open (as the program does when it
// ends): the window gives its grid back to the descriptor and its toolbar's
// tick stops at once, since the frame itself is deleted only later and the
// tick would read the closed document's data.
TEST_F(PlanungsRahmenTest, ClosingTheDocumentStopsTheToolbarTickBeforeTheFrameGoes)
{
    Schule();
    CChildFramePlanung* rahmen = ZweiteOeffnen();
    ASSERT_NE(rahmen, nullptr);
    const QList<QTimer*> takte = rahmen->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    const auto laeuft = [&takte] {
        return std::any_of(takte.begin(), takte.end(), [](const QTimer* takt) { return takt->isActive(); });
    };
    ASSERT_TRUE(laeuft());
    rahmen->GetGrid()->m_nAktZeile = 4;
    const QPointer<CChildFramePlanung> offen = rahmen;

    // What the shell does with the document's frames when it closes.
    DokumentRahmenSchliessen(*m_pDoc, *m_Frame.MdiArea());
    ASSERT_FALSE(offen.isNull());  // the frame goes with the next events
    EXPECT_FALSE(laeuft());
    EXPECT_EQ(offen->GetGrid(), nullptr);
    EXPECT_EQ(FindPlanungsFenster(CFensterPlanung::kPlanungsDialog)->m_Einstellungen.nAktZeile, 4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(offen.isNull());
}

// The magnifier below the grid shows the lessons of the current cell and
// follows clicks and keys; the grid control carries the current cell's
// frame and, while an hour is dragged, the selection's and the target's.
TEST_F(PlanungsRahmenTest, TheMagnifierFollowsTheCurrentCellAndTheFramesFollowTheDrag)
{
    Schule();
    CChildFramePlanung* rahmen = ZweiteOeffnen();
    ASSERT_NE(rahmen, nullptr);
    ASSERT_NE(rahmen->GetLupe(), nullptr);
    CVSFlexGridEx& g = rahmen->GetSicht()->Gitter();
    const CVSFlexGridEx& lupe = rahmen->GetLupe()->GetGrid();
    const auto linie = [&g](int zeile, int spalte) {
        const std::optional<CGridLinie>& l = g.ZelleRef(zeile, spalte).links;
        return l ? *l : CGridLinie{};
    };
    const int stunde3 = 3 + 1;
    const int stunde4 = 4 + 1;

    // 1b's row at slot 3 holds lesson 2: its line; the cell gets the thick
    // red frame.
    Klick(g, 3, stunde3);
    EXPECT_EQ(lupe.GetTextMatrix(0, 0), "U-Nr");
    EXPECT_EQ(lupe.GetTextMatrix(1, 0), "2");
    EXPECT_EQ(lupe.GetTextMatrix(1, 2), "1b");
    EXPECT_EQ(linie(3, stunde3), (CGridLinie{2, CPDlg::kSlotRahmenFarbe}));
    // The next period is empty: so is the magnifier, and the frame moved.
    Klick(g, 3, stunde4);
    EXPECT_EQ(lupe.GetTextMatrix(1, 0), "");
    EXPECT_EQ(linie(3, stunde4), (CGridLinie{2, CPDlg::kSlotRahmenFarbe}));
    EXPECT_NE(linie(3, stunde3).nBreite, 2);
    // The keyboard moves the cell back; the magnifier follows.
    Taste(g, Qt::Key_Left);
    QApplication::processEvents();
    EXPECT_EQ(rahmen->GetGrid()->GetAktStunde(), 3);
    EXPECT_EQ(lupe.GetTextMatrix(1, 0), "2");

    // Dragging the hour of the lesson row: the selection's frame and the
    // drop target's, which go with the drop.
    rahmen->GetSicht()->SetUhr(&PlanungsRahmenTestUhr);
    CPDlg& grid = *rahmen->GetGrid();
    Klick(g, 2, stunde3);
    Maus(g, QEvent::MouseButtonPress, 2, stunde3);
    Maus(g, QEvent::MouseMove, 3, stunde3 + 1);
    Maus(g, QEvent::MouseMove, 3, stunde3 + 3);
    ASSERT_TRUE(grid.GetAuswahlRahmen().has_value());
    ASSERT_TRUE(grid.GetZielRahmen().has_value());
    EXPECT_EQ(grid.GetZielRahmen()->nSpalte1, stunde3 + 3);
    EXPECT_EQ(linie(2, stunde3), (CGridLinie{2, CPDlg::kAuswahlRahmenFarbe}));
    EXPECT_EQ(linie(2, stunde3 + 3), (CGridLinie{2, grid.GetZielRahmen()->nFarbe}));
    EXPECT_EQ(g.GetCell(grid::Zelle::Hintergrund, 1, stunde3 + 3, 1, stunde3 + 3).AlsInt(),
              static_cast<std::int32_t>(grid.GetZielRahmen()->nFarbe));
    Maus(g, QEvent::MouseButtonRelease, 3, stunde3 + 3);
    QApplication::processEvents();
    EXPECT_NE(m_pZweite->GetStd(6), nullptr);
    EXPECT_FALSE(grid.GetZielRahmen().has_value());
    EXPECT_NE(linie(2, stunde3 + 3).nFarbe, CPDlg::kZielFarbe);
    EXPECT_EQ(g.GetCell(grid::Zelle::Hintergrund, 1, stunde3 + 3, 1, stunde3 + 3).AlsInt(),
              static_cast<std::int32_t>(g.GetBackColorFixed()));
    delete rahmen;
}

// The planning window holds the form with its pages above the grid view; a
// drag in the grid moves the hour into the history, the form's undo takes it
// back, and the keys and the popup reach the planning commands.
TEST_F(PlanungsRahmenTest, DragKeysAndPopupOfThePlanningWindowReachTheCommands)
{
    Schule();
    ThePlanListen().Clear();
    CChildFramePlanung* rahmen = ZweiteOeffnen();
    ASSERT_NE(rahmen, nullptr);
    ASSERT_NE(rahmen->GetForm(), nullptr);
    ASSERT_NE(rahmen->GetForm()->GetSheet(), nullptr);
    EXPECT_EQ(rahmen->GetForm()->GetUntNr()->m_pUnt, m_pZweite);
    CPDlg& grid = *rahmen->GetGrid();
    CVSFlexGridEx& g = rahmen->GetSicht()->Gitter();

    rahmen->GetSicht()->SetUhr(&PlanungsRahmenTestUhr);
    // Press twice on the hour at slot 3, drag it to slot 5 and let go.
    const int von = 3 + 1;
    const int nach = 5 + 1;
    Klick(g, 2, von);
    Maus(g, QEvent::MouseButtonPress, 2, von);
    Maus(g, QEvent::MouseMove, 3, von + 1);
    Maus(g, QEvent::MouseMove, 3, nach);
    Maus(g, QEvent::MouseButtonRelease, 3, nach);
    QApplication::processEvents();
    EXPECT_EQ(m_pZweite->GetStd(3), nullptr);
    EXPECT_NE(m_pZweite->GetStd(5), nullptr);
    const auto& hist = ThePlanListen().m_apHist;
    ASSERT_EQ(hist.size(), 2u);
    EXPECT_EQ(hist[0]->m_nFlags, CPlanHistEintrag::kVerplant | CPlanHistEintrag::kPaar);
    rahmen->GetForm()->UndoPlanHist();
    EXPECT_NE(m_pZweite->GetStd(3), nullptr);
    EXPECT_EQ(m_pZweite->GetStd(5), nullptr);
    EXPECT_TRUE(hist.empty());

    // Delete on the class row's cell removes the hour, Insert places the
    // lesson's open hour at the current cell, F7 fixes it.
    Klick(g, 3, von);
    ASSERT_EQ(grid.GetAktStunde(), 3);
    Taste(g, Qt::Key_Delete);
    EXPECT_EQ(m_pZweite->GetStd(3), nullptr);
    Klick(g, 3, nach);
    Taste(g, Qt::Key_Insert);
    ASSERT_NE(m_pZweite->GetStd(5), nullptr);
    Taste(g, Qt::Key_F7);
    EXPECT_NE(m_pZweite->GetStd(5)->m_nFlags & CUntStd::kFixiert, 0);
    EXPECT_EQ(hist.size(), 2u);

    // The popup offers the commands with their states; fixing again frees it.
    QMenu menu;
    rahmen->GetSicht()->FillPopup(menu);
    QAction* fix = menu.findChild<QAction*>("31017");
    ASSERT_NE(fix, nullptr);
    EXPECT_TRUE(fix->isEnabled());
    QAction* setzen = menu.findChild<QAction*>("31006");
    ASSERT_NE(setzen, nullptr);
    EXPECT_FALSE(setzen->isEnabled());  // the cell holds a lesson
    fix->trigger();
    EXPECT_EQ(m_pZweite->GetStd(5)->m_nFlags & CUntStd::kFixiert, 0);
    delete rahmen;
    ThePlanListen().Clear();
}

TEST_F(PlanungsRahmenTest, NothingOpensWithoutClassesOrInMinuteMode)
{
    // No lessons and no elements at all.
    TheUntListe().DeleteAll();
    fixture::Leeren();
    m_Frame.OnBefehl(befehl::kPlanungsdialog);
    QApplication::processEvents();
    EXPECT_EQ(m_Frame.MdiArea()->subWindowList().size(), 0);
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("Kein nicht ignorierter Unterricht"), std::string::npos);

    Schule();
    TheMinutenEinstellungen().m_bMinutenModus = true;
    m_Frame.OnBefehl(befehl::kPlanungsStp);
    QApplication::processEvents();
    EXPECT_EQ(m_Frame.MdiArea()->subWindowList().size(), 0);
}

// The toolbar of the planning dialog: its buttons in order without the
// partner program's refresh, texts from the command table, the minute steps
// enabled only in minute mode; the planning
// timetable has fewer buttons.
TEST_F(PlanungsRahmenTest, TheToolbarHoldsTheCommandsOfTheWindowsKind)
{
    Schule();
    TheDaten().m_pAktUnt = m_pZweite;
    ASSERT_TRUE(m_Frame.OnBefehl(befehl::kPlanungsdialog));
    QApplication::processEvents();
    CChildFramePlanung* rahmen = Aktiv();
    ASSERT_NE(rahmen, nullptr);
    CToolBarEx* leiste = rahmen->GetToolBar();
    ASSERT_NE(leiste, nullptr);
    std::vector<int> knoepfe;
    for (QAction* aktion : leiste->actions()) {
        if (!aktion->isSeparator()) knoepfe.push_back(aktion->data().toInt());
    }
    // In period mode the minute steps and, without the partner program, its
    // refresh are gone.
    EXPECT_EQ(knoepfe, (std::vector<int>{31006, 31007, 31008, 31011, 31010, 31014, 31017, 31016, 31102, 31009, 31015,
                                         31013, 31105, 31012, 31019, 31021, 31018, 31028, 31056, 31020}));
    EXPECT_EQ(leiste->ButtonAktion(31016)->toolTip().toStdString(), LinguaText(16113, 1));
    EXPECT_EQ(leiste->ButtonAktion(31028)->text().toStdString(), LinguaText(16138, 1));
    EXPECT_TRUE(leiste->ButtonAktion(31020)->isEnabled());
    EXPECT_TRUE(leiste->ButtonAktion(31056)->isChecked());  // lesson colours shown

    // The minute steps are off on the period grid.
    EXPECT_FALSE(rahmen->BefehlFrei(31022).value_or(true));

    // The colour button switches the descriptor bit and its check mark.
    leiste->ButtonAktion(31056)->trigger();
    EXPECT_FALSE(leiste->ButtonAktion(31056)->isChecked());
    leiste->ButtonAktion(31056)->trigger();

    // The window is the partner program's planning dialog; once the link
    // asks for it the refresh button is there and sends everything.
    EXPECT_EQ(GetSynchroPlanung(), rahmen->GetSynchro());
    {
        // The link lasts until the windows below open without the partner.
        CSynchroLinkFake link;
        rahmen->GetSynchro()->AktualisierenKnopf();
        ASSERT_NE(leiste->ButtonAktion(31027), nullptr);
        ASSERT_TRUE(leiste->ButtonAktion(31027)->isEnabled());
        EXPECT_EQ(leiste->ButtonAktion(31027)->text().toStdString(), LinguaText(16129, 1));
        leiste->ButtonAktion(31027)->trigger();
        EXPECT_EQ(link.Anzahl("senden"), 1);
    }
    delete rahmen;
    EXPECT_EQ(GetSynchroPlanung(), nullptr);

    // In minute mode the minute steps are there and enabled (the minute grid
    // checks each step itself), and the swap commands are gone.
    TheMinutenEinstellungen().m_bMinutenModus = true;
    ASSERT_TRUE(m_Frame.OnBefehl(befehl::kPlanungsdialog));
    QApplication::processEvents();
    ASSERT_NE(Aktiv(), nullptr);
    CToolBarEx* minuten = Aktiv()->GetToolBar();
    ASSERT_NE(minuten, nullptr);
    for (const int weg : {31016, 31018, 31102}) EXPECT_EQ(minuten->ButtonAktion(weg), nullptr) << weg;
    for (const int schritt : {31022, 31023, 31024, 31025}) {
        ASSERT_NE(minuten->ButtonAktion(schritt), nullptr) << schritt;
        EXPECT_TRUE(minuten->ButtonAktion(schritt)->isEnabled()) << schritt;
    }
    delete Aktiv();
    TheMinutenEinstellungen().m_bMinutenModus = false;

    ASSERT_TRUE(m_Frame.OnBefehl(befehl::kPlanungsStp));
    QApplication::processEvents();
    ASSERT_NE(Aktiv(), nullptr);
    CToolBarEx* stp = Aktiv()->GetToolBar();
    ASSERT_NE(stp, nullptr);
    for (const int weg : {31010, 31012, 31013, 31015, 31016, 31019, 31021, 31102, 31027}) {
        EXPECT_EQ(stp->ButtonAktion(weg), nullptr) << weg;
    }
    EXPECT_NE(stp->ButtonAktion(31018), nullptr);
}

// Every slot is as good as any other for the swap chain and the proposals.
class PlanungsRahmenBewertung : public IBewertung {
public:
    void SetUnt(CUnt& /*unt*/, int /*flags*/) override {}
    [[nodiscard]] int Wert(int /*stunde*/) const override { return 100; }
};

CRaumZuordnungFenster* PlanungsRahmenRaumFenster()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* fenster = dynamic_cast<CRaumZuordnungFenster*>(w); fenster != nullptr && fenster->isVisible()) return fenster;
    }
    return nullptr;
}

TEST_F(PlanungsRahmenTest, RoomWindowFollowsTheSwapChainAndClosesWithTheProposalsAndTheWindow)
{
    Schule();
    RaumSichtAnmelden();
    PlanungsRahmenBewertung bewertung;
    IBewertung* vorher = SetBewertung(&bewertung);
    ThePlanListen().Clear();
    const fixture::Schule& s = m_Schule;
    // Two lessons of class 1a with a room each, at slots 1 and 2.
    CUnt& a = koppschule::NeuerUnt(3, {{s.de, {s.k1a}, s.hugo, s.r101, s.r101}}, 1);
    CUnt& b = koppschule::NeuerUnt(4, {{s.ma, {s.k1a}, s.maier, s.r102, s.r102}}, 1);
    SetStunde(a, 1);
    SetStunde(b, 2);
    TheDaten().m_pAktUnt = &a;
    ASSERT_TRUE(m_Frame.OnBefehl(befehl::kPlanungsdialog));
    QApplication::processEvents();
    CChildFramePlanung* rahmen = Aktiv();
    ASSERT_NE(rahmen, nullptr);
    rahmen->resize(1400, 700);
    QApplication::processEvents();
    CPDlg& grid = *rahmen->GetGrid();
    grid.GetAuswertung().SetErsatz(&bewertung);
    grid.Refresh();
    CVSFlexGridEx& g = rahmen->GetSicht()->Gitter();
    int klasse = -1;
    for (int z = CPDlg::kErsteDatenZeile; z < grid.GetZeilenBenutzt(); ++z) {
        if (grid.Zeile(z).pElement == s.k1a) klasse = z;
    }
    ASSERT_GT(klasse, 0);
    Klick(g, klasse, 1 + 1);
    ASSERT_EQ(grid.SlotIndex(grid.GetAktStunde()), 1);

    // The toolbar's room button opens the room window on the cell's hour.
    rahmen->GetToolBar()->ButtonAktion(31011)->trigger();
    QApplication::processEvents();
    ASSERT_NE(grid.GetRaumFenster().pRaum, nullptr);
    EXPECT_NE(PlanungsRahmenRaumFenster(), nullptr);
    EXPECT_EQ(grid.GetRaumFenster().pRaum->GetUnt(), &a);
    EXPECT_EQ(grid.GetRaumFenster().pRaum->GetStd(), a.GetStd(1));
    // The main frame's teacher command takes the same way.
    EXPECT_TRUE(m_Frame.OnBefehl(31028));
    QApplication::processEvents();
    ASSERT_NE(grid.GetRaumFenster().pLehrer, nullptr);
    EXPECT_EQ(grid.GetRaumFenster().pLehrer->GetUnt(), &a);
    // A read-only document keeps the lesson's teacher, with the document's
    // message.
    CRaumZuordnungDlg& lehrer = *grid.GetRaumFenster().pLehrer;
    int reihe = 0;
    for (std::size_t i = 0; i < lehrer.LehrerKandidaten().size() && reihe == 0; ++i) {
        if (lehrer.LehrerKandidaten()[i].pLe != s.hugo) reihe = static_cast<int>(i) + 1;
    }
    ASSERT_GT(reihe, 0);
    lehrer.OnSelChangeCandidates(reihe, 0);
    ASSERT_NE(lehrer.GetGewaehlt(), nullptr);
    m_pDoc->SetNurLesen(true);
    testenv::Meldungen().Clear();
    lehrer.OnAssign();
    m_pDoc->SetNurLesen(false);
    EXPECT_EQ(a.m_apLe, std::vector<CLe*>{s.hugo});
    EXPECT_FALSE(testenv::Meldungen().boxes.empty());

    // A swap chain on the form's page: A goes to B's slot, B is displaced.
    CPlDlgPPTausch* seite = rahmen->GetForm()->GetSheet()->Tausch();
    ASSERT_NE(seite, nullptr);
    seite->Beginn()->click();
    Klick(g, klasse, 2 + 1);
    ASSERT_TRUE(seite->Tausch()->isEnabled());
    seite->Tausch()->click();
    QApplication::processEvents();
    ASSERT_NE(a.GetStd(2), nullptr);
    EXPECT_EQ(grid.GetFirstUnt(), &b);
    // The room window shows A's hour at its new slot, the teacher window the
    // grid's lesson now.
    ASSERT_NE(grid.GetRaumFenster().pRaum, nullptr);
    EXPECT_EQ(grid.GetRaumFenster().pRaum->GetUnt(), &a);
    EXPECT_EQ(grid.GetRaumFenster().pRaum->GetStd(), a.GetStd(2));
    ASSERT_NE(grid.GetRaumFenster().pLehrer, nullptr);
    EXPECT_EQ(grid.GetRaumFenster().pLehrer->GetUnt(), &b);
    // Undoing the chain takes A back to slot 1, and the room window with it.
    seite->Alles()->click();
    QApplication::processEvents();
    ASSERT_NE(a.GetStd(1), nullptr);
    ASSERT_NE(grid.GetRaumFenster().pRaum, nullptr);
    EXPECT_EQ(grid.GetRaumFenster().pRaum->GetUnt(), &a);
    EXPECT_EQ(grid.GetRaumFenster().pRaum->GetStd(), a.GetStd(1));

    // The proposals from the toolbar; closing the window closes them and
    // the room windows.
    rahmen->GetToolBar()->ButtonAktion(31016)->trigger();
    QApplication::processEvents();
    QPointer<CTauschVorschlagDlg> vorschlaege = FindTauschVorschlaege(grid);
    ASSERT_FALSE(vorschlaege.isNull());
    delete rahmen;
    QApplication::processEvents();
    EXPECT_TRUE(vorschlaege.isNull());
    EXPECT_EQ(PlanungsRahmenRaumFenster(), nullptr);
    SetBewertung(vorher);
    SetRaumSichtFabrik({});
    ThePlanListen().Clear();
}

}  // namespace
