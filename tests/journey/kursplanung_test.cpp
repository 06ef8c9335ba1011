// The journey through course planning on the demo school's upper school:
// the course optimisation, the course-student choice and the exam matrix.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>

#include "exams/ui/klausurmatrix_ansicht.h"
#include "exams/ui/klausurmatrix_panes.h"
#include "exams/ui/klausurmatrix_rahmen.h"
#include "app/ui/mainframe.h"
#include "base/datum.h"
#include "base/texttabelle.h"
#include "courses/ui/kursoptlauf_fortschrittdlg.h"
#include "grid/ui/vsflexgrid.h"
#include "journey/rundgang_fixture.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/koppzeile.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "optimiser/ui/optsteuerdlg.h"
#include "rundgang/handgriffe.h"
#include "rundgang/menuebefehl.h"
#include "rundgang/rundgang.h"
#include "courses/coursesbefehle.h"

namespace {

// The students with at least one course choice.
int StudentenMitWahlen()
{
    int anzahl = 0;
    if (const CElListe* liste = TheDaten().GetListe('T')) {
        for (const auto& element : liste->Elemente()) {
            const auto* student = dynamic_cast<const CStudent*>(element.get());
            if (student != nullptr && !student->IsGeloescht() && !student->m_apWahlen.empty()) ++anzahl;
        }
    }
    return anzahl;
}

}  // namespace

// The course optimisation with its settings as they stand runs to its end
// on the demo school's choices: no line says there are none, and the run
// says it is finished.
TEST_F(Rundgang, CourseOptimisationRunsOnTheChoicesOfTheDemoSchool)
{
    ASSERT_GT(StudentenMitWahlen(), 100);
    bool gesehen = false;
    Gehen("kursoptimierung", [&](QWidget& fenster, CBefunde& befunde) {
        auto* lauf = qobject_cast<CKursOptFortschrittDlg*>(&fenster);
        if (lauf == nullptr) return;
        gesehen = true;
        const QString keine = QString::fromStdString(LinguaText(40080, 8));
        for (int i = 0; i < lauf->Liste()->count(); ++i) {
            if (lauf->Liste()->item(i)->text() == keine) befunde.push_back({befund::kPlan, "the run says: " + keine.toStdString()});
        }
        if (!lauf->IsFertig()) {
            befunde.push_back({befund::kPlan, "the run did not finish; it says \"" + lauf->Status()->text().toStdString() + "\""});
        }
    });
    EXPECT_TRUE(gesehen) << "no progress window";
    Melden();
}

// The students of the course the course-student choice shows stand with
// their whole short names: the student column is as wide as its names.
TEST_F(Rundgang, CourseStudentChoiceShowsWholeStudentNames)
{
    int zeilen = 0;
    Gehen("kurs_studentenwahl", [&](QWidget& fenster, CBefunde& befunde) {
        for (CVSFlexGrid* grid : Grids(fenster)) {
            if (grid->GetTextMatrix(0, 0) != LinguaText(6019, 2)) continue;
            zeilen = grid->GetRows() - 1;
            const int breite = grid->GetColWidth(0);
            grid->AutoSize(0);
            if (grid->GetColWidth(0) > breite) {
                befunde.push_back({befund::kGroesse, "the student column cuts \"" + grid->GetTextMatrix(1, 0) + "\""});
            }
        }
    });
    EXPECT_GT(zeilen, 0) << "no student rows";
    Melden();
}

