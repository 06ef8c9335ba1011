// The lesson matrix window as the main frame opens it: 30022 shows the
// classes by subjects with the teachers in the cells, typed entries change
// or add lessons, an emptied cell deletes its lesson after the question,
// the settings dialog sets the sums, and the named settings are stored.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTimer>

#include "app/ui/instanzverbindung.h"
#include "app/ui/mainframe.h"
#include "app/untvergleich.h"
#include "app/vergleich.h"
#include "base/standardbefehle.h"
#include "input/ui/umatrixrahmen.h"
#include "input/fenster_untmatrix.h"
#include "document/hdoc.h"
#include "document/untvglmatrix.h"
#include "base/ziehinfo.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/gridcodes.h"
#include "grid/ui/griddruckdlg.h"
#include "grid/ui/untvgldlg.h"
#include "grid/ui/vsflexgridex.h"
#include "input/umatrixbericht.h"
#include "input/umatrix.h"
#include "grid/ui/einstellungnamedlg.h"
#include "input/ui/umatrixeinstdlg.h"
#include "input/ui/umatrixgrid.h"
#include "input/ui/umatrixpanes.h"
#include "model/daten.h"
#include "model/elementptrliste.h"
#include "model/umatrixoptionen.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "views/ui/entkoppelndlg.h"
#include "views/ui/koppelndlg.h"
#include "views/ui/levorschlagdlg.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/ui/gittertippen.h"
#include "support/ui/umatrixfenster.h"
#include "support/vorlagen_testapp.h"

namespace {

using KZ = koppschule::Zeile;

// The link between two copies as the matrix window sees it.
class CVergleichProtokoll final : public IUntVergleich {
public:
    int Starten(int /*modus*/, IUntVglMatrix& /*matrix*/) override { return -1; }
    int Austauschen() override { return -1; }
    std::string HoleZelle(int /*zeile*/, int /*spalte*/) override { return {}; }
    void Beenden() override { ++beendet; }
    void MatrixWeg(const IUntVglMatrix& matrix) override
    {
        if (partner == &matrix) partner = nullptr;
        ++weg;
    }
    void SetPartnerMatrix(IUntVglMatrix* matrix) override { partner = matrix; }

    IUntVglMatrix* partner = nullptr;
    int beendet = 0;
    int weg = 0;
};

class UMatrixRahmenTest : public UMatrixFensterTest {
protected:
    UMatrixRahmenTest() : UMatrixFensterTest("umatrixrahmen_ui") {}
};

TEST_F(UMatrixRahmenTest, OpensOnceWithClassesBySubjectsAndTheTeachersInTheCells)
{
    koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 4);
    CUnt& bunt = koppschule::NeuerUnt(2, {KZ{m_Schule.de, {m_Schule.k1b}, m_Schule.maier}, KZ{m_Schule.de, {m_Schule.k1b}, m_Schule.schmidt}}, 2);
    bunt.m_nFlags2 |= CUnt::kEigeneFarben;
    bunt.m_nVordergrund = 0x112233;
    bunt.m_nHintergrund = 0x445566;
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    ASSERT_NE(rahmen->GetGrid(), nullptr);
    EXPECT_EQ(rahmen->windowTitle(), "Unterrichtsmatrix - Stunden");
    CVSFlexGridEx& g = rahmen->GetGrid()->Grid();
    ASSERT_EQ(g.GetRows(), 4);
    ASSERT_EQ(g.GetCols(), 4);
    EXPECT_EQ(g.GetTextMatrix(1, 0), "1a");
    EXPECT_EQ(g.GetTextMatrix(3, 0), "2a");
    EXPECT_EQ(g.GetTextMatrix(0, 1), "DE");
    EXPECT_EQ(g.GetTextMatrix(0, 2), "MA");
    EXPECT_EQ(g.GetTextMatrix(1, 2), "4/Hugo");
    EXPECT_EQ(g.GetTextMatrix(2, 1), "2/Maier");
    EXPECT_EQ(g.GetTextMatrix(1, 1), "");
    // A lesson with its own colours shows them.
    EXPECT_EQ(g.GetCellPropertyAt(grid::Zelle::Hintergrund, 2, 1), 0x445566);
    EXPECT_EQ(g.GetCellPropertyAt(grid::Zelle::Vordergrund, 2, 1), 0x112233);
    // The current cell is the first data cell; the form names its lines.
    EXPECT_EQ(g.GetRow(), 1);
    EXPECT_EQ(g.GetCol(), 1);
    EXPECT_EQ(rahmen->GetForm()->NamenFeld(0).text(), "1a");
    // The settings combo box lists the one setting.
    ASSERT_NE(rahmen->GetEinstellungenCombo(), nullptr);
    EXPECT_EQ(rahmen->GetEinstellungenCombo()->currentText(), "Default");
    // The first opening stored the options under "Default".
    EXPECT_EQ(AnsichtText("UMATRIX", "ART_ZEILENDefault"), "K");
    EXPECT_EQ(AnsichtZahl("UMATRIX", "SUM_ROWSDefault", -1), 0);
    EXPECT_FALSE(m_pDoc->IsModified());

