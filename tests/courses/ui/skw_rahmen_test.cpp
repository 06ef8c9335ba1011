// The student course-choice window as the main frame opens it: command
// 30103 shows one window with the choice grid, the course pane and the
// detail form; courses dropped from the pane become alternatives or new
// lines, priorities cycle over a selection, a heading click switches to
// the reserve courses, and a line's only alternative cannot be released.

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QSplitter>

#include "base/elementbefehle.h"
#include "courses/ui/kursstudwahl_rahmen.h"
#include "app/ui/mainframe.h"
#include "courses/ui/skw_rahmen.h"
#include "document/ui/toolbarex.h"
#include "courses/kursbestand.h"
#include "courses/skw_fenster.h"
#include "courses/ui/kursdetail_form.h"
#include "courses/ui/kurswahl_kurse_form.h"
#include "courses/ui/skw_form.h"
#include "document/hdoc.h"
#include "document/kursstudwahl_fenster.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/kursplanung.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/wal.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"

namespace {

class SkwRahmenTest : public ::testing::Test {
protected:
    SkwRahmenTest() : m_Umfeld("skwrahmen", nullptr) {}

    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        fixture::Leeren();
        m_Schule = fixture::BaueSchule();
        TheKursBestand().Clear();
        testenv::Meldungen().Clear();
        m_Schule.k1a->m_nKlaFlagsC |= CKla::kKursKlasse;
        m_Schule.k1a->m_nJahrgang = 11;
        TheKursPlanung().SetKlasseElement(m_Schule.k1a);
        m_pDe = &Kurs(10, m_Schule.de);
        m_pMa = &Kurs(11, m_Schule.ma);
        m_pSp = &Kurs(12, m_Schule.sp);
        // Anna: German (assigned, her only alternative) and a free line of
        // maths or sport.
        m_pAnna = &Student("Anna");
        m_pDeutsch = &Zeile(*m_pAnna, {{m_pDe, m_Schule.de}}, m_pDe, m_Schule.de);
        m_pFrei = &Zeile(*m_pAnna, {{m_pMa, m_Schule.ma}}, nullptr, nullptr);
        m_pBen = &Student("Ben");
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        TheFensterSkw().Grundstellung();
        TheFensterKursStudWahl().Grundstellung();
        TheKursBestand().Clear();
        TheKursPlanung().SetKlasseElement(nullptr);
        m_Umfeld.manager->CloseAllDocuments();
        fixture::Leeren();
    }
    CUnt& Kurs(int nummer, CFa* fach)
    {
        CUnt& unt = koppschule::NeuerUnt(nummer, {{fach, {m_Schule.k1a}, nullptr}});
        unt.SetSchuelerListe(1);
        return unt;
    }
    CStudent& Student(const char* name)
    {
        auto* s = static_cast<CStudent*>(fixture::NeuesElement('T', name, name));
        s->m_pKlasse = m_Schule.k1a;
        return *s;
    }
    static CWal& Zeile(CStudent& s, std::initializer_list<std::pair<CUnt*, CFa*>> alternativen, CUnt* kurs, CFa* fach)
    {
        CWal& wal = *s.AddWahl(-1);
        for (const auto& [unt, f] : alternativen) wal.AddAlternative(unt, f, nullptr);
        if (kurs != nullptr) LinkKurs(wal, kurs, fach, s);
        return wal;
    }
    CChildFrameSkw* Oeffnen()
    {
        EXPECT_TRUE(m_Frame.OnBefehl(30103));
        QApplication::processEvents();
        std::vector<CChildFrameSkw*> offen;
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) {
            if (auto* skw = qobject_cast<CChildFrameSkw*>(rahmen)) offen.push_back(skw);
        }
        return offen.size() == 1 ? offen.front() : nullptr;
    }
    static std::vector<std::string> Reihe(const CVSFlexGridEx& g, int zeile)
    {
        std::vector<std::string> texte;
        for (int s = 0; s < g.GetCols(); ++s) texte.push_back(g.GetTextMatrix(zeile, s));
        return texte;
    }
    static std::vector<std::string> Faecher(const CWal& wal)
    {
        std::vector<std::string> namen;
        for (const CWalEintrag& e : wal.m_aEintraege) namen.push_back(e.m_pFa->m_strName);
        return namen;
    }
    CKurs* KursVon(const CUnt* unt) const { return TheKursBestand().FindKurs(unt, nullptr); }
    // A drop of courses from the course pane onto a cell of the grid.
    static void Ablegen(CChildFrameSkw& rahmen, int zeile, int spalte, const std::vector<CKurs*>& kurse)
    {
        CVSFlexGridEx& g = rahmen.GetForm()->Grid();
        g.SetMausZelle(zeile, spalte);
        std::unique_ptr<QMimeData> daten(CSkwKursForm::ZiehDaten(CSkwKursForm::kZiehKurse, rahmen.GetKursForm(), kurse));
        int wirkung = 1;
        emit g.abgelegt(daten.get(), wirkung, 1, 0, 0.F, 0.F);
    }

    CVorlagenTestUmfeld m_Umfeld;
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
    CUnt* m_pDe = nullptr;
    CUnt* m_pMa = nullptr;
    CUnt* m_pSp = nullptr;
    CStudent* m_pAnna = nullptr;
    CStudent* m_pBen = nullptr;
    CWal* m_pDeutsch = nullptr;
    CWal* m_pFrei = nullptr;
};

