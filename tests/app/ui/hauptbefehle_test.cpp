// The main window's commands on the demo school as a planner reaches them:
// undo and the change list from a master-data mask, the lesson masks of the
// lessons menu, the buttons of a child window's own toolbar, and the file
// dialogs of saving and opening.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "document/befehle.h"
#include "document/ui/childframe.h"
#include "app/ui/hauptmenue.h"
#include "app/ui/mainframe.h"
#include "grid/spaltenbefehle.h"
#include "views/ui/spezialrahmen.h"
#include "grid/ui/spaltengrid.h"
#include "grid/ui/vsflexgridex.h"
#include "report/ui/druckereinrichtung.h"
#include "report/ui/druckgeraet.h"
#include "substitution/ui/vtrstatistikdlg.h"
#include "document/ui/toolbarex.h"
#include "document/vorlagen.h"
#include "base/texttabelle.h"
#include "grid/ui/aenderungsdlg.h"
#include "grid/ui/vsflexgrid.h"
#include "input/ui/zeitwform.h"
#include "input/ui/zeitwunschminut.h"
#include "input/ui/zitwugrid.h"
#include "model/aenderungsliste.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "model/minuteneinstellungen.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/untliste.h"
#include "substitution/tavero.h"
#include "model/zeitraster.h"
#include "settings/ui/assistent.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskeunt.h"
#include "views/ui/grid.h"
#include "views/ui/maskengrid.h"
#include "support/anwendung_testplattform.h"
#include "document/hdoc.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"
#include "support/ui/demoprogramm.h"
#include "support/ui/programmstart.h"
#include "planning/planningbefehle.h"
#include "substitution/substitutionbefehle.h"
#include "views/viewsbefehle.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRueckgaengig = befehl::kRueckgaengig;          // Bearbeiten > Rückgängig
constexpr int kHauptfaecherProTag = 12033;  // a number column of the class mask
constexpr int kWochenstunden = 12112;
constexpr int kKurzname = 12001;       // the weekly periods of a lesson

class HauptbefehleTest : public DemoProgrammTest {
protected:
    HauptbefehleTest() : DemoProgrammTest("hauptbefehle") {}
    void SetUp() override
    {
        DemoProgrammTest::SetUp();
        TheAenderungsListe().Clear();
    }
    void TearDown() override
    {
        TheAenderungsListe().Clear();
        DemoProgrammTest::TearDown();
    }

    // The grid of the active child window; null when it has none.
    CGrid* AktivesGrid() const
    {
        QMdiSubWindow* fenster = frame->MdiArea()->activeSubWindow();
        return fenster != nullptr ? fenster->findChild<CGrid*>() : nullptr;
    }

    // The grid column that shows the field.
    static int Spalte(const CGrid& grid, int feldId)
    {
        for (int spalte = 0; spalte < grid.Gitter().GetCols(); ++spalte) {
            if (const CFeld* feld = grid.GetSpaltenFeld(spalte); feld != nullptr && feld->m_nId == feldId) return spalte;
        }
        return -1;
    }

    // Types a text into a cell of the grid as its editor leaves it.
    static void Eingeben(CGrid& grid, int zeile, int spalte, const std::string& text)
    {
        grid.Gitter().SetTextMatrix(zeile, spalte, text);
        grid.OnCellEdited(zeile, spalte);
    }

    // The menu item after its popup opened as the frame opens it.
    QAction* MenuePunkt(int befehl) const
    {
        QAction* aktion = frame->Menue().Aktion(befehl);
        if (aktion == nullptr) return nullptr;
        for (QObject* w : aktion->associatedObjects()) {
            if (auto* popup = qobject_cast<QMenu*>(w)) frame->Menue().PopupAktualisieren(*popup);
        }
        return aktion;
    }

    // Runs `pruefen` on the modal dialog the action opens, then closes it.
    template <class Dialog>
    static bool ImDialog(const std::function<void()>& oeffnen, const std::function<void(Dialog&)>& pruefen)
    {
        bool gesehen = false;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
                gesehen = true;
                pruefen(*dialog);
                dialog->reject();
            }
        });
        oeffnen();
        return gesehen;
    }

};

