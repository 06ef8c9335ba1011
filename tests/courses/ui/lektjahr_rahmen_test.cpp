// The course-year change window as the main frame opens it: command 30140
// opens the form over the lessons, students and detail grids; choosing a
// class brings its previous-year class along; the toolbar marks the
// selected rows of the grid of the current row; OK carries the marks out on
// the school and closes the window, closing with pending marks asks first.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>

#include "courses/ui/lektjahr_rahmen.h"
#include "app/ui/mainframe.h"
#include "document/ui/toolbarex.h"
#include "courses/kursbestand.h"
#include "courses/lektjahr_fenster.h"
#include "courses/ui/lektjahr_form.h"
#include "courses/ui/lektjahr_grids.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/gridwert.h"
#include "grid/ui/elementcombos.h"
#include "model/daten.h"
#include "model/kursdaten.h"
#include "model/student.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"

namespace {

class LektJahrRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        testenv::Meldungen().Clear();
        m_Frame.show();
        KursPlanungAnmelden();
        // 1a is last year's 2a. Lesson 10: German of 1a, Eva's course;
        // lesson 12: maths of 1a and 2a.
        m_Schule = fixture::BaueSchule();
        vj = m_Schule.k1a;
        neu = m_Schule.k2a;
        neu->m_strVorjahrName = "1a";
        u10 = &Kurs(10, m_Schule.de, {vj});
        u12 = &Kurs(12, m_Schule.ma, {vj, neu});
        eva = Student("Eva", vj);
        tom = Student("Tom", neu);
        ada = Student("Ada", vj);
        CWal& wal = *eva->AddWahl(-1);
        wal.AddAlternative(u10, m_Schule.de, nullptr);
        LinkKurs(wal, u10, m_Schule.de, *eva);
        for (CKla* kla : {vj, m_Schule.k1b, neu}) kla->m_nKlaFlagsC |= CKla::kKursKlasse;
        TheKursDaten().SetAktuell(true);
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        m_Umfeld.manager->CloseAllDocuments();
        ResetFensterRecords();
        testenv::Meldungen().antwort = IDOK;
        testenv::Meldungen().Clear();
        fixture::Leeren();
    }

    static CUnt& Kurs(int nummer, CFa* fach, std::initializer_list<CKla*> klassen)
    {
        CUnt& unt = koppschule::NeuerUnt(nummer, {{fach, klassen}});
        unt.SetSchuelerListe(1);
        return unt;
    }
    static CStudent* Student(const char* name, CKla* kla)
    {
        auto* s = static_cast<CStudent*>(fixture::NeuesElement('T', name, name));
        s->m_pKlasse = kla;
        return s;
    }
    CLektJahrWChildFrm* Oeffnen()
    {
        EXPECT_TRUE(m_Frame.OnBefehl(30140));
        QApplication::processEvents();
        return CLektJahrWChildFrm::Offen();
    }
    // The class combo on `name`, as the user chooses it.
    static void KlasseWaehlen(CLektJahrWForm& form, const char* name)
    {
        CElementFilterCombo& combo = form.KlasseCombo();
        combo.setCurrentIndex(combo.findText(name));
    }
    // The rows `von` to `bis` of the grid selected, `von` the current one,
    // as a click and a shift click leave them.
    static void Waehlen(CGridLjwListe& grid, int von, int bis)
    {
        grid.Grid().SetRow(von + 2);
        grid.Grid().SetRowSel(bis + 2);
        grid.OnCellChanged();
    }
    // The posted close and the frame's deletion.
    static void Abwarten()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static std::int32_t Farbe(const CFlexGridBh& g, int zeile, int spalte)
    {
        return g.GetCell(grid::Zelle::Hintergrund, zeile, spalte, zeile, spalte).AlsInt();
    }
    // Message 10238 was shown.
    static bool Gefragt()
    {
        for (const MeldungBox& box : testenv::Meldungen().boxes) {
            if (box.text.find("vorgemerkten") != std::string::npos) return true;
        }
        return false;
    }

    CVorlagenTestUmfeld m_Umfeld{"lektjahr_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
    CKla* vj = nullptr;
    CKla* neu = nullptr;
    CUnt* u10 = nullptr;
    CUnt* u12 = nullptr;
    CStudent* eva = nullptr;
    CStudent* tom = nullptr;
    CStudent* ada = nullptr;
};

