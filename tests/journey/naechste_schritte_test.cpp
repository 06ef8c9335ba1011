// The journey further on: what a planner meets after the first windows,
// the ways between windows, and the windows' sizes on the demo school.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QTest>

#include "app/anwendung.h"
#include "app/ui/mainframe.h"
#include "base/standardbefehle.h"
#include "document/ui/mdichild.h"
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "base/meldung.h"
#include "base/ui/zeichenfenster.h"
#include "grid/ui/vsflexgrid.h"
#include "optimiser/optergebnisse.h"
#include "optimiser/optimierung.h"
#include "optimiser/optstatus.h"
#include "optimiser/ui/optstatusview.h"
#include "optimiser/ui/optsteuerdlg.h"
#include "model/element.h"
#include "model/kla.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "journey/rundgang_fixture.h"
#include "journey/stundeziehen.h"
#include "rundgang/handgriffe.h"
#include "rundgang/menuebefehl.h"
#include "rundgang/rundgang.h"
#include "settings/ui/assistent.h"
#include "support/testenv.h"
#include "support/zellenpruefung.h"
#include "grid/ui/datumedit.h"
#include "planning/pdlgstp.h"
#include "timetable/stplayout.h"
#include "timetable/ui/stpdisview.h"
#include "timetable/ui/stpelementedit.h"
#include "timetable/ui/stpfrm.h"

namespace fs = std::filesystem;

namespace {

constexpr int kAlleSchliessen = befehl::kAlleFensterSchliessen;  // Fenster > Alle Fenster schließen
constexpr int kUeberlappend = befehl::kFensterUeberlappend;    // Fenster > Überlappend
constexpr int kNeu = befehl::kNeu;             // Datei > Neu
constexpr int kBeenden = 1;             // the wizard's "Fertig stellen"
constexpr int kZuruecknehmen = befehl::kRueckgaengig;   // Bearbeiten > Rückgängig
constexpr int kNochmals = befehl::kWiederholen;        // Bearbeiten > Wiederholen

// The texts of the message boxes shown so far, one a line.
std::string Gezeigt()
{
    std::string texte;
    for (const MeldungBox& box : testenv::Meldungen().boxes) texte += "\n  " + box.text;
    return texte;
}

// A class timetable opened while the subjects' mask lies maximised over
// the classes' one: no message, the class shown.
TEST_F(Rundgang, TimetableOpensOverAMaximisedMaskWithoutMessage)
{
    Vorher("klassen");
    QMdiSubWindow* klassen = Frame().MdiArea()->activeSubWindow();
    ASSERT_NE(klassen, nullptr);
    klassen->showMaximized();
    Vorher("faecher");
    testenv::Meldungen().Clear();
    Gehen("stundenplan_klasse", [](QWidget& fenster, CBefunde& befunde) {
        const auto* form = fenster.findChild<CStpFrm*>();
        if (form == nullptr) {
            befunde.push_back({befund::kFehlt, "no timetable form"});
            return;
        }
        const CElement* element = form->ElementEdit().GetElement();
        if (element == nullptr || element->m_cArt != 'K') {
            befunde.push_back({befund::kFehlt, "the element box shows \"" + form->ElementEdit().text().toStdString() + "\", no class"});
        }
    });
    EXPECT_TRUE(testenv::Meldungen().boxes.empty()) << "messages:" << Gezeigt();
    Melden();
}

// Records the elements each timetable's name box names as the focus passes
// through it.
class CNamensKastenBeobachter {
public:
    CNamensKastenBeobachter()
    {
        m_Verbindung = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget* alt, QWidget* neu) {
            for (QWidget* w : {alt, neu}) {
                if (auto* kasten = qobject_cast<CStpElementEdit*>(w); kasten != nullptr && kasten->GetElement() != nullptr) {
                    m_Genannt.emplace_back(kasten, kasten->GetElement()->m_cArt);
                }
            }
        });
    }
    ~CNamensKastenBeobachter() { QObject::disconnect(m_Verbindung); }
    CNamensKastenBeobachter(const CNamensKastenBeobachter&) = delete;
    CNamensKastenBeobachter& operator=(const CNamensKastenBeobachter&) = delete;

    // The boxes of the open timetables that named an element of another
    // kind than the one they show now, with the kinds.
    [[nodiscard]] std::string FremdeArten(CMainFrame& frame) const
    {
        std::string fremd;
        for (QMdiSubWindow* kind : frame.MdiArea()->subWindowList()) {
            auto* form = kind->findChild<CStpFrm*>();
            const CElement* jetzt = form != nullptr ? form->ElementEdit().GetElement() : nullptr;
            if (jetzt == nullptr) continue;
            for (const auto& [kasten, art] : m_Genannt) {
                if (kasten == &form->ElementEdit() && art != jetzt->m_cArt) fremd += std::string(" ") + art + " in " + jetzt->m_cArt;
            }
        }
        return fremd;
    }