TEST_F(HauptbefehleTest, UndoTakesBackTheNewestMaskChangeAndTheChangeListFollows)
{
    // The edit menu offers the undo with its text and key, but nothing is
    // there to take back yet.
    QAction* undo = MenuePunkt(kRueckgaengig);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->text().toStdString(), LinguaText(8011, 1) + "\t" + LinguaText(1657, 2) + "+Z");
    EXPECT_FALSE(undo->isEnabled());
    frame->LeistenAktualisieren();
    QAction* liste = frame->Leiste(0)->ButtonAktion(befehl::kAenderungsListe);
    ASSERT_NE(liste, nullptr);
    EXPECT_FALSE(liste->isEnabled());

    ASSERT_TRUE(frame->OnBefehl(befehl::kStammKlassen));
    QApplication::processEvents();
    CGrid* grid = AktivesGrid();
    ASSERT_NE(grid, nullptr);
    CMaske* maske = grid->GetMaske();
    ASSERT_NE(maske, nullptr);
    const int spalte = Spalte(*grid, kHauptfaecherProTag);
    ASSERT_GE(spalte, 0);
    const int zeile = grid->Gitter().GetFixedRows();
    ASSERT_NE(maske->ZeilenElement(zeile), nullptr);
    const std::string vorher = grid->Gitter().GetTextMatrix(zeile, spalte);
    const std::string neu = vorher == "7" ? "8" : "7";

    Eingeben(*grid, zeile, spalte, neu);
    ASSERT_EQ(TheAenderungsListe().GetEintraege().size(), 1U);
    EXPECT_EQ(TheAenderungsListe().GetEintraege().front()->m_strNeu, neu);
    EXPECT_TRUE(MenuePunkt(kRueckgaengig)->isEnabled());
    frame->LeistenAktualisieren();
    EXPECT_TRUE(liste->isEnabled());

    // Ctrl+Z in the mask takes the change back: the rows, filled again from
    // the class, show the old value.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(TheAenderungsListe().GetEintraege().empty());
    EXPECT_EQ(grid->Gitter().GetTextMatrix(zeile, spalte), vorher);
    grid->RefillRows(0);
    EXPECT_EQ(grid->Gitter().GetTextMatrix(zeile, spalte), vorher);
    frame->LeistenAktualisieren();
    EXPECT_FALSE(liste->isEnabled());

    // Two changes: the button opens the list with both, newest first.
    Eingeben(*grid, zeile, spalte, "11");
    Eingeben(*grid, zeile, spalte, "12");
    frame->LeistenAktualisieren();
    ASSERT_TRUE(liste->isEnabled());
    const bool gesehen = ImDialog<CAenderungsDlg>([liste] { liste->trigger(); }, [](CAenderungsDlg& dialog) {
        EXPECT_EQ(dialog.Grid().GetRows(), 3);
        EXPECT_EQ(dialog.Grid().GetTextMatrix(1, 4), "12");
        EXPECT_EQ(dialog.Grid().GetTextMatrix(2, 4), "11");
        // The field is named by the mask's heading of it.
        EXPECT_FALSE(dialog.Grid().GetTextMatrix(1, 2).empty());
    });
    EXPECT_TRUE(gesehen);
    // The command itself, from the menu path, takes back the newest.
    EXPECT_TRUE(frame->OnBefehl(kRueckgaengig));
    EXPECT_EQ(grid->Gitter().GetTextMatrix(zeile, spalte), "11");
}

TEST_F(HauptbefehleTest, UndoGivesARenamedClassItsNameBack)
{
    ASSERT_TRUE(frame->OnBefehl(befehl::kStammKlassen));
    QApplication::processEvents();
    CGrid* grid = AktivesGrid();
    ASSERT_NE(grid, nullptr);
    const int spalte = Spalte(*grid, kKurzname);
    ASSERT_GE(spalte, 0);
    const int zeile = grid->Gitter().GetFixedRows();
    CElement* klasse = grid->GetMaske()->ZeilenElement(zeile);
    ASSERT_NE(klasse, nullptr);
    const std::string name = klasse->m_strName;
    Eingeben(*grid, zeile, spalte, "Neu9z");
    ASSERT_EQ(klasse->m_strName, "Neu9z");
    EXPECT_TRUE(frame->OnBefehl(kRueckgaengig));
    EXPECT_EQ(klasse->m_strName, name);
    EXPECT_TRUE(TheAenderungsListe().GetEintraege().empty());
}

