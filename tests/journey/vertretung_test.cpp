// Substitution planning as a planner goes through it on the demo school:
// Vertretungsplanung › Beginn on a day with absences, a teacher's absence
// typed into the absences window, its open substitutions and their
// proposals through the window's button and its context menu; a change
// made before the switch still taken back after it; and Beginn again
// after the school was saved and opened anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include "app/anwendung.h"
#include "app/ui/mainframe.h"
#include "base/standardbefehle.h"
#include "views/ui/spezialrahmen.h"
#include "document/ui/toolbarex.h"
#include "base/datum.h"
#include "calendar/kalender.h"
#include "calendar/kalenderwoche.h"
#include "calendar/ui/kalendergrid.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgrid.h"
#include "journey/rundgang_fixture.h"
#include "model/le.h"
#include "model/vertretungsdienste.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "rundgang/handgriffe.h"
#include "rundgang/menuebefehl.h"
#include "rundgang/neueschule.h"
#include "rundgang/rundgang.h"
#include "support/ui/gittermaus.h"
#include "substitution/absenz.h"
#include "model/absenzgrund.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "views/ansicht.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske_vtr.h"
#include "views/maske_zeitraum.h"
#include "views/ui/grid.h"
#include "views/ui/vtrwahl.h"
#include "planning/planningbefehle.h"
#include "substitution/substitutionbefehle.h"
#include "views/viewsbefehle.h"

namespace fs = std::filesystem;

