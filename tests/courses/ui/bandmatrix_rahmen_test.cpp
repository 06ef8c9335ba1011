// The course band matrix as command befehl::kBandMatrixBefehl opens it: one window, the matrix
// with "X" for members, "*" behind fixed bands and the cell colours, a
// course added with the key 'X' and taken back by undo, and the panes
// stacked while "Layout" is 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QSplitter>

#include "courses/ui/bandmatrix_rahmen.h"
#include "app/ui/mainframe.h"
#include "courses/bandmatrix_fenster.h"
#include "courses/kursbestand.h"
#include "courses/ui/bandmatrix_sicht.h"
#include "document/hdoc.h"
#include "document/hdocansicht.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/gridcodes.h"
#include "grid/kurslistendienst.h"
#include "grid/ui/vsflexgrid.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/kursplanung.h"
#include "model/student.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"
#include "courses/coursesbefehle.h"

namespace {

class BandMatrixRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        testenv::Meldungen().Clear();
        KursKopplungFensterAnmelden();
        KursPlanungAnmelden();
        KursDiensteAnmelden();
        m_Schule = fixture::BaueSchule();
        fixture::KursKlassen(m_Schule);
        TheKursPlanung().SetJahrgang(1);
        m_pDe = &KursUnt(1, m_Schule.de, m_Schule.k1a, m_Schule.hugo);
        m_pMa = &KursUnt(2, m_Schule.ma, m_Schule.k1b, m_Schule.maier);
        m_pBand = &Band("LK", {m_pDe}, 2);
        Band("Fix", {}, 2).m_nFlags1 |= CUntFolg::kFixiert;
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        m_Umfeld.manager->CloseAllDocuments();
        if (CKursKopplungFenster* fenster = GetKursKopplungFenster()) fenster->Grundstellung();
        TheKursPlanung().Clear();
        TheDaten().m_apUntFolgen.clear();
        SetBandBedKurse(nullptr);
        SetKursListenDienst(nullptr);
        SetKursPlanungDienste(nullptr);
        TheKursBestand().Clear();
        fixture::Leeren();
    }
    static CUnt& KursUnt(int nummer, CFa* fach, CKla* kla, CLe* le)
    {
        CUnt& unt = koppschule::NeuerUnt(nummer, {{fach, {kla}, le}}, 2);
        unt.m_pSchueler = std::make_unique<CUntSchueler>();
        return unt;
    }
    static CUntFolg& Band(const char* name, std::vector<CUnt*> unterrichte, int stunden)
    {
        auto folge = std::make_unique<CUntFolg>(CUntFolg::kKursband);
        folge->m_strName = name;
        folge->m_apUnterrichte = std::move(unterrichte);
        folge->m_nGleichzeitig = static_cast<std::uint8_t>(stunden);
        return *TheDaten().m_apUntFolgen.emplace_back(std::move(folge));
    }
    CChildFrameKursKopplung* Oeffnen()
    {
        EXPECT_TRUE(m_Frame.OnBefehl(befehl::kBandMatrixBefehl));
        QApplication::processEvents();
        return CChildFrameKursKopplung::Offen();
    }
    static std::uint32_t Farbe(const CVSFlexGrid& grid, int zeile, int spalte)
    {
        return static_cast<std::uint32_t>(grid.GetCell(grid::Zelle::Hintergrund, zeile, spalte, zeile, spalte).AlsInt());
    }
    // The grid row of the lesson's course.
    static int Zeile(const CVSFlexGrid& grid, const CUnt& unt)
    {
        for (int z = CKursKopplungView::kKopfZeilen; z < grid.GetRows(); ++z) {
            if (grid.GetTextMatrix(z, 1) == std::to_string(unt.m_nNummer)) return z;
        }
        return -1;
    }

    CVorlagenTestUmfeld m_Umfeld{"bandmatrix_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
    CUnt* m_pDe = nullptr;
    CUnt* m_pMa = nullptr;
    CUntFolg* m_pBand = nullptr;
};

