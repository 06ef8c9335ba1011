// The course/student window as the main frame opens it: command 30092 shows
// one window with the course and student lists, choosing a course colours
// its students, a maximum outside 0..99 is refused, a moved column keeps
// its place, the grade filter refills the classes, and the width fits the
// shown columns.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "courses/ui/kursstud_rahmen.h"
#include "app/ui/mainframe.h"
#include "document/ui/toolbarex.h"
#include "base/ziehinfo.h"
#include "courses/kursbestand.h"
#include "courses/kursstud_fenster.h"
#include "courses/kursstud_kern.h"
#include "courses/kursstud_zuordnung.h"
#include "courses/ui/kursdruck_dlg.h"
#include "courses/ui/kursstud_panes.h"
#include "courses/ui/kursstud_sicht.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/student.h"
#include "model/undostapel.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "report/ui/reportview.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/htmldienste.h"
#include "support/koppschule.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/ui/gittermaus.h"
#include "support/vorlagen_testapp.h"

namespace {

using namespace kursstud;

class KursStudRahmenTest : public ::testing::Test {
protected:
    KursStudRahmenTest() : m_Umfeld("kursstudrahmen", nullptr) {}

    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        fixture::Leeren();
        m_Schule = fixture::BaueSchule();
        KursStudFensterAnmelden();
        TheKursBestand().Clear();
        testenv::Meldungen().Clear();
        for (CKla* k : {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}) k->m_nKlaFlagsC |= CKla::kKursKlasse;
        m_Schule.k1a->m_nJahrgang = 11;
        m_Schule.k1b->m_nJahrgang = 11;
        m_Schule.k2a->m_nJahrgang = 12;
        m_pDe = &Kurs(10, m_Schule.de, {m_Schule.k1a});
        m_pMa = &Kurs(11, m_Schule.ma, {m_Schule.k1a, m_Schule.k1b});
        m_pSp = &Kurs(12, m_Schule.sp, {m_Schule.k2a});
        m_pMa->m_pSchueler->m_nMaximum = 25;
        Student("Anna", m_Schule.k1b, m_pMa, m_Schule.ma);
        Student("Ben", m_Schule.k1a, m_pMa, m_Schule.ma);
        Student("Carl", m_Schule.k2a, m_pSp, m_Schule.sp);
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        if (CFensterKursStud* fenster = GetFensterKursStud()) fenster->Grundstellung();
        TheKursBestand().Clear();
        testenv::Meldungen().antwort = IDOK;
        testenv::Meldungen().Clear();
        m_Umfeld.manager->CloseAllDocuments();
        fixture::Leeren();
    }
    static CUnt& Kurs(int nummer, CFa* fach, std::initializer_list<CKla*> klassen)
    {
        CUnt& unt = koppschule::NeuerUnt(nummer, {{fach, klassen, nullptr}});
        unt.SetSchuelerListe(1);
        return unt;
    }
    static void Student(const char* name, CKla* kla, CUnt* kurs, CFa* fach)
    {
        auto* s = static_cast<CStudent*>(fixture::NeuesElement('T', name, name));
        s->m_pKlasse = kla;
        CWal& wal = *s->AddWahl(-1);
        wal.AddAlternative(kurs, fach, nullptr);
        LinkKurs(wal, kurs, fach, *s);
    }
    [[nodiscard]] std::vector<CChildFrameKursStud*> Offen() const
    {
        std::vector<CChildFrameKursStud*> offen;
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) {
            if (auto* ks = qobject_cast<CChildFrameKursStud*>(rahmen)) offen.push_back(ks);
        }
        return offen;
    }
    CChildFrameKursStud* Oeffnen()
    {
        EXPECT_TRUE(m_Frame.OnBefehl(30092));
        QApplication::processEvents();
        const auto offen = Offen();
        return offen.size() == 1 ? offen.front() : nullptr;
    }
    static std::vector<std::string> Spalte(CChildFrameKursStud& rahmen, int liste, int logisch)
    {
        CKursStudSicht& sicht = *rahmen.GetSicht();
        const CVSFlexGridEx& g = sicht.Pane(liste).Grid();
        std::vector<std::string> texte;
        for (int z = 1; z < g.GetRows(); ++z) texte.push_back(g.GetTextMatrix(z, sicht.Kern().GridSpalte(liste, logisch)));
        return texte;
    }

    static CStudent* Finde(const char* name)
    {
        return static_cast<CStudent*>(TheDaten().GetListe('T')->FindByName(name, CElListe::kNameStill));
    }
    static int Zeile(const CVSFlexGridEx& g, const std::string& text, int spalte)
    {
        for (int z = 1; z < g.GetRows(); ++z) {
            if (g.GetTextMatrix(z, spalte) == text) return z;
        }
        return -1;
    }
    // A drop of the current drag on the pane's row: the pointer comes over
    // the cell, then the pane takes the drop.
    static void Ablegen(CKursStudSicht& sicht, int liste, int zeile, int spalte)
    {
        CVSFlexGridEx& g = sicht.Pane(liste).Grid();
        if (zeile >= 0) gittermaus::Maus(g, QEvent::MouseMove, zeile, spalte);
        sicht.Ablegen(liste);
    }

    CVorlagenTestUmfeld m_Umfeld;
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
    CUnt* m_pDe = nullptr;
    CUnt* m_pMa = nullptr;
    CUnt* m_pSp = nullptr;
};

