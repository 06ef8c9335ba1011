// Timetable windows opened through the main frame's commands: the view
// shows the kind's standard format for the current element, follows the
// current element as its fixing allows, and joins and leaves its format's
// views.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTest>

#include "document/ui/childframe.h"
#include "app/ui/mainframe.h"
#include "timetable/timetablebefehle.h"
#include "timetable/ui/stprahmen.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/ui/ziehbild.h"
#include "base/rahmeninhalt.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/ziehinfo.h"
#include "document/bildschirmsatz.h"
#include "document/fenster.h"
#include "document/hdoc.h"
#include "document/linguatabelle.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/minuteneinstellungen.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "model/zrtagdef.h"
#include "optimiser/besterslot.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/datenschule.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/vorlagen_testapp.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpliste.h"
#include "timetable/stpminutenskala.h"
#include "timetable/stpoeffnen.h"
#include "timetable/stpziehen.h"
#include "timetable/stpzelle.h"
#include "timetable/ui/stpdisview.h"
#include "support/ui/stpfensterumfeld.h"
#include "timetable/ui/stpdruckdlg.h"
#include "model/verschiebung.h"

namespace {

class StpRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(stpfenster::Anmelden(umfeld));
        k1a = static_cast<CKla*>(datenschule::Neu('K', "1a"));
        k1b = static_cast<CKla*>(datenschule::Neu('K', "1b"));
        le = static_cast<CLe*>(datenschule::Neu('L', "Hugo"));
        fa = static_cast<CFa*>(datenschule::Neu('F', "DE"));
        datenschule::Neu('R', "R101");
        // 1b has German on Tuesday, period 3.
        CUnt& unt = koppschule::NeuerUnt(1, {{fa, {k1b}, le}}, 1);
        koppschule::Platziere(unt, 0, TheZeitraster().GetStundenNr(2, 3));
        kla1 = &StandardFormat('K', "Kla1");
    }
    void TearDown() override { stpfenster::Abmelden(umfeld); }

    static CStp& StandardFormat(char art, const std::string& name) { return stpfenster::StandardFormat(art, name); }

    static CStpDisView* Oeffnen(CMainFrame& frame, int befehl)
    {
        QMdiSubWindow* fenster = stpfenster::Oeffnen(frame, befehl);
        return fenster != nullptr ? fenster->findChild<CStpDisView*>() : nullptr;
    }

    // Measures of a format: row-heading width, heading height, column width
    // and row height (0.01 inch).
    static void Masse(CStp& stp, int kopfBreite, int kopfHoehe, int zellBreite, int zellHoehe)
    {
        stp.m_nZeilenKopfBreite = kopfBreite;
        stp.m_nKopfHoehe = kopfHoehe;
        stp.m_nSpaltenBreite = zellBreite;
        stp.m_nZeilenHoehe = zellHoehe;
    }
    // The device point at the centre of the visible cell.
    static QPoint ZellMitte(const CStpDisView& sicht, int zeile, int spalte)
    {
        const CStpLayout& layout = sicht.GetLayout();
        const int x = layout.m_nKopfBreite + layout.m_nZellBreite * (spalte - 1) + layout.m_nZellBreite / 2;
        const int y = layout.m_nKopfHoehe + layout.m_nZellHoehe * (zeile - 1) + layout.m_nZellHoehe / 2;
        return {x * sicht.logicalDpiX() / 100, y * sicht.logicalDpiY() / 100};
    }
    // Whether the lesson stands in the view's cell of the slot.
    static bool ZeigtAn(CStpDisView& sicht, const CUnt& unt, int stunde)
    {
        CStpLayout& layout = sicht.GetLayout();
        layout.m_pLetztesElement = nullptr;
        layout.Fill();
        int zeile = 0;
        int spalte = 0;
        if (!layout.SlotToCell(stunde, zeile, spalte)) return false;
        const CStpZelle* zelle = layout.GetCell(zeile, spalte);
        return zelle != nullptr && std::find(zelle->m_apUnt.begin(), zelle->m_apUnt.end(), &unt) != zelle->m_apUnt.end();
    }
    static void Taste(CStpDisView& sicht, Qt::Key taste, Qt::KeyboardModifiers strg = {})
    {
        QTest::keyPress(&sicht, taste, strg);
        QTest::keyRelease(&sicht, taste, strg);
    }

    CVorlagenTestUmfeld umfeld{"stprahmen", nullptr};
    CKla* k1a = nullptr;
    CKla* k1b = nullptr;
    CLe* le = nullptr;
    CFa* fa = nullptr;
    CStp* kla1 = nullptr;
};