TEST_F(BandMatrixRahmenTest, TheMatrixShowsMembersFixedBandsAndColoursInStackedPanes)
{
    CChildFrameKursKopplung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->windowTitle().toStdString(), "Kurs-Band-Matrix");
    ASSERT_NE(rahmen->GetSplitter(), nullptr);
    EXPECT_EQ(rahmen->GetSplitter()->orientation(), Qt::Vertical);
    ASSERT_NE(rahmen->GetToolBar(), nullptr);
    const CVSFlexGrid& grid = rahmen->Matrix()->Grid();
    ASSERT_EQ(grid.GetCols(), CKursKopplungView::kFesteSpalten + 2);
    const int lk = CKursKopplungView::kFesteSpalten;
    const int fix = lk + 1;
    EXPECT_EQ(grid.GetTextMatrix(0, lk), "1");
    EXPECT_EQ(grid.GetTextMatrix(0, fix), "2*");
    EXPECT_EQ(grid.GetTextMatrix(1, lk), "LK");
    EXPECT_EQ(grid.GetTextMatrix(4, 0), "Fach");
    const int de = Zeile(grid, *m_pDe);
    const int ma = Zeile(grid, *m_pMa);
    ASSERT_GE(de, 0);
    ASSERT_GE(ma, 0);
    EXPECT_EQ(grid.GetTextMatrix(de, lk), "X");
    EXPECT_EQ(Farbe(grid, de, lk), CBandMatrix::kFarbeMitglied);
    EXPECT_EQ(grid.GetTextMatrix(de, 3), "0");
    EXPECT_EQ(Farbe(grid, de, fix), CBandMatrix::kFarbeFixiert);
    EXPECT_EQ(grid.GetTextMatrix(ma, lk), "");
    EXPECT_EQ(Farbe(grid, ma, lk), CBandMatrix::kFarbeMoeglich);

    if (const char* bild = std::getenv("BANDMATRIX_BILD")) {
        rahmen->Matrix()->Grid().ZelleWaehlen(ma, lk);
        rahmen->resize(900, 600);
        QApplication::processEvents();
        m_Frame.resize(1000, 700);
        m_Frame.grab().save(QString::fromUtf8(bild));
    }
    // The layout hint marks the descriptor open for the data file.
    CKursKopplungFenster* fenster = GetKursKopplungFenster();
    ASSERT_NE(fenster, nullptr);
    fenster->m_nFlags &= ~CFenster::kOffen;
    m_pDoc->UpdateAllViews(nullptr, 0x40);
    EXPECT_NE(fenster->m_nFlags & CFenster::kOffen, 0U);
    // A second befehl::kBandMatrixBefehl only activates the window.
    EXPECT_EQ(Oeffnen(), rahmen);
    EXPECT_EQ(m_Frame.MdiArea()->subWindowList().size(), 1);
}

TEST_F(BandMatrixRahmenTest, KeyXAddsTheCourseAndUndoTakesItOutAgain)
{
    CChildFrameKursKopplung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursKopplungView& matrix = *rahmen->Matrix();
    CVSFlexGrid& grid = matrix.Grid();
    const int ma = Zeile(grid, *m_pMa);
    ASSERT_GE(ma, 0);
    grid.SetRow(ma);
    grid.SetCol(CKursKopplungView::kFesteSpalten);
    ASSERT_TRUE(matrix.Taste('X', false));
    EXPECT_EQ(m_pBand->m_apUnterrichte, (std::vector<CUnt*>{m_pDe, m_pMa}));
    EXPECT_EQ(grid.GetTextMatrix(Zeile(grid, *m_pMa), CKursKopplungView::kFesteSpalten), "X");
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKursKopplung::kRueckgaengig), true);
    EXPECT_EQ(matrix.Label(16242)->text().toStdString(), "LK");
    EXPECT_EQ(matrix.Label(16243)->text().toStdString(), "2 (0)");

    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrameKursKopplung::kRueckgaengig));
    EXPECT_EQ(m_pBand->m_apUnterrichte, (std::vector<CUnt*>{m_pDe}));
    EXPECT_EQ(grid.GetTextMatrix(Zeile(grid, *m_pMa), CKursKopplungView::kFesteSpalten), "");
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKursKopplung::kRueckgaengig), false);
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKursKopplung::kListeAendern), false);
}