TEST_F(HauptbefehleTest, UndoTakesBackALessonMaskChange)
{
    ASSERT_TRUE(frame->OnBefehl(befehl::kUntKlassen));
    QApplication::processEvents();
    CGrid* grid = AktivesGrid();
    ASSERT_NE(grid, nullptr);
    const int spalte = Spalte(*grid, kWochenstunden);
    ASSERT_GE(spalte, 0);
    const int zeile = grid->Gitter().GetFixedRows();
    const std::string vorher = grid->Gitter().GetTextMatrix(zeile, spalte);
    const std::string neu = vorher == "1" ? "2" : "1";
    Eingeben(*grid, zeile, spalte, neu);
    ASSERT_EQ(TheAenderungsListe().GetEintraege().size(), 1U);
    ASSERT_EQ(grid->Gitter().GetTextMatrix(zeile, spalte), neu);
    ASSERT_TRUE(frame->Menue().Anzeige(kRueckgaengig, frame->BefehlsLage()).enabled);
    EXPECT_TRUE(frame->OnBefehl(kRueckgaengig));
    QApplication::processEvents();
    EXPECT_TRUE(TheAenderungsListe().GetEintraege().empty());
    grid->RefillRows(0);
    EXPECT_EQ(grid->Gitter().GetTextMatrix(zeile, spalte), vorher);
}

TEST_F(HauptbefehleTest, TheMenusOpenTheLessonMasksAndTheCurriculumAndReductionReasonMasks)
{
    struct Fall {
        int befehl;
        char art;
        std::uint16_t typ;
    };
    for (const auto& [befehl, art, typ] : {Fall{30011, 'K', masktyp::kUn}, Fall{30012, 'L', masktyp::kUn},
                                           Fall{30034, 'S', masktyp::kSd}, Fall{30256, 'E', masktyp::kSd}}) {
        QAction* punkt = MenuePunkt(befehl);
        ASSERT_NE(punkt, nullptr) << befehl;
        EXPECT_TRUE(punkt->isEnabled()) << befehl;
        punkt->trigger();
        QApplication::processEvents();
        CGrid* grid = AktivesGrid();
        ASSERT_NE(grid, nullptr) << befehl;
        ASSERT_NE(grid->GetMaske(), nullptr);
        EXPECT_EQ(grid->GetMaske()->GetTyp(), typ) << befehl;
        EXPECT_EQ(grid->GetMaske()->GetArt(), art) << befehl;
        // A row for each element and one for a new entry.
        EXPECT_GT(grid->Gitter().GetRows(), grid->Gitter().GetFixedRows()) << befehl;
    }
    // The user toolbars' buttons of the two commands and of the
    // master-data masks are there too.
    frame->MdiArea()->closeAllSubWindows();
    for (const int alias : {35186, 35189, 35190, 35196, 35197}) {
        EXPECT_TRUE(frame->Menue().Anzeige(alias, frame->BefehlsLage()).enabled) << alias;
    }
}