TEST_F(StpRahmenTest, TheClassCommandOpensTheCurrentClassWithItsLessons)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    TheDaten().SetAktElement(k1b);
    CStpDisView* sicht = Oeffnen(frame, befehl::kStpKlassen);
    ASSERT_NE(sicht, nullptr);
    EXPECT_TRUE(sicht->IsInitialisiert());
    CStpLayout& layout = sicht->GetLayout();
    EXPECT_EQ(layout.m_pElement, k1b);
    EXPECT_EQ(kla1->m_nFixierung, 1);
    // Days across, periods down: the lesson stands in row 3, column 2.
    int zeile = 0;
    int spalte = 0;
    ASSERT_TRUE(layout.SlotToCell(TheZeitraster().GetStundenNr(2, 3), zeile, spalte));
    EXPECT_EQ(zeile, 3);
    EXPECT_EQ(spalte, 2);
    ASSERT_NE(layout.GetCell(zeile, spalte), nullptr);
    ASSERT_EQ(layout.GetCell(zeile, spalte)->m_apUnt.size(), 1U);
    EXPECT_EQ(layout.GetCell(zeile, spalte)->m_apUnt.front()->m_nNummer, 1);
    EXPECT_TRUE(layout.GetCell(1, 1) == nullptr || layout.GetCell(1, 1)->m_apUnt.empty());

    // The frame's content is the timetable's: kind, element, commands.
    auto* rahmen = qobject_cast<CChildFrame*>(frame.MdiArea()->subWindowList().back());
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->GetFrameWord(), CChildFrame::kStundenplan);
    ASSERT_NE(rahmen->GetInhalt(), nullptr);
    EXPECT_EQ(rahmen->GetInhalt()->ElementArt(), 'K');
    EXPECT_EQ(rahmen->GetInhalt()->GetElement(), k1b);
    EXPECT_EQ(rahmen->GetInhalt()->BefehlFrei(CStpDisView::kNormalform), std::optional<bool>(true));
    EXPECT_EQ(rahmen->GetInhalt()->BefehlFrei(31999), std::nullopt);
    rahmen->GetInhalt()->ElementZeigen(k1a);
    EXPECT_EQ(layout.m_pElement, k1a);
    EXPECT_TRUE(layout.GetCell(zeile, spalte) == nullptr || layout.GetCell(zeile, spalte)->m_apUnt.empty());
    // The frame's navigation steps the shown class.
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrame::kNaechstesElement));
    EXPECT_EQ(layout.m_pElement, k1b);
    EXPECT_EQ(layout.GetCell(zeile, spalte)->m_apUnt.size(), 1U);
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrame::kErstesElement));
    EXPECT_EQ(layout.m_pElement, k1a);
}

TEST_F(StpRahmenTest, TheViewFollowsTheCurrentElementAsItsFixingAllows)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    TheDaten().SetAktElement(k1a);
    CStpDisView* sicht = Oeffnen(frame, befehl::kStpKlassen);
    ASSERT_NE(sicht, nullptr);
    CStpLayout& layout = sicht->GetLayout();
    ASSERT_EQ(layout.m_pElement, k1a);

    const struct {
        int fixierung;
        CElement* neu;
        CElement* gezeigt;
    } faelle[] = {
        {1, k1b, k1b},  // kind fixed: another class is followed
        {1, le, k1b},   // ... a teacher is not
        {2, k1a, k1b},  // element fixed: nothing is followed
        {0, k1a, k1a},
    };
    for (const auto& fall : faelle) {
        kla1->m_nFixierung = static_cast<std::uint8_t>(fall.fixierung);
        TheDaten().SetAktElement(fall.neu);
        sicht->OnUpdate(nullptr, CStpDisView::kHintElement, nullptr);
        EXPECT_EQ(layout.m_pElement, fall.gezeigt) << fall.fixierung;
    }
    // Kind fixed: a current lesson without the shown class brings its class.
    kla1->m_nFixierung = 1;
    TheDaten().m_pAktUnt = k1b->m_apUnterrichte.front();
    sicht->OnUpdate(nullptr, CStpDisView::kHintLektion, nullptr);
    EXPECT_EQ(layout.m_pElement, k1b);
    EXPECT_EQ(TheDaten().GetAktElement('K'), k1b);
    TheDaten().m_pAktUnt = nullptr;
    TheDaten().SetAktElement(k1a);
    sicht->OnUpdate(nullptr, CStpDisView::kHintElement, nullptr);
    // Placements changed: the cells are filled again.
    TheDaten().SetAktElement(k1b);
    kla1->m_nFixierung = 0;
    sicht->OnUpdate(nullptr, CStpDisView::kHintElement, nullptr);
    CUnt& neu = koppschule::NeuerUnt(2, {{fa, {k1b}, le}}, 1);
    koppschule::Platziere(neu, 0, TheZeitraster().GetStundenNr(1, 1));
    sicht->OnUpdate(nullptr, CStpDisView::kHintPlatzierungen, nullptr);
    ASSERT_NE(layout.GetCell(1, 1), nullptr);
    EXPECT_EQ(layout.GetCell(1, 1)->m_apUnt.size(), 1U);
}

