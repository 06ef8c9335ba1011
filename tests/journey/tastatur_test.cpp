// A planner's way through the demo school with the keyboard: cells typed
// into without opening them, a sequence of windows that once stopped on a
// stale short name, the lesson window following its element through the
// menu and its element box, the substitution proposals from the menu with
// their list filling the window, and the period box after a file opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableView>
#include <QTest>

#include "app/anwendung.h"
#include "app/ui/mainframe.h"
#include "base/datum.h"
#include "base/elementbefehle.h"
#include "base/standardbefehle.h"
#include "calendar/kalender.h"
#include "calendar/kalenderwoche.h"
#include "calendar/ui/kalendergrid.h"
#include "document/hauptleisten.h"
#include "document/hdoc.h"
#include "document/ui/toolbarex.h"
#include "grid/ui/vsflexgrid.h"
#include "journey/rundgang_fixture.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "model/kla.h"
#include "base/periodenzahl.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "rundgang/handgriffe.h"
#include "rundgang/menuebefehl.h"
#include "rundgang/rundgang.h"
#include "substitution/absenz.h"
#include "model/absenzgrund.h"
#include "substitution/tavero.h"
#include "support/testenv.h"
#include "timetable/timetablebefehle.h"
#include "views/maske.h"
#include "views/maskeunt.h"
#include "views/ui/grid.h"
#include "views/ui/spezialrahmen.h"
#include "substitution/substitutionbefehle.h"
#include "views/viewsbefehle.h"

namespace fs = std::filesystem;

