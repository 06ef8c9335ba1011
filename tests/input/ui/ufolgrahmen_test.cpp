// The lesson sequences window as the main frame opens it: print and
// preview ask the grid print choices, then print the sequences of the kind
// as a list under the kind's text (all of them for a single selected cell,
// the selected block otherwise).

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QTimer>

#include "app/ui/mainframe.h"
#include "input/ui/ufolgrahmen.h"
#include "input/fenster_ufolg.h"
#include "document/hdoc.h"
#include "grid/ui/griddruckdlg.h"
#include "grid/ui/vsflexgrid.h"
#include "input/ufolgdruck.h"
#include "input/ui/ufolgansicht.h"
#include "support/fixture.h"
#include "support/folgschule.h"
#include "support/listenzeilen.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"

namespace {

class UFolgRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        m_Schule = fixture::BaueSchule();
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        TheUFolgFenster().m_aDruck = {};
        TheUFolgFenster().m_nModus = 0;
        m_Umfeld.manager->CloseAllDocuments();
        fixture::Leeren();
    }
    [[nodiscard]] CChildFrameUfolg* Offen() const
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) {
            if (auto* uf = qobject_cast<CChildFrameUfolg*>(rahmen)) return uf;
        }
        return nullptr;
    }
    // Runs the print with the print dialog answered; the lines of every
    // printed report come back.
    std::vector<std::string> Drucken(CChildFrameUfolg& rahmen, bool annehmen, bool& gedruckt)
    {
        QTimer::singleShot(0, [annehmen] {
            if (auto* dialog = qobject_cast<CGridDruckDlg*>(QApplication::activeModalWidget()))
                annehmen ? dialog->accept() : dialog->reject();
        });
        std::vector<std::string> zeilen;
        gedruckt = false;
        rahmen.m_fnBerichtAusgabe = [&](CBericht& bericht, bool) {
            gedruckt = true;
            bericht.Erstellen();
            EXPECT_EQ(bericht.m_strTitel, "Gleichzeitiger Unterricht");
            zeilen = ListenZeilen(bericht, 5);
            bericht.Reset();
        };
        rahmen.Drucken(false);
        return zeilen;
    }

    CVorlagenTestUmfeld m_Umfeld{"ufolgrahmen_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
};

TEST_F(UFolgRahmenTest, PrintListsTheSequencesOfTheKindInTheChosenRange)
{
    CUnt& u1 = folgschule::NeuerUnt(31, 2, {m_Schule.k1a});
    CUnt& u2 = folgschule::NeuerUnt(32, 2, {m_Schule.k1b});
    folgschule::NeueFolge("A", '2', {&u1, &u2}).m_nGleichzeitig = 2;
    folgschule::NeueFolge("B", '2', {&u2}).m_nGleichzeitig = 1;
    folgschule::NeueFolge("F", '3', {&u1});
    ASSERT_TRUE(m_Frame.OnBefehl(30094));
    QApplication::processEvents();
    CChildFrameUfolg* rahmen = Offen();
    ASSERT_TRUE(rahmen != nullptr && rahmen->GetForm() != nullptr);
    CVSFlexGrid& g = rahmen->findChild<CUFolgGrid*>()->Grid();
    ASSERT_EQ(g.GetTextMatrix(2, 0), "B");

    // A single selected cell: every sequence of the kind, name and hours
    // fixed in front of the lesson columns; not the spare row.
    g.ZelleWaehlen(1, 2);
    bool gedruckt = false;
    EXPECT_EQ(Drucken(*rahmen, true, gedruckt),
              (std::vector<std::string>{"A|2|31|32|", "B|1|32||"}));
    EXPECT_TRUE(gedruckt);
    EXPECT_EQ(TheUFolgFenster().m_aDruck[CFensterUFolg::kSpaltenJeSeite], 9999);

    // A block prints the block; behind the fixed columns none are printed.
    g.Select(1, 3, 2, 4);
    EXPECT_EQ(Drucken(*rahmen, true, gedruckt), (std::vector<std::string>{"32||||", "||||"}));

    // A cancelled dialog prints nothing.
    EXPECT_TRUE(Drucken(*rahmen, false, gedruckt).empty());
    EXPECT_FALSE(gedruckt);
}

TEST(UFolgBericht, WideRangePrintsInBlocksOfTheColumnsPerPage)
{
    const std::vector<std::vector<std::string>> zellen{
        {"Name", "Block", "U-Nr", "U-Nr", "U-Nr", "U-Nr"},
        {"A", "5", "1", "2", "3", ""},
        {"B", "2", "4", "", "", ""},
    };
    UFolgDruckZahlen zahlen{};
    zahlen[CFensterUFolg::kSpaltenJeSeite] = 2;
    zahlen[CFensterUFolg::kFixJedeSeite] = 1;
    CUFolgBericht bericht("Fixe Fachfolge", zellen, UFolgDruckBereich(1, 1, 1, 1, 4, 6), zahlen, '3');
    bericht.Erstellen();
    EXPECT_EQ(bericht.GetLayout().fixSpalten, 1);
    EXPECT_EQ(bericht.m_nFixSpalten, 1);  // the name repeats on every page
    // Blocks of two columns from the block column on, the name in front.
    EXPECT_EQ(ListenZeilen(bericht, 3),
              (std::vector<std::string>{"A|5|1", "B|2|4", "A|2|3", "B||", "A||", "B||"}));
    bericht.Reset();

    // The name only on the first page without the choice.
    zahlen[CFensterUFolg::kFixJedeSeite] = 0;
    CUFolgBericht einmal("Fixe Fachfolge", zellen, UFolgDruckBereich(1, 1, 1, 1, 4, 6), zahlen, '3');
    einmal.Erstellen();
    EXPECT_EQ(einmal.m_nFixSpalten, 0);
    einmal.Reset();
}

}  // namespace
