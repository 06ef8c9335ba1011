// The coupling-line pane of a lesson window on screen: elements dropped on
// its cells, the period question of a drop, the edit guard on every way
// of changing a line, the column menu and the layout the mask keeps, the
// default rooms, the second teacher and the checks when it is left.

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>

#include "base/fensternachricht.h"
#include "base/periodenzahl.h"
#include "base/winstil.h"
#include "base/ziehinfo.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/koppzeile.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"
#include "support/ui/gittertippen.h"
#include "support/untmaskenzustand.h"
#include "support/vglperiodenschule.h"
#include "support/vertretungaktiv.h"
#include "views/ansichtenverw.h"
#include "views/lehrervorschlag.h"
#include "views/maskeneinstellungen.h"
#include "views/maskeunt.h"
#include "views/ui/grid.h"
#include "views/ui/untlupe.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Zeile;

class UntLupeTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        UntMaskenZustandLeeren();
        unt = &NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101},
                            Zeile{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier, m_Schule.r101}},
                        2);
        maske = UntMaskeAnlegen(*m_Schule.k1a, false);
        ASSERT_NE(maske, nullptr);
        Oeffnen();
        maske->SetAktUnt(unt);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        EndDrag();
        teiler.reset();
        SetPeriodChangeMode(4);
        TheAnsichtenVerw().ResetAntworten();
        if (GetPeriodenZahl() > 1) {
            SetPeriodenZahl(1);
            ThePeriodenVerw().DeleteAll();
        }
        UntMaskenZustandLeeren();
        SchulTest::TearDown();
    }
    void Oeffnen()
    {
        teiler = std::make_unique<QSplitter>(Qt::Vertical);
        teiler->addWidget(new CGrid(*maske));
        lupe = new CUntLupe(*maske);
        teiler->addWidget(lupe);
        teiler->resize(1000, 600);
        teiler->show();
        QApplication::processEvents();
    }
    // A drag of the elements as the element window starts it.
    static void Ziehen(char art, std::initializer_list<CElement*> elemente)
    {
        CDragInfo* drag = StartDrag(art, nullptr);
        for (CElement* element : elemente) drag->AddObject(element, element->m_strName);
    }
    [[nodiscard]] std::string Zelle(int zeile, int spalte) const { return lupe->Gitter().GetTextMatrix(zeile, spalte); }
    static CLe* LineLe(const CUnt& u, std::size_t zeile) { return u.GetLe(u.m_aKoppZeilen[zeile].m_nLeIndex); }

    CHDoc doc;
    CNachfrageFake fragen;
    CUnt* unt = nullptr;
    CMaskeUnt* maske = nullptr;
    std::unique_ptr<QSplitter> teiler;
    CUntLupe* lupe = nullptr;
};

