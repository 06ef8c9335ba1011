// Every record kind changed through its window in one program reaches the
// other program on the same database, on both engines: the planner types
// into the window as always and never queues anything himself.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "app/dbbefehle.h"
#include "document/befehle.h"
#include "calendar/ui/fensterferien.h"
#include "exams/ui/klausurplan_form.h"
#include "exams/ui/klausurplan_rahmen.h"
#include "app/ui/mainframe.h"
#include "timetable/timetablebefehle.h"
#include "timetable/ui/planungsrahmen.h"
#include "calendar/ferienliste.h"
#include "calendar/ui/ferienansicht.h"
#include "calendar/ui/schuljkalender.h"
#include "calendar/ui/schuljkalender_ferien.h"
#include "courses/skw_raster.h"
#include "courses/ui/skw_form.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "exams/klausur.h"
#include "grid/ui/datumedit.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgrid.h"
#include "grid/ui/vsflexgridex.h"
#include "input/ui/erfform.h"
#include "input/ui/ufolgansicht.h"
#include "input/ui/zitwugrid.h"
#include "journey/dbzweiprogramme.h"
#include "journey/stundeziehen.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "model/ferien.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/wal.h"
#include "model/zeitraster.h"
#include "planning/pdlg.h"
#include "planning/pdlgstp.h"
#include "rundgang/menuebefehl.h"
#include "rundgang/programmstart.h"
#include "support/testenv.h"
#include "support/zellenpruefung.h"
#include "timetable/stplayout.h"
#include "timetable/ui/stpdisview.h"
#include "views/maske.h"
#include "views/ui/feldedit.h"
#include "views/ui/grid.h"
#include "courses/coursesbefehle.h"
#include "planning/planningbefehle.h"
#include "substitution/substitutionbefehle.h"
#include "views/viewsbefehle.h"

namespace dbaenderungen {

using dbrundgang::CDbZweiProgramme;
using dbrundgang::ZelleTippen;

// A master-data kind with the menu command of its window.
struct SStammArt {
    const char* name;
    int befehl;
    char art;
};

constexpr std::array kStammArten{
    SStammArt{"Klassen", 30007, 'K'},     SStammArt{"Lehrer", 30008, 'L'},         SStammArt{"Raeume", 30009, 'R'},
    SStammArt{"Faecher", 30018, 'F'},     SStammArt{"Studenten", 30064, 'T'},      SStammArt{"Abteilungen", 30032, 'M'},
    SStammArt{"Gaenge", 30033, 'H'},      SStammArt{"Beschreibungen", 30035, '='}, SStammArt{"Absenzgruende", befehl::kAbsenzgruende, 'W'},
};

constexpr int kFeldLangname = 12018;
constexpr int kFeldText = 12009;

// The master-data grid of the kind among the open windows; null when none.
CGrid* StammGrid(char art)
{
    for (QWidget* w : QApplication::allWidgets()) {
        auto* grid = dynamic_cast<CGrid*>(w);
        if (grid == nullptr || !grid->isVisible()) continue;
        const CMaske* maske = grid->GetMaske();
        if (maske != nullptr && maske->GetTyp() == CMaske::kStammdaten && maske->GetArt() == art) return grid;
    }
    return nullptr;
}

// The first element of the kind a planner would edit: live and named.
CElement* ErstesElement(char art)
{
    const CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return nullptr;
    for (const auto& element : liste->Elemente()) {
        if (!element->IsGeloescht() && !element->m_strName.empty() && element->m_strName != "." &&
            element->m_strName != "?")
            return element.get();
    }
    return nullptr;
}

// The grid column of the mask field; -1 when the grid shows none.
int Spalte(const CGrid& grid, int feldId)
{
    for (int s = 0; s < grid.Gitter().GetCols(); ++s) {
        if (const CFeld* feld = grid.GetSpaltenFeld(s); feld != nullptr && feld->m_nId == feldId) return s;
    }
    return -1;
}

const std::string& Feld(const CElement& element, int feldId)
{
    return feldId == kFeldLangname ? element.m_strLangname : element.m_strText;
}

// The enabled edit of the mask field in the form above the grid; null when
// the window has none.
CFeldEdit* FormFeld(const CGrid& grid, int feldId)
{
    for (QWidget* fenster = grid.parentWidget(); fenster != nullptr; fenster = fenster->parentWidget()) {
        if (fenster->findChild<CErfForm*>() == nullptr) continue;
        for (CFeldEdit* edit : fenster->findChildren<CFeldEdit*>()) {
            if (edit->isVisible() && edit->isEnabled() && edit->GetFeld() != nullptr && edit->GetFeld()->m_nId == feldId)
                return edit;
        }
        return nullptr;
    }
    return nullptr;
}

// Types the text into the form's edit, then Return.
void FormTippen(QLineEdit& edit, const std::string& text)
{
    edit.setFocus();
    QApplication::processEvents();
    edit.selectAll();
    QTest::keyClicks(&edit, QString::fromStdString(text));
    QTest::keyClick(&edit, Qt::Key_Return);
    QApplication::processEvents();
}

// The last visible widget of the type among the open windows; null when none.
template <class T>
T* Sichtbar()
{
    T* gefunden = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* t = dynamic_cast<T*>(w); t != nullptr && t->isVisible()) gefunden = t;
    }
    return gefunden;
}