TEST_F(LektJahrRahmenTest, ChoosingAClassListsItsLessonsAndStudentsBesideThoseOfTheYearBefore)
{
    CLektJahrWChildFrm* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->windowTitle(), "Schuljahreswechsel");
    ASSERT_NE(rahmen->GetToolBar(), nullptr);
    for (const int befehl : {31043, 31044, 31045, 31046}) EXPECT_NE(rahmen->GetToolBar()->ButtonAktion(befehl), nullptr);
    EXPECT_EQ(rahmen->GetToolBar()->ButtonAktion(31044)->statusTip(),
              "Unterricht oder Studenten hochstufen/hochschulen (in neue Klasse übertragen)");
    EXPECT_EQ(Oeffnen(), rahmen);
    EXPECT_EQ(m_Frame.MdiArea()->subWindowList().size(), 1);

    CLektJahrWForm& form = *rahmen->Form();
    EXPECT_EQ(form.findChild<QLabel*>("10610")->text(), "Vorjahres-Klasse:");
    EXPECT_EQ(form.findChild<QLabel*>("10612")->text(), "Klasse:");
    EXPECT_EQ(form.OkKnopf().text(), "Ok");
    EXPECT_EQ(form.AbbrechenKnopf().text(), "Abbrechen");
    // The class combo starts on its first class, 1a, which has no previous
    // year's class: the previous-year combo stays blank.
    EXPECT_EQ(form.KlasseCombo().currentText(), "1a");
    EXPECT_EQ(form.VorjahrCombo().currentText(), " ");
    EXPECT_EQ(form.VorjahrCombo().count(), 4);

    KlasseWaehlen(form, "2a");
    EXPECT_EQ(form.VorjahrCombo().currentText(), "1a");
    const CFlexGridBh& unt = rahmen->Unterricht()->Grid();
    ASSERT_EQ(unt.GetRows(), 4);
    EXPECT_EQ(unt.GetTextMatrix(0, 0), "Unterricht");
    EXPECT_EQ(unt.GetTextMatrix(1, 2), "1a Vorj.-Kl.");
    EXPECT_EQ(unt.GetTextMatrix(1, 3), "2a Klasse");
    EXPECT_EQ(unt.GetTextMatrix(2, 0), "DE");
    EXPECT_EQ(unt.GetTextMatrix(2, 1), "10");
    EXPECT_EQ(unt.GetTextMatrix(3, 1), "12");
    EXPECT_EQ(unt.GetTextMatrix(3, 3), "2a");
    CFlexGridBh& stud = rahmen->Studenten()->Grid();
    ASSERT_EQ(stud.GetRows(), 5);
    EXPECT_EQ(stud.GetTextMatrix(1, 0), "Student");
    EXPECT_EQ(stud.GetTextMatrix(2, 0), "Eva Eva");
    EXPECT_EQ(stud.GetTextMatrix(3, 2), "2a");
    EXPECT_EQ(stud.GetTextMatrix(4, 0), "Ada Ada");

    // A click on the name heading sorts the students, and the sort holds
    // when the grid is filled again; the marks follow the rows shown.
    stud.SetMausZelle(1, 0);
    emit stud.klick();
    EXPECT_EQ(stud.GetTextMatrix(2, 0), "Ada Ada");
    EXPECT_EQ(stud.GetTextMatrix(4, 0), "Tom Tom");
    Waehlen(*rahmen->Studenten(), 0, 0);
    EXPECT_TRUE(rahmen->BefehlAusfuehren(31043));
    EXPECT_EQ(stud.GetTextMatrix(2, 0), "Ada Ada");
    EXPECT_EQ(Farbe(stud, 2, 1), static_cast<std::int32_t>(CJahrWechsel::kFarbeLoeschung));
    EXPECT_TRUE(rahmen->BefehlAusfuehren(31043));

    // A class without a previous-year name after one with it: back to blank.
    KlasseWaehlen(form, "1b");
    EXPECT_EQ(form.VorjahrCombo().currentText(), " ");
    EXPECT_EQ(unt.GetRows(), 2) << "1b has no courses";
    KlasseWaehlen(form, "2a");

    // The current lesson row brings its courses into the detail grid and
    // highlights its students; the current student highlights its lessons.
    Waehlen(*rahmen->Unterricht(), 0, 0);
    const CFlexGridBh& lupe = rahmen->Lupe()->Grid();
    ASSERT_EQ(lupe.GetRows(), 2);
    EXPECT_EQ(lupe.GetTextMatrix(0, 0), "Fa.");
    EXPECT_EQ(lupe.GetTextMatrix(1, 0), "DE");
    EXPECT_EQ(lupe.GetTextMatrix(1, 3), "10");
    EXPECT_EQ(Farbe(lupe, 1, 0), static_cast<std::int32_t>(CJahrWechsel::kFarbeHervorhebung));
    EXPECT_EQ(Farbe(stud, 3, 0), static_cast<std::int32_t>(CJahrWechsel::kFarbeHervorhebung)) << "Eva chose it";
    EXPECT_EQ(Farbe(stud, 2, 0), static_cast<std::int32_t>(CJahrWechsel::kFarbeNormal));
    Waehlen(*rahmen->Studenten(), 2, 2);
    EXPECT_EQ(Farbe(unt, 2, 1), static_cast<std::int32_t>(CJahrWechsel::kFarbeNormal)) << "Tom chose nothing";
    Waehlen(*rahmen->Studenten(), 1, 1);
    EXPECT_EQ(Farbe(unt, 2, 1), static_cast<std::int32_t>(CJahrWechsel::kFarbeHervorhebung));
    EXPECT_EQ(Farbe(unt, 3, 1), static_cast<std::int32_t>(CJahrWechsel::kFarbeNormal));

    // Help follows the pane with the focus.
    m_Frame.activateWindow();
    for (const auto& [pane, kontext] : {std::pair<QWidget*, int>{rahmen->Studenten(), 132074},
                                        {rahmen->Unterricht(), 132075}, {rahmen->Lupe(), 132076},
                                        {&form.KlasseCombo(), 132163}}) {
        pane->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(TheDaten().m_nHilfeKontext, kontext);
    }

    // The three pane sizes: form, middle row, lessons' width.
    EXPECT_EQ(rahmen->PaneGroessen()[2], 300);
}