TEST_F(BandMatrixRahmenTest, DraggingABandColumnReordersTheModelOnlyWithoutBandSorting)
{
    CChildFrameKursKopplung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursKopplungView& matrix = *rahmen->Matrix();
    CVSFlexGrid& grid = matrix.Grid();
    const int erste = CKursKopplungView::kFesteSpalten;
    // Sorted by hours (the default): refused with the message.
    testenv::Meldungen().Clear();
    EXPECT_FALSE(grid.SpalteZiehen(erste + 1, erste));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("Bandsortierung aus"), std::string::npos);
    EXPECT_EQ(TheDaten().m_apUntFolgen.front()->m_strName, "LK");

    matrix.Matrix().m_nBandSort = CBandMatrix::kSortKeine;
    EXPECT_FALSE(grid.SpalteZiehen(erste, 2));  // not among the fixed columns
    EXPECT_TRUE(grid.SpalteZiehen(erste + 1, erste));
    EXPECT_EQ(TheDaten().m_apUntFolgen.front()->m_strName, "Fix");
    EXPECT_EQ(grid.GetTextMatrix(1, erste), "Fix");
    EXPECT_EQ(grid.GetTextMatrix(0, erste), "1*");
}

TEST_F(BandMatrixRahmenTest, ClosingGivesBandsWithoutPeriodsTwoAndNamesGoIntoTheLessonTexts)
{
    CChildFrameKursKopplung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursKopplungView& matrix = *rahmen->Matrix();
    matrix.Grid().SetRow(CKursKopplungView::kKopfZeilen);
    matrix.Grid().SetCol(CKursKopplungView::kFesteSpalten);
    ASSERT_TRUE(matrix.Taste('N', false));
    EXPECT_EQ(m_pDe->m_strText1, "LK");
    ASSERT_TRUE(matrix.Taste(0x74, false));  // F5: a new band of 0 periods
    CUntFolg* neu = TheDaten().m_apUntFolgen.back().get();
    EXPECT_EQ(neu->m_nGleichzeitig, 0);
    m_pDoc->SetModifiedFlag(false);
    ASSERT_TRUE(rahmen->close());
    EXPECT_EQ(neu->m_nGleichzeitig, 2);
    EXPECT_TRUE(m_pDoc->IsModified());
    QApplication::processEvents();
}

// Only the user's close edits the school: a frame destroyed without it (the
// document closing, the program ending) leaves the bands as they are.
TEST_F(BandMatrixRahmenTest, DestroyingTheWindowWithoutClosingLeavesTheSchoolAlone)
{
    CChildFrameKursKopplung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursKopplungView& matrix = *rahmen->Matrix();
    matrix.Grid().SetRow(CKursKopplungView::kKopfZeilen);
    matrix.Grid().SetCol(CKursKopplungView::kFesteSpalten);
    ASSERT_TRUE(matrix.Taste(0x74, false));  // F5: a new band of 0 periods
    CUntFolg* neu = TheDaten().m_apUntFolgen.back().get();
    m_pDoc->SetModifiedFlag(false);
    delete rahmen;
    EXPECT_EQ(neu->m_nGleichzeitig, 0);
    EXPECT_FALSE(m_pDoc->IsModified());
}

// A form label that is gone is passed over by the detail of the cell, with
// and without a current course and band.
TEST_F(BandMatrixRahmenTest, TheDetailPassesOverAMissingFormLabel)
{
    CChildFrameKursKopplung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursKopplungView& matrix = *rahmen->Matrix();
    for (int id : {16240, 16242}) {
        ASSERT_NE(matrix.Label(id), nullptr);
        delete matrix.Label(id);
    }
    const int zeile = Zeile(matrix.Grid(), *m_pDe);
    ASSERT_GE(zeile, 0);
    matrix.UpdateDetail(-1, -1);
    matrix.UpdateDetail(zeile, CKursKopplungView::kFesteSpalten);
    ASSERT_NE(matrix.Label(16245), nullptr);
    EXPECT_EQ(matrix.Label(16245)->text().toStdString(), "2");
}