namespace tastatur_rundgang {

constexpr std::string_view kTag = "18.11.2024";  // a Monday with absences
constexpr int kBeginn = befehl::kVtrBeginn;                   // Vertretungsplanung › Beginn
constexpr int kBeenden = befehl::kVtrBeenden;                  // › Beenden
constexpr int kVorschlag = 32051;                // the substitution proposals
constexpr int kAlleSchliessen = befehl::kAlleFensterSchliessen;           // Fenster › Alle Fenster schliessen (Ctrl+K)
constexpr int kRaeume = befehl::kStammRaeume;    // Stammdaten › Räume
constexpr int kKlassen = befehl::kStammKlassen;  // Stammdaten › Klassen
constexpr int kFaecher = befehl::kStammFaecher;  // Stammdaten › Fächer

CGrid* MaskenGrid(QWidget* fenster) { return fenster != nullptr ? fenster->findChild<CGrid*>() : nullptr; }

// Gone as after the planner's next click.
void Aufraeumen()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::vector<std::string> Texte()
{
    std::vector<std::string> texte;
    for (const MeldungBox& box : testenv::Meldungen().boxes) texte.push_back(box.text);
    return texte;
}

class Tastatur : public Rundgang {
protected:
    struct SVtrFenster {
        CSpezialRahmen* absenzen = nullptr;
        CSpezialRahmen* vertretungen = nullptr;
        CKalenderGrid* kalender = nullptr;
    };
    // The day typed into the calendar, then Beginn from the menu.
    void Beginnen(SVtrFenster& fenster)
    {
        ASSERT_EQ(TagWaehlen(Frame(), kTag), "");
        ASSERT_TRUE(MenueWaehlen(Frame(), kBeginn));
        QApplication::processEvents();
        fenster.absenzen = CSpezialRahmen::Offen("CChildFrameAbsenz");
        fenster.vertretungen = CSpezialRahmen::Offen("CChildFrameVtr");
        fenster.kalender = Frame().findChild<CKalenderGrid*>();
        ASSERT_NE(fenster.absenzen, nullptr);
        ASSERT_NE(fenster.vertretungen, nullptr);
        ASSERT_NE(fenster.kalender, nullptr);
    }
    QMdiSubWindow* Aktiv() const { return Frame().MdiArea()->activeSubWindow(); }
};

// A teacher and a reason typed into the empty row of the absences window,
// each cell reached with the arrow keys and not opened first, make the
// absence with that teacher and reason.
TEST_F(Tastatur, TypingIntoAnUnopenedCellOfTheAbsencesStartsItsText)
{
    SVtrFenster fenster;
    ASSERT_NO_FATAL_FAILURE(Beginnen(fenster));
    CDatum tag;
    ASSERT_NE(tag.ParseInput(kTag, 1), 0);
    const CLe* lehrer = AbsenzEintippen(*fenster.absenzen);
    ASSERT_NE(lehrer, nullptr) << "no teacher with lessons to type";
    const CAbsenz* absenz = AbsenzAm(*lehrer, tag);
    ASSERT_NE(absenz, nullptr) << lehrer->m_strName << " typed into the unopened cell made no absence";
    ASSERT_NE(absenz->m_pGrund, nullptr) << "the reason typed into the unopened cell was lost";
    EXPECT_EQ(absenz->m_pGrund->m_strName, "KR");
    // No absence without its element was stored on the way.
    for (const auto& a : TheTavero().GetAbsenzen()) {
        EXPECT_TRUE(a->IsGeloescht() || a->m_pElement != nullptr) << "an absence without a teacher was stored";
    }
}

// In a master-data window too: a room typed on the room cell of a class,
// not opened first, is taken.
TEST_F(Tastatur, TypingIntoAnUnopenedCellOfTheClassesStartsItsText)
{
    QWidget* fenster = nullptr;
    ASSERT_EQ(RundgangGehen(Frame(), Schritt("klassen"), [&](QWidget& f, const std::string&) { fenster = &f; }), "");
    CGrid* grid = MaskenGrid(fenster);
    ASSERT_NE(grid, nullptr);
    CVSFlexGrid& gitter = grid->Gitter();
    int raum = -1;
    for (int s = 0; s < gitter.GetCols(); ++s) {
        if (const CFeld* feld = grid->GetSpaltenFeld(s); feld != nullptr && feld->m_nId == 12100) raum = s;
    }
    ASSERT_GE(raum, 0) << "the classes window has no room column";
    const std::vector<std::string> raeume = Namen('R');
    ASSERT_FALSE(raeume.empty());
    const std::string name = raeume.back();
    const int zeile = gitter.GetFixedRows();
    gitter.ZelleWaehlen(zeile, raum);
    gitter.Tabelle().setFocus();
    QApplication::processEvents();
    FokusTippen(gitter.Tabelle(), QString::fromStdString(name));
    FokusTaste(gitter.Tabelle(), Qt::Key_Return);
    EXPECT_EQ(gitter.GetTextMatrix(zeile, raum), name);
}

// The sequence a planner went: a room timetable, all windows closed, the
// rooms, substitution planning begun and ended, all windows closed, the
// classes maximised, then the subjects: they open at the first try and no
// short name is reported as undefined.
TEST_F(Tastatur, TheSubjectsOpenAfterRoomsSubstitutionPlanningAndTheClasses)
{
    testenv::Meldungen().Clear();
    for (const int id : {befehl::kStpRaeume, kAlleSchliessen, kRaeume, kBeginn, kBeenden, kAlleSchliessen, kKlassen}) {
        // Ctrl+K: the planner clicks into a window first when none is
        // active; without windows it does nothing.
        if (id == kAlleSchliessen && Aktiv() == nullptr) Frame().MdiArea()->activateNextSubWindow();
        if (id == kAlleSchliessen && Aktiv() == nullptr) continue;
        ASSERT_TRUE(MenueWaehlen(Frame(), id)) << id;
        Aufraeumen();
    }
    ASSERT_NE(Aktiv(), nullptr) << "Stammdaten › Klassen opened no window";
    Aktiv()->showMaximized();
    Aufraeumen();
    // The window's focus comes back to its short-name field (under X as
    // the maximised window is activated again; here by a click into it).
    auto* feld = Aktiv()->findChild<QLineEdit*>(QStringLiteral("12001"));
    ASSERT_NE(feld, nullptr);
    feld->clearFocus();
    QApplication::processEvents();
    feld->setFocus(Qt::MouseFocusReason);
    // The field names a class of the window at once, before the form's
    // next update, when the planner goes on to the subjects.
    EXPECT_NE(TheDaten().FindElement(feld->text().toStdString(), "K", 0), nullptr)
        << "the classes' field names \"" << feld->text().toStdString() << "\", no class";
    ASSERT_TRUE(MenueWaehlen(Frame(), kFaecher));
    Aufraeumen();
    EXPECT_EQ(Texte(), std::vector<std::string>{});
    ASSERT_NE(Aktiv(), nullptr);
    CGrid* grid = MaskenGrid(Aktiv());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetMaske()->GetArt(), 'F') << "Stammdaten › Fächer did not open the subjects at the first try";
}

