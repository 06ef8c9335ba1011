// The values-per-period window on a school with two periods: a teacher
// field typed into the second period while both periods share one copy,
// the filter "Nur Unterschiede", the sum column and the kinds.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

#include "base/elementbefehle.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "input/ui/werteinperiodengrid.h"
#include "base/texttabelle.h"
#include "base/ziehinfo.h"
#include "model/daten.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/zweiperiodenlehrer.h"

namespace {

constexpr int kLangnameZeile = 2;
constexpr int kP1 = 2;
constexpr int kP2 = 3;

class WerteInPeriodenFenster : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pPerioden = std::make_unique<CZweiPeriodenLehrer>();
        TheDaten().SetAktElement(m_Schule.hugo);
        sicht = std::make_unique<CWerteInPeriodenGrid>('L');
        sicht->resize(800, 500);
        sicht->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        sicht.reset();
        m_pPerioden.reset();
        SchulTest::TearDown();
    }
    // Types the text into a cell as the grid's editor does.
    void Tippen(int zeile, int spalte, const std::string& text)
    {
        CVSFlexGrid& grid = sicht->GetGrid();
        grid.SetRow(zeile);
        grid.SetCol(spalte);
        grid.SetRowSel(zeile);
        grid.SetColSel(spalte);
        bool abbrechen = false;
        emit grid.vorBearbeiten(zeile, spalte, abbrechen);
        ASSERT_FALSE(abbrechen);
        grid.SetTextMatrix(zeile, spalte, text);
        emit grid.nachBearbeiten(zeile, spalte);
    }
    [[nodiscard]] int SichtbareZeilen() const
    {
        const CVSFlexGrid& grid = sicht->GetGrid();
        int n = 0;
        for (int z = 1; z < grid.GetRows(); ++z) n += grid.GetRowHidden(z) ? 0 : 1;
        return n;
    }

    std::unique_ptr<CZweiPeriodenLehrer> m_pPerioden;
    std::unique_ptr<CWerteInPeriodenGrid> sicht;
};

TEST_F(WerteInPeriodenFenster, ShowsTheTeacherOverBothPeriods)
{
    const CVSFlexGrid& grid = sicht->GetGrid();
    EXPECT_EQ(sicht->ArtCombo().currentText().toStdString(), "Lehrer");
    EXPECT_EQ(sicht->ObjektCombo().currentText().toStdString(), "Hugo");
    EXPECT_EQ(grid.GetCols(), 4);
    EXPECT_EQ(grid.GetRows(), 72);
    EXPECT_EQ(grid.GetTextMatrix(0, kP1), "P1");
    EXPECT_EQ(grid.GetTextMatrix(0, kP2), "P2");
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "Name");
    EXPECT_EQ(grid.GetTextMatrix(kLangnameZeile, kP2), "Victor Hugo");
    EXPECT_TRUE(grid.GetColHidden(1));  // the sums start hidden
    sicht->SummenKnopf().click();
    EXPECT_FALSE(sicht->GetGrid().GetColHidden(1));

    // The name cannot be typed over: its cells are grey.
    CVSFlexGrid& g = sicht->GetGrid();
    bool abbrechen = false;
    emit g.vorBearbeiten(1, kP1, abbrechen);
    EXPECT_TRUE(abbrechen);
}

TEST_F(WerteInPeriodenFenster, TypingIntoASharedPeriodChangesOnlyThatPeriod)
{
    sicht->NurUnterschiede().setChecked(true);
    EXPECT_EQ(SichtbareZeilen(), 0);  // no differences: no row at all
    sicht->NurUnterschiede().setChecked(false);

    Tippen(kLangnameZeile, kP2, "Viktor");
    CElPerioden* gruppe = m_Schule.hugo->m_pPerioden;
    EXPECT_EQ(gruppe->m_aEintraege[1].m_pKopie->m_strLangname, "Viktor");
    EXPECT_EQ(gruppe->m_aEintraege[0].m_pKopie->m_strLangname, "Victor Hugo");
    EXPECT_NE(gruppe->m_aEintraege[0].m_pKopie, gruppe->m_aEintraege[1].m_pKopie);
    const CVSFlexGrid& grid = sicht->GetGrid();
    EXPECT_EQ(grid.GetTextMatrix(kLangnameZeile, kP1), "Victor Hugo");
    EXPECT_EQ(grid.GetTextMatrix(kLangnameZeile, kP2), "Viktor");

    sicht->NurUnterschiede().setChecked(true);
    EXPECT_EQ(SichtbareZeilen(), 2);  // "Name" and the long name
    EXPECT_FALSE(grid.GetRowHidden(kLangnameZeile));
}