TEST_F(BandMatrixRahmenTest, ContextMenusOfferTheBandCommandsAndTheHeadingEdits)
{
    CChildFrameKursKopplung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursKopplungView& matrix = *rahmen->Matrix();
    const int lk = CKursKopplungView::kFesteSpalten;
    const auto ids = [](const QMenu& menue) {
        std::vector<int> liste;
        for (const QAction* a : menue.actions()) liste.push_back(a->isSeparator() ? 0 : a->data().toInt());
        return liste;
    };
    const auto zelle = matrix.Kontextmenue(CKursKopplungView::kKopfZeilen, lk);
    ASSERT_NE(zelle, nullptr);
    EXPECT_EQ(ids(*zelle), (std::vector<int>{34037, 34038, 0, 34039, 34040, 34075, 34108, 34041, 0, 34042, 34043}));
    EXPECT_EQ(zelle->actions().front()->text().toStdString(), "Kurs zum Band hinzufügen");

    const auto kopf = matrix.Kontextmenue(2, lk);
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(ids(*kopf), (std::vector<int>{34096, 34097, 34098, 34099, 34100, 0, 34044}));
    EXPECT_EQ(kopf->actions().back()->text().toStdString(), "Wochenstunden ändern");
    EXPECT_TRUE(kopf->actions().front()->isChecked());
    EXPECT_FALSE(matrix.KopfAendern("0"));
    EXPECT_FALSE(matrix.KopfAendern("x"));
    EXPECT_TRUE(matrix.KopfAendern("1"));
    EXPECT_EQ(m_pBand->m_nGleichzeitig, 1);
    EXPECT_EQ(matrix.Grid().GetTextMatrix(2, lk), "1");

    ASSERT_NE(matrix.Kontextmenue(1, lk), nullptr);
    testenv::Meldungen().Clear();
    EXPECT_FALSE(matrix.KopfAendern("1A"));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_TRUE(matrix.KopfAendern("Mathe"));
    EXPECT_EQ(matrix.Grid().GetTextMatrix(1, lk), "Mathe");

    // The fixed columns' menu hides and shows a column.
    const auto spalten = matrix.Kontextmenue(CKursKopplungView::kKopfZeilen, 2);
    ASSERT_NE(spalten, nullptr);
    EXPECT_EQ(ids(*spalten).size(), 7U);
    EXPECT_TRUE(matrix.Befehl(34082));
    EXPECT_EQ(matrix.Grid().GetColWidth(2), 0);
    EXPECT_TRUE(matrix.Befehl(34082));
    EXPECT_GE(matrix.Grid().GetColWidth(2), 16);
}

TEST_F(BandMatrixRahmenTest, TheStudentRowAndTheLowerPaneShowTheBandsStudents)
{
    auto* zoe = static_cast<CStudent*>(fixture::NeuesElement('T', "Zoe", "Zoe Z"));
    zoe->m_pKlasse = m_Schule.k1a;
    auto* anna = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna", "Anna A"));
    anna->m_pKlasse = m_Schule.k1a;
    m_pDe->m_pSchueler->m_apStudenten = {zoe, anna};
    AnsichtSchreibenZahl("KURSKOPPLUNG", "DetailContents", 1);
    CChildFrameKursKopplung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursKopplungView& matrix = *rahmen->Matrix();
    const int lk = CKursKopplungView::kFesteSpalten;
    EXPECT_EQ(matrix.Grid().GetTextMatrix(4, lk), "2");
    EXPECT_EQ(matrix.Grid().GetTextMatrix(4, lk + 1), "0");
    matrix.UpdateDetail(CKursKopplungView::kKopfZeilen, lk);
    CVSFlexGrid& unten = rahmen->Unten()->Grid();
    EXPECT_EQ(unten.GetTextMatrix(0, 3), "Studenten mit Kurs im Band");
    ASSERT_EQ(unten.GetRows(), 3);
    EXPECT_EQ(unten.GetTextMatrix(1, 3), "Zoe");
    EXPECT_EQ(unten.GetTextMatrix(1, 4), "1a");
    // A heading click sorts the pane, ascending and descending in turn.
    ASSERT_TRUE(unten.KopfKlick(3));
    EXPECT_EQ(unten.GetTextMatrix(1, 3), "Anna");
    ASSERT_TRUE(unten.KopfKlick(3));
    EXPECT_EQ(unten.GetTextMatrix(1, 3), "Zoe");
    delete rahmen;  // the view stores its settings as it goes
    EXPECT_EQ(AnsichtZahl("KURSKOPPLUNG", "DetailContents", 0), 1);
    AnsichtSchreibenZahl("KURSKOPPLUNG", "DetailContents", 0);
}

