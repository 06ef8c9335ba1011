// The popup commands of a timetable layout and its element and date moves:
// the timetable of an element of the selected cell, fixing kind or element,
// following the current elements, switching by name, moving the shown
// range to a day and the edit check before lessons are dragged.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/koppschule.h"
#include "support/schuljahrschule.h"
#include "support/testenv.h"
#include "support/testflaeche.h"
#include "base/progmodus.h"
#include "base/zeichenmittel.h"
#include "document/hdocumgebung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "planning/raumlehrerdlg.h"
#include "planning/raumlehrerfenster.h"
#include "timetable/stp.h"
#include "timetable/stpfeld.h"
#include "timetable/stplayout.h"
#include "timetable/stpzeichnen.h"
#include "timetable/stpzelle.h"
#include "timetable/stpziehen.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Platziere;

int PopupSlot(int tag, int periode) { return TheZeitraster().GetStundenNr(tag, periode); }

int PopupTag(int ymd) { return testenv::Datum(ymd).GetTag(); }

class StpLayoutPopupTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        CZeichenMittel::Get().ClearFontCaches();
        CZeichenMittel::Get().SetZeichenKontext(nullptr);
        TheDaten().ClearAktElemente();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
    }
    void TearDown() override
    {
        TheDaten().m_bStpZiehen = true;
        TheDaten().ClearAktElemente();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        CProgModus::SetLightModus(false);
        SchuljahrSchulTest::TearDown();
    }

    // A field of the kind appended to the format's list for the kind.
    static void Feld(CStp::FeldListe& liste, char art, int y)
    {
        auto feld = std::make_unique<CStpFeld>(art);
        feld->m_nY = y;
        feld->m_nBreite = 50;
        liste.push_back(std::move(feld));
    }

    // The format laid out for the element, every cell visible and the cell
    // at (row, column) selected.
    static std::unique_ptr<CStpLayout> Plan(CStp& stp, CStpEl* element, int zeile = 1, int spalte = 1)
    {
        auto layout = std::make_unique<CStpLayout>(stp);
        layout->Build(stp);
        layout->m_pElement = element;
        layout->m_pListe = TheDaten().GetListe(element->m_cArt);
        layout->m_nKopfBreite = 100;
        layout->m_nKopfHoehe = 60;
        layout->m_nZellBreite = 200;
        layout->m_nZellHoehe = 100;
        layout->m_nSpaltenProSeite = layout->m_nSpaltenPassend = layout->m_nSpaltenTeil = layout->m_nSpalten;
        layout->m_nZeilenProSeite = layout->m_nZeilenPassend = layout->m_nZeilenTeil = layout->m_nZeilen;
        layout->Fill();
        layout->SetSelection(zeile, spalte);
        return layout;
    }

    static void Zeichne(CStpLayout& layout)
    {
        CTestFlaeche flaeche;
        CStpZeichner(layout.GetStp(), layout, flaeche).DrawStp();
    }

    static bool Frei(const CStpLayout& layout, int befehl) { return layout.GetBefehlsZustand(befehl).value().frei; }
    static bool Gesetzt(const CStpLayout& layout, int befehl) { return layout.GetBefehlsZustand(befehl).value().gesetzt; }
};

// ---- The timetable of an element of the selected cell ----------------------------