TEST_F(UntLupeTest, AnElementDroppedOnALineTakesItsPlaceAndOnTheLastRowAddsLines)
{
    // On a line: the teacher of the second line becomes Schmidt.
    Ziehen('L', {m_Schule.schmidt});
    lupe->OnDrop(2, kLupeLehrer);
    ASSERT_EQ(unt->m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(LineLe(*unt, 1), m_Schule.schmidt);
    // A subject dropped on the teacher column goes nowhere.
    Ziehen('F', {m_Schule.sp});
    lupe->OnDrop(1, kLupeLehrer);
    EXPECT_EQ(LineLe(*unt, 0), m_Schule.hugo);
    // On the empty last row every dragged teacher makes a line of its own.
    Ziehen('L', {m_Schule.maier, m_Schule.hugo});
    lupe->OnDrop(3, kLupeLehrer);
    ASSERT_EQ(unt->m_aKoppZeilen.size(), 4U);
    EXPECT_EQ(LineLe(*unt, 2), m_Schule.maier);
    EXPECT_EQ(LineLe(*unt, 3), m_Schule.hugo);
    EXPECT_EQ(lupe->Gitter().GetRows(), 6);  // heading, four lines, the empty row
    // Hugo stands twice now, but a drop does not warn of it.
    EXPECT_TRUE(fragen.fragen.empty());
    // An element cell dragged from a mask grid goes into a cell of its kind.
    EndDrag();
    TheAnsichtenVerw().m_pDragElement = m_Schule.sp;
    lupe->OnDrop(1, kLupeFach);
    TheAnsichtenVerw().m_pDragElement = nullptr;
    EXPECT_EQ(unt->GetFa(unt->m_aKoppZeilen[0].m_nFaIndex), m_Schule.sp);
}

TEST_F(UntLupeTest, ClassesDroppedOnTheClassColumnAllGoIntoTheLine)
{
    Ziehen('K', {m_Schule.k1b, m_Schule.k2a});
    lupe->OnDrop(1, kLupeKlassen);
    EXPECT_EQ(Zelle(1, kLupeKlassen), "1b, 2a");
    std::vector<CKla*> klassen;
    unt->m_aKoppZeilen[0].GetKlassen(*unt, klassen);
    EXPECT_EQ(klassen, (std::vector<CKla*>{m_Schule.k1b, m_Schule.k2a}));
}

TEST_F(UntLupeTest, ADropWithFollowingPeriodsAsksThePeriodQuestionOnce)
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    for (int p = 0; p < 2; ++p) {
        auto periode = std::make_unique<CPeriode>();
        periode->m_strName = "P" + std::to_string(p);
        periode->m_pMutter = p > 0 ? verw.m_apPerioden.back().get() : nullptr;
        verw.m_apPerioden.push_back(std::move(periode));
    }
    verw.CheckPerioden(1);
    verw.m_pAktivePeriode = verw.GetPeriode(0);
    SetPeriodenZahl(2);
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDNO;
    Ziehen('L', {m_Schule.schmidt});
    lupe->OnDrop(1, kLupeLehrer);
    // The first drop gives the lesson its period copies: loading the
    // periods (without dates) reports them; the question comes once.
    const auto& boxen = testenv::Meldungen().boxes;
    EXPECT_EQ(std::count_if(boxen.begin(), boxen.end(), [](const MeldungBox& b) { return b.text.find("Folgeperioden") != std::string::npos; }), 1);
    EXPECT_EQ(LineLe(*unt, 0), m_Schule.schmidt);
    // The answer lives only as long as the drop.
    EXPECT_EQ(TheAnsichtenVerw().m_nAntwortAlle, 0);
    // Mode 2 (never) asks nothing.
    SetPeriodChangeMode(2);
    testenv::Meldungen().Clear();
    lupe->OnDrop(2, kLupeLehrer);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(LineLe(*unt, 1), m_Schule.schmidt);
}