TEST_F(HauptbefehleTest, SubstitutionPlanningBeginsEndsAndOpensItsWindowsFromTheMenu)
{
    const auto waehlen = [this](int befehl) {
        QAction* punkt = MenuePunkt(befehl);
        if (punkt == nullptr || !punkt->isEnabled()) return false;
        punkt->trigger();
        QApplication::processEvents();
        return true;
    };
    ASSERT_TRUE(waehlen(befehl::kVtrBeginn));  // Vertretungsplanung > Beginn
    EXPECT_TRUE(TheTavero().m_bVtrModus);
    EXPECT_TRUE(frame->BefehlsLage().vertretungsModus);
    // Without a window set of its own yet, it opens the calendar, the
    // absences and the substitutions.
    for (const char* klasse : {"CChildFrameKalender", "CChildFrameAbsenz", "CChildFrameVtr"})
        EXPECT_NE(CSpezialRahmen::Offen(klasse), nullptr) << klasse;
    // Commands that change the timetable are greyed in substitution planning.
    EXPECT_FALSE(frame->Menue().Anzeige(befehl::kOptimierung, frame->BefehlsLage()).enabled);

    struct Fall {
        int befehl;
        const char* rahmen;
        std::uint16_t typ;
    };
    for (const auto& [befehl, klasse, typ] : {Fall{befehl::kAbsenzen, "CChildFrameAbsenz", masktyp::kAb},
                                              Fall{befehl::kVertretungen, "CChildFrameVtr", masktyp::kVt},
                                              Fall{befehl::kVeranstaltungen, "CChildFrameVA", masktyp::kWv}}) {
        ASSERT_TRUE(waehlen(befehl)) << befehl;
        CSpezialRahmen* rahmen = CSpezialRahmen::Offen(klasse);
        ASSERT_NE(rahmen, nullptr) << befehl;
        EXPECT_EQ(frame->MdiArea()->activeSubWindow(), rahmen) << befehl;
        const CGrid* grid = rahmen->findChild<CGrid*>();
        ASSERT_NE(grid, nullptr) << befehl;
        ASSERT_NE(grid->GetMaske(), nullptr) << befehl;
        EXPECT_EQ(grid->GetMaske()->GetTyp(), typ) << befehl;
    }
    // A second choice brings the absences window back instead of a second one.
    const auto anzahl = frame->MdiArea()->subWindowList().size();
    ASSERT_TRUE(waehlen(befehl::kAbsenzen));
    EXPECT_EQ(frame->MdiArea()->subWindowList().size(), anzahl);
    EXPECT_EQ(frame->MdiArea()->activeSubWindow(), CSpezialRahmen::Offen("CChildFrameAbsenz"));

    // The overview of the substitution views and the planning dialog of
    // substitution planning.
    ASSERT_TRUE(waehlen(befehl::kVtrAnsichten));
    QMdiSubWindow* uebersicht = frame->MdiArea()->activeSubWindow();
    ASSERT_NE(uebersicht, nullptr);
    EXPECT_EQ(uebersicht->windowTitle(), QStringLiteral("Vertretung"));
    ASSERT_TRUE(waehlen(befehl::kVtrPlanungsdialog));
    EXPECT_NE(CSpezialRahmen::Offen("CChildFrameVPdlg"), nullptr);

    // The toolbar's switch ends substitution planning, and begins it again.
    ASSERT_TRUE(frame->OnBefehl(30113));
    EXPECT_FALSE(TheTavero().m_bVtrModus);
    EXPECT_TRUE(frame->Menue().Anzeige(befehl::kOptimierung, frame->BefehlsLage()).enabled);
    ASSERT_TRUE(frame->OnBefehl(30113));
    EXPECT_TRUE(TheTavero().m_bVtrModus);
    ASSERT_TRUE(waehlen(befehl::kVtrBeenden));  // Beenden
    EXPECT_FALSE(TheTavero().m_bVtrModus);

    // The teachers' reductions open in their own frame outside substitution
    // planning too.
    ASSERT_TRUE(waehlen(30253));
    CSpezialRahmen* reduktion = CSpezialRahmen::Offen("CChildFrameAnrechnung");
    ASSERT_NE(reduktion, nullptr);
    const CGrid* grid = reduktion->findChild<CGrid*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetMaske()->GetTyp(), masktyp::kLR);
}