TEST_F(StpLayoutPopupTest, CellElementTakesTheClassOverTheRoomOfTheDrawnSelectedCell)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 1);
    Platziere(unt, 0, PopupSlot(2, 3));
    CStp stp('L', 1);
    Feld(stp.m_aLeFelder, 'R', 0);
    Feld(stp.m_aLeFelder, 'K', -30);
    auto layout = Plan(stp, m_Schule.hugo, 3, 2);
    // Nothing drawn yet: no partner, the command is off.
    EXPECT_FALSE(Frei(*layout, CStpLayout::kBefStundenStp));
    Zeichne(*layout);
    EXPECT_EQ(layout->m_apPartner[CStpLayout::kPartnerRaum], m_Schule.r101);
    EXPECT_EQ(layout->m_apPartner[CStpLayout::kPartnerKlasse], m_Schule.k1a);
    ASSERT_TRUE(Frei(*layout, CStpLayout::kBefStundenStp));

    EXPECT_TRUE(layout->Befehl(CStpLayout::kBefStundenStp));
    EXPECT_EQ(layout->m_pElement, m_Schule.k1a);
    EXPECT_EQ(layout->m_pListe, &Liste('K'));
    EXPECT_EQ(TheDaten().GetAktElement('K'), m_Schule.k1a);
    EXPECT_NE(layout->m_nNeuZeichnen & CStpLayout::kNeuKoepfe, 0);
    // The class's timetable fills with the class's lesson.
    layout->Fill();
    const CStpZelle* zelle = layout->GetCell(3, 2);
    ASSERT_NE(zelle, nullptr);
    EXPECT_EQ(zelle->m_apUnt, std::vector<CUnt*>{&unt});

    // An empty selected cell leaves no partner after the next drawing.
    layout->SetSelection(1, 1);
    Zeichne(*layout);
    EXPECT_FALSE(Frei(*layout, CStpLayout::kBefStundenStp));
}

TEST_F(StpLayoutPopupTest, OtherDataAndNextElementChangeWhatTheFieldsShow)
{
    CStp stp('K', 1);
    Feld(stp.m_aKlaFelder, 'F', 0);
    Feld(stp.m_aKlaFelder, 'L', -30);
    auto layout = Plan(stp, m_Schule.k1a);
    layout->Befehl(CStpLayout::kBefAndereDaten);
    // A class timetable never switches a field to classes.
    EXPECT_EQ(stp.m_aKlaFelder[0]->m_cArt, 'L');
    EXPECT_EQ(stp.m_aKlaFelder[1]->m_cArt, 'R');
    EXPECT_NE(layout->m_aKopfBits[0] & 0x01, 0);
    layout->Befehl(CStpLayout::kBefNaechstesEl);
    layout->Befehl(CStpLayout::kBefNaechstesEl);
    EXPECT_EQ(layout->m_nElementOffset, 2);
}

// ---- Fixing ----------------------------------------------------------------------------

TEST_F(StpLayoutPopupTest, FixingKindAndElement)
{
    struct Fall {
        char art;
        std::vector<int> befehle;
        int fixierung;
    };
    const std::vector<Fall> faelle{
        {'K', {CStpLayout::kBefArtFixiert}, 1},
        {'K', {CStpLayout::kBefArtFixiert, CStpLayout::kBefArtFixiert}, 0},
        {'K', {CStpLayout::kBefElementFixiert}, 2},
        // Element fixed twice returns to kind fixed, not to following.
        {'K', {CStpLayout::kBefElementFixiert, CStpLayout::kBefElementFixiert}, 1},
        {'K', {CStpLayout::kBefElementFixiert, CStpLayout::kBefArtFixiert}, 0},
        // A subject timetable stays kind-fixed.
        {'F', {CStpLayout::kBefArtFixiert, CStpLayout::kBefArtFixiert}, 1},
    };
    for (const Fall& fall : faelle) {
        CStp stp(fall.art, 1);
        auto layout = Plan(stp, m_Schule.k1a);
        for (const int befehl : fall.befehle) layout->Befehl(befehl);
        EXPECT_EQ(layout->m_nFixierung, fall.fixierung) << fall.art << fall.befehle.size();
        EXPECT_EQ(stp.m_nFixierung, fall.fixierung);
        EXPECT_EQ(Gesetzt(*layout, CStpLayout::kBefArtFixiert), fall.fixierung != 0);
        EXPECT_EQ(Gesetzt(*layout, CStpLayout::kBefElementFixiert), fall.fixierung == 2);
    }
}