private:
    QMetaObject::Connection m_Verbindung;
    std::vector<std::pair<const CStpElementEdit*, char>> m_Genannt;
};

// Timetables of different kinds after each other, and after all windows
// were closed and a mask opened: each name box names only elements of its
// own kind as the focus passes it, no message, and the windows stay open.
TEST_F(Rundgang, TimetablesOfDifferentKindsAfterClosingAllWindows)
{
    const std::string_view fenster = "alle_schliessen";
    Geprueft(fenster);
    CNamensKastenBeobachter beobachter;
    Vorher("stundenplan_lehrer");
    // The planner has clicked into the teacher's name box.
    QMdiSubWindow* lehrer = Frame().MdiArea()->activeSubWindow();
    ASSERT_NE(lehrer, nullptr);
    if (auto* form = lehrer->findChild<CStpFrm*>()) form->ElementEdit().setFocus(Qt::MouseFocusReason);
    Vorher("stundenplan_klasse");
    EXPECT_EQ(beobachter.FremdeArten(Frame()), "");
    if (!MenueWaehlen(Frame(), kAlleSchliessen)) Befund(fenster, befund::kMenue, "\"Alle Fenster schließen\" is grey");
    QApplication::processEvents();
    EXPECT_TRUE(Frame().MdiArea()->subWindowList().isEmpty());
    // Ctrl+K again, with no window open.
    QTest::keyClick(&Frame(), Qt::Key_K, Qt::ControlModifier);
    Vorher("faecher");
    Vorher("stundenplan_klasse");
    EXPECT_EQ(beobachter.FremdeArten(Frame()), "");
    EXPECT_TRUE(testenv::Meldungen().boxes.empty()) << "messages:" << Gezeigt();
    EXPECT_EQ(Frame().MdiArea()->subWindowList().size(), 2);
    Melden();
}

