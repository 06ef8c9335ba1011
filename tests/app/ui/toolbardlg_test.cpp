// The toolbar list of the main frame: showing and hiding bars, making,
// renaming and deleting user toolbars, offscreen.
#include "app/ui/toolbardlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "base/standardbefehle.h"
#include "document/hauptleisten.h"
#include "app/ui/mainframe.h"
#include "document/ui/toolbarex.h"
#include "base/happ.h"
#include "base/inidatei.h"
#include "base/progmodus.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"

namespace {

using LeistenDlg = CToolbarDlg;

class ToolbarDlgTest : public ::testing::Test {
protected:
    // Every test starts and ends without stored toolbars.
    ToolbarDlgTest()
    {
        app.SetupSettingsStores(std::nullopt);
        std::filesystem::remove(ToolbarDatei().Datei());
    }
    ~ToolbarDlgTest() override
    {
        std::filesystem::remove(ToolbarDatei().Datei());
        CProgModus::SetLightModus(false);
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
    }

    // Runs the name dialog the next action opens with the typed name and
    // OK; `zweimal`: the first OK is expected to be refused, then Cancel.
    void Benennen(const std::string& name, bool abgelehnt = false)
    {
        QTimer::singleShot(0, [this, name, abgelehnt] {
            auto* dlg = qobject_cast<CDlgNewUserToolbar*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            vorschlag = dlg->NamenFeld().text().toStdString();
            titel = dlg->windowTitle().toStdString();
            dlg->NamenFeld().setText(QString::fromStdString(name));
            dlg->accept();
            EXPECT_EQ(dlg->isVisible(), abgelehnt);
            if (abgelehnt) dlg->reject();
        });
    }

    static std::vector<std::string> Namen(const LeistenDlg& dlg)
    {
        std::vector<std::string> namen;
        for (int i = 0; i < dlg.Liste().rowCount(); ++i) namen.push_back(dlg.Liste().item(i, 1)->text().toStdString());
        return namen;
    }

    static int Zeile(const LeistenDlg& dlg, const std::string& name)
    {
        for (int i = 0; i < dlg.Liste().rowCount(); ++i) {
            if (dlg.Liste().item(i, 1)->text().toStdString() == name) return i;
        }
        return -1;
    }

    CHApp app;
    CNachfrageFake fragen;
    std::string vorschlag;
    std::string titel;
};

}  // namespace

TEST_F(ToolbarDlgTest, NewToolbarsShowTheirFirstButtonAndComeBackAfterARestart)
{
    int zusatz = 0;
    {
        CMainFrame frame(app);
        LeistenDlg dlg(frame);
        EXPECT_EQ(dlg.windowTitle().toStdString(), "Anpassen der Symbolleisten");
        EXPECT_EQ(dlg.Knopf(LeistenDlg::kIdNeu).text().toStdString(), "Neu");
        EXPECT_EQ(dlg.Knopf(1).text().toStdString(), "Schließen");
        const std::vector<std::string> standard = Namen(dlg);
        ASSERT_FALSE(standard.empty());
        EXPECT_EQ(standard.front(), "Hauptsymbolleiste");

        Benennen("Meine Leiste");
        dlg.Knopf(LeistenDlg::kIdNeu).click();
        EXPECT_EQ(vorschlag, "Benutzerdefiniert0");
        EXPECT_EQ(titel, "Neue Symbolleiste");
        ASSERT_EQ(frame.Benutzerleisten().size(), 1U);
        CToolBarEx& neu = *frame.Benutzerleisten().front();
        EXPECT_EQ(neu.Basis().GetBarId(), 59476);
        EXPECT_EQ(neu.Basis().GetStateKey(), "TB_USER0");
        EXPECT_EQ(neu.Basis().Buttons(), std::vector<int>{35186});
        EXPECT_FALSE(neu.isHidden());
        // The new toolbar is the current row: it can be renamed and deleted.
        EXPECT_EQ(dlg.Liste().currentRow(), Zeile(dlg, "Meine Leiste"));
        EXPECT_TRUE(dlg.Knopf(LeistenDlg::kIdUmbenennen).isEnabled());
        EXPECT_TRUE(dlg.Knopf(LeistenDlg::kIdLoeschen).isEnabled());
        // A standard toolbar can be neither.
        dlg.Liste().setCurrentCell(0, 1);
        EXPECT_FALSE(dlg.Knopf(LeistenDlg::kIdUmbenennen).isEnabled());
        EXPECT_FALSE(dlg.Knopf(LeistenDlg::kIdLoeschen).isEnabled());

        // The second proposal counts on; its buttons are chosen by hand.
        Benennen("Zweite");
        dlg.Knopf(LeistenDlg::kIdNeu).click();
        EXPECT_EQ(vorschlag, "Benutzerdefiniert1");
        CToolBarEx& zweite = *frame.Benutzerleisten().back();
        ASSERT_FALSE(zweite.Basis().AvailableButtons().empty());
        zusatz = zweite.Basis().AvailableButtons().back();
        ASSERT_TRUE(zweite.Basis().InsertByUser(1, zusatz));
        zweite.Basis().ToolbarChanged();
        ASSERT_TRUE(zweite.SaveState(ToolbarDatei()));
    }
    EXPECT_EQ(ToolbarDatei().GetInt("Toolbars", "AnzUserBars", -1), 2);
    CMainFrame frame(app);
    ASSERT_EQ(frame.Benutzerleisten().size(), 2U);
    EXPECT_EQ(frame.Benutzerleisten()[0]->Basis().GetDisplayName(), "Meine Leiste");
    EXPECT_EQ(frame.Benutzerleisten()[0]->Basis().Buttons(), std::vector<int>{35186});
    EXPECT_EQ(frame.Benutzerleisten()[1]->Basis().GetDisplayName(), "Zweite");
    EXPECT_EQ(frame.Benutzerleisten()[1]->Basis().Buttons(), (std::vector<int>{35186, zusatz}));
}

