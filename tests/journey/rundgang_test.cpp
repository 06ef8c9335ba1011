// The journey: what a planner does first, on the demo school, through the
// real main window and its menus. Each test walks one step (rundgang.h)
// and reads back what its windows show (pruefungen.h); the
// findings that wait for a part not built yet are listed in bekannt.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>
#include <string>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "app/ui/mainframe.h"
#include "base/standardbefehle.h"
#include "document/ui/mdichild.h"
#include "document/ui/toolbaranpassen.h"
#include "document/ui/toolbarex.h"
#include "document/vorlagen.h"
#include "calendar/kalender.h"
#include "calendar/ui/ferienansicht.h"
#include "calendar/ui/perfinansicht.h"
#include "calendar/ui/kalenderform.h"
#include "calendar/ui/kalendergrid.h"
#include "calendar/ui/schuljkalender_ferien.h"
#include "base/happ.h"
#include "base/land.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgrid.h"
#include "interfaces/other/ui/tlrdiagview.h"
#include "grid/ui/datumedit.h"
#include "grid/ui/vsflexgrid.h"
#include "grid/ui/vsflexgridex.h"
#include "input/ui/erfform.h"
#include "input/ui/unterrform.h"
#include "input/ui/stammdatgrid.h"
#include "input/ui/unteingabegrid.h"
#include "input/ui/zitwugrid.h"
#include "interfaces/germany/ui/mvstatabgleichdlg.h"
#include "interfaces/austria/ui/atmdlseiten.h"
#include "interfaces/austria/ui/atsheet.h"
#include "interfaces/germany/ui/mvstatdiagview.h"
#include "interfaces/other/ui/gbseiten.h"
#include "interfaces/other/ui/proecodiagview.h"
#include "journey/pruefungen.h"
#include "journey/rundgang_fixture.h"
#include "model/ferien.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "base/periodenzahl.h"
#include "substitution/absenz.h"
#include "substitution/paplan.h"
#include "substitution/tavero.h"
#include "substitution/ui/pagrid.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/gang.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "publishing/ui/webbuchung_fenster.h"
#include "rundgang/menuebefehl.h"
#include "rundgang/programmstart.h"
#include "rundgang/rundgang.h"
#include "substitution/ui/sjkalenderelem.h"
#include "support/anwendung_testplattform.h"
#include "support/dateidialogantwort.h"
#include "support/testenv.h"
#include "support/webserver_testserver.h"
#include "support/zellenpruefung.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"
#include "timetable/ui/stpdisview.h"
#include "views/ui/grid.h"
#include "values/ui/adressedlg.h"
#include "values/ui/estatlelistendlgs.h"
#include "views/ui/untlupe.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRueckgaengig = befehl::kRueckgaengig;  // Bearbeiten > Rückgängig
constexpr int kWiederholen = befehl::kWiederholen;   // Bearbeiten > Wiederholen

// The number after the label's text, -1 when no visible label starts with it.
int LabelZahl(QWidget& fenster, const QString& anfang)
{
    for (const QLabel* label : fenster.findChildren<QLabel*>()) {
        if (label->isVisible() && label->text().startsWith(anfang)) {
            bool zahl = false;
            const int wert = label->text().mid(anfang.size()).trimmed().toInt(&zahl);
            return zahl ? wert : -1;
        }
    }
    return -1;
}

// The count a grid shows left of the text; -1 when no grid shows the text.
int ZahlVor(QWidget& fenster, const std::string& text)
{
    for (CVSFlexGrid* grid : Grids(fenster)) {
        for (int z = 0; z < grid->GetRows(); ++z) {
            for (int s = 1; s < grid->GetCols(); ++s) {
                if (grid->GetTextMatrix(z, s) == text) return std::atoi(grid->GetTextMatrix(z, s - 1).c_str());
            }
        }
    }
    return -1;
}

// A transfer sheet with its pages; the shown page's own controls under
// their German texts, its page titles whole.
PruefenFn SheetSeite(int seiten, const QStringList& erwartet)
{
    return [seiten, erwartet](QWidget& fenster, CBefunde& befunde) {
        auto* reiter = fenster.findChild<QTabWidget*>();
        if (reiter == nullptr || reiter->count() != seiten) {
            befunde.push_back({befund::kFehlt, "the sheet does not show its " + std::to_string(seiten) + " pages"});
            return;
        }
        if (reiter->tabBar()->width() < reiter->tabBar()->sizeHint().width())
            befunde.push_back({befund::kText, "the page titles are cut off"});
        QStringList texte;
        for (const QWidget* w : reiter->currentWidget()->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            if (const auto* l = qobject_cast<const QLabel*>(w); l != nullptr && !l->text().isEmpty()) texte << l->text();
            if (const auto* k = qobject_cast<const QAbstractButton*>(w)) texte << k->text();
        }
        for (const QString& text : erwartet) {
            if (!texte.contains(text)) befunde.push_back({befund::kText, "missing " + text.toStdString() + " in " + texte.join('|').toStdString()});
        }
    };
}

// ---- master data ----

struct SMaske {
    const char* schritt;
    char art;
};

void PrintTo(const SMaske& maske, std::ostream* aus) { *aus << maske.schritt; }

class RundgangMaske : public Rundgang, public ::testing::WithParamInterface<SMaske> {};

TEST_P(RundgangMaske, ShowsEveryElementUnderItsHeader)
{
    const SMaske maske = GetParam();
    Gehen(maske.schritt, [&](QWidget& fenster, CBefunde& befunde) {
        const std::vector<CVSFlexGrid*> grids = Grids(fenster);
        if (grids.empty()) {
            befunde.push_back({befund::kFehlt, "no grid"});
        } else {
            PruefeZeilen(*grids.front(), Namen(maske.art), "the element grid", befunde);
        }
        // Classes, teachers, rooms, subjects and students are entered in the
        // element form above their grid.
        if (std::string_view("KLRFT").find(maske.art) == std::string_view::npos) return;
        const auto* form = fenster.findChild<CErfForm*>();
        if (form == nullptr || !form->isVisible()) {
            befunde.push_back({befund::kFehlt, "no element form"});
        } else if (!grids.empty() && form->mapTo(&fenster, QPoint()).y() >= grids.front()->mapTo(&fenster, QPoint()).y()) {
            befunde.push_back({befund::kFehlt, "the element form is not above the grid"});
        }
    });
    if (std::string_view(maske.schritt) == "klassen" && MenueEintrag(Frame(), kRueckgaengig) == nullptr) {
        Befund(maske.schritt, befund::kRueckgaengig, "the Edit menu has no undo item");
    }
    Melden();
}

// The time requests of a class from its mask's button: every day and
// period under the headers, the form in German words, a usable size.
TEST_F(Rundgang, TimeRequestsOfAClass)
{
    const std::string_view name = "zeitwuensche_klasse";
    Geprueft(name);
    Vorher("klassen");
    QMdiSubWindow* maske = Frame().MdiArea()->activeSubWindow();
    ASSERT_NE(maske, nullptr);
    Frame().OnBefehl(32022);
    QApplication::processEvents();
    QMdiSubWindow* fenster = Frame().MdiArea()->activeSubWindow();
    CBefunde& befunde = m_Befunde[std::string(name)];
    if (fenster == nullptr || fenster == maske) {
        befunde.push_back({befund::kMenue, "the time-request button opened no window"});
        Melden();
        return;
    }
    PruefeFenster(*fenster, befunde);
    const auto* grid = fenster->findChild<CZitWuGrid*>();
    if (grid == nullptr) {
        befunde.push_back({befund::kFehlt, "no time-request grid"});
    } else {
        const CZeitraster& raster = TheZeitraster();
        const CVSFlexGrid& zellen = grid->Grid();
        if (zellen.GetRows() != raster.GetTage() + 1) befunde.push_back({befund::kFehlt, "not every day has its row"});
        for (int tag = 1; tag <= raster.GetTage() && tag < zellen.GetRows(); ++tag) {
            if (zellen.GetTextMatrix(tag, 0).empty()) befunde.push_back({befund::kKopf, "a day row without its name"});
        }
        for (int periode = 1; periode <= raster.m_nStundenProTag && periode < zellen.GetCols(); ++periode) {
            if (zellen.GetTextMatrix(0, periode) != raster.GetStundenLabel(periode)) {
                befunde.push_back({befund::kKopf, "period " + std::to_string(periode) + " without its label"});
            }
        }
        if (zellen.GetTextMatrix(0, raster.m_nStundenProTag + 1) != "Tage") {
            befunde.push_back({befund::kKopf, "no whole-day column"});
        }
    }
    Melden();
}

// "Alle Stammdaten" shows every element of each kind its buttons choose.
TEST_F(Rundgang, AllMasterDataShowsEveryKind)
{
    Gehen("alle_stammdaten", [](QWidget& fenster, CBefunde& befunde) {
        auto* sicht = fenster.findChild<CStammdatGrid*>();
        if (sicht == nullptr) {
            befunde.push_back({befund::kFehlt, "no master-data grid"});
            return;
        }
        for (const char art : {'K', 'L', 'R', 'F', 'T'}) {
            sicht->ArtWaehlen(art);
            QApplication::processEvents();
            PruefeZeilen(sicht->GetGrid(), Namen(art), std::string("the rows of kind ") + art, befunde);
        }
        // The arrows of the special functions and of the settings offer
        // their menus.
        auto* rahmen = dynamic_cast<CHorixMDIChildWnd*>(&fenster);
        for (const int befehl : {CStammdatGrid::kIdSonderfunktionen, CStammdatGrid::kIdEinstellungen}) {
            const QAction* knopf = rahmen != nullptr && rahmen->GetToolBar() != nullptr
                                       ? rahmen->GetToolBar()->ButtonAktion(befehl)
                                       : nullptr;
            if (knopf == nullptr || knopf->menu() == nullptr || knopf->menu()->actions().isEmpty())
                befunde.push_back({befund::kMenue, "button " + std::to_string(befehl) + " has no drop-down menu"});
        }
        // 35166 customises the window's own toolbar.
        bool angepasst = false;
        QTimer::singleShot(0, [&angepasst] {
            if (auto* dialog = qobject_cast<CToolbarAnpassenDlg*>(QApplication::activeModalWidget())) {
                angepasst = true;
                dialog->reject();
            }
        });
        if (rahmen == nullptr || rahmen->BefehlFrei(CStammdatGrid::kIdToolbarAnpassen) != std::optional<bool>(true) ||
            !rahmen->BefehlAusfuehren(CStammdatGrid::kIdToolbarAnpassen) || !angepasst)
            befunde.push_back({befund::kMenue, "the toolbar cannot be customised"});
    });
    Melden();
}