// The window menu lists the open windows, the active one checked, and
// choosing one activates it; Ctrl+Tab and Ctrl+F6 step to the next window;
// cascading leaves every title bar in sight.
TEST_F(Rundgang, WindowMenuListsSwitchesAndCascadesTheOpenWindows)
{
    const std::string_view fenster = "fenster_menue";
    Geprueft(fenster);
    for (const char* schritt : {"klassen", "lehrer", "raeume"}) Vorher(schritt);
    QMdiArea& bereich = *Frame().MdiArea();
    const QList<QMdiSubWindow*> offen = bereich.subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(offen.size(), 3);

    // The list: one item per window, in the order they opened.
    std::vector<QAction*> liste;
    QAction* ueberlappend = MenueEintrag(Frame(), kUeberlappend);
    ASSERT_NE(ueberlappend, nullptr);
    for (QObject* besitzer : ueberlappend->associatedObjects()) {
        if (auto* popup = qobject_cast<QMenu*>(besitzer)) {
            emit popup->aboutToShow();
            for (QAction* eintrag : popup->actions()) {
                if (eintrag->isCheckable() && eintrag->data().toInt() == 0) liste.push_back(eintrag);
            }
        }
    }
    if (liste.size() != 3) {
        Befund(fenster, befund::kMenue, "the window menu names " + std::to_string(liste.size()) + " of 3 open windows");
    } else {
        for (int i = 0; i < 3; ++i) {
            const QString soll = QStringLiteral("&%1 %2").arg(i + 1).arg(offen.at(i)->windowTitle());
            if (liste[static_cast<std::size_t>(i)]->text() != soll)
                Befund(fenster, befund::kText, "item " + std::to_string(i + 1) + " reads \"" + liste[static_cast<std::size_t>(i)]->text().toStdString() + "\"");
        }
        if (!liste[2]->isChecked()) Befund(fenster, befund::kMenue, "the active window is not checked");
        liste[0]->trigger();
        if (bereich.activeSubWindow() != offen.at(0)) Befund(fenster, befund::kMenue, "choosing the first window did not activate it");
    }

    // The keys step through the windows.
    for (const QKeyCombination taste : {Qt::ControlModifier | Qt::Key_Tab, Qt::ControlModifier | Qt::Key_F6}) {
        const QMdiSubWindow* vorher = bereich.activeSubWindow();
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &Frame(), taste.key(),
                        taste.keyboardModifiers());
        QApplication::processEvents();
        if (bereich.activeSubWindow() == vorher)
            Befund(fenster, befund::kMenue, QKeySequence(taste).toString().toStdString() + " did not switch the window");
    }

    // Cascaded from a maximised window: each title bar lies below the one
    // before and is not covered by the windows in front of it.
    bereich.activeSubWindow()->showMaximized();
    if (!MenueWaehlen(Frame(), kUeberlappend)) Befund(fenster, befund::kMenue, "\"Überlappend\" is grey");
    QApplication::processEvents();
    const QList<QMdiSubWindow*> stapel = bereich.subWindowList(QMdiArea::StackingOrder);
    for (int i = 0; i < stapel.size(); ++i) {
        const QMdiSubWindow& f = *stapel.at(i);
        if (f.isMaximized()) Befund(fenster, befund::kGroesse, f.windowTitle().toStdString() + " stays maximised");
        const QPoint titel = f.geometry().topLeft() + QPoint(20, 5);
        for (int j = i + 1; j < stapel.size(); ++j) {
            if (stapel.at(j)->geometry().contains(titel))
                Befund(fenster, befund::kGroesse, f.windowTitle().toStdString() + " lies under " + stapel.at(j)->windowTitle().toStdString());
        }
        if (!bereich.viewport()->rect().contains(f.geometry()))
            Befund(fenster, befund::kGroesse, f.windowTitle().toStdString() + " leaves the area");
    }
    Melden();
}

// A run of three plans of one step; the data analysis before it is
// confirmed.
void DreiPlaene(QWidget& dialog, int /*nummer*/)
{
    if (auto* steuer = qobject_cast<COptSteuerDlg*>(&dialog)) {
        steuer->Plaene()->setText(QStringLiteral("3"));
        steuer->Schritte()->setText(QStringLiteral("1"));
    }
    if (auto* modal = qobject_cast<QDialog*>(&dialog)) {
        modal->accept();
    } else {
        dialog.close();
    }
}

