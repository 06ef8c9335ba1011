// The main window's menus of both program modes, its toolbars and its
// status bar, offscreen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "app/befehle.h"
#include "app/hauptleisten.h"
#include "app/menues.h"
#include "app/ui/hauptmenue.h"
#include "app/ui/mainframe.h"
#include "app/ui/toolbarex.h"
#include "base/happ.h"
#include "base/inidatei.h"
#include "base/progmodus.h"

namespace {

class MainFrameMenueTest : public ::testing::Test {
protected:
    MainFrameMenueTest() { app.SetupSettingsStores(std::nullopt); }
    ~MainFrameMenueTest() override { CProgModus::SetLightModus(false); }

    // Opens every popup below `menu` as the frame does before it shows and
    // collects the command items.
    static void Oeffnen(CMainFrame& frame, QMenu& menu, std::vector<QAction*>& befehle)
    {
        frame.Menue().PopupAktualisieren(menu);
        for (QAction* aktion : menu.actions()) {
            if (aktion->menu() != nullptr) Oeffnen(frame, *aktion->menu(), befehle);
            else if (!aktion->isSeparator() && aktion->isVisible()) befehle.push_back(aktion);
        }
    }

    static std::vector<QAction*> AlleBefehle(CMainFrame& frame)
    {
        std::vector<QAction*> befehle;
        for (QAction* oben : frame.menuBar()->actions()) {
            if (oben->menu() != nullptr) Oeffnen(frame, *oben->menu(), befehle);
        }
        return befehle;
    }