TEST_F(StpRahmenTest, EveryCommandOpensANewWindowThatJoinsTheFormatsViews)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    ASSERT_NE(Oeffnen(frame, befehl::kStpKlassen), nullptr);
    ASSERT_NE(Oeffnen(frame, befehl::kStpKlassenLeiste), nullptr);
    EXPECT_EQ(kla1->m_apViews.size(), 2U);
    // No teacher format and no students: nothing opens.
    EXPECT_EQ(Oeffnen(frame, befehl::kStpLehrer), nullptr);
    EXPECT_EQ(Oeffnen(frame, befehl::kStpStudenten), nullptr);
    // With teacher and room formats their commands open them; each draws.
    for (const auto& [art, befehl] : {std::pair{'L', 30015}, std::pair{'R', 30017}}) {
        StandardFormat(art, std::string(1, art));
        CStpDisView* sicht = Oeffnen(frame, befehl);
        ASSERT_NE(sicht, nullptr) << art;
        ASSERT_NE(sicht->GetLayout().m_pElement, nullptr);
        EXPECT_EQ(sicht->GetLayout().m_pElement->m_cArt, art);
        sicht->resize(400, 300);
        EXPECT_FALSE(sicht->grab().isNull());
    }
    // The teacher's lesson stands in his timetable too.
    CStpLayout& lehrer = frame.MdiArea()->subWindowList()[2]->findChild<CStpDisView*>()->GetLayout();
    EXPECT_EQ(lehrer.m_pElement, le);
    int zeile = 0;
    int spalte = 0;
    ASSERT_TRUE(lehrer.SlotToCell(TheZeitraster().GetStundenNr(2, 3), zeile, spalte));
    EXPECT_EQ(lehrer.GetCell(zeile, spalte)->m_apUnt.size(), 1U);
    frame.MdiArea()->subWindowList()[3]->close();
    // A format deleted while its window is open closes the window.
    std::unique_ptr<CStp> weg = RemoveStp(FindStp("L"));
    ASSERT_NE(weg, nullptr);
    weg.reset();
    EXPECT_EQ(frame.MdiArea()->subWindowList()[2]->findChild<CStpDisView*>()->IsFormatWeg(), true);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame.MdiArea()->subWindowList().size(), 2);
    frame.MdiArea()->subWindowList().back()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(kla1->m_apViews.size(), 1U);
}

TEST_F(StpRahmenTest, TheWindowGroupsReopenOpenTimetablesAndTheFormatsMenuOpensItsFormat)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    // The formats are the window list of the timetable windows (as the
    // program's start registers them).
    StpDateiAnmelden();
    // A format read as open from the file gets its window again.
    kla1->m_nFlags |= CFenster::kOffen;
    AktiveFensterOeffnen();
    QApplication::processEvents();
    ASSERT_EQ(frame.MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(&frame.MdiArea()->subWindowList().front()->findChild<CStpDisView*>()->GetStp(), kla1);
    EXPECT_FALSE(kla1->IsOpen());
    // A format offered in the list of formats opens through its menu entry.
    CStp& liste = StandardFormat('K', "Liste");
    liste.SetFlag(CStp::kStandard, false);
    liste.m_nZeitOptionen |= CStp::kZeitOptionListe;
    const auto eintraege = AppendStpFormats(61, 80);
    ASSERT_EQ(eintraege.size(), 1U);
    CStpDisView* sicht = Oeffnen(frame, eintraege.front().first);
    ASSERT_NE(sicht, nullptr);
    EXPECT_EQ(&sicht->GetStp(), &liste);
}