TEST_F(KursStudRahmenTest, TheCommandOpensOneWindowWithBothLists)
{
    CChildFrameKursStud* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->windowTitle().toStdString(), "Kurs-Studenten-Übersicht");
    EXPECT_EQ(Spalte(*rahmen, 0, kKFach), (std::vector<std::string>{"DE", "MA", "SP"}));
    EXPECT_EQ(Spalte(*rahmen, 0, kKMax), (std::vector<std::string>{"999", "25", "999"}));
    EXPECT_EQ(Spalte(*rahmen, 2, kSName), (std::vector<std::string>{"Ben", "Anna", "Carl"}));
    EXPECT_EQ(Spalte(*rahmen, 2, kSKlasse), (std::vector<std::string>{"1a", "1b", "2a"}));
    // Opening chose the first course: its students are in the detail pane.
    EXPECT_EQ(rahmen->GetKurse()->Label1().text().toStdString(), "Gewählter Kurs:DE");
    EXPECT_EQ(rahmen->GetDetail()->Label1().text().toStdString(), "Unterricht:");
    EXPECT_EQ(rahmen->GetStudenten()->Label2().text().toStdString(), "Mark. Stud.: 0");
    ASSERT_NE(rahmen->GetToolBar(), nullptr);
    EXPECT_NE(rahmen->GetToolBar()->FindControl(CChildFrameKursStud::kJahrgangCombo), nullptr);
    EXPECT_NE(rahmen->GetToolBar()->FindControl(CChildFrameKursStud::kKlassenCombo), nullptr);
    EXPECT_EQ(rahmen->GetToolBar()->ButtonAktion(CChildFrameKursStud::kKorrekturen), nullptr);
    EXPECT_EQ(rahmen->GetToolBar()->ButtonAktion(CChildFrameKursStud::kClusterOpt), nullptr);
    EXPECT_EQ(rahmen->BefehlFrei(34054), std::optional<bool>(false));
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKursStud::kRueckgaengig), std::optional<bool>(false));

    // Shown and active, the window made the first course's lesson current.
    EXPECT_EQ(TheDaten().m_pAktUnt, m_pDe);
    TheDaten().m_pAktUnt = nullptr;

    EXPECT_EQ(Oeffnen(), rahmen);  // a second 30092 only brings it to the front
}

