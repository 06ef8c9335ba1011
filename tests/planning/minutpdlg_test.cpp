// The minute planning grid: the minute axis, the free spans of the lesson
// row, the spans of an element row, the texts of the records, storing with
// the element checks, dragging, the five-minute steps, and the values of
// the minute-lesson dialog.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/minuteneinstellungen.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zeitspannen.h"
#include "planning/minutpdlg.h"
#include "planning/minutstp.h"
#include "planning/minutstundewerte.h"
#include "planning/planbefehle.h"
#include "planning/planhist.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

constexpr int Uhr(int stunde, int minute) { return stunde * 60 + minute; }

class MinutPDlgTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        ThePlanListen().Clear();
        CMinutStp::SetMinutenModus(true);
        TheMinutenEinstellungen().m_nStdLaenge = 45;
        // The fixture's week: 5 days of 6 periods; every day 8.00 to 16.00.
        for (int tag = 1; tag <= 5; ++tag) TheZeitraster().m_aTage[static_cast<std::size_t>(tag)].m_aBereich = {480, 960, 0, 0};
        fenster = std::make_unique<CPDlgFenster>("Pm", 'Q');
        fenster->SetDefaults(CPDlgFenster::kMinutenDialog);
    }
    void TearDown() override
    {
        SetMinutStundeDialog({});
        ThePlanListen().Clear();
        CMinutStp::SetMinutenModus(false);
        testenv::Meldungen().antwort = IDOK;
        fenster.reset();
        SchulTest::TearDown();
    }

    // A lesson of the class and teacher (Hugo unless given).
    CUnt& Neu(int nummer, CKla* kla, CLe* le = nullptr)
    {
        return koppschule::NeuerUnt(nummer, {{m_Schule.de, {kla}, le != nullptr ? le : m_Schule.hugo}});
    }
    // Lesson 1 (teacher Hugo) and lesson 2 (teacher Maier) of class 1a, each
    // placed for 45 minutes.
    std::pair<CUnt*, CUnt*> ZweiUnt(int tag1, int beginn1, int tag2, int beginn2)
    {
        CUnt& erste = Neu(1, m_Schule.k1a);
        CUnt& zweite = Neu(2, m_Schule.k1a, m_Schule.maier);
        Setze(erste, tag1, beginn1, 45);
        Setze(zweite, tag2, beginn2, 45);
        return {&erste, &zweite};
    }
    static CUntStd* Setze(CUnt& unt, int tag, int beginn, int laenge)
    {
        CMinutStp& minut = TheMinutStp();
        minut.m_pUnt = &unt;
        return minut.NewMinutStd(tag, beginn, laenge, 2);
    }
    static int ZeileVon(const CPDlg& grid, const CElement* element)
    {
        for (int i = CPDlg::kErsteDatenZeile; i < grid.GetZeilenBenutzt(); ++i) {
            if (grid.Zeile(i).pElement == element) return i;
        }
        return -1;
    }
    // The records of a row on a day: marks, start and length.
    static std::vector<std::string> Spannen(const CPDlgMinut& grid, int zeile, int tag)
    {
        std::vector<std::string> ergebnis;
        const CZrTagDef* def = TheZeitraster().GetTagDef(tag);
        for (int slot = def->m_nErsteStunde; slot <= def->m_nLetzteStunde; ++slot) {
            const CPDlgFeld& feld = grid.Feld(zeile, slot);
            if (feld.nMinLaenge == 0 && feld.aMarken[0] == ' ' && feld.apUnt.empty()) continue;
            std::string text{feld.aMarken[0], feld.aMarken[1]};
            text += " " + std::to_string(feld.nMinBeginn) + "+" + std::to_string(feld.nMinLaenge);
            if (!feld.apUnt.empty()) text += " U" + std::to_string(feld.GetErsteUnt()->m_nNummer);
            ergebnis.push_back(text);
        }
        return ergebnis;
    }
    static void Sperre(CElement& element, int tag, int beginn, int laenge)
    {
        if (element.m_pZeitSpannen == nullptr) element.m_pZeitSpannen = std::make_unique<CZeitSpannen>();
        element.m_pZeitSpannen->m_aSpannen.push_back(
            {static_cast<std::uint16_t>(tag), static_cast<std::uint16_t>(beginn), static_cast<std::uint16_t>(laenge)});
    }

    std::unique_ptr<CPDlgFenster> fenster;
};