TEST_F(StpRahmenTest, TheMinuteTimetablesBarScrollsTheAxisAndAClickHitsTheLessonsBar)
{
    // School days from 7.30 to 15.00; 1b has a lesson on Monday 9.00-9.45.
    CZeitraster& raster = TheZeitraster();
    // The minute mode and the time grid's day bounds go back afterwards.
    struct SMinutenWache {
        CZeitraster& raster;
        std::vector<CZrTagDef> tage = raster.m_aTage;
        std::int16_t beginn = raster.m_nTagBeginn;
        std::int16_t ende = raster.m_nTagEnde;
        ~SMinutenWache()
        {
            TheMinutenEinstellungen().m_bMinutenModus = false;
            GetZeitrasterSchalter().bMinutenDaten = false;
            raster.m_aTage = tage;
            raster.m_nTagBeginn = beginn;
            raster.m_nTagEnde = ende;
        }
    } wache{raster};
    for (int tag = 1; tag <= raster.GetTage(); ++tag) {
        raster.m_aTage[static_cast<std::size_t>(tag)].m_aBereich[0] = 450;
        raster.m_aTage[static_cast<std::size_t>(tag)].m_aBereich[1] = 900;
    }
    raster.m_nTagBeginn = 450;
    raster.m_nTagEnde = 900;
    TheMinutenEinstellungen().m_bMinutenModus = true;
    GetZeitrasterSchalter().bMinutenDaten = true;
    CUnt& unt = koppschule::NeuerUnt(2, {{fa, {k1b}, le}}, 1);
    unt.m_pMinStd = std::make_unique<CUntStdListe>();
    CUntStd platz;
    platz.m_nTag = 1;
    platz.m_nBeginn = static_cast<std::uint16_t>((540 - 180) / 5);
    platz.m_nLaenge = 45 / 5;
    unt.m_pMinStd->Add(platz);
    TheDaten().SetAktElement(k1b);
    Masse(*kla1, 100, 60, 200, 100);
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    CStpDisView* sicht = Oeffnen(frame, befehl::kStpKlassen);
    ASSERT_NE(sicht, nullptr);
    sicht->resize(500, 160);
    sicht->FitLayout(0);
    CStpLayout& layout = sicht->GetLayout();
    layout.m_pLetztesElement = nullptr;
    layout.Fill();
    // Time runs down: the vertical bar counts the hours of the axis.
    ASSERT_NE(layout.GetMinutenSkala(), nullptr);
    ASSERT_TRUE(layout.IsMinutenFensterTeil());
    QScrollBar* bar = sicht->GetScrollBar(Qt::Vertical);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->maximum(), layout.GetMinutenLeiste().gesamt);
    EXPECT_EQ(bar->value(), 1);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(layout.GetMinutenLeiste().position, 2);
    EXPECT_EQ(layout.GetMinutenSkala()->m_nErsterOffset, 60);
    EXPECT_EQ(bar->value(), 2);
    // 8.50 lies 20 minutes into the window (from 8.30), above Monday's
    // lesson; its column holds only that lesson, so the hit test finds it.
    const int y = (layout.m_nKopfHoehe + 20 * layout.MinutenSkala() / 50) * sicht->logicalDpiY() / 100;
    const int x = (layout.m_nKopfBreite + layout.m_nZellBreite / 2) * sicht->logicalDpiX() / 100;
    const CStpDisView::STreffer treffer = sicht->HitTest(QPoint(x, y));
    const CStpZelle* zelle = layout.GetVisibleCell(treffer.zeile, treffer.spalte);
    ASSERT_NE(zelle, nullptr);
    EXPECT_NE(std::find(zelle->m_apUnt.begin(), zelle->m_apUnt.end(), &unt), zelle->m_apUnt.end());
    // A press at 9.20 (50 minutes into the window) offers the drag; the
    // mouse lies 20 minutes into the lesson's bar, which is the drag's
    // offset along the axis.
    (void)sicht->grab();
    const QPoint punkt(x, (layout.m_nKopfHoehe + 50 * layout.MinutenSkala() / 50) * sicht->logicalDpiY() / 100);
    QTest::mousePress(sicht, Qt::LeftButton, {}, punkt);
    const CStpZiehZustand* zug = layout.GetZiehen();
    ASSERT_NE(zug, nullptr);
    EXPECT_EQ(zug->pUnt, &unt);
    EXPECT_NEAR(zug->nOffsetLogY * 50 / layout.MinutenSkala(), 20, 1);
    QTest::mouseRelease(sicht, Qt::LeftButton, {}, punkt);
    layout.EndDrag();
}