TEST_F(LektJahrRahmenTest, MarksFollowTheActiveGridAndOkCarriesThemOut)
{
    CLektJahrWChildFrm* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CLektJahrWForm& form = *rahmen->Form();
    KlasseWaehlen(form, "2a");
    CGridLjwUnt& unt = *rahmen->Unterricht();
    CGridLjwStudenten& stud = *rahmen->Studenten();

    // Lesson 12 holds both classes: promoting it passes it over.
    Waehlen(unt, 1, 1);
    EXPECT_EQ(rahmen->BefehlFrei(31043), true);
    EXPECT_TRUE(rahmen->BefehlAusfuehren(31044));
    EXPECT_EQ(unt.Grid().GetTextMatrix(3, 2), "1a");
    // Both rows selected: copy, then promote, which takes the copy's place.
    Waehlen(unt, 0, 1);
    EXPECT_EQ(rahmen->BefehlFrei(31045), true);
    EXPECT_TRUE(rahmen->BefehlAusfuehren(31045));
    EXPECT_EQ(unt.Grid().GetTextMatrix(2, 2), "1a   ->   2a");
    EXPECT_TRUE(rahmen->BefehlAusfuehren(31044));
    EXPECT_EQ(unt.Grid().GetTextMatrix(2, 2), "(1a)   ->   2a");
    EXPECT_EQ(unt.Grid().GetTextMatrix(3, 2), "1a") << "lesson 12 was passed over";
    EXPECT_TRUE(m_pDoc->IsModified());

    // In the students grid copying is off; Tom is not of the previous class.
    Waehlen(stud, 1, 1);
    EXPECT_EQ(rahmen->BefehlFrei(31045), false);
    EXPECT_EQ(rahmen->BefehlFrei(31044), false);
    EXPECT_TRUE(rahmen->BefehlAusfuehren(31043));
    Waehlen(stud, 0, 0);
    EXPECT_EQ(rahmen->BefehlFrei(31044), true);
    EXPECT_TRUE(rahmen->BefehlAusfuehren(31044));
    EXPECT_EQ(stud.Grid().GetTextMatrix(2, 1), "(1a)   ->   2a");
    EXPECT_EQ(Farbe(stud.Grid(), 3, 1), static_cast<std::int32_t>(CJahrWechsel::kFarbeLoeschung));

    // OK: the lesson takes the new class, Eva moves up with her course, Tom
    // goes; the window closes afterwards, no longer kept from closing, and
    // without a question.
    const std::size_t lessons = TheUntListe().m_apPlanListe.size();
    form.OkKnopf().click();
    EXPECT_EQ(CLektJahrWChildFrm::Offen(), rahmen);
    EXPECT_EQ(rahmen->GetFlags() & CHorixMDIChildWnd::kCloseIgnorieren, 0);
    Abwarten();
    EXPECT_EQ(CLektJahrWChildFrm::Offen(), nullptr);
    EXPECT_FALSE(Gefragt());
    EXPECT_EQ(u10->m_apKla, (std::vector<CKla*>{neu}));
    EXPECT_EQ(u12->m_apKla, (std::vector<CKla*>{vj, neu}));
    EXPECT_EQ(TheUntListe().m_apPlanListe.size(), lessons) << "nothing copied";
    EXPECT_EQ(eva->m_pKlasse, neu);
    EXPECT_NE(eva->GetWahlFuerKurs(u10, m_Schule.de), nullptr);
    EXPECT_TRUE(tom->IsGeloescht());
}