TEST_F(MinutPDlgTest, TheAxisLaysTheDaysOutInColumnsOfFiveMinutes)
{
    CPDlgMinut grid(*fenster);
    int spalten = 0;
    int feste = 0;
    int erste = 0;
    grid.GetGridSize(spalten, feste, erste);
    EXPECT_EQ(spalten, 5 * 480 / 5 + 2);
    EXPECT_EQ(grid.SpalteVonZeit(1, Uhr(8, 0)), 2);
    EXPECT_EQ(grid.SpalteVonZeit(2, Uhr(8, 10)), 2 + 96 + 2);
    struct Fall {
        int spalte;
        int tag;
        int minute;
    };
    for (const Fall& f : {Fall{0, 1, 480}, Fall{2, 1, 480}, Fall{3, 1, 485}, Fall{98, 1, 960}, Fall{99, 2, 485},
                          Fall{482, 5, 960}}) {
        int tag = 0;
        int minute = 0;
        ASSERT_TRUE(grid.ZeitVonSpalte(f.spalte, tag, minute)) << f.spalte;
        EXPECT_EQ(tag, f.tag) << f.spalte;
        EXPECT_EQ(minute, f.minute) << f.spalte;
    }
    int tag = 0;
    int minute = 0;
    EXPECT_FALSE(grid.ZeitVonSpalte(483, tag, minute));
    EXPECT_EQ(MinutenBreite(4, 6), 15);
    EXPECT_EQ(MinutenBreite(6, 4), 0);

    // A period range of the window leaves the minute grid every slot; the
    // window's time range narrows every day.
    fenster->m_Einstellungen.nErstePeriode = 2;
    fenster->m_Einstellungen.nLetztePeriode = 3;
    grid.BuildSlots();
    EXPECT_EQ(grid.GetPeriodenSpalten(), 30);
    fenster->m_Einstellungen.nErsteMinute = Uhr(9, 0);
    fenster->m_Einstellungen.nLetzteMinute = Uhr(12, 0);
    grid.BuildModell();
    EXPECT_EQ(grid.Modell().GetGesamt(), 5 * 180);
    EXPECT_EQ(grid.SpalteVonZeit(2, Uhr(9, 0)), 2 + 36);
}

TEST_F(MinutPDlgTest, CuttingSplitsAFreeSpanAndDropsRestsUnderThreeMinutes)
{
    struct Fall {
        int von;
        int bis;
        std::vector<std::pair<int, int>> frei;
    };
    for (const Fall& f : {Fall{600, 660, {{480, 600}, {660, 960}}}, Fall{482, 600, {{600, 960}}},
                          Fall{600, 958, {{480, 600}}}, Fall{400, 500, {{500, 960}}}, Fall{470, 1000, {}}}) {
        CSpannenArray liste;
        liste.Anhaengen({1, 0, 480, 960});
        liste.Anhaengen({2, 480, 480, 960});
        liste.CutFreeSpan(1, f.von, f.bis);
        std::vector<std::pair<int, int>> tag1;
        for (const CFreieSpanne& s : liste.Spannen()) {
            if (s.nTag == 1) {
                tag1.emplace_back(s.nBeginn, s.nEnde);
                EXPECT_EQ(s.nAchse, s.nBeginn - 480);
            }
        }
        EXPECT_EQ(tag1, f.frei) << f.von << "-" << f.bis;
        EXPECT_EQ(liste.Spannen().back().nTag, 2);  // the other day stays whole
    }
}

