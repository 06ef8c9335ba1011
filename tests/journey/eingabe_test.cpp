// Typing as a planner types: dates typed whole into the date boxes of the
// periods dialog and of the absences window are taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "app/ui/mainframe.h"
#include "base/standardbefehle.h"
#include "timetable/timetablebefehle.h"
#include "views/ui/spezialrahmen.h"
#include "base/datum.h"
#include "base/meldung.h"
#include "base/winstil.h"
#include "base/texttabelle.h"
#include "calendar/ui/periodendlg.h"
#include "grid/ui/vsflexgrid.h"
#include "journey/rundgang_fixture.h"
#include "model/periode.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/periodenverw.h"
#include "rundgang/handgriffe.h"
#include "rundgang/menuebefehl.h"
#include "rundgang/rundgang.h"
#include "support/testenv.h"
#include "views/maskeunt.h"
#include "views/maske_zeitraum.h"
#include "views/ui/grid.h"
#include "views/ui/vtrwahl.h"
#include "substitution/substitutionbefehle.h"
#include "views/viewsbefehle.h"

namespace eingabe_rundgang {

constexpr int kBeginn = befehl::kVtrBeginn;  // Vertretungsplanung › Beginn

CDatum Datum(std::string_view text)
{
    CDatum datum;
    datum.ParseInput(text, 1);
    return datum;
}

// In the periods dialog: the second term chosen, "03.02.2025" typed into
// its "Von" and Tab pressed; then OK.
void ZweitesHalbjahrTippen(QWidget& dialog, int /*nummer*/)
{
    auto* perioden = dynamic_cast<CPeriodenDlg*>(&dialog);
    if (perioden == nullptr) {
        if (auto* modal = qobject_cast<QDialog*>(&dialog)) modal->reject();
        return;
    }
    perioden->Grid().ZelleWaehlen(2, 0);
    QApplication::processEvents();
    DatumTippen(*perioden->Von(), QStringLiteral("03.02.2025"), Qt::Key_Tab);
    perioden->accept();
}

TEST_F(Rundgang, ADateTypedIntoThePeriodsDialogIsTaken)
{
    ASSERT_GE(ThePeriodenVerw().m_apPerioden.size(), 2U);
    SRundgangSchritt lauf = Schritt("perioden");
    lauf.antwort = ZweitesHalbjahrTippen;
    ASSERT_EQ(RundgangGehen(Frame(), lauf, [](QWidget&, const std::string&) {}), "");
    const CPeriode* zweite = ThePeriodenVerw().GetPeriode(1);
    ASSERT_NE(zweite, nullptr);
    EXPECT_EQ(zweite->m_Von.GetTag(), Datum("3.2.2025").GetTag()) << "the second term begins " << zweite->m_Von.GetTag();
}

// The absences window's "Von" and "Bis" take the typed days: the window
// lists that span.
TEST_F(Rundgang, DatesTypedIntoTheAbsencesWindowAreItsSpan)
{
    ASSERT_EQ(TagWaehlen(Frame(), "18.11.2024"), "");
    ASSERT_TRUE(MenueWaehlen(Frame(), kBeginn));
    QApplication::processEvents();
    CSpezialRahmen* absenzen = CSpezialRahmen::Offen("CChildFrameAbsenz");
    ASSERT_NE(absenzen, nullptr);
    auto* wahl = absenzen->findChild<CVtrWahl*>();
    auto* grid = absenzen->findChild<CGrid*>();
    ASSERT_NE(wahl, nullptr);
    ASSERT_NE(grid, nullptr);
    wahl->Modus().setCurrentIndex(CMaskeZeitraum::kVonBis);
    QApplication::processEvents();
    DatumTippen(wahl->Von(), QStringLiteral("19.11.2024"), Qt::Key_Tab);
    DatumTippen(wahl->Bis(), QStringLiteral("22.11.2024"), Qt::Key_Return);
    const auto* maske = dynamic_cast<const CMaskeZeitraum*>(grid->GetMaske());
    ASSERT_NE(maske, nullptr);
    EXPECT_EQ(maske->m_Von.GetTag(), Datum("19.11.2024").GetTag());
    EXPECT_EQ(maske->m_Bis.GetTag(), Datum("22.11.2024").GetTag());
}

// In the periods dialog: a long name with a NUL character pasted with
// Ctrl+V into the first term's long name is refused there; then Cancel.
void NullzeichenEinfuegen(QWidget& dialog, int /*nummer*/)
{
    auto* perioden = dynamic_cast<CPeriodenDlg*>(&dialog);
    if (perioden != nullptr) {
        QLineEdit& feld = *perioden->Langname();
        const QString vorher = feld.text();
        QApplication::clipboard()->setText(QStringLiteral("Herbst") + QChar(0) + QStringLiteral("semester"));
        feld.setFocus();
        feld.selectAll();
        QTest::keyClick(&feld, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(feld.text(), vorher);
    }
    if (auto* modal = qobject_cast<QDialog*>(&dialog)) modal->reject();
}

// A dialog's line edit refuses a pasted NUL character with a message.
TEST_F(Rundgang, ANulCharacterPastedIntoADialogsLineEditIsRefusedWithAMessage)
{
    SRundgangSchritt lauf = Schritt("perioden");
    lauf.antwort = NullzeichenEinfuegen;
    ASSERT_EQ(RundgangGehen(Frame(), lauf, [](QWidget&, const std::string&) {}), "");
    int meldungen = 0;
    for (const auto& box : testenv::Meldungen().boxes) {
        if (box.text.find("Nullzeichen") != std::string::npos) ++meldungen;
    }
    EXPECT_EQ(meldungen, 1);
}

constexpr int kRueckgaengig = befehl::kRueckgaengig;  // Bearbeiten › Rückgängig
constexpr int kWiederholen = befehl::kWiederholen;   // Bearbeiten › Wiederholen

// How often question 10515 was asked since the boxes were cleared.
int FolgeperiodenFragen()
{
    const std::string frage = LinguaText(10515, 1);
    return static_cast<int>(std::count_if(testenv::Meldungen().boxes.begin(), testenv::Meldungen().boxes.end(),
                                          [&frage](const MeldungBox& box) { return box.text.find(frage) != std::string::npos; }));
}

// The lesson's weekly hours in the following term.
int FolgeStunden(CUnt& unt)
{
    std::vector<CUnt*> kopien;
    unt.CollectTochterKopien(kopien);
    return kopien.empty() ? -1 : kopien.front()->m_nStunden;
}

// The answer every message box gives, restored when the test ends.
struct SAntwortWache {
    ~SAntwortWache() { testenv::Meldungen().antwort = IDOK; }
};

// A change of the weekly hours of the first term, carried into the second
// after Yes to "Auch in Folgeperioden ändern ?", is taken back and made
// again from the menu while the cursor stays in the hours cell: both
// terms follow, and neither asks again.
TEST_F(Rundgang, UndoAndRedoOfAnHoursChangeFollowTheTermsWithoutAsking)
{
    ASSERT_TRUE(UntHatFolgeperioden()) << "the demo's first term has no following term";
    CUnt* unt = TheUntListe().FindByNr(1, 0);
    ASSERT_NE(unt, nullptr);
    ASSERT_EQ(unt->m_nStunden, 5);
    ASSERT_EQ(FolgeStunden(*unt), 5);
    const SStundenZelle zelle = UnterrichtOeffnen(1);
    ASSERT_TRUE(zelle.Gefunden());
    const auto bearbeiten = [&zelle] { return zelle.Bearbeiten(); };
    const SAntwortWache wache;
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDYES;
    QLineEdit* editor = bearbeiten();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("4"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(FolgeperiodenFragen(), 1) << "the change did not ask once";
    ASSERT_EQ(unt->m_nStunden, 4);
    ASSERT_EQ(FolgeStunden(*unt), 4);

    // The cursor back in the hours cell; Rückgängig, then Wiederholen.
    ASSERT_NE(bearbeiten(), nullptr);
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDNO;
    ASSERT_TRUE(MenueWaehlen(Frame(), kRueckgaengig));
    QApplication::processEvents();
    EXPECT_EQ(unt->m_nStunden, 5);
    EXPECT_EQ(FolgeStunden(*unt), 5) << "the undo left the second term changed";
    ASSERT_NE(bearbeiten(), nullptr);
    ASSERT_TRUE(MenueWaehlen(Frame(), kWiederholen));
    QApplication::processEvents();
    EXPECT_EQ(unt->m_nStunden, 4);
    EXPECT_EQ(FolgeStunden(*unt), 4) << "the redo left the second term as it was";
    EXPECT_EQ(FolgeperiodenFragen(), 0) << "undo and redo asked again";
}

// Windows opened and closed in the order a planner tried them: a room
// timetable, all windows closed (Ctrl+K), the room timetable again,
// substitution planning begun and ended, all closed, the classes opened
// and maximised, then the subjects: no "Kurzname nicht definiert", and
// both masks stay open.
TEST_F(Rundgang, MasksOpenAfterClosedTimetablesWithoutUnknownShortName)
{
    constexpr int kRaumplan = befehl::kStpRaeume;         // Stundenplan › Räume
    constexpr int kAlleSchliessen = befehl::kAlleFensterSchliessen;   // Fenster › Alle Fenster schliessen (Ctrl+K)
    constexpr int kBeenden = befehl::kVtrBeenden;          // Vertretungsplanung › Beenden
    constexpr int kKlassen = befehl::kStammKlassen;          // Stammdaten › Klassen
    constexpr int kFaecher = befehl::kStammFaecher;          // Stammdaten › Fächer
    testenv::Meldungen().Clear();
    for (const int befehl : {kRaumplan, kAlleSchliessen, kRaumplan, kBeginn, kBeenden, kAlleSchliessen, kKlassen}) {
        ASSERT_TRUE(MenueWaehlen(Frame(), befehl)) << "command " << befehl;
        QApplication::processEvents();
    }
    QMdiSubWindow* klassen = Frame().MdiArea()->activeSubWindow();
    ASSERT_NE(klassen, nullptr);
    klassen->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(MenueWaehlen(Frame(), kFaecher));
    QApplication::processEvents();
    const std::string unbekannt = LinguaText(2, 1);
    for (const MeldungBox& box : testenv::Meldungen().boxes) {
        EXPECT_EQ(box.text.find(unbekannt), std::string::npos) << box.text;
    }
    EXPECT_EQ(Frame().MdiArea()->subWindowList().size(), 2) << "the classes' and the subjects' windows";
}

}  // namespace eingabe_rundgang
