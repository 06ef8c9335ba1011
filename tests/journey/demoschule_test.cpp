// The journey through the demo school's upper school and its substitution
// planning: the windows a planner explores show the school's own work,
// read back from the widgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QWidget>

#include "app/ui/mainframe.h"
#include "base/datum.h"
#include "calendar/kalender.h"
#include "grid/ui/vsflexgrid.h"
#include "journey/pruefungen.h"
#include "model/element.h"
#include "journey/rundgang_fixture.h"
#include "exams/klausur.h"
#include "model/daten.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/fa.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "views/ui/vtrmaskendlg.h"

namespace {

// The texts of a grid's column under the header, one per row.
std::vector<std::string> Spalte(const CVSFlexGrid& grid, const std::string& kopf)
{
    std::vector<std::string> texte;
    for (int s = 0; s < grid.GetCols(); ++s) {
        bool gefunden = false;
        for (int z = 0; z < grid.GetFixedRows() && !gefunden; ++z) gefunden = grid.GetTextMatrix(z, s) == kopf;
        if (!gefunden) continue;
        for (int z = grid.GetFixedRows(); z < grid.GetRows(); ++z) texte.push_back(grid.GetTextMatrix(z, s));
        return texte;
    }
    return texte;
}

// Whether a cell of a visible grid of the window shows the text.
bool Zeigt(QWidget& fenster, const std::string& text)
{
    for (CVSFlexGrid* grid : Grids(fenster)) {
        for (int z = 0; z < grid->GetRows(); ++z) {
            for (int s = 0; s < grid->GetCols(); ++s) {
                if (grid->GetTextMatrix(z, s) == text) return true;
            }
        }
    }
    return false;
}

void ZeigtAlle(QWidget& fenster, const std::vector<std::string>& texte, const std::string& was, CBefunde& befunde)
{
    if (texte.empty()) befunde.push_back({befund::kFehlt, "the demo school has no " + was});
    for (const std::string& text : texte) {
        if (!Zeigt(fenster, text)) befunde.push_back({befund::kFehlt, "no " + was + " \"" + text + "\""});
    }
}

CVSFlexGrid* ErstesGrid(QWidget& fenster)
{
    const std::vector<CVSFlexGrid*> grids = Grids(fenster);
    return grids.empty() ? nullptr : grids.front();
}

// ---- substitution planning ----

// Monday of the week of absences: its absences and their substitution
// records, as the model holds them.
constexpr int kMontag = 20241118;

int TagVon(int ymd)
{
    CDatum datum;
    datum.Set(ymd, 1);
    return datum.GetTag();
}

// The day's substitution records, as the model holds them.
std::vector<const CVertretung*> VertretungenAm(int tag)
{
    std::vector<const CVertretung*> vertretungen;
    for (const auto& v : TheTavero().GetVertretungen()) {
        if (!v->IsGeloescht() && v->m_Tag.GetTag() == tag) vertretungen.push_back(v.get());
    }
    return vertretungen;
}

// The planner makes Monday of the week of absences the current day and
// starts the substitution planning: the calendar counts the day's absent
// teachers and open substitutions, the absences list them, the
// substitutions show each record with its substitute or "???", and the
// proposals of the first open one offer teachers.
TEST_F(Rundgang, AnAbsentTeachersLessonsAreOpenSubstitutionsWithProposals)
{
    const int montag = TagVon(kMontag);
    std::set<std::string> abwesend;
    for (const auto& absenz : TheTavero().GetAbsenzen()) {
        if (absenz->m_Von.GetTag() <= montag && absenz->m_Bis.GetTag() >= montag && absenz->m_pElement != nullptr)
            abwesend.insert(absenz->m_pElement->m_strName);
    }
    const std::vector<const CVertretung*> vertretungen = VertretungenAm(montag);
    const auto offen = std::count_if(vertretungen.begin(), vertretungen.end(), [](const CVertretung* v) { return v->IstLehrerOffen(); });
    ASSERT_FALSE(abwesend.empty());
    ASSERT_GT(offen, 0) << "the demo school has open substitutions on the day";
    ASSERT_LT(offen, static_cast<long>(vertretungen.size())) << "and decided ones";

    bool vorschlaege = false;
    Gehen("vertretungsplanung", [&](QWidget& fenster, CBefunde& befunde) {
        CVSFlexGrid* grid = ErstesGrid(fenster);
        if (grid == nullptr) {
            befunde.push_back({befund::kFehlt, "no grid"});
            return;
        }
        const std::string erste = grid->GetTextMatrix(0, 0);
        if (erste == "Datum") {
            // The calendar's row of the current day.
            const std::vector<std::string> lehrer = Spalte(*grid, "Abw.Le.");
            const std::vector<std::string> tage = Spalte(*grid, "Datum");
            const auto zeile = std::find(tage.begin(), tage.end(), "18.11.");
            if (zeile == tage.end() || lehrer.empty() ||
                lehrer[static_cast<std::size_t>(zeile - tage.begin())] != std::to_string(abwesend.size()))
                befunde.push_back({befund::kSumme, "the calendar does not count the absent teachers of 18.11."});
        } else if (erste == "AbsNr.") {
            PruefeZeilen(*grid, {abwesend.begin(), abwesend.end()}, "the absences", befunde);
        } else if (erste == "Vtr-Nr.") {
            const std::vector<std::string> nummern = Spalte(*grid, "Vtr-Nr.");
            const std::vector<std::string> vertreter = Spalte(*grid, "Vertreter");
            for (const CVertretung* v : vertretungen) {
                const auto zeile = std::find(nummern.begin(), nummern.end(), std::to_string(v->m_nNummer));
                if (zeile == nummern.end()) {
                    befunde.push_back({befund::kFehlt, "no row of substitution " + std::to_string(v->m_nNummer)});
                    continue;
                }
                const std::string soll = v->IstLehrerOffen() ? "???" : v->m_pVertreter != nullptr ? v->m_pVertreter->m_strName : "";
                const std::string ist = vertreter[static_cast<std::size_t>(zeile - nummern.begin())];
                if (ist != soll) befunde.push_back({befund::kText, "substitution " + std::to_string(v->m_nNummer) + " shows \"" + ist + "\""});
            }
        } else if (erste == "Lehrer") {
            vorschlaege = true;
            if (grid->GetRows() - grid->GetFixedRows() <= 0) befunde.push_back({befund::kFehlt, "no teacher proposed"});
        }
    });
    EXPECT_TRUE(vorschlaege) << "the proposals did not open";
    Melden();
}

// The planning dialog in substitution planning lists the current day's
// substitutions, each under its number.
TEST_F(Rundgang, SubstitutionPlanningDialogListsTheDaysSubstitutions)
{
    const std::vector<const CVertretung*> vertretungen = VertretungenAm(TagVon(kMontag));
    ASSERT_FALSE(vertretungen.empty());
    Vorher("vertretungsplanung");
    Gehen("vertretung_planungsdialog", [&](QWidget& fenster, CBefunde& befunde) {
        std::vector<std::string> nummern;
        for (const CVertretung* v : vertretungen) nummern.push_back(std::to_string(v->m_nNummer));
        CVSFlexGrid* grid = ErstesGrid(fenster);
        if (grid == nullptr || grid->GetTextMatrix(0, 0) != "Vtr-Nr.") {
            befunde.push_back({befund::kFehlt, "no list of substitutions"});
            return;
        }
        PruefeZeilen(*grid, nummern, "the substitutions of 18.11.", befunde);
    });
    Melden();
}

// The substitutions window's settings: German texts on every control, large
// enough for its layout, and the window's span and record kinds as the
// window shows them on the week of absences.
TEST_F(Rundgang, TheSubstitutionsWindowsSettingsShowTheWindowsValues)
{
    Vorher("vertretungsplanung");
    // The planner has closed the windows of substitution planning.
    Frame().MdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    bool gesehen = false;
    Gehen("vertretungen_einstellungen", [&](QWidget& fenster, CBefunde& befunde) {
        auto* dialog = qobject_cast<CVtrMaskenDlg*>(&fenster);
        if (dialog == nullptr) return;
        gesehen = true;
        PruefeTexte(*dialog, befunde);
        PruefeGroesse(*dialog, befunde);
        if (dialog->windowTitle() != QStringLiteral("Einstellungen")) befunde.push_back({befund::kText, "the title"});
        for (const QAbstractButton* knopf : dialog->findChildren<QAbstractButton*>()) {
            if (knopf->isVisible() && knopf->text().isEmpty()) befunde.push_back({befund::kText, "a control without text"});
        }
        // The window lists the span from-to and its substitutions.
        if (!dialog->m_pVonBis->isChecked() || !dialog->m_pVertretungen->isChecked())
            befunde.push_back({befund::kFehlt, "the window's span and kinds"});
    });
    EXPECT_TRUE(gesehen) << "no settings dialog";
    Melden();
}

// ---- upper school ----

// The bands of the upper school's grades.
std::vector<std::string> Baender()
{
    std::vector<std::string> namen;
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge != nullptr && folge->m_cArt == CUntFolg::kKursband) namen.push_back(folge->m_strName);
    }
    return namen;
}