TEST_F(HauptbefehleTest, ColumnWidthsFitTheActiveGridAndTheLessonMaskShowsItsSumRow)
{
    // A grid with column settings fits its own columns.
    ASSERT_TRUE(frame->OnBefehl(30188));
    QApplication::processEvents();
    QMdiSubWindow* alle = frame->MdiArea()->activeSubWindow();
    auto* spalten = alle != nullptr ? alle->findChild<CSpaltenGrid*>() : nullptr;
    ASSERT_NE(spalten, nullptr);
    CVSFlexGridEx& g = spalten->GetGrid();
    ASSERT_GT(g.GetCols(), 2);
    g.SetCol(1);
    g.SetColWidth(1, 60);
    ASSERT_TRUE(frame->OnBefehl(befehl::kSpalteEinpassen));
    EXPECT_GT(g.GetColWidth(1), 60);
    alle->close();

    // A mask's grid: every column to its texts, the widths kept as the mask's.
    ASSERT_TRUE(frame->OnBefehl(befehl::kUntKlassen));
    QApplication::processEvents();
    CGrid* grid = AktivesGrid();
    ASSERT_NE(grid, nullptr);
    const int spalte = Spalte(*grid, kWochenstunden);
    ASSERT_GE(spalte, 0);
    grid->Gitter().SetColWidth(spalte, 30);
    ASSERT_TRUE(frame->OnBefehl(befehl::kAlleSpaltenEinpassen));
    const int breite = grid->Gitter().GetColWidth(spalte);
    EXPECT_GT(breite, 30);
    const CFeld* feld = grid->GetMaske()->GetMask0()->FindFeldById(kWochenstunden);
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->m_nBreite, breite);
    // Without the headings a column may become narrower than its heading.
    ASSERT_TRUE(frame->OnBefehl(befehl::kAlleSpaltenOhneKopf));
    EXPECT_LE(grid->Gitter().GetColWidth(spalte), breite);

    // The sum row under the heading, on and off again.
    auto* unt = dynamic_cast<CMaskeUnt*>(grid->GetMaske());
    ASSERT_NE(unt, nullptr);
    const int fest = grid->Gitter().GetFixedRows();
    ASSERT_TRUE(frame->OnBefehl(befehl::kSummenzeile));
    EXPECT_TRUE(unt->m_bSummenzeile);
    EXPECT_EQ(grid->Gitter().GetFixedRows(), fest + 1);
    ASSERT_TRUE(frame->OnBefehl(befehl::kSummenzeile));
    EXPECT_FALSE(unt->m_bSummenzeile);
    EXPECT_EQ(grid->Gitter().GetFixedRows(), fest);
}

TEST_F(HauptbefehleTest, ThePrinterSetUpChoosesThePageOfEveryPrintJob)
{
    ASSERT_EQ(NeuerDrucker(QStringLiteral("x.pdf"))->pageLayout().orientation(), QPageLayout::Portrait);
    QTimer wache;
    bool gesehen = false;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        gesehen = true;
        wache.stop();
        if (auto* quer = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"))) quer->click();
        dialog->accept();
    });
    wache.start(10);
    ASSERT_TRUE(frame->OnBefehl(befehl::kDruckereinrichtung));
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(NeuerDrucker(QStringLiteral("x.pdf"))->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(MessDrucker()->pageLayout().orientation(), QPageLayout::Landscape);
    DruckerEinrichtungVergessen();
    EXPECT_EQ(NeuerDrucker(QStringLiteral("x.pdf"))->pageLayout().orientation(), QPageLayout::Portrait);
}

TEST_F(HauptbefehleTest, TheSubstitutionStatisticsListTheTeachersAndAnEmptyStoredPlanChangesNothing)
{
    const CElListe* lehrer = TheDaten().GetListe('L');
    ASSERT_NE(lehrer, nullptr);
    int gezaehlt = 0;  // the teachers that are no placeholders ("?...")
    for (int i = 0; i < lehrer->GetSize(); ++i) gezaehlt += lehrer->GetAt(i)->m_strName.starts_with('?') ? 0 : 1;
    ASSERT_GT(gezaehlt, 10);
    for (const int befehl : {30165, 35302}) {
        const bool gesehen = ImDialog<CVtrStatistikDlg>([&] { ASSERT_TRUE(frame->OnBefehl(befehl)); },
                                                        [&](CVtrStatistikDlg& dialog) {
                                                            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vertretungsstatistik"));
                                                            EXPECT_EQ(dialog.Grid().GetRows(), gezaehlt + 1);
                                                            EXPECT_EQ(dialog.Grid().GetTextMatrix(0, 1), "Vertretungen");
                                                        });
        EXPECT_TRUE(gesehen) << befehl;
    }
    // No optimisation ran: the stored plans are empty and the timetable stays.
    const auto belegung = [] {
        std::vector<int> belegt;
        for (const CUnt* unt : TheUntListe().m_apPlanListe) {
            for (const CUntStd& std : unt->m_aStd) belegt.push_back(std.m_nStunde);
        }
        return belegt;
    };
    const std::vector<int> vorher = belegung();
    ASSERT_TRUE(frame->OnBefehl(30268));
    ASSERT_TRUE(frame->OnBefehl(30277));
    EXPECT_EQ(belegung(), vorher);
}