TEST_F(MinutPDlgTest, TheLessonRowShowsFreeSpansAndTheLessonsOwnPlacements)
{
    CUnt& andere = Neu(1, m_Schule.k1a, m_Schule.maier);
    CUnt& unt = koppschule::NeuerUnt(2, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}});
    Setze(andere, 1, Uhr(10, 0), 60);
    Setze(unt, 3, Uhr(9, 0), 45);
    Sperre(*m_Schule.hugo, 2, Uhr(7, 0), 300);  // reaches before the day: cut all the same
    // On Thursday neither the lesson's room nor its alternative is free.
    Sperre(*m_Schule.r101, 4, Uhr(8, 0), 480);
    Sperre(*m_Schule.r102, 4, Uhr(8, 0), 480);
    CPDlgMinut grid(*fenster);
    grid.SetUnt(&unt, 0);
    EXPECT_EQ(Spannen(grid, 2, 1), (std::vector<std::string>{"!! 480+120", "!! 660+300"}));
    EXPECT_EQ(Spannen(grid, 2, 2), (std::vector<std::string>{"!! 720+240"}));
    EXPECT_EQ(Spannen(grid, 2, 3), (std::vector<std::string>{"!! 480+60", "++ 540+45", "!! 585+375"}));
    EXPECT_EQ(grid.Zeile(2).strName, "2");
    // The class row: the other lesson's span with the gaps around it.
    const int klasse = ZeileVon(grid, m_Schule.k1a);
    // Every empty record after it stands for the rest of the day.
    const std::vector<std::string> montag = Spannen(grid, klasse, 1);
    ASSERT_EQ(montag.size(), 6U);
    EXPECT_EQ(montag[0], "   600+60 U1");
    EXPECT_EQ(montag[1], "   660+300");
    const CPDlgFeld& feld = grid.Feld(klasse, 1);
    EXPECT_EQ(feld.nLueckeVor, 120);
    EXPECT_EQ(feld.nLueckeNach, 300);
    EXPECT_EQ(feld.nAchse, 120);
    // Painted: the span's columns carry its text, the blocked span its mark.
    const int spalte = grid.SpalteVonZeit(1, Uhr(10, 30));
    EXPECT_EQ(grid.GetMinutZelle(klasse, spalte).strText, "   Maier     1 Mo");
    EXPECT_EQ(grid.GetMinutZelle(ZeileVon(grid, m_Schule.hugo), grid.SpalteVonZeit(2, Uhr(11, 55))).strText,
              CPDlgMinut::kSperrText);
    EXPECT_EQ(grid.GetMinutZelle(ZeileVon(grid, m_Schule.hugo), grid.SpalteVonZeit(2, Uhr(12, 0))).strText, "");
    EXPECT_EQ(grid.GetMinutZelle(2, grid.SpalteVonZeit(1, Uhr(8, 0))).nHintergrund, grid.m_nFreiFarbe);
    EXPECT_EQ(grid.GetMinutZelle(2, grid.SpalteVonZeit(4, Uhr(8, 0))).nHintergrund, CPDlgMinut::kKeinRaumFarbe);
    EXPECT_EQ(grid.GetMinutZelle(2, grid.SpalteVonZeit(1, Uhr(8, 0))).strText, "!! 2.00 !!");
    // A grid cell finds its record: a single lesson's record reaches over
    // the gaps around it.
    EXPECT_EQ(grid.CellToSlot(klasse, spalte), 1);
    EXPECT_EQ(grid.CellToSlot(klasse, grid.SpalteVonZeit(1, Uhr(9, 0))), 1);
    EXPECT_EQ(grid.CellToSlot(klasse, grid.SpalteVonZeit(2, Uhr(9, 0))), 7);
    ASSERT_TRUE(grid.GotoCell(klasse, grid.SpalteVonZeit(1, Uhr(9, 0)), 0));
    EXPECT_TRUE(grid.IstLeereZelle());
    ASSERT_TRUE(grid.GotoCell(klasse, spalte, 0));
    EXPECT_FALSE(grid.IstLeereZelle());
}

TEST_F(MinutPDlgTest, RecordTextsShortenWithTheSpan)
{
    CPDlgMinut grid(*fenster);
    CPDlgZeile zeile;
    struct Fall {
        char marke;
        int laenge;
        const char* text;
    };
    for (const Fall& f : {Fall{'!', 35, "!!!"}, Fall{'!', 45, "!!0.45!!"}, Fall{'!', 90, "!! 1.30 !!"},
                          Fall{'+', 45, "+++"}, Fall{'+', 55, "+0.55+"}, Fall{'+', 70, "++1.10++"},
                          Fall{'+', 80, "++ 1.20 ++"}, Fall{' ', 80, ""}}) {
        CPDlgFeld feld;
        feld.aMarken = {f.marke, f.marke, ' '};
        feld.nMinLaenge = static_cast<std::uint16_t>(f.laenge);
        EXPECT_EQ(grid.MinutenFeldText(zeile, feld), f.text) << f.marke << f.laenge;
    }
}