TEST_F(LektJahrRahmenTest, ClosingWithPendingMarksAsksAndCancelDropsThem)
{
    // Cancel: the window closes, the marks go unasked.
    CLektJahrWChildFrm* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    KlasseWaehlen(*rahmen->Form(), "2a");
    Waehlen(*rahmen->Unterricht(), 0, 0);
    EXPECT_TRUE(rahmen->BefehlAusfuehren(31043));
    rahmen->Form()->AbbrechenKnopf().click();
    Abwarten();
    EXPECT_EQ(CLektJahrWChildFrm::Offen(), nullptr);
    EXPECT_FALSE(Gefragt());
    EXPECT_FALSE(u10->IsGeloescht());

    // Closed with pending marks: the question; No drops them, Yes carries
    // them out.
    for (const int antwort : {IDNO, IDYES}) {
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = antwort;
        rahmen = Oeffnen();
        ASSERT_NE(rahmen, nullptr);
        KlasseWaehlen(*rahmen->Form(), "2a");
        Waehlen(*rahmen->Unterricht(), 0, 0);
        EXPECT_TRUE(rahmen->BefehlAusfuehren(31043));
        rahmen->close();
        Abwarten();
        EXPECT_TRUE(Gefragt());
        EXPECT_EQ(u10->IsGeloescht(), antwort == IDYES);
    }
}

}  // namespace