// What was typed into which element.
struct SEingabe {
    char art;
    std::string name;
    int feldId;
    std::string text;
};

// The windows a test opens stay open to the program's end, as a planner
// leaves them.
class DbAenderungen : public CDbZweiProgramme {};

TEST_P(DbAenderungen, EachMasterDataKindTypedIntoItsWindowReachesTheOtherProgram)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    // A change of a kind kept per term holds for the following term too.
    testenv::Meldungen().antwort = IDYES;
    std::vector<SEingabe> eingaben;
    for (const SStammArt& art : kStammArten) {
        SCOPED_TRACE(art.name);
        CElement* element = ErstesElement(art.art);
        if (element == nullptr) continue;
        ASSERT_TRUE(MenueWaehlen(*m_pStart->Hauptfenster(), art.befehl));
        QApplication::processEvents();
        CGrid* grid = StammGrid(art.art);
        ASSERT_NE(grid, nullptr);
        const int zeile = grid->GetMaske()->FindZeile(element);
        ASSERT_GT(zeile, 0);
        const std::string text = std::string("Neu ") + art.name;
        // The long name (else the text) in the grid's row, or in the form
        // above the grid once the row is chosen.
        int feldId = 0;
        for (const int id : {kFeldLangname, kFeldText}) {
            if (const int spalte = Spalte(*grid, id); spalte >= 0) {
                ZelleTippen(grid->Gitter(), zeile, spalte, text);
                feldId = id;
                break;
            }
            grid->Gitter().ZelleWaehlen(zeile, 0);
            QApplication::processEvents();
            if (CFeldEdit* edit = FormFeld(*grid, id)) {
                FormTippen(*edit, text);
                feldId = id;
                break;
            }
        }
        ASSERT_NE(feldId, 0) << "neither a long name nor a text to type into";
        ASSERT_EQ(Feld(*element, feldId), text) << Boxen();
        eingaben.push_back({art.art, element->m_strName, feldId, text});
    }
    ASSERT_GE(eingaben.size(), 5U);
    testenv::Meldungen().Clear();

    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        for (const SEingabe& eingabe : eingaben) {
            const CElement* b = TheDaten().FindElement(eingabe.name, std::string(1, eingabe.art), 0);
            ASSERT_NE(b, nullptr) << eingabe.art << " " << eingabe.name;
            EXPECT_EQ(Feld(*b, eingabe.feldId), eingabe.text) << eingabe.art << " " << eingabe.name;
        }
    }
    EXPECT_EQ(Boxen(), "");
    ZweiteKopieAbmelden();
}