// The lesson numbers the lesson window lists, and whether each lesson
// teaches the class.
struct SUntListe {
    std::set<int> nummern;
    std::vector<int> fremde;  // numbers of lessons without the class
};

SUntListe Gelistet(CVSFlexGrid& gitter, const CKla& klasse)
{
    SUntListe liste;
    const int spalte = gitter.GetColIndex("12113");
    for (int z = gitter.GetFixedRows(); z < gitter.GetRows() && spalte >= 0; ++z) {
        const std::string text = gitter.GetTextMatrix(z, spalte);
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) continue;
        const int nummer = std::stoi(text);
        liste.nummern.insert(nummer);
        const CUnt* unt = TheUntListe().FindByNr(nummer, 0);
        if (unt == nullptr || std::find(unt->m_apKla.begin(), unt->m_apKla.end(), &klasse) == unt->m_apKla.end()) {
            liste.fremde.push_back(nummer);
        }
    }
    return liste;
}

CKla* Klasse(std::string_view name) { return dynamic_cast<CKla*>(TheDaten().FindElement(name, "K", 0)); }

// Unterricht › Klassen on 6a, then Bearbeiten › Erstes Element: the window
// lists the first class's lessons under its name; then the class typed into
// "Für Element" with Return, and the step down with the key, each show
// their class.
TEST_F(Tastatur, TheLessonWindowFollowsItsElement)
{
    QWidget* fenster = nullptr;
    ASSERT_EQ(RundgangGehen(Frame(), Schritt("unterricht_klasse"), [&](QWidget& f, const std::string&) { fenster = &f; }), "");
    CGrid* grid = MaskenGrid(fenster);
    ASSERT_NE(grid, nullptr);
    auto* maske = dynamic_cast<CMaskeUnt*>(grid->GetMaske());
    ASSERT_NE(maske, nullptr);
    auto* feld = fenster->findChild<QLineEdit*>(QStringLiteral("12001"));
    ASSERT_NE(feld, nullptr) << "the lesson window has no \"Für Element\" field";
    CVSFlexGrid& gitter = grid->Gitter();
    const std::vector<std::string> klassen = Namen('K');
    ASSERT_GE(klassen.size(), 3U);

    const auto zeigt = [&](const std::string& name) {
        CKla* klasse = Klasse(name);
        ASSERT_NE(klasse, nullptr) << name;
        EXPECT_EQ(maske->m_pAktElement, klasse) << "the window's element is not " << name;
        EXPECT_EQ(feld->text().toStdString(), name) << "\"Für Element\" does not name " << name;
        const SUntListe liste = Gelistet(gitter, *klasse);
        EXPECT_FALSE(liste.nummern.empty()) << name << "'s lessons are not listed";
        EXPECT_EQ(liste.fremde, std::vector<int>{}) << "lessons without " << name << " are listed under it";
    };
    // The planner types the class into the field and presses Return.
    const auto tippen = [&](const std::string& name, Qt::Key taste) {
        feld->setFocus();
        feld->selectAll();
        QApplication::processEvents();
        FokusTippen(*feld, QString::fromStdString(name));
        FokusTaste(*feld, taste);
    };
    tippen("6a", Qt::Key_Return);
    ASSERT_NO_FATAL_FAILURE(zeigt("6a"));
    Frame().MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(fenster));
    ASSERT_TRUE(MenueWaehlen(Frame(), befehl::kErstesElement)) << "Bearbeiten › Erstes Element is missing or grey";
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(zeigt(klassen.front()));
    // The arrow key in the field steps to the next class.
    feld->setFocus();
    QApplication::processEvents();
    FokusTaste(*feld, Qt::Key_Down);
    ASSERT_NO_FATAL_FAILURE(zeigt(klassen[1]));
    // A class typed and left with Tab.
    tippen("6a", Qt::Key_Tab);
    ASSERT_NO_FATAL_FAILURE(zeigt("6a"));
}

