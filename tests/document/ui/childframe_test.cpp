// The data windows' child frame: the frame word from the pending window
// bit, the client built for it, the element navigation and its enabling,
// the commands handed to the window's content, and the refused close of the
// optimisation window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include "document/ui/childframe.h"
#include "app/ui/hauptmenue.h"
#include "app/ui/mainframe.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/vorlagen.h"
#include "support/vorlagen_testapp.h"
#include "document/hdocumgebung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"

namespace {

// A content that notes the commands it receives.
class CProtokollInhalt : public IRahmenInhalt {
public:
    explicit CProtokollInhalt(std::vector<std::string>& protokoll, char art = ' ') : m_Protokoll(protokoll), m_cArt(art) {}
    [[nodiscard]] char ElementArt() const override { return m_cArt; }
    bool Kopieren() override { return Notiz("kopieren"); }
    bool Ausschneiden() override { return Notiz("ausschneiden"); }
    bool Drucken() override { return Notiz("drucken"); }
    bool Rueckgaengig() override { return Notiz("rueckgaengig"); }
    void ElementZeigen(CElement* element) override { Notiz("zeigen " + element->m_strName); }

private:
    bool Notiz(const std::string& text)
    {
        m_Protokoll.push_back(text);
        return true;
    }
    std::vector<std::string>& m_Protokoll;
    char m_cArt;
};

class COptimierungLaeuft : public IHDocUmgebung {
public:
    [[nodiscard]] bool IsOptimierungAktiv() const override { return true; }
};

class CInfoAnzeige : public IHDocUmgebung {
public:
    [[nodiscard]] bool IsInfoModus() const override { return true; }
};

class ChildFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        ChildFrameAnmelden();
        // Whatever classes the school has come first (the new school's
        // placeholder); the test's classes follow them.
        CElListe& klassen = *TheDaten().GetListe('K');
        ASSERT_GE(klassen.GetSize(), 1);
        m_Klassen.push_back(klassen.GetAt(0));
        TheDaten().ClearAktElemente();
        for (const char* name : {"1a", "1b", "2a", "3a"}) {
            std::unique_ptr<CElement> klasse = CElListe::NewElement('K');
            klasse->m_strName = name;
            m_Klassen.push_back(klassen.Add(std::move(klasse)));
        }
        m_Klassen[4]->m_nFlags2 |= CElement::kGeloescht;
        m_Bereich.resize(600, 400);
        m_Bereich.show();
    }
    void TearDown() override
    {
        m_Bereich.closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const std::uint32_t wort : {CChildFrame::kMaske, CChildFrame::kStundenplan}) CChildFrame::SetClientFabrik(wort, {});
        RegisterRahmenKlasse("CChildFrame", {});
        CChildFrame::SetFensterBit(0);
        TheDaten().ClearAktElemente();
        m_Umfeld.manager->CloseAllDocuments();
    }

    CChildFrame* Rahmen(std::uint32_t fensterBit)
    {
        CChildFrame::SetFensterBit(fensterBit);
        auto* rahmen = dynamic_cast<CChildFrame*>(CreateNewFrame(*m_Umfeld.manager->GetVorlage(EVorlage::Haupt), *m_pDoc, m_Bereich));
        EXPECT_NE(rahmen, nullptr);
        return rahmen;
    }

    CVorlagenTestUmfeld m_Umfeld{"childframe", nullptr};
    CHDoc* m_pDoc = nullptr;
    QMdiArea m_Bereich;
    std::vector<CElement*> m_Klassen;
    std::vector<std::string> m_Protokoll;
};