TEST_F(StpLayoutPopupTest, FixingTheSelectedCellTogglesItsPlacements)
{
    CUnt& frei = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 1);
    CUnt& ganz = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 1);
    ganz.m_nFlags |= CUnt::kFixiert;
    Platziere(frei, 0, PopupSlot(1, 2));
    Platziere(ganz, 0, PopupSlot(1, 2));
    CStp stp('K', 1);
    auto layout = Plan(stp, m_Schule.k1a, 2, 1);
    ASSERT_TRUE(Frei(*layout, CStpLayout::kBefStundeFixieren));
    const auto fixiert = [](const CUnt& unt) { return (unt.GetStd(PopupSlot(1, 2))->m_nFlags & CUntStd::kFixiert) != 0; };
    // The first placement decides; a lesson fixed as a whole keeps its
    // placement as it is when fixing.
    ASSERT_EQ(layout->m_pSelZelle->m_apUnt.front(), &frei);
    layout->Befehl(CStpLayout::kBefStundeFixieren);
    EXPECT_TRUE(fixiert(frei));
    EXPECT_FALSE(fixiert(ganz));
    layout->Befehl(CStpLayout::kBefStundeFixieren);
    EXPECT_FALSE(fixiert(frei));
    // With the lesson fixed as a whole first, every placement is freed.
    std::swap(layout->m_pSelZelle->m_apUnt[0], layout->m_pSelZelle->m_apUnt[1]);
    frei.GetStd(PopupSlot(1, 2))->m_nFlags |= CUntStd::kFixiert;
    layout->Befehl(CStpLayout::kBefStundeFixieren);
    EXPECT_FALSE(fixiert(frei));
    EXPECT_FALSE(fixiert(ganz));

    // An empty cell offers neither fixing nor room assignment.
    layout->SetSelection(1, 1);
    EXPECT_FALSE(Frei(*layout, CStpLayout::kBefStundeFixieren));
    EXPECT_FALSE(Frei(*layout, CStpLayout::kBefRaumZuordnen));
}

TEST_F(StpLayoutPopupTest, RoomAssignmentOpensTheRoomWindowOnTheCellsLessonAndHour)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 2);
    Platziere(unt, 0, PopupSlot(1, 2));
    Platziere(unt, 1, PopupSlot(3, 4));
    CUnt& ohne = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 1);
    Platziere(ohne, 0, PopupSlot(2, 1));
    CStp stp('K', 1);
    auto layout = Plan(stp, m_Schule.k1a, 2, 1);
    ASSERT_EQ(layout->m_pSelZelle->m_apUnt.front(), &unt);
    ASSERT_TRUE(Frei(*layout, CStpLayout::kBefRaumZuordnen));
    layout->Befehl(CStpLayout::kBefRaumZuordnen);
    CPDlg& grid = *layout->GetZiehen()->pGrid;
    const CRaumZuordnungDlg* fenster = grid.GetRaumFenster().pRaum.get();
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->GetUnt(), &unt);
    EXPECT_EQ(fenster->GetStd(), unt.GetStd(PopupSlot(1, 2)));
    EXPECT_EQ(fenster->GetGrid(), layout->GetZiehen()->pGrid.get());
    // The open window follows the selected cell; a lesson without rooms
    // leaves it where it is, without a message.
    layout->SetSelection(4, 3);
    layout->RoomWindowFollowCell();
    EXPECT_EQ(grid.GetRaumFenster().pRaum->GetStd(), unt.GetStd(PopupSlot(3, 4)));
    layout->SetSelection(1, 2);
    ASSERT_EQ(layout->m_pSelZelle->m_apUnt.front(), &ohne);
    layout->RoomWindowFollowCell();
    EXPECT_EQ(grid.GetRaumFenster().pRaum->GetUnt(), &unt);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    // The command on that lesson says why nothing opens; the window goes
    // with the layout's grid.
    layout->Befehl(CStpLayout::kBefRaumZuordnen);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, MeldungText(10248));
    layout.reset();
}