TEST_F(SkwRahmenTest, TheCommandOpensOneWindowWithTheFirstStudentsLines)
{
    CChildFrameSkw* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->windowTitle().toStdString(), "Studenten-Kurs-Wahl");
    ASSERT_NE(rahmen->GetToolBar(), nullptr);
    EXPECT_NE(rahmen->GetToolBar()->FindControl(CChildFrameSkw::kKlassenCombo), nullptr);
    ASSERT_NE(rahmen->GetDetailForm(), nullptr);
    CSkwForm& form = *rahmen->GetForm();
    EXPECT_EQ(form.StudentCombo().count(), 2);
    EXPECT_EQ(TheFensterSkw().m_Zustand.pStudent, m_pAnna);
    const CVSFlexGridEx& g = form.Grid();
    EXPECT_EQ(Reihe(g, 0), (std::vector<std::string>{"Gewählt", "Statistik", "Alternative Kurse", "Alternative Kurse",
                                                     "Alternative Kurse", "Alternative Kurse"}));
    EXPECT_EQ(Reihe(g, 1), (std::vector<std::string>{"DE", "", "DE", "", "", ""}));
    // The free line's single alternative fits: opening assigned it.
    EXPECT_EQ(Reihe(g, 2), (std::vector<std::string>{"MA", "", "MA", "", "", ""}));
    EXPECT_EQ(g.GetRows(), 4);  // heading, two lines, the empty row for a new line
    EXPECT_EQ(form.WahlLabel().text().toStdString(), "Kurs-Wahl: 2");
    // The course pane lists only the course no line names.
    EXPECT_EQ(rahmen->GetKursForm()->Grid().GetRows(), 2);
    EXPECT_EQ(rahmen->GetKursForm()->Grid().GetTextMatrix(1, 0), "SP");
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameSkw::kRueckgaengig), std::optional<bool>(false));
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameSkw::kEinfuegen), std::optional<bool>(false));

    // The next student, and back round to the first.
    EXPECT_TRUE(rahmen->BefehlAusfuehren(befehl::kNaechstesElement));
    EXPECT_EQ(TheFensterSkw().m_Zustand.pStudent, m_pBen);
    EXPECT_EQ(g.GetRows(), 2);
    EXPECT_TRUE(rahmen->BefehlAusfuehren(befehl::kNaechstesElement));
    EXPECT_EQ(TheFensterSkw().m_Zustand.pStudent, m_pAnna);
    EXPECT_EQ(Oeffnen(), rahmen);  // a second 30103 only brings it to the front
}