TEST_F(BandMatrixRahmenTest, HiddenHeadingRowsStayHiddenButRowZeroComesBackWhenAllWere)
{
    AnsichtSchreiben("KURSKOPPLUNG", "RowHeights", "0,0,0,0,0,");
    CChildFrameKursKopplung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    const CVSFlexGrid& grid = rahmen->Matrix()->Grid();
    EXPECT_FALSE(grid.GetRowHidden(0));
    for (int z = 1; z < CKursKopplungView::kKopfZeilen; ++z) EXPECT_TRUE(grid.GetRowHidden(z)) << z;
    EXPECT_EQ(grid.GetTextMatrix(0, 0), "Fach");
    EXPECT_EQ(grid.GetTextMatrix(0, CKursKopplungView::kFesteSpalten), "1");
    delete rahmen;
    const std::string gespeichert = AnsichtText("KURSKOPPLUNG", "RowHeights");
    EXPECT_TRUE(gespeichert.ends_with(",0,0,0,0,")) << gespeichert;
    EXPECT_FALSE(gespeichert.starts_with("0,")) << gespeichert;
    AnsichtEntfernen("KURSKOPPLUNG", "RowHeights");
}

TEST_F(BandMatrixRahmenTest, CollisionCountsShowADashForASharedTeacherAndTheDetailMarksItRed)
{
    CUnt& sp = KursUnt(3, m_Schule.sp, m_Schule.k1a, m_Schule.hugo);
    CChildFrameKursKopplung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursKopplungView& matrix = *rahmen->Matrix();
    CVSFlexGrid& grid = matrix.Grid();
    const int lk = CKursKopplungView::kFesteSpalten;
    const int zeile = Zeile(grid, sp);
    ASSERT_GE(zeile, 0);
    grid.Select(zeile, lk, zeile, lk + 1);
    EXPECT_TRUE(matrix.Befehl(CKursKopplungView::kKollisionen));
    EXPECT_EQ(grid.GetTextMatrix(zeile, lk), "-");
    EXPECT_EQ(grid.GetTextMatrix(zeile, lk + 1), "0");

    matrix.UpdateDetail(zeile, lk);
    EXPECT_EQ(Farbe(grid, Zeile(grid, *m_pDe), 4), 0x0000FFU);
    EXPECT_NE(Farbe(grid, Zeile(grid, *m_pMa), 4), 0x0000FFU);
    ASSERT_EQ(rahmen->Unten()->Grid().GetRows(), 2);
    EXPECT_EQ(rahmen->Unten()->Grid().GetTextMatrix(1, 2), "Le.");
    EXPECT_EQ(rahmen->Unten()->Grid().GetTextMatrix(1, 3), "Hugo");
}

TEST_F(BandMatrixRahmenTest, AHeadingClickSortsTheCoursesInTurnAndTheCellsKeepTheirCourses)
{
    CChildFrameKursKopplung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursKopplungView& matrix = *rahmen->Matrix();
    CVSFlexGrid& grid = matrix.Grid();
    const int erste = CKursKopplungView::kKopfZeilen;
    grid.SetCol(1);  // "Unt."
    matrix.KopfKlick(2, 0);
    EXPECT_EQ(grid.GetTextMatrix(erste, 1), "1");
    matrix.KopfKlick(2, 0);
    EXPECT_EQ(grid.GetTextMatrix(erste, 1), "2");
    matrix.KopfKlick(0, 0);  // row 0 does not sort
    EXPECT_EQ(grid.GetTextMatrix(erste, 1), "2");

    // The first row is now maths: 'X' adds maths, and the refill keeps the order.
    grid.SetRow(erste);
    grid.SetCol(CKursKopplungView::kFesteSpalten);
    ASSERT_TRUE(matrix.Taste('X', false));
    EXPECT_EQ(m_pBand->m_apUnterrichte, (std::vector<CUnt*>{m_pDe, m_pMa}));
    EXPECT_EQ(grid.GetTextMatrix(erste, 1), "2");
    EXPECT_EQ(grid.GetTextMatrix(erste, CKursKopplungView::kFesteSpalten), "X");
    // Refreshing forgets the sort.
    EXPECT_TRUE(matrix.Befehl(CKursKopplungView::kNeuanzeige));
    EXPECT_EQ(grid.GetTextMatrix(erste, 1), "1");
}