TEST_F(WerteInPeriodenFenster, DeleteOverASelectionEmptiesEveryFieldOfThatPeriod)
{
    CVSFlexGrid& grid = sicht->GetGrid();
    const int zeile = kLangnameZeile + 2;
    ASSERT_EQ(grid.GetTextMatrix(zeile, 0), "Text");
    Tippen(zeile, kP2, "abc");
    grid.SetRow(kLangnameZeile);
    grid.SetCol(kP2);
    grid.SetRowSel(zeile);
    grid.SetColSel(kP2);
    short taste = grid::kTasteEntf;
    emit grid.tasteHoch(taste, 0);
    const CElement* dort = CZweiPeriodenLehrer::Kopie(*m_Schule.hugo, 1);
    EXPECT_EQ(dort->m_strLangname, "");
    EXPECT_EQ(grid.GetTextMatrix(kLangnameZeile, kP2), "");
    EXPECT_EQ(grid.GetTextMatrix(zeile, kP2), "");
    EXPECT_EQ(CZweiPeriodenLehrer::Kopie(*m_Schule.hugo, 0)->m_strLangname, "Victor Hugo");
    EXPECT_EQ(grid.GetTextMatrix(zeile, kP1), "");
}

TEST_F(WerteInPeriodenFenster, KindBoxAndNavigationChooseTheObject)
{
    sicht->ArtWaehlen('R');
    EXPECT_EQ(sicht->GetGrid().GetRows(), 22);
    EXPECT_EQ(sicht->ObjektCombo().currentIndex(), 0);
    const int anzahl = sicht->ObjektCombo().count();
    ASSERT_GT(anzahl, 1);
    sicht->BefehlAusfuehren(befehl::kLetztesElement);
    EXPECT_EQ(sicht->ObjektCombo().currentIndex(), anzahl - 1);
    sicht->BefehlAusfuehren(befehl::kNaechstesElement);  // nothing after the last
    EXPECT_EQ(sicht->ObjektCombo().currentIndex(), anzahl - 1);
    sicht->BefehlAusfuehren(befehl::kVorherigesElement);
    EXPECT_EQ(sicht->ObjektCombo().currentIndex(), anzahl - 2);
    EXPECT_EQ(sicht->GetGrid().GetTextMatrix(1, kP1), sicht->ObjektCombo().currentText().toStdString());
}

}  // namespace

TEST_F(WerteInPeriodenFenster, ARowMovedByTheUserKeepsItsPlaceOverRefillAndReopen)
{
    constexpr int kZiel = 5;
    const std::unique_ptr<CHApp> app = AnsichtenApp("werteinperioden_zeilen");
    CVSFlexGridEx& grid = sicht->GetGrid();
    const std::string titel = grid.GetTextMatrix(kLangnameZeile, 0);
    const std::string vorher = grid.GetTextMatrix(kZiel, 0);
    ASSERT_TRUE(grid.ZeileZiehen(kLangnameZeile, kZiel));
    ASSERT_EQ(grid.GetTextMatrix(kZiel, 0), titel);

    // An edit refills the grid: the row stays where it was put and the
    // edit reaches the field shown there.
    Tippen(kZiel, kP2, "Viktor");
    EXPECT_EQ(m_Schule.hugo->m_pPerioden->m_aEintraege[1].m_pKopie->m_strLangname, "Viktor");
    EXPECT_EQ(grid.GetTextMatrix(kZiel, 0), titel);
    EXPECT_EQ(grid.GetTextMatrix(kZiel, kP2), "Viktor");
    EXPECT_EQ(grid.GetTextMatrix(kZiel - 1, 0), vorher);

    // Another kind and back, then a new window: the stored order holds.
    sicht->ArtWaehlen('K');
    sicht->ArtWaehlen('L');
    EXPECT_EQ(sicht->GetGrid().GetTextMatrix(kZiel, 0), titel);
    sicht = std::make_unique<CWerteInPeriodenGrid>('L');
    EXPECT_EQ(sicht->GetGrid().GetTextMatrix(kZiel, 0), titel);
    EXPECT_EQ(sicht->GetGrid().GetTextMatrix(kZiel, kP2), "Viktor");
    sicht.reset();
}