// The lesson window of a class: one more weekly period typed into a
// lesson's row; the other program has the lesson with as many.
TEST_P(DbAenderungen, WeeklyPeriodsTypedIntoTheLessonWindowReachTheOtherProgram)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    CGrid* grid = UnterrichtsFenster();
    ASSERT_NE(grid, nullptr);
    CVSFlexGrid& gitter = grid->Gitter();
    const int nummern = gitter.GetColIndex("12113");
    const int stunden = gitter.GetColIndex("12112");
    ASSERT_GE(nummern, 0);
    ASSERT_GE(stunden, 0);
    CUnt* unt = nullptr;
    int zeile = gitter.GetFixedRows();
    for (; zeile < gitter.GetRows() && unt == nullptr; ++zeile) {
        const int nummer = std::atoi(gitter.GetTextMatrix(zeile, nummern).c_str());
        if (nummer > 0) unt = TheUntListe().FindByNr(nummer, 0);
    }
    ASSERT_NE(unt, nullptr);
    const int neu = unt->m_nStunden + 1;
    // The change holds for the following term too.
    testenv::Meldungen().antwort = IDYES;
    ZelleTippen(gitter, zeile - 1, stunden, std::to_string(neu));
    ASSERT_EQ(unt->m_nStunden, neu) << Boxen();
    testenv::Meldungen().Clear();

    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        const CUnt* b = TheUntListe().FindByNr(unt->m_nNummer, 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->m_nStunden, neu);
    }
    EXPECT_EQ(Boxen(), "");
    ZweiteKopieAbmelden();
}

// The time-request window of a teacher, opened from the teachers window's
// button: a value typed into a period's cell reaches the other program's
// teacher.
TEST_P(DbAenderungen, ATimeRequestTypedIntoItsWindowReachesTheOtherProgram)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    constexpr int kLehrerFenster = befehl::kStammLehrer;
    constexpr int kZeitwuensche = 32022;
    CElement* lehrer = ErstesElement('L');
    ASSERT_NE(lehrer, nullptr);
    CMainFrame& frame = *m_pStart->Hauptfenster();
    ASSERT_TRUE(MenueWaehlen(frame, kLehrerFenster));
    QApplication::processEvents();
    CGrid* stamm = StammGrid('L');
    ASSERT_NE(stamm, nullptr);
    const int zeile = stamm->GetMaske()->FindZeile(lehrer);
    ASSERT_GT(zeile, 0);
    stamm->Gitter().ZelleWaehlen(zeile, 0);
    QApplication::processEvents();
    frame.OnBefehl(kZeitwuensche);
    QApplication::processEvents();
    CZitWuGrid* zeitwuensche = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        auto* g = dynamic_cast<CZitWuGrid*>(w);
        if (g != nullptr && g->isVisible() && g->Element() == lehrer) zeitwuensche = g;
    }
    ASSERT_NE(zeitwuensche, nullptr) << "the button opened no time requests of " << lehrer->m_strName;
    testenv::Meldungen().antwort = IDYES;
    const int slot = TheZeitraster().GetStundenNr(1, 4);
    const std::uint8_t vorher = lehrer->m_Zeitwunsch.Get(slot);
    ZelleTippen(zeitwuensche->Grid(), 1, 4, vorher == 6 ? "-3" : "+3");
    const std::uint8_t neu = lehrer->m_Zeitwunsch.Get(slot);
    ASSERT_NE(neu, vorher) << Boxen();
    testenv::Meldungen().Clear();

    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        const CElement* b = TheDaten().FindElement(lehrer->m_strName, "L", 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->m_Zeitwunsch.Get(slot), neu);
    }
    EXPECT_EQ(Boxen(), "");
    ZweiteKopieAbmelden();
}