// "Fixierter Unterricht" from the lesson menu: the display mode lists the
// lessons with a fixing and the share of them above the grid.
TEST_F(Rundgang, FixedLessonsShowTheirShare)
{
    Gehen("fixierter_unterricht", [](QWidget& fenster, CBefunde& befunde) {
        auto* sicht = fenster.findChild<CUnteingabeGrid*>();
        if (sicht == nullptr) {
            befunde.push_back({befund::kFehlt, "no grid of fixed lessons"});
            return;
        }
        const std::string anteil = sicht->AnteilLabel()->text().toStdString();
        if (!sicht->AnteilLabel()->isVisible() || !anteil.ends_with("% des Unterrichts ist fixiert")) {
            befunde.push_back({befund::kFehlt, "the share label shows \"" + anteil + "\""});
        }
        std::size_t fixiert = 0;
        for (const auto& unt : TheUntListe().Unterrichte()) {
            if (!unt->IsGeloescht() && (unt->HatFixeStd() || (unt->m_nFlags & CUnt::kFixiert) != 0)) ++fixiert;
        }
        if (sicht->Kern().Zeilen().size() < fixiert) {
            befunde.push_back({befund::kFehlt, "fewer rows than fixed lessons"});
        }
    });
    Melden();
}

// Two masks tiled, cascaded, one maximised and resized: each arrangement
// keeps the grids' rows and headers.
TEST_F(Rundgang, GridsKeepRowsAndHeaderWhenWindowsAreArranged)
{
    const std::string_view fenster = "fenster_anordnen";
    Geprueft(fenster);
    Vorher("klassen");
    Vorher("lehrer");
    // Behind a maximised window the others are not looked at.
    const auto pruefen = [&](const std::string& wie, bool nurAktiv = false) {
        QApplication::processEvents();
        CBefunde& befunde = m_Befunde[std::string(fenster)];
        for (QMdiSubWindow* kind : Frame().MdiArea()->subWindowList()) {
            if (nurAktiv && kind != Frame().MdiArea()->activeSubWindow()) continue;
            for (CVSFlexGrid* grid : Grids(*kind)) PruefeGrid(*grid, kind->windowTitle().toStdString() + " " + wie, befunde);
        }
    };
    for (const auto& [befehl, wie] : {std::pair{befehl::kFensterNebeneinander, "tiled"}, std::pair{befehl::kFensterUeberlappend, "cascaded"}}) {
        if (!MenueWaehlen(Frame(), befehl)) Befund(fenster, befund::kMenue, std::string(wie) + ": the menu item is grey");
        pruefen(wie);
    }
    QMdiSubWindow* aktiv = Frame().MdiArea()->activeSubWindow();
    ASSERT_NE(aktiv, nullptr);
    aktiv->showMaximized();
    pruefen("maximised", true);
    aktiv->showNormal();
    aktiv->resize(aktiv->width() + 150, aktiv->height() + 100);
    pruefen("resized", true);
    Melden();
}

// The planning dialog gives the main window's title back when it closes.
TEST_F(Rundgang, TitleAfterThePlanningDialog)
{
    const std::string_view fenster = "titel";
    Geprueft(fenster);
    const QString vorher = Frame().windowTitle();
    Vorher("planungsdialog");
    Frame().MdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    if (Frame().windowTitle() != vorher) {
        Befund(fenster, befund::kTitel, "the main window's title is \"" + Frame().windowTitle().toStdString() +
                                            "\" after the planning dialog closed, \"" + vorher.toStdString() + "\" before");
    }
    Melden();
}

INSTANTIATE_TEST_SUITE_P(Stammdaten, RundgangMaske,
                         ::testing::Values(SMaske{"klassen", 'K'}, SMaske{"lehrer", 'L'}, SMaske{"raeume", 'R'},
                                           SMaske{"faecher", 'F'}, SMaske{"studenten", 'T'}, SMaske{"abteilungen", 'M'},
                                           SMaske{"gaenge", 'H'}, SMaske{"beschreibungen", '='},
                                           SMaske{"absenzgruende", 'W'}),
                         [](const ::testing::TestParamInfo<SMaske>& info) { return std::string(info.param.schritt); });

TEST_F(Rundgang, LessonMaskOfAClass)
{
    // The lesson form stands above the lesson grid, the coupling lines of
    // the current lesson below it.
    Gehen("unterricht_klasse", [](QWidget& fenster, CBefunde& befunde) {
        const auto* form = fenster.findChild<CUnterrForm*>();
        const auto* lupe = fenster.findChild<CUntLupe*>();
        const auto* sicht = fenster.findChild<CGrid*>();
        if (sicht == nullptr || sicht->Gitter().GetRows() < 3) {
            befunde.push_back({befund::kFehlt, "the lesson grid lists no lesson"});
        }
        if (form == nullptr || !form->isVisible()) {
            befunde.push_back({befund::kFehlt, "no lesson form"});
        } else if (lupe == nullptr || !lupe->isVisible()) {
            befunde.push_back({befund::kFehlt, "no coupling-line pane"});
        } else if (form->mapTo(&fenster, QPoint()).y() >= lupe->mapTo(&fenster, QPoint()).y()) {
            befunde.push_back({befund::kFehlt, "the lesson form is not above the coupling lines"});
        } else if (lupe->GetUnt() != nullptr && lupe->Gitter().GetRows() < 3) {
            befunde.push_back({befund::kFehlt, "the current lesson shows no coupling line"});
        }
    });
    Melden();
}

// ---- timetables ----

class RundgangStundenplan : public Rundgang, public ::testing::WithParamInterface<const char*> {};

TEST_P(RundgangStundenplan, CellsShowTheirLessons)
{
    Vorher("optimierung");
    Gehen(GetParam(), [](QWidget& fenster, CBefunde& befunde) {
        auto* sicht = fenster.findChild<CStpDisView*>();
        if (sicht == nullptr) {
            befunde.push_back({befund::kZelle, "no timetable"});
        } else {
            PruefeStundenplan(*sicht, befunde);
        }
    });
    Melden();
}