// Collects the hints the document hands its views.
struct HintSammler final : IHDocAnsicht {
    void OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/) override { hints.push_back(hint); }
    std::vector<std::uint32_t> hints;
};

TEST_F(BandMatrixRahmenTest, TheCursorMakesTheBandAndTheLessonCurrentAndTellsTheOtherViews)
{
    CChildFrameKursKopplung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGrid& grid = rahmen->Matrix()->Grid();
    HintSammler sammler;
    m_pDoc->AddView(&sammler);
    const int lk = CKursKopplungView::kFesteSpalten;
    ASSERT_TRUE(grid.ZelleWaehlen(Zeile(grid, *m_pMa), lk + 1));
    EXPECT_EQ(TheKursPlanung().GetAktBand(), TheDaten().m_apUntFolgen[1].get());
    EXPECT_EQ(TheDaten().m_pAktUnt, m_pMa);
    EXPECT_NE(std::find(sammler.hints.begin(), sammler.hints.end(), CKursKopplungView::kHintBand), sammler.hints.end());
    EXPECT_NE(std::find(sammler.hints.begin(), sammler.hints.end(), CKursKopplungView::kHintUnt), sammler.hints.end());
    // The current course row and band column carry a thin red border.
    const auto rand = [&grid](int zeile, int spalte) {
        const auto& linie = grid.ZelleRef(zeile, spalte).oben;
        return linie.has_value() && linie->nBreite > 0 && linie->nFarbe == CKursKopplungView::kRandFarbe;
    };
    const int ma = Zeile(grid, *m_pMa), de = Zeile(grid, *m_pDe);
    EXPECT_TRUE(rand(ma, 0));
    EXPECT_TRUE(rand(ma, 3));
    EXPECT_TRUE(rand(0, lk + 1));
    EXPECT_FALSE(rand(de, 0));
    EXPECT_FALSE(rand(0, lk));
    ASSERT_TRUE(grid.ZelleWaehlen(de, lk));
    EXPECT_TRUE(rand(de, 0));
    EXPECT_FALSE(rand(ma, 0));
    EXPECT_TRUE(rand(0, lk));
    EXPECT_FALSE(rand(0, lk + 1));
    // A refill keeps it on the current cell.
    EXPECT_TRUE(rahmen->Matrix()->Befehl(CKursKopplungView::kNeuanzeige));
    EXPECT_TRUE(rand(de, 0));
    EXPECT_FALSE(rand(ma, 0));
    ASSERT_TRUE(grid.ZelleWaehlen(ma, lk + 1));
    // A fixed column names no band; the current band stays.
    sammler.hints.clear();
    ASSERT_TRUE(grid.ZelleWaehlen(Zeile(grid, *m_pMa), 2));
    EXPECT_EQ(TheKursPlanung().GetAktBand(), TheDaten().m_apUntFolgen[1].get());
    EXPECT_EQ(std::find(sammler.hints.begin(), sammler.hints.end(), CKursKopplungView::kHintBand), sammler.hints.end());
    m_pDoc->RemoveView(&sammler);
    // Document close forgets the current band.
    TheKursPlanung().Clear();
    EXPECT_EQ(TheKursPlanung().GetAktBand(), nullptr);
}