TEST_F(ChildFrameTest, FrameWordFollowsThePendingWindowBit)
{
    struct Fall {
        std::uint32_t bit;
        std::uint32_t wort;
    };
    for (const Fall fall : {Fall{0x8, CChildFrame::kMaske}, Fall{0x10000, CChildFrame::kPlanung},
                            Fall{0x40000, CChildFrame::kDiagnose}, Fall{0x20, CChildFrame::kFormatLayout},
                            Fall{0x200000, CChildFrame::kFolgenMaske}, Fall{0x12345, 0}}) {
        EXPECT_EQ(Rahmen(fall.bit)->GetFrameWord(), fall.wort) << std::hex << fall.bit;
    }
    EXPECT_EQ(CChildFrame::GetAktuell()->GetFrameWord(), 0u);  // the one made last

    // A timetable window gets its own toolbar, and its subsystem builds the
    // client and hands over the content.
    CChildFrame::SetClientFabrik(CChildFrame::kStundenplan, [this](CChildFrame& rahmen) {
        rahmen.SetInhalt(std::make_unique<CProtokollInhalt>(m_Protokoll));
        return true;
    });
    CChildFrame* stundenplan = Rahmen(0x1);
    EXPECT_EQ(stundenplan->GetFrameWord(), CChildFrame::kStundenplan);
    ASSERT_NE(stundenplan->GetToolBar(), nullptr);
    EXPECT_NE(stundenplan->GetToolBar()->ButtonAktion(31000), nullptr);
    EXPECT_NE(stundenplan->GetInhalt(), nullptr);
    EXPECT_EQ(CChildFrame::GetDatenRahmen(), stundenplan);
    // A subject timetable does without buttons 31000 and 31004.
    CChildFrame::SetClientFabrik(CChildFrame::kStundenplan, [this](CChildFrame& rahmen) {
        rahmen.SetInhalt(std::make_unique<CProtokollInhalt>(m_Protokoll, 'F'));
        return true;
    });
    CToolBarEx* fach = Rahmen(0x1)->GetToolBar();
    EXPECT_EQ(fach->ButtonAktion(31000), nullptr);
    EXPECT_EQ(fach->ButtonAktion(31004), nullptr);
    EXPECT_NE(fach->ButtonAktion(31001), nullptr);
}

TEST_F(ChildFrameTest, NavigationStepsTheCurrentElementWithoutWrapping)
{
    CDaten& daten = TheDaten();
    CChildFrame::SetClientFabrik(CChildFrame::kMaske, [this](CChildFrame& rahmen) {
        rahmen.SetInhalt(std::make_unique<CProtokollInhalt>(m_Protokoll));
        return true;
    });
    CChildFrame* maske = Rahmen(0x8);
    CChildFrame* anderer = Rahmen(0x12345);
    // Without a current element there is nothing to step.
    EXPECT_EQ(maske->BefehlFrei(CChildFrame::kNaechstesElement), false);

    daten.SetAktElement(m_Klassen[2]);
    EXPECT_EQ(maske->BefehlFrei(CChildFrame::kNaechstesElement), true);
    EXPECT_EQ(anderer->BefehlFrei(CChildFrame::kNaechstesElement), false);  // only masks and timetables
    ASSERT_TRUE(maske->BefehlAusfuehren(CChildFrame::kNaechstesElement));
    EXPECT_EQ(daten.GetAktElement('K'), m_Klassen[3]);
    // 2a is the last class not deleted: next leaves it and shows nothing.
    EXPECT_TRUE(maske->IsLastElement());
    EXPECT_EQ(maske->BefehlFrei(CChildFrame::kLetztesElement), false);
    maske->BefehlAusfuehren(CChildFrame::kNaechstesElement);
    EXPECT_EQ(daten.GetAktElement('K'), m_Klassen[3]);
    maske->BefehlAusfuehren(CChildFrame::kErstesElement);
    EXPECT_EQ(daten.GetAktElement('K'), m_Klassen[0]);
    EXPECT_EQ(maske->BefehlFrei(CChildFrame::kVorherigesElement), false);
    EXPECT_EQ(m_Protokoll, (std::vector<std::string>{"zeigen 2a", "zeigen " + m_Klassen[0]->m_strName}));
    // Another frame steps the element too, but shows nothing.
    anderer->BefehlAusfuehren(CChildFrame::kLetztesElement);
    EXPECT_EQ(daten.GetAktElement('K'), m_Klassen[3]);
    EXPECT_EQ(m_Protokoll.size(), 2u);
}

