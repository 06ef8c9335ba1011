// The course-student choice window as the main frame opens it: command
// 30186 shows one window with the course combo and the grid, "Alternative
// Kurse" adds the students that offer the course, a double-click moves a
// student to another alternative, the navigation runs through the courses
// and a text edit reaches every selected row.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "base/elementbefehle.h"
#include "courses/ui/kursstudwahl_rahmen.h"
#include "app/ui/mainframe.h"
#include "document/ui/toolbarex.h"
#include "courses/kursbestand.h"
#include "courses/kursstudwahl_kern.h"
#include "courses/ui/kursdetail_form.h"
#include "courses/ui/kursstudwahl_form.h"
#include "document/hdoc.h"
#include "document/kursstudwahl_fenster.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/wal.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"

namespace {

using namespace kursstudwahl;

class KursStudWahlRahmenTest : public ::testing::Test {
protected:
    KursStudWahlRahmenTest() : m_Umfeld("kursstudwahlrahmen", nullptr) {}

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
        m_pDe = &Kurs(10, m_Schule.de);
        m_pMa = &Kurs(11, m_Schule.ma);
        // Anna and Ben take German, Anna could take maths; Carl maths.
        m_pAnna = &Student("Anna", {{m_pDe, m_Schule.de}, {m_pMa, m_Schule.ma}}, m_pDe, m_Schule.de);
        m_pBen = &Student("Ben", {{m_pDe, m_Schule.de}}, m_pDe, m_Schule.de);
        m_pCarl = &Student("Carl", {{m_pMa, m_Schule.ma}, {m_pDe, m_Schule.de}}, m_pMa, m_Schule.ma);
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        TheFensterKursStudWahl().Grundstellung();
        TheKursBestand().Clear();
        m_Umfeld.manager->CloseAllDocuments();
        fixture::Leeren();
    }
    CUnt& Kurs(int nummer, CFa* fach)
    {
        CUnt& unt = koppschule::NeuerUnt(nummer, {{fach, {m_Schule.k1a}, nullptr}});
        unt.SetSchuelerListe(1);
        return unt;
    }
    CStudent& Student(const char* name, std::initializer_list<std::pair<CUnt*, CFa*>> alternativen, CUnt* kurs, CFa* fach)
    {
        auto* s = static_cast<CStudent*>(fixture::NeuesElement('T', name, name));
        s->m_pKlasse = m_Schule.k1a;
        CWal& wal = *s->AddWahl(-1);
        for (const auto& [unt, f] : alternativen) wal.AddAlternative(unt, f, nullptr);
        LinkKurs(wal, kurs, fach, *s);
        return *s;
    }
    CChildFrameKursStudWahl* Oeffnen()
    {
        EXPECT_TRUE(m_Frame.OnBefehl(30186));
        QApplication::processEvents();
        std::vector<CChildFrameKursStudWahl*> offen;
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) {
            if (auto* kw = qobject_cast<CChildFrameKursStudWahl*>(rahmen)) offen.push_back(kw);
        }
        return offen.size() == 1 ? offen.front() : nullptr;
    }
    static std::vector<std::string> Studenten(const CKSWForm& form)
    {
        std::vector<std::string> namen;
        for (int z = 1; z < form.Grid().GetRows(); ++z) namen.push_back(form.Grid().GetTextMatrix(z, kStudent));
        return namen;
    }

    CVorlagenTestUmfeld m_Umfeld;
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
    CUnt* m_pDe = nullptr;
    CUnt* m_pMa = nullptr;
    CStudent* m_pAnna = nullptr;
    CStudent* m_pBen = nullptr;
    CStudent* m_pCarl = nullptr;
};

TEST_F(KursStudWahlRahmenTest, TheCommandOpensOneWindowShowingTheFirstCourseAndItsAssignedStudents)
{
    CChildFrameKursStudWahl* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->windowTitle().toStdString(), "Kurs-Studenten-Wahl");
    CKSWForm& form = *rahmen->GetForm();
    EXPECT_EQ(form.KursCombo().count(), 2);
    EXPECT_EQ(form.KursCombo().currentText().toStdString(), "DE");
    EXPECT_EQ(Studenten(form), (std::vector<std::string>{"Anna", "Ben"}));
    EXPECT_EQ(form.Grid().GetTextMatrix(0, kKurs), "Kurs");
    EXPECT_EQ(form.AnzahlLabel().text().toStdString(), "2");
    EXPECT_EQ(form.MitWahlenBox().text().toStdString(), "&Alternative Kurse");
    ASSERT_NE(rahmen->GetDetailForm(), nullptr);
    ASSERT_NE(rahmen->GetToolBar(), nullptr);
    EXPECT_NE(rahmen->GetToolBar()->FindControl(CChildFrameKursStudWahl::kJahrgangCombo), nullptr);
    EXPECT_NE(rahmen->GetToolBar()->FindControl(CChildFrameKursStudWahl::kKlassenCombo), nullptr);
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKursStudWahl::kAlternative), std::optional<bool>(true));
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKursStudWahl::kRueckgaengig), std::optional<bool>(false));
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKursStudWahl::kUndoListe), std::optional<bool>(false));
    EXPECT_EQ(Oeffnen(), rahmen);  // a second 30186 only brings it to the front
}

TEST_F(KursStudWahlRahmenTest, AlternativeCoursesAddTheStudentsOfferingTheCourseAndCountBoth)
{
    CChildFrameKursStudWahl* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKSWForm& form = *rahmen->GetForm();
    form.MitWahlenBox().setChecked(true);
    EXPECT_EQ(Studenten(form), (std::vector<std::string>{"Anna", "Ben", "Carl"}));
    EXPECT_EQ(form.AnzahlLabel().text().toStdString(), "2 (3)");
    form.MitWahlenBox().setChecked(false);
    EXPECT_EQ(form.AnzahlLabel().text().toStdString(), "2");
}