TEST_F(ToolbarDlgTest, NamesInUseAreRefusedAndRenamesSurviveARestart)
{
    {
        CMainFrame frame(app);
        LeistenDlg dlg(frame);
        Benennen("Eins");
        dlg.Knopf(LeistenDlg::kIdNeu).click();
        Benennen("Zwei");
        dlg.Knopf(LeistenDlg::kIdNeu).click();
        // A new toolbar with a name in use: refused, the dialog stays open.
        Benennen("Eins", true);
        dlg.Knopf(LeistenDlg::kIdNeu).click();
        ASSERT_EQ(fragen.fragen.size(), 1U);
        EXPECT_NE(fragen.fragen.back().text.find("existiert bereits"), std::string::npos);
        EXPECT_EQ(fragen.fragen.back().icon, 48);
        EXPECT_EQ(frame.Benutzerleisten().size(), 2U);

        // Confirming the unchanged name is refused too.
        dlg.Liste().setCurrentCell(Zeile(dlg, "Zwei"), 1);
        Benennen("Zwei", true);
        dlg.Knopf(LeistenDlg::kIdUmbenennen).click();
        EXPECT_EQ(vorschlag, "Zwei");
        EXPECT_EQ(titel, "Symbolleiste umbenennen");
        EXPECT_EQ(fragen.fragen.size(), 2U);

        // An empty name is accepted; the name of a standard toolbar too.
        Benennen("Hauptsymbolleiste");
        dlg.Knopf(LeistenDlg::kIdUmbenennen).click();
        EXPECT_EQ(frame.Benutzerleisten()[1]->Basis().GetDisplayName(), "Hauptsymbolleiste");
        EXPECT_EQ(frame.Benutzerleisten()[1]->windowTitle().toStdString(), "Hauptsymbolleiste");
        EXPECT_NE(Zeile(dlg, "Hauptsymbolleiste"), Zeile(dlg, "Eins"));
        dlg.Liste().setCurrentCell(Zeile(dlg, "Eins"), 1);
        Benennen("");
        dlg.Knopf(LeistenDlg::kIdUmbenennen).click();
        EXPECT_EQ(frame.Benutzerleisten()[0]->Basis().GetDisplayName(), "");
        EXPECT_EQ(fragen.fragen.size(), 2U);
    }
    CMainFrame frame(app);
    ASSERT_EQ(frame.Benutzerleisten().size(), 2U);
    EXPECT_EQ(frame.Benutzerleisten()[1]->Basis().GetDisplayName(), "Hauptsymbolleiste");
}

