// The course x student matrix as command befehl::kKursStudMatrixBefehl opens it: one window, the
// cells "03" and "03X" with their colours, the detail pane of the current
// cell, a toggle on an empty cell that makes a new choice only once the
// settings dialog allows it, undo, the release keys, sorting by column 0
// and what a printout takes.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>

#include "courses/ui/kursstudmatrix_rahmen.h"
#include "app/ui/mainframe.h"
#include "document/ui/toolbarex.h"
#include "base/ui/broadcast.h"
#include "courses/kursbestand.h"
#include "courses/kursstudmatrix_druck.h"
#include "courses/kursstudmatrix_fenster.h"
#include "courses/ui/kursstudmatrix_detail.h"
#include "courses/ui/kursstudmatrix_sicht.h"
#include "document/hdoc.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/gridcodes.h"
#include "grid/kurslistendienst.h"
#include "grid/ui/vsflexgrid.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/kursplanung.h"
#include "model/student.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"
#include "courses/coursesbefehle.h"

namespace {

using Sicht = CKursStudMatrixView;

class KursStudMatrixRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        testenv::Meldungen().Clear();
        KursStudMatrixFensterAnmelden();
        KursPlanungAnmelden();
        KursDiensteAnmelden();
        m_Schule = fixture::BaueSchule();
        fixture::KursKlassen(m_Schule);
        TheKursPlanung().SetJahrgang(1);
        m_pDe = &KursUnt(1, m_Schule.de, m_Schule.hugo);
        m_pMa = &KursUnt(2, m_Schule.ma, nullptr);
        // Anna's third choice is assigned to DE; Ben's third may be DE or MA.
        CStudent& anna = Student("Anna");
        Wahl(anna, {});
        Wahl(anna, {});
        Wahl(anna, {m_pDe});
        ASSERT_NE(anna.AddKursWahl(m_pDe, m_Schule.de, 0x40), nullptr);
        CStudent& ben = Student("Ben");
        Wahl(ben, {});
        Wahl(ben, {});
        Wahl(ben, {m_pDe, m_pMa});
        Student("Carl");
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        m_Umfeld.manager->CloseAllDocuments();
        if (CKursStudMatrixFenster* fenster = GetKursStudMatrixFenster()) fenster->Grundstellung();
        TheKursPlanung().Clear();
        SetBandBedKurse(nullptr);
        SetKursListenDienst(nullptr);
        SetKursPlanungDienste(nullptr);
        TheKursBestand().Clear();
        fixture::Leeren();
    }
    CUnt& KursUnt(int nummer, CFa* fach, CLe* le)
    {
        CUnt& unt = koppschule::NeuerUnt(nummer, {{fach, {m_Schule.k1a}, le}}, 2);
        unt.m_pSchueler = std::make_unique<CUntSchueler>();
        return unt;
    }
    CStudent& Student(const char* name)
    {
        auto* s = static_cast<CStudent*>(fixture::NeuesElement('T', name, name));
        s->m_pKlasse = m_Schule.k1a;
        return *s;
    }
    static void Wahl(CStudent& student, std::initializer_list<CUnt*> kurse)
    {
        CWal* wal = student.AddWahl(-1);
        for (CUnt* unt : kurse) wal->AddAlternative(unt, unt->m_apFa.front(), nullptr);
    }
    CChildFrameKursStudMatrix* Oeffnen()
    {
        EXPECT_TRUE(m_Frame.OnBefehl(befehl::kKursStudMatrixBefehl));
        QApplication::processEvents();
        for (QMdiSubWindow* fenster : m_Frame.MdiArea()->subWindowList()) {
            if (auto* rahmen = qobject_cast<CChildFrameKursStudMatrix*>(fenster)) return rahmen;
        }
        return nullptr;
    }
    static std::uint32_t Farbe(const CVSFlexGrid& grid, int zeile, int spalte)
    {
        return static_cast<std::uint32_t>(grid.GetCell(grid::Zelle::Hintergrund, zeile, spalte, zeile, spalte).AlsInt());
    }
    // The grid row of the lesson's course and the column of the student.
    static int Zeile(const CVSFlexGrid& grid, const CUnt& unt)
    {
        for (int z = Sicht::kKopfZeilen; z < grid.GetRows(); ++z) {
            if (grid.GetTextMatrix(z, 1) == std::to_string(unt.m_nNummer)) return z;
        }
        return -1;
    }
    static int Spalte(const CVSFlexGrid& grid, const char* name)
    {
        for (int s = Sicht::kFesteSpalten; s < grid.GetCols(); ++s) {
            if (grid.GetTextMatrix(1, s) == name) return s;
        }
        return -1;
    }
    // A double click on the cell as the grid reports it.
    static void DoppelKlick(CVSFlexGrid& grid, int zeile, int spalte)
    {
        grid.SetMausZelle(zeile, spalte);
        emit grid.doppelklick();
    }

    CVorlagenTestUmfeld m_Umfeld{"kursstudmatrix_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
    CUnt* m_pDe = nullptr;
    CUnt* m_pMa = nullptr;
};