// The school data window: the school type typed into its general page and
// taken over with OK. The school data need exclusive use: refused while the
// other planner works, taken over once he has left; a third program's login
// finds it.
TEST_P(DbAenderungen, TheSchoolTypeTypedIntoTheSchoolDataWindowReachesTheNextLogin)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    constexpr int kSchuldaten = 30019;
    ASSERT_TRUE(MenueWaehlen(*m_pStart->Hauptfenster(), kSchuldaten));
    QApplication::processEvents();
    QLineEdit* schulart = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit != nullptr && edit->isVisible() && edit->objectName() == "Schulart")
            schulart = edit;
    }
    ASSERT_NE(schulart, nullptr) << "the school data window shows no school type";
    const std::string alt = TheDaten().m_strSchulart;
    const std::string neu = alt == "GymB" ? "GymC" : "GymB";
    schulart->setFocus();
    schulart->selectAll();
    QTest::keyClicks(schulart, QString::fromStdString(neu));
    // The OK button of the sheet that holds the page.
    QPushButton* ok = nullptr;
    for (QWidget* w = schulart->parentWidget(); w != nullptr && ok == nullptr; w = w->parentWidget())
        ok = w->findChild<QPushButton*>("1", Qt::FindDirectChildrenOnly);
    ASSERT_NE(ok, nullptr);
    ok->click();
    QApplication::processEvents();
    EXPECT_EQ(TheDaten().m_strSchulart, alt);
    EXPECT_NE(Boxen().find("kein anderer User angemeldet"), std::string::npos) << Boxen();
    testenv::Meldungen().Clear();

    ZweiteKopieAbmelden();
    ok->click();
    QApplication::processEvents();
    ASSERT_EQ(TheDaten().m_strSchulart, neu) << Boxen();
    Abgleichen(false);
    Abgleichen(false);
    EXPECT_EQ(Boxen(), "");

    NeuesProgramm();
    if (HasFatalFailure()) return;
    Waehlen(befehl::kDbLogin);
    ASSERT_TRUE(A().m_DbMode) << Boxen();
    EXPECT_EQ(TheDaten().m_strSchulart, neu);
}

// The lesson-sequence window: a sequence renamed in its form reaches the
// other program.
TEST_P(DbAenderungen, ALessonSequenceRenamedInItsWindowReachesTheOtherProgram)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    constexpr int kUnterrichtsfolgen = 30026;
    ASSERT_TRUE(MenueWaehlen(*m_pStart->Hauptfenster(), kUnterrichtsfolgen));
    QApplication::processEvents();
    CUFolgForm* form = Sichtbar<CUFolgForm>();
    ASSERT_NE(form, nullptr);
    // The first kind of sequence the school has.
    for (int i = 0; i < form->ArtListe()->count() && form->Kern().m_pFolge == nullptr; ++i) {
        form->ArtListe()->setCurrentIndex(i);
        QApplication::processEvents();
    }
    const CUntFolg* folge = form->Kern().m_pFolge;
    ASSERT_NE(folge, nullptr) << "the school has no lesson sequence";
    const std::string neu = folge->m_strName == "Folge B" ? "Folge C" : "Folge B";
    FormTippen(*form->Name(), neu);
    ASSERT_EQ(folge->m_strName, neu) << Boxen();
    const std::int32_t nummer = folge->m_nDbNummer;
    testenv::Meldungen().Clear();

    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        const auto& folgen = TheDaten().m_apUntFolgen;
        const auto b = std::find_if(folgen.begin(), folgen.end(), [nummer](const auto& f) {
            return f != nullptr && f->m_nDbNummer == nummer;
        });
        ASSERT_NE(b, folgen.end()) << "sequence " << nummer;
        EXPECT_EQ((*b)->m_strName, neu);
    }
    EXPECT_EQ(Boxen(), "");
    ZweiteKopieAbmelden();
}

// The students' course-choice window: a text typed into a choice's row
// reaches the other program's student.
TEST_P(DbAenderungen, AChoiceTextTypedIntoTheCourseChoiceWindowReachesTheOtherProgram)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    constexpr int kKurswahl = 30103;
    ASSERT_TRUE(MenueWaehlen(*m_pStart->Hauptfenster(), kKurswahl));
    QApplication::processEvents();
    CSkwForm* form = Sichtbar<CSkwForm>();
    ASSERT_NE(form, nullptr);
    // The planner steps through the students until one with choices shows.
    const auto ersteWahl = [form]() -> int {
        for (int z = form->Grid().GetFixedRows(); z < form->Grid().GetRows(); ++z) {
            if (form->ZeileAn(z) != nullptr) return z;
        }
        return -1;
    };
    CElementFilterCombo& studenten = form->StudentCombo();
    for (int i = 0; i < studenten.count() && ersteWahl() < 0; ++i) {
        QTest::keyClick(&studenten, Qt::Key_Down);
        QApplication::processEvents();
    }
    const int zeile = ersteWahl();
    ASSERT_GE(zeile, 0) << "no student with course choices";
    const CWal* wal = form->ZeileAn(zeile);
    const std::string neu = wal->m_strText == "Wahl B" ? "Wahl C" : "Wahl B";
    ZelleTippen(form->Grid(), zeile, skwraster::kSpalteText, neu);
    ASSERT_EQ(wal->m_strText, neu) << Boxen();
    const CStudent* student = nullptr;
    for (const auto& element : TheDaten().GetListe('T')->Elemente()) {
        const auto* s = dynamic_cast<const CStudent*>(element.get());
        if (s == nullptr) continue;
        for (const auto& w : s->m_apWahlen)
            if (w.get() == wal) student = s;
    }
    ASSERT_NE(student, nullptr);
    testenv::Meldungen().Clear();

    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        const auto* b = dynamic_cast<const CStudent*>(TheDaten().FindElement(student->m_strName, "T", 0));
        ASSERT_NE(b, nullptr) << student->m_strName;
        const bool gefunden = std::any_of(b->m_apWahlen.begin(), b->m_apWahlen.end(),
                                          [&neu](const auto& w) { return w->m_strText == neu; });
        EXPECT_TRUE(gefunden) << student->m_strName << " has no choice with the text typed";
    }
    EXPECT_EQ(Boxen(), "");
    ZweiteKopieAbmelden();
}