    CHApp app;
};

TEST_F(MainFrameMenueTest, BothMenusAreLabelledFromTheTextTable)
{
    for (const bool light : {false, true}) {
        CProgModus::SetLightModus(light);
        CMainFrame frame(app);
        const int id = light ? menue::kLight : menue::kVoll;
        EXPECT_EQ(frame.Menue().MenueId(), id);
        EXPECT_EQ(frame.menuBar()->actions().size(), static_cast<qsizetype>(Hauptmenue(id).size()));
        for (const QAction* oben : frame.menuBar()->actions()) {
            EXPECT_TRUE(oben->text().contains('&')) << oben->text().toStdString();
        }
        const std::vector<QAction*> befehle = AlleBefehle(frame);
        ASSERT_FALSE(befehle.empty());
        for (const QAction* aktion : befehle) {
            const int nr = aktion->data().toInt();
            // A command outside the command table (the Light menu's 30081,
            // whose popup the Import/Export composition labels) keeps its number.
            if (FindeBefehl(nr) != nullptr) {
                EXPECT_NE(aktion->text(), QString::number(nr)) << "item " << nr << " has no text";
            }
            if (IstBefehlOffen(nr)) {
                EXPECT_FALSE(aktion->isEnabled()) << nr;
            }
        }
        // The File popup gets "Mailen..." outside Light mode only.
        EXPECT_EQ(frame.Menue().Aktion(befehl::kMailen) != nullptr, !light);
        // No document: saving is not offered, opening is.
        ASSERT_NE(frame.Menue().Aktion(befehl::kOeffnen), nullptr);
        EXPECT_TRUE(frame.Menue().Aktion(befehl::kOeffnen)->isEnabled());
        if (QAction* speichern = frame.Menue().Aktion(befehl::kSpeichern)) {
            EXPECT_FALSE(speichern->isEnabled());
        }
        // The recent files follow their hidden anchor in the File popup.
        ASSERT_NE(frame.DateiMenu(), nullptr);
        const QList<QAction*> datei = frame.DateiMenu()->actions();
        const qsizetype anker = datei.indexOf(frame.Menue().LetzteDateienAnker());
        ASSERT_GE(anker, 0);
        EXPECT_EQ(datei.value(anker + 1)->data().toInt(), CMainFrame::kErsteLetzteDatei);
    }
}

TEST_F(MainFrameMenueTest, ToolbarsFollowTheModeAndKeepTheirState)
{
    {
        CMainFrame frame(app);
        CToolBarEx* haupt = frame.Leiste(0);
        ASSERT_NE(haupt, nullptr);
        EXPECT_EQ(haupt->Basis().GetStateKey(), "TB_MAINFRAME");
        EXPECT_EQ(haupt->ButtonAktion(30284), nullptr);
        EXPECT_EQ(haupt->ButtonAktion(leiste::kPeriodenCombo), nullptr);  // one period
        ASSERT_NE(haupt->ButtonAktion(30106), nullptr);
        CToolBarEx* kurs = frame.LeisteVonBefehl(leiste::kKursplanung);
        ASSERT_NE(kurs, nullptr);
        EXPECT_FALSE(kurs->isHidden());
        EXPECT_TRUE(frame.LeisteVonBefehl(leiste::kVertretung)->isHidden());
        EXPECT_TRUE(frame.LeisteVonBefehl(leiste::kAbteilungen)->isHidden());

        // The command toggles the bar and stores its state.
        EXPECT_TRUE(frame.OnBefehl(leiste::kKursplanung));
        EXPECT_TRUE(kurs->isHidden());
        EXPECT_EQ(app.GetSettingInt("Toolbars", "TB_KURSPLANUNG", 1, 2), 0);
        frame.OnBefehl(leiste::kKursplanung);
        EXPECT_EQ(app.GetSettingInt("Toolbars", "TB_KURSPLANUNG", 0, 2), 1);

        // A customised order survives the next start.
        kurs->Basis().MoveButton(2, 0);
        kurs->Basis().ToolbarChanged();
        ASSERT_TRUE(kurs->SaveState(ToolbarDatei()));
    }
    app.WriteSettingInt("Toolbars", "AnzUserBars", 2, 2);
    app.WriteSettingString("TB_USER1", "Name", "Meine", 2);
    CProgModus::SetLightModus(true);
    CMainFrame frame(app);
    EXPECT_EQ(frame.LeisteVonBefehl(leiste::kKursplanung)->Basis().Buttons().front(), 30108);
    EXPECT_TRUE(frame.LeisteVonBefehl(leiste::kKursplanung)->isHidden());
    EXPECT_TRUE(frame.LeisteVonBefehl(leiste::kFenstergruppen)->isHidden());
    EXPECT_EQ(frame.Leiste(0)->ButtonAktion(30106), nullptr);
    ASSERT_EQ(frame.Benutzerleisten().size(), 2U);
    EXPECT_EQ(frame.Benutzerleisten()[0]->Basis().GetDisplayName(), "TB_USER0");
    EXPECT_EQ(frame.Benutzerleisten()[1]->Basis().GetDisplayName(), "Meine");
    EXPECT_EQ(frame.Benutzerleisten()[1]->Basis().GetBarId(), leiste::kErsteBenutzer + 1);
    EXPECT_EQ(static_cast<QMainWindow&>(frame).createPopupMenu(), nullptr);  // no bar menu in Light mode
}

TEST_F(MainFrameMenueTest, TheLightCommandSwitchesMenuAndToolbars)
{
    CMainFrame frame(app);
    ASSERT_TRUE(frame.OnBefehl(befehl::kLightModus));
    EXPECT_TRUE(CProgModus::IsLightModus());
    EXPECT_EQ(frame.Menue().MenueId(), menue::kLight);
    EXPECT_EQ(frame.Leiste(0)->ButtonAktion(30106), nullptr);
    EXPECT_TRUE(frame.LeisteVonBefehl(leiste::kKursplanung)->isHidden());
    EXPECT_NE(frame.DateiMenu(), nullptr);
    frame.OnBefehl(befehl::kLightModus);
    EXPECT_FALSE(CProgModus::IsLightModus());
    EXPECT_EQ(frame.Menue().MenueId(), menue::kVoll);
    EXPECT_NE(frame.Leiste(0)->ButtonAktion(30106), nullptr);
    EXPECT_FALSE(frame.LeisteVonBefehl(leiste::kKursplanung)->isHidden());
}

TEST_F(MainFrameMenueTest, StatusBarAndClosingStoreTheirSettings)
{
    CMainFrame frame(app);
    for (const int indicator : CMainFrame::kStatusPanes) ASSERT_NE(frame.StatusPane(indicator), nullptr);
    EXPECT_FALSE(frame.StatusPane(30086)->isEnabled());  // no read-only document
    frame.OnBefehl(befehl::kStatusleiste);
    EXPECT_TRUE(frame.statusBar()->isHidden());
    EXPECT_EQ(frame.GetStatusbarHoehe(), 0);
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(app.GetSettingInt("Settings", "ShowStatusbar", 1, 1), 0);
    EXPECT_FALSE(ToolbarDatei().GetString("Toolbar", "State").empty());
}

}  // namespace