TEST_F(KursStudRahmenTest, AChosenCourseColoursItsStudentsAndAChosenStudentItsCourses)
{
    CChildFrameKursStud* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursStudKern& kern = rahmen->GetSicht()->Kern();
    CVSFlexGridEx& kurse = rahmen->GetKurse()->Grid();
    CVSFlexGridEx& studenten = rahmen->GetStudenten()->Grid();
    kern.SelectKurs(2, true);  // MA: Ben and Anna
    EXPECT_EQ(studenten.GetCellPropertyAt(grid::Zelle::Hintergrund, 1, 0), 0xffffc8);
    EXPECT_EQ(studenten.GetCellPropertyAt(grid::Zelle::Hintergrund, 2, 0), 0xffffc8);
    EXPECT_EQ(studenten.GetCellPropertyAt(grid::Zelle::Hintergrund, 3, 0), 0xffffff);
    EXPECT_EQ(rahmen->GetDetail()->Grid().GetRows(), 3);
    kern.SelectStudent(3, true);  // Carl takes SP
    EXPECT_EQ(kurse.GetCellPropertyAt(grid::Zelle::Hintergrund, 3, 0), 0xffffc8);
    EXPECT_EQ(kurse.GetCellPropertyAt(grid::Zelle::Hintergrund, 1, 0), 0xffffff);  // DE: Carl does not take it
    EXPECT_EQ(rahmen->GetStudenten()->Label1().text().toStdString(), "Gew. Student:Carl");
}

TEST_F(KursStudRahmenTest, AMaximumOfHundredIsRefusedAndNinetyNineTaken)
{
    CChildFrameKursStud* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetKurse()->Grid();
    const int spalte = rahmen->GetSicht()->Kern().GridSpalte(0, kKMax);
    const auto eingeben = [&](const char* text) {
        g.Select(2, spalte);
        EXPECT_TRUE(g.BearbeitungBeginnen());
        g.SetEditText(text);
        return g.BearbeitungBeenden(true);
    };
    testenv::Meldungen().Clear();
    EXPECT_FALSE(eingeben("100"));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Bitte geben Sie eine Schülerzahl zwischen 0 und 99 ein.");
    EXPECT_EQ(m_pMa->m_pSchueler->m_nMaximum, 25);
    g.BearbeitungBeenden(false);
    EXPECT_TRUE(eingeben("99"));
    EXPECT_EQ(m_pMa->m_pSchueler->m_nMaximum, 99);
    EXPECT_TRUE(m_pDoc->IsModified());
    // The name columns cannot be edited.
    g.Select(2, rahmen->GetSicht()->Kern().GridSpalte(0, kKFach));
    EXPECT_FALSE(g.BearbeitungBeginnen());
}

TEST_F(KursStudRahmenTest, AMovedColumnKeepsItsPlaceAfterReopening)
{
    CChildFrameKursStud* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetKurse()->Grid();
    ASSERT_TRUE(g.SpalteZiehen(rahmen->GetSicht()->Kern().GridSpalte(0, kKFach), 0));
    EXPECT_EQ(g.GetTextMatrix(0, 0), "Fa.");
    delete rahmen;
    QApplication::processEvents();
    rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& neu = rahmen->GetKurse()->Grid();
    EXPECT_EQ(neu.GetTextMatrix(0, 0), "Fa.");
    EXPECT_EQ(neu.GetTextMatrix(0, 1), "Kla.");
    EXPECT_EQ(neu.GetTextMatrix(1, 0), "DE");
}