    // An open teacher proposal follows the current cell's lesson.
    TheDaten().m_pAktUnt = nullptr;
    CLeVorschlagDlg& vorschlag = CLeVorschlagDlg::Zeigen(*rahmen, 1, 1);
    const auto hugoImUnt = [&vorschlag, this] {
        for (const CLeVorschlagEintrag& eintrag : vorschlag.Eintraege()) {
            if (eintrag.m_pLe == m_Schule.hugo) return eintrag.m_bImUnt != 0;
        }
        return false;
    };
    EXPECT_FALSE(hugoImUnt());
    g.ZelleWaehlen(1, 2);
    QApplication::processEvents();
    EXPECT_TRUE(hugoImUnt());
    EXPECT_EQ(rahmen->GetDetail()->GetUnt()->m_nNummer, 1);

    // A second 30022 brings the same window to the front.
    ASSERT_TRUE(m_Frame.OnBefehl(30022));
    QApplication::processEvents();
    EXPECT_EQ(Offen().size(), 1U);

    // Closing stores the window's rectangle with the setting.
    rahmen->setGeometry(30, 40, 640, 480);
    delete rahmen;
    EXPECT_EQ(AnsichtZahl("UMATRIX", "WIN_LEFTDefault", -1), 30);
    EXPECT_EQ(AnsichtZahl("UMATRIX", "WIN_BOTTOMDefault", -1), 520);
}

TEST_F(UMatrixRahmenTest, TypedEntriesChangeOrAddLessonsAndAnEmptiedCellAsksBeforeDeleting)
{
    CUnt& unt = koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetGrid()->Grid();
    ASSERT_EQ(g.GetTextMatrix(1, 2), "2/Hugo");

    // The teacher alone keeps the lesson's hours.
    ASSERT_TRUE(gittertippen::Tippen(g, 1, 2, "Maier"));
    EXPECT_EQ(unt.m_apLe, std::vector<CLe*>{m_Schule.maier});
    EXPECT_EQ(unt.GetStunden10(), 20);
    EXPECT_EQ(g.GetTextMatrix(1, 2), "2/Maier");

    // An empty cell gets a new lesson of its class and subject.
    const int vorher = TheUntListe().GetCount();
    ASSERT_TRUE(gittertippen::Tippen(g, 2, 3, "3/Schmidt"));
    ASSERT_EQ(TheUntListe().GetCount(), vorher + 1);
    EXPECT_EQ(g.GetTextMatrix(2, 3), "3/Schmidt");
    EXPECT_TRUE(m_pDoc->IsModified());

    // Emptied and answered No: the lesson stays and shows again.
    testenv::Meldungen().antwort = IDNO;
    ASSERT_TRUE(gittertippen::Tippen(g, 1, 2, ""));
    EXPECT_FALSE(unt.IsGeloescht());
    EXPECT_EQ(g.GetTextMatrix(1, 2), "2/Maier");
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("löschen"), std::string::npos);
    // Answered Yes: deleted.
    testenv::Meldungen().antwort = IDYES;
    ASSERT_TRUE(gittertippen::Tippen(g, 1, 2, ""));
    EXPECT_TRUE(unt.IsGeloescht());
    EXPECT_EQ(g.GetTextMatrix(1, 2), "");
}