TEST_F(SkwRahmenTest, DroppedCoursesBecomeAlternativesOrNewLinesAndUndoTakesThemBack)
{
    CChildFrameSkw* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    Ablegen(*rahmen, 2, 3, {KursVon(m_pSp)});
    EXPECT_EQ(Faecher(*m_pFrei), (std::vector<std::string>{"MA", "SP"}));
    EXPECT_EQ(rahmen->GetForm()->Grid().GetTextMatrix(2, 3), "SP");
    EXPECT_EQ(rahmen->GetKursForm()->Grid().GetRows(), 1);  // nothing left to offer
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameSkw::kRueckgaengig), std::optional<bool>(true));
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrameSkw::kRueckgaengig));
    EXPECT_EQ(Faecher(*m_pFrei), (std::vector<std::string>{"MA"}));

    // On column 0 the course makes a line of its own.
    Ablegen(*rahmen, 1, 0, {KursVon(m_pSp)});
    ASSERT_EQ(m_pAnna->m_apWahlen.size(), 3U);
    EXPECT_EQ(Faecher(*m_pAnna->m_apWahlen[2]), (std::vector<std::string>{"SP"}));
    EXPECT_EQ(rahmen->GetForm()->Grid().GetRows(), 5);

    // Data that names no course of the window is ignored.
    CKurs fremd;
    Ablegen(*rahmen, 2, 3, {&fremd});
    EXPECT_EQ(Faecher(*m_pFrei), (std::vector<std::string>{"MA"}));
}

TEST_F(SkwRahmenTest, PriorityCyclingRunsOverTheSelectedAlternatives)
{
    m_pFrei->AddAlternative(m_pSp, m_Schule.sp, nullptr);
    m_pFrei->m_aEintraege[1].m_nFlags = 3;
    CChildFrameSkw* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetForm()->Grid();
    EXPECT_EQ(g.GetTextMatrix(2, 2), "MA,1");
    g.Select(2, 2, 2, 3);
    EXPECT_EQ(rahmen->BefehlFrei(CSkwForm::kPrioritaet), std::optional<bool>(true));
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CSkwForm::kPrioritaet));
    // The rightmost (3) comes first: all become 1, the digits disappear.
    EXPECT_EQ(m_pFrei->m_aEintraege[0].m_nFlags, 1);
    EXPECT_EQ(m_pFrei->m_aEintraege[1].m_nFlags, 1);
    EXPECT_EQ(g.GetTextMatrix(2, 3), "SP");
    EXPECT_EQ(g.GetColSel(), 3);  // the selection stays
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CSkwForm::kPrioritaet));
    EXPECT_EQ(g.GetTextMatrix(2, 2), "MA,2");
    EXPECT_EQ(g.GetTextMatrix(1, 2), "DE,1");
}

TEST_F(SkwRahmenTest, AHeadingClickSwitchesToTheReserveCoursesAndBack)
{
    CChildFrameSkw* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetForm()->Grid();
    g.SetMausZelle(0, 1);  // the text column's heading does nothing
    emit g.klick();
    EXPECT_FALSE(TheFensterSkw().m_Zustand.bReserve);
    g.SetMausZelle(0, 3);
    emit g.klick();
    EXPECT_TRUE(TheFensterSkw().m_Zustand.bReserve);
    EXPECT_EQ(g.GetCols(), 5);
    EXPECT_EQ(g.GetTextMatrix(0, 2), "Reservekurse");
    EXPECT_EQ(rahmen->BefehlFrei(CSkwForm::kPrioritaet), std::optional<bool>(false));
    g.Select(1, 2);
    emit g.doppelklick();  // nothing to assign in a reserve column
    EXPECT_EQ(m_pDeutsch->m_pKurs, m_pDe);
    g.SetMausZelle(0, 2);
    emit g.klick();
    EXPECT_EQ(g.GetCols(), 6);
}