INSTANTIATE_TEST_SUITE_P(Stundenplan, RundgangStundenplan,
                         ::testing::Values("stundenplan_klasse", "stundenplan_lehrer", "stundenplan_raum"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// ---- lesson edits keep the timetable whole ----

// The lessons each visible cell of a timetable shows: (row, column) -> the
// lessons' numbers.
std::map<std::pair<int, int>, std::vector<int>> GezeigtePerioden(CStpDisView& sicht)
{
    std::map<std::pair<int, int>, std::vector<int>> perioden;
    CStpLayout& layout = sicht.GetLayout();
    for (int z = 1; z <= layout.m_nZeilenProSeite; ++z) {
        for (int s = 1; s <= layout.m_nSpaltenProSeite; ++s) {
            const CStpZelle* zelle = layout.GetVisibleCell(z, s);
            if (zelle == nullptr) continue;
            for (const CUnt* unt : zelle->m_apUnt) {
                if (unt != nullptr) perioden[{z, s}].push_back(unt->m_nNummer);
            }
        }
    }
    return perioden;
}

// The cells in which the timetable shows the lesson.
int ZellenMit(const std::map<std::pair<int, int>, std::vector<int>>& perioden, int nummer)
{
    int anzahl = 0;
    for (const auto& [zelle, nummern] : perioden) {
        if (std::find(nummern.begin(), nummern.end(), nummer) != nummern.end()) ++anzahl;
    }
    return anzahl;
}

// Lesson 1 of the demo school (German in 5a) has 5 periods, all placed. A
// planner types 4 into its hours in the class's lesson window, takes the
// change back (Bearbeiten › Rückgängig), makes it again (Bearbeiten ›
// Wiederholen) and takes it back again: the class timetable loses the
// period the lesson gave up and then shows the same periods as before.
TEST_F(Rundgang, FewerHoursTakenBackAndMadeAgainKeepTheClassTimetable)
{
    CUnt* unt = TheUntListe().FindByNr(1, 0);
    ASSERT_NE(unt, nullptr);
    ASSERT_EQ(unt->m_nStunden, 5);
    ASSERT_EQ(unt->GetPlaziertAnzahl(0), 5);
    QWidget* stundenplan = nullptr;
    ASSERT_EQ(RundgangGehen(Frame(), Schritt("stundenplan_klasse"), [&](QWidget& f, const std::string&) { stundenplan = &f; }), "");
    ASSERT_NE(stundenplan, nullptr);
    auto* sicht = stundenplan->findChild<CStpDisView*>();
    ASSERT_NE(sicht, nullptr);
    ASSERT_FALSE(unt->m_apKla.empty());
    ASSERT_EQ(sicht->GetLayout().m_pElement, unt->m_apKla.front()) << "the timetable of the lesson's class";
    const auto vorher = GezeigtePerioden(*sicht);
    ASSERT_EQ(ZellenMit(vorher, 1), 5);

    // The lesson window becomes the active window, as the planner opens it.
    const SStundenZelle zelle = UnterrichtOeffnen(1);
    ASSERT_TRUE(zelle.Gefunden()) << "the hours cell of the lesson's row";
    CVSFlexGrid& gitter = *zelle.gitter;
    gitter.ZelleWaehlen(zelle.zeile, zelle.spalte);
    QApplication::processEvents();
    gitter.EditCell();
    auto* editor = qobject_cast<QLineEdit*>(gitter.Editor());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("4"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents();
    ASSERT_EQ(unt->m_nStunden, 4);
    EXPECT_EQ(zellenpruefung::UntSlots(*unt).size(), 4U);
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");

    ASSERT_TRUE(MenueWaehlen(Frame(), kRueckgaengig));
    QApplication::processEvents();
    EXPECT_EQ(unt->m_nStunden, 5);
    EXPECT_EQ(GezeigtePerioden(*sicht), vorher);
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");

    ASSERT_TRUE(MenueWaehlen(Frame(), kWiederholen));
    QApplication::processEvents();
    EXPECT_EQ(unt->m_nStunden, 4);
    // The timetable loses the lesson's last period and nothing else.
    const auto weniger = GezeigtePerioden(*sicht);
    EXPECT_EQ(ZellenMit(weniger, 1), 4);
    for (const auto& [zelle, nummern] : vorher) {
        if (std::find(nummern.begin(), nummern.end(), 1) == nummern.end()) {
            EXPECT_EQ(weniger.at(zelle), nummern);
        }
    }
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");

    ASSERT_TRUE(MenueWaehlen(Frame(), kRueckgaengig));
    QApplication::processEvents();
    EXPECT_EQ(unt->m_nStunden, 5);
    EXPECT_EQ(GezeigtePerioden(*sicht), vorher);
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");
}

namespace doppelstunde {

// The pixel rows of the area that hold something drawn on the area's
// ground (its most frequent colour) in a dark colour: the texts' rows. Only
// the middle half across is looked at, where the texts stand and no frame
// runs down, and nothing next to the area's edges.
std::vector<int> TintenZeilen(const QImage& bild, const QRect& flaeche)
{
    const QRect mitte(flaeche.left() + flaeche.width() / 4, flaeche.top() + 5, flaeche.width() / 2, flaeche.height() - 10);
    std::map<QRgb, int> haeufigkeit;
    for (int y = mitte.top(); y <= mitte.bottom(); ++y) {
        for (int x = mitte.left(); x <= mitte.right(); ++x) ++haeufigkeit[bild.pixel(x, y)];
    }
    const QRgb grund = std::max_element(haeufigkeit.begin(), haeufigkeit.end(), [](const auto& a, const auto& b) {
                           return a.second < b.second;
                       })->first;
    const auto abstand = [grund](QRgb farbe) {
        return std::abs(qRed(farbe) - qRed(grund)) + std::abs(qGreen(farbe) - qGreen(grund)) + std::abs(qBlue(farbe) - qBlue(grund));
    };
    std::vector<int> zeilen;
    for (int y = mitte.top(); y <= mitte.bottom(); ++y) {
        int tinte = 0;
        for (int x = mitte.left(); x <= mitte.right(); ++x) tinte += abstand(bild.pixel(x, y)) > 300 ? 1 : 0;
        if (tinte >= 2) zeilen.push_back(y - flaeche.top());
    }
    return zeilen;
}

}  // namespace doppelstunde

// A double period of the class timetable clicked as the planner clicks it:
// drawn as the selected cell, it still shows every line of its texts over
// both periods (the covered period's row was filled over them, leaving
// "··" of the texts).
TEST_F(Rundgang, AClickedDoublePeriodShowsItsWholeTexts)
{
    Vorher("optimierung");
    QWidget* stundenplan = nullptr;
    ASSERT_EQ(RundgangGehen(Frame(), Schritt("stundenplan_klasse"), [&](QWidget& f, const std::string&) { stundenplan = &f; }), "");
    ASSERT_NE(stundenplan, nullptr);
    auto* sicht = stundenplan->findChild<CStpDisView*>();
    ASSERT_NE(sicht, nullptr);
    CStpLayout& layout = sicht->GetLayout();
    // The first double period of one lesson the window shows.
    int zeile = 0;
    int spalte = 0;
    for (int z = 1; z < layout.m_nZeilenProSeite && zeile == 0; ++z) {
        for (int s = 1; s <= layout.m_nSpaltenProSeite && zeile == 0; ++s) {
            const CStpZelle* zelle = layout.GetVisibleCell(z, s);
            const CStpZelle* unten = layout.GetVisibleCell(z + 1, s);
            if (zelle != nullptr && unten != nullptr && zelle->m_apUnt.size() == 1 &&
                (zelle->m_nVerbund & CStpZelle::kDecktFolgende1) != 0 && (unten->m_nVerbund & CStpZelle::kGedeckt1) != 0) {
                zeile = z;
                spalte = s;
            }
        }
    }
    ASSERT_GT(zeile, 0) << "the class timetable shows no double period";
    // The double period's place in the window, found by the window's own hit
    // test: across on its first row, down through both rows.
    const auto trifft = [&](QPoint punkt, int von, int bis) {
        const CStpDisView::STreffer treffer = sicht->HitTest(punkt);
        return treffer.spalte == spalte && treffer.zeile >= von && treffer.zeile <= bis && treffer.logisch.x() >= layout.m_nKopfBreite &&
               -treffer.logisch.y() >= layout.m_nKopfHoehe;
    };
    QRect flaeche;
    for (int y = 0; y < sicht->height(); ++y) {
        for (int x = 0; x < sicht->width(); x += 4) {
            if (trifft({x, y}, zeile, zeile + 1)) flaeche |= QRect(x, y, 4, 1);
        }
    }
    ASSERT_TRUE(flaeche.isValid() && flaeche.height() > 20) << "the double period is not in sight";
    const QImage vorher = sicht->grab().toImage();
    const std::vector<int> texte = doppelstunde::TintenZeilen(vorher, flaeche);
    ASSERT_FALSE(texte.empty()) << "the double period shows no text";

    QTest::mouseClick(sicht, Qt::LeftButton, Qt::NoModifier, flaeche.topLeft() + QPoint(flaeche.width() / 2, 8));
    QApplication::processEvents();
    const CStpZelle* gewaehlt = layout.GetVisibleCell(zeile, spalte);
    ASSERT_NE(gewaehlt, nullptr);
    ASSERT_NE(gewaehlt->m_nVerbund & CStpZelle::kAusgewaehlt, 0) << "the click did not select the double period";
    const std::vector<int> nachher = doppelstunde::TintenZeilen(sicht->grab().toImage(), flaeche);
    std::vector<int> fehlen;
    std::set_difference(texte.begin(), texte.end(), nachher.begin(), nachher.end(), std::back_inserter(fehlen));
    EXPECT_LE(fehlen.size(), texte.size() / 4) << "of " << texte.size() << " pixel rows of text in the " << flaeche.height()
                                                << " rows of the double period, these are gone once it is selected: "
                                                << ::testing::PrintToString(fehlen);
}

// ---- substitution planning ----

TEST_F(Rundgang, CalendarShowsTheWeekOfTheCurrentDay)
{
    Gehen("kalender", [](QWidget& fenster, CBefunde& befunde) {
        auto* form = fenster.findChild<CKalenderForm*>();
        auto* grid = fenster.findChild<CKalenderGrid*>();
        if (form == nullptr || grid == nullptr) {
            befunde.push_back({befund::kFehlt, "the calendar has no form or no week grid"});
            return;
        }
        const CKalender& kalender = TheKalender();
        const CVSFlexGrid& woche = grid->Grid();
        const int zeile = kalender.m_AktDatum.GetTag() - grid->Woche().ErsterTag() + 1;
        if (woche.GetRows() != 8 || zeile < 1 || zeile > 7 || woche.GetTextMatrix(zeile, 0) != kalender.m_AktTagInfo.m_strKurz) {
            befunde.push_back({befund::kFehlt, "the week does not show the current day"});
            return;
        }
        const auto& rahmen = woche.ZelleRef(zeile, 0).links;
        if (!rahmen.has_value() || rahmen->nBreite != 2) befunde.push_back({befund::kZelle, "the current day is not framed"});
        if (form->Datum().text().toStdString() != kalender.m_AktTagInfo.m_strLang) {
            befunde.push_back({befund::kText, "the form shows " + form->Datum().text().toStdString()});
        }
    });
    Melden();
}

TEST_F(Rundgang, BreakSupervisionShowsTheFirstCorridorsTeachers)
{
    Gehen("pausenaufsicht", [](QWidget& fenster, CBefunde& befunde) {
        auto* grid = fenster.findChild<CPaGrid*>();
        const auto* gang = dynamic_cast<const CGang*>(ThePaPlan().m_pAktGang);
        if (grid == nullptr || gang == nullptr) {
            befunde.push_back({befund::kFehlt, "the window has no grid or no corridor"});
            return;
        }
        // Weekdays below the three header rows, breaks from column 1.
        for (const CAufsichtEintrag& e : gang->m_aAufsichten) {
            const std::string text = grid->Grid().GetTextMatrix(e.m_nWochentag + 2, e.m_nPause);
            if (e.IsGeloescht() || e.m_pElement == nullptr || text == e.m_pElement->m_strName) continue;
            befunde.push_back({befund::kText, "break " + std::to_string(e.m_nPause) + " of day " +
                                                  std::to_string(e.m_nWochentag) + " shows \"" + text + "\""});
        }
    });
    Melden();
}

TEST_F(Rundgang, HolidaysWindowListsTheSchoolsHolidaysAboveTheCalendar)
{
    Gehen("ferien", [](QWidget& fenster, CBefunde& befunde) {
        auto* liste = fenster.findChild<CViewFerien*>();
        auto* kalender = fenster.findChild<CSchuljKalenderFerien*>();
        if (liste == nullptr || kalender == nullptr) {
            befunde.push_back({befund::kFehlt, "the holidays window has no list or no calendar"});
            return;
        }
        const auto ferien = kalender->FerienSammeln();
        if (liste->Grid().GetRows() != static_cast<int>(ferien.size()) + 2) {
            befunde.push_back({befund::kFehlt, "the list does not show every holiday and the empty row"});
        } else if (!ferien.empty() && liste->Grid().GetTextMatrix(1, 0) != ferien.front()->m_strName) {
            befunde.push_back({befund::kText, "the first row shows " + liste->Grid().GetTextMatrix(1, 0)});
        }
        if (liste->mapTo(&fenster, QPoint()).y() >= kalender->mapTo(&fenster, QPoint()).y()) {
            befunde.push_back({befund::kFehlt, "the list is not above the calendar"});
        }
    });
    Melden();
}

TEST_F(Rundgang, TeachersAbsenceCalendarOpensFromTheMaskAndShowsTheAbsence)
{
    Vorher("lehrer");
    ASSERT_TRUE(Frame().OnBefehl(32081));
    QApplication::processEvents();
    QMdiSubWindow* rahmen = Frame().MdiArea()->activeSubWindow();
    auto* view = rahmen != nullptr ? rahmen->findChild<CSchuljKalenderElem*>() : nullptr;
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Element(), nullptr);
    EXPECT_EQ(rahmen->windowTitle().toStdString().rfind("Absenzen - ", 0), 0U) << rahmen->windowTitle().toStdString();
    // It opens at its descriptor's size, not at its empty client's.
    EXPECT_GE(rahmen->width(), 1000);

    // A week's absence of the teacher, two weeks into the school year.
    const int beginn = view->Kalender().m_Von.GetTag() + 14;
    CAbsenz& absenz = TheTavero().CAbsenzNeu();
    absenz.SetElement(view->Element());
    absenz.m_Von = CDatum::FromTag(beginn);
    absenz.m_Bis = CDatum::FromTag(beginn + 4);
    absenz.m_nStundeVon = 1;
    absenz.m_nStundeBis = CAbsenz::StundenProTag();
    absenz.Commit(CAbsenz::kOhneGrundMeldung | CAbsenz::kOhneDatenbank);
    view->NeuLaden();
    ASSERT_EQ(view->Kalender().AnzahlBereiche(), 1);
    EXPECT_EQ(view->Kalender().Bereiche()[0].m_Von.GetTag(), beginn);
    CBefunde& befunde = m_Befunde["abwesenheitskalender"];
    PruefeFenster(*rahmen, befunde);
    Melden();
}

// The year-period and the focus planning divide the school year
// themselves: with the demo school's two terms the focus planning is not
// offered. The planner gives the division up first, as the periods dialog
// does when the second term is deleted.
void TermeAufgeben()
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    verw.Abschliessen();
    for (int i = 1; i < static_cast<int>(verw.m_apPerioden.size()); ++i) verw.GetPeriode(i)->m_nFlags |= CPeriode::kGeloescht;
    verw.AenderungAbschliessen();
}

TEST_F(Rundgang, YearPeriodPlanningListsEveryLessonAndClass)
{
    TermeAufgeben();
    ASSERT_EQ(GetPeriodenZahl(), 1);
    Gehen("jahresperioden", [](QWidget& fenster, CBefunde& befunde) {
        auto* links = fenster.findChild<CPerFinLDlg*>();
        auto* rechts = fenster.findChild<CPerFinRDlg*>();
        if (links == nullptr || rechts == nullptr) {
            befunde.push_back({befund::kFehlt, "the planning window has no lesson or element table"});
            return;
        }
        const int lessons = static_cast<int>(TheUntListe().m_apPlanListe.size());
        const int zeilen = links->Grid().GetRows() - links->Grid().GetFixedRows();
        if (zeilen < lessons) {
            befunde.push_back({befund::kFehlt, "the lesson table shows " + std::to_string(zeilen) + " of " +
                                                   std::to_string(lessons) + " lessons"});
        }
        if (rechts->Grid().GetRows() - rechts->Grid().GetFixedRows() <= 0)
            befunde.push_back({befund::kFehlt, "the element table shows no class"});
        // The window opens with a screenful of lessons in sight and the
        // kind's name whole.
        const CVSFlexGrid& tabelle = links->Grid();
        const int zeile = CVSFlexGrid::TwipsToPixelY(tabelle.GetRowHeight(tabelle.GetFixedRows()));
        if (zeile > 0 && tabelle.height() / zeile < 15)
            befunde.push_back({befund::kGroesse, "the lesson table shows " + std::to_string(tabelle.height() / zeile) + " rows"});
        for (const QComboBox* box : rechts->findChildren<QComboBox*>()) {
            if (box->isVisible() && box->width() < box->sizeHint().width())
                befunde.push_back({befund::kGroesse, "the kind box cuts \"" + box->currentText().toStdString() + "\""});
        }
    });
    Melden();
}

TEST_F(Rundgang, FocusPeriodPlanningOffersItsFocusPeriodAndLessons)
{
    EXPECT_NE(RundgangGehen(Frame(), Schritt("schwerpunktbildung"), [](QWidget&, const std::string&) {}).find("grey"),
              std::string::npos);
    TermeAufgeben();
    Gehen("schwerpunktbildung", [](QWidget& fenster, CBefunde& befunde) {
        auto* links = fenster.findChild<CPerFinLDlg*>();
        const auto* rahmen = qobject_cast<const CHorixMDIChildWnd*>(&fenster);
        const CToolBarEx* leiste = rahmen != nullptr ? rahmen->GetToolBar() : nullptr;
        if (links == nullptr || leiste == nullptr) {
            befunde.push_back({befund::kFehlt, "the focus planning window has no lesson table or no toolbar"});
            return;
        }
        const auto* box = qobject_cast<const QComboBox*>(leiste->FindControl(31127));
        if (box == nullptr || box->count() == 0 || box->currentText() != QStringLiteral("SP1")) {
            befunde.push_back({befund::kFehlt, "the toolbar offers no focus period SP1"});
        }
        if (links->Grid().GetRows() - links->Grid().GetFixedRows() <= 0)
            befunde.push_back({befund::kFehlt, "the lesson table of the focus planning is empty"});
    });
    Melden();
}

// ---- planning ----

TEST_F(Rundgang, ShortOptimisation)
{
    Gehen("optimierung");
    Melden();
}

TEST_F(Rundgang, PlanningDialog)
{
    Gehen("planungsdialog");
    Melden();
}

TEST_F(Rundgang, DiagnosisOfTheDemoSchool)
{
    Gehen("diagnose", [](QWidget& fenster, CBefunde& befunde) {
        const int ueberbelegt = ZahlVor(fenster, "Klasse überbelegt");
        if (ueberbelegt != 0) {
            befunde.push_back({befund::kPlan, "\"Klasse überbelegt\" counts " + std::to_string(ueberbelegt)});
        }
    });
    Melden();
}

TEST_F(Rundgang, TotalDiagnosisAfterAnOptimisation)
{
    Vorher("optimierung");
    const int offen = OffeneStunden();
    Gehen("totaldiagnose", [&](QWidget& fenster, CBefunde& befunde) {
        const int gezeigt = LabelZahl(fenster, QStringLiteral("Nicht verplant total:"));
        if (gezeigt != offen) {
            befunde.push_back({befund::kSumme, "\"Nicht verplant total\" shows " + std::to_string(gezeigt) + ", the lessons have " +
                                                   std::to_string(offen) + " open hours"});
        }
        const std::vector<CVSFlexGrid*> grids = Grids(fenster);
        if (grids.empty()) return;
        PruefeZeilen(*grids.front(), Namen('K'), "the class grid", befunde);
        for (QAbstractButton* knopf : fenster.findChildren<QAbstractButton*>()) {
            if (knopf->text().remove('&') == QStringLiteral("Aktualisieren")) knopf->click();
        }
        QApplication::processEvents();
        const std::string danach = "the class grid after \"Aktualisieren\"";
        PruefeGrid(*grids.front(), danach, befunde);
        PruefeZeilen(*grids.front(), Namen('K'), danach, befunde);
    });
    Melden();
}

TEST_F(Rundgang, SettingsSheetDiverse)
{
    Gehen("einstellungen_diverse");
    Melden();
}

TEST_F(Rundgang, SubstitutionSettingsShowTheManagersFactors)
{
    Gehen("vertretung_einstellungen", [](QWidget& fenster, CBefunde& befunde) {
        auto* seiten = fenster.findChild<QTabWidget*>();
        if (seiten == nullptr || seiten->count() != 6) {
            befunde.push_back({befund::kFehlt, "the sheet has not its six pages"});
            return;
        }
        const auto& gewichte = TheTavero().m_Gewichte;
        const std::pair<int, std::size_t> felder[] = {{12762, 0}, {12760, 1}, {12770, 4}, {12779, 6}};
        for (const auto& [id, index] : felder) {
            auto* edit = fenster.findChild<QLineEdit*>(QString::number(id));
            const QString soll = QString::number(gewichte[index]);
            if (edit == nullptr || edit->text() != soll) {
                befunde.push_back({befund::kText, "factor " + std::to_string(id) + " does not show " + soll.toStdString()});
            }
        }
    });
    Melden();
}

TEST_F(Rundgang, TimeGridWindow)
{
    Gehen("zeitraster");
    Melden();
}

TEST_F(Rundgang, SchoolDataWindow)
{
    Gehen("schuldaten");
    Melden();
}

// ---- course planning ----

// The texts a window's headers show: the fixed rows of its grids and the
// column titles of its tables.
std::set<std::string> KopfTexte(QWidget& fenster)
{
    std::set<std::string> texte;
    for (CVSFlexGrid* grid : Grids(fenster)) {
        for (int z = 0; z < grid->GetFixedRows(); ++z) {
            for (int s = 0; s < grid->GetCols(); ++s) texte.insert(grid->GetTextMatrix(z, s));
        }
    }
    for (QTableWidget* tabelle : fenster.findChildren<QTableWidget*>()) {
        if (!tabelle->isVisible()) continue;
        for (int s = 0; s < tabelle->columnCount(); ++s) {
            if (const QTableWidgetItem* kopf = tabelle->horizontalHeaderItem(s)) texte.insert(kopf->text().toStdString());
        }
    }
    return texte;
}

struct SKursFenster {
    const char* schritt;
    std::vector<std::string> koepfe;  // header texts the window shows
    std::vector<std::string> labels;  // texts of labels and boxes
    // The step walked first, as the tour does; the command is grey before
    // it (no student yet).
    const char* vorher = nullptr;
};

void PrintTo(const SKursFenster& fenster, std::ostream* aus) { *aus << fenster.schritt; }

class RundgangKursFenster : public Rundgang, public ::testing::WithParamInterface<SKursFenster> {};

// The course windows open on the upper school's students and courses with
// their headers, their filter boxes filled and their German texts.
TEST_P(RundgangKursFenster, ShowsItsHeadersAndTexts)
{
    const SKursFenster& soll = GetParam();
    if (soll.vorher != nullptr) {
        const QAction* eintrag = MenueEintrag(Frame(), Schritt(soll.schritt).befehl);
        ASSERT_NE(eintrag, nullptr);
        EXPECT_FALSE(eintrag->isEnabled()) << "the command is free on a school without students";
        Vorher(soll.vorher);
        Frame().MdiArea()->closeAllSubWindows();
        QApplication::processEvents();
    }
    bool rahmen = false;
    Gehen(soll.schritt, [&](QWidget& fenster, CBefunde& befunde) {
        if (qobject_cast<QMdiSubWindow*>(&fenster) == nullptr) return;
        rahmen = true;
        const std::set<std::string> koepfe = KopfTexte(fenster);
        for (const std::string& kopf : soll.koepfe) {
            if (!koepfe.contains(kopf)) befunde.push_back({befund::kKopf, "no header \"" + kopf + "\""});
        }
        std::set<std::string> texte;
        for (const QLabel* label : fenster.findChildren<QLabel*>()) texte.insert(label->text().remove('&').toStdString());
        for (const QAbstractButton* knopf : fenster.findChildren<QAbstractButton*>()) {
            texte.insert(knopf->text().remove('&').toStdString());
        }
        for (const std::string& text : soll.labels) {
            if (!texte.contains(text)) befunde.push_back({befund::kText, "no text \"" + text + "\""});
        }
        // A filter box of the toolbar shows its current choice (the demo
        // school has no course classes or courses to offer).
        const auto* kind = qobject_cast<const CHorixMDIChildWnd*>(&fenster);
        const CToolBarEx* leiste = kind != nullptr ? kind->GetToolBar() : nullptr;
        if (leiste == nullptr) {
            befunde.push_back({befund::kFehlt, "no toolbar"});
            return;
        }
        for (const QComboBox* box : leiste->findChildren<QComboBox*>()) {
            if (!box->isVisible() || box->count() == 0) continue;
            const std::string name = "the toolbar box " + box->objectName().toStdString();
            if (box->currentText().isEmpty()) befunde.push_back({befund::kText, name + " shows nothing"});
            // Its text is not cut off.
            const QLineEdit* zeile = box->lineEdit();
            const int platz = zeile != nullptr ? zeile->width() : box->width();
            if (box->fontMetrics().horizontalAdvance(box->currentText()) + 4 > platz)
                befunde.push_back({befund::kText, name + " cuts off \"" + box->currentText().toStdString() + "\""});
        }
    });
    if (!rahmen) Befund(soll.schritt, befund::kMenue, "no child window opened");
    Melden();
}

INSTANTIATE_TEST_SUITE_P(
    Kursplanung, RundgangKursFenster,
    ::testing::Values(
        SKursFenster{"kurswahl_student", {"Gewählt", "Statistik", "Alternative Kurse", "Fa.", "Studt", "Bänder", "Fehler"},
                     {"Kurs-Wahl: 8", "Mit Parallelkurszuordnung", "Sortierung nach Fachstammdaten"}},
        SKursFenster{"kurs_studentenwahl", {"Stud", "Kla.", "Kurs", "Fa.", "Bänder", "Fehler"}, {"Kurs:", "Alternative Kurse"}},
        SKursFenster{"kurs_student_matrix", {"Fach", "Unt.", "Wst", "Stud", "Statistik", "Bänder"},
                     {"Jahrgangsstufe:", "Klasse:", "Nur Studenten mit offenen Kurswahlen"}},
        SKursFenster{"klausurmatrix", {"Student", "Fach", "Stunde", "Gesamt", "Klausur", "Klausurkurse"},
                     {"Jahrgangsstufe:", "Datum", "Klausur übernehmen"}}),
    [](const ::testing::TestParamInfo<SKursFenster>& info) { return std::string(info.param.schritt); });

// The partial optimisation on the upper school's sports courses, which
// stand outside the bands: its parameter dialog opens without a refusal.
TEST_F(Rundgang, PartialOptimisationOpensItsParameterDialog)
{
    testenv::Meldungen().Clear();
    bool parameter = false;
    Gehen("teiloptimierung", [&](QWidget& fenster, CBefunde& /*befunde*/) {
        parameter = parameter || qobject_cast<QDialog*>(&fenster) != nullptr;
    });
    EXPECT_TRUE(parameter) << "the parameter dialog did not open";
    EXPECT_TRUE(testenv::Meldungen().boxes.empty()) << testenv::Meldungen().boxes.front().text;
    Melden();
}

// The AutoInfo page of the settings: both exports' switches in German.
TEST_F(Rundgang, AutoInfoPageOfTheSettings)
{
    Gehen("einstellungen_autoinfo", [](QWidget& fenster, CBefunde& befunde) {
        auto* seiten = fenster.findChild<QTabWidget*>();
        if (seiten == nullptr || seiten->tabText(seiten->currentIndex()).remove('&') != QStringLiteral("AutoInfo")) {
            befunde.push_back({befund::kLeer, "the AutoInfo page is not shown"});
            return;
        }
        int schalter = 0;
        for (const QAbstractButton* knopf : seiten->currentWidget()->findChildren<QAbstractButton*>()) {
            if (knopf->isVisible() && knopf->text().contains(QStringLiteral("beim Speichern"))) ++schalter;
        }
        if (schalter != 2) befunde.push_back({befund::kText, "\"beim Speichern\" shows " + std::to_string(schalter) + " times"});
    });
    Melden();
}

// The format transfer's sheet: its four pages, one closing button
// "&Schließen", and on the start page the shared controls of an import page.
TEST_F(Rundgang, FormatTransferSheetWithItsImportPage)
{
    Gehen("formate_import_export", [](QWidget& fenster, CBefunde& befunde) {
        auto* reiter = fenster.findChild<QTabWidget*>();
        if (reiter == nullptr || reiter->count() != 4) {
            befunde.push_back({befund::kFehlt, "the sheet does not show its four pages"});
            return;
        }
        if (reiter->tabBar()->width() < reiter->tabBar()->sizeHint().width())
            befunde.push_back({befund::kText, "the page titles are cut off"});
        QStringList knoepfe;
        for (const QPushButton* knopf : fenster.findChildren<QPushButton*>()) {
            if (knopf->isVisible() && !reiter->isAncestorOf(knopf)) knoepfe << knopf->text();
        }
        if (knoepfe != QStringList{QStringLiteral("&Schließen")})
            befunde.push_back({befund::kText, "the sheet's buttons: " + knoepfe.join('|').toStdString()});
        QWidget* seite = reiter->currentWidget();
        const auto text = [seite](const char* name) {
            const auto* w = seite->findChild<QWidget*>(QString::fromLatin1(name));
            if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
            if (const auto* k = qobject_cast<const QAbstractButton*>(w)) return k->text();
            return QString();
        };
        if (text("name") != QStringLiteral("Importdatei")) befunde.push_back({befund::kText, "label " + text("name").toStdString()});
        if (text("durchsuchen") != QStringLiteral("&Durchsuchen")) befunde.push_back({befund::kText, "browse " + text("durchsuchen").toStdString()});
        if (text("importieren") != QStringLiteral("&Importieren")) befunde.push_back({befund::kText, "action " + text("importieren").toStdString()});
    });
    Melden();
}

// The German interfaces' sheets: Atlantis with three pages, DedUD with two;
// each page's own controls under their German texts.
TEST_F(Rundgang, AtlantisAndDedUDSheetsWithTheirPages)
{
    Gehen("atlantis_import", SheetSeite(3, {"Importdatei", "&Durchsuchen", "&Importieren", "Info:", "Zeilennummer:"}));
    Gehen("atlantis_statistik", SheetSeite(3, {"Exportverzeichnis", "&Exportieren"}));
    Gehen("dedud_import", SheetSeite(2, {"Importverzeichnis", "&Inhalte von Stammdatenfeldern überschreiben", "&Importieren"}));
    Gehen("dedud_export", SheetSeite(2, {"Exportverzeichnis", "&Kopplungkennzeichen automatisch erzeugen",
                                     "&Prefix für Kopplungkennzeichen", "Export mit zusätzlichen Feldern für Atlantis",
                                     "&Exportieren"}));
    Melden();
}

// Brandenburg and LUSD with two pages each, the school-data transfer format
// with two, Magellan with one and Ibis with three; the current-lesson export
// with its teacher selection.
TEST_F(Rundgang, StateInterfaceSheetsWithTheirPages)
{
    Gehen("brandenburg_import", SheetSeite(2, {"Importverzeichnis", "&Durchsuchen", "Schlüsseldatei schluessel.txt",
                                               "Lehrerkräftedatei lehrkstd.txt", "&Importieren"}));
    Gehen("brandenburg_export", SheetSeite(2, {"&Exportieren"}));
    Gehen("lusd_import", SheetSeite(2, {"&Durchsuchen", "&Importieren"}));
    Gehen("lusd_export", SheetSeite(2, {"&Exportieren"}));
    Gehen("stptransfer_import", SheetSeite(2, {"Importdatei", "Import von Curriculum", "Info:", "Zeilennummer:", "&Importieren"}));
    Gehen("stptransfer_export", SheetSeite(2, {"&Exportieren"}));
    Gehen("magellan", SheetSeite(1, {"&Exportieren"}));
    Gehen("ibis_export", SheetSeite(3, {"Exportverzeichnis", "&Durchsuchen", "&Exportieren"}));
    Gehen("ibis_kurs_import", SheetSeite(3, {"Importverzeichnis", "&Kurswahlen vor dem Import löschen",
                                             "Kurswahlen um &Alternativkurse ergänzen",
                                             "Zugeordneten Kurs durch &ersten Parallelkurs ersetzen", "&Importieren"}));
    Gehen("ibis_kurs_export", SheetSeite(3, {"Exportverzeichnis", "Jahrgangsstufe", "Klasse", "&Exportieren"}));
    Gehen("aktueller_unterricht", SheetSeite(1, {"Exportdatei", "Zeitbereich", "&Auswahl...", "Pro Klasse eine &Zeile",
                                                 "&Alias für Elemente verwenden", "&Exportieren"}));
    Melden();
}

TEST_F(Rundgang, CourseDataSheetsWithTheirPages)
{
    Gehen("kursdaten_import", SheetSeite(2, {"Importdatei", "&Durchsuchen", "&Unterricht übernehmen",
                                             "&Kurswahlen vor dem Import löschen", "&Importieren"}));
    Gehen("kursdaten_export", SheetSeite(2, {"Exportdatei", "&Exportieren"}));
    Gehen("winprosa_import", SheetSeite(2, {"Importdatei", "&Kurswahlen vor dem Import löschen", "&Importieren"}));
    Gehen("winprosa_export", SheetSeite(2, {"Exportdatei", "&Exportieren"}));
    Gehen("xxltools", SheetSeite(1, {"Exportverzeichnis", "&Exportieren"}));
    Melden();
}

TEST_F(Rundgang, NiedersachsenNrwAndBremenSheets)
{
    Gehen("nisa_import", SheetSeite(2, {"Importverzeichnis", "&Importieren"}));
    Gehen("nisa_export", SheetSeite(2, {"Exportverzeichnis", "Zeitbereich", "&Exportieren"}));
    Gehen("bbsplanung", SheetSeite(1, {"Exportverzeichnis", "&Exportieren"}));
    Gehen("nrw_mehrarbeit", SheetSeite(1, {"Exportdatei", "Monat", "&Exportieren"}));
    Gehen("bremen", SheetSeite(1, {"Exportverzeichnis", "Monat", "Excelvorlage", "&Durchsuchen", "&Exportieren"}));
    Melden();
}

// The Irish returns on the demo school set to Ireland: the export page with
// its run number, output choices and buttons; Validate lists the school's
// problems in the TLR diagnosis window, and the school's country stays.
TEST_F(Rundgang, IrishReturnsSheetAndDiagnosisWindow)
{
    const std::string land = GetLandKz();
    Gehen("tlr_export", SheetSeite(2, {"Exportverzeichnis", "Run No.: 1", "&all", "only &Files", "only Report TL&1",
                                       "only Report TL&3", "Pre&view TL1", "Pre&view TL3", "&Validate",
                                       "&Exportieren"}));
    Gehen("tlr_diagnose", [](QWidget& fenster, CBefunde& befunde) {
        const auto* view = fenster.findChild<CTLRDiagView*>();
        if (view == nullptr) return;  // the sheet and a message on the way
        const CVSFlexGrid& g = view->Grid();
        if (g.GetCols() != 6 || g.GetTextMatrix(0, 0) != "Nr" || g.GetTextMatrix(0, 5) != "Element")
            befunde.push_back({befund::kText, "the six columns are not headed Nr ... Element"});
        if (g.GetRows() < 2) befunde.push_back({befund::kLeer, "no problem is listed"});
        if (fenster.windowTitle() != QStringLiteral("TLR Diagnosis"))
            befunde.push_back({befund::kText, "the window is titled " + fenster.windowTitle().toStdString()});
    });
    EXPECT_EQ(GetLandKz(), land);
    Melden();
}

// The E-Stat sheet: its four pages with their own controls.
TEST_F(Rundgang, EStatSheetWithItsPages)
{
    Gehen("estat_wertepaket", SheetSeite(4, {"Importdatei", "&Durchsuchen", "Nicht zugeordnete Stundentafeln neu anlegen",
                                             "Nicht zugeordnete Lehrbefähigungen neu anlegen",
                                             "Nur Fächer für den eingetragenen Schulzweig importieren",
                                             "&Importieren"}));
    Gehen("estat_export", SheetSeite(4, {"Exportverzeichnis", "&mit Studenten aus Schülerverwaltung", "&Exportieren"}));
    Gehen("estat_korrektur", SheetSeite(4, {"Importdatei", "&Durchsuchen", "&Importieren"}));
    Gehen("estat_svsw", SheetSeite(4, {"Importdatei", "&Importieren"}));
    Melden();
}

// The SchueSta sheet: without SchueSta's library in the program folder
// both pages ask for its data folder and the school year.
TEST_F(Rundgang, SchueStaSheetWithItsPages)
{
    Gehen("schuesta_import", SheetSeite(2, {"SchüSta-Datenverzeichnis", "&Durchsuchen", "Aus &Registry",
                                            "Schuljahresbeginn", "Nicht vorhandenen Unterricht &neu anlegen",
                                            "Fachalias als Fachname verwenden", "Fachgruppen als Fachname verwenden",
                                            "&Groß-/Kleinschreibung ignorieren", "&Importieren"}));
    Gehen("schuesta_export", SheetSeite(2, {"SchüSta-Datenverzeichnis", "Aus &Registry", "Schuljahresbeginn",
                                            "Vorhandene Einträge in SchüSta &löschen", "Fächer&kanon exportieren",
                                            "&Exportieren"}));
    Melden();
}

// The Austrian extra duty for a school set to Austria: the extra-duty
// window with its month page (the teachers with a personnel number chosen,
// the co-used teachers' grid under its header) and its settings; for a
// vocational school the salary window.
TEST_F(Rundgang, ExtraDutyAndSalaryWindowsWithTheirPages)
{
    // The sheet's own buttons below its pages.
    const auto sheetKnoepfe = [](QWidget& fenster, CBefunde& befunde) {
        const auto* sheet = fenster.findChild<CATSheet*>();
        if (sheet == nullptr || sheet->SchliessenKnopf().text() != QStringLiteral("Schließen") ||
            sheet->HilfeKnopf().text() != QStringLiteral("Hilfe") || !sheet->SchliessenKnopf().isVisible())
            befunde.push_back({befund::kText, "the sheet lacks Schließen and Hilfe"});
        if (fenster.windowTitle() != QStringLiteral("MDL-Abrechnung"))
            befunde.push_back({befund::kText, "the window is titled " + fenster.windowTitle().toStdString()});
    };
    // Every teacher offered (all have a personnel number) is chosen.
    const auto lehrerGewaehlt = [](const std::string& text, CBefunde& befunde) {
        const std::size_t strich = text.find('/');
        const std::string gewaehlt = text.substr(std::min(text.size(), std::string_view("Lehrer: ").size()), strich - 8);
        if (!text.starts_with("Lehrer: ") || strich == std::string::npos || gewaehlt != text.substr(strich + 1) ||
            std::atoi(gewaehlt.c_str()) < 20)
            befunde.push_back({befund::kText, "the choice shows " + text});
    };
    Gehen("mdl_abrechnung", [&](QWidget& fenster, CBefunde& befunde) {
        SheetSeite(2, {"Monat", "&Auswahl...", "&Fremdlehrer", "Nur &Summen", "&Septemberausgabe (Nur O/K-File)",
                       "M&DL + Statistik", "Nur &MDL", "Nur Stat&istik", "Mitverwendete Lehrer", "Neu rechnen",
                       "&Laden", "&Speichern", "&Vorschau", "Druck", "&Exportieren"})(fenster, befunde);
        sheetKnoepfe(fenster, befunde);
        const auto* seite = fenster.findChild<CATMDLMonatSeite*>();
        if (seite == nullptr) {
            befunde.push_back({befund::kFehlt, "no month page"});
            return;
        }
        lehrerGewaehlt(seite->AuswahlText(), befunde);
        if (seite->Grid().GetRows() != 1 || seite->Grid().GetTextMatrix(0, 0) != "Lehrer")
            befunde.push_back({befund::kText, "the co-used teachers' grid is not its header under Lehrer"});
        if (!seite->PdfKnopf().isHidden()) befunde.push_back({befund::kText, "the PDF button shows without a PDF folder"});
    });
    Gehen("mdl_einstellungen", SheetSeite(2, {"MDL-Dateiname", "Verzeichnis der FMD-Dateien", "&Durchsuchen", "Schrift", "Druck"}));
    Gehen("besoldung", [&](QWidget& fenster, CBefunde& befunde) {
        SheetSeite(2, {"Monat", "&Auswahl...", "&Vorschau", "Druck", "&Exportieren"})(fenster, befunde);
        sheetKnoepfe(fenster, befunde);
        const auto* seite = fenster.findChild<CATBesoldungMonatSeite*>();
        if (seite == nullptr) {
            befunde.push_back({befund::kFehlt, "no salary page"});
            return;
        }
        lehrerGewaehlt(seite->AuswahlText(), befunde);
    });
    Melden();
}

// The Austrian sheets of PDAK (a file), Janos (a folder) and Zeus (a file
// each way).
TEST_F(Rundgang, PdakJanosAndZeusSheetsWithTheirPages)
{
    Gehen("pdak", SheetSeite(1, {"Importdatei", "&Durchsuchen", "&Importieren"}));
    Gehen("janos", SheetSeite(1, {"Importverzeichnis", "&Durchsuchen", "&Importieren"}));
    Gehen("zeus_import", SheetSeite(2, {"Importdatei", "&Durchsuchen", "&Importieren"}));
    Gehen("zeus_export", SheetSeite(2, {"Exportdatei", "&Durchsuchen", "&Exportieren"}));
    Melden();
}

// The UPIS-RAP sheet with its three report files and the external
// teachers' MDL sheet of an Austrian school.
TEST_F(Rundgang, UpisRapAndExternalTeachersSheetsWithTheirPages)
{
    Gehen("upisrap_schulorg", SheetSeite(3, {"Exportdatei", "&Durchsuchen", "&Exportieren"}));
    Gehen("upisrap_lfv", SheetSeite(3, {"Exportdatei", "&Durchsuchen", "&Exportieren"}));
    Gehen("upisrap_absenzen", SheetSeite(3, {"Exportdatei", "&Durchsuchen", "&Exportieren"}));
    Gehen("fremdlehrer_mdl", SheetSeite(1, {"Exportverzeichnis", "Monat", "&Exportieren"}));
    Melden();
}

// The exchange sheets of Clus/Unio (a file each way) and Dataset (a folder
// each way).
TEST_F(Rundgang, UnioAndDatasetSheetsWithTheirPages)
{
    Gehen("unio_import", SheetSeite(2, {"Importdatei", "&Durchsuchen", "&Importieren"}));
    Gehen("unio_export", SheetSeite(2, {"Exportdatei", "&Exportieren"}));
    Gehen("dataset_import", SheetSeite(2, {"Importverzeichnis", "&Durchsuchen", "&Importieren"}));
    Gehen("dataset_export", SheetSeite(2, {"Exportverzeichnis", "&Exportieren"}));
    Melden();
}

// The sheets of the Spanish XML interfaces, a file each way.
TEST_F(Rundgang, GestIBAndSagaSheetsWithTheirPages)
{
    Gehen("gestib_import", SheetSeite(2, {"Importdatei", "&Durchsuchen", "&Importieren"}));
    Gehen("gestib_export", SheetSeite(2, {"Exportdatei", "&Exportieren"}));
    Gehen("saga_import", SheetSeite(2, {"Importdatei", "&Durchsuchen", "&Importieren"}));
    Gehen("saga_export", SheetSeite(2, {"Exportdatei", "&Exportieren"}));
    Melden();
}

// The Seneca sheet, a document each way.
TEST_F(Rundgang, SenecaSheetWithItsPages)
{
    Gehen("seneca_import", SheetSeite(2, {"Importdatei", "&Durchsuchen", "&Importieren"}));
    Gehen("seneca_export", SheetSeite(2, {"Exportdatei", "&Exportieren"}));
    Melden();
}

// The SICE sheet, a folder each way.
TEST_F(Rundgang, SiceSheetWithItsPages)
{
    Gehen("sice_import", SheetSeite(2, {"Importverzeichnis", "&Durchsuchen", "&Importieren"}));
    Gehen("sice_export", SheetSeite(2, {"Exportverzeichnis", "&Exportieren"}));
    Melden();
}

TEST_F(Rundgang, XmlSheetWithItsPages)
{
    Gehen("xml_import", SheetSeite(2, {"Importdatei", "&Durchsuchen", "&Importieren"}));
    Gehen("xml_export", SheetSeite(2, {"Exportdatei", "&Durchsuchen", "&Exportieren"}));
    Melden();
}

// WinKD's folder with its switch; the folder of the Rheinland-Pfalz tables.
TEST_F(Rundgang, WinKdAndRheinlandPfalzSheets)
{
    Gehen("winkd", SheetSeite(1, {"Importverzeichnis", "&Durchsuchen",
                                  "Alternativkurse nur für nicht festgelegte Kurswahlen importieren", "&Importieren"}));
    Gehen("rheinland_pfalz", SheetSeite(1, {"Exportverzeichnis", "&Exportieren"}));
    Melden();
}

// The GEP sheet: an import and an export page, each on a folder.
TEST_F(Rundgang, GepSheetWithItsPages)
{
    Gehen("gep_import", SheetSeite(2, {"Importverzeichnis", "&Durchsuchen", "&Importieren"}));
    Gehen("gep_export", SheetSeite(2, {"Exportverzeichnis", "&Exportieren"}));
    Melden();
}

// The ProEco sheet with its pages; the export's check opens its window with
// the number, message, lesson and element of each finding, the missing code
// tables first.
TEST_F(Rundgang, ProEcoSheetAndTheWindowOfItsCheck)
{
    Gehen("proeco_import", SheetSeite(2, {"Importverzeichnis", "&Durchsuchen", "&Importieren"}));
    bool gesehen = false;
    Gehen("proeco_export", [&gesehen](QWidget& fenster, CBefunde& befunde) {
        if (fenster.findChild<QTabWidget*>() != nullptr) {
            SheetSeite(2, {"Exportverzeichnis", "&Exportieren"})(fenster, befunde);
            return;
        }
        auto* view = qobject_cast<CProEcoDiagView*>(&fenster);
        if (view == nullptr) view = fenster.findChild<CProEcoDiagView*>();
        if (view == nullptr) {
            befunde.push_back({befund::kFehlt, "the window of the check is not the ProEco list"});
            return;
        }
        gesehen = true;
        const CVSFlexGrid& grid = view->Grid();
        const int fehler = view->Ordnung().Spalte(2);
        if (grid.GetRows() < 5 || grid.GetTextMatrix(1, fehler) != "Le fichier X_div.dbf est introuvable!" ||
            grid.GetTextMatrix(3, fehler) != "Le fichier X_tmt.dbf est introuvable!") {
            befunde.push_back({befund::kText, "the missing code tables are not listed first"});
        }
        if (!grid.GetColHidden(view->Ordnung().Spalte(1))) befunde.push_back({befund::kText, "the category column is shown"});
    });
    EXPECT_TRUE(gesehen);
    Melden();
}

TEST_F(Rundgang, SPlanSheetWithItsFolder)
{
    Gehen("splan", SheetSeite(1, {"Exportverzeichnis", "&Exportieren"}));
    Melden();
}

// The sheets of EduMaster and GAS (a file each), Educ+ (a folder) and
// Lagapes (a folder each way).
TEST_F(Rundgang, EduMasterGasEducAndLagapesSheets)
{
    Gehen("edumaster", SheetSeite(1, {"Exportdatei", "&Durchsuchen", "&Exportieren"}));
    Gehen("gas", SheetSeite(1, {"Exportdatei", "&Durchsuchen", "&Exportieren"}));
    Gehen("educ", SheetSeite(1, {"Importverzeichnis", "&Durchsuchen", "&Importieren"}));
    Gehen("lagapes_import", SheetSeite(2, {"Importverzeichnis", "&Durchsuchen", "&Importieren"}));
    Gehen("lagapes_export", SheetSeite(2, {"Exportverzeichnis", "&Exportieren"}));
    Melden();
}

// The South Tyrol staffing plan's page with the export file and the
// template; the IST sheet's two pages with a button each.
TEST_F(Rundgang, SuedtirolAndIstSheets)
{
    Gehen("suedtirol", SheetSeite(1, {"Exportdatei", "Excelvorlage", "&Durchsuchen", "&Exportieren"}));
    Gehen("ist_import", SheetSeite(2, {"&Importieren"}));
    Gehen("ist_export", SheetSeite(2, {"&Exportieren"}));
    Melden();
}

// The Phoenix sheet: the import page with its info and line number, the
// export page with the twelve data groups, each ticked; the Bromcom and Sims
// sheets with their file.
TEST_F(Rundgang, PhoenixBromcomAndSimsSheets)
{
    Gehen("phoenix_import", SheetSeite(2, {"Importdatei", "&Durchsuchen", "&Importieren", "Info:", "Zeilennummer:"}));
    Gehen("phoenix_export", [](QWidget& fenster, CBefunde& befunde) {
        SheetSeite(2, {"Exportdatei", "&Exportieren"})(fenster, befunde);
        auto* seite = fenster.findChild<CExportPhoenixPropertyPage*>();
        if (seite == nullptr) {
            befunde.push_back({befund::kFehlt, "the export page is missing"});
            return;
        }
        CVSFlexGrid& g = seite->Grid();
        if (g.GetRows() != 12 || g.GetTextMatrix(0, 1) != "Schuldaten" || g.GetTextMatrix(11, 1) != "Stundenplan")
            befunde.push_back({befund::kText, "the twelve data groups are not listed"});
        if (seite->Auswahl() != "111111111111") befunde.push_back({befund::kText, "not every data group is ticked"});
        if (!g.isVisible() || g.GetTopRow() != 0 || g.GetBottomRow() != 11)
            befunde.push_back({befund::kLeer, "the list does not show every data group"});
    });
    Gehen("bromcom", SheetSeite(1, {"Exportdatei", "&Durchsuchen", "&Exportieren"}));
    Gehen("sims", SheetSeite(1, {"Exportdatei", "&Durchsuchen", "&Exportieren"}));
    Melden();
}

// The MV statistics sheet with its two pages; its export of the demo school
// lists the problems in a window of their own.
TEST_F(Rundgang, MVStatSheetAndItsProblemsWindow)
{
    Gehen("mvstat_import", SheetSeite(2, {"Importverzeichnis", "&Durchsuchen", "Lehrer importieren", "Klassen importieren",
                                          "Schüler importieren", "Fächer importieren (Katalogdatei)", "&Importieren"}));
    Gehen("mvstat_export", SheetSeite(2, {"Exportverzeichnis", "Unterrichtseinheiten exportieren",
                                          "Unterrichtseinheiten für Schüler exportieren", "&Exportieren"}));
    bool geoeffnet = false;
    Gehen("mvstat_diagnose", [&](QWidget& fenster, CBefunde& befunde) {
        auto* view = fenster.findChild<CMVStatDiagView*>();
        if (view == nullptr) return;
        geoeffnet = true;
        const CVSFlexGrid& grid = view->Grid();
        if (grid.GetRows() < 2) befunde.push_back({befund::kLeer, "no problem listed"});
        int spalte = 0;
        for (const char* kopf : {"Nr", "SBS-ID", "Unr", "Element", "Problem"}) {
            if (grid.GetTextMatrix(0, spalte++) != kopf) befunde.push_back({befund::kKopf, std::string("no header \"") + kopf + "\""});
        }
    });
    EXPECT_TRUE(geoeffnet) << "the export opened no problems window";
    bool abgleich = false;
    Gehen("mvstat_abgleich", [&](QWidget& fenster, CBefunde& befunde) {
        auto* dialog = qobject_cast<CMVStatAbgleichDlg*>(&fenster);
        if (dialog == nullptr) return;
        abgleich = true;
        if (dialog->ImportGrid().GetRows() != 2) befunde.push_back({befund::kFehlt, "the teacher of the file is not listed"});
        if (dialog->ImportGrid().GetTextMatrix(1, 2) != "4711") befunde.push_back({befund::kText, "no SBS id in the import grid"});
        if (dialog->ElementGrid().GetRows() < 2) befunde.push_back({befund::kLeer, "no teachers of the school listed"});
    });
    EXPECT_TRUE(abgleich) << "the import opened no matching dialog";
    for (QMdiSubWindow* fenster : Frame().MdiArea()->subWindowList()) {
        if (fenster->findChild<CMVStatDiagView*>() != nullptr) fenster->close();
    }
    Melden();
}

// With Ctrl held the Info sheet offers its web page: the server's profile
// fields, each under its German label, and the uploads.
TEST_F(Rundgang, InfoSheetWebPageWithCtrlHeld)
{
    Gehen("info_web", [](QWidget& fenster, CBefunde& befunde) {
        auto* seite = fenster.findChild<QWidget*>(QStringLiteral("borvalo"));
        if (seite == nullptr || !seite->isVisible()) {
            befunde.push_back({befund::kLeer, "the web page is not shown"});
            return;
        }
        for (const char* feld : {"server", "port", "mandant", "user", "passwort"}) {
            auto* eingabe = seite->findChild<QWidget*>(QString::fromLatin1(feld));
            if (eingabe == nullptr || !eingabe->isVisible()) befunde.push_back({befund::kFehlt, std::string("no field ") + feld});
        }
        int labels = 0;
        for (const QLabel* label : seite->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().trimmed().isEmpty()) ++labels;
        }
        if (labels < 5) befunde.push_back({befund::kText, std::to_string(labels) + " labels for the profile's five fields"});
        for (const char* knopf : {"stammdaten", "unterricht", "vertretung", "import"}) {
            auto* k = seite->findChild<QAbstractButton*>(QString::fromLatin1(knopf));
            if (k == nullptr || !k->isVisible()) befunde.push_back({befund::kFehlt, std::string("no button ") + knopf});
        }
    });
    Melden();
}

