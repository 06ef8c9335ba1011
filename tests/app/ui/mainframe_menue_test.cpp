// The main window's menus of both program modes, its toolbars and its
// status bar, offscreen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QLabel>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "app/dbbefehle.h"
#include "document/befehle.h"
#include "document/hauptleisten.h"
#include "app/menues.h"
#include "app/ui/hauptmenue.h"
#include "app/ui/menue_erwartet.h"
#include "document/toolbartexte.h"
#include "app/ui/mainframe.h"
#include "app/ui/shellmodule.h"
#include "base/modulliste.h"
#include "base/programm.h"
#include "document/ui/toolbarex.h"
#include "base/happ.h"
#include "base/inidatei.h"
#include "base/progmodus.h"
#include "document/hdoc.h"
#include "document/hdocansicht.h"
#include "document/hdocumgebung.h"
#include "interfaces/austria/austriabefehle.h"
#include "support/testenv.h"
#include "model/daten.h"
#include "model/minuteneinstellungen.h"
#include "courses/coursesbefehle.h"
#include "publishing/publishingbefehle.h"

namespace {

class MainFrameMenueTest : public ::testing::Test {
protected:
    // The toolbar file starts and ends empty: the tests store bar states.
    MainFrameMenueTest()
    {
        app.SetupSettingsStores(std::nullopt);
        std::filesystem::remove(ToolbarDatei().Datei());
    }
    ~MainFrameMenueTest() override
    {
        CProgModus::SetLightModus(false);
        std::filesystem::remove(ToolbarDatei().Datei());
    }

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

    // The built menu as text: every entry depth first with its number, label
    // and whether it is enabled; separators as "--".
    static void Schreiben(CMainFrame& frame, QMenu& menu, int tiefe, std::string& text)
    {
        frame.Menue().PopupAktualisieren(menu);
        for (QAction* aktion : menu.actions()) {
            if (!aktion->isVisible()) continue;
            text += std::string(static_cast<std::size_t>(tiefe) * 2, ' ');
            if (aktion->isSeparator()) {
                text += "--\n";
            } else if (aktion->menu() != nullptr) {
                text += aktion->menu()->title().toStdString() + "\n";
                Schreiben(frame, *aktion->menu(), tiefe + 1, text);
            } else {
                text += std::to_string(aktion->data().toInt()) + " " + aktion->text().toStdString() +
                        (aktion->isEnabled() ? "" : " (off)") + "\n";
            }
        }
    }

    // Opens every popup below `menu` twice in a row: the labels stay.
    static void ZweimalGleich(CMainFrame& frame, QMenu& menu)
    {
        frame.Menue().PopupAktualisieren(menu);
        QStringList vorher;
        for (const QAction* aktion : menu.actions()) vorher << (aktion->menu() ? aktion->menu()->title() : aktion->text());
        frame.Menue().PopupAktualisieren(menu);
        for (qsizetype i = 0; i < menu.actions().size(); ++i) {
            const QAction* aktion = menu.actions().at(i);
            EXPECT_EQ((aktion->menu() ? aktion->menu()->title() : aktion->text()).toStdString(), vorher.value(i).toStdString());
            if (aktion->menu() != nullptr) ZweimalGleich(frame, *aktion->menu());
        }
    }

    // The access letter of a label (upper case), 0 when it has none.
    static QChar Taste(const QString& text)
    {
        const qsizetype und = text.indexOf('&');
        return und >= 0 && und + 1 < text.size() ? text.at(und + 1).toUpper() : QChar();
    }

    // Entries of one popup that share an access letter while the later one
    // has a letter left that no entry before it took, and sub-menus that show
    // a bare number.
    static void DoppelteTasten(const QMenu& menu, std::vector<std::string>& fehler)
    {
        std::map<QChar, const QAction*> vergeben;
        const auto text = [](const QAction& a) { return a.menu() != nullptr ? a.menu()->title() : a.text(); };
        for (const QAction* aktion : menu.actions()) {
            if (aktion->isSeparator() || !aktion->isVisible()) continue;
            const QChar taste = Taste(text(*aktion));
            if (!taste.isNull()) {
                const auto [it, neu] = vergeben.emplace(taste, aktion);
                const QString beschriftung = text(*aktion).section('\t', 0, 0);
                const bool frei = std::ranges::any_of(beschriftung, [&vergeben](QChar c) {
                    return c.isLetterOrNumber() && !vergeben.contains(c.toUpper());
                });
                if (!neu && frei)
                    fehler.push_back((menu.title() + ": " + text(*it->second) + " / " + text(*aktion)).toStdString());
            }
            if (aktion->menu() != nullptr) {
                if (NurZahl(aktion->menu()->title())) fehler.push_back("untitled " + aktion->menu()->title().toStdString());
                DoppelteTasten(*aktion->menu(), fehler);
            }
        }
    }