TEST_F(MinutPDlgTest, StoringChecksTheDayAndAsksOrTakesCollidingLessonsOut)
{
    CUnt& andere = Neu(1, m_Schule.k1a, m_Schule.maier);
    CUnt& unt = Neu(2, m_Schule.k1a);
    Setze(andere, 1, Uhr(10, 0), 60);
    CPDlgMinut grid(*fenster);
    CPDlgBefehle befehle(grid);
    grid.SetBefehle(&befehle);
    grid.SetUnt(&unt, 0);

    EXPECT_EQ(grid.StoreMinutUnt(unt, 1, Uhr(15, 30), 45, 0), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Zeit nicht im Tagesbereich"), std::string::npos);

    // Cancel at the question: nothing changes.
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDCANCEL;
    EXPECT_EQ(grid.StoreMinutUnt(unt, 1, Uhr(10, 30), 45, 0), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Element nicht frei"), std::string::npos);
    EXPECT_EQ(unt.m_pMinStd == nullptr ? 0 : unt.m_pMinStd->GetAnzahl(), 0);
    EXPECT_EQ(andere.m_pMinStd->GetAnzahl(), 1);

    // Confirmed: the other lesson goes, the new one is entered with a history entry.
    testenv::Meldungen().antwort = IDOK;
    EXPECT_EQ(grid.StoreMinutUnt(unt, 1, Uhr(10, 30), 45, 0), 1);
    EXPECT_EQ(andere.m_pMinStd->GetAnzahl(), 0);
    ASSERT_EQ(unt.m_pMinStd->GetAnzahl(), 1);
    EXPECT_EQ(MinutStdBeginn(*unt.m_pMinStd->GetAt(0)), Uhr(10, 30));
    EXPECT_EQ(m_Schule.k1a->m_aSlots[1].m_pUnt, &unt);
    const auto& hist = ThePlanListen().m_apHist;
    ASSERT_GE(hist.size(), 2U);
    EXPECT_EQ(hist[0]->m_nFlags, CPlanHistEintrag::kVerplant);
    EXPECT_EQ(hist[0]->m_pUnt, &unt);
    EXPECT_EQ(hist[1]->m_pUnt, &andere);

    // Class collisions allowed: both stay, no question.
    Setze(andere, 2, Uhr(8, 0), 45);
    testenv::Meldungen().Clear();
    EXPECT_EQ(grid.StoreMinutUnt(unt, 2, Uhr(8, 15), 45, CMinutStundeWerte::kKlassenKollision), 1);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(andere.m_pMinStd->GetAnzahl(), 1);

    // A blocked span of the teacher asks its own question.
    Sperre(*m_Schule.hugo, 3, Uhr(12, 0), 60);
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDCANCEL;
    EXPECT_EQ(grid.StoreMinutUnt(unt, 3, Uhr(12, 30), 45, 0), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Element gesperrt"), std::string::npos);
}

TEST_F(MinutPDlgTest, FiveMinuteStepsMoveTheCurrentPlacementWithinTheDay)
{
    CUnt& unt = Neu(1, m_Schule.k1a);
    CUnt& nachbar = Neu(2, m_Schule.k1a, m_Schule.maier);
    CUntStd* std = Setze(unt, 1, Uhr(8, 0), 45);
    Setze(nachbar, 1, Uhr(8, 45), 45);
    CPDlgMinut grid(*fenster);
    CPDlgBefehle befehle(grid);
    grid.SetBefehle(&befehle);
    grid.SetUnt(&unt, 0);
    const int klasse = ZeileVon(grid, m_Schule.k1a);

    // Without a lesson at the current cell.
    ASSERT_TRUE(grid.GotoCell(2, 5, 0));
    EXPECT_TRUE(befehle.Ausfuehren(31024));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Eine Minut-Stunde muss"), std::string::npos);

    // Earlier at the day's first minute: refused without a message.
    testenv::Meldungen().Clear();
    ASSERT_TRUE(grid.GotoCell(klasse, grid.SpalteVonZeit(1, Uhr(8, 20)), 0));
    EXPECT_EQ(grid.CheckMinutShift(-1), 1);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // Longer into the neighbour: asked, then the neighbour is taken out.
    EXPECT_TRUE(befehle.Ausfuehren(31022));
    EXPECT_EQ(MinutStdLaenge(*std), 50);
    EXPECT_EQ(nachbar.m_pMinStd->GetAnzahl(), 0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);

    // Later, then shorter: start 8.05, length 45; the class's slot follows.
    ASSERT_TRUE(grid.GotoCell(klasse, grid.SpalteVonZeit(1, Uhr(8, 20)), 0));
    EXPECT_TRUE(befehle.Ausfuehren(31024));
    ASSERT_TRUE(grid.GotoCell(klasse, grid.SpalteVonZeit(1, Uhr(8, 30)), 0));
    EXPECT_TRUE(befehle.Ausfuehren(31023));
    EXPECT_EQ(MinutStdBeginn(*std), Uhr(8, 5));
    EXPECT_EQ(MinutStdLaenge(*std), 45);
    EXPECT_EQ(m_Schule.k1a->m_aSlots[1].GetBeginn(), Uhr(8, 5));
    EXPECT_EQ(m_Schule.k1a->m_aSlots[1].m_nLaenge, 45);
    // Each step is a removal and a placement that undo together.
    const auto& hist = ThePlanListen().m_apHist;
    ASSERT_GE(hist.size(), 2U);
    EXPECT_EQ(hist[0]->m_nFlags, CPlanHistEintrag::kVerplant | CPlanHistEintrag::kPaar);
    EXPECT_EQ(hist[1]->m_nFlags, CPlanHistEintrag::kEntplant);

    // A placement of five minutes is not made shorter.
    std->m_nLaenge = 1;
    grid.Refresh();
    ASSERT_TRUE(grid.GotoCell(klasse, grid.SpalteVonZeit(1, Uhr(8, 5)), 0));
    EXPECT_EQ(grid.CheckMinutShift(0), 0);
    grid.ShiftMinutUnt(0, -1);
    EXPECT_EQ(MinutStdLaenge(*std), 5);
}

TEST_F(MinutPDlgTest, AStepRightAfterPlacingReplacesThePlacementsHistoryEntry)
{
    CUnt& unt = Neu(1, m_Schule.k1a);
    CPDlgMinut grid(*fenster);
    grid.SetUnt(&unt, 0);
    ASSERT_EQ(grid.StoreMinutUnt(unt, 1, Uhr(9, 0), 45, 0), 1);
    const int klasse = ZeileVon(grid, m_Schule.k1a);
    ASSERT_TRUE(grid.GotoCell(klasse, grid.SpalteVonZeit(1, Uhr(9, 20)), 0));
    ASSERT_EQ(grid.CheckMinutShift(1), 0);
    grid.ShiftMinutUnt(1, 0);
    const auto& hist = ThePlanListen().m_apHist;
    ASSERT_EQ(hist.size(), 1U);
    EXPECT_EQ(hist[0]->m_nFlags, CPlanHistEintrag::kVerplant);
    EXPECT_EQ(hist[0]->m_nBeginn, untsatz::MinutenZuSchritten(Uhr(9, 5)));
}

TEST_F(MinutPDlgTest, DraggingNearTheDaysEndEndsTheLessonThereAndTheDropStoresIt)
{
    CUnt& unt = Neu(1, m_Schule.k1a);
    Setze(unt, 1, Uhr(9, 0), 45);
    CPDlgMinut grid(*fenster);
    grid.SetUnt(&unt, 0);
    const int klasse = ZeileVon(grid, m_Schule.k1a);
    ASSERT_TRUE(grid.GotoCell(klasse, grid.SpalteVonZeit(1, Uhr(9, 20)), 0));
    ASSERT_TRUE(grid.OnMouseDown(klasse, grid.SpalteVonZeit(1, Uhr(9, 20)), 0, 0, 0, 0));
    grid.ExtendSelection();
    ASSERT_TRUE(grid.IstZeichnend());
    // 20 minutes before the end of Tuesday: the target moves 5 columns left.
    const int spalte = grid.SpalteVonZeit(2, Uhr(15, 40));
    grid.OnMouseMove(klasse, spalte, 0);
    EXPECT_EQ(grid.GetZielSpalte(), spalte - 5);
    EXPECT_EQ(grid.GetDropEnde(), spalte + 3);

    int gefragt = 0;
    SetMinutStundeDialog([&gefragt](CMinutStundeWerte& werte) {
        ++gefragt;
        EXPECT_EQ(werte.m_nTag, 2);
        EXPECT_EQ(werte.m_nBeginn, Uhr(15, 15));
        EXPECT_EQ(werte.m_nLaenge, 45);
        return true;
    });
    grid.OnMouseUp(klasse, spalte);
    EXPECT_EQ(gefragt, 1);
    EXPECT_FALSE(grid.IstZeichnend());
    ASSERT_EQ(unt.m_pMinStd->GetAnzahl(), 1);
    EXPECT_EQ(unt.m_pMinStd->GetAt(0)->m_nTag, 2);
    EXPECT_EQ(MinutStdBeginn(*unt.m_pMinStd->GetAt(0)), Uhr(15, 15));
    EXPECT_EQ(m_Schule.k1a->m_aSlots[1].m_pUnt, nullptr);
}

TEST_F(MinutPDlgTest, ARefusedDropPutsTheDraggedPlacementBack)
{
    auto [pUnt, pAndere] = ZweiUnt(1, Uhr(9, 0), 2, Uhr(10, 0));
    CUnt& unt = *pUnt;
    CUnt& andere = *pAndere;
    CPDlgMinut grid(*fenster);
    grid.SetUnt(&unt, 0);
    const int klasse = ZeileVon(grid, m_Schule.k1a);
    ASSERT_TRUE(grid.GotoCell(klasse, grid.SpalteVonZeit(1, Uhr(9, 20)), 0));
    ASSERT_TRUE(grid.OnMouseDown(klasse, grid.SpalteVonZeit(1, Uhr(9, 20)), 0, 0, 0, 0));
    grid.ExtendSelection();
    grid.OnMouseMove(klasse, grid.SpalteVonZeit(2, Uhr(10, 0)), 0);
    SetMinutStundeDialog([](CMinutStundeWerte&) { return true; });
    testenv::Meldungen().antwort = IDCANCEL;
    grid.OnMouseUp(klasse, grid.SpalteVonZeit(2, Uhr(10, 0)));
    ASSERT_EQ(unt.m_pMinStd->GetAnzahl(), 1);
    EXPECT_EQ(unt.m_pMinStd->GetAt(0)->m_nTag, 1);
    EXPECT_EQ(MinutStdBeginn(*unt.m_pMinStd->GetAt(0)), Uhr(9, 0));
    EXPECT_EQ(m_Schule.k1a->m_aSlots[1].m_pUnt, &unt);
    EXPECT_EQ(andere.m_pMinStd->GetAnzahl(), 1);
}

TEST_F(MinutPDlgTest, PlacingTheLessonRefusesZeroPeriodsAndZeroTimes)
{
    CUnt& unt = Neu(1, m_Schule.k1a);
    CPDlgMinut grid(*fenster);
    grid.SetUnt(&unt, 0);
    SetMinutStundeDialog([](CMinutStundeWerte& werte) {
        werte.m_nLaenge = 0;
        return true;
    });
    grid.PlanSelectedUnt();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Beginnzeit oder Dauer ist Null"), std::string::npos);

    testenv::Meldungen().Clear();
    SetMinutStundeDialog([](CMinutStundeWerte& werte) {
        werte.m_bKlassenKollision = true;
        return true;
    });
    grid.PlanSelectedUnt();  // the proposal: the first free span of Monday, 45 minutes
    EXPECT_EQ(LetzteMinutStundeFlags(), CMinutStundeWerte::kKlassenKollision);
    ASSERT_EQ(unt.m_pMinStd->GetAnzahl(), 1);
    EXPECT_EQ(MinutStdBeginn(*unt.m_pMinStd->GetAt(0)), Uhr(8, 0));
    EXPECT_EQ(MinutStdLaenge(*unt.m_pMinStd->GetAt(0)), 45);

    unt.m_nStunden = 0;
    testenv::Meldungen().Clear();
    grid.PlanSelectedUnt();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Stundenzahl des Unterrichtes"), std::string::npos);
}

TEST_F(MinutPDlgTest, TheDialogProposesTheBestFreeSpanAndKeepsEntriesInTheDay)
{
    const std::vector<CMinutFrei> frei{{480, 30}, {600, 120}};
    EXPECT_EQ(CMinutStundeWerte::WaehleFreieSpannen(frei, 480, 45), (std::vector<CMinutFrei>{{600, 120}, {480, 30}}));
    CMinutStundeWerte werte;
    werte.m_nTag = 1;
    ASSERT_TRUE(werte.Oeffnen(frei, 480, 45));
    EXPECT_EQ(werte.m_nBeginn, 600);
    EXPECT_EQ(werte.m_nLaenge, 45);
    EXPECT_EQ(werte.FreiText(0, 0), "10.00");
    EXPECT_EQ(werte.FreiText(1, 2), "8.30");
    EXPECT_EQ(werte.FreiText(2, 0), "");

    werte.m_nBeginn = Uhr(15, 0);
    for (int i = 0; i < 10; ++i) werte.StartSchritt(1);
    EXPECT_EQ(werte.StartText(), "15.15");
    for (int i = 0; i < 20; ++i) werte.LaengeSchritt(-1);
    EXPECT_EQ(werte.m_nLaenge, 5);
    for (int i = 0; i < 200; ++i) werte.LaengeSchritt(1);
    EXPECT_EQ(werte.EndeText(), "16.00");
    werte.LaengeSchritt(-1);
    werte.StartEingabe("7.30");
    EXPECT_EQ(werte.StartText(), "15.15");
    werte.StartEingabe("9.10");
    EXPECT_EQ(werte.StartText(), "9.10");
    werte.LaengeEingabe("8.00");
    EXPECT_EQ(werte.LaengeText(), "0.40");

    CMinutStundeWerte leer;
    leer.m_nTag = 2;
    EXPECT_FALSE(leer.Oeffnen({}, 480, 45));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("keine Zeit"), std::string::npos);
}

TEST_F(MinutPDlgTest, UndoingAStepPutsThePlacementBack)
{
    CUnt& unt = Neu(1, m_Schule.k1a);
    Setze(unt, 1, Uhr(9, 0), 45);
    CPDlgMinut grid(*fenster);
    CPDlgBefehle befehle(grid);
    grid.SetBefehle(&befehle);
    grid.SetUnt(&unt, 0);
    ASSERT_TRUE(grid.GotoCell(ZeileVon(grid, m_Schule.k1a), grid.SpalteVonZeit(1, Uhr(9, 20)), 0));
    ASSERT_TRUE(befehle.Ausfuehren(31024));
    ASSERT_EQ(MinutStdBeginn(*unt.m_pMinStd->GetAt(0)), Uhr(9, 5));
    ASSERT_TRUE(befehle.UndoPlanHist());
    ASSERT_EQ(unt.m_pMinStd->GetAnzahl(), 1);
    EXPECT_EQ(MinutStdBeginn(*unt.m_pMinStd->GetAt(0)), Uhr(9, 0));
    EXPECT_EQ(MinutStdLaenge(*unt.m_pMinStd->GetAt(0)), 45);
    EXPECT_EQ(m_Schule.k1a->m_aSlots[1].GetBeginn(), Uhr(9, 0));
    EXPECT_TRUE(ThePlanListen().m_apHist.empty());
}

TEST_F(MinutPDlgTest, DeletingAtTheCurrentCellTakesThatPlacementOut)
{
    CUnt& unt = Neu(1, m_Schule.k1a);
    unt.m_nStunden = 2;
    Setze(unt, 1, Uhr(8, 0), 45);
    Setze(unt, 1, Uhr(10, 0), 45);
    CPDlgMinut grid(*fenster);
    CPDlgBefehle befehle(grid);
    grid.SetBefehle(&befehle);
    grid.SetUnt(&unt, 0);
    ASSERT_TRUE(grid.GotoCell(ZeileVon(grid, m_Schule.k1a), grid.SpalteVonZeit(1, Uhr(10, 20)), 0));
    ASSERT_TRUE(befehle.Ausfuehren(31007));
    ASSERT_EQ(unt.m_pMinStd->GetAnzahl(), 1);
    EXPECT_EQ(MinutStdBeginn(*unt.m_pMinStd->GetAt(0)), Uhr(8, 0));
}

TEST_F(MinutPDlgTest, ADayShowsAtMostAsManySpansAsItHasPeriods)
{
    // Six lessons of half an hour leave seven free spans on Monday; the
    // day has six periods, so the last span has no record.
    for (int n = 0; n < 6; ++n) Setze(Neu(n + 1, m_Schule.k1a, m_Schule.maier), 1, Uhr(8, 30) + 60 * n, 30);
    CUnt& unt = Neu(7, m_Schule.k1a);
    CPDlgMinut grid(*fenster);
    grid.SetUnt(&unt, 0);
    const std::vector<std::string> montag = Spannen(grid, 2, 1);
    ASSERT_EQ(montag.size(), 6U);
    EXPECT_EQ(montag.front(), "!! 480+30");
    EXPECT_EQ(montag.back(), "!! 780+30");
    EXPECT_EQ(grid.GetFreieSpannen().Spannen().size(), 7U + 4U);
}

TEST_F(MinutPDlgTest, AColumnBesideTheCurrentRecordStepsToItsNeighbour)
{
    CUnt& erste = *ZweiUnt(1, Uhr(8, 0), 1, Uhr(12, 0)).first;
    CPDlgMinut grid(*fenster);
    grid.SetUnt(&erste, 0);
    int zeile = ZeileVon(grid, m_Schule.k1a);
    ASSERT_TRUE(grid.GotoCell(zeile, grid.SpalteVonZeit(1, Uhr(8, 20)), 0));
    ASSERT_EQ(grid.GetAktStunde(), 1);
    // Just right of the first lesson: the next record with a lesson, though
    // the column lies in the first record's gap.
    int spalte = 45 / 5 + 2;
    EXPECT_EQ(grid.FindFeld(zeile, spalte), 2);
    spalte = 45 / 5 + 3;
    EXPECT_EQ(grid.FindFeld(zeile, spalte), 1);
}

TEST_F(MinutPDlgTest, ARoomTakenOutOfAMinutePlacementLeavesItsSlotTable)
{
    CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}});
    TheMinutStp().m_pUnt = &unt;
    CUntStd* std = TheMinutStp().NewMinutStd(1, Uhr(9, 0), 45, 1 | 2);
    ASSERT_EQ(std->m_apRaeume.size(), 1U);
    ASSERT_EQ(std->m_apRaeume[0], m_Schule.r101);
    ASSERT_EQ(m_Schule.r101->m_aSlots[1].m_pUnt, &unt);
    unt.RemoveElementFromMinutStd(*m_Schule.r102, *std);  // not in the placement: nothing
    EXPECT_EQ(std->m_apRaeume[0], m_Schule.r101);
    unt.RemoveElementFromMinutStd(*m_Schule.r101, *std);
    EXPECT_EQ(std->m_apRaeume[0], nullptr);
    EXPECT_EQ(m_Schule.r101->m_aSlots[1].m_pUnt, nullptr);
    EXPECT_EQ(m_Schule.k1a->m_aSlots[1].m_pUnt, &unt);
}