TEST_F(WerteInPeriodenFenster, RowHeadingTipsShowTheLineBeforeTheHeadingAndFollowTheSwitch)
{
    // The long name's heading: its tip is the line before it in the text
    // table (the first line when the heading is the first).
    const std::string titel = sicht->GetGrid().GetTextMatrix(kLangnameZeile, 0);
    const auto& zeilen = sicht->Werte().m_aZeilen;
    const auto eintrag = std::find_if(zeilen.begin(), zeilen.end(), [&](const auto& z) { return z.strTitel == titel; });
    ASSERT_NE(eintrag, zeilen.end());
    ASSERT_LT(eintrag->nKopf, 0);
    const int nr = -eintrag->nKopf / 100;
    const int zeile = -eintrag->nKopf % 100;
    EXPECT_EQ(sicht->ZeilenTipp(kLangnameZeile), LinguaText(nr, zeile > 1 ? zeile - 1 : 1));
    EXPECT_FALSE(sicht->ZeilenTipp(kLangnameZeile).empty());
    EXPECT_EQ(sicht->ZeilenTipp(0), "");  // the heading row has none

    TheDaten().m_nToolTips = 0;
    EXPECT_EQ(sicht->ZeilenTipp(kLangnameZeile), "");
    TheDaten().m_nToolTips = 1;
}

TEST_F(WerteInPeriodenFenster, ActivationInDatabaseModeShowsTheObjectAnewOnlyWhenNewlyListening)
{
    auto& kopie = *m_Schule.hugo->m_pPerioden->m_aEintraege[1].m_pKopie;
    kopie.m_strLangname = "Victor M. Hugo";
    sicht->OnActivateView();  // outside database mode nothing is read again
    EXPECT_EQ(sicht->GetGrid().GetTextMatrix(kLangnameZeile, kP2), "Victor Hugo");

    DatenbankRecorder db;
    sicht->OnActivateView();  // newly listening to the teachers' table
    EXPECT_EQ(sicht->GetGrid().GetTextMatrix(kLangnameZeile, kP2), "Victor M. Hugo");
    kopie.m_strLangname = "V. Hugo";
    sicht->OnActivateView();  // listening already
    EXPECT_EQ(sicht->GetGrid().GetTextMatrix(kLangnameZeile, kP2), "Victor M. Hugo");
}

TEST_F(WerteInPeriodenFenster, AStoredSubjectKindShowsTheSubjectThoughTheKindBoxOffersNone)
{
    TheDaten().SetAktElement(m_Schule.ma);
    sicht = std::make_unique<CWerteInPeriodenGrid>('F');
    EXPECT_EQ(sicht->Werte().m_cArt, 'F');
    EXPECT_EQ(sicht->ArtCombo().currentIndex(), -1);
    EXPECT_EQ(sicht->ObjektCombo().currentText().toStdString(), "MA");
    EXPECT_EQ(sicht->GetGrid().GetRows(), CWerteInPerioden::ZeilenZahl('F'));
    EXPECT_EQ(sicht->GetGrid().GetTextMatrix(1, 0), "Name");

    sicht = std::make_unique<CWerteInPeriodenGrid>('X');  // no kind of the window: teachers
    EXPECT_EQ(sicht->Werte().m_cArt, 'L');
    EXPECT_EQ(sicht->ArtCombo().currentText().toStdString(), "Lehrer");
}

TEST_F(WerteInPeriodenFenster, AnElementChosenElsewhereIsShownInTheWindowsOwnKind)
{
    // Class 1a is current, then teacher Maier: the window on teachers
    // shows Maier and keeps its kind.
    TheDaten().SetAktElement(m_Schule.k1a);
    TheDaten().SetAktElement(m_Schule.maier);
    sicht->OnUpdate(nullptr, 4, nullptr);
    EXPECT_EQ(sicht->Werte().m_cArt, 'L');
    EXPECT_EQ(sicht->ArtCombo().currentText().toStdString(), "Lehrer");
    EXPECT_EQ(sicht->ObjektCombo().currentText().toStdString(), "Maier");
    EXPECT_EQ(sicht->Werte().m_pElement, m_Schule.maier);
    EXPECT_EQ(sicht->GetGrid().GetTextMatrix(1, kP1), "Maier");

    // A class chosen last changes nothing in the teachers' window.
    TheDaten().SetAktElement(m_Schule.k1b);
    sicht->OnUpdate(nullptr, 4, nullptr);
    EXPECT_EQ(sicht->Werte().m_cArt, 'L');
    EXPECT_EQ(sicht->ObjektCombo().currentText().toStdString(), "Maier");

    // The window on classes takes the current class; the view's own update
    // is passed over.
    sicht->ArtWaehlen('K');
    TheDaten().SetAktElement(m_Schule.k2a);
    sicht->OnUpdate(sicht.get(), 4, nullptr);
    EXPECT_EQ(sicht->ObjektCombo().currentText().toStdString(), "1b");
    sicht->OnUpdate(nullptr, 4, nullptr);
    EXPECT_EQ(sicht->ObjektCombo().currentText().toStdString(), "2a");
    EXPECT_EQ(sicht->GetGrid().GetTextMatrix(1, kP1), "2a");
}