TEST_F(UMatrixRahmenTest, SettingsDialogSetsTheSumsAndTheGridShowsThem)
{
    koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}, KZ{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    m_pDoc->SetModifiedFlag(false);

    // OK without a change keeps the options and the document.
    {
        CUMatrixEinstDlg dialog(rahmen);
        dialog.show();
        dialog.Ok()->click();
        EXPECT_FALSE(m_pDoc->IsModified());
        EXPECT_FALSE(TheUMatrix().TestOptionenGeaendert());
    }
    CUMatrixEinstDlg dialog(rahmen);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Einstellungen");
    EXPECT_TRUE(dialog.Radio(18195)->isChecked());
    dialog.Box(18484)->click();  // "Zeilen"
    dialog.Box(18173)->click();  // couplings count once
    dialog.Ok()->click();
    const CUMatrixOptionen& o = TheUMatrixOptionen();
    EXPECT_EQ(o.m_nZeilenSumme, 2);
    EXPECT_EQ(o.m_nSpaltenSumme, 0);
    EXPECT_EQ(o.m_nKopfSpalten, 2);
    EXPECT_TRUE(m_pDoc->IsModified());
    ASSERT_TRUE(TheUMatrix().TestOptionenGeaendert());
    rahmen->GetGrid()->Refresh();
    CVSFlexGridEx& g = rahmen->GetGrid()->Grid();
    // The sum sign stands in row 0 of the sum column; 1a's lesson counts once.
    EXPECT_EQ(g.GetTextMatrix(0, 1), "\xCE\xA3");
    EXPECT_EQ(g.GetTextMatrix(1, 1), "2");
    EXPECT_EQ(g.GetTextMatrix(0, 3), "MA");

    // Values in the cells make the row sums values at once.
    dialog.show();
    dialog.Radio(18193)->setChecked(true);
    dialog.Ok()->click();
    EXPECT_EQ(o.m_nZeilenSumme, 3);
    EXPECT_EQ(o.m_bWerte, 1);
}

TEST_F(UMatrixRahmenTest, NamedSettingsAreSavedUnderANameAndDeletedBackToTheFirst)
{
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CUMatrixGridView& grid = *rahmen->GetGrid();
    QComboBox& combo = *rahmen->GetEinstellungenCombo();
    // "Speichern unter" with a new name adds a setting holding the options.
    TheUMatrixOptionen().m_nZeilenSumme = 1;
    grid.m_fnDialog = [](QDialog& dialog) {
        auto* name = qobject_cast<CEinstellungNameDlg*>(&dialog);
        if (name == nullptr) return 0;
        name->Auswahl()->setEditText("Woche");
        name->accept();
        return 1;
    };
    rahmen->setGeometry(10, 10, 600, 400);
    ASSERT_TRUE(rahmen->BefehlAusfuehren(35307));
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentText(), "Woche");
    EXPECT_EQ(AnsichtZahl("UMATRIX", "SUM_ROWSWoche", -1), 1);
    // Choosing "Default" loads its options.
    grid.OnEinstellungWahl(0);
    EXPECT_EQ(TheUMatrixOptionen().m_nZeilenSumme, 0);
    EXPECT_EQ(combo.currentText(), "Default");
    // The setting brings its window rectangle back.
    rahmen->setGeometry(20, 20, 700, 500);
    grid.OnEinstellungWahl(1);
    EXPECT_EQ(rahmen->geometry(), QRect(10, 10, 600, 400));
    EXPECT_EQ(TheUMatrixOptionen().m_nZeilenSumme, 1);
    // Deleting the second of two loads the first and leaves one entry.
    grid.DeleteSetting("Woche", 2, "Default", 1);
    EXPECT_EQ(combo.count(), 1);
    EXPECT_EQ(AnsichtZahl("UMATRIX", "SUM_ROWSWoche", -1), -1);
    // The last setting always stays.
    grid.DeleteSetting("Default", 1, "Default", 1);
    EXPECT_EQ(combo.count(), 1);
}