// The optimised plans after a run of three: a row for each plan stored;
// "Übernehmen" loads the chosen plan and says so, Ok keeps it without a
// word on closing. Opened again from the menu, a plan taken but closed
// with "Schließen" gives way to the plan of the opening, with the message
// that says so, while every window still stands.
TEST_F(Rundgang, OptimisationResultTakesTheChosenPlan)
{
    const std::string_view name = "optimierung_ergebnis";
    Geprueft(name);
    SRundgangSchritt schritt = Schritt("optimierung");
    schritt.antwort = DreiPlaene;
    COptStatus* status = nullptr;
    const std::string fehler = RundgangGehen(Frame(), schritt, [&](QWidget& fenster, const std::string&) {
        if (auto* sicht = fenster.findChild<COptStatus*>()) status = sicht;
    });
    ASSERT_EQ(fehler, "");
    ASSERT_NE(status, nullptr);
    const COptErgebnisse& ergebnisse = TheOptimierung().m_Ergebnisse;
    const int gespeichert = OptGespeichertePlaene(ergebnisse);
    ASSERT_GE(gespeichert, 2) << "the run should keep two different plans";
    if (status->Grid().GetRows() - 1 != gespeichert)
        Befund(name, befund::kFehlt, std::to_string(status->Grid().GetRows() - 1) + " rows for " + std::to_string(gespeichert) + " plans");
    // The row chosen as the list opens is the plan the timetable shows:
    // "Übernehmen" right away keeps it.
    if (status->Grid().GetRow() != ergebnisse.m_nGeladen + 1)
        Befund(name, befund::kFehlt, "the list opens on \"" + status->Grid().GetTextMatrix(status->Grid().GetRow(), 0) +
                                         "\", the timetable shows \"" +
                                         status->Grid().GetTextMatrix(ergebnisse.m_nGeladen + 1, 0) + "\"");
    testenv::Meldungen().Clear();
    const int gewaehlt = gespeichert - 1;
    status->Grid().SetRow(gewaehlt + 1);
    status->UebernehmenKnopf()->click();
    if (ergebnisse.m_nGeladen != gewaehlt) Befund(name, befund::kFehlt, "\"Übernehmen\" did not load the chosen plan");
    const QString zeile = QString::fromStdString(status->Grid().GetTextMatrix(gewaehlt + 1, 0));
    if (!status->Statuszeile()->text().startsWith(zeile) || status->Grid().GetRow() != gewaehlt + 1)
        Befund(name, befund::kText, "after \"Übernehmen\" the window says \"" + status->Statuszeile()->text().toStdString() + "\"");
    // The line is read whole, not cut at the window's edge.
    QApplication::processEvents();
    const QLabel& erklaerung = *status->Statuszeile();
    const bool abgeschnitten = erklaerung.hasHeightForWidth() ? erklaerung.height() < erklaerung.heightForWidth(erklaerung.width())
                                                              : erklaerung.width() < erklaerung.sizeHint().width();
    if (abgeschnitten) Befund(name, befund::kGroesse, "the line \"" + erklaerung.text().toStdString() + "\" is cut");
    status->OkKnopf()->click();  // the question is answered with OK
    QApplication::processEvents();
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U) << "messages:" << Gezeigt();
    EXPECT_EQ(ergebnisse.m_nGeladen, gewaehlt);

    // From the menu: the first plan taken, then "Schließen".
    testenv::Meldungen().Clear();
    status = nullptr;
    ASSERT_EQ(RundgangGehen(Frame(), Schritt("optimierte_plaene"), [&](QWidget& fenster, const std::string&) {
        if (auto* sicht = fenster.findChild<COptStatus*>()) status = sicht;
    }), "");
    ASSERT_NE(status, nullptr);
    status->Grid().SetRow(1);
    status->UebernehmenKnopf()->click();
    EXPECT_EQ(ergebnisse.m_nGeladen, 0);
    for (QPushButton* knopf : status->findChildren<QPushButton*>()) {
        if (knopf->isVisible() && knopf->text().remove('&') == QStringLiteral("Schließen")) knopf->click();
    }
    QApplication::processEvents();
    EXPECT_EQ(Gezeigt(), "\n  " + MeldungText(10525));
    EXPECT_EQ(ergebnisse.m_nGeladen, gewaehlt) << "the plan of the opening is not back";
    Melden();
}

// Datei > Neu starts the set-up wizard: its date fields show the German
// form whatever the locale, Enter presses "Weiter >", and the main window's
// title names the program once.
TEST_F(Rundgang, SetUpWizardOfANewSchool)
{
    const std::string_view name = "assistent";
    Geprueft(name);
    const QString programm = Frame().windowTitle().section(QStringLiteral(" - "), 0, 0);
    bool gesehen = false;
    QTimer wache;
    wache.setInterval(20);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* assistent = dynamic_cast<CAssistent*>(modal);
        if (assistent == nullptr || gesehen) {
            // Whatever else asks (the wizard's end dialog) is cancelled.
            if (auto* dialog = qobject_cast<QDialog*>(modal); dialog != nullptr && dialog != assistent) dialog->reject();
            return;
        }
        gesehen = true;
        // Enter on the start page goes on to the next page.
        const int vorher = assistent->Tabs()->currentIndex();
        // The key goes where the wizard's focus is (the main window's
        // period box may hold the application's while the wizard opens).
        QWidget* fokus = QApplication::focusWidget();
        if (fokus == nullptr || !assistent->isAncestorOf(fokus)) fokus = assistent->focusWidget();
        QTest::keyClick(fokus != nullptr && assistent->isAncestorOf(fokus) ? fokus : assistent, Qt::Key_Return);
        if (assistent->Tabs()->currentIndex() == vorher) Befund(name, befund::kMenue, "Enter did not press \"Weiter >\"");
        // Every date field of every page.
        for (QDateEdit* datum : assistent->findChildren<QDateEdit*>()) {
            if (!QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$")).match(datum->text()).hasMatch())
                Befund(name, befund::kText, "a date field shows \"" + datum->text().toStdString() + "\"");
        }
        // Finished once this check has returned: the end dialog asks then.
        QTimer::singleShot(0, assistent->Taste(kBeenden), &QPushButton::click);
    });
    wache.start();
    MenueWaehlen(Frame(), kNeu);
    wache.stop();
    QApplication::processEvents();
    EXPECT_TRUE(gesehen) << "no wizard";
    if (Frame().windowTitle().count(programm) != 1)
        Befund(name, befund::kTitel, "the title reads \"" + Frame().windowTitle().toStdString() + "\"");
    Melden();
}