namespace {

// The window on a school without periods with two lessons.
class WerteInPeriodenUnterricht : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pUnt1 = &koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}});
        m_pUnt2 = &koppschule::NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier, m_Schule.r102}});
        sicht = std::make_unique<CWerteInPeriodenGrid>('L');
        sicht->resize(800, 500);
        sicht->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        sicht.reset();
        EndDrag();
        TheUntListe().DeleteAll();
        SchulTest::TearDown();
    }
    // Drops the element into the cell as the grid's drop does.
    void Ablegen(CElement* element, int zeile, int spalte)
    {
        CDragInfo* ziehen = StartDrag(element->m_cArt, nullptr);
        ziehen->AddObject(element, element->m_strName);
        sicht->AssignElements(zeile, spalte);
        EndDrag();
    }
    // The grid row of the lesson's value row.
    [[nodiscard]] int ZeileVon(int feld) const
    {
        const auto& zeilen = sicht->Werte().m_aZeilen;
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].nFeld == feld) return static_cast<int>(i) + 1;
        return -1;
    }

    CUnt* m_pUnt1 = nullptr;
    CUnt* m_pUnt2 = nullptr;
    std::unique_ptr<CWerteInPeriodenGrid> sicht;
};

constexpr int kSchuljahr = 2;
constexpr int kRaum = 7;
constexpr int kStammraum = 8;

}  // namespace

TEST_F(WerteInPeriodenUnterricht, ALessonChosenElsewhereSwitchesTheWindowToLessons)
{
    TheDaten().m_pAktUnt = m_pUnt2;
    sicht->OnUpdate(nullptr, 1, nullptr);
    EXPECT_EQ(sicht->Werte().m_cArt, 'U');
    EXPECT_EQ(sicht->ObjektCombo().currentText().toStdString(), "2");
    EXPECT_EQ(sicht->Werte().m_pUnt, m_pUnt2);
    EXPECT_EQ(sicht->GetGrid().GetTextMatrix(0, kSchuljahr), "Schuljahr");

    TheDaten().m_pAktUnt = m_pUnt1;
    sicht->OnUpdate(nullptr, 1, nullptr);
    EXPECT_EQ(sicht->Werte().m_pUnt, m_pUnt1);
    EXPECT_EQ(sicht->ObjektCombo().currentText().toStdString(), "1");
    // Hint 4 leaves the lesson window as it is.
    TheDaten().SetAktElement(m_Schule.maier);
    sicht->OnUpdate(nullptr, 4, nullptr);
    EXPECT_EQ(sicht->Werte().m_cArt, 'U');
    EXPECT_EQ(sicht->Werte().m_pUnt, m_pUnt1);
}

TEST_F(WerteInPeriodenUnterricht, TheHomeRoomTakesADroppedRoomAsTheRoomDoes)
{
    TheDaten().m_pAktUnt = m_pUnt1;
    sicht->ArtWaehlen('U');
    ASSERT_EQ(sicht->Werte().m_pUnt, m_pUnt1);
    const int raum = ZeileVon(kRaum);
    const int stammraum = ZeileVon(kStammraum);
    ASSERT_GT(raum, 0);
    ASSERT_GT(stammraum, 0);
    const CVSFlexGrid& grid = sicht->GetGrid();
    ASSERT_EQ(grid.GetTextMatrix(raum, kSchuljahr), "R101");

    Ablegen(m_Schule.turnhalle, stammraum, kSchuljahr);
    EXPECT_EQ(sicht->GetGrid().GetTextMatrix(stammraum, kSchuljahr), "Turnhalle");
    EXPECT_EQ(sicht->GetGrid().GetTextMatrix(raum, kSchuljahr), "R101");
    ASSERT_FALSE(m_pUnt1->m_aRaumZeilen.empty());
    EXPECT_EQ(m_pUnt1->m_aRaumZeilen[0].m_pWunschRaum, m_Schule.turnhalle);

    Ablegen(m_Schule.r102, raum, kSchuljahr);
    EXPECT_EQ(sicht->GetGrid().GetTextMatrix(raum, kSchuljahr), "R102");
    EXPECT_EQ(sicht->GetGrid().GetTextMatrix(stammraum, kSchuljahr), "Turnhalle");
    // A teacher is no room.
    Ablegen(m_Schule.hugo, stammraum, kSchuljahr);
    EXPECT_EQ(sicht->GetGrid().GetTextMatrix(stammraum, kSchuljahr), "Turnhalle");
}