TEST_F(HauptbefehleTest, AChildWindowsOwnToolbarRunsItsCommands)
{
    // The overview of the master-data views shows the chosen view with its
    // toolbar button.
    ASSERT_TRUE(frame->OnBefehl(befehl::kStammdatenAnsichten));
    QApplication::processEvents();
    auto* uebersicht = qobject_cast<CChildFrame*>(frame->MdiArea()->activeSubWindow());
    ASSERT_NE(uebersicht, nullptr);
    auto* liste = uebersicht->findChild<CMaskenGrid*>();
    ASSERT_NE(liste, nullptr);
    ASSERT_NE(uebersicht->GetToolBar(), nullptr);
    QAction* zeigen = uebersicht->GetToolBar()->ButtonAktion(32034);
    ASSERT_NE(zeigen, nullptr);
    frame->LeistenAktualisieren();
    EXPECT_TRUE(zeigen->isEnabled());
    const qsizetype vorher = frame->MdiArea()->subWindowList().size();
    zeigen->trigger();
    QApplication::processEvents();
    EXPECT_EQ(frame->MdiArea()->subWindowList().size(), vorher + 1);
    CGrid* grid = AktivesGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetMaske()->GetTyp(), masktyp::kSd);

    // The mask's own bar: its new-entry button goes to the new-entry row.
    auto* maske = qobject_cast<CChildFrame*>(frame->MdiArea()->activeSubWindow());
    ASSERT_NE(maske, nullptr);
    ASSERT_NE(maske->GetToolBar(), nullptr);
    frame->LeistenAktualisieren();
    QAction* neu = maske->GetToolBar()->ButtonAktion(32021);
    ASSERT_NE(neu, nullptr);
    EXPECT_TRUE(neu->isEnabled());
    grid->Gitter().SetRow(grid->Gitter().GetFixedRows());
    neu->trigger();
    EXPECT_EQ(grid->Gitter().GetRow(), grid->Gitter().GetRows() - 1);
    // The time requests of the mask's element open from its bar.
    QAction* zeitwuensche = maske->GetToolBar()->ButtonAktion(32022);
    ASSERT_NE(zeitwuensche, nullptr);
    EXPECT_TRUE(zeitwuensche->isEnabled());
    // The class's substitution time grid is the form's.
    QAction* zeitraster = maske->GetToolBar()->ButtonAktion(32056);
    ASSERT_NE(zeitraster, nullptr);
    EXPECT_TRUE(zeitraster->isEnabled());
}

TEST_F(HauptbefehleTest, SaveAsProposesTheDataFileInItsFolderUnderGermanTitles)
{
    const bool gesehen = ImDialog<QFileDialog>([this] { frame->OnFileSaveAs(); }, [this](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Speichern unter");
        EXPECT_EQ(dialog.directory().absolutePath().toStdString(), schule.parent_path().string());
        ASSERT_FALSE(dialog.selectedFiles().isEmpty());
        EXPECT_EQ(dialog.selectedFiles().front().toStdString(), schule.string());
        // Qt's own texts of the dialog speak German too.
        if (auto* knoepfe = dialog.findChild<QDialogButtonBox*>()) {
            EXPECT_EQ(knoepfe->button(QDialogButtonBox::Cancel)->text().toStdString(), "Abbrechen");
        }
    });
    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(ImDialog<QFileDialog>([this] { frame->OnBefehl(befehl::kOeffnen); }, [](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Öffnen");
    }));
}

}  // namespace