// The web page's import from a web timetable server opens the booking
// window with its ten column headers.
TEST_F(Rundgang, BookingWindowAfterTheImport)
{
    CWebTestServer server(200, "0\nBK0\t17\tR\t0\t\t\tAG\nBK1\t20240902\t0800\t0845\t\n");
    const CHApp* app = CHApp::Get();
    ASSERT_NE(app, nullptr);
    app->WriteSettingString("Borvalo", "ServerName", "127.0.0.1", 1);
    app->WriteSettingInt("Borvalo", "ServerPort", server.Port(), 1);
    bool geoeffnet = false;
    Gehen("webbuchung", [&](QWidget& fenster, CBefunde& befunde) {
        auto* buchungen = qobject_cast<CRBImportWnd*>(&fenster);
        if (buchungen == nullptr) return;
        geoeffnet = true;
        const QTableWidget& grid = buchungen->Grid();
        if (grid.rowCount() != 1) befunde.push_back({befund::kFehlt, std::to_string(grid.rowCount()) + " rows for one booking"});
        const std::set<std::string> koepfe = KopfTexte(fenster);
        for (const char* kopf : {"Fehler", "ID", "Datum", "Std.", "Lehrer", "Fach", "Raum", "Text"}) {
            if (!koepfe.contains(kopf)) befunde.push_back({befund::kKopf, std::string("no header \"") + kopf + "\""});
        }
    });
    EXPECT_TRUE(geoeffnet) << "the import opened no booking window";
    delete FindRBImportWindow();
    Melden();
}