// The popup of the menu bar that holds the action.
QMenu* PopupMit(const QMenuBar& leiste, const QAction* aktion)
{
    std::vector<QMenu*> offen;
    for (QAction* oben : leiste.actions()) {
        if (oben->menu() != nullptr) offen.push_back(oben->menu());
    }
    while (!offen.empty()) {
        QMenu* menu = offen.back();
        offen.pop_back();
        if (menu->actions().contains(aktion)) return menu;
        for (QAction* unter : menu->actions()) {
            if (unter->menu() != nullptr) offen.push_back(unter->menu());
        }
    }
    return nullptr;
}

TEST_F(ChildFrameTest, MenuFollowsTheActiveFramesRule)
{
    CMainFrame frame(*m_Umfeld.app);
    frame.show();
    CChildFrame::SetFensterBit(0x8);
    CHorixMDIChildWnd* maske = CreateNewFrame(*m_Umfeld.manager->GetVorlage(EVorlage::Haupt), *m_pDoc, *frame.MdiArea());
    frame.MdiArea()->setActiveSubWindow(maske);
    QAction* naechstes = frame.Menue().Aktion(CChildFrame::kNaechstesElement);
    ASSERT_NE(naechstes, nullptr);
    QMenu* popup = PopupMit(*frame.menuBar(), naechstes);
    ASSERT_NE(popup, nullptr);
    TheDaten().SetAktElement(m_Klassen[3]);  // the last class not deleted
    frame.Menue().PopupAktualisieren(*popup);
    EXPECT_FALSE(naechstes->isEnabled());
    TheDaten().SetAktElement(m_Klassen[2]);
    frame.Menue().PopupAktualisieren(*popup);
    EXPECT_TRUE(naechstes->isEnabled());
}

TEST_F(ChildFrameTest, CommandsGoToTheContentByFrameWord)
{
    CChildFrame::SetClientFabrik(CChildFrame::kMaske, [this](CChildFrame& rahmen) {
        rahmen.SetInhalt(std::make_unique<CProtokollInhalt>(m_Protokoll));
        return true;
    });
    CChildFrame* maske = Rahmen(0x8);
    CChildFrame* leer = Rahmen(0x12345);
    for (const int befehl : {CChildFrame::kKopieren, CChildFrame::kDrucken, CChildFrame::kAusschneiden}) {
        EXPECT_TRUE(maske->BefehlAusfuehren(befehl));
    }
    EXPECT_EQ(m_Protokoll, (std::vector<std::string>{"kopieren", "drucken", "ausschneiden"}));
    EXPECT_EQ(maske->BefehlFrei(CChildFrame::kAusschneiden), false);  // the content says no
    EXPECT_EQ(maske->BefehlFrei(CChildFrame::kVorschau), true);
    EXPECT_EQ(leer->BefehlFrei(CChildFrame::kKopieren), false);
    EXPECT_EQ(leer->BefehlFrei(CChildFrame::kDrucken), false);
    // The undo of master data of a mask window is the main frame's.
    EXPECT_FALSE(maske->BefehlAusfuehren(CChildFrame::kRueckgaengig));
    EXPECT_EQ(maske->BefehlFrei(4711), std::nullopt);

    // The information display prints only from timetable windows.
    CInfoAnzeige info;
    IHDocUmgebung* vorher = SetHDocUmgebung(&info);
    EXPECT_EQ(maske->BefehlFrei(CChildFrame::kDrucken), false);
    EXPECT_EQ(Rahmen(0x1)->BefehlFrei(CChildFrame::kDrucken), true);
    SetHDocUmgebung(vorher);
}

TEST_F(ChildFrameTest, OptimisationWindowStaysOpenWhileTheOptimisationRuns)
{
    COptimierungLaeuft umgebung;
    IHDocUmgebung* vorher = SetHDocUmgebung(&umgebung);
    CChildFrame* optimierung = Rahmen(0x2);
    ASSERT_EQ(optimierung->GetFrameWord(), CChildFrame::kOptimierung);
    optimierung->close();
    QApplication::processEvents();
    EXPECT_EQ(m_Bereich.subWindowList().size(), 1);
    EXPECT_EQ(ZahlDerMeldungen("Optimierung"), 1);
    SetHDocUmgebung(vorher);
    optimierung->close();
    QApplication::processEvents();
    EXPECT_TRUE(m_Bereich.subWindowList().isEmpty());
}

}  // namespace