TEST_F(SkwRahmenTest, ReleasingALinesOnlyAlternativeDoesNothing)
{
    m_pFrei->AddAlternative(m_pSp, m_Schule.sp, nullptr);
    LinkKurs(*m_pFrei, m_pMa, m_Schule.ma, *m_pAnna);
    CChildFrameSkw* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetForm()->Grid();
    g.Select(1, 0);
    emit g.doppelklick();
    EXPECT_EQ(m_pDeutsch->m_pKurs, m_pDe);
    g.Select(2, 0);
    emit g.doppelklick();
    EXPECT_EQ(m_pFrei->m_pKurs, nullptr);
    EXPECT_EQ(g.GetTextMatrix(2, 0), "");

    // A double-click on an alternative assigns it.
    g.Select(2, 3);
    emit g.doppelklick();
    EXPECT_EQ(m_pFrei->m_pKurs, m_pSp);
    EXPECT_EQ(g.GetTextMatrix(2, 0), "SP");
}

TEST_F(SkwRahmenTest, DeleteRemovesTheSelectedAlternativesAndAnEmptiedLine)
{
    CChildFrameSkw* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetForm()->Grid();
    g.Select(2, 2);
    short taste = CSkwForm::kTasteEntf;
    emit g.tasteRunter(taste, 0);
    ASSERT_EQ(m_pAnna->m_apWahlen.size(), 1U);
    EXPECT_EQ(g.GetRows(), 3);
    EXPECT_EQ(rahmen->GetKursForm()->Grid().GetRows(), 3);  // maths is offered again
}

TEST_F(SkwRahmenTest, LeavingTheWindowEndsItsUndoHistory)
{
    CChildFrameSkw* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    m_Frame.MdiArea()->setActiveSubWindow(rahmen);
    Ablegen(*rahmen, 2, 3, {KursVon(m_pSp)});
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameSkw::kRueckgaengig), std::optional<bool>(true));
    EXPECT_TRUE(m_Frame.OnBefehl(30186));  // another window comes to the front
    QApplication::processEvents();
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameSkw::kRueckgaengig), std::optional<bool>(false));
}

TEST_F(SkwRahmenTest, CopiedLinesGoOnlyToAnotherStudentOfTheClass)
{
    CChildFrameSkw* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrameSkw::kKopieren));
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameSkw::kEinfuegen), std::optional<bool>(false));  // the same student
    EXPECT_TRUE(rahmen->BefehlAusfuehren(befehl::kNaechstesElement));
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameSkw::kEinfuegen), std::optional<bool>(true));
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrameSkw::kEinfuegen));
    ASSERT_EQ(m_pBen->m_apWahlen.size(), 2U);
    EXPECT_EQ(Faecher(*m_pBen->m_apWahlen[1]), (std::vector<std::string>{"MA"}));
    EXPECT_EQ(rahmen->GetForm()->Grid().GetRows(), 4);
    m_pAnna->m_pKlasse = nullptr;
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameSkw::kEinfuegen), std::optional<bool>(false));  // another class
}

TEST_F(SkwRahmenTest, TheWindowFollowsAStudentChosenElsewhereUnlessFixed)
{
    CChildFrameSkw* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(&rahmen->GetDocument(), m_pDoc);
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrameSkw::kStudentFix));
    EXPECT_TRUE(TheFensterSkw().m_bStudentFixiert);
    TheDaten().SetAktElement(m_pBen);
    m_pDoc->UpdateAllViews(nullptr, 4);
    EXPECT_EQ(TheFensterSkw().m_Zustand.pStudent, m_pAnna);
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrameSkw::kStudentFix));
    m_pDoc->UpdateAllViews(nullptr, 4);
    EXPECT_EQ(TheFensterSkw().m_Zustand.pStudent, m_pBen);
    EXPECT_EQ(rahmen->GetForm()->StudentCombo().currentText().toStdString(), "Ben");
}