TEST_F(BandMatrixRahmenTest, ColumnOrderWidthsAndTheFormStripAreKeptAcrossOpenings)
{
    const int lk = CKursKopplungView::kFesteSpalten;
    const CUnt& sp = KursUnt(3, m_Schule.sp, m_Schule.k1a, m_Schule.hugo);
    {
        CChildFrameKursKopplung* rahmen = Oeffnen();
        ASSERT_NE(rahmen, nullptr);
        CKursKopplungView& matrix = *rahmen->Matrix();
        CVSFlexGrid& grid = matrix.Grid();
        // Fresh settings: every fixed column 500 twips wide.
        EXPECT_EQ(grid.GetColWidth(4), CKursKopplungView::kStandardBreite);
        const int ma = Zeile(grid, *m_pMa);
        const int de = Zeile(grid, *m_pDe);
        // The teacher column goes to the second place, the others move up.
        EXPECT_FALSE(grid.SpalteZiehen(3, lk));  // not among the bands
        ASSERT_TRUE(grid.SpalteZiehen(4, 1));
        EXPECT_EQ(matrix.Spalte(4), 1);
        EXPECT_EQ(matrix.Spalte(1), 2);
        EXPECT_EQ(grid.GetTextMatrix(4, 1), "Lehrer");
        EXPECT_EQ(grid.GetTextMatrix(ma, 1), "Maier");
        EXPECT_EQ(grid.GetTextMatrix(ma, 2), std::to_string(m_pMa->m_nNummer));
        // The detail's red teacher cell follows the column (sport shares
        // the German teacher).
        int zeileSp = -1;
        for (int z = CKursKopplungView::kKopfZeilen; z < grid.GetRows(); ++z) {
            if (grid.GetTextMatrix(z, matrix.Spalte(1)) == std::to_string(sp.m_nNummer)) zeileSp = z;
        }
        ASSERT_GE(zeileSp, 0);
        matrix.UpdateDetail(zeileSp, lk);
        EXPECT_EQ(Farbe(grid, de, 1), 0x0000FFU);
        // The context menu's column items follow it too.
        EXPECT_TRUE(matrix.Befehl(CKursKopplungView::kSpalteZeigen + 3));  // "Lehrer"
        EXPECT_EQ(grid.GetColWidth(1), 0);

        // The first band column sets the width of all band columns; the
        // course column keeps a least width.
        QHeaderView& kopf = *grid.Tabelle().horizontalHeader();
        kopf.resizeSection(lk, 90);
        EXPECT_GT(matrix.BandBreite(), 16);
        EXPECT_EQ(grid.GetColWidth(lk + 1), matrix.BandBreite());
        grid.SetColWidth(0, 100);
        grid.nachGroesse(-1, 0);
        EXPECT_EQ(grid.GetColWidth(0), CKursKopplungView::kKursMindestBreite);

        // The form strip hides and shows; the check box stays.
        ASSERT_TRUE(matrix.Label(16242)->isVisible());
        matrix.FormKnopf()->click();
        EXPECT_FALSE(matrix.FormGezeigt());
        EXPECT_FALSE(matrix.Label(16242)->isVisible());
        EXPECT_TRUE(matrix.NurOffene()->isVisible());
        delete rahmen;
    }
    EXPECT_EQ(AnsichtZahl("KURSKOPPLUNG", "ShowForm", 1), 0);
    EXPECT_GT(AnsichtZahl("KURSKOPPLUNG", "BandColWidth", 0), 16);
    CChildFrameKursKopplung* wieder = Oeffnen();
    ASSERT_NE(wieder, nullptr);
    CKursKopplungView& matrix = *wieder->Matrix();
    EXPECT_EQ(matrix.Spalte(4), 1);
    EXPECT_EQ(matrix.Grid().GetColWidth(1), 0);  // still hidden
    EXPECT_EQ(matrix.Grid().GetTextMatrix(4, 1), "Lehrer");
    EXPECT_EQ(matrix.Grid().GetColWidth(lk), matrix.BandBreite());
    EXPECT_TRUE(matrix.FormGezeigt());  // every opening starts with the form shown
    delete wieder;
    for (const char* schluessel : {"ColOrder", "ColWidths", "BandColWidth", "ShowForm"}) {
        AnsichtEntfernen("KURSKOPPLUNG", schluessel);
    }
}