TEST_F(KursStudMatrixRahmenTest, CellsShowChoiceNumbersAssignmentAndColoursInOneWindow)
{
    CChildFrameKursStudMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->windowTitle().toStdString(), "Kurs-Studenten-Matrix");
    ASSERT_NE(rahmen->GetToolBar(), nullptr);
    ASSERT_NE(rahmen->GetSplitter(), nullptr);
    EXPECT_EQ(rahmen->GetSplitter()->orientation(), Qt::Vertical);
    Sicht& matrix = *rahmen->Matrix();
    CVSFlexGrid& grid = matrix.Grid();
    ASSERT_EQ(grid.GetRows(), Sicht::kKopfZeilen + 2);
    ASSERT_EQ(grid.GetCols(), Sicht::kFesteSpalten + 3);
    EXPECT_EQ(grid.GetTextMatrix(2, 0), "Fach");
    EXPECT_EQ(grid.GetTextMatrix(0, Sicht::kFesteSpalten), "1");
    const int de = Zeile(grid, *m_pDe);
    const int ma = Zeile(grid, *m_pMa);
    const int anna = Spalte(grid, "Anna");
    const int ben = Spalte(grid, "Ben");
    const int carl = Spalte(grid, "Carl");
    ASSERT_TRUE(de >= 0 && ma >= 0 && anna >= 0 && ben >= 0 && carl >= 0);
    EXPECT_EQ(grid.GetTextMatrix(de, anna), "03X");
    EXPECT_EQ(grid.GetTextMatrix(de, ben), "03");
    EXPECT_EQ(grid.GetTextMatrix(ma, ben), "03");
    EXPECT_EQ(grid.GetTextMatrix(de, carl), "");
    EXPECT_EQ(grid.GetTextMatrix(de, 3), "Hugo");
    EXPECT_EQ(grid.GetTextMatrix(ma, 3), "");  // a course without teacher
    EXPECT_EQ(grid.GetTextMatrix(de, 6), "1");
    EXPECT_EQ(Farbe(grid, de, anna), Sicht::kZugeordnetFarbe);
    EXPECT_EQ(Farbe(grid, de, ben), 0x00AA00U);
    EXPECT_EQ(Farbe(grid, de, 1), Sicht::kFestFarbe);

    // The current cell fills the labels and the detail pane.
    ASSERT_TRUE(grid.ZelleWaehlen(de, anna));
    EXPECT_EQ(matrix.Label(16543)->text().toStdString(), "Anna");
    EXPECT_EQ(matrix.Label(16537)->text().toStdString(), "DE / 1");
    const CVSFlexGrid& detail = rahmen->Detail()->Grid();
    ASSERT_EQ(detail.GetRows(), 2);
    EXPECT_EQ(detail.GetTextMatrix(1, 0), "DE");
    EXPECT_EQ(detail.GetTextMatrix(1, 1), "1");
    ASSERT_TRUE(grid.ZelleWaehlen(1, anna));
    EXPECT_EQ(detail.GetRows(), 1);

    if (const char* bild = std::getenv("KURSSTUDMATRIX_BILD")) {
        grid.ZelleWaehlen(de, ben);
        matrix.Einstellen(false, true);
        rahmen->resize(900, 600);
        QApplication::processEvents();
        m_Frame.resize(1000, 700);
        m_Frame.grab().save(QString::fromUtf8(bild));
    }
    // A second befehl::kKursStudMatrixBefehl only activates the window.
    EXPECT_EQ(Oeffnen(), rahmen);
    EXPECT_EQ(m_Frame.MdiArea()->subWindowList().size(), 1);
}