// The time-request button of a class mask opens the class's time requests,
// in the minute timetable its blocked spans.
TEST_F(HauptbefehleTest, TheTimeRequestButtonOpensTheWindowOfItsMode)
{
    ASSERT_TRUE(frame->OnBefehl(befehl::kStammKlassen));
    QApplication::processEvents();
    auto* maske = qobject_cast<CChildFrame*>(frame->MdiArea()->activeSubWindow());
    ASSERT_NE(maske, nullptr);
    ASSERT_NE(maske->GetToolBar(), nullptr);
    QAction* knopf = maske->GetToolBar()->ButtonAktion(32022);
    ASSERT_NE(knopf, nullptr);
    frame->LeistenAktualisieren();
    knopf->trigger();
    QApplication::processEvents();
    QMdiSubWindow* fenster = frame->MdiArea()->activeSubWindow();
    ASSERT_NE(fenster, maske);
    const auto* grid = fenster->findChild<CZitWuGrid*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->Element(), nullptr);
    EXPECT_EQ(grid->Element()->m_cArt, 'K');
    EXPECT_EQ(grid->Grid().GetRows(), TheZeitraster().GetTage() + 1);
    // The armed pen's button shows checked until the pen is disarmed.
    auto* zeitwunschRahmen = qobject_cast<CChildFrame*>(fenster);
    ASSERT_NE(zeitwunschRahmen, nullptr);
    QAction* minusZwei = zeitwunschRahmen->GetToolBar()->ButtonAktion(32027);
    QAction* minusEins = zeitwunschRahmen->GetToolBar()->ButtonAktion(32026);
    ASSERT_NE(minusZwei, nullptr);
    ASSERT_NE(minusEins, nullptr);
    frame->LeistenAktualisieren();
    minusZwei->trigger();
    EXPECT_TRUE(minusZwei->isChecked());
    minusEins->trigger();
    EXPECT_FALSE(minusZwei->isChecked());
    EXPECT_TRUE(minusEins->isChecked());
    minusEins->trigger();
    EXPECT_FALSE(minusEins->isChecked());

    TheMinutenEinstellungen().m_bMinutenModus = true;
    frame->MdiArea()->setActiveSubWindow(maske);
    QApplication::processEvents();
    knopf->trigger();
    QApplication::processEvents();
    TheMinutenEinstellungen().m_bMinutenModus = false;
    const auto* minuten = frame->MdiArea()->activeSubWindow()->findChild<CZeitwunschMinut*>();
    ASSERT_NE(minuten, nullptr);
    EXPECT_EQ(minuten->Art(), 'K');
    EXPECT_EQ(frame->MdiArea()->activeSubWindow()->windowTitle(), "Sperrungen des Elementes");
    // Block mode shows checked on its button.
    auto* minutenRahmen = qobject_cast<CHorixMDIChildWnd*>(frame->MdiArea()->activeSubWindow());
    ASSERT_NE(minutenRahmen, nullptr);
    QAction* sperren = minutenRahmen->GetToolBar()->ButtonAktion(32028);
    ASSERT_NE(sperren, nullptr);
    frame->LeistenAktualisieren();
    sperren->trigger();
    EXPECT_TRUE(minuten->SperrModus());
    EXPECT_TRUE(sperren->isChecked());
    sperren->trigger();
    EXPECT_FALSE(sperren->isChecked());
}