TEST_F(StpRahmenTest, FocusMakesTheFirstElementsCurrentAndTheNormalFormShowsTheWholeGrid)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    CStpDisView* sicht = Oeffnen(frame, befehl::kStpKlassen);
    ASSERT_NE(sicht, nullptr);
    TheDaten().ClearAktElemente();
    EXPECT_TRUE(sicht->FokusErhalten());
    EXPECT_EQ(TheDaten().GetAktElement('L'), le);
    EXPECT_NE(TheDaten().GetAktElement('R'), nullptr);
    EXPECT_EQ(TheDaten().GetAktElement('K'), sicht->GetLayout().m_pElement);
    EXPECT_EQ(sicht->GetFolgen(), CStpDisView::kFolgenElement | CStpDisView::kFolgenZeichnen);
    sicht->FokusVerloren();
    EXPECT_EQ(sicht->GetFolgen(), 0U);

    // A tiny window: the normal form shows every row and column in full.
    sicht->resize(40, 30);
    EXPECT_TRUE(sicht->Befehl(CStpDisView::kNormalform));
    CStpLayout& layout = sicht->GetLayout();
    EXPECT_EQ(layout.m_nSpaltenProSeite, layout.m_nSpalten);
    EXPECT_EQ(layout.m_nZeilenProSeite, layout.m_nZeilen);
    EXPECT_EQ(layout.m_nErsteZeile, 1);
    EXPECT_EQ(layout.m_nErsteSpalte, 1);
    // The window grew to hold the whole grid.
    const QSize noetig = sicht->CalcNormalSize();
    QApplication::processEvents();
    EXPECT_GE(sicht->width() * 100 / sicht->logicalDpiX() + 1, noetig.width());
    EXPECT_GE(sicht->height() * 100 / sicht->logicalDpiY() + 1, noetig.height());
    EXPECT_EQ(layout.m_nFlags & (CStpLayout::kMehrSpalten | CStpLayout::kMehrZeilen), 0);
    // Week overviews and overviews have no normal form.
    kla1->m_nFormat = 20;
    sicht->GetLayout().Build(*kla1);
    EXPECT_EQ(sicht->BefehlFrei(CStpDisView::kNormalform), std::optional<bool>(false));
}


TEST_F(StpRahmenTest, TheFramesPrintAndPreviewReachTheViewsPrintChoice)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    TheDaten().SetAktElement(k1b);
    CStpDisView* sicht = Oeffnen(frame, befehl::kStpKlassen);
    ASSERT_NE(sicht, nullptr);
    auto* rahmen = qobject_cast<CChildFrame*>(frame.MdiArea()->subWindowList().back());
    ASSERT_NE(rahmen, nullptr);
    int gefragt = 0;
    for (const int befehl : {CChildFrame::kDrucken, CChildFrame::kVorschau, CStpDisView::kDirektDrucken}) {
        // The print choice comes up and is cancelled: nothing prints.
        QTimer::singleShot(0, [&gefragt] {
            if (auto* dialog = qobject_cast<CStpDruckDlg*>(QApplication::activeModalWidget())) {
                ++gefragt;
                dialog->reject();
            }
        });
        EXPECT_TRUE(rahmen->BefehlAusfuehren(befehl)) << befehl;
    }
    EXPECT_EQ(gefragt, 3);
    EXPECT_EQ(sicht->GetLayout().m_pElement, k1b);
}

TEST_F(StpRahmenTest, CopyPutsTheWholeTimetableAndItsTitleOnTheClipboard)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    TheDaten().SetAktElement(k1b);
    CStpDisView* sicht = Oeffnen(frame, befehl::kStpKlassen);
    ASSERT_NE(sicht, nullptr);
    auto* rahmen = qobject_cast<CChildFrame*>(frame.MdiArea()->subWindowList().back());
    ASSERT_NE(rahmen, nullptr);
    const CStpLayout& layout = sicht->GetLayout();
    const int ersteZeile = layout.m_nErsteZeile;
    const int zeilen = layout.m_nZeilenProSeite;
    QApplication::clipboard()->clear();
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrame::kKopieren));
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    ASSERT_NE(daten, nullptr);
    ASSERT_TRUE(daten->hasImage());
    const QImage bild = qvariant_cast<QImage>(daten->imageData());
    // The picture holds the whole grid, not only the window's part of it.
    EXPECT_GE(bild.height() * 100 / sicht->logicalDpiY(), layout.m_nKopfHoehe + layout.m_nZeilen * layout.m_nZellHoehe);
    EXPECT_TRUE(daten->text().startsWith(sicht->window()->windowTitle())) << daten->text().toStdString();
    // The window shows what it showed before.
    EXPECT_EQ(layout.m_nErsteZeile, ersteZeile);
    EXPECT_EQ(layout.m_nZeilenProSeite, zeilen);
}