TEST_F(KursStudMatrixRahmenTest, ToggleOnAnEmptyCellMakesAChoiceOnlyWhenTheSettingsAllowIt)
{
    CChildFrameKursStudMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    Sicht& matrix = *rahmen->Matrix();
    CVSFlexGrid& grid = matrix.Grid();
    const int carl = Spalte(grid, "Carl");
    DoppelKlick(grid, Zeile(grid, *m_pMa), carl);
    EXPECT_EQ(grid.GetTextMatrix(Zeile(grid, *m_pMa), carl), "");
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKursStudMatrix::kRueckgaengig), false);

    // The settings dialog: "Neue Kurswahlen erlauben" on, OK.
    bool gesehen = false;
    QTimer::singleShot(0, [&gesehen] {
        auto* dialog = qobject_cast<CKSMSettingsDlg*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        gesehen = true;
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Einstellungen");
        dialog->NeueWahlenBox().setChecked(true);
        for (QPushButton* knopf : dialog->findChildren<QPushButton*>()) {
            if (knopf->text() == QStringLiteral("Ok")) knopf->click();
        }
    });
    EXPECT_TRUE(rahmen->BefehlAusfuehren(Sicht::kEinstellungen));
    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(matrix.NeueWahlen());

    testenv::Meldungen().Clear();
    DoppelKlick(grid, Zeile(grid, *m_pMa), carl);
    EXPECT_EQ(grid.GetTextMatrix(Zeile(grid, *m_pMa), carl), "01X");
    EXPECT_TRUE(m_pDoc->IsModified());
    ASSERT_EQ(rahmen->BefehlFrei(CChildFrameKursStudMatrix::kRueckgaengig), true);
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrameKursStudMatrix::kRueckgaengig));
    EXPECT_EQ(grid.GetTextMatrix(Zeile(grid, *m_pMa), carl), "");
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKursStudMatrix::kRueckgaengig), false);
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKursStudMatrix::kListeAendern), false);
}

TEST_F(KursStudMatrixRahmenTest, KeysAssignAndReleaseAndTheNotBuiltCommandSaysSo)
{
    CChildFrameKursStudMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    Sicht& matrix = *rahmen->Matrix();
    CVSFlexGrid& grid = matrix.Grid();
    const int ben = Spalte(grid, "Ben");
    ASSERT_TRUE(grid.ZelleWaehlen(Zeile(grid, *m_pMa), ben));
    QTest::keyClick(&grid.Tabelle(), Qt::Key_X);
    EXPECT_EQ(grid.GetTextMatrix(Zeile(grid, *m_pMa), ben), "03X");
    // Ben's choice has two alternatives: "." releases it again.
    ASSERT_TRUE(grid.ZelleWaehlen(Zeile(grid, *m_pMa), ben));
    QTest::keyClick(&grid.Tabelle(), Qt::Key_Period);
    EXPECT_EQ(grid.GetTextMatrix(Zeile(grid, *m_pMa), ben), "03");
    // Anna's choice has one alternative: the release does nothing.
    const int anna = Spalte(grid, "Anna");
    ASSERT_TRUE(grid.ZelleWaehlen(Zeile(grid, *m_pDe), anna));
    QTest::keyClick(&grid.Tabelle(), Qt::Key_Space);
    EXPECT_EQ(grid.GetTextMatrix(Zeile(grid, *m_pDe), anna), "03X");

    testenv::Meldungen().Clear();
    EXPECT_TRUE(rahmen->BefehlAusfuehren(Sicht::kHohlstunden));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("not implemented yet"), std::string::npos);
}

TEST_F(KursStudMatrixRahmenTest, ColumnZeroSortsUpAndDownAndTheFilterKeepsTheCoursesStudents)
{
    CChildFrameKursStudMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    Sicht& matrix = *rahmen->Matrix();
    CVSFlexGrid& grid = matrix.Grid();
    matrix.Klick(1, 0);
    EXPECT_EQ(matrix.SortCode(), 7);
    EXPECT_EQ(grid.GetTextMatrix(Sicht::kKopfZeilen, 0), "DE");
    matrix.Klick(2, 0);
    EXPECT_EQ(matrix.SortCode(), 8);
    EXPECT_EQ(grid.GetTextMatrix(Sicht::kKopfZeilen, 0), "MA");
    // The sort comes back after a refill.
    EXPECT_TRUE(matrix.Befehl(Sicht::kNeuanzeige));
    EXPECT_EQ(grid.GetTextMatrix(Sicht::kKopfZeilen, 0), "MA");

    // The filter keeps the students who chose the current course; its
    // button carries a check mark while it is on.
    ASSERT_TRUE(grid.ZelleWaehlen(Zeile(grid, *m_pMa), Sicht::kFesteSpalten));
    QAction* filter = rahmen->GetToolBar()->ButtonAktion(Sicht::kFilter);
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(rahmen->BefehlAusfuehren(Sicht::kFilter));
    EXPECT_TRUE(filter->isChecked());
    EXPECT_TRUE(grid.GetColHidden(Spalte(grid, "Anna")));
    EXPECT_FALSE(grid.GetColHidden(Spalte(grid, "Ben")));
    EXPECT_TRUE(rahmen->BefehlAusfuehren(Sicht::kFilter));
    EXPECT_FALSE(filter->isChecked());
    EXPECT_FALSE(grid.GetColHidden(Spalte(grid, "Anna")));
}