TEST_F(ToolbarDlgTest, DeletingAskesFirstAndRenumbersTheRest)
{
    {
        CMainFrame frame(app);
        LeistenDlg dlg(frame);
        for (const char* name : {"A", "B", "C"}) {
            Benennen(name);
            dlg.Knopf(LeistenDlg::kIdNeu).click();
        }
        frame.OnToolbarCommand(59478);  // C hidden
        dlg.FillGrid();
        dlg.Liste().setCurrentCell(Zeile(dlg, "A"), 1);
        // No keeps it.
        testenv::Meldungen().antwort = IDNO;
        dlg.Knopf(LeistenDlg::kIdLoeschen).click();
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
        EXPECT_NE(testenv::Meldungen().boxes.back().text.find("Symbolleiste löschen"), std::string::npos);
        EXPECT_NE(testenv::Meldungen().boxes.back().text.find('A'), std::string::npos);
        EXPECT_EQ(frame.Benutzerleisten().size(), 3U);
        testenv::Meldungen().antwort = IDYES;
        dlg.Knopf(LeistenDlg::kIdLoeschen).click();
        ASSERT_EQ(frame.Benutzerleisten().size(), 2U);
        EXPECT_EQ(Zeile(dlg, "A"), -1);
        // B and C move down to numbers 0 and 1, with their ids and sections.
        EXPECT_EQ(frame.Benutzerleisten()[0]->Basis().GetDisplayName(), "B");
        EXPECT_EQ(frame.Benutzerleisten()[0]->Basis().GetBarId(), 59476);
        EXPECT_EQ(frame.Benutzerleisten()[1]->Basis().GetStateKey(), "TB_USER1");
        EXPECT_EQ(frame.LeisteVonBefehl(59477), frame.Benutzerleisten()[1]);
        EXPECT_EQ(frame.LeisteVonBefehl(59478), nullptr);
        // A new one takes the next free number.
        Benennen("D");
        dlg.Knopf(LeistenDlg::kIdNeu).click();
        EXPECT_EQ(vorschlag, "Benutzerdefiniert2");
        EXPECT_EQ(frame.Benutzerleisten()[2]->Basis().GetBarId(), 59478);
    }
    CMainFrame frame(app);
    ASSERT_EQ(frame.Benutzerleisten().size(), 3U);
    EXPECT_EQ(frame.Benutzerleisten()[0]->Basis().GetDisplayName(), "B");
    EXPECT_EQ(frame.Benutzerleisten()[1]->Basis().GetDisplayName(), "C");
    EXPECT_TRUE(frame.Benutzerleisten()[1]->isHidden());
    EXPECT_EQ(frame.Benutzerleisten()[2]->Basis().GetDisplayName(), "D");
}

TEST_F(ToolbarDlgTest, TheCheckBoxShowsAndHidesAndTheBarCommandPreselects)
{
    CMainFrame frame(app);
    {
        LeistenDlg dlg(frame);
        Benennen("Eigene");
        dlg.Knopf(LeistenDlg::kIdNeu).click();
        const int zeile = Zeile(dlg, "Eigene");
        dlg.Liste().item(zeile, 0)->setCheckState(Qt::Unchecked);
        EXPECT_TRUE(frame.Benutzerleisten().front()->isHidden());
        dlg.Liste().item(zeile, 0)->setCheckState(Qt::Checked);
        EXPECT_FALSE(frame.Benutzerleisten().front()->isHidden());
        const int kurs = Zeile(dlg, frame.LeisteVonBefehl(leiste::kKursplanung)->Basis().GetDisplayName());
        dlg.Liste().item(kurs, 0)->setCheckState(Qt::Unchecked);
        EXPECT_TRUE(frame.LeisteVonBefehl(leiste::kKursplanung)->isHidden());
        EXPECT_EQ(ToolbarDatei().GetInt("Toolbars", "TB_KURSPLANUNG", -1), 0);
        dlg.Liste().item(kurs, 0)->setCheckState(Qt::Checked);
    }
    // The bar menu's customise commands open the list on their bar.
    for (const auto& [befehl, name] : {std::pair{befehl::kBenutzerleisteAnpassenErste, std::string("Eigene")},
                                       std::pair{befehl::kHauptleisteAnpassen, std::string("Hauptsymbolleiste")}}) {
        SCOPED_TRACE(befehl);
        std::string aktuell;
        QTimer::singleShot(0, [&aktuell] {
            auto* dlg = qobject_cast<LeistenDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            aktuell = dlg->Liste().item(dlg->Liste().currentRow(), 1)->text().toStdString();
            dlg->accept();
        });
        EXPECT_TRUE(frame.OnBefehl(befehl));
        EXPECT_EQ(aktuell, name);
    }
    // Light mode lists no user toolbars.
    CProgModus::SetLightModus(true);
    LeistenDlg light(frame);
    EXPECT_EQ(Zeile(light, "Eigene"), -1);
}

TEST_F(ToolbarDlgTest, AnEleventhToolbarIsRefused)
{
    CMainFrame frame(app);
    LeistenDlg dlg(frame);
    for (int i = 0; i < 10; ++i) {
        Benennen("L" + std::to_string(i));
        dlg.Knopf(LeistenDlg::kIdNeu).click();
    }
    ASSERT_EQ(frame.Benutzerleisten().size(), 10U);
    EXPECT_EQ(frame.Benutzerleisten().back()->Basis().GetBarId(), 59485);
    EXPECT_EQ(vorschlag, "Benutzerdefiniert9");
    dlg.Knopf(LeistenDlg::kIdNeu).click();  // no name dialog opens
    ASSERT_EQ(fragen.fragen.size(), 1U);
    EXPECT_NE(fragen.fragen.back().text.find("nicht mehr als 10"), std::string::npos);
    EXPECT_EQ(frame.Benutzerleisten().size(), 10U);
}