TEST_F(SkwRahmenTest, PaneWidthsComeBackWhenTheWindowOpensAgain)
{
    CChildFrameSkw* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    rahmen->resize(800, 600);
    QApplication::processEvents();
    auto* oben = qobject_cast<QSplitter*>(rahmen->GetForm()->parentWidget());
    ASSERT_NE(oben, nullptr);
    const int gesamt = oben->sizes().value(0) + oben->sizes().value(1);
    oben->setSizes({gesamt - 200, 200});
    const int gesetzt = oben->sizes().value(0);  // as far as the course pane gives way
    EXPECT_GT(gesetzt, gesamt / 2);
    rahmen->SaveFensterPos();
    EXPECT_EQ(TheFensterSkw().m_aPane[CFensterSkw::kPaneGrid], gesetzt * 100 / rahmen->logicalDpiX());
    delete rahmen;

    rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    rahmen->resize(800, 600);
    QApplication::processEvents();
    oben = qobject_cast<QSplitter*>(rahmen->GetForm()->parentWidget());
    ASSERT_NE(oben, nullptr);
    EXPECT_NEAR(oben->sizes().value(0), gesetzt, 2);
}

TEST_F(SkwRahmenTest, SubjectOrderReordersTheLines)
{
    m_pAnna->AddWahl(0)->AddAlternative(m_pSp, m_Schule.sp, nullptr);  // first in the list
    CChildFrameSkw* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetForm()->Grid();
    const auto spalte2 = [&g] {
        return std::vector<std::string>{g.GetTextMatrix(1, 2), g.GetTextMatrix(2, 2), g.GetTextMatrix(3, 2)};
    };
    rahmen->GetKursForm()->Option(CSkwKursForm::kFachSortierung).setChecked(false);
    EXPECT_EQ(spalte2(), (std::vector<std::string>{"SP", "DE", "MA"}));
    rahmen->GetKursForm()->Option(CSkwKursForm::kFachSortierung).setChecked(true);
    EXPECT_EQ(TheFensterSkw().m_nSortFlags, 1024);
    EXPECT_EQ(spalte2(), (std::vector<std::string>{"DE", "MA", "SP"}));
    rahmen->GetKursForm()->Option(CSkwKursForm::kFachSortierung).setChecked(false);
}

TEST_F(SkwRahmenTest, OnlyTheTextColumnOfALineIsEditable)
{
    CChildFrameSkw* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetForm()->Grid();
    for (const auto& [zeile, spalte, erlaubt] : {std::tuple{1, 1, true}, {1, 2, false}, {1, 0, false}, {3, 1, false}}) {
        bool abbrechen = false;
        emit g.vorBearbeiten(zeile, spalte, abbrechen);
        EXPECT_EQ(abbrechen, !erlaubt) << zeile << "/" << spalte;
    }
    g.SetTextMatrix(1, 1, "LK");
    emit g.nachBearbeiten(1, 1);
    EXPECT_EQ(m_pDeutsch->m_strText, "LK");
}

TEST_F(SkwRahmenTest, TakingALessonOutOfTheChoiceNeedsASelectedCourse)
{
    CChildFrameSkw* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    testenv::Meldungen().Clear();
    rahmen->GetKursForm()->Grid().Select(0, 0);  // no course row
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrameSkw::kNichtWaehlbar));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes.front().text, "Im Klassenfenster (rechtes Fenster) wurde kein Kurs markiert");
}

TEST_F(SkwRahmenTest, TheCombinationsCommandOpensOneDialog)
{
    CChildFrameSkw* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrameSkw::kKombinationen));
    ASSERT_NE(rahmen->GetKombinationen(), nullptr);
    EXPECT_TRUE(rahmen->GetKombinationen()->isVisible());
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrameSkw::kKombinationen));  // replaces it
    QApplication::processEvents();
    EXPECT_NE(rahmen->GetKombinationen(), nullptr);
}

}  // namespace
