// The frame base reaches the main window only through IHauptfenster: no
// window opens without one, a registered one holds the window and brings
// it back on the second open, and its command state is the guard.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "base/programm.h"
#include "document/fenster_statisch.h"
#include "document/hdoc.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/einzelrahmen.h"
#include "document/ui/fensterrahmen.h"
#include "document/ui/hauptfenster.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/vorlagen.h"
#include "support/vorlagen_testapp.h"

namespace {

constexpr std::string_view kRahmenKlasse = "CEinzelTestRahmen";

class CTestHauptfenster final : public IHauptfenster {
public:
    [[nodiscard]] QMdiArea* MdiArea() const override { return &m_Bereich; }
    [[nodiscard]] QWidget& Fenster() override { return m_Bereich; }
    [[nodiscard]] SBefehlsLage BefehlsLage() const override { return lage; }
    bool OnBefehl(int /*befehl*/) override { return false; }
    void UpdateToolbars() override {}

    SBefehlsLage lage;

private:
    mutable QMdiArea m_Bereich;
};

class EinzelFensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(m_Umfeld.manager->OnFileNew(), nullptr);
        RegisterRahmenKlasse(kRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
            return new CEinzelRahmen(doc, vorlage);
        });
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Haupt.MdiArea()->subWindowList()) delete rahmen;
        m_Umfeld.manager->CloseAllDocuments();
    }

    CVorlagenTestUmfeld m_Umfeld{"einzelfenster_ui", nullptr};
    CTestHauptfenster m_Haupt;
    CStatischesFenster m_Fenster{"Ez", 'E', CStatischesFenster::Saetze::Keine};
    CEinzelVorlage m_Vorlage{kRahmenKlasse, {}};
};

TEST_F(EinzelFensterTest, WithoutMainWindowNoFrameOpensAndEveryCommandMayRun)
{
    ASSERT_EQ(Hauptfenster(), nullptr);
    const SEinzelFenster offen = EinzelFensterOeffnen(m_Fenster, m_Vorlage);
    EXPECT_EQ(offen.rahmen, nullptr);
    EXPECT_TRUE(m_Haupt.MdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(CEinzelRahmen::BefehlErlaubt(befehl::kMeldungZeigen));
}

TEST_F(EinzelFensterTest, TheRegisteredMainWindowHoldsTheFrameAndBringsItBack)
{
    TheDienste().Set<IHauptfenster>(&m_Haupt);
    const SEinzelFenster erst = EinzelFensterOeffnen(m_Fenster, m_Vorlage);
    ASSERT_NE(erst.rahmen, nullptr);
    EXPECT_TRUE(erst.neu);
    EXPECT_EQ(erst.rahmen->mdiArea(), m_Haupt.MdiArea());
    EXPECT_EQ(GetRahmenFenster(erst.rahmen), &m_Fenster);

    const SEinzelFenster zweit = EinzelFensterOeffnen(m_Fenster, m_Vorlage);
    EXPECT_EQ(zweit.rahmen, erst.rahmen);
    EXPECT_FALSE(zweit.neu);
    EXPECT_EQ(m_Haupt.MdiArea()->subWindowList().size(), 1);
}

TEST_F(EinzelFensterTest, TheMainWindowsCommandStateIsTheGuard)
{
    TheDienste().Set<IHauptfenster>(&m_Haupt);
    EXPECT_TRUE(CEinzelRahmen::BefehlErlaubt(0));
    m_Haupt.lage.optimierung = true;
    EXPECT_FALSE(CEinzelRahmen::BefehlErlaubt(0));
    EXPECT_FALSE(HauptfensterErlaubt(0));
}

}  // namespace