// ---- print and files ----

TEST_F(Rundgang, PreviewOfAClassTimetable)
{
    Gehen("vorschau");
    Melden();
}

TEST_F(Rundgang, SaveAs)
{
    const std::string_view fenster = "speichern_unter";
    Geprueft(fenster);
    CHorixDocManager* manager = CHorixDocManager::Get();
    ASSERT_NE(manager, nullptr);
    IVorlagenUmgebung& vorher = manager->Umgebung();
    // The file dialog is replaced: it keeps what it would show and chooses a new file.
    CDateiDialogAntwort dialog;
    dialog.antwort = m_Ordner / "kopie.kvn";
    manager->SetUmgebung(&dialog);
    if (!MenueWaehlen(Frame(), Schritt(fenster).befehl)) Befund(fenster, befund::kMenue, "the menu item is missing or grey");
    manager->SetUmgebung(&vorher);

    ASSERT_EQ(dialog.gezeigt.size(), 1U);
    const CDateiAuswahl& auswahl = dialog.gezeigt.front();
    if (auswahl.titel != "Speichern unter") Befund(fenster, befund::kDatei, "the dialog is titled \"" + auswahl.titel + "\"");
    if (auswahl.dateiName != "demo.kvn") Befund(fenster, befund::kDatei, "the dialog proposes \"" + auswahl.dateiName + "\"");
    if (auswahl.startOrdner != m_Ordner) {
        Befund(fenster, befund::kDatei, "the dialog starts in " + auswahl.startOrdner.string() + ", not the file's folder");
    }
    EXPECT_TRUE(fs::exists(m_Ordner / "kopie.kvn"));
    ASSERT_NE(CHDoc::GetAktuell(), nullptr);
    EXPECT_EQ(CHDoc::GetAktuell()->GetPathName(), m_Ordner / "kopie.kvn");
    Melden();
}

}  // namespace