TEST_F(KursStudWahlRahmenTest, TheCheckBoxAndTheLeadingColumnWidthsOutliveTheWindow)
{
    CChildFrameKursStudWahl* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->GetForm()->Grid().GetColWidth(kText), kursstudwahl::kStandardBreite);
    rahmen->GetForm()->MitWahlenBox().setChecked(true);
    rahmen->GetForm()->Grid().SetColWidth(kText, 1200);
    delete rahmen;

    rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(rahmen->GetForm()->MitWahlenBox().isChecked());
    EXPECT_EQ(rahmen->GetForm()->Grid().GetColWidth(kText), 1200);
    EXPECT_EQ(rahmen->GetForm()->AnzahlLabel().text().toStdString(), "2 (3)");
}

TEST_F(KursStudWahlRahmenTest, ADoubleClickMovesTheStudentAndUndoBringsHimBack)
{
    CChildFrameKursStudWahl* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKSWForm& form = *rahmen->GetForm();
    CVSFlexGridEx& g = form.Grid();
    g.Select(1, kKurs + 1);  // Anna's maths
    emit g.doppelklick();
    EXPECT_EQ(m_pAnna->m_apWahlen.front()->m_pKurs, m_pMa);
    EXPECT_EQ(Studenten(form), (std::vector<std::string>{"Ben"}));
    EXPECT_EQ(form.AnzahlLabel().text().toStdString(), "1");
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKursStudWahl::kRueckgaengig), std::optional<bool>(true));

    // Ben's only alternative: a double-click does nothing.
    g.Select(1, kKurs);
    emit g.doppelklick();
    EXPECT_EQ(m_pBen->m_apWahlen.front()->m_pKurs, m_pDe);

    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrameKursStudWahl::kRueckgaengig));
    EXPECT_EQ(m_pAnna->m_apWahlen.front()->m_pKurs, m_pDe);
    EXPECT_EQ(Studenten(form).size(), 2U);
}

TEST_F(KursStudWahlRahmenTest, TheNavigationRunsThroughTheCoursesAndWrapsAround)
{
    CChildFrameKursStudWahl* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKSWForm& form = *rahmen->GetForm();
    EXPECT_TRUE(rahmen->BefehlAusfuehren(befehl::kNaechstesElement));
    EXPECT_EQ(form.KursCombo().currentText().toStdString(), "MA");
    EXPECT_EQ(Studenten(form), (std::vector<std::string>{"Carl"}));
    EXPECT_TRUE(rahmen->BefehlAusfuehren(befehl::kNaechstesElement));
    EXPECT_EQ(form.KursCombo().currentText().toStdString(), "DE");
    EXPECT_TRUE(rahmen->BefehlAusfuehren(befehl::kVorherigesElement));
    EXPECT_EQ(form.KursCombo().currentText().toStdString(), "MA");
}

TEST_F(KursStudWahlRahmenTest, TheCurrentLessonSelectsItsCourseUnlessTheViewIsFixedAndARebuildRefillsTheCombo)
{
    CChildFrameKursStudWahl* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKSWForm& form = *rahmen->GetForm();
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrameKursStudWahl::kAnsichtFixiert));
    TheDaten().m_pAktUnt = m_pMa;
    m_pDoc->UpdateAllViews(nullptr, 1);
    EXPECT_EQ(form.KursCombo().currentText().toStdString(), "DE");
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrameKursStudWahl::kAnsichtFixiert));
    m_pDoc->UpdateAllViews(nullptr, 1);
    EXPECT_EQ(form.KursCombo().currentText().toStdString(), "MA");
    EXPECT_EQ(Studenten(form), (std::vector<std::string>{"Carl"}));
    TheDaten().m_pAktUnt = nullptr;

    Kurs(12, m_Schule.sp);
    TheKursBestand().RebuildKurse();
    m_pDoc->UpdateAllViews(nullptr, CKSWForm::kHintKurseNeu);
    EXPECT_EQ(form.KursCombo().count(), 3);
    EXPECT_EQ(form.KursCombo().currentText().toStdString(), "MA");  // the shown course stays
}

TEST_F(KursStudWahlRahmenTest, MovingOntoAnAlternativeShowsItsCourseInTheDetailPane)
{
    CChildFrameKursStudWahl* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKSWForm& form = *rahmen->GetForm();
    const CVSFlexGridEx& detail = rahmen->GetDetailForm()->Grid();
    emit form.Grid().nachZellwechsel(0, 0, 1, kText);  // no alternative there
    EXPECT_EQ(detail.GetTextMatrix(1, 1), "");
    emit form.Grid().nachZellwechsel(1, kText, 1, kKurs + 1);
    EXPECT_EQ(detail.GetTextMatrix(1, 1), "11");  // Anna's maths course
    EXPECT_EQ(TheDaten().GetAktElemente()[0], m_pAnna);
}

TEST_F(KursStudWahlRahmenTest, OnlyTheTextColumnIsEditedAndTheTextReachesTheLine)
{
    CChildFrameKursStudWahl* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetForm()->Grid();
    g.Select(2, kStudent);
    EXPECT_FALSE(g.BearbeitungBeginnen());
    g.Select(2, kText);
    ASSERT_TRUE(g.BearbeitungBeginnen());
    g.SetEditText("LK");
    EXPECT_TRUE(g.BearbeitungBeenden(true));
    EXPECT_EQ(m_pBen->m_apWahlen.front()->m_strText, "LK");
    EXPECT_EQ(m_pAnna->m_apWahlen.front()->m_strText, "");
}

}  // namespace