// The time-request window of a class switches its class by the name field,
// the up-down control and the class made current elsewhere.
TEST_F(HauptbefehleTest, TheTimeRequestWindowSwitchesByNameSpinAndTheCurrentClass)
{
    const CElListe* klassen = TheDaten().GetListe('K');
    ASSERT_NE(klassen, nullptr);
    std::vector<CElement*> liste;
    for (int i = 0; i < klassen->GetSize(); ++i) {
        if (CElement* k = klassen->GetAt(i); k != nullptr && !k->IsGeloescht()) liste.push_back(k);
    }
    ASSERT_GE(liste.size(), 3U);
    TheDaten().SetAktElement(liste[0]);
    ASSERT_TRUE(frame->OnBefehl(befehl::kStammKlassen));
    QApplication::processEvents();
    auto* maske = qobject_cast<CChildFrame*>(frame->MdiArea()->activeSubWindow());
    ASSERT_NE(maske, nullptr);
    frame->LeistenAktualisieren();
    maske->GetToolBar()->ButtonAktion(32022)->trigger();
    QApplication::processEvents();
    QMdiSubWindow* fenster = frame->MdiArea()->activeSubWindow();
    auto* grid = fenster->findChild<CZitWuGrid*>();
    auto* form = fenster->findChild<CZeitwForm*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(grid->Element(), liste[0]);

    QLineEdit* name = form->Edit(12001);
    name->setText(QString::fromStdString(liste[2]->m_strName));
    name->setModified(true);
    emit name->editingFinished();
    EXPECT_EQ(grid->Element(), liste[2]);
    EXPECT_EQ(name->text().toStdString(), liste[2]->m_strName);
    name->setText(QStringLiteral("gibtsnicht"));
    name->setModified(true);
    emit name->editingFinished();
    EXPECT_EQ(grid->Element(), liste[2]);  // no such class: the window stays
    EXPECT_EQ(name->text().toStdString(), liste[2]->m_strName);

    auto* zurueck = form->findChild<QToolButton*>(QStringLiteral("12146.-1"));
    ASSERT_NE(zurueck, nullptr);
    zurueck->click();
    EXPECT_EQ(grid->Element(), liste[1]);

    // Another window makes a class current: the window follows, unless
    // its view is fixed.
    TheDaten().SetAktElement(liste[0]);
    TheDaten().UpdateAllViews(4);
    EXPECT_EQ(grid->Element(), liste[0]);
    EXPECT_EQ(name->text().toStdString(), liste[0]->m_strName);
}

// A lesson's time-request window opened from a class's lesson window steps
// that window's lessons.
TEST_F(HauptbefehleTest, ALessonsTimeRequestWindowStepsItsLessonWindow)
{
    ASSERT_TRUE(frame->OnBefehl(befehl::kUntKlassen));
    QApplication::processEvents();
    CGrid* untGrid = AktivesGrid();
    ASSERT_NE(untGrid, nullptr);
    auto* untMaske = dynamic_cast<CMaskeUnt*>(untGrid->GetMaske());
    ASSERT_NE(untMaske, nullptr);
    if (untMaske->GetAktUnt() == nullptr) GTEST_SKIP() << "the class has no lessons";
    ASSERT_TRUE(frame->OnBefehl(32022));
    QApplication::processEvents();
    QMdiSubWindow* fenster = frame->MdiArea()->activeSubWindow();
    auto* grid = fenster->findChild<CZitWuGrid*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->IstUnterricht());
    const CUnt* erster = untMaske->GetAktUnt();
    EXPECT_EQ(grid->Unterricht(), erster);
    auto* form = fenster->findChild<CZeitwForm*>();
    ASSERT_NE(form, nullptr);
    form->findChild<QToolButton*>(QStringLiteral("12146.1"))->click();
    EXPECT_NE(untMaske->GetAktUnt(), erster);
    EXPECT_EQ(grid->Unterricht(), untMaske->GetAktUnt());
    EXPECT_EQ(form->Edit(12001)->text().toInt(), untMaske->GetAktUnt()->m_nNummer);
}

TEST_F(HauptbefehleTest, ANewSchoolOpensTheSetUpWizardOnItsDefaults)
{
    CNachfrageFake fragen;  // the Light-mode question of a new school answers No
    fragen.antwort = kNachfrageNein;
    bool assistent = false;
    int stunden = 0;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<CAssistent*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        assistent = true;
        // The new school's defaults stand when it opens.
        stunden = TheZeitraster().GetStunden();
        dialog->reject();
        wache.stop();
    });
    wache.start(10);
    ASSERT_TRUE(frame->OnBefehl(CMainFrame::kDateiNeu));
    EXPECT_TRUE(assistent);
    EXPECT_EQ(stunden, 60);  // 6 days of 10 periods
    // The Light-mode question follows the wizard.
    EXPECT_EQ(fragen.fragen.size(), 1U);
}