TEST_F(StpLayoutPopupTest, MenuEntriesAndSettingsState)
{
    const auto befehle = [] {
        std::vector<int> ids;
        for (const auto& eintrag : CStpLayout::KontextMenueEintraege()) ids.push_back(eintrag.befehl);
        return ids;
    };
    EXPECT_EQ(befehle(), (std::vector<int>{31000, 31001, 31002, 31004, 31005, 31026, 31003, 31087, 31100, 31068}));
    CProgModus::SetLightModus(true);
    EXPECT_EQ(befehle(), (std::vector<int>{31001, 31004, 31005, 31026, 31087, 31100, 31068}));
    // The information display shows no popup menu.
    struct InfoUmgebung final : IHDocUmgebung {
        [[nodiscard]] bool IsInfoModus() const override { return true; }
    } info;
    IHDocUmgebung* vorher = SetHDocUmgebung(&info);
    EXPECT_TRUE(befehle().empty());
    SetHDocUmgebung(vorher);

    CStp stp('K', 1);
    auto layout = Plan(stp, m_Schule.k1a);
    EXPECT_TRUE(Frei(*layout, CStpLayout::kBefEinstellungen));
    stp.SetFlag(CStp::kVergleichsMarke, true);
    EXPECT_FALSE(Frei(*layout, CStpLayout::kBefEinstellungen));
    // The view's own commands are not the layout's.
    EXPECT_FALSE(layout->GetBefehlsZustand(CStpLayout::kBefNormalform).has_value());
    EXPECT_FALSE(layout->Befehl(CStpLayout::kBefHtmlKopieren));
}

// ---- Following and switching the shown element --------------------------------------

TEST_F(StpLayoutPopupTest, FollowingTheCurrentElementsByFixingMode)
{
    CStp stp('L', 1);
    auto layout = Plan(stp, m_Schule.hugo);
    CDaten& daten = TheDaten();
    daten.SetAktElement(m_Schule.maier);
    daten.SetAktElement(m_Schule.k1b);  // the newest

    // Kind fixed to teachers: the newer current class is passed over.
    layout->m_nFixierung = 1;
    EXPECT_EQ(layout->FollowAktElement(0), 0);
    EXPECT_EQ(layout->m_pElement, m_Schule.maier);
    EXPECT_EQ(layout->FollowAktElement(0), -1);
    EXPECT_EQ(layout->FollowAktElement(CStpLayout::kFolgenImmer), 0);
    // Element fixed: nothing follows.
    layout->m_nFixierung = 2;
    EXPECT_EQ(layout->FollowAktElement(CStpLayout::kFolgenImmer), -1);
    // Following: the newest current element of any timetable kind.
    layout->m_nFixierung = 0;
    EXPECT_EQ(layout->FollowAktElement(0), 0);
    EXPECT_EQ(layout->m_pElement, m_Schule.k1b);
    EXPECT_EQ(layout->m_pListe, &Liste('K'));
}

TEST_F(StpLayoutPopupTest, ShowingAnElementByName)
{
    CStp stp('L', 1);
    auto layout = Plan(stp, m_Schule.hugo);
    EXPECT_EQ(layout->ShowElementByName("Hugo", 0), 1);
    EXPECT_EQ(layout->ShowElementByName("gibtsnicht", 0), 0);
    EXPECT_EQ(layout->m_pElement, m_Schule.hugo);
    // Only the shown kind with the flag; other kinds otherwise.
    EXPECT_EQ(layout->ShowElementByName("R101", CStpLayout::kNurGezeigteArt), 0);
    EXPECT_EQ(layout->ShowElementByName("R101", 0), 1);
    EXPECT_EQ(layout->m_pElement, m_Schule.r101);
    EXPECT_EQ(layout->m_pListe, &Liste('R'));
    EXPECT_EQ(TheDaten().GetAktElement('R'), m_Schule.r101);
}

// ---- Dates --------------------------------------------------------------------------------