TEST_F(KursStudMatrixRahmenTest, WideningTheFirstStudentColumnWidensThemAllAndIsStored)
{
    CChildFrameKursStudMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGrid& grid = rahmen->Matrix()->Grid();
    const int erste = Sicht::kFesteSpalten;
    grid.SetColWidth(erste, 900);
    emit grid.nachGroesse(-1, erste);
    EXPECT_EQ(grid.GetColWidth(erste + 2), 900);
    // The subject column keeps at least 250 twips.
    grid.SetColWidth(0, 100);
    emit grid.nachGroesse(-1, 0);
    EXPECT_EQ(grid.GetColWidth(0), Sicht::kKursMindestBreite);
    delete rahmen;
    EXPECT_EQ(AnsichtZahl("KURSSTUDMATRIX", "BandColWidth", 0), 900);
    // The next window starts with that width.
    rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->Matrix()->Grid().GetColWidth(erste + 1), 900);
}

TEST_F(KursStudMatrixRahmenTest, ClosingTheDocumentEmptiesTheUndoAndForgetsGradeAndClass)
{
    QPointer<CChildFrameKursStudMatrix> rahmen = Oeffnen();
    ASSERT_FALSE(rahmen.isNull());
    CVSFlexGrid& grid = rahmen->Matrix()->Grid();
    ASSERT_TRUE(grid.ZelleWaehlen(Zeile(grid, *m_pMa), Spalte(grid, "Ben")));
    QTest::keyClick(&grid.Tabelle(), Qt::Key_Plus);
    CKursStudMatrixFenster& fenster = *GetKursStudMatrixFenster();
    ASSERT_FALSE(fenster.m_Undo.IsEmpty());
    EXPECT_EQ(fenster.m_nJahrgang, 1);
    rahmen->DokumentSchliesst();
    EXPECT_EQ(grid.GetRows(), Sicht::kKopfZeilen);
    EXPECT_EQ(grid.GetCols(), Sicht::kFesteSpalten);
    // The document closes as the manager closes it; the window's record
    // belongs to the document's school, so it is read before the manager
    // lets the document go (the tear-down does).
    m_pDoc->OnCloseDocument();
    QApplication::processEvents();
    EXPECT_TRUE(fenster.m_Undo.IsEmpty());
    EXPECT_EQ(fenster.m_nJahrgang, 0);
    EXPECT_EQ(fenster.m_pKlasse, nullptr);
}

TEST_F(KursStudMatrixRahmenTest, ARebuiltCourseListReloadsTheRowsByMessageAndByHint)
{
    CChildFrameKursStudMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    Sicht& matrix = *rahmen->Matrix();
    // The list is built anew without telling anyone.
    KursUnt(3, m_Schule.sp, nullptr);
    TheKursBestand().BuildKurse(nullptr, -1);
    EXPECT_EQ(matrix.Grid().GetRows(), Sicht::kKopfZeilen + 2);
    NachrichtSenden(matrix, Sicht::kKurseNachricht, 0, 0);
    EXPECT_EQ(matrix.Grid().GetRows(), Sicht::kKopfZeilen + 3);
    EXPECT_TRUE(matrix.Label(16543)->text().isEmpty());
    KursUnt(4, m_Schule.sp, nullptr);
    TheKursBestand().BuildKurse(nullptr, -1);
    m_pDoc->UpdateAllViews(nullptr, Sicht::kHintKurse);
    EXPECT_EQ(matrix.Grid().GetRows(), Sicht::kKopfZeilen + 4);
}

TEST_F(KursStudMatrixRahmenTest, APrintoutTakesEveryChosenCourseRowAndStudentColumn)
{
    CChildFrameKursStudMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    Sicht& matrix = *rahmen->Matrix();
    CKursStudMatrixFenster& fenster = *GetKursStudMatrixFenster();
    const CVSFlexGrid& grid = matrix.Grid();
    for (int s = Sicht::kFesteSpalten; s < grid.GetCols(); ++s) fenster.m_Studenten.m_apElemente.push_back(matrix.StudentDerSpalte(s));
    CKsmDruckAbbild alle = matrix.DruckAbbild();
    EXPECT_EQ(alle.nKopfZeilen, 3);
    EXPECT_EQ(alle.nNamenZeile, 1);
    ASSERT_EQ(alle.texte.size(), 5U);
    EXPECT_EQ(alle.breiten.size(), alle.texte.front().size());
    EXPECT_EQ(alle.texte[1].back(), "Carl");

    // Only Ben and the MA course.
    fenster.m_Studenten.m_apElemente = {matrix.StudentDerSpalte(Spalte(grid, "Ben"))};
    fenster.m_aKurse = {{m_pMa, m_Schule.ma}};
    const CKsmDruckAbbild auswahl = matrix.DruckAbbild();
    ASSERT_EQ(auswahl.texte.size(), 4U);
    EXPECT_EQ(auswahl.texte[3].front(), "MA");
    EXPECT_EQ(auswahl.texte[3].back(), "03");
    EXPECT_EQ(auswahl.texte[1].back(), "Ben");
}

}  // namespace