TEST_F(Rundgang, BandMatrixShowsTheUpperSchoolsBands)
{
    Gehen("kurs_band_matrix", [](QWidget& fenster, CBefunde& befunde) {
        if (qobject_cast<QMdiSubWindow*>(&fenster) != nullptr) ZeigtAlle(fenster, Baender(), "band", befunde);
    });
    Melden();
}

TEST_F(Rundgang, ExamListShowsTheUpperSchoolsExams)
{
    std::vector<std::string> namen;
    for (const auto& klausur : TheKlausurListe().m_apKlausuren) namen.push_back(klausur->m_strName);
    EXPECT_EQ(namen.size(), 16U);
    Gehen("klausuren", [&](QWidget& fenster, CBefunde& befunde) { ZeigtAlle(fenster, namen, "exam", befunde); });
    Melden();
}

// The bands of grade 11 whose exams fall together, chosen with
// "Auswahl...": every course of both is a column, and the students who
// write in two of them count as collisions.
TEST_F(Rundgang, ExamMatrixShowsTheCollisionOfTheChosenBands)
{
    std::set<std::string> kurse;
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge == nullptr || !folge->m_strName.starts_with("11-LK")) continue;
        for (const CUnt* unt : folge->m_apUnterrichte) {
            if (!unt->m_apFa.empty()) kurse.insert(unt->m_apFa.front()->m_strName);
        }
    }
    ASSERT_FALSE(kurse.empty());
    Gehen("klausurmatrix", [&](QWidget& fenster, CBefunde& befunde) {
        ZeigtAlle(fenster, {kurse.begin(), kurse.end()}, "course of the bands", befunde);
        int kollisionen = 0;
        for (CVSFlexGrid* grid : Grids(fenster)) {
            for (int z = 0; z < grid->GetRows(); ++z) {
                if (grid->GetTextMatrix(z, 0) != "Kollisionen") continue;
                for (int s = 1; s < grid->GetCols(); ++s) kollisionen = std::max(kollisionen, std::atoi(grid->GetTextMatrix(z, s).c_str()));
            }
        }
        if (kollisionen == 0) befunde.push_back({befund::kSumme, "the matrix counts no collision"});
    });
    Melden();
}