// The exam window: a new exam typed into its form and stored with OK
// reaches the other program.
TEST_P(DbAenderungen, AnExamMadeInTheExamWindowReachesTheOtherProgram)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    constexpr int kKlausuren = befehl::kKlausurenBefehl;
    ASSERT_TRUE(MenueWaehlen(*m_pStart->Hauptfenster(), kKlausuren));
    QApplication::processEvents();
    CChildFrameKlausurPlanung* rahmen = Sichtbar<CChildFrameKlausurPlanung>();
    ASSERT_NE(rahmen, nullptr);
    CKlausurplanungView& form = *rahmen->GetForm();
    form.NeuKnopf().click();
    QApplication::processEvents();
    CDatum tag;
    ASSERT_NE(tag.ParseInput("19.11.2024", 1), 0);
    form.Datum().SetDatum(tag);
    form.Datum().UpdateText();
    Q_EMIT form.Datum().editingFinished();
    form.Von().setValue(2);
    form.Bis().setValue(3);
    const std::string name = "DbKlausur";
    form.Name().setFocus();
    form.Name().selectAll();
    QTest::keyClicks(&form.Name(), QString::fromStdString(name));
    ASSERT_TRUE(form.Ok().isEnabled()) << Boxen();
    form.Ok().click();
    QApplication::processEvents();
    const auto mitNamen = [&name] {
        const auto& alle = TheKlausurListe().m_apKlausuren;
        return std::count_if(alle.begin(), alle.end(), [&name](const auto& k) { return k->m_strName == name && k->m_nTag > 0; });
    };
    ASSERT_EQ(mitNamen(), 1) << Boxen();
    testenv::Meldungen().Clear();

    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        EXPECT_EQ(mitNamen(), 1) << "the other program does not have the new exam";
    }
    EXPECT_EQ(Boxen(), "");
    ZweiteKopieAbmelden();
}

// The lesson's placed slots in the current school; empty when it is none.
std::vector<int> PlaetzeVon(int nummer)
{
    const CUnt* unt = TheUntListe().FindByNr(nummer, 0);
    return unt != nullptr && !unt->IsGeloescht() ? zellenpruefung::UntSlots(*unt) : std::vector<int>{};
}

