// Timetable windows opened through the main frame's commands: the view
// shows the kind's standard format for the current element, follows the
// current element as its fixing allows, and joins and leaves its format's
// views.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/ui/childframe.h"
#include "app/ui/mainframe.h"
#include "app/ui/stprahmen.h"
#include "app/ui/vorlagenrahmen.h"
#include "base/rahmeninhalt.h"
#include "base/schuljahrbasis.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "stpfensterhilfe.h"
#include "support/datenschule.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/vorlagen_testapp.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpliste.h"
#include "timetable/stpzelle.h"
#include "timetable/ui/stpdisview.h"

namespace {

class StpRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        umfeld.app->SetupSettingsStores(std::nullopt);
        ASSERT_NE(umfeld.manager->OnFileNew(), nullptr);
        ChildFrameAnmelden();
        StpRahmenAnmelden();
        for (CStp* stp : GetStpListe()) RemoveStp(stp);
        datenschule::Leeren();
        // The school year with its school days.
        testenv::SetSchuljahr(20230901, 20240731);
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
    void TearDown() override
    {
        CChildFrame::SetClientFabrik(CChildFrame::kStundenplan, {});
        SetStpOeffner(nullptr);
        RegisterRahmenKlasse("CChildFrame", {});
        umfeld.manager->CloseAllDocuments();
        for (CStp* stp : GetStpListe()) RemoveStp(stp);
        datenschule::Leeren();
    }

    static CStp& StandardFormat(char art, const std::string& name) { return stpfenster::StandardFormat(art, name); }

    static CStpDisView* Oeffnen(CMainFrame& frame, int befehl)
    {
        QMdiSubWindow* fenster = stpfenster::Oeffnen(frame, befehl);
        return fenster != nullptr ? fenster->findChild<CStpDisView*>() : nullptr;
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
    CMainFrame frame(*umfeld.app);
    TheDaten().SetAktElement(k1b);
    CStpDisView* sicht = Oeffnen(frame, 30014);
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
    CMainFrame frame(*umfeld.app);
    TheDaten().SetAktElement(k1a);
    CStpDisView* sicht = Oeffnen(frame, 30014);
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
    CMainFrame frame(*umfeld.app);
    ASSERT_NE(Oeffnen(frame, 30014), nullptr);
    ASSERT_NE(Oeffnen(frame, 35191), nullptr);
    EXPECT_EQ(kla1->m_apViews.size(), 2U);
    // No teacher format and no students: nothing opens.
    EXPECT_EQ(Oeffnen(frame, 30015), nullptr);
    EXPECT_EQ(Oeffnen(frame, 30063), nullptr);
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

TEST_F(StpRahmenTest, FocusMakesTheFirstElementsCurrentAndTheNormalFormShowsTheWholeGrid)
{
    CMainFrame frame(*umfeld.app);
    CStpDisView* sicht = Oeffnen(frame, 30014);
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

}  // namespace