TEST_F(UMatrixRahmenTest, DroppedTeachersAndCellsMakeLessonsOnlyInsideTheDataArea)
{
    koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetGrid()->Grid();
    const int vorher = TheUntListe().GetCount();
    auto ablegen = [&g](int zeile, int spalte) {
        g.SetMausZelle(zeile, spalte);
        int wirkung = 0;
        emit g.abgelegt(nullptr, wirkung, 1, 0, 0, 0);
        QApplication::processEvents();
    };
    // A teacher of the program's drag: entered into the empty cell 1b/SP.
    StartDrag('L', nullptr)->AddObject(m_Schule.schmidt, "Schmidt");
    ablegen(0, 3);  // on a heading: nothing
    EXPECT_EQ(TheUntListe().GetCount(), vorher);
    ablegen(2, 3);
    EndDrag();
    ASSERT_EQ(TheUntListe().GetCount(), vorher + 1);
    EXPECT_EQ(g.GetTextMatrix(2, 3), "1/Schmidt");
    // A subject is of another kind than the cells: ignored.
    StartDrag('F', nullptr)->AddObject(m_Schule.de, "DE");
    ablegen(3, 3);
    EndDrag();
    EXPECT_EQ(TheUntListe().GetCount(), vorher + 1);

    // The cell 1a/MA dragged onto 2a/MA: a lesson of 2a in MA with Hugo.
    g.SetMausZelle(1, 2);
    emit g.mausRunter(1, 0, 5, 5);
    ablegen(1, 2);  // back on the start cell: nothing
    EXPECT_EQ(TheUntListe().GetCount(), vorher + 1);
    g.SetMausZelle(1, 2);
    emit g.mausRunter(1, 0, 5, 5);
    ablegen(3, 2);
    ASSERT_EQ(TheUntListe().GetCount(), vorher + 2);
    EXPECT_NE(g.GetTextMatrix(3, 2).find("/Hugo"), std::string::npos);
}

TEST_F(UMatrixRahmenTest, ComparisonShowsThePartnersLinesUnderTheOwnAndHidesFieldsWithoutDifferences)
{
    koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 4);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CUMatrix& m = TheUMatrix();
    // The partner has 1a and 3c, and a subject BIO of its own.
    m.m_bVergleich = 1;
    ASSERT_TRUE(m.MergeKoepfeText("2#1a#K#0##3c#K#1##" "4#DE#F#0##MA#F#1##SP#F#2##BIO#F#3##"));
    CUMatrixZelle zelle;
    ASSERT_TRUE(zelle.SetText("30#0#1#1#1#Hugo#3/Hugo#1#8#1#8 / 3#"));
    m.SetVglZelle(0, 1, zelle);
    ASSERT_TRUE(zelle.SetText("20#0#1#1#1#Maier#2/Maier#1#9#1#9 / 2#"));
    m.SetVglZelle(3, 3, zelle);
    m.m_bVglNurFelder = 1;
    CUMatrixGridView& grid = *rahmen->GetGrid();
    grid.BuildGrid(false);
    CVSFlexGridEx& g = grid.Grid();
    EXPECT_EQ(rahmen->windowTitle(), "Unterrichtsvergleich - Stunden");
    const char* erwartet[][2] = {{"1a", "4/Hugo"}, {"1a", "3/Hugo"}, {"1b", ""}, {"2a", ""}, {"3c", ""}};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(g.GetTextMatrix(r + 1, 0), erwartet[r][0]) << r;
        EXPECT_EQ(g.GetTextMatrix(r + 1, 2), erwartet[r][1]) << r;
    }
    EXPECT_EQ(g.GetTextMatrix(0, 4), "BIO");
    EXPECT_EQ(g.GetTextMatrix(5, 4), "2/Maier");
    EXPECT_EQ(g.GetCellPropertyAt(grid::Zelle::Vordergrund, 1, 2), static_cast<int>(m.m_clrVglEigen));
    EXPECT_EQ(g.GetCellPropertyAt(grid::Zelle::Vordergrund, 2, 2), static_cast<int>(m.m_clrVglPartner));
    // Only the fields with differences stay: MA and BIO.
    EXPECT_TRUE(g.GetColHidden(1));
    EXPECT_FALSE(g.GetColHidden(2));
    EXPECT_TRUE(g.GetColHidden(3));
    EXPECT_FALSE(g.GetColHidden(4));
    // Moving onto the partner's line leaves its cells as they are.
    g.ZelleWaehlen(2, 2);
    QApplication::processEvents();
    EXPECT_EQ(g.GetTextMatrix(2, 2), "3/Hugo");
    m.m_bVergleich = 0;
}