TEST_F(StpLayoutPopupTest, MovingTheShownRangeToADay)
{
    CStp stp('K', 1);
    auto layout = Plan(stp, m_Schule.k1a);
    // Monday to Friday of the third school week, moved to a Wednesday.
    layout->SetZeitraum(PopupTag(20240916), PopupTag(20240920));
    EXPECT_EQ(layout->GoToDate(PopupTag(20241009)), 1);
    EXPECT_EQ(layout->m_nVonTag, PopupTag(20241007));
    EXPECT_EQ(layout->m_nBisTag, PopupTag(20241011));
    EXPECT_EQ(stp.m_nVonTag, PopupTag(20241007));
    // The shown first day again: nothing changes.
    EXPECT_EQ(layout->GoToDate(PopupTag(20241007)), 0);
    // Outside the school year: nothing moves, but the answer is 1.
    EXPECT_EQ(layout->GoToDate(PopupTag(20250801)), 1);
    EXPECT_EQ(layout->m_nVonTag, PopupTag(20241007));
    // A range ending more than a week after the last school week's start
    // moves back a week (the school year ends on Monday, 30 June).
    layout->SetZeitraum(PopupTag(20240916), PopupTag(20240929));
    EXPECT_EQ(layout->GoToDate(PopupTag(20250630)), 1);
    EXPECT_EQ(layout->m_nVonTag, PopupTag(20250623));
    EXPECT_EQ(layout->m_nBisTag, PopupTag(20250706));
    // A range starting on a Tuesday keeps its weekday only while it is
    // shorter than the week's school days.
    layout->SetZeitraum(PopupTag(20240917), PopupTag(20240919));
    EXPECT_EQ(layout->GoToDate(PopupTag(20241010)), 1);
    EXPECT_EQ(layout->m_nVonTag, PopupTag(20241008));
    EXPECT_EQ(layout->m_nBisTag, PopupTag(20241010));
}

TEST_F(StpLayoutPopupTest, TheFirstDayToShowFollowsTheCurrentDayByWholeWeeks)
{
    CStp stp('K', 1);
    auto layout = Plan(stp, m_Schule.k1a);
    layout->SetZeitraum(PopupTag(20240916), PopupTag(20240920));
    // (current day, first day shown): inside stays, after moves on by whole
    // weeks, before moves back by whole weeks.
    const std::vector<std::pair<int, int>> faelle{
        {20240918, 20240916}, {20240920, 20240916}, {20240921, 20240923}, {20240925, 20240923},
        {20241009, 20241007}, {20240910, 20240909}, {20240901, 20240902}, {20240916, 20240916},
    };
    for (const auto& [heute, erster] : faelle) {
        EXPECT_EQ(layout->FirstDayForDate(PopupTag(heute)), PopupTag(erster)) << heute;
    }
    // A one-day format shows the day itself.
    stp.m_nOption2 = 1;
    EXPECT_EQ(layout->FirstDayForDate(PopupTag(20240925)), PopupTag(20240925));
}

TEST_F(StpLayoutPopupTest, DateTextsBeforeAndAfterTheSchoolYear)
{
    CStp stp('K', 1);
    auto layout = Plan(stp, m_Schule.k1a);
    EXPECT_EQ(layout->GetDateText(PopupTag(20240830)), "Vor Schulbeginn");
    EXPECT_EQ(layout->GetDateText(PopupTag(20250701)), "Nach Schulende");
    EXPECT_EQ(layout->GetDateText(PopupTag(20241008)), "");
}

TEST_F(StpLayoutPopupTest, SelectedDayTextOnlyForAShownWeek)
{
    CStp jahr('K', 1);
    jahr.m_nVonTag = PopupTag(20240902);
    jahr.m_nBisTag = PopupTag(20250630);
    EXPECT_EQ(Plan(jahr, m_Schule.k1a, 3, 2)->GetSelectedDayText(), "");
    CStp woche('K', 1);
    woche.m_nVonTag = PopupTag(20240916);
    woche.m_nBisTag = PopupTag(20240922);
    auto layout = Plan(woche, m_Schule.k1a, 3, 2);
    const std::string text = layout->GetSelectedDayText();
    // The slot's label, then Tuesday's date.
    EXPECT_EQ(text, TheZeitraster().GetStunde(PopupSlot(2, 3))->m_strName + " 17.9.24");
}