TEST_F(KursStudRahmenTest, AGradeRefillsTheClassesAndTheLists)
{
    CChildFrameKursStud* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CElementFilterCombo& jahrgang = *rahmen->GetJahrgangCombo();
    CElementFilterCombo& klasse = *rahmen->GetKlassenCombo();
    ASSERT_GE(jahrgang.findText(QStringLiteral("12")), 0);
    jahrgang.setCurrentIndex(jahrgang.findText(QStringLiteral("12")));
    rahmen->OnGradeSelected();
    std::vector<std::string> klassen;
    for (int i = 0; i < klasse.count(); ++i) klassen.push_back(klasse.itemText(i).toStdString());
    EXPECT_EQ(std::vector<std::string>(klassen.begin() + 1, klassen.end()), (std::vector<std::string>{"2a"}));
    EXPECT_EQ(Spalte(*rahmen, 0, kKFach), (std::vector<std::string>{"SP"}));
    EXPECT_EQ(Spalte(*rahmen, 2, kSName), (std::vector<std::string>{"Carl"}));
    klasse.setCurrentIndex(klasse.findText(QStringLiteral("2a")));
    rahmen->OnClassSelected();
    EXPECT_EQ(GetFensterKursStud()->m_pKlasse, m_Schule.k2a);
}

TEST_F(KursStudRahmenTest, FitWidthNarrowsTheWindowToTheShownColumns)
{
    CChildFrameKursStud* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    rahmen->FitWindowWidth();
    const int vorher = rahmen->width();
    CKursStudSicht& sicht = *rahmen->GetSicht();
    for (const int s : {kKTnr, kKStudt, kKMin, kKMax, kKWst, kKLehrer, kKWahlen, kKBand}) {
        sicht.Spaltenmenue(0, QPoint());
        sicht.SpaltenBefehl(kSpaltenBefehl + s);
    }
    rahmen->FitWindowWidth();
    EXPECT_LT(rahmen->width(), vorher);
    const int erwartet = rahmen->GetKurse()->Grid().GetVisibleColsWidth(true) + rahmen->GetDetail()->Grid().GetVisibleColsWidth(true) +
                         rahmen->GetStudenten()->Grid().GetVisibleColsWidth(true);
    EXPECT_GE(rahmen->width(), erwartet);
}

TEST_F(KursStudRahmenTest, FindStartsBelowTheCurrentRowAndWrapsOnce)
{
    CChildFrameKursStud* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetKurse()->Grid();
    g.Select(3, rahmen->GetSicht()->Kern().GridSpalte(0, kKFach));
    rahmen->BefehlAusfuehren(CChildFrameKursStud::kSuchen);
    ASSERT_NE(rahmen->GetSuchDialog(), nullptr);
    auto* text = rahmen->GetSuchDialog()->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text().toStdString(), "SP");  // the current cell's text
    text->setText(QStringLiteral("MA"));
    rahmen->OnFindNext();
    EXPECT_EQ(g.GetRow(), 2);
    text->setText(QStringLiteral("XY"));
    rahmen->OnFindNext();
    EXPECT_EQ(g.GetRow(), 2);
}

TEST_F(KursStudRahmenTest, TheListsFollowTheCurrentLessonAndStudentUnlessFixed)
{
    CChildFrameKursStud* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursStudKern& kern = rahmen->GetSicht()->Kern();
    TheDaten().m_pAktUnt = m_pSp;
    m_pDoc->UpdateAllViews(nullptr, 1);
    ASSERT_NE(kern.AktKurs(), nullptr);
    EXPECT_EQ(kern.AktKurs()->m_pUnt, m_pSp);
    EXPECT_EQ(rahmen->GetKurse()->Grid().GetRow(), 3);

    CElement* anna = TheDaten().GetListe('T')->FindByName("Anna", CElListe::kNameStill);
    TheDaten().SetAktElement(anna);
    m_pDoc->UpdateAllViews(nullptr, 4);
    ASSERT_NE(kern.AktStudent(), nullptr);
    EXPECT_EQ(kern.AktStudent()->m_strName, "Anna");

    rahmen->BefehlAusfuehren(CChildFrameKursStud::kAnsichtFixiert);
    TheDaten().m_pAktUnt = m_pDe;
    m_pDoc->UpdateAllViews(nullptr, 1);
    EXPECT_EQ(kern.AktKurs()->m_pUnt, m_pSp);
    rahmen->BefehlAusfuehren(CChildFrameKursStud::kAnsichtFixiert);
    TheDaten().m_pAktUnt = nullptr;
    TheDaten().ClearAktElemente();
}