// A short run of one plan; the data analysis before it is confirmed with
// its own Ok button, its check box as shown.
void AnalyseMitOk(QWidget& dialog, int nummer)
{
    if (auto* steuer = qobject_cast<COptSteuerDlg*>(&dialog)) {
        steuer->Plaene()->setText(QStringLiteral("1"));
        steuer->Schritte()->setText(QStringLiteral("1"));
    }
    if (nummer == 1) {
        for (QPushButton* knopf : dialog.findChildren<QPushButton*>()) {
            if (knopf->isVisible() && knopf->text().remove('&') == QStringLiteral("Ok")) {
                knopf->click();
                return;
            }
        }
    }
    if (auto* modal = qobject_cast<QDialog*>(&dialog)) {
        modal->accept();
    } else {
        dialog.close();
    }
}

// The titles of the windows open now: child windows and top-level ones.
std::vector<std::string> OffeneTitel(CMainFrame& frame)
{
    std::vector<std::string> titel;
    for (QMdiSubWindow* kind : frame.MdiArea()->subWindowList()) {
        if (kind->isVisible()) titel.push_back(kind->windowTitle().toStdString());
    }
    for (QWidget* oben : QApplication::topLevelWidgets()) {
        if (oben->isVisible() && oben != &frame) titel.push_back(oben->windowTitle().toStdString());
    }
    return titel;
}

// A school saved and opened again opens without the data analysis and
// without a message.
TEST_F(Rundgang, SavedSchoolOpensWithoutAnalysis)
{
    const std::string_view name = "oeffnen";
    Geprueft(name);
    CAnwendung* anwendung = CAnwendung::Get();
    ASSERT_NE(anwendung, nullptr);
    const fs::path kopie = m_Ordner / "gespeichert.kvn";
    // A short run; the data analysis before it is confirmed with its Ok
    // as shown.
    SRundgangSchritt lauf = Schritt("optimierung");
    lauf.antwort = AnalyseMitOk;
    ASSERT_EQ(RundgangGehen(Frame(), lauf, [](QWidget&, const std::string&) {}), "");
    ASSERT_TRUE(CHDoc::GetAktuell()->OnSaveDocument(kopie));
    Frame().MdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    testenv::Meldungen().Clear();
    // A dialog that opens on the way is noted and cancelled.
    std::vector<std::string> titel;
    QTimer wache;
    wache.setInterval(20);
    QObject::connect(&wache, &QTimer::timeout, [&titel] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            titel.push_back(dialog->windowTitle().toStdString());
            dialog->reject();
        }
    });
    wache.start();
    ASSERT_TRUE(anwendung->DateiOeffnen(kopie));
    wache.stop();
    QApplication::processEvents();
    for (const std::string& offen : OffeneTitel(Frame())) titel.push_back(offen);
    for (const std::string& fenster : titel) {
        if (fenster.find(LinguaText(11557, 1)) != std::string::npos) Befund(name, befund::kMenue, "the window \"" + fenster + "\" opened");
    }
    EXPECT_TRUE(testenv::Meldungen().boxes.empty()) << "messages:" << Gezeigt();
    Melden();
}