TEST_F(UMatrixRahmenTest, DeleteRemovesTheCurrentLessonOrEveryLessonOfTheRangeAfterOneQuestion)
{
    CUnt& hugo = koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    CUnt& maier = koppschule::NeuerUnt(2, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 1);
    CUnt& schmidt = koppschule::NeuerUnt(3, {KZ{m_Schule.ma, {m_Schule.k1b}, m_Schule.schmidt}}, 1);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetGrid()->Grid();
    m_pDoc->SetModifiedFlag(false);
    // One cell: the Delete key takes only the chosen lesson, without a question.
    g.ZelleWaehlen(1, 2);
    QApplication::processEvents();
    short taste = CUMatrixGridView::kEntfTaste;
    emit g.tasteRunter(taste, 0);
    EXPECT_EQ(taste, 0);
    EXPECT_TRUE(hugo.IsGeloescht());
    EXPECT_FALSE(maier.IsGeloescht());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(g.GetTextMatrix(1, 2), "1/Maier");

    // A two-cell range asks once; No keeps everything.
    g.Select(1, 2, 2, 2);
    testenv::Meldungen().antwort = IDNO;
    ASSERT_TRUE(rahmen->BefehlAusfuehren(32068));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("markierten Bereich"), std::string::npos);
    EXPECT_FALSE(maier.IsGeloescht());
    // A lesson of the range the user may not change keeps them all.
    testenv::Meldungen().antwort = IDYES;
    {
        DatenbankRecorder datenbank;
        datenbank.gesperrtUnr = 3;
        g.Select(1, 2, 2, 2);
        ASSERT_TRUE(rahmen->BefehlAusfuehren(32068));
        EXPECT_FALSE(maier.IsGeloescht());
        EXPECT_FALSE(schmidt.IsGeloescht());
    }
    g.Select(1, 2, 2, 2);
    ASSERT_TRUE(rahmen->BefehlAusfuehren(32068));
    EXPECT_TRUE(maier.IsGeloescht());
    EXPECT_TRUE(schmidt.IsGeloescht());
    EXPECT_EQ(g.GetTextMatrix(2, 2), "");
}

TEST_F(UMatrixRahmenTest, CopyPutsTheMarkedRangeOnTheClipboardAndSumsFollowTheCopiedColumns)
{
    koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 4);
    koppschule::NeuerUnt(2, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 2);
    koppschule::NeuerUnt(3, {KZ{m_Schule.de, {m_Schule.k1a}, m_Schule.schmidt}}, 3);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CUMatrixGridView& grid = *rahmen->GetGrid();
    CVSFlexGridEx& g = grid.Grid();
    g.Select(1, 1, 2, 2);
    ASSERT_TRUE(rahmen->BefehlAusfuehren(befehl::kKopieren));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "\tDE\tMA\n"
              "1a\t3/Schmidt\t4/Hugo\n"
              "\t\t2/Maier\n"
              "1b\t\t\n");
    EXPECT_EQ(grid.GetKopierBereich(), (std::array<int, 4>{1, 1, 2, 2}));

    // With row sums the sums are taken over the copied columns only and stay.
    TheUMatrixOptionen().m_nZeilenSumme = 1;
    TheUMatrixOptionen().m_nKopfSpalten = 2;
    grid.Refresh();
    EXPECT_EQ(g.GetTextMatrix(1, 1), "9");
    g.Select(1, 3, 2, 3);  // one column marked: all of them
    ASSERT_TRUE(rahmen->BefehlAusfuehren(befehl::kKopieren));
    EXPECT_EQ(g.GetTextMatrix(1, 1), "9");
    g.Select(1, 3, 1, 4);  // MA and SP of 1a
    ASSERT_TRUE(rahmen->BefehlAusfuehren(befehl::kKopieren));
    EXPECT_EQ(g.GetTextMatrix(1, 1), "6");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "\t\tMA\tSP\n"
              "1a\t6\t4/Hugo\t\n"
              "\t\t2/Maier\t\n"
              "1b\t0\t\t\n"
              "2a\t0\t\t\n");
}

TEST_F(UMatrixRahmenTest, DecouplingSplitsTheCurrentLessonOncePerClass)
{
    CUnt& alt = koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}, m_Schule.hugo}}, 2);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CUMatrixGridView& grid = *rahmen->GetGrid();
    CVSFlexGridEx& g = grid.Grid();
    const int vorher = TheUntListe().GetCount();
    g.ZelleWaehlen(2, 2);
    QApplication::processEvents();
    // Refused: the lesson stays whole.
    {
        DatenbankRecorder datenbank;
        datenbank.gesperrtUnr = 1;
        ASSERT_TRUE(rahmen->BefehlAusfuehren(32041));
        EXPECT_FALSE(alt.IsGeloescht());
        EXPECT_EQ(TheUntListe().GetCount(), vorher);
    }
    // "Alle Entkoppeln" in the extended dialog splits as 32041 does; the
    // dialog is not even asked for a lesson of one line.
    bool gefragt = false;
    grid.m_fnDialog = [&gefragt](QDialog&) {
        gefragt = true;
        return CEntkoppelnDlg::kAlleEntkoppeln;
    };
    ASSERT_TRUE(rahmen->BefehlAusfuehren(35009));
    EXPECT_FALSE(gefragt);
    EXPECT_TRUE(alt.IsGeloescht());
    EXPECT_EQ(TheUntListe().GetCount(), vorher + 3);
    EXPECT_TRUE(m_pDoc->IsModified());
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.GetTextMatrix(r, 2), "2/Hugo") << r;
    // Every new lesson has one class.
    CUnt* unt = nullptr;
    TheUMatrix().GetZellUnt(1, 0, 1, unt, true);
    ASSERT_NE(unt, nullptr);
    EXPECT_NE(unt, &alt);
    EXPECT_EQ(unt->m_apKla.size(), 1U);
}