TEST_F(KursStudRahmenTest, APinnedCourseListStaysActive)
{
    CChildFrameKursStud* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursStudSicht& sicht = *rahmen->GetSicht();
    CFensterKursStud& fenster = *GetFensterKursStud();
    rahmen->GetKurse()->Bild()->click();
    EXPECT_EQ(fenster.m_nPin, 1);
    EXPECT_TRUE(rahmen->GetKurse()->Bild()->isChecked());
    sicht.Aktiviert(2);
    EXPECT_EQ(fenster.m_nAktiveListe, 1);
    // Pinning the student list releases the course list's pin.
    rahmen->GetStudenten()->Bild()->click();
    EXPECT_EQ(fenster.m_nPin, 2);
    EXPECT_FALSE(rahmen->GetKurse()->Bild()->isChecked());
    EXPECT_EQ(fenster.m_nAktiveListe, 2);
}

TEST_F(KursStudRahmenTest, TheDebugSettingAddsTheClusterButtonBeforeFind)
{
    m_Umfeld.app->WriteSettingInt("Debug", "KursOpt", 1, 1);
    CChildFrameKursStud* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    const std::vector<int> knoepfe = rahmen->GetToolBar()->Basis().Buttons();
    const auto cluster = std::ranges::find(knoepfe, CChildFrameKursStud::kClusterOpt);
    ASSERT_NE(cluster, knoepfe.end());
    EXPECT_EQ(*(cluster + 1), CChildFrameKursStud::kSuchen);
    m_Umfeld.app->WriteSettingInt("Debug", "KursOpt", 0, 1);
}

TEST_F(KursStudRahmenTest, UndoTakesBackTheNewestStepAndReloads)
{
    CChildFrameKursStud* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CFensterKursStud& fenster = *GetFensterKursStud();
    auto* carl = static_cast<CStudent*>(TheDaten().GetListe('T')->FindByName("Carl", CElListe::kNameStill));
    fenster.m_Undo.BeginStep();
    carl->AddKursWahl(m_pDe, m_Schule.de, 0x40);
    fenster.m_Undo.AddKurswahl(CUndoEintrag::kKursHinzu, *carl, *m_pDe, m_Schule.de);
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKursStud::kRueckgaengig), std::optional<bool>(true));
    ASSERT_TRUE(carl->HasUnt(m_pDe, m_Schule.de));
    rahmen->BefehlAusfuehren(CChildFrameKursStud::kRueckgaengig);
    EXPECT_FALSE(carl->HasUnt(m_pDe, m_Schule.de));
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKursStud::kRueckgaengig), std::optional<bool>(false));
}

TEST_F(KursStudRahmenTest, AStudentMarkNeedsTheRightToEditTheStudent)
{
    CChildFrameKursStud* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetStudenten()->Grid();
    const int spalte = rahmen->GetSicht()->Kern().GridSpalte(2, kMarkiertSpalte);
    {
        DatenbankRecorder db;
        db.darf = 0;
        EXPECT_FALSE(g.HakenUmschalten(1, spalte));
    }
    EXPECT_EQ(rahmen->GetSicht()->Kern().MarkierteStudenten(), 0);
    ASSERT_TRUE(g.HakenUmschalten(1, spalte));
    EXPECT_EQ(rahmen->GetSicht()->Kern().MarkierteStudenten(), 1);
    EXPECT_EQ(rahmen->GetStudenten()->Label2().text().toStdString(), "Mark. Stud.: 1");
    EXPECT_NE(rahmen->GetSicht()->Kern().Studenten()[0].pStudent->m_nFlags1 & CElement::kMarkiert, 0);
    rahmen->GetSicht()->Kern().Studenten()[0].pStudent->m_nFlags1 = 0;
}