namespace vertretung_rundgang {

constexpr std::string_view kTag = "18.11.2024";  // a Monday with absences
constexpr int kBeginn = befehl::kVtrBeginn;                   // Vertretungsplanung › Beginn
constexpr int kBeenden = befehl::kVtrBeenden;                  // › Beenden
constexpr int kZuruecknehmen = befehl::kRueckgaengig;            // Bearbeiten › Rückgängig
constexpr int kVorschlag = 32051;                // the substitutions window's proposals
constexpr int kNeu = 32021;                      // a new row
constexpr int kPlanungsdialog = 32086;           // the planning dialog of a substitution
constexpr int kVtrPlanungsdialogMenue = befehl::kVtrPlanungsdialog;   // Vertretungsplanung › Planungsdialog
constexpr int kOptimierung = befehl::kOptimierung;              // Planung › Optimierung
constexpr int kDateiNeu = befehl::kNeu;                 // Datei › Neu
constexpr int kUeberlappend = befehl::kFensterUeberlappend;             // Fenster › Überlappend

CGrid* MaskenGrid(QWidget* fenster) { return fenster != nullptr ? fenster->findChild<CGrid*>() : nullptr; }

// The texts of the grid's rows, one a row, the cells joined by '|'.
std::vector<std::string> Zeilen(const CVSFlexGrid& gitter)
{
    std::vector<std::string> zeilen;
    for (int z = gitter.GetFixedRows(); z < gitter.GetRows(); ++z) {
        std::string zeile;
        for (int s = 0; s < gitter.GetCols(); ++s) zeile += gitter.GetTextMatrix(z, s) + "|";
        zeilen.push_back(zeile);
    }
    return zeilen;
}

bool ZeileMit(const CVSFlexGrid& gitter, const std::string& text)
{
    const std::vector<std::string> zeilen = Zeilen(gitter);
    return std::any_of(zeilen.begin(), zeilen.end(), [&](const std::string& z) { return z.find("|" + text + "|") != std::string::npos; });
}

// The names of the open windows as the window menu lists them when the
// planner opens it, without their numbers ("&2 ").
std::vector<std::string> FensterListe(CMainFrame& frame)
{
    std::vector<std::string> liste;
    QAction* ueberlappend = MenueEintrag(frame, kUeberlappend);
    if (ueberlappend == nullptr) return liste;
    for (QObject* besitzer : ueberlappend->associatedObjects()) {
        auto* popup = qobject_cast<QMenu*>(besitzer);
        if (popup == nullptr) continue;
        emit popup->aboutToShow();
        for (QAction* eintrag : popup->actions()) {
            if (eintrag->isCheckable() && eintrag->data().toInt() == 0) liste.push_back(eintrag->text().section(' ', 1, -1).toStdString());
        }
    }
    return liste;
}

class Vertretungsplanung : public Rundgang {
protected:
    // The day typed into the calendar, then Beginn from the menu.
    void Beginnen()
    {
        ASSERT_EQ(TagWaehlen(Frame(), kTag), "");
        ASSERT_TRUE(MenueWaehlen(Frame(), kBeginn));
        QApplication::processEvents();
    }
    // Beginn, and the windows it opens: the absences, the substitutions and
    // the calendar beside them.
    struct SFenster {
        CSpezialRahmen* absenzen = nullptr;
        CSpezialRahmen* vertretungen = nullptr;
        CKalenderGrid* kalender = nullptr;
    };
    void BeginnenMitFenstern(SFenster& fenster)
    {
        ASSERT_NO_FATAL_FAILURE(Beginnen());
        fenster.absenzen = CSpezialRahmen::Offen("CChildFrameAbsenz");
        fenster.vertretungen = CSpezialRahmen::Offen("CChildFrameVtr");
        fenster.kalender = Frame().findChild<CKalenderGrid*>();
        ASSERT_NE(fenster.absenzen, nullptr);
        ASSERT_NE(fenster.vertretungen, nullptr);
        ASSERT_NE(fenster.kalender, nullptr) << "Beginn opened no calendar";
    }
};

// The windows Beginn opens show the calendar's day under their own
// titles; a teacher and a reason typed into the empty row of the absences
// window as a planner types them make the absence, whose lessons the
// substitutions window lists at once.
TEST_F(Vertretungsplanung, AnAbsenceTypedIntoTheEmptyRowKeepsItsTeacherAndShowsItsSubstitutions)
{
    Beginnen();
    CDatum tag;
    ASSERT_NE(tag.ParseInput(kTag, 1), 0);
    CSpezialRahmen* absenzen = CSpezialRahmen::Offen("CChildFrameAbsenz");
    CSpezialRahmen* vertretungen = CSpezialRahmen::Offen("CChildFrameVtr");
    ASSERT_NE(absenzen, nullptr) << "Beginn opened no absences window";
    ASSERT_NE(vertretungen, nullptr) << "Beginn opened no substitutions window";
    EXPECT_EQ(absenzen->windowTitle().toStdString(), "Absenzen");
    EXPECT_EQ(vertretungen->windowTitle().toStdString(), "Vertretungen");
    // The window menu names each window.
    const std::vector<std::string> liste = FensterListe(Frame());
    for (const char* name : {"Absenzen", "Vertretungen"}) {
        EXPECT_NE(std::find(liste.begin(), liste.end(), name), liste.end()) << "the window menu lists " << ::testing::PrintToString(liste);
    }
    for (const std::string& name : liste) {
        EXPECT_NE(name.find_first_not_of("0123456789 "), std::string::npos) << "a window listed without its name: \"" << name << "\"";
    }
    for (CSpezialRahmen* rahmen : {absenzen, vertretungen}) {
        CGrid* grid = MaskenGrid(rahmen);
        ASSERT_NE(grid, nullptr);
        const auto* maske = dynamic_cast<const CMaskeZeitraum*>(grid->GetMaske());
        ASSERT_NE(maske, nullptr);
        EXPECT_EQ(maske->m_Von.GetTag(), tag.GetTag()) << rahmen->windowTitle().toStdString() << " does not show the calendar's day";
    }

    const CLe* lehrer = AbsenzEintippen(*absenzen);
    ASSERT_NE(lehrer, nullptr) << "no teacher with lessons to type";
    const CAbsenz* absenz = AbsenzAm(*lehrer, tag);
    ASSERT_NE(absenz, nullptr) << lehrer->m_strName << " typed into the empty row made no absence";
    ASSERT_NE(absenz->m_pGrund, nullptr) << "the typed reason was lost";
    EXPECT_EQ(absenz->m_pGrund->m_strName, "KR");
    CVSFlexGrid& absGitter = MaskenGrid(absenzen)->Gitter();
    EXPECT_TRUE(ZeileMit(absGitter, lehrer->m_strName)) << "rows:\n" << ::testing::PrintToString(Zeilen(absGitter));
    EXPECT_TRUE(ZeileMit(absGitter, "KR"));

    // The planner turns to the substitutions window and asks for the
    // proposals of the first open substitution there.
    VertretungsvorschlaegeOeffnen(*vertretungen);
    CVSFlexGrid& vtrGitter = MaskenGrid(vertretungen)->Gitter();
    EXPECT_TRUE(ZeileMit(vtrGitter, lehrer->m_strName))
        << "the substitutions window does not list " << lehrer->m_strName << "'s lessons:\n"
        << ::testing::PrintToString(Zeilen(vtrGitter));
}

// The proposals of a substitution open from the substitutions window's
// toolbar and from its context menu; the absences window has a toolbar
// with its new row.
TEST_F(Vertretungsplanung, ProposalsOpenFromTheToolbarAndTheContextMenu)
{
    Beginnen();
    CSpezialRahmen* absenzen = CSpezialRahmen::Offen("CChildFrameAbsenz");
    CSpezialRahmen* vertretungen = CSpezialRahmen::Offen("CChildFrameVtr");
    ASSERT_NE(absenzen, nullptr);
    ASSERT_NE(vertretungen, nullptr);
    ASSERT_NE(absenzen->GetToolBar(), nullptr) << "the absences window has no toolbar";
    QAction* neu = absenzen->GetToolBar()->ButtonAktion(kNeu);
    ASSERT_NE(neu, nullptr);
    ASSERT_NE(vertretungen->GetToolBar(), nullptr) << "the substitutions window has no toolbar";
    ASSERT_NE(vertretungen->GetToolBar()->ButtonAktion(kVorschlag), nullptr);

    VertretungsvorschlaegeOeffnen(*vertretungen);
    CSpezialRahmen* vorschlaege = CSpezialRahmen::Offen("CChildFrameVtrVorschlag");
    ASSERT_NE(vorschlaege, nullptr) << "the toolbar's button opened no proposals";
    vorschlaege->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(CSpezialRahmen::Offen("CChildFrameVtrVorschlag"), nullptr);

    // The context menu on the current substitution: its entry chosen.
    CGrid* grid = MaskenGrid(vertretungen);
    std::vector<std::string> eintraege;
    grid->m_fnMenue = [&eintraege](QMenu& menue, const QPoint&) {
        int gewaehlt = 0;
        for (QAction* eintrag : menue.actions()) {
            eintraege.push_back(eintrag->text().toStdString());
            if (eintrag->data().toInt() == kVorschlag) gewaehlt = kVorschlag;
        }
        return gewaehlt;
    };
    grid->OnContextMenu(QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_NE(CSpezialRahmen::Offen("CChildFrameVtrVorschlag"), nullptr)
        << "the context menu offers no proposals: " << ::testing::PrintToString(eintraege);
}

// The substitutions window's "Planungsdialog" button opens the planning
// dialog on the class of the current substitution.
TEST_F(Vertretungsplanung, PlanningDialogOpensOnTheClassOfTheCurrentSubstitution)
{
    Beginnen();
    CSpezialRahmen* absenzen = CSpezialRahmen::Offen("CChildFrameAbsenz");
    CSpezialRahmen* vertretungen = CSpezialRahmen::Offen("CChildFrameVtr");
    ASSERT_NE(absenzen, nullptr);
    ASSERT_NE(vertretungen, nullptr);
    ASSERT_NE(AbsenzEintippen(*absenzen), nullptr);
    Frame().MdiArea()->setActiveSubWindow(vertretungen);
    QApplication::processEvents();

    CGrid* grid = MaskenGrid(vertretungen);
    auto* maske = dynamic_cast<CMaskeVtr*>(grid->GetMaske());
    ASSERT_NE(maske, nullptr);
    CVSFlexGrid& gitter = grid->Gitter();
    const CVertretung* vtr = nullptr;
    for (int zeile = gitter.GetFixedRows(); zeile < gitter.GetRows() && vtr == nullptr; ++zeile) {
        gitter.ZelleWaehlen(zeile, std::max(gitter.GetFixedCols(), 1));
        QApplication::processEvents();
        const CVertretung* akt = maske->GetAktVertretung();
        if (akt != nullptr && !akt->m_apKlassen.empty() && akt->m_apKlassen.front() != nullptr) vtr = akt;
    }
    ASSERT_NE(vtr, nullptr) << "no substitution with a class:\n" << ::testing::PrintToString(Zeilen(gitter));
    const std::string klasse = vtr->m_apKlassen.front()->m_strName;

    QAction* knopf = vertretungen->GetToolBar() != nullptr ? vertretungen->GetToolBar()->ButtonAktion(kPlanungsdialog) : nullptr;
    ASSERT_NE(knopf, nullptr) << "the substitutions window has no planning dialog button";
    Frame().LeistenAktualisieren();
    ASSERT_TRUE(knopf->isEnabled()) << "the planning dialog button is grey";
    knopf->trigger();
    QApplication::processEvents();
    EXPECT_NE(CSpezialRahmen::Offen("CChildFrameVPdlg"), nullptr) << "the button opened no planning dialog";
    const CAnsicht& ansicht = TheAnsichtenVerw().GetAnsicht(masktyp::kVp);
    EXPECT_EQ(ansicht.m_cArt, 'K');
    EXPECT_EQ(ansicht.m_strElement, klasse);
}

// A change made before the switch into substitution planning and back is
// still taken back by Bearbeiten › Rückgängig.
TEST_F(Vertretungsplanung, SwitchingOnAndOffKeepsTheUndoList)
{
    CUnt* unt = TheUntListe().FindByNr(1, 0);
    ASSERT_NE(unt, nullptr);
    const int vorher = unt->m_nStunden;
    const SStundenZelle zelle = UnterrichtOeffnen(1);
    ASSERT_TRUE(zelle.Gefunden());
    zelle.gitter->ZelleWaehlen(zelle.zeile, zelle.spalte);
    zelle.gitter->EditCell();
    QWidget* editor = zelle.gitter->Editor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QString::number(vorher - 1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(unt->m_nStunden, vorher - 1);

    ASSERT_TRUE(MenueWaehlen(Frame(), kBeginn));
    QApplication::processEvents();
    ASSERT_TRUE(MenueWaehlen(Frame(), kBeenden));
    QApplication::processEvents();
    ASSERT_TRUE(MenueWaehlen(Frame(), kZuruecknehmen)) << "Rückgängig is grey after the switch";
    QApplication::processEvents();
    EXPECT_EQ(unt->m_nStunden, vorher);
}

// Saved after a planning session and opened again, the school begins its
// substitution planning with its windows.
TEST_F(Vertretungsplanung, BeginnAfterReopeningOpensTheWindows)
{
    Beginnen();
    ASSERT_TRUE(MenueWaehlen(Frame(), kBeenden));
    QApplication::processEvents();
    const fs::path kopie = m_Ordner / "gespeichert.kvn";
    ASSERT_TRUE(CHDoc::GetAktuell()->OnSaveDocument(kopie));
    Frame().MdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(CAnwendung::Get()->DateiOeffnen(kopie));
    QApplication::processEvents();
    Beginnen();
    EXPECT_NE(CSpezialRahmen::Offen("CChildFrameAbsenz"), nullptr);
    EXPECT_NE(CSpezialRahmen::Offen("CChildFrameVtr"), nullptr);
}

// The day as the pane of the window shows it and as its mask lists it.
std::string Spanne(CSpezialRahmen& rahmen)
{
    const auto* wahl = rahmen.findChild<CVtrWahl*>();
    const auto* maske = dynamic_cast<const CMaskeZeitraum*>(MaskenGrid(&rahmen)->GetMaske());
    if (wahl == nullptr || maske == nullptr) return "no pane or mask";
    return wahl->Von().date().toString(QStringLiteral("dd.MM.yyyy")).toStdString() + "-" +
           wahl->Bis().date().toString(QStringLiteral("dd.MM.yyyy")).toStdString() + " lists " +
           CDatum::FromTag(maske->m_Von.GetTag()).YmdText() + "-" + CDatum::FromTag(maske->m_Bis.GetTag()).YmdText();
}

std::string Spanne(std::string_view von, std::string_view bis)
{
    CDatum a;
    CDatum b;
    a.ParseInput(von, 1);
    b.ParseInput(bis, 1);
    const auto text = [](const CDatum& d) {
        return QDate(d.GetYmd() / 10000, d.GetYmd() / 100 % 100, d.GetYmd() % 100).toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    };
    return text(a) + "-" + text(b) + " lists " + a.YmdText() + "-" + b.YmdText();
}

// The planner clicks a day's row of the week the calendar beside the
// windows shows.
void KalenderTagKlicken(CKalenderGrid& kalender, std::string_view tag)
{
    CDatum datum;
    ASSERT_NE(datum.ParseInput(tag, 1), 0);
    const int zeile = datum.GetTag() - kalender.Woche().ErsterTag() + 1;
    ASSERT_TRUE(zeile >= 1 && zeile <= 7) << tag << " is not in the calendar's week";
    gittermaus::Maus(kalender.Grid(), QEvent::MouseButtonPress, zeile, CKalenderWoche::kFesteSpalten);
    gittermaus::Maus(kalender.Grid(), QEvent::MouseButtonRelease, zeile, CKalenderWoche::kFesteSpalten);
    QApplication::processEvents();
    ASSERT_EQ(TheKalender().m_AktDatum.GetTag(), datum.GetTag()) << "the click did not make " << tag << " the current day";
}

// A day clicked in the calendar after Beginn is the day the absences and
// the substitutions windows list, with that day's absences; a from-to span
// that holds the day stays, one that does not starts on the day and
// keeps its length; a week's span stays while the day is in the week.
TEST_F(Vertretungsplanung, TheWindowsFollowTheDayClickedInTheCalendar)
{
    SFenster fenster;
    ASSERT_NO_FATAL_FAILURE(BeginnenMitFenstern(fenster));
    const auto [absenzen, vertretungen, kalender] = fenster;
    ASSERT_EQ(Spanne(*absenzen), Spanne(kTag, kTag));

    KalenderTagKlicken(*kalender, "20.11.2024");
    EXPECT_EQ(Spanne(*absenzen), Spanne("20.11.2024", "20.11.2024"));
    EXPECT_EQ(Spanne(*vertretungen), Spanne("20.11.2024", "20.11.2024"));
    CDatum tag;
    ASSERT_NE(tag.ParseInput("20.11.2024", 1), 0);
    CVSFlexGrid& gitter = MaskenGrid(absenzen)->Gitter();
    int abwesend = 0;
    for (const auto& absenz : TheTavero().GetAbsenzen()) {
        if (absenz->IsGeloescht() || absenz->m_pElement == nullptr || absenz->m_pElement->m_cArt != 'L') continue;
        if (absenz->m_Von.GetTag() > tag.GetTag() || absenz->m_Bis.GetTag() < tag.GetTag()) continue;
        ++abwesend;
        EXPECT_TRUE(ZeileMit(gitter, absenz->m_pElement->m_strName))
            << absenz->m_pElement->m_strName << " is absent on 20.11.2024 but not listed:\n" << ::testing::PrintToString(Zeilen(gitter));
    }
    EXPECT_GT(abwesend, 0) << "the demo school has no absence on 20.11.2024";

    // The absences over three days from the day before: another day of the
    // span keeps it, a day after it moves it.
    auto* wahl = absenzen->findChild<CVtrWahl*>();
    ASSERT_NE(wahl, nullptr);
    wahl->Modus().setCurrentIndex(CMaskeZeitraum::kVonBis);
    DatumTippen(wahl->Von(), QStringLiteral("19.11.2024"), Qt::Key_Tab);
    DatumTippen(wahl->Bis(), QStringLiteral("21.11.2024"), Qt::Key_Return);
    ASSERT_EQ(Spanne(*absenzen), Spanne("19.11.2024", "21.11.2024"));
    KalenderTagKlicken(*kalender, "21.11.2024");
    EXPECT_EQ(Spanne(*absenzen), Spanne("19.11.2024", "21.11.2024"));
    EXPECT_EQ(Spanne(*vertretungen), Spanne("21.11.2024", "21.11.2024"));
    // Page Down in the calendar: a week on.
    QTest::keyClick(&kalender->Grid().SichtFuer(1), Qt::Key_PageDown);
    QApplication::processEvents();
    EXPECT_EQ(Spanne(*absenzen), Spanne("28.11.2024", "30.11.2024"));
    EXPECT_EQ(Spanne(*vertretungen), Spanne("28.11.2024", "28.11.2024"));
    // The substitutions of a week: a day of it keeps the week.
    auto* woche = vertretungen->findChild<CVtrWahl*>();
    ASSERT_NE(woche, nullptr);
    woche->Modus().setCurrentIndex(CMaskeZeitraum::kWoche);
    ASSERT_EQ(Spanne(*vertretungen), Spanne("25.11.2024", "01.12.2024"));
    KalenderTagKlicken(*kalender, "26.11.2024");
    EXPECT_EQ(Spanne(*vertretungen), Spanne("25.11.2024", "01.12.2024"));
    EXPECT_EQ(Spanne(*absenzen), Spanne("26.11.2024", "28.11.2024"));
}

// The days of the substitutions a window's list shows, by the record
// number in the first column of each row; "?" for a number the manager
// does not know.
std::set<std::string> GelisteteTage(CSpezialRahmen& rahmen)
{
    std::set<std::string> tage;
    const CVSFlexGrid& gitter = MaskenGrid(&rahmen)->Gitter();
    for (int zeile = gitter.GetFixedRows(); zeile < gitter.GetRows(); ++zeile) {
        const std::string nummer = gitter.GetTextMatrix(zeile, 0);
        if (nummer.empty()) continue;
        const CVertretung* vtr = TheTavero().GetVertretung(std::atoi(nummer.c_str()));
        tage.insert(vtr != nullptr ? CDatum::FromTag(vtr->m_Tag.GetTag()).YmdText() : "?" + nummer);
    }
    return tage;
}

std::set<std::string> Tage(std::string_view tag)
{
    CDatum datum;
    datum.ParseInput(tag, 1);
    return {datum.YmdText()};
}

// The planning dialog opened from the menu lists the substitutions of the
// calendar's day, and those of the day the planner clicks in the calendar
// afterwards, as the substitutions window does.
TEST_F(Vertretungsplanung, ThePlanningDialogListsTheDayClickedInTheCalendar)
{
    SFenster fenster;
    ASSERT_NO_FATAL_FAILURE(BeginnenMitFenstern(fenster));
    ASSERT_TRUE(MenueWaehlen(Frame(), kVtrPlanungsdialogMenue));
    QApplication::processEvents();
    CSpezialRahmen* dialog = CSpezialRahmen::Offen("CChildFrameVPdlg");
    ASSERT_NE(dialog, nullptr) << "Vertretungsplanung › Planungsdialog opened no planning dialog";
    ASSERT_NE(MaskenGrid(dialog), nullptr);
    EXPECT_EQ(GelisteteTage(*dialog), Tage(kTag));

    for (const char* tag : {"20.11.2024", "22.11.2024"}) {
        KalenderTagKlicken(*fenster.kalender, tag);
        EXPECT_EQ(GelisteteTage(*fenster.vertretungen), Tage(tag));
        EXPECT_EQ(GelisteteTage(*dialog), Tage(tag))
            << "the planning dialog lists other days than " << tag << ":\n"
            << ::testing::PrintToString(Zeilen(MaskenGrid(dialog)->Gitter()));
    }
}

// The calendar beside the absences counts an absence typed there as soon
// as the planner turns to the substitutions: its day's "Abw.Le." grows.
TEST_F(Vertretungsplanung, TheCalendarCountsATypedAbsenceAtOnce)
{
    SFenster fenster;
    ASSERT_NO_FATAL_FAILURE(BeginnenMitFenstern(fenster));
    const auto [absenzen, vertretungen, kalender] = fenster;
    CDatum tag;
    ASSERT_NE(tag.ParseInput(kTag, 1), 0);
    const auto abwesend = [&] {
        const CVSFlexGrid& woche = kalender->Grid();
        for (int zeile = woche.GetFixedRows(); zeile < woche.GetRows(); ++zeile) {
            if (kalender->Woche().TagDerZeile(zeile) == tag.GetTag()) return std::stoi("0" + woche.GetTextMatrix(zeile, 2));
        }
        return -1;
    };
    const int vorher = abwesend();
    ASSERT_EQ(kalender->Grid().GetTextMatrix(0, 2), "Abw.Le.");

    ASSERT_NE(AbsenzEintippen(*absenzen), nullptr);
    Frame().MdiArea()->setActiveSubWindow(vertretungen);
    QApplication::processEvents();
    EXPECT_EQ(abwesend(), vorher + 1) << "the calendar still counts " << abwesend() << " absent teachers on " << kTag;
}

// Looking at the departments leaves the school's department as it was: the
// substitution windows still list every absence of the day.
TEST_F(Vertretungsplanung, OpeningTheDepartmentsKeepsEveryAbsenceInTheLists)
{
    ASSERT_TRUE(MenueWaehlen(Frame(), befehl::kAbteilungen));
    QApplication::processEvents();
    Frame().MdiArea()->closeAllSubWindows();
    QApplication::processEvents();

    Beginnen();
    CDatum tag;
    ASSERT_NE(tag.ParseInput(kTag, 1), 0);
    std::vector<std::string> lehrer;
    for (const auto& absenz : TheTavero().GetAbsenzen()) {
        if (absenz->IsGeloescht() || absenz->m_pElement == nullptr || absenz->m_pElement->m_cArt != 'L') continue;
        if (absenz->m_Von.GetTag() <= tag.GetTag() && absenz->m_Bis.GetTag() >= tag.GetTag()) lehrer.push_back(absenz->m_pElement->m_strName);
    }
    ASSERT_FALSE(lehrer.empty()) << "the demo school has no absence on " << kTag;
    CSpezialRahmen* absenzen = CSpezialRahmen::Offen("CChildFrameAbsenz");
    ASSERT_NE(absenzen, nullptr);
    CVSFlexGrid& gitter = MaskenGrid(absenzen)->Gitter();
    for (const std::string& name : lehrer) {
        EXPECT_TRUE(ZeileMit(gitter, name)) << name << "'s absence is not listed:\n" << ::testing::PrintToString(Zeilen(gitter));
    }
}

// What tells the planner which mode the program is in: the mode itself
// and the items of either mode in the menu, as it shows them.
std::string Modus(CMainFrame& frame)
{
    std::string modus = IstVertretungAktiv() ? "substitution planning" : "normal";
    for (const int befehl : {kOptimierung, kBeginn, kBeenden}) {
        const QAction* eintrag = MenueEintrag(frame, befehl);
        modus += ", " + std::to_string(befehl) + (eintrag == nullptr ? " missing" : eintrag->isEnabled() ? " enabled" : " grey");
    }
    return modus;
}

// A new school made and a school opened while substitution planning runs
// start in the normal mode, as the program does at its start.
TEST_F(Vertretungsplanung, ANewOrOpenedSchoolStartsOutsideSubstitutionPlanning)
{
    const std::string beimStart = Modus(Frame());
    ASSERT_EQ(beimStart.substr(0, 6), "normal");
    Beginnen();
    ASSERT_TRUE(IstVertretungAktiv());
    const fs::path kopie = m_Ordner / "in_planung.kvn";
    ASSERT_TRUE(CHDoc::GetAktuell()->OnSaveDocument(kopie));

    ASSERT_TRUE(CAnwendung::Get()->DateiOeffnen(kopie));
    QApplication::processEvents();
    EXPECT_EQ(Modus(Frame()), beimStart) << "after Datei › Öffnen";

    Beginnen();
    ASSERT_TRUE(IstVertretungAktiv());
    const SRundgangSchritt neu{.name = "neu", .befehl = kDateiNeu, .antwort = NeueSchuleEinrichten};
    ASSERT_EQ(RundgangGehen(Frame(), neu, [](QWidget&, const std::string&) {}), "");
    QApplication::processEvents();
    EXPECT_EQ(Modus(Frame()), beimStart) << "after Datei › Neu";
}

}  // namespace vertretung_rundgang