// A period of lesson 1 (German in 5a) dragged in the class timetable to a
// free slot of the class: Bearbeiten › Rückgängig is offered and takes the
// move back, Wiederholen makes it again, and the class's cells stay whole.
TEST_F(Rundgang, ALessonMovedInTheTimetableIsTakenBackAndMadeAgain)
{
    CUnt* unt = TheUntListe().FindByNr(1, 0);
    ASSERT_NE(unt, nullptr);
    CStpDisView* sicht = nullptr;
    ASSERT_EQ(RundgangGehen(Frame(), Schritt("stundenplan_klasse"), [&](QWidget& f, const std::string&) {
        sicht = f.findChild<CStpDisView*>();
    }), "");
    ASSERT_NE(sicht, nullptr);
    CStpLayout& layout = sicht->GetLayout();
    ASSERT_FALSE(unt->m_apKla.empty());
    ASSERT_EQ(layout.m_pElement, unt->m_apKla.front());
    const CStpEl& klasse = *unt->m_apKla.front();
    const std::vector<int> vorher = zellenpruefung::UntSlots(*unt);
    ASSERT_FALSE(vorher.empty());
    const int von = vorher.front();

    // The lesson's cell dragged to the first slot shown where the class is
    // free and the lesson may go.
    const int nach = stundeziehen::Ziehen(*sicht, von, [&klasse](int s, const CPDlgSpalte& ziel) {
        return klasse.m_aSlots.GetUnt(s) == nullptr && ziel.IstMoeglich();
    });
    ASSERT_GT(nach, 0) << "no free slot of the class";
    std::vector<int> bewegt = vorher;
    bewegt.front() = nach;
    std::sort(bewegt.begin(), bewegt.end());
    ASSERT_EQ(zellenpruefung::UntSlots(*unt), bewegt) << "the drop did not move the period";

    ASSERT_TRUE(MenueWaehlen(Frame(), kZuruecknehmen)) << "\"Rückgängig\" is grey after the move";
    QApplication::processEvents();
    EXPECT_EQ(zellenpruefung::UntSlots(*unt), vorher);
    EXPECT_EQ(klasse.m_aSlots.GetUnt(nach), nullptr);
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");

    ASSERT_TRUE(MenueWaehlen(Frame(), kNochmals)) << "\"Wiederholen\" is grey after the undo";
    QApplication::processEvents();
    EXPECT_EQ(zellenpruefung::UntSlots(*unt), bewegt);
    EXPECT_EQ(klasse.m_aSlots.GetUnt(nach), unt);
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");

    ASSERT_TRUE(MenueWaehlen(Frame(), kZuruecknehmen));
    QApplication::processEvents();
    EXPECT_EQ(zellenpruefung::UntSlots(*unt), vorher);
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");
}