// The proposals of the current substitution open from the menu, and their
// list takes the room of the maximised window. The calendar and the
// substitutions window count a typed absence as soon as it is stored (the
// row is left), without being clicked into.
TEST_F(Tastatur, ProposalsOpenFromTheMenuAndTheirListFillsTheWindow)
{
    // Before substitution planning has its substitutions window the item is
    // grey and opens nothing.
    ASSERT_EQ(CSpezialRahmen::Offen("CChildFrameVtr"), nullptr);
    EXPECT_FALSE(MenueWaehlen(Frame(), kVorschlag)) << "the proposals item is offered without a substitutions window";
    QApplication::processEvents();
    EXPECT_EQ(CSpezialRahmen::Offen("CChildFrameVtrVorschlag"), nullptr);
    SVtrFenster fenster;
    ASSERT_NO_FATAL_FAILURE(Beginnen(fenster));
    CDatum tag;
    ASSERT_NE(tag.ParseInput(kTag, 1), 0);
    const auto abwesend = [&] {
        const CVSFlexGrid& woche = fenster.kalender->Grid();
        for (int zeile = woche.GetFixedRows(); zeile < woche.GetRows(); ++zeile) {
            if (fenster.kalender->Woche().TagDerZeile(zeile) == tag.GetTag()) return std::stoi("0" + woche.GetTextMatrix(zeile, 2));
        }
        return -1;
    };
    const int vorher = abwesend();
    const int vtrZeilen = MaskenGrid(fenster.vertretungen)->Gitter().GetRows();
    const CLe* lehrer = AbsenzEintippen(*fenster.absenzen);
    ASSERT_NE(lehrer, nullptr);
    // The typing ends in the row above: the absence is stored. Still in the
    // absences window.
    ASSERT_EQ(Aktiv(), fenster.absenzen);
    EXPECT_EQ(abwesend(), vorher + 1) << "the calendar counts the stored absence only when clicked into";
    EXPECT_GT(MaskenGrid(fenster.vertretungen)->Gitter().GetRows(), vtrZeilen)
        << "the substitutions window lists " << lehrer->m_strName << "'s lessons only when clicked into";

    // A substitution of the teacher chosen in the substitutions window,
    // then the proposals from the menu while the absences window is active.
    VertretungsvorschlaegeOeffnen(*fenster.vertretungen);
    if (CSpezialRahmen* offen = CSpezialRahmen::Offen("CChildFrameVtrVorschlag")) offen->close();
    Aufraeumen();
    ASSERT_EQ(CSpezialRahmen::Offen("CChildFrameVtrVorschlag"), nullptr);
    Frame().MdiArea()->setActiveSubWindow(fenster.absenzen);
    QApplication::processEvents();
    QAction* eintrag = MenueEintrag(Frame(), kVorschlag);
    ASSERT_NE(eintrag, nullptr) << "the menu has no proposals item";
    ASSERT_TRUE(MenueWaehlen(Frame(), kVorschlag)) << "the proposals item is grey";
    QApplication::processEvents();
    CSpezialRahmen* vorschlaege = CSpezialRahmen::Offen("CChildFrameVtrVorschlag");
    ASSERT_NE(vorschlaege, nullptr) << "the menu item opened no proposals";
    vorschlaege->showMaximized();
    QApplication::processEvents();
    auto* liste = vorschlaege->findChild<CVSFlexGrid*>();
    ASSERT_NE(liste, nullptr);
    const int hoehe = vorschlaege->widget()->height();
    EXPECT_GT(liste->height() * 2, hoehe) << "the list is " << liste->height() << " of " << hoehe << " pixels high";
    const int zeilen = liste->Tabelle().rowAt(liste->Tabelle().viewport()->height() - 1);
    EXPECT_TRUE(zeilen < 0 || zeilen >= std::min(liste->GetRows() - 1, 8)) << "the maximised list shows rows up to " << zeilen;

    // The substitutions window closed: the item is grey again.
    vorschlaege->close();
    fenster.vertretungen->close();
    Aufraeumen();
    ASSERT_EQ(CSpezialRahmen::Offen("CChildFrameVtr"), nullptr);
    ASSERT_NE(MenueEintrag(Frame(), kVorschlag), nullptr);
    EXPECT_FALSE(MenueWaehlen(Frame(), kVorschlag)) << "the proposals item stays offered after the substitutions window closed";
}