TEST_F(UMatrixRahmenTest, TeacherProposalOpensOnceForTeacherCellsAndRestoreRebuilds)
{
    koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetGrid()->Grid();
    g.ZelleWaehlen(1, 2);
    QApplication::processEvents();
    const auto vorschlaege = [rahmen] { return rahmen->findChildren<CLeVorschlagDlg*>().size(); };
    // Cells showing subjects: nothing.
    TheUMatrixOptionen().m_cZellArt = 'F';
    ASSERT_TRUE(rahmen->BefehlAusfuehren(32039));
    EXPECT_EQ(vorschlaege(), 0U);
    TheUMatrixOptionen().m_cZellArt = 'L';
    ASSERT_TRUE(rahmen->BefehlAusfuehren(32039));
    ASSERT_TRUE(rahmen->BefehlAusfuehren(32039));
    ASSERT_EQ(vorschlaege(), 1U);
    EXPECT_EQ(rahmen->findChild<CLeVorschlagDlg*>()->windowTitle(), "Lehrer-Vorschlag");
    EXPECT_EQ(TheDaten().m_pAktUnt, TheUntListe().FindByNr(1, 0));
    // The coupling dialog starts with the current lesson.
    ASSERT_TRUE(rahmen->BefehlAusfuehren(32040));
    CKoppelnDlg* koppeln = CKoppelnDlg::Offen();
    ASSERT_NE(koppeln, nullptr);
    EXPECT_EQ(koppeln->GetListe(), std::vector<CUnt*>{TheUntListe().FindByNr(1, 0)});
    koppeln->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CKoppelnDlg::Offen(), nullptr);

    // Restore shows a lesson added behind the matrix's back.
    koppschule::NeuerUnt(2, {KZ{m_Schule.de, {m_Schule.k2a}, m_Schule.maier}}, 1);
    EXPECT_EQ(g.GetTextMatrix(3, 1), "");
    EXPECT_EQ(rahmen->BefehlFrei(35002), std::optional<bool>(true));
    ASSERT_TRUE(rahmen->BefehlAusfuehren(35002));
    EXPECT_EQ(g.GetTextMatrix(3, 1), "1/Maier");
}

TEST_F(UMatrixRahmenTest, PreviousYearTeachersFillTheOpenLessonsOfTheMarkedClasses)
{
    koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    auto* offen = static_cast<CLe*>(fixture::NeuesElement('L', "?"));
    CUnt& neu = koppschule::NeuerUnt(2, {KZ{m_Schule.ma, {m_Schule.k2a}, offen}}, 2);
    m_Schule.k2a->m_strVorjahrName = "1a";
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& g = rahmen->GetGrid()->Grid();
    // 1b has no previous-year class: told, and the walk goes on to 2a.
    g.Select(2, 1, 3, 1);
    ASSERT_TRUE(rahmen->BefehlAusfuehren(32046));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes.front().text, "Klasse hat keinen (gültigen) Vorjahresnamen");
    EXPECT_EQ(neu.m_apLe, std::vector<CLe*>{m_Schule.hugo});
    EXPECT_EQ(g.GetTextMatrix(3, 2), "2/Hugo");
    // Teachers as rows: the command is off.
    TheUMatrixOptionen().m_cZeilenArt = 'L';
    EXPECT_EQ(rahmen->BefehlFrei(32046), std::optional<bool>(false));
    TheUMatrixOptionen().m_cZeilenArt = 'K';
}