    // A label that is nothing but a number: a text missing from the table.
    static bool NurZahl(QString text)
    {
        text = text.section('\t', 0, 0).remove('&');
        bool zahl = false;
        text.toInt(&zahl);
        return zahl;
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
            EXPECT_FALSE(NurZahl(aktion->text())) << "item " << nr << " shows " << aktion->text().toStdString();
            if (IstBefehlOffen(nr)) {
                EXPECT_FALSE(aktion->isEnabled()) << nr;
            }
        }
        // Every popup title comes from the text table or its placeholder, and
        // no two entries of a popup (sub-menus included) share an access key.
        std::vector<std::string> doppelt;
        std::map<QChar, QString> oben;
        for (const QAction* popup : frame.menuBar()->actions()) {
            ASSERT_NE(popup->menu(), nullptr);
            EXPECT_TRUE(oben.emplace(Taste(popup->text()), popup->text()).second) << popup->text().toStdString();
            DoppelteTasten(*popup->menu(), doppelt);
        }
        EXPECT_TRUE(doppelt.empty()) << ::testing::PrintToString(doppelt);
        // Opening a popup again gives every entry the same label.
        for (const QAction* oben : frame.menuBar()->actions()) ZweimalGleich(frame, *oben->menu());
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

// The menus of both modes as built before the commands moved to their
// modules' records: numbers, labels, separators, order and enabling.
TEST_F(MainFrameMenueTest, BothMenusAreBuiltAsRecorded)
{
    std::string text;
    for (const bool light : {false, true}) {
        CProgModus::SetLightModus(light);
        CMainFrame frame(app);
        text += "menu " + std::to_string(frame.Menue().MenueId()) + "\n";
        for (QAction* oben : frame.menuBar()->actions()) {
            text += "  " + oben->text().toStdString() + "\n";
            Schreiben(frame, *oben->menu(), 2, text);
        }
    }
    EXPECT_EQ(text, kMenueErwartet);
}

TEST_F(MainFrameMenueTest, EveryCommandIsHandledListedAsNotBuiltOrLeftToTheView)
{
    // The interface modules register the windows' openers and the folders'
    // commands, as the program loads them after building the main window.
    CModulListe module(TheDienste());
    module.Laden(ShellModule());
    CMainFrame frame(app);
    // The active view or child frame handles these; the main frame has no
    // handler of its own. The recent files run their own entries.
    const std::set<int> ansicht{30000, 30001, 30002, 30003, befehl::kErweitertesEinfuegen, 34112, befehl::kKopieren, befehl::kAusschneiden, befehl::kEinfuegen, befehl::kDrucken, befehl::kSeitenansicht,
                                befehl::kLetzteDatei};
    for (const SBefehl& zeile : Befehlstabelle()) {
        for (int id = zeile.id; id <= zeile.idBis; ++id) {
            const int ziel = zeile.aliasVon != 0 ? zeile.aliasVon : id;
            const bool erklaert = frame.Befehlsweg().HatHandler(ziel) || IstBefehlOffen(ziel) ||
                                  zeile.ohneHandler || ansicht.contains(ziel);
            EXPECT_TRUE(erklaert) << "command " << id << " has no handler and is not listed";
            EXPECT_FALSE(frame.Befehlsweg().HatHandler(ziel) && IstBefehlOffen(ziel)) << id << " is built and listed";
        }
    }
    // The user administration does nothing, but is taken.
    EXPECT_TRUE(frame.OnBefehl(befehl::kAngemeldeteBenutzer));
    EXPECT_FALSE(frame.OnBefehl(befehl::kUpisRapLight));
}

TEST_F(MainFrameMenueTest, DynamicRangesListTheEntriesOfTheirSource)
{
    SetDynamischeEintraege([](int von, int bis) {
        std::vector<std::pair<int, std::string>> eintraege;
        if (von == 91 && bis == 99) eintraege = {{91, "Kla-A"}, {92, "Leh-B"}};
        return eintraege;
    });
    CMainFrame frame(app);
    const std::vector<QAction*> befehle = AlleBefehle(frame);
    std::map<int, std::string> dynamisch;
    for (const QAction* aktion : befehle) {
        const int id = aktion->data().toInt();
        if (id >= 61 && id <= 99) dynamisch.emplace(id, aktion->text().toStdString());
    }
    EXPECT_EQ(dynamisch, (std::map<int, std::string>{{91, "Kla-A"}, {92, "Leh-B"}}));
    // Opening again gives the entries once.
    AlleBefehle(frame);
    EXPECT_EQ(std::ranges::count_if(AlleBefehle(frame), [](const QAction* a) { return a->data().toInt() == 91; }), 1);
    SetDynamischeEintraege({});
}

TEST_F(MainFrameMenueTest, ToolbarsFollowTheModeAndKeepTheirState)
{
    {
        CMainFrame frame(app);
        CToolBarEx* haupt = frame.Leiste(0);
        ASSERT_NE(haupt, nullptr);
        EXPECT_EQ(haupt->Basis().GetStateKey(), "TB_MAINFRAME");
        EXPECT_EQ(haupt->ButtonAktion(30284), nullptr);
        EXPECT_EQ(ButtonTipp(30284), "Unterrichtseinheiten");
        EXPECT_EQ(haupt->ButtonAktion(leiste::kPeriodenCombo), nullptr);  // one period
        ASSERT_NE(haupt->ButtonAktion(befehl::kAenderungsListe), nullptr);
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
    EXPECT_EQ(frame.LeisteVonBefehl(leiste::kKursplanung)->Basis().Buttons().front(), befehl::kBandMatrixBefehl);
    EXPECT_TRUE(frame.LeisteVonBefehl(leiste::kKursplanung)->isHidden());
    EXPECT_TRUE(frame.LeisteVonBefehl(leiste::kFenstergruppen)->isHidden());
    EXPECT_EQ(frame.Leiste(0)->ButtonAktion(befehl::kAenderungsListe), nullptr);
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
    EXPECT_EQ(frame.Leiste(0)->ButtonAktion(befehl::kAenderungsListe), nullptr);
    EXPECT_TRUE(frame.LeisteVonBefehl(leiste::kKursplanung)->isHidden());
    EXPECT_NE(frame.DateiMenu(), nullptr);
    frame.OnBefehl(befehl::kLightModus);
    EXPECT_FALSE(CProgModus::IsLightModus());
    EXPECT_EQ(frame.Menue().MenueId(), menue::kVoll);
    EXPECT_NE(frame.Leiste(0)->ButtonAktion(befehl::kAenderungsListe), nullptr);
    EXPECT_FALSE(frame.LeisteVonBefehl(leiste::kKursplanung)->isHidden());
    // The help file follows the menu.
    frame.SetHilfedatei("/programm/HORIXS.HLP");
    frame.OnBefehl(befehl::kLightModus);
    EXPECT_EQ(frame.Hilfedatei(), "/programm/HORIXSL.HLP");
    frame.OnBefehl(befehl::kLightModus);
    EXPECT_EQ(frame.Hilfedatei(), "/programm/HORIXS.HLP");
}

TEST_F(MainFrameMenueTest, WindowCommandsTileCascadeAndLineUpTheMinimised)
{
    CMainFrame frame(app);
    frame.show();
    QMdiArea& bereich = *frame.MdiArea();
    std::vector<QMdiSubWindow*> fenster;
    for (int i = 0; i < 3; ++i) {
        fenster.push_back(bereich.addSubWindow(new QWidget));
        fenster.back()->show();
    }
    const QRect flaeche = bereich.viewport()->rect();
    ASSERT_TRUE(frame.OnBefehl(befehl::kFensterUntereinander));
    for (std::size_t i = 0; i < fenster.size(); ++i) {
        EXPECT_EQ(fenster[i]->width(), flaeche.width()) << i;
        if (i > 0) {
            EXPECT_EQ(fenster[i]->y(), fenster[i - 1]->geometry().bottom() + 1) << i;
        }
    }
    EXPECT_EQ(fenster.back()->geometry().bottom(), flaeche.bottom());

    fenster[2]->showMinimized();
    frame.OnBefehl(befehl::kFensterNebeneinander);
    EXPECT_EQ(fenster[0]->height(), flaeche.height());
    EXPECT_EQ(fenster[0]->width() + fenster[1]->width(), flaeche.width());
    EXPECT_EQ(fenster[1]->x(), fenster[0]->geometry().right() + 1);

    frame.OnBefehl(befehl::kFensterAnordnen);
    EXPECT_EQ(fenster[2]->geometry().bottom(), flaeche.bottom());
    EXPECT_EQ(fenster[2]->x(), flaeche.left());

    frame.OnBefehl(befehl::kFensterUeberlappend);
    EXPECT_NE(fenster[0]->pos(), fenster[1]->pos());
    EXPECT_EQ(frame.KindZahl(), 3);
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

TEST_F(MainFrameMenueTest, ClosingDuringAnOptimisationIsRefusedAfterTheSettingsAreWritten)
{
    struct COptimierungLaeuft final : IHDocUmgebung {
        [[nodiscard]] bool IsOptimierungAktiv() const override { return true; }
    } laeuft;
    IHDocUmgebung* vorher = SetHDocUmgebung(&laeuft);
    testenv::Meldungen().Clear();
    CMainFrame frame(app);
    frame.OnBefehl(befehl::kStatusleiste);
    EXPECT_FALSE(frame.close());
    SetHDocUmgebung(vorher);
    const auto& boxen = testenv::Meldungen().boxes;
    ASSERT_EQ(boxen.size(), 2U);
    EXPECT_EQ(boxen[0].text, "Optimierung läuft; Verarbeitung nicht möglich.");
    EXPECT_EQ(boxen[1].text, "Während der Optimierung darf das Fenster nicht geschlossen werden");
    EXPECT_EQ(app.GetSettingInt("Settings", "ShowStatusbar", 1, 1), 0);
    EXPECT_FALSE(frame.OnBefehl(30189));  // a command not built does nothing
}

TEST_F(MainFrameMenueTest, TheUpdateMessageReachesTheViewsOnlyWithADocument)
{
    struct CAnsicht final : IHDocAnsicht {
        void OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/) override { hints.push_back(hint); }
        std::vector<std::uint32_t> hints;
    } ansicht;
    CMainFrame frame(app);
    EXPECT_EQ(frame.OnUpdateViews(0, 0x2000), 0);  // no document: nothing
    {
        CHDoc doc;
        doc.AddView(&ansicht);
        // The settings object's message to every window reaches the frame.
        TheDaten().BroadcastUpdateMsg(0x2000);
        frame.OnUpdateViews(1, 0x40);  // the course data, not a view hint
        doc.RemoveView(&ansicht);
    }
    EXPECT_EQ(ansicht.hints, std::vector<std::uint32_t>{0x2000});
}

TEST_F(MainFrameMenueTest, AMinimisedWindowKeepsItsStoredSizeAtExit)
{
    app.WriteSettingString("Settings", "WinSize", "10,20,810,620", 1);
    CMainFrame frame(app);
    frame.showMinimized();
    ASSERT_TRUE(frame.isMinimized());
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(app.GetSettingInt("Settings", "WinState", 0, 1), 2);
    EXPECT_EQ(app.GetSettingString("Settings", "WinSize", "", 1), "10,20,810,620");
}

TEST_F(MainFrameMenueTest, TheModePaneShowsTheMinuteTimetable)
{
    CMainFrame frame(app);
    EXPECT_FALSE(frame.StatusPane(30105)->isEnabled());
    TheMinutenEinstellungen().m_bMinutenModus = true;
    frame.StatusleisteAktualisieren();
    TheMinutenEinstellungen().m_bMinutenModus = false;
    EXPECT_TRUE(frame.StatusPane(30105)->isEnabled());
    EXPECT_EQ(frame.StatusPane(30105)->text(), "Minut");
    EXPECT_FALSE(frame.StatusPane(30083)->isEnabled());  // one period: no period name
}

}  // namespace