// The access keys of the substitution menu as the planner opens it, before
// and after Beginn: each item has its own, Beginn and Bereitschaften too.
TEST_F(Tastatur, EveryItemOfTheSubstitutionMenuHasItsOwnAccessKey)
{
    constexpr int kBereitschaften = 30168;
    const auto tasten = [this] {
        std::vector<std::string> fehler;
        QAction* beginn = MenueEintrag(Frame(), kBeginn);
        if (beginn == nullptr) return std::vector<std::string>{"no Beginn"};
        QMenu* popup = nullptr;
        for (QObject* besitzer : beginn->associatedObjects()) {
            if (auto* menue = qobject_cast<QMenu*>(besitzer)) popup = menue;
        }
        if (popup == nullptr) return std::vector<std::string>{"Beginn stands in no popup"};
        emit popup->aboutToShow();
        std::map<QChar, QString> vergeben;
        for (const QAction* aktion : popup->actions()) {
            if (aktion->isSeparator() || !aktion->isVisible()) continue;
            const QString text = aktion->text().section('\t', 0, 0);
            const qsizetype und = text.indexOf('&');
            if (und < 0 || und + 1 >= text.size()) {
                fehler.push_back("no key: " + text.toStdString());
                continue;
            }
            const auto [it, neu] = vergeben.emplace(text.at(und + 1).toUpper(), text);
            if (!neu) fehler.push_back(it->second.toStdString() + " / " + text.toStdString());
        }
        const QAction* bereitschaften = MenueEintrag(Frame(), kBereitschaften);
        if (bereitschaften == nullptr || !bereitschaften->associatedObjects().contains(popup))
            fehler.emplace_back("Bereitschaften is not in the substitution menu");
        return fehler;
    };
    EXPECT_EQ(tasten(), std::vector<std::string>{});
    SVtrFenster fenster;
    ASSERT_NO_FATAL_FAILURE(Beginnen(fenster));
    EXPECT_EQ(tasten(), std::vector<std::string>{});
}

// A file opened shows the period box of its terms in the main toolbar at
// once.
TEST_F(Tastatur, ThePeriodBoxStandsInTheToolbarAfterAFileOpens)
{
    const fs::path kopie = m_Ordner / "perioden.kvn";
    ASSERT_TRUE(CHDoc::GetAktuell()->OnSaveDocument(kopie));
    Frame().MdiArea()->closeAllSubWindows();
    Aufraeumen();
    ASSERT_TRUE(CAnwendung::Get()->DateiOeffnen(kopie));
    QApplication::processEvents();
    Frame().MdiArea()->closeAllSubWindows();
    Aufraeumen();
    ASSERT_GE(GetPeriodenZahl(), 2) << "the demo school has its two terms";
    CToolBarEx* haupt = Frame().Leiste(0);
    ASSERT_NE(haupt, nullptr);
    QWidget* box = haupt->FindControl(leiste::kPeriodenCombo);
    ASSERT_NE(box, nullptr) << "the main toolbar has no period box after the file opened";
    EXPECT_TRUE(box->isVisible());
}

// The tour's windows of the lesson window after Erstes Element and of the
// proposals chosen from the menu pass the checks of every window.
TEST_F(Tastatur, TheToursLessonWindowAfterErstesElementAndTheMaximisedProposals)
{
    Gehen("unterricht_erstes_element");
    // After the absence typed in substitution planning.
    Vorher("vertretungsplanung");
    Frame().MdiArea()->closeAllSubWindows();
    Aufraeumen();
    bool maximiert = false;
    Gehen("vorschlaege_maximiert", [&](QWidget& fenster, CBefunde&) {
        if (auto* rahmen = dynamic_cast<CSpezialRahmen*>(&fenster); rahmen != nullptr && rahmen->Klasse() == "CChildFrameVtrVorschlag") {
            maximiert = rahmen->isMaximized();
        }
    });
    EXPECT_TRUE(maximiert) << "the tour's proposals from the menu are not shown maximised";
    Melden();
}

}  // namespace tastatur_rundgang