TEST_F(UMatrixRahmenTest, PrintHandsTheMarkedElementsAndTheStoredValuesToTheReport)
{
    koppschule::NeuerUnt(1, {KZ{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CUMatrixGridView& grid = *rahmen->GetGrid();
    CVSFlexGridEx& g = grid.Grid();
    CFensterUntMatrix& f = TheUntMatrixFenster();
    f.m_nDruckSpalten = 5;
    f.m_nDruckSpaltenBreite = 7;
    int angeboten = -1;
    bool ok = false;
    grid.m_fnDialog = [&](QDialog& dialog) {
        auto& druck = dynamic_cast<CGridDruckDlg&>(dialog);
        angeboten = druck.m_Layout.nAnzahlSpalten;
        druck.m_Layout.nAnzahlSpalten = 0;
        druck.m_Layout.nSpaltenBreite = -3;
        return ok ? QDialog::Accepted : QDialog::Rejected;
    };
    int gedruckt = 0;
    GridDruckLayout layout;
    grid.m_fnBerichtAusgabe = [&](CBericht& bericht, bool vorschau) {
        ++gedruckt;
        EXPECT_TRUE(vorschau);
        layout = dynamic_cast<CUMatrixBericht&>(bericht).GetDruckLayout();
    };
    m_pDoc->SetModifiedFlag(false);
    // Cancelled: nothing printed, nothing kept.
    g.Select(2, 1, 3, 2);
    ASSERT_TRUE(rahmen->BefehlAusfuehren(befehl::kSeitenansicht));
    EXPECT_EQ(angeboten, 9999);
    EXPECT_EQ(gedruckt, 0);
    EXPECT_EQ(f.m_nDruckSpaltenBreite, 7);
    EXPECT_FALSE(m_pDoc->IsModified());
    // OK: 0 columns per page are stored as 10, a negative width as 0.
    ok = true;
    g.Select(2, 1, 3, 2);
    ASSERT_TRUE(rahmen->BefehlAusfuehren(befehl::kSeitenansicht));
    ASSERT_EQ(gedruckt, 1);
    EXPECT_EQ(f.m_nDruckSpalten, 10);
    EXPECT_EQ(f.m_nDruckSpaltenBreite, 0);
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(grid.DruckZeilen().m_apElemente, (std::vector<CElement*>{m_Schule.k1b, m_Schule.k2a}));
    EXPECT_EQ(grid.DruckSpalten().m_apElemente, (std::vector<CElement*>{m_Schule.de, m_Schule.ma}));
    EXPECT_EQ(grid.GetDruckBereich(), (std::array<int, 4>{2, 1, 3, 2}));
    EXPECT_EQ(layout.nErsteZeile, 2);
    EXPECT_EQ(layout.nLetzteSpalte, 2);
    EXPECT_EQ(layout.nAnzahlSpalten, 10);
    // One cell marked: every row; the kept lists still choose the
    // columns, DE to MA.
    g.Select(1, 1);
    ASSERT_TRUE(rahmen->BefehlAusfuehren(befehl::kSeitenansicht));
    EXPECT_EQ(grid.GetDruckBereich(), (std::array<int, 4>{1, 1, 3, 2}));
    EXPECT_EQ(grid.DruckZeilen().m_apElemente.size(), 2U);
    // Lists emptied: every column.
    grid.ClearDruckListen();
    ASSERT_TRUE(rahmen->BefehlAusfuehren(befehl::kSeitenansicht));
    EXPECT_EQ(grid.GetDruckBereich(), (std::array<int, 4>{1, 1, 3, 3}));
}

TEST_F(UMatrixRahmenTest, TheOpenWindowAnswersAPartnerWithItsPanesCollapsedAndLetsGoWhenClosed)
{
    auto vergleich = std::make_shared<CVergleichProtokoll>();
    SetUntVergleich(vergleich);
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CUMatrix& m = TheUMatrix();
    EXPECT_EQ(vergleich->partner, &m);
    EXPECT_EQ(m.GetFenster(), rahmen);
    QSplitter* splitter = rahmen->GetSplitter();
    ASSERT_NE(splitter, nullptr);
    const int formHoehe = splitter->sizes().at(0);
    ASSERT_GT(formHoehe, 0);

    // A requester's options: the form and detail panes give their room to
    // the grid; a second request, the panes collapsed, keeps the heights
    // stored with the window.
    const std::string optionen = m.GetOptionenText();
    ASSERT_TRUE(m.SetOptionenText(optionen));
    QApplication::processEvents();
    EXPECT_TRUE(rahmen->GetForm()->isHidden());
    EXPECT_TRUE(rahmen->GetDetail()->isHidden());
    EXPECT_EQ(m.m_nPane1Hoehe, formHoehe);
    ASSERT_TRUE(m.SetOptionenText(optionen));
    EXPECT_EQ(m.m_nPane1Min, 0);
    EXPECT_GT(m.m_nPane1Hoehe, 0);
    EXPECT_EQ(m.m_nPane3Min, 0);
    EXPECT_GT(m.m_nPane3Hoehe, 0);

    // Other kinds from the requester: the grid shows the matrix rebuilt.
    std::string lehrer = optionen;
    lehrer[0] = 'L';
    lehrer[4] = 'K';
    ASSERT_EQ(lehrer.substr(0, 6), "L#F#K#");
    ASSERT_TRUE(m.SetOptionenText(lehrer));
    EXPECT_EQ(rahmen->GetGrid()->Grid().GetTextMatrix(1, 0), "Hugo");

    // The requester ends: the panes come back.
    m.EndVergleich();
    EXPECT_EQ(m.m_bPartner, 0);
    EXPECT_FALSE(rahmen->GetForm()->isHidden());
    EXPECT_FALSE(rahmen->GetDetail()->isHidden());
    EXPECT_EQ(vergleich->beendet, 1);

    // Closing the window takes the matrix off the link.
    delete rahmen;
    EXPECT_EQ(vergleich->partner, nullptr);
    EXPECT_GE(vergleich->weg, 1);
    EXPECT_EQ(m.GetFenster(), nullptr);
    SetUntVergleich(nullptr);
}

TEST_F(UMatrixRahmenTest, APartnersFirstRequestOpensTheWindowWhoseMatrixAnswers)
{
    // The link's sockets in a folder of the test.
    std::optional<std::string> vorher;
    if (const char* alt = std::getenv("XDG_RUNTIME_DIR")) vorher = alt;
    ::setenv("XDG_RUNTIME_DIR", testenv::FreshDir("umatrixrahmen_partner").c_str(), 1);
    {
        CInstanzVerbindung verbindung(m_Frame);
        ASSERT_TRUE(Offen().empty());
        CUntVergleich& vergleich = verbindung.UntVergleich();
        EXPECT_EQ(vergleich.Oeffnen(), 0);
        QApplication::processEvents();
        ASSERT_EQ(Offen().size(), 1U);
        EXPECT_TRUE(vergleich.IsLink());
        EXPECT_EQ(TheUMatrix().GetFenster(), Offen().front());
        vergleich.Beenden();
        EXPECT_EQ(CVergleich::Programm().Modus(), CVergleich::kKeiner);
    }
    if (vorher) {
        ::setenv("XDG_RUNTIME_DIR", vorher->c_str(), 1);
    } else {
        ::unsetenv("XDG_RUNTIME_DIR");
    }
}

TEST_F(UMatrixRahmenTest, TheComparisonOptionsAreKeptOnOkOnlyAndAFailedStartLeavesTheComparisonOff)
{
    CChildFrameUMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CUMatrix& m = TheUMatrix();
    bool gesperrt = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<CUntVglDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        gesperrt = dlg->Perioden() == nullptr || !dlg->Perioden()->isEnabled();
        dlg->Fett()->setChecked(true);
        dlg->NurZeilen()->setChecked(true);
        dlg->accept();
    });
    EXPECT_TRUE(m.VergleichOptionen());
    EXPECT_TRUE(gesperrt);
    EXPECT_EQ(m.m_bVglFett, 1);
    EXPECT_EQ(m.m_bVglNurZeilen, 1);
    EXPECT_EQ(m.m_bVglNurFelder, 0);

    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CUntVglDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->Fett()->setChecked(false);
        dlg->reject();
    });
    EXPECT_FALSE(m.VergleichOptionen());
    EXPECT_EQ(m.m_bVglFett, 1);

    // Without a link the comparison does not start: off, own lines only.
    ASSERT_EQ(GetUntVergleich(), nullptr);
    const std::size_t zeilen = m.Koepfe(true).size();
    m.ToggleVergleich();
    EXPECT_EQ(m.m_bVergleich, 0);
    EXPECT_EQ(m.Koepfe(true).size(), zeilen);
    EXPECT_TRUE(m.IsAufgebaut());
}

}  // namespace