// The first teacher's E-Stat dialogs beside the teachers' window: the
// record typed into the "*" row shows in its own row above a new "*" row.
TEST_F(Rundgang, TeacherEStatDialogs)
{
    const auto liste = [](const char* kopf, const char* zahl) {
        return [kopf, zahl](QWidget& fenster, CBefunde& befunde) {
            auto* dlg = qobject_cast<CLeListenDlg*>(&fenster);
            if (dlg == nullptr) return;
            const CVSFlexGridEx& g = dlg->Grid();
            if (g.GetRows() != 3 || g.GetTextMatrix(2, 0) != "*") befunde.push_back({befund::kFehlt, "no typed row above the * row"});
            if (g.GetTextMatrix(0, lelisten::kSpalteText1) != kopf)
                befunde.push_back({befund::kKopf, "column 1 is headed " + g.GetTextMatrix(0, lelisten::kSpalteText1)});
            if (g.GetTextMatrix(1, lelisten::kSpalteZahl) != zahl)
                befunde.push_back({befund::kZelle, "the hours show " + g.GetTextMatrix(1, lelisten::kSpalteZahl)});
        };
    };
    // Each step opens the teachers' window anew: the one before is closed.
    const auto schliessen = [this] {
        Frame().MdiArea()->closeAllSubWindows();
        for (QWidget* oben : QApplication::topLevelWidgets()) {
            if (oben != &Frame() && oben->isVisible()) oben->close();
        }
        QApplication::processEvents();
    };
    Gehen("estat_lehrer_funktionen", liste("Funktion", "0"));
    schliessen();
    Gehen("estat_lehrer_vorgaenge", liste("Vorgänge", "2.50"));
    schliessen();
    Gehen("estat_lehrer_reduktionen", liste("Reduktion", "1.50"));
    schliessen();
    Gehen("estat_lehrer_adresse", [](QWidget& fenster, CBefunde& befunde) {
        if (qobject_cast<CAdresseDlg*>(&fenster) != nullptr && fenster.windowTitle() != "Adresse")
            befunde.push_back({befund::kText, "the address dialog is titled " + fenster.windowTitle().toStdString()});
    });
    Melden();
}