// A period dragged in the class timetable to a free slot, then that period
// taken out in the planning window: the other program has the lesson where
// this one left it each time.
TEST_P(DbAenderungen, ALessonMovedAndTakenOutInTheTimetableReachesTheOtherProgram)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    constexpr int kKlassenStundenplan = befehl::kStpKlassen;
    constexpr int kPlanungsfenster = befehl::kPlanungsdialog;
    CMainFrame& frame = *m_pStart->Hauptfenster();
    ASSERT_TRUE(MenueWaehlen(frame, kKlassenStundenplan));
    QApplication::processEvents();
    CStpDisView* sicht = Sichtbar<CStpDisView>();
    ASSERT_NE(sicht, nullptr);
    const CStpEl* klasse = sicht->GetLayout().m_pElement;
    ASSERT_NE(klasse, nullptr);
    // The class's first placed lesson.
    CUnt* unt = nullptr;
    int von = 0;
    for (int s = 1; s <= TheZeitraster().GetStunden() && unt == nullptr; ++s) {
        if (CUnt* u = klasse->m_aSlots.GetUnt(s); u != nullptr && !u->IsGeloescht()) {
            unt = u;
            von = s;
        }
    }
    ASSERT_NE(unt, nullptr) << "the class has no placed lesson";
    const int nummer = unt->m_nNummer;
    const int nach = stundeziehen::Ziehen(*sicht, von, [klasse](int s, const CPDlgSpalte& ziel) {
        return klasse->m_aSlots.GetUnt(s) == nullptr && ziel.IstMoeglich();
    });
    ASSERT_GT(nach, 0) << "no free slot of the class" << Boxen();
    const std::vector<int> bewegt = PlaetzeVon(nummer);
    ASSERT_NE(std::find(bewegt.begin(), bewegt.end(), nach), bewegt.end()) << "the drop did not move the period" << Boxen();
    testenv::Meldungen().Clear();

    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        EXPECT_EQ(PlaetzeVon(nummer), bewegt);
    }

    // The moved period taken out in the planning window: the lesson shown,
    // its cell at the slot chosen, the window's "take out" command.
    ASSERT_TRUE(MenueWaehlen(frame, kPlanungsfenster));
    QApplication::processEvents();
    CChildFramePlanung* planung = Sichtbar<CChildFramePlanung>();
    ASSERT_NE(planung, nullptr);
    ASSERT_NE(planung->GetSicht(), nullptr);
    CPDlg& raster = *planung->GetGrid();
    raster.SetUnt(unt, 0);
    ASSERT_TRUE(raster.GotoCell(CPDlg::kErsteDatenZeile + 1, nach + 1, 0));
    raster.GotoSlot(nach, 0x01);
    // Its toolbar button.
    constexpr int kEntplanen = 31007;
    ASSERT_TRUE(planung->BefehlAusfuehren(kEntplanen));
    QApplication::processEvents();
    const std::vector<int> entplant = PlaetzeVon(nummer);
    ASSERT_EQ(entplant.size() + 1, bewegt.size()) << Boxen();
    ASSERT_EQ(std::find(entplant.begin(), entplant.end(), nach), entplant.end());
    testenv::Meldungen().Clear();

    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        EXPECT_EQ(PlaetzeVon(nummer), entplant);
    }
    EXPECT_EQ(Boxen(), "");
    ZweiteKopieAbmelden();
}

// The holidays window: one holiday deleted with its button, another's long
// name typed, taken over with OK. Holidays are changed by a user working
// alone, so the other planner has left; a third program's login finds both
// changes.
TEST_P(DbAenderungen, AHolidayDeletedAndOneRenamedInTheirWindowReachTheNextLogin)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    constexpr int kFerienFenster = 30024;
    ZweiteKopieAbmelden();
    ASSERT_TRUE(MenueWaehlen(*m_pStart->Hauptfenster(), kFerienFenster));
    QApplication::processEvents();
    CChildFrameFerien* fenster = CChildFrameFerien::Offen();
    ASSERT_NE(fenster, nullptr);
    CViewFerien& liste = *fenster->Liste();
    ASSERT_GE(liste.Grid().GetRows(), 3) << "the school needs two holidays";
    // The holiday of a row, as its short-name box shows it once chosen.
    const auto waehlen = [&liste](int zeile) {
        liste.Grid().ZelleWaehlen(zeile, 0);
        QApplication::processEvents();
        return liste.Feld(CFerienListe::kKurzname)->text().toStdString();
    };
    const std::string geloescht = waehlen(1);
    testenv::Meldungen().antwort = IDYES;
    liste.LoeschenKnopf()->click();
    QApplication::processEvents();
    const std::string umbenannt = waehlen(1);
    ASSERT_NE(umbenannt, geloescht);
    QLineEdit* langname = liste.Feld(CFerienListe::kLangname);
    FormTippen(*langname, "Neue Ferien");
    auto* ok = fenster->Kalender()->findChild<QPushButton*>(QString::number(CSchuljKalender::kIdOk));
    ASSERT_NE(ok, nullptr);
    ok->click();
    QApplication::processEvents();
    const auto lebt = [](const std::string& name) -> const CElement* {
        const CElement* ferien = TheFerienListe().FindByName(name, 0);
        return ferien != nullptr && !ferien->IsGeloescht() ? ferien : nullptr;
    };
    ASSERT_EQ(lebt(geloescht), nullptr) << Boxen();
    ASSERT_NE(lebt(umbenannt), nullptr);
    ASSERT_EQ(lebt(umbenannt)->m_strLangname, "Neue Ferien") << Boxen();
    const auto lebende = [] {
        const auto alle = TheFerienListe().Elemente();
        return std::count_if(alle.begin(), alle.end(), [](const auto& f) { return !f->IsGeloescht(); });
    };
    const auto ferienZahl = lebende();
    Abgleichen(false);
    Abgleichen(false);
    EXPECT_EQ(Boxen(), "");

    NeuesProgramm();
    if (HasFatalFailure()) return;
    Waehlen(befehl::kDbLogin);
    ASSERT_TRUE(A().m_DbMode) << Boxen();
    EXPECT_EQ(lebt(geloescht), nullptr) << geloescht << " is back";
    ASSERT_NE(lebt(umbenannt), nullptr);
    EXPECT_EQ(lebt(umbenannt)->m_strLangname, "Neue Ferien");
    EXPECT_EQ(lebende(), ferienZahl);
}