TEST_F(StpLayoutPopupTest, TablePositionsFollowTheHtmlTable)
{
    CStp stp('K', 1);
    auto layout = Plan(stp, m_Schule.k1a);
    EXPECT_EQ(layout->GetTabellenZeile(2), 3);
    EXPECT_EQ(layout->GetTabellenSpalte(2), 3);
    // A marked lesson outside HTML changes nothing.
    stp.SetFlag(CStp::kMarkierte, true);
    EXPECT_EQ(layout->GetZeilenFaktor(0), 1);
    EXPECT_EQ(layout->GetTabellenZeile(2), 3);
    // While HTML is written time runs down in two table rows a period, and
    // the heading takes two columns; flag 2 asks for the single count.
    layout->m_nFlags |= CStpLayout::kHtml;
    EXPECT_EQ(layout->GetZeilenFaktor(0), 2);
    EXPECT_EQ(layout->GetZeilenFaktor(2), 1);
    EXPECT_EQ(layout->GetKopfZeilen(0), 1);
    EXPECT_EQ(layout->GetTabellenZeile(1), 2);
    EXPECT_EQ(layout->GetTabellenZeile(2), 4);
    EXPECT_EQ(layout->GetTabellenSpalte(2), 4);

    // Time across: two table columns a period and a heading line more at
    // the top, none in a block gap.
    CStp quer('K', 10);
    auto querLayout = Plan(quer, m_Schule.k1a);
    quer.SetFlag(CStp::kMarkierte, true);
    querLayout->m_nFlags |= CStpLayout::kHtml;
    EXPECT_EQ(querLayout->GetZeilenFaktor(0), 1);
    EXPECT_EQ(querLayout->GetKopfZeilen(0), 2);
    EXPECT_EQ(querLayout->GetKopfZeilen(1), 1);
    EXPECT_EQ(querLayout->GetTabellenSpalte(1), 2);
    EXPECT_EQ(querLayout->GetTabellenSpalte(2), 4);
    EXPECT_EQ(querLayout->GetTabellenZeile(2), 4);
}

// ---- The edit check before a drag ----------------------------------------------------------

TEST_F(StpLayoutPopupTest, EditCheckRefusesAndOffersTheWholeYear)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 1);
    CStp stp('K', 1);
    stp.m_nVonTag = PopupTag(20240902);
    stp.m_nBisTag = PopupTag(20250630);
    auto layout = Plan(stp, m_Schule.k1a);
    CRecordingSink& boxen = testenv::Meldungen();
    // The whole school year: allowed without a word.
    EXPECT_EQ(layout->CheckModify(CStpLayout::kPruefenMitMeldung, &unt), 1);
    EXPECT_TRUE(boxen.boxes.empty());

    // Drag and drop switched off: refused, told only when asked to.
    TheDaten().m_bStpZiehen = false;
    EXPECT_EQ(layout->CheckModify(0, &unt), 0);
    EXPECT_TRUE(boxen.boxes.empty());
    EXPECT_EQ(layout->CheckModify(CStpLayout::kPruefenMitMeldung, &unt), 0);
    ASSERT_EQ(boxen.boxes.size(), 1U);
    EXPECT_NE(boxen.boxes[0].text.find("Drag & Drop unzulässig"), std::string::npos);
    EXPECT_TRUE(layout->m_bEditVerweigert);
    TheDaten().m_bStpZiehen = true;
    boxen.Clear();

    // One week shown: the question; No keeps the week, Yes widens the format.
    layout->SetZeitraum(PopupTag(20241007), PopupTag(20241013));
    boxen.antwort = IDNO;
    EXPECT_EQ(layout->CheckModify(CStpLayout::kPruefenMitMeldung, &unt), 0);
    ASSERT_EQ(boxen.boxes.size(), 1U);
    EXPECT_NE(boxen.boxes[0].text.find("GANZES SCHULJAHR"), std::string::npos);
    EXPECT_NE(boxen.boxes[0].text.find("Soll auf ganzes Schuljahr"), std::string::npos);
    EXPECT_EQ(layout->m_nVonTag, PopupTag(20241007));
    boxen.antwort = IDYES;
    EXPECT_EQ(layout->CheckModify(CStpLayout::kPruefenMitMeldung, &unt), 0);
    EXPECT_LE(layout->m_nVonTag, PopupTag(20240902));
    EXPECT_GE(layout->m_nBisTag, PopupTag(20250630));
    // The next try succeeds.
    EXPECT_EQ(layout->CheckModify(CStpLayout::kPruefenMitMeldung, &unt), 1);
    EXPECT_FALSE(layout->m_bEditVerweigert);
}

}  // namespace