TEST_F(StpRahmenTest, ALessonDraggedInTheClassTimetableMovesInEveryTimetable)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    for (CStp* stp : {kla1, &StandardFormat('L', "L"), &StandardFormat('R', "R")}) Masse(*stp, 60, 30, 100, 50);
    auto* raum = static_cast<CRaum*>(TheDaten().GetListe('R')->GetAt(0));
    CUnt& unt = koppschule::NeuerUnt(2, {{fa, {k1a}, le, raum}}, 1);
    unt.m_nRaumStunden = 1;
    const int von = TheZeitraster().GetStundenNr(1, 2);
    const int nach = TheZeitraster().GetStundenNr(3, 4);
    ASSERT_TRUE(SetStunde(unt, von));
    TheDaten().SetAktElement(raum);
    TheDaten().SetAktElement(le);
    TheDaten().SetAktElement(k1a);
    CStpDisView* klasse = Oeffnen(frame, befehl::kStpKlassen);
    CStpDisView* lehrer = Oeffnen(frame, befehl::kStpLehrer);
    CStpDisView* raeume = Oeffnen(frame, befehl::kStpRaeume);
    ASSERT_TRUE(klasse != nullptr && lehrer != nullptr && raeume != nullptr);
    for (CStpDisView* sicht : {klasse, lehrer, raeume}) EXPECT_TRUE(ZeigtAn(*sicht, unt, von));
    EXPECT_EQ(lehrer->GetLayout().m_pElement, le);
    EXPECT_EQ(raeume->GetLayout().m_pElement, raum);
    CHDoc& doc = *CHDoc::GetAktuell();
    doc.SetModifiedFlag(false);

    // The current lesson brings its slot; the timetables select its cell.
    TheDaten().m_pAktUnt = &unt;
    for (CStpDisView* sicht : {lehrer, raeume}) {
        TheDaten().m_nAktStunde = nach;
        sicht->OnUpdate(nullptr, CStpDisView::kHintLektion, nullptr);
        EXPECT_EQ(TheDaten().m_nAktStunde, von);
        const CStpLayout& andere = sicht->GetLayout();
        int z = 0;
        int s = 0;
        ASSERT_TRUE(andere.SlotToCell(von, z, s));
        EXPECT_EQ(andere.m_nErsteZeile + andere.m_nSelZeile - 1, z);
        EXPECT_EQ(andere.m_nErsteSpalte + andere.m_nSelSpalte - 1, s);
    }

    // A press on the lesson selects it and offers the drag; the drag begins
    // with its picture and runs over the target to the drop.
    CStpLayout& layout = klasse->GetLayout();
    int zeile = 0;
    int spalte = 0;
    ASSERT_TRUE(layout.FindSlotCell(von, zeile, spalte));
    const QPoint quelle = ZellMitte(*klasse, zeile, spalte);
    const auto ziehen = [&] {
        QTest::mousePress(klasse, Qt::LeftButton, {}, quelle);
        EXPECT_EQ(TheDaten().m_pAktUnt, &unt);
        EXPECT_EQ(TheDaten().m_nAktStunde, von);
        klasse->ZiehBildErzeugen();
        ASSERT_NE(GetCurrentDrag(), nullptr);
        EXPECT_EQ(GetCurrentDrag()->GetKind(), 117);
        // Its picture is one cell large.
        const QPixmap bild = ZiehBildPixmap(*GetCurrentDrag());
        EXPECT_EQ(bild.height(), layout.m_nZellHoehe * klasse->logicalDpiY() / 100);
    };
    const auto ablegen = [&](bool zeichnen) {
        // Over the target: accepted, with the arrow of the move; then the drop.
        QMimeData daten;
        const Qt::DropActions wirkungen = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        QDragEnterEvent hinein(quelle, wirkungen, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(klasse, &hinein);
        EXPECT_TRUE(hinein.isAccepted());
        ASSERT_TRUE(layout.FindSlotCell(nach, zeile, spalte));
        const QPoint ziel = ZellMitte(*klasse, zeile, spalte);
        QDragMoveEvent darueber(ziel, wirkungen, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(klasse, &darueber);
        EXPECT_TRUE(darueber.isAccepted());
        ASSERT_EQ(VerschiebungsAnzeige().Liste(0).size(), 1U);
        EXPECT_EQ(VerschiebungsAnzeige().Liste(0)[0].nNach, nach);
        // Drawn with the arrow (the picture lays the grid out for the
        // hidden window's size: the last drag only).
        if (zeichnen) {
            EXPECT_FALSE(klasse->grab().isNull());
        }
        QDropEvent ablage(ziel, wirkungen, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(klasse, &ablage);
        QTest::mouseRelease(klasse, Qt::LeftButton, {}, ziel);
        EXPECT_EQ(GetCurrentDrag(), nullptr);
    };
    // The time a drop needs counts from the press: dropped at once, nothing
    // moves.
    const std::int64_t vorher = StpZiehUhr();
    ziehen();
    ablegen(false);
    if (StpZiehUhr() - vorher < 700) {
        EXPECT_NE(unt.GetStd(von), nullptr);
        EXPECT_EQ(unt.GetStd(nach), nullptr);
        EXPECT_FALSE(doc.IsModified());
    }
    // The button held for the drag delay counts too: the drop after it moves.
    ziehen();
    std::this_thread::sleep_for(std::chrono::milliseconds(CStpZiehZustand::kZiehVerzoegerung + 50));
    ablegen(true);

    // The model: the lesson left its slot for the target, with its room.
    EXPECT_EQ(unt.GetStd(von), nullptr);
    ASSERT_NE(unt.GetStd(nach), nullptr);
    EXPECT_EQ(unt.GetStd(nach)->m_apRaeume, std::vector<CRaum*>{raum});
    EXPECT_TRUE(doc.IsModified());
    for (CStpDisView* sicht : {klasse, lehrer, raeume}) {
        EXPECT_FALSE(ZeigtAn(*sicht, unt, von));
        EXPECT_TRUE(ZeigtAn(*sicht, unt, nach));
    }
}

TEST_F(StpRahmenTest, KeysAndClicksMoveTheSelectedCell)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    // 1b: a double period on Tuesday 4 and 5 below the German on Tuesday 3.
    CUnt& doppel = koppschule::NeuerUnt(2, {{fa, {k1b}, le}}, 2);
    ASSERT_TRUE(SetStunde(doppel, TheZeitraster().GetStundenNr(2, 4)));
    ASSERT_TRUE(SetStunde(doppel, TheZeitraster().GetStundenNr(2, 5)));
    TheDaten().SetAktElement(k1b);
    Masse(*kla1, 60, 30, 80, 40);
    frame.resize(1200, 1000);
    frame.show();
    CStpDisView* sicht = Oeffnen(frame, befehl::kStpKlassen);
    ASSERT_NE(sicht, nullptr);
    // The window grows so that the grid shows whole beside the header form
    // and the magnifier.
    ASSERT_TRUE(sicht->Befehl(CStpDisView::kNormalform));
    QApplication::processEvents();
    CStpLayout& layout = sicht->GetLayout();
    const int breite = sicht->width() * 100 / sicht->logicalDpiX();
    ASSERT_GT(breite, 60 + layout.m_nSpalten * 80);
    ASSERT_GT(sicht->height() * 100 / sicht->logicalDpiY(), 30 + layout.m_nZeilen * 40);
    EXPECT_FALSE(sicht->grab().isNull());
    // The whole grid fits: no scroll bars.
    EXPECT_FALSE(sicht->GetScrollBar(Qt::Horizontal)->isVisibleTo(sicht));
    EXPECT_FALSE(sicht->GetScrollBar(Qt::Vertical)->isVisibleTo(sicht));

    // A click on Tuesday 3 selects it and makes its lesson current.
    QTest::mouseClick(sicht, Qt::LeftButton, {}, ZellMitte(*sicht, 3, 2));
    EXPECT_EQ(layout.m_nSelZeile, 3);
    EXPECT_EQ(layout.m_nSelSpalte, 2);
    EXPECT_EQ(TheDaten().m_pAktUnt->m_nNummer, 1);
    EXPECT_EQ(TheDaten().m_nAktStunde, TheZeitraster().GetStundenNr(2, 3));

    // Down onto the double period lands on its first cell, down again
    // passes its lower part, and up onto it lands on its first cell.
    Taste(*sicht, Qt::Key_Down);
    EXPECT_EQ(layout.m_nSelZeile, 4);
    EXPECT_EQ(TheDaten().m_pAktUnt, &doppel);
    Taste(*sicht, Qt::Key_Down);
    EXPECT_EQ(layout.m_nSelZeile, 6);
    Taste(*sicht, Qt::Key_Up);
    EXPECT_EQ(layout.m_nSelZeile, 4);
    // Y switches the text numbers on and off and moves nothing.
    auto* tabelle = dynamic_cast<CLinguaTabelle*>(GetTextTabelle());
    ASSERT_NE(tabelle, nullptr);
    const bool nummern = tabelle->IsNummernAnzeige();
    Taste(*sicht, Qt::Key_Y);
    EXPECT_NE(tabelle->IsNummernAnzeige(), nummern);
    Taste(*sicht, Qt::Key_Y);
    EXPECT_EQ(tabelle->IsNummernAnzeige(), nummern);
    EXPECT_EQ(layout.m_nSelZeile, 4);

    // Columns so wide that three and a half fit: Home, End and their Ctrl forms.
    Masse(*kla1, 60, 30, (breite - 60) * 2 / 7, 40);
    layout.Build(*kla1);
    sicht->FitLayout(0);
    const int zeile = layout.m_nErsteZeile + layout.m_nSelZeile - 1;
    EXPECT_TRUE(sicht->GetScrollBar(Qt::Horizontal)->isVisibleTo(sicht));
    const int spalten = layout.m_nSpalten;
    ASSERT_GT(spalten, 3);
    const struct {
        Qt::Key taste;
        Qt::KeyboardModifiers strg;
        int ersteSpalte;
        int spalte;  // absolute
    } faelle[] = {
        {Qt::Key_End, {}, 1, 3},
        {Qt::Key_Right, {}, 2, 4},
        {Qt::Key_Home, {}, 2, 2},
        {Qt::Key_End, Qt::ControlModifier, spalten - 2, spalten},
        {Qt::Key_Home, Qt::ControlModifier, 1, 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(static_cast<int>(fall.taste));
        Taste(*sicht, fall.taste, fall.strg);
        EXPECT_EQ(layout.m_nErsteSpalte, fall.ersteSpalte);
        EXPECT_EQ(layout.m_nErsteSpalte + layout.m_nSelSpalte - 1, fall.spalte);
        EXPECT_EQ(layout.m_nErsteZeile + layout.m_nSelZeile - 1, zeile);
        EXPECT_EQ(sicht->GetScrollBar(Qt::Horizontal)->value(), layout.m_nErsteSpalte);
    }
    // The normal form shows the whole grid: the bars go.
    EXPECT_TRUE(sicht->Befehl(CStpDisView::kNormalform));
    EXPECT_FALSE(sicht->GetScrollBar(Qt::Horizontal)->isVisibleTo(sicht));
}

TEST_F(StpRahmenTest, ShiftResizeScalesTheFontWithTheWindowHeight)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    Masse(*kla1, 60, 30, 80, 40);
    kla1->m_aSchriften[CStp::kBasisSchrift].m_nGroesse = 90;
    CStpDisView* sicht = Oeffnen(frame, befehl::kStpKlassen);
    ASSERT_NE(sicht, nullptr);
    const int breite = sicht->width();
    const auto hoch = [&](int logisch) { return logisch * sicht->logicalDpiY() / 100; };
    // 400 units high, then 600 with Shift held: 9 points become 13.5.
    QResizeEvent erste(QSize(breite, hoch(400)), sicht->size());
    QApplication::sendEvent(sicht, &erste);
    EXPECT_EQ(kla1->m_aSchriften[CStp::kBasisSchrift].m_nGroesse, 90);
    QTest::keyPress(sicht, Qt::Key_Shift, Qt::ShiftModifier);
    QResizeEvent zweite(QSize(breite, hoch(600)), QSize(breite, hoch(400)));
    QApplication::sendEvent(sicht, &zweite);
    QTest::keyRelease(sicht, Qt::Key_Shift);
    EXPECT_EQ(kla1->m_aSchriften[CStp::kBasisSchrift].m_nGroesse, 135);
    // The grid's measures grew with the font.
    EXPECT_EQ(kla1->m_nZeilenHoehe, 60);
    EXPECT_EQ(kla1->m_nSpaltenBreite, 120);
    EXPECT_EQ(sicht->GetLayout().m_nZellHoehe, 60);
    // Without Shift a resize only fits the grid again.
    QResizeEvent dritte(QSize(breite, hoch(400)), QSize(breite, hoch(600)));
    QApplication::sendEvent(sicht, &dritte);
    EXPECT_EQ(kla1->m_aSchriften[CStp::kBasisSchrift].m_nGroesse, 135);
}

}  // namespace