TEST_F(UntLupeTest, EveryWayOfChangingALineRespectsTheEditGuard)
{
    // Substitution mode: no lesson is edited.
    auto vertretung = std::make_unique<CVertretungAktiv>();
    TheDaten().SetModus(0);
    CVSFlexGridEx& g = lupe->Gitter();
    // A drop.
    Ziehen('L', {m_Schule.schmidt});
    lupe->OnDrop(1, kLupeLehrer);
    lupe->OnDrop(3, kLupeLehrer);
    EndDrag();
    // An element cell dragged from a mask grid.
    TheAnsichtenVerw().m_pDragElement = m_Schule.schmidt;
    lupe->OnDrop(2, kLupeLehrer);
    TheAnsichtenVerw().m_pDragElement = nullptr;
    // The Delete key on a cell.
    g.ZelleWaehlen(1, kLupeFach);
    short entf = 46;
    emit g.tasteHoch(entf, 0);
    // Paste of a copied line, deletion of a line, and a moved row.
    g.ZelleWaehlen(1, kLupeLehrer);
    lupe->Kopieren();
    lupe->Einfuegen();
    testenv::Meldungen().antwort = IDYES;
    lupe->DeleteZeile();
    lupe->OnZeileVerschoben(1, 2);
    vertretung.reset();
    TheDaten().SetModus(0);
    ASSERT_EQ(unt->m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(LineLe(*unt, 0), m_Schule.hugo);
    EXPECT_EQ(unt->GetFa(unt->m_aKoppZeilen[0].m_nFaIndex), m_Schule.de);
    EXPECT_EQ(LineLe(*unt, 1), m_Schule.maier);
    EXPECT_EQ(Zelle(1, kLupeLehrer), "Hugo");
    EXPECT_EQ(Zelle(1, kLupeFach), "DE");
    EXPECT_EQ(g.GetRows(), 4);
}

TEST_F(UntLupeTest, TheOnlyLineGoesWithItsLessonUnlessTheGuardRefuses)
{
    CUnt& einzeln = NeuerUnt(2, {Zeile{m_Schule.sp, {m_Schule.k1a}, m_Schule.schmidt}});
    maske->m_bNeuAufbau = true;
    maske->FillZeilen(0);
    maske->SetAktUnt(&einzeln);
    lupe->Gitter().SetRow(1);
    testenv::Meldungen().antwort = IDYES;
    {
        auto vertretung = std::make_unique<CVertretungAktiv>();
        TheDaten().SetModus(0);
        lupe->DeleteZeile();
        vertretung.reset();
        TheDaten().SetModus(0);
    }
    EXPECT_FALSE(einzeln.IsGeloescht());
    lupe->DeleteZeile();
    EXPECT_TRUE(einzeln.IsGeloescht());
    EXPECT_FALSE(unt->IsGeloescht());
}

TEST_F(UntLupeTest, AnElementBringsItsRoomIntoAnEmptyRoomCell)
{
    // A new line: the subject SP brings its room, the teacher Hugo his home
    // room R102 (the subject's room stays where it is).
    CVSFlexGridEx& g = lupe->Gitter();
    const auto tippen = [&g](int zeile, int spalte, const char* text) {
        ASSERT_TRUE(gittertippen::Tippen(g, zeile, spalte, text));
    };
    tippen(3, kLupeFach, "SP");
    EXPECT_EQ(Zelle(3, kLupeRaum), "Turnhalle");
    tippen(3, kLupeLehrer, "Hugo");
    EXPECT_EQ(Zelle(3, kLupeStammraum), "R102");
    EXPECT_EQ(Zelle(3, kLupeRaum), "Turnhalle");
    ASSERT_EQ(unt->m_aKoppZeilen.size(), 3U);
    // Hugo already teaches in the lesson: 61362 says so.
    ASSERT_EQ(fragen.fragen.size(), 1U);
    EXPECT_NE(fragen.fragen.front().text.find("bereits vorhanden"), std::string::npos);
}

TEST_F(UntLupeTest, TheSecondTeacherIsShownAndSurvivesAnEdit)
{
    unt->m_aKoppZeilen[0].m_pVorLe = m_Schule.schmidt;
    unt->m_aKoppZeilen[1].m_pVorLe = m_Schule.maier;  // the line's own teacher: nothing shown
    lupe->SetUnt(unt, 1);
    EXPECT_EQ(Zelle(1, kLupeFrage), "Schmidt");
    EXPECT_EQ(Zelle(2, kLupeFrage), "");
    // Another cell edited: both references stay.
    CVSFlexGridEx& g = lupe->Gitter();
    g.ZelleWaehlen(2, kLupeText);
    lupe->OnAfterEdit(2, kLupeText);  // nothing changed
    g.SetTextMatrix(1, kLupeText, "Gruppe A");
    lupe->OnAfterEdit(1, kLupeText);
    EXPECT_EQ(unt->m_aKoppZeilen[0].m_pVorLe, m_Schule.schmidt);
    EXPECT_EQ(unt->m_aKoppZeilen[1].m_pVorLe, m_Schule.maier);
    // The Delete key empties the cell and the reference.
    g.ZelleWaehlen(1, kLupeFrage);
    short entf = 46;
    emit g.tasteHoch(entf, 0);
    EXPECT_EQ(unt->m_aKoppZeilen[0].m_pVorLe, nullptr);
}

TEST_F(UntLupeTest, ARowDraggedByItsNumberMovesItsLine)
{
    CVSFlexGridEx& g = lupe->Gitter();
    unt->m_aKoppZeilen[1].m_strText1 = "zweite";
    lupe->SetUnt(unt, 1);
    // The empty last row stays where it is.
    EXPECT_FALSE(g.ZeileZiehen(3, 1));
    // A row dragged onto the empty last row lands above it.
    ASSERT_TRUE(g.ZeileZiehen(1, 3));
    ASSERT_EQ(unt->m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(LineLe(*unt, 0), m_Schule.maier);
    EXPECT_EQ(unt->m_aKoppZeilen[0].m_strText1, "zweite");
    EXPECT_EQ(LineLe(*unt, 1), m_Schule.hugo);
    EXPECT_EQ(Zelle(1, kLupeNummer), "1");
    EXPECT_EQ(Zelle(1, kLupeLehrer), "Maier");
}

TEST_F(UntLupeTest, TheCheckBoxFixesTheTeacherAssignmentOfTheLine)
{
    CVSFlexGridEx& g = lupe->Gitter();
    EXPECT_EQ(g.GetCellCheckedAt(1, kLupeFix), grid::kHakenLeer);
    ASSERT_TRUE(g.HakenUmschalten(1, kLupeFix));
    EXPECT_NE(unt->m_aKoppZeilen[0].m_nFlags & CKoppZeile::kLeFix, 0);
    EXPECT_EQ(unt->m_aKoppZeilen[1].m_nFlags & CKoppZeile::kLeFix, 0);
    // Shown checked again after a reload; the Delete key clears it.
    lupe->SetUnt(unt, 1);
    EXPECT_EQ(g.GetCellCheckedAt(1, kLupeFix), grid::kHakenGesetzt);
    g.ZelleWaehlen(1, kLupeFix);
    short entf = 46;
    emit g.tasteHoch(entf, 0);
    EXPECT_EQ(unt->m_aKoppZeilen[0].m_nFlags & CKoppZeile::kLeFix, 0);
    // The empty last row's box makes no line.
    EXPECT_FALSE(g.HakenUmschalten(3, kLupeFix));
    EXPECT_EQ(g.GetRows(), 4);
}

TEST_F(UntLupeTest, APlaceholderTeacherKeepsTheOpenPositionMark)
{
    fixture::NeuesElement('L', "?-Ma");
    unt->m_aKoppZeilen[0].m_nFlags |= CKoppZeile::kFlagF;
    lupe->SetUnt(unt, 1);
    EXPECT_EQ(Zelle(1, kLupeFrage), "?");
    CVSFlexGridEx& g = lupe->Gitter();
    ASSERT_TRUE(gittertippen::Tippen(g, 1, kLupeLehrer, "?-Ma"));
    EXPECT_EQ(Zelle(1, kLupeFrage), "?");
    EXPECT_NE(unt->m_aKoppZeilen[0].m_nFlags & CKoppZeile::kFlagF, 0);
    ASSERT_TRUE(gittertippen::Tippen(g, 1, kLupeLehrer, "Schmidt"));
    EXPECT_EQ(Zelle(1, kLupeFrage), "");
    EXPECT_EQ(unt->m_aKoppZeilen[0].m_nFlags & CKoppZeile::kFlagF, 0);
}

TEST_F(UntLupeTest, TeacherProposalsAreForTheTeacherOfTheCurrentLine)
{
    lupe->Gitter().SetRow(2);
    EXPECT_TRUE(lupe->LehrerVorschlag());
    EXPECT_EQ(maske->m_nLehrerPos, 2);  // Maier, the lesson's second teacher
    EXPECT_EQ(TheDaten().m_pAktUnt, unt);
    // Not while comparing.
    maske->m_bVergleich = true;
    EXPECT_FALSE(lupe->LehrerVorschlag());
    maske->m_bVergleich = false;
}

TEST_F(UntLupeTest, TheColumnMenuTogglesAColumnAndTheMaskKeepsTheLayout)
{
    std::vector<std::pair<std::string, bool>> eintraege;
    lupe->m_fnMenue = [&eintraege](QMenu& menue, const QPoint&) {
        for (const QAction* a : menue.actions()) eintraege.emplace_back(a->text().toStdString(), a->isChecked());
        return CUntLupe::kMenueBasis + kLupeStatistik;
    };
    lupe->OnKontextMenue({});
    ASSERT_EQ(eintraege.size(), 16U);
    EXPECT_EQ(eintraege.front(), (std::pair<std::string, bool>{"Lehrer", true}));
    EXPECT_TRUE(lupe->Gitter().GetColHidden(kLupeStatistik));
    // Ids outside the columns do nothing.
    lupe->SpalteUmschalten(CUntLupe::kMenueBasis);
    lupe->SpalteUmschalten(CUntLupe::kMenueBasis + kLupeSpalten);
    EXPECT_FALSE(lupe->Gitter().GetColHidden(kLupeNummer));
    // The first fill sized the columns; the widths and the hidden column
    // come back with a new pane of the same mask.
    lupe->Gitter().SetColWidth(kLupeFach, 1234);
    emit lupe->Gitter().nachGroesse(0, kLupeFach);
    teiler.reset();
    EXPECT_EQ(maske->GetMask0()->m_aTexte[0].substr(0, 10), "1111111110");
    Oeffnen();
    EXPECT_TRUE(lupe->Gitter().GetColHidden(kLupeStatistik));
    EXPECT_EQ(lupe->Gitter().GetColWidth(kLupeFach), 1234);
    EXPECT_EQ(lupe->Gitter().GetColWidth(kLupeNummer), 400);
}

TEST_F(UntLupeTest, AColumnDraggedToAnotherPlaceKeepsItsFieldAndItsPlace)
{
    CVSFlexGridEx& g = lupe->Gitter();
    const std::string textKopf = Zelle(0, kLupeText);
    // The line number stays first; the text column goes before the teacher.
    EXPECT_FALSE(g.SpalteZiehen(kLupeText, 0));
    ASSERT_TRUE(g.SpalteZiehen(kLupeText, 1));
    EXPECT_EQ(Zelle(0, 1), textKopf);
    // Typed into the moved column, the line's text changes, not its teacher;
    // a name typed into the teacher's new place is checked as a teacher.
    ASSERT_TRUE(gittertippen::Tippen(g, 1, 1, "Gruppe B"));
    EXPECT_EQ(unt->m_aKoppZeilen[0].m_strText1, "Gruppe B");
    EXPECT_EQ(LineLe(*unt, 0), m_Schule.hugo);
    ASSERT_TRUE(gittertippen::Tippen(g, 2, kLupeLehrer + 1, "Schmidt"));
    EXPECT_EQ(LineLe(*unt, 1), m_Schule.schmidt);
    EXPECT_EQ(unt->m_aKoppZeilen[1].m_strText1, "");
    // The Delete key empties the field of the moved column.
    g.ZelleWaehlen(1, 1);
    short entf = 46;
    emit g.tasteHoch(entf, 0);
    EXPECT_EQ(unt->m_aKoppZeilen[0].m_strText1, "");
    // A new pane of the mask shows the columns in the dragged order.
    teiler.reset();
    Oeffnen();
    EXPECT_EQ(Zelle(0, 1), textKopf);
    EXPECT_EQ(Zelle(2, kLupeLehrer + 1), "Schmidt");
    // An order with a column twice is no order: the natural one is used.
    teiler.reset();
    maske->GetMask0()->m_aTexte[1] = std::string(2 * kLupeSpalten, '0').replace(2, 4, "0101");
    Oeffnen();
    EXPECT_EQ(Zelle(2, kLupeLehrer), "Schmidt");
    EXPECT_EQ(Zelle(0, kLupeText), textKopf);
}

TEST_F(UntLupeTest, ThePaneFitsItsSplitterRowToItsLines)
{
    const std::int32_t vorher = TheDaten().m_bDynamicLoupe;
    const auto setzen = [this](int pane) {
        const int summe = teiler->sizes()[0] + teiler->sizes()[1];
        teiler->setSizes({summe - pane, pane});
        return teiler->sizes()[1];
    };
    const int summe = teiler->sizes()[0] + teiler->sizes()[1];
    const int noetig = lupe->ZeilenHoehe() + 4;
    TheDaten().m_bDynamicLoupe = 0;
    const int gross = setzen(3 * noetig);
    lupe->AdjustPaneHeight();
    EXPECT_EQ(teiler->sizes()[1], gross);  // the option is off
    TheDaten().m_bDynamicLoupe = 1;
    lupe->AdjustPaneHeight();
    EXPECT_EQ(teiler->sizes()[1], noetig);
    EXPECT_EQ(teiler->sizes()[0] + teiler->sizes()[1], summe);
    // A little too much room stays.
    const int etwas = setzen(noetig + 6);
    lupe->AdjustPaneHeight();
    EXPECT_EQ(teiler->sizes()[1], etwas);
    TheDaten().m_bDynamicLoupe = vorher;
}

TEST_F(UntLupeTest, TheCurrentCellTellsTheWindowsItsKindAndRefreshesTheProposals)
{
    struct CVorschlag : ILeVorschlagSicht {
        int anzahl = 0;
        void Aktualisieren() override { ++anzahl; }
    } vorschlag;
    struct CAngemeldet {
        explicit CAngemeldet(ILeVorschlagSicht* sicht) { TheAnsichtenVerw().m_pLeVorschlag = sicht; }
        ~CAngemeldet() { TheAnsichtenVerw().m_pLeVorschlag = nullptr; }
    } angemeldet(&vorschlag);
    std::vector<std::uintptr_t> arten;
    NachrichtAnAlleFn vorher = SetNachrichtAnAlle([&arten](std::uint32_t message, std::uintptr_t wParam, std::intptr_t) {
        if (message == 0x800C) arten.push_back(wParam);
        return std::intptr_t{0};
    });
    lupe->Gitter().ZelleWaehlen(1, kLupeStammraum);
    lupe->Gitter().ZelleWaehlen(1, kLupeText);
    lupe->Gitter().ZelleWaehlen(2, kLupeKlassen);
    SetNachrichtAnAlle(std::move(vorher));
    EXPECT_EQ(arten, (std::vector<std::uintptr_t>{'R', 'K'}));
    EXPECT_EQ(vorschlag.anzahl, 3);
    // Filling the pane moves no proposal.
    lupe->SetUnt(unt, 1);
    EXPECT_EQ(vorschlag.anzahl, 3);
}

TEST_F(UntLupeTest, LeavingThePaneWarnsOfLinesWithoutRoomOrWithOneRoomTwice)
{
    // Both lines plan R101 with different teachers: 61143, when the focus
    // goes from the pane to the lesson grid.
    teiler->activateWindow();
    lupe->Gitter().Tabelle().setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(lupe->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(fragen.fragen.empty());
    teiler->widget(0)->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(fragen.fragen.size(), 1U);
    EXPECT_NE(fragen.fragen.front().text.find("gleichem Raum"), std::string::npos);
}

TEST_F(UntLupeTest, ADropOnAnEmptyPaneMakesALessonOfTheWindow)
{
    maske->SetAktUnt(nullptr);
    lupe->SetUnt(nullptr, 1);
    const int vorher = TheUntListe().GetCount();
    // A class is never used for a new lesson.
    Ziehen('K', {m_Schule.k1b});
    lupe->OnDrop(1, kLupeKlassen);
    EXPECT_EQ(TheUntListe().GetCount(), vorher);
    Ziehen('L', {m_Schule.schmidt, m_Schule.maier});
    lupe->OnDrop(1, kLupeLehrer);
    ASSERT_EQ(TheUntListe().GetCount(), vorher + 1);
    CUnt* neu = maske->GetAktUnt();
    ASSERT_NE(neu, nullptr);
    EXPECT_TRUE(neu->HasElement(m_Schule.k1a, 0));
    ASSERT_EQ(neu->m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(LineLe(*neu, 0), m_Schule.schmidt);
    EXPECT_EQ(LineLe(*neu, 1), m_Schule.maier);
}

// ---- the comparison of two periods ----

class UntLupeVergleichTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        UntMaskenZustandLeeren();
        perioden = std::make_unique<CVglPeriodenSchule>(m_Schule);
        maske = UntMaskeAnlegen(*m_Schule.k1a, false);
        ASSERT_NE(maske, nullptr);
        lupe = std::make_unique<CUntLupe>(*maske);
        lupe->show();
        maske->SetAktUnt(perioden->u1);
    }
    void TearDown() override
    {
        lupe.reset();
        UntMaskenZustandLeeren();
        perioden.reset();
        SchulTest::TearDown();
    }
    [[nodiscard]] int Farbe(grid::Zelle art, int zeile, int spalte) const
    {
        return lupe->Gitter().GetCellPropertyAt(art, zeile, spalte);
    }

    CHDoc doc;
    std::unique_ptr<CVglPeriodenSchule> perioden;
    CMaskeUnt* maske = nullptr;
    std::unique_ptr<CUntLupe> lupe;
};

TEST_F(UntLupeVergleichTest, EachLineIsFollowedByItsCopyWithTheDifferencesMarked)
{
    constexpr int hier = 0x0000FF;
    constexpr int dort = 0x00FF00;
    maske->SetVglFarben(hier, dort, true, true);
    maske->StartVergleich(1, false, false);
    maske->SetAktUnt(perioden->u1);
    lupe->Reload(0, 0);
    CVSFlexGridEx& g = lupe->Gitter();
    ASSERT_EQ(g.GetRows(), 3);
    EXPECT_EQ(g.GetTextMatrix(2, kLupeNummer), "*1");
    EXPECT_EQ(g.GetTextMatrix(2, kLupeRaum), "R102");
    // Only the room differs: as back colour, bold.
    EXPECT_EQ(Farbe(grid::Zelle::Hintergrund, 1, kLupeRaum), hier);
    EXPECT_EQ(Farbe(grid::Zelle::Hintergrund, 2, kLupeRaum), dort);
    EXPECT_NE(Farbe(grid::Zelle::Fett, 1, kLupeRaum), 0);
    EXPECT_NE(Farbe(grid::Zelle::Hintergrund, 1, kLupeLehrer), hier);
    EXPECT_EQ(Farbe(grid::Zelle::Fett, 1, kLupeLehrer), 0);
    EXPECT_EQ(g.GetEditable(), 0);
    // Only the own lines: all in the other period's colour.
    lupe->Reload(0, 1);
    ASSERT_EQ(g.GetRows(), 2);
    EXPECT_EQ(Farbe(grid::Zelle::Hintergrund, 1, kLupeLehrer), dort);
    // After the comparison no mark is left.
    maske->EndeVergleich();
    lupe->SetUnt(perioden->u1, 1);
    EXPECT_EQ(g.GetRows(), 3);
    EXPECT_NE(Farbe(grid::Zelle::Hintergrund, 1, kLupeRaum), hier);
    EXPECT_EQ(Farbe(grid::Zelle::Fett, 1, kLupeRaum), 0);
    EXPECT_EQ(g.GetEditable(), 2);
}

}  // namespace