// The data analysis before an optimisation, on a demo school whose first
// lessons lost their rooms: beyond the lessons it names one by one, a line
// tells how many more lack a room, so that none goes unseen.
TEST_F(Rundgang, DataAnalysisAccountsForEveryLessonWithoutRoom)
{
    int ohneRaum = 0;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht() || unt->m_apKla.empty() || ohneRaum == 8) continue;
        for (CKoppZeile& zeile : unt->m_aKoppZeilen) zeile.m_nRaumIndex = 0;
        ++ohneRaum;
    }
    ASSERT_EQ(ohneRaum, 8);
    const QString kennung = QString::fromStdString(LinguaText(10150, 1));
    int genannt = 0;
    QString weitere;
    SRundgangSchritt schritt = Schritt("optimierung");
    schritt.antwort = [](QWidget& dialog, int nummer) {
        if (auto* steuer = qobject_cast<COptSteuerDlg*>(&dialog)) {
            steuer->Plaene()->setText(QStringLiteral("1"));
            steuer->Schritte()->setText(QStringLiteral("1"));
        }
        // The analysis is read, then the run is given up.
        if (auto* modal = qobject_cast<QDialog*>(&dialog)) nummer == 0 ? modal->accept() : modal->reject();
    };
    const std::string fehler = RundgangGehen(Frame(), schritt, [&](QWidget& fenster, const std::string& name) {
        if (name != "datenanalyse") return;
        for (CVSFlexGrid* grid : Grids(fenster)) {
            for (int z = 0; z < grid->GetRows(); ++z) {
                for (int s = 0; s < grid->GetCols(); ++s) {
                    const QString text = QString::fromStdString(grid->GetTextMatrix(z, s));
                    if (text.startsWith(QStringLiteral("..."))) {
                        if (text.contains(kennung)) weitere = text;
                    } else if (text.contains(kennung)) {
                        ++genannt;
                    }
                }
            }
        }
    });
    ASSERT_EQ(fehler, "");
    ASSERT_GT(genannt, 0) << "the analysis names no lesson without room";
    const int rest = ohneRaum - genannt;
    if (rest > 0 && !weitere.contains(QString::number(rest)))
        Befund("datenanalyse", befund::kFehlt,
               std::to_string(genannt) + " of " + std::to_string(ohneRaum) + " lessons without room are listed, the rest is not told");
    Geprueft("datenanalyse");
    Melden();
}

namespace {

// The period view's rows, one a row, the cells joined by '|'.
std::vector<std::string> StundenZeilen(const CChildFrameKlausurMatrix& matrix)
{
    std::vector<std::string> zeilen;
    const CVSFlexGridEx& gitter = matrix.GetStunden()->Grid();
    for (int z = 1; z < gitter.GetRows(); ++z) {
        std::string zeile;
        for (int s = 0; s < gitter.GetCols(); ++s) zeile += gitter.GetTextMatrix(z, s) + "|";
        zeilen.push_back(zeile);
    }
    return zeilen;
}

// The missing students ("Klausur") the period view counts over all slots.
int Fehlende(const CChildFrameKlausurMatrix& matrix)
{
    int summe = 0;
    const CVSFlexGridEx& gitter = matrix.GetStunden()->Grid();
    for (int z = 1; z < gitter.GetRows(); ++z) summe += std::atoi(gitter.GetTextMatrix(z, 2).c_str());
    return summe;
}

}  // namespace

// The exam matrix opens on the planner's day of the calendar, not on the
// last day of the school year; the bands chosen there are counted in the
// period view of that day's week, and the window opened again shows those
// figures at once, without choosing again.
TEST_F(Rundgang, ExamMatrixOpensOnTheCalendarsDay)
{
    constexpr int kKlausurmatrix = befehl::kKlausurplanungBefehl;
    ASSERT_EQ(TagWaehlen(Frame(), "25.11.2024"), "");
    ASSERT_TRUE(MenueWaehlen(Frame(), kKlausurmatrix));
    QApplication::processEvents();
    auto* matrix = Frame().findChild<CChildFrameKlausurMatrix*>();
    ASSERT_NE(matrix, nullptr) << "no exam matrix";
    CDatum tag;
    ASSERT_NE(tag.ParseInput("25.11.2024", 1), 0);
    EXPECT_EQ(matrix->GetMatrix()->Tag(), tag.GetTag()) << "the matrix opens on " << CDatum::FromTag(matrix->GetMatrix()->Tag()).GetYmd();
    // Without courses no slot takes a student out of a lesson.
    EXPECT_EQ(Fehlende(*matrix), 0);

    KlausurBaenderWaehlen(*matrix);
    ASSERT_GT(matrix->GetMatrix()->Grid().GetCols(), CKlausurMatrixView::kFeste) << "the bands gave no course";
    const std::vector<std::string> gewaehlt = StundenZeilen(*matrix);
    EXPECT_GT(Fehlende(*matrix), 0) << "the chosen courses' students are missed nowhere:\n" << ::testing::PrintToString(gewaehlt);

    matrix->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Frame().findChild<CChildFrameKlausurMatrix*>(), nullptr);
    ASSERT_TRUE(MenueWaehlen(Frame(), kKlausurmatrix));
    QApplication::processEvents();
    matrix = Frame().findChild<CChildFrameKlausurMatrix*>();
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->GetMatrix()->Tag(), tag.GetTag());
    EXPECT_EQ(StundenZeilen(*matrix), gewaehlt) << "the window opened again does not show the figures of its day";
}