// The element check at a placement is the minute check in the minute grid:
// a teacher busy at the placement's time is refused, a free one passes.
TEST_F(MinutPDlgTest, TheElementCheckAtAPlacementIsTheMinuteCheck)
{
    CUnt& erste = Neu(1, m_Schule.k1a);
    CUnt& zweite = koppschule::NeuerUnt(2, {{m_Schule.de, {m_Schule.k1b}, m_Schule.maier}});
    Setze(erste, 1, Uhr(9, 0), 45);
    const CUntStd* platz = Setze(zweite, 1, Uhr(9, 15), 45);
    ASSERT_NE(platz, nullptr);
    CPDlgMinut grid(*fenster);
    grid.SetUnt(&zweite, 0);
    CPDlg& basis = grid;
    EXPECT_EQ(basis.CheckElementAtSlot(*m_Schule.hugo, zweite, *platz, CPDlgMinut::kPruefen | CPDlgMinut::kOhneFrage), 0);
    EXPECT_EQ(basis.CheckElementAtSlot(*m_Schule.schmidt, zweite, *platz, CPDlgMinut::kPruefen | CPDlgMinut::kOhneFrage), 1);
    // The refusal took nothing out.
    ASSERT_NE(erste.m_pMinStd, nullptr);
    EXPECT_EQ(erste.m_pMinStd->GetAnzahl(), 1);
}

// The room command on a room row of the minute grid takes the room out of
// the cell's own minute placement.
TEST_F(MinutPDlgTest, TheRoomCommandOnARoomRowTakesTheRoomOutOfTheCellsPlacement)
{
    CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}});
    TheMinutStp().m_pUnt = &unt;
    CUntStd* std = TheMinutStp().NewMinutStd(1, Uhr(9, 0), 45, 1 | 2);
    ASSERT_EQ(std->m_apRaeume[0], m_Schule.r101);
    CPDlgMinut grid(*fenster);
    grid.SetUnt(&unt, 0);
    const int zeile = ZeileVon(grid, m_Schule.r101);
    ASSERT_GE(zeile, 0);
    ASSERT_TRUE(grid.GotoCell(zeile, grid.SpalteVonZeit(1, Uhr(9, 10)), 0));
    grid.OpenRaumFenster(0);
    EXPECT_EQ(std->m_apRaeume[0], nullptr);
    EXPECT_EQ(m_Schule.r101->m_aSlots[1].m_pUnt, nullptr);
    EXPECT_EQ(m_Schule.k1a->m_aSlots[1].m_pUnt, &unt);
}

}  // namespace