// The stand-by duties: each teacher on duty in the week is shown.
TEST_F(Rundgang, StandByDutiesShowTheTeachersOnDuty)
{
    std::set<std::string> lehrer;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht() || unt->m_apFa.empty() || unt->m_apFa.front()->m_strName != "BER") continue;
        for (const CLe* le : unt->m_apLe) lehrer.insert(le->m_strName);
    }
    Gehen("bereitschaften", [&](QWidget& fenster, CBefunde& befunde) {
        ZeigtAlle(fenster, {lehrer.begin(), lehrer.end()}, "teacher on stand-by", befunde);
    });
    Melden();
}

// The course list shows its course's students.
TEST_F(Rundgang, CourseListShowsTheCourseAndItsStudents)
{
    const std::vector<std::string> studenten = Namen('T');
    Gehen("kurs_studentenwahl", [&](QWidget& fenster, CBefunde& befunde) {
        if (qobject_cast<QMdiSubWindow*>(&fenster) == nullptr) return;
        std::vector<std::string> gezeigt;
        for (CVSFlexGrid* grid : Grids(fenster)) {
            const std::vector<std::string> spalte = Spalte(*grid, "Stud");
            gezeigt.insert(gezeigt.end(), spalte.begin(), spalte.end());
        }
        int bekannt = 0;
        for (const std::string& name : gezeigt) {
            if (std::find(studenten.begin(), studenten.end(), name) != studenten.end()) ++bekannt;
        }
        if (bekannt == 0) befunde.push_back({befund::kFehlt, "the course shows no student"});
    });
    Melden();
}

}  // namespace