TEST_F(KursStudRahmenTest, DoubleClickingACourseTwiceAssignsThenRemovesAndUndoTakesBackTheRemoval)
{
    CChildFrameKursStud* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursStudSicht& sicht = *rahmen->GetSicht();
    CStudent* ben = Finde("Ben");
    sicht.Kern().SelectStudent(Zeile(rahmen->GetStudenten()->Grid(), "Ben", sicht.Kern().GridSpalte(2, kSName)), false);
    CVSFlexGridEx& kurse = rahmen->GetKurse()->Grid();
    const int fach = sicht.Kern().GridSpalte(0, kKFach);
    const int de = Zeile(kurse, "DE", fach);
    gittermaus::DoppelKlick(kurse, de, fach);
    EXPECT_TRUE(ben->HasUnt(m_pDe, m_Schule.de));
    gittermaus::DoppelKlick(kurse, de, fach);
    EXPECT_FALSE(ben->HasUnt(m_pDe, m_Schule.de));
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKursStud::kRueckgaengig), std::optional<bool>(true));
    rahmen->BefehlAusfuehren(CChildFrameKursStud::kRueckgaengig);
    EXPECT_TRUE(ben->HasUnt(m_pDe, m_Schule.de));
    rahmen->BefehlAusfuehren(CChildFrameKursStud::kRueckgaengig);
    EXPECT_FALSE(ben->HasUnt(m_pDe, m_Schule.de));
}

TEST_F(KursStudRahmenTest, FiveStudentsDroppedOnACourseReportTheTwoRefusedOnceEach)
{
    for (auto [name, kla] : {std::pair{"Dora", m_Schule.k1a}, std::pair{"Emil", m_Schule.k2a}, std::pair{"Fritz", m_Schule.k1a}}) {
        static_cast<CStudent*>(fixture::NeuesElement('T', name, name))->m_pKlasse = kla;
    }
    CChildFrameKursStud* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursStudSicht& sicht = *rahmen->GetSicht();
    CNachfrageFake fake;
    CDragInfo* drag = StartDrag(kurszuordnung::kZiehStudenten, rahmen->GetStudenten());
    for (const CStudentZeile& z : sicht.Kern().Studenten()) {
        if (z.pStudent->m_strName != "Anna") drag->AddObject(&z, z.pStudent->m_strName);
    }
    ASSERT_EQ(drag->GetObjects().size(), 5U);
    CVSFlexGridEx& kurse = rahmen->GetKurse()->Grid();
    // Each list takes only its own kind; the detail pane only its own drag.
    EXPECT_TRUE(sicht.DarfAblegen(0, 1));
    EXPECT_FALSE(sicht.DarfAblegen(2, 1));
    EXPECT_FALSE(sicht.DarfAblegen(1, -1));
    // A student drag dropped on the student list does nothing.
    Ablegen(sicht, 2, 1, sicht.Kern().GridSpalte(2, kSName));
    EXPECT_TRUE(fake.fragen.empty());
    const int fach = sicht.Kern().GridSpalte(0, kKFach);
    Ablegen(sicht, 0, Zeile(kurse, "DE", fach), fach);
    EndDrag();
    std::vector<std::string> namen;
    for (const CStudent* s : m_pDe->m_pSchueler->m_apStudenten) namen.push_back(s->m_strName);
    std::ranges::sort(namen);
    EXPECT_EQ(namen, (std::vector<std::string>{"Ben", "Dora", "Fritz"}));
    ASSERT_EQ(fake.fragen.size(), 2U);
    EXPECT_NE(fake.fragen[0].text.find("Carl"), std::string::npos);
    EXPECT_NE(fake.fragen[1].text.find("Emil"), std::string::npos);
    // One undo step takes back the whole drop.
    rahmen->BefehlAusfuehren(CChildFrameKursStud::kRueckgaengig);
    EXPECT_TRUE(m_pDe->m_pSchueler->m_apStudenten.empty());
}