// Ctrl+Z in a cell of the class's lesson window that is being edited and
// holds nothing typed yet takes back the planner's last change, as the
// menu's Rückgängig does.
TEST_F(Rundgang, CtrlZInAnEditedMaskCellTakesBackTheLastChange)
{
    CUnt* unt = TheUntListe().FindByNr(1, 0);
    ASSERT_NE(unt, nullptr);
    ASSERT_EQ(unt->m_nStunden, 5);
    const SStundenZelle zelle = UnterrichtOeffnen(1);
    ASSERT_TRUE(zelle.Gefunden()) << "the hours cell of the lesson's row";
    CVSFlexGrid& gitter = *zelle.gitter;
    const auto bearbeiten = [&zelle] { return zelle.Bearbeiten(); };
    QLineEdit* editor = bearbeiten();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("4"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(unt->m_nStunden, 4);

    // The cell is edited again and Ctrl+Z pressed in it.
    editor = bearbeiten();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(unt->m_nStunden, 5) << "Ctrl+Z did not take the change back";
    EXPECT_EQ(zellenpruefung::UntSlots(*unt).size(), 5U);
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");
    // The cell shows the hours as they are now, and no editor writes the
    // old text back.
    EXPECT_EQ(gitter.Editor(), nullptr);
    EXPECT_EQ(gitter.GetTextMatrix(zelle.zeile, zelle.spalte), "5");
}

// The hours typed into the unopened cell and stored with Return, then
// Ctrl+Z pressed where the focus is (the table, no editor open): the change
// is taken back, also under an X server. Ctrl+Z while typing takes back the typing in the cell
// only, and nothing is stored.
TEST_F(Rundgang, CtrlZInTheHoursCellTakesBackTheTypedHours)
{
    CUnt* unt = TheUntListe().FindByNr(1, 0);
    ASSERT_NE(unt, nullptr);
    ASSERT_EQ(unt->m_nStunden, 5);
    const SStundenZelle zelle = UnterrichtOeffnen(1);
    ASSERT_TRUE(zelle.Gefunden()) << "the hours cell of the lesson's row";
    CVSFlexGrid& gitter = *zelle.gitter;
    gitter.ZelleWaehlen(zelle.zeile, zelle.spalte);
    gitter.Tabelle().setFocus();
    QApplication::processEvents();
    FokusTippen(gitter.Tabelle(), QStringLiteral("4"));
    FokusTaste(gitter.Tabelle(), Qt::Key_Return);
    ASSERT_EQ(unt->m_nStunden, 4) << "the typed hours were not stored";
    ASSERT_EQ(gitter.Editor(), nullptr);

    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &gitter.Tabelle(), Qt::Key_Z,
                    Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(unt->m_nStunden, 5) << "Ctrl+Z after the stored hours did nothing";
    EXPECT_EQ(gitter.GetTextMatrix(zelle.zeile, zelle.spalte), "5");
    EXPECT_EQ(zellenpruefung::UntSlots(*unt).size(), 5U);
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");

    // While typing: the typed digit goes, the cell's text comes back, Return
    // stores nothing new.
    gitter.ZelleWaehlen(zelle.zeile, zelle.spalte);
    gitter.Tabelle().setFocus();
    QApplication::processEvents();
    FokusTippen(gitter.Tabelle(), QStringLiteral("3"));
    auto* editor = qobject_cast<QLineEdit*>(gitter.Editor());
    ASSERT_NE(editor, nullptr) << "the typed digit opened no editor";
    ASSERT_EQ(editor->text().toStdString(), "3");
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    if (gitter.Editor() != nullptr) {
        EXPECT_NE(editor->text().toStdString(), "3") << "Ctrl+Z left the typed digit";
        FokusTaste(gitter.Tabelle(), Qt::Key_Return);
    }
    EXPECT_EQ(unt->m_nStunden, 5);
}

// How far across its page the preview's first page is drawn: from the
// page's left edge to its rightmost ink, as a share of the page's width in
// percent; -1 when no page is seen.
int TintenBreite(QPrintPreviewWidget& vorschau)
{
    vorschau.fitInView();
    QApplication::processEvents();
    const QImage bild = vorschau.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The page: the white pixels.
    QRect seite;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixel(x, y) == qRgb(255, 255, 255)) seite |= QRect(x, y, 1, 1);
        }
    }
    if (seite.width() < 50) return -1;
    int rechts = seite.left();
    for (int y = seite.top(); y <= seite.bottom(); ++y) {
        for (int x = seite.left(); x <= seite.right(); ++x) {
            if (qGray(bild.pixel(x, y)) < 200) rechts = std::max(rechts, x);
        }
    }
    return (rechts - seite.left()) * 100 / seite.width();
}

// The preview of a class timetable shows the timetable across its page, as
// it will be printed, not a small grid in the corner.
TEST_F(Rundgang, PrintedClassTimetableFillsThePageWidth)
{
    Gehen("vorschau", [](QWidget& fenster, CBefunde& befunde) {
        auto* vorschau = fenster.findChild<QPrintPreviewWidget*>();
        if (vorschau == nullptr) return;  // the print choice before it
        const int anteil = TintenBreite(*vorschau);
        if (anteil < 80) befunde.push_back({befund::kGroesse, "the timetable fills " + std::to_string(anteil) + "% of the page width"});
    });
    Melden();
}

// What is wrong with a button's picture: nothing drawn, or a square filled
// with one colour (a letter badge, a blank tile); empty when it is a picture.
std::string BildFehler(const QIcon& icon)
{
    const QImage bild = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, int> farben;
    int gedeckt = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb punkt = bild.pixel(x, y);
            if (qAlpha(punkt) < 128) continue;
            ++gedeckt;
            ++farben[punkt];
        }
    }
    const int flaeche = std::max(1, bild.width() * bild.height());
    if (gedeckt * 10 < flaeche) return "no picture";
    int meist = 0;
    for (const auto& [farbe, anzahl] : farben) meist = std::max(meist, anzahl);
    if (gedeckt * 10 >= flaeche * 9 && meist * 10 >= flaeche * 4) return "a filled square";
    return {};
}