TEST_F(BandMatrixRahmenTest, SelectAllCopyAndTheGuardedKeysOfJoiningAndCoupling)
{
    CChildFrameKursKopplung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursKopplungView& matrix = *rahmen->Matrix();
    CVSFlexGrid& grid = matrix.Grid();
    const int lk = CKursKopplungView::kFesteSpalten;
    // Ctrl+A selects the course rows and band columns; copy puts the
    // selected rows on the clipboard.
    ASSERT_TRUE(matrix.Taste('A', true));
    int z1 = 0, s1 = 0, z2 = 0, s2 = 0;
    grid.GetSelection(z1, s1, z2, s2);
    EXPECT_EQ(z1, CKursKopplungView::kKopfZeilen);
    EXPECT_EQ(s1, lk);
    EXPECT_EQ(z2, grid.GetRows() - 1);
    EXPECT_EQ(s2, grid.GetCols() - 1);
    ASSERT_TRUE(rahmen->BefehlAusfuehren(CChildFrameKursKopplung::kKopieren));
    const std::string text = QApplication::clipboard()->text().toStdString();
    EXPECT_NE(text.find("LK"), std::string::npos) << text;
    EXPECT_NE(text.find("X"), std::string::npos) << text;

    // F7 and F11 pass the guard first: refused, nothing is asked or joined.
    Band("LK2", {m_pDe}, 1);
    EXPECT_TRUE(matrix.Befehl(CKursKopplungView::kNeuanzeige));
    matrix.SetBefehlsPruefung([] { return false; });
    testenv::Meldungen().Clear();
    EXPECT_TRUE(matrix.Taste(0x76, false));
    EXPECT_TRUE(matrix.Taste(0x7A, false));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(m_pBand->m_nGleichzeitig, 2);
    // Allowed: F7 joins the two bands of German; F11 asks first.
    matrix.SetBefehlsPruefung(nullptr);
    EXPECT_TRUE(matrix.Taste(0x76, false));
    EXPECT_EQ(m_pBand->m_nGleichzeitig, 3);
    EXPECT_TRUE(TheDaten().m_apUntFolgen.back()->IsGeloescht());
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDCANCEL;
    grid.Select(CKursKopplungView::kKopfZeilen, lk, CKursKopplungView::kKopfZeilen, lk);
    EXPECT_TRUE(matrix.Taste(0x7A, false));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("in Kopplungen umgewandelt"), std::string::npos);
    EXPECT_EQ(m_pBand->m_apUnterrichte, (std::vector<CUnt*>{m_pDe}));
    // OK couples the band's lessons into one.
    testenv::Meldungen().antwort = IDOK;
    m_pBand->m_apUnterrichte.push_back(m_pMa);
    m_pBand->m_nGleichzeitig = 2;
    EXPECT_TRUE(matrix.Befehl(CKursKopplungView::kNeuanzeige));
    grid.Select(CKursKopplungView::kKopfZeilen, lk, CKursKopplungView::kKopfZeilen, lk);
    EXPECT_TRUE(matrix.Taste(0x7A, false));
    QApplication::processEvents();
    EXPECT_EQ(m_pDe->m_aKoppZeilen.size() + m_pMa->m_aKoppZeilen.size(), 3U);
}

TEST_F(BandMatrixRahmenTest, SelectAllNeedsCourseRowsAndBandColumns)
{
    TheKursPlanung().SetJahrgang(2);  // no courses, no bands
    CChildFrameKursKopplung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursKopplungView& matrix = *rahmen->Matrix();
    EXPECT_EQ(matrix.Grid().GetRows(), CKursKopplungView::kKopfZeilen);
    EXPECT_FALSE(matrix.Taste('A', true));
    EXPECT_FALSE(matrix.Taste('A', false));
}

TEST_F(BandMatrixRahmenTest, TimetableChangesReloadTheMatrixOnlyWithTheTimetableCheck)
{
    CChildFrameKursKopplung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKursKopplungView& matrix = *rahmen->Matrix();
    const CVSFlexGrid& grid = matrix.Grid();
    const int lk = CKursKopplungView::kFesteSpalten;
    m_pBand->m_apUnterrichte.push_back(m_pMa);  // changed behind the window's back
    m_pDoc->UpdateAllViews(nullptr, CKursKopplungView::kHintWahlen);
    EXPECT_EQ(grid.GetTextMatrix(Zeile(grid, *m_pMa), lk), "");
    EXPECT_FALSE(matrix.Matrix().m_bZeitPruefung);
    TheStudentSchalter().m_bKollision = true;
    m_pDoc->UpdateAllViews(nullptr, CKursKopplungView::kHintWahlen);
    TheStudentSchalter().m_bKollision = false;
    EXPECT_EQ(grid.GetTextMatrix(Zeile(grid, *m_pMa), lk), "X");
    EXPECT_TRUE(matrix.Matrix().m_bZeitPruefung);
}

}  // namespace