TEST_F(KursStudRahmenTest, CancellingACourseMovesItsStudentsToReservesAndASecondPressOnlyWithdrawsTheMark)
{
    CUnt& ersatz = Kurs(13, m_Schule.ma, {m_Schule.k1a, m_Schule.k1b});
    for (const char* name : {"Anna", "Ben"}) Finde(name)->m_apWahlen[0]->AddAlternative(&ersatz, m_Schule.ma, nullptr);
    CChildFrameKursStud* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursStudSicht& sicht = *rahmen->GetSicht();
    CVSFlexGridEx& kurse = rahmen->GetKurse()->Grid();
    const int ma = Zeile(kurse, "11", sicht.Kern().GridSpalte(0, kKUnt));
    kurse.SetRow(ma);
    sicht.Aktiviert(0);
    testenv::Meldungen().Clear();
    EXPECT_EQ(rahmen->BefehlFrei(34113), std::optional<bool>(true));
    rahmen->BefehlAusfuehren(34113);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Bei 2 Studenten wurden Reservekurse zugeordnet.\n(Anna, Ben)"),
              std::string::npos);
    EXPECT_TRUE(m_pMa->m_pSchueler->m_apStudenten.empty());
    EXPECT_EQ(ersatz.m_pSchueler->m_apStudenten.size(), 2U);
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKursStud::kRueckgaengig), std::optional<bool>(false));
    kurse.SetRow(ma);
    rahmen->BefehlAusfuehren(34113);
    EXPECT_EQ(m_pMa->m_nFlags & kurszuordnung::kAbgesagt, 0U);
    EXPECT_EQ(ersatz.m_pSchueler->m_apStudenten.size(), 2U);
    // The course list's commands belong to the course list only.
    sicht.Aktiviert(2);
    EXPECT_NE(rahmen->BefehlFrei(34113), std::optional<bool>(true));
}

TEST_F(KursStudRahmenTest, ParallelCoursesWithoutSelectedCoursesAsksToSelectThem)
{
    CChildFrameKursStud* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& kurse = rahmen->GetKurse()->Grid();
    for (int z = 1; z < kurse.GetRows(); ++z) kurse.SetIsSelected(z, false);
    rahmen->GetSicht()->Aktiviert(0);
    testenv::Meldungen().Clear();
    rahmen->BefehlAusfuehren(34061);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Bitte selektieren Sie vor dem Aufruf die gewünschten Kurse.");
    // 34054 needs selected rows in both lists.
    kurse.SetIsSelected(1, true);
    EXPECT_EQ(rahmen->BefehlFrei(34054), std::optional<bool>(false));
    rahmen->GetStudenten()->Grid().SetIsSelected(1, true);
    EXPECT_EQ(rahmen->BefehlFrei(34054), std::optional<bool>(true));
}

// Print runs the print dialog: Cancel prints nothing, HTML writes the
// chosen list with its kind remembered.
TEST_F(KursStudRahmenTest, PrintRunsTheDialogAndWritesTheChosenListAsHtml)
{
    CChildFrameKursStud* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    HtmlTestDienste html;
    html.ziel = CHtmlZiel{"", "kursliste"};
    html.speicher = true;
    QTimer::singleShot(0, [] {
        auto* d = dynamic_cast<CKursSchuelerDruckDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->reject();
    });
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CReportView::kIdFilePrint));
    EXPECT_TRUE(html.seiten.empty());

    QTimer::singleShot(0, [] {
        auto* d = dynamic_cast<CKursSchuelerDruckDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->Kombi().setCurrentIndex(4);
        d->HtmlKnopf().click();
    });
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CReportView::kIdFilePrint));
    EXPECT_EQ(GetFensterKursStud()->m_nLetzteListe, 4);
    ASSERT_FALSE(html.seiten.empty());
    const std::string seite = html.seiten.begin()->second;
    EXPECT_NE(seite.find("Studenten-Kursliste/kurz"), std::string::npos);
    EXPECT_NE(seite.find("Anna"), std::string::npos);
}

}  // namespace