// Every button of the main window's toolbars shows a picture of its own
// kind, no letter badge or blank square.
TEST_F(Rundgang, ToolbarButtonsShowPictures)
{
    const std::string_view name = "werkzeugleisten";
    Geprueft(name);
    int geprueft = 0;
    for (QToolBar* leiste : Frame().findChildren<QToolBar*>()) {
        if (!leiste->isVisible()) continue;
        for (QAction* aktion : leiste->actions()) {
            if (aktion->isSeparator() || !aktion->isVisible() || aktion->data().toInt() == 0) continue;
            // A box in the bar (the period box) is no button.
            if (qobject_cast<QToolButton*>(leiste->widgetForAction(aktion)) == nullptr) continue;
            ++geprueft;
            if (const std::string fehler = BildFehler(aktion->icon()); !fehler.empty())
                Befund(name, befund::kText, "\"" + aktion->toolTip().toStdString() + "\" shows " + fehler);
        }
    }
    EXPECT_GT(geprueft, 20);
    Melden();
}

// What of its content a window hides although it could grow: the grids'
// columns and first rows, a timetable's rows, a date field's text, a pane
// cut short. A window that fills the room it has is excused.
void PruefeInhaltGanz(QWidget& fenster, CBefunde& befunde)
{
    constexpr int kErsteZeilen = 30;  // the rows a window shows of a longer grid
    const QWidget* bereich = fenster.parentWidget();  // the area's viewport, or none
    const QSize raum = bereich != nullptr ? bereich->size() : fenster.screen()->availableGeometry().size();
    const bool breitVoll = fenster.width() >= raum.width() - 4;
    const bool hochVoll = fenster.height() >= raum.height() - 4;
    for (CVSFlexGrid* grid : Grids(fenster)) {
        const QTableView& tabelle = grid->Tabelle();
        if (!breitVoll && tabelle.horizontalScrollBar()->maximum() > 0)
            befunde.push_back({befund::kGroesse, "a grid hides columns"});
        if (!hochVoll && grid->GetRows() <= kErsteZeilen && tabelle.verticalScrollBar()->maximum() > 0)
            befunde.push_back({befund::kGroesse, "a grid hides rows"});
    }
    auto* sicht = fenster.findChild<CStpDisView*>();
    if (sicht != nullptr && !hochVoll) {
        const CStpLayout& layout = sicht->GetLayout();
        const int noetig = (layout.m_nZellHoehe * layout.m_nZeilen + layout.m_nKopfHoehe) * sicht->logicalDpiY() / 100;
        if (sicht->height() < noetig) befunde.push_back({befund::kGroesse, "the timetable hides rows"});
    }
    for (const CDatumEdit* datum : fenster.findChildren<CDatumEdit*>()) {
        if (datum->isVisible() && datum->fontMetrics().horizontalAdvance(datum->text()) > datum->contentsRect().width() - 4)
            befunde.push_back({befund::kGroesse, "a date field cuts \"" + datum->text().toStdString() + "\""});
    }
    // A timetable's panes: the timetable's rows above count.
    if (const auto* rahmen = dynamic_cast<const CHorixMDIChildWnd*>(&fenster); rahmen != nullptr && sicht == nullptr && !hochVoll) {
        if (const QSplitter* teiler = rahmen->GetSplitter(); teiler != nullptr && teiler->orientation() == Qt::Vertical) {
            for (int i = 0; i < teiler->count(); ++i) {
                const QWidget* pane = teiler->widget(i);
                if (pane->isVisible() && pane->height() < pane->sizeHint().height())
                    befunde.push_back({befund::kGroesse, std::string("the pane ") + pane->metaObject()->className() + " is cut short"});
            }
        }
    }
}

class RundgangGroesse : public Rundgang, public ::testing::WithParamInterface<const char*> {};

// The windows a planner found too small open large enough for what they hold.
TEST_P(RundgangGroesse, WindowOpensLargeEnoughForItsContent)
{
    Frame().setGeometry(Frame().screen()->availableGeometry());
    Gehen(GetParam(), [](QWidget& fenster, CBefunde& befunde) {
        QApplication::processEvents();
        PruefeInhaltGanz(fenster, befunde);
    });
    Melden();
}

INSTANTIATE_TEST_SUITE_P(Groessen, RundgangGroesse,
                         ::testing::Values("stundenplan_klasse", "ferien", "pausenaufsicht", "kalender", "totaldiagnose"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