// The teacher's lessons in the current school that are not deleted.
int UnterrichteVon(const CElement& lehrer)
{
    return static_cast<int>(std::count_if(TheUntListe().Unterrichte().begin(), TheUntListe().Unterrichte().end(),
                                          [&lehrer](const auto& unt) {
                                              return !unt->IsGeloescht() &&
                                                     std::any_of(unt->m_apLe.begin(), unt->m_apLe.end(), [&lehrer](const CLe* le) {
                                                         return le != nullptr && le->m_strName == lehrer.m_strName;
                                                     });
                                          }));
}

// This program shows a teacher's timetable while the other program deletes
// the teacher with all its lessons: the read of the deletion takes the
// teacher from the window and from this program, and the window is drawn
// again without it.
TEST_P(DbAenderungen, ATeacherDeletedInTheOtherProgramLeavesTheTimetableShowingIt)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    constexpr int kLehrerStundenplan = befehl::kStpLehrer;
    // The teacher with the most lessons.
    CElement* lehrer = nullptr;
    int meiste = 0;
    for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
        if (element->IsGeloescht() || element->m_strName.size() < 2) continue;
        if (const int zahl = UnterrichteVon(*element); zahl > meiste) {
            meiste = zahl;
            lehrer = element.get();
        }
    }
    ASSERT_NE(lehrer, nullptr);
    ASSERT_GE(meiste, 13);
    const std::string name = lehrer->m_strName;
    TheDaten().SetAktElement(lehrer);
    ASSERT_TRUE(MenueWaehlen(*m_pStart->Hauptfenster(), kLehrerStundenplan));
    QApplication::processEvents();
    CStpDisView* sicht = Sichtbar<CStpDisView>();
    ASSERT_NE(sicht, nullptr);
    ASSERT_EQ(sicht->GetLayout().m_pElement, lehrer);
    sicht->repaint();

    {
        const CSchulAuswahl auswahl(m_SchuleB);
        CElement* dort = TheDaten().GetListe('L')->FindByName(name, 0);
        ASSERT_NE(dort, nullptr);
        SetUntDbDienst(&B());
        dort->Delete(0);
        SetUntDbDienst(&A());
        ASSERT_EQ(UnterrichteVon(*dort), 0);
    }
    testenv::Meldungen().Clear();
    for (int runde = 0; runde < 2; ++runde) Abgleichen(true);
    QApplication::processEvents();
    const CElement* hier = TheDaten().GetListe('L')->FindByName(name, 0);
    EXPECT_TRUE(hier == nullptr || hier->IsGeloescht());
    if (hier != nullptr) EXPECT_EQ(UnterrichteVon(*hier), 0);
    EXPECT_NE(sicht->GetLayout().m_pElement, lehrer);
    sicht->repaint();
    QApplication::processEvents();
    EXPECT_EQ(Boxen(), "");
    ZweiteKopieAbmelden();
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbAenderungen, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace dbaenderungen
