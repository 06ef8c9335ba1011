// The minute timetable's layout: the format's minute scale and range,
// lessons put into minute cells (colliding lessons side by side), the
// minute window and its scrolling, the drawing of minute cells, and the
// element's free-span test.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/koppschule.h"
#include "support/schuljahrschule.h"
#include "support/testflaeche.h"
#include "base/minutentext.h"
#include "base/zeichenmittel.h"
#include "model/minuteneinstellungen.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "model/zeitspannen.h"
#include "report/htmltabelle.h"
#include "report/liste.h"
#include "timetable/stp.h"
#include "timetable/stpfeld.h"
#include "timetable/stpfussnote.h"
#include "timetable/stplayout.h"
#include "timetable/stpminutenskala.h"
#include "timetable/stpzeichnen.h"
#include "timetable/stpzelle.h"
#include "timetable/stpziehen.h"
#include "planning/minutstp.h"
#include "planning/minutstundewerte.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;

// The school day runs from 7.30 (450) to 15.00 (900) on every day.
constexpr int kTagVon = 450;
constexpr int kTagBis = 900;

class StpMinutenTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        CZeitraster& raster = TheZeitraster();
        for (int tag = 1; tag <= raster.GetTage(); ++tag) {
            raster.m_aTage[static_cast<std::size_t>(tag)].m_aBereich[0] = kTagVon;
            raster.m_aTage[static_cast<std::size_t>(tag)].m_aBereich[1] = kTagBis;
        }
        raster.m_nTagBeginn = kTagVon;
        raster.m_nTagEnde = kTagBis;
        TheMinutenEinstellungen().m_bMinutenModus = true;
        GetZeitrasterSchalter().bMinutenDaten = true;
        CZeichenMittel::Get().ClearFontCaches();
        CZeichenMittel::Get().SetZeichenKontext(nullptr);
    }
    void TearDown() override
    {
        TheMinutenEinstellungen().m_bMinutenModus = false;
        GetZeitrasterSchalter().bMinutenDaten = false;
        SchuljahrSchulTest::TearDown();
    }

    // A lesson of class 1a placed on the day from `von` (minute of the day)
    // for `laenge` minutes.
    CUnt& Stunde(int nummer, int tag, int von, int laenge)
    {
        CUnt& unt = NeuerUnt(nummer, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 1);
        Platz(unt, tag, von, laenge);
        return unt;
    }
    static CUntStd& Platz(CUnt& unt, int tag, int von, int laenge)
    {
        if (unt.m_pMinStd == nullptr) unt.m_pMinStd = std::make_unique<CUntStdListe>();
        CUntStd std;
        std.m_nTag = static_cast<std::uint8_t>(tag);
        std.m_nBeginn = static_cast<std::uint16_t>((von - 180) / 5);
        std.m_nLaenge = static_cast<std::uint16_t>(laenge / 5);
        return unt.m_pMinStd->Add(std);
    }

    // Class 1a's timetable of the layout code, built and filled, with the
    // heading 100 wide and 60 high, cells 200 x 100 and 100 units per 50
    // minutes; the whole day shown.
    std::unique_ptr<CStpLayout> Plan(CStp& stp, bool trennen)
    {
        stp.SetFlag(CStp::kKollisionenTrennen, trennen);
        auto layout = std::make_unique<CStpLayout>(stp);
        layout->Build(stp);
        stp.m_nGroesseJe50 = 100;
        layout->m_pElement = m_Schule.k1a;
        layout->m_nKopfBreite = 100;
        layout->m_nKopfHoehe = 60;
        layout->m_nZellBreite = 200;
        layout->m_nZellHoehe = 100;
        layout->m_nSpaltenProSeite = layout->m_nSpaltenPassend = layout->m_nSpaltenTeil = layout->m_nSpalten;
        layout->Fill();
        layout->SetMinuteExtent();
        layout->PositionMinuteCells(0);
        return layout;
    }

    // The lesson numbers of the lessons of the cell.
    static std::set<int> Nummern(const CStpZelle* zelle)
    {
        std::set<int> nummern;
        if (zelle == nullptr) return nummern;
        for (const CUnt* unt : zelle->m_apUnt) nummern.insert(unt->m_nNummer);
        return nummern;
    }
};

TEST_F(StpMinutenTest, FormatTakesMinuteScaleAndRange)
{
    const int u = std::max(1, CZeichenMittel::Get().W1());
    CStp stp('K', 1);
    stp.m_nZeilenHoehe = 2 * u + 100;
    stp.m_nFormat = 92;
    stp.m_nTageProSeite = 40;
    stp.m_nMinLetzteStunde = 8;  // Tuesday's second period
    stp.NormalizeMinute();
    // 50 minutes take 194 units; one hour (60 minutes) 233 and two lines.
    EXPECT_EQ(stp.m_nGroesseJe50, 194);
    EXPECT_EQ(stp.ConvertMinuteScale(0, CStp::kSkalaStunde), 233 + 2 * u);
    EXPECT_EQ(stp.m_nFormat, 91);
    EXPECT_EQ(stp.m_nTageProSeite, TheZeitraster().GetTage());
    // A format without minutes takes the school day and the whole week.
    EXPECT_EQ(stp.m_nErsteMinute, kTagVon);
    EXPECT_EQ(stp.m_nLetzteMinute, kTagBis);
    EXPECT_EQ(stp.m_nMinErsteStunde, 1);
    EXPECT_EQ(stp.m_nMinLetzteStunde, TheZeitraster().GetStunden());

    // The range keeps an hour inside the school day; the hours of the week
    // widen to whole days.
    const struct {
        int von, bis, ersteStunde, letzteStunde;
        int vonErwartet, bisErwartet, ersteErwartet, letzteErwartet;
    } faelle[] = {
        {880, 890, 3, 8, kTagBis - 60, kTagBis, 1, 12},
        {500, 520, 7, 7, 500, 560, 7, 12},
        {400, 1000, 1, 30, kTagVon, kTagBis, 1, 30},
    };
    for (const auto& fall : faelle) {
        stp.m_nErsteMinute = static_cast<std::int16_t>(fall.von);
        stp.m_nLetzteMinute = static_cast<std::int16_t>(fall.bis);
        stp.m_nMinErsteStunde = fall.ersteStunde;
        stp.m_nMinLetzteStunde = fall.letzteStunde;
        stp.NormalizeMinute();
        EXPECT_EQ(stp.m_nErsteMinute, fall.vonErwartet) << fall.von;
        EXPECT_EQ(stp.m_nLetzteMinute, fall.bisErwartet) << fall.von;
        EXPECT_EQ(stp.m_nMinErsteStunde, fall.ersteErwartet) << fall.von;
        EXPECT_EQ(stp.m_nMinLetzteStunde, fall.letzteErwartet) << fall.von;
    }

    // Only layouts 1, 11 and 30 keep option 'C'.
    for (const int code : {1, 10, 11, 20, 30}) {
        CStp format('K', code);
        format.SetFlag(CStp::kKollisionenTrennen, true);
        format.NormalizeMinute();
        EXPECT_EQ(format.HatFlag(CStp::kKollisionenTrennen), code == 1 || code == 11 || code == 30) << code;
    }
}

TEST_F(StpMinutenTest, LessonsStandInDayCellsByBeginWithGaps)
{
    // Added out of order: the day's cells are ordered by begin.
    Stunde(2, 1, 540, 45);
    Stunde(1, 1, 480, 45);
    Stunde(3, 1, 480, 45);
    Stunde(4, 2, 600, 90);
    CStp stp('K', 1);
    auto layout = Plan(stp, false);
    // Without option 'C' the lessons of one begin share a cell.
    EXPECT_EQ(Nummern(layout->GetCell(1, 1)), (std::set<int>{1, 3}));
    EXPECT_EQ(Nummern(layout->GetCell(2, 1)), (std::set<int>{2}));
    EXPECT_EQ(Nummern(layout->GetCell(1, 2)), (std::set<int>{4}));
    const CStpZelle& erste = *layout->GetCell(1, 1);
    const CStpZelle& zweite = *layout->GetCell(2, 1);
    EXPECT_EQ(erste.m_nMinuteVon, 480);
    EXPECT_EQ(erste.m_nMinuteLaenge, 45);
    EXPECT_EQ(erste.m_nLueckeVor, 30);
    EXPECT_EQ(erste.m_nLueckeNach, 15);  // up to the next lesson
    EXPECT_EQ(zweite.m_nLueckeVor, 15);
    EXPECT_EQ(zweite.m_nLueckeNach, kTagBis - 585);
    EXPECT_EQ(erste.m_nMinutePos, 30);
    EXPECT_EQ(layout->GetCell(1, 2)->m_nMinutePos, 150);
    // An empty cell starts where the day's last lesson ends.
    EXPECT_EQ(layout->GetCell(3, 1)->m_nMinuteVon, 585);
    EXPECT_FALSE(layout->GetCell(3, 1)->HatUnterrichte());

    // The comparison finds a cell by the minute its placement begins at.
    int zeile = 0;
    int spalte = 1;
    EXPECT_EQ(layout->GetCellAt(zeile, spalte, 540), layout->GetCell(2, 1));
    EXPECT_EQ(zeile, 2);
    zeile = 0;
    EXPECT_EQ(layout->GetCellAt(zeile, spalte, 550), nullptr);
    // The element counts its placed minutes.
    EXPECT_EQ(layout->m_AktEintrag.nGesetzt, 45 + 45 + 90);
}

TEST_F(StpMinutenTest, CollidingLessonsAreDrawnSideBySide)
{
    Stunde(1, 1, 480, 45);
    Stunde(2, 1, 480, 45);
    Stunde(3, 1, 540, 45);
    CStp stp('K', 1);
    auto layout = Plan(stp, true);
    CStpZelle& a = *layout->GetCell(1, 1);
    CStpZelle& b = *layout->GetCell(2, 1);
    CStpZelle& c = *layout->GetCell(3, 1);
    // Each colliding cell holds both lessons and has a sub-column of two.
    EXPECT_EQ(Nummern(&a), (std::set<int>{1, 2}));
    EXPECT_EQ(Nummern(&b), (std::set<int>{1, 2}));
    EXPECT_EQ(std::set<int>({a.m_nMinuteSpalte, b.m_nMinuteSpalte}), (std::set<int>{1, 2}));
    EXPECT_EQ(a.m_nMinuteSpalten, 2);
    EXPECT_EQ(b.m_nMinuteSpalten, 2);
    EXPECT_EQ(c.m_nMinuteSpalte, 0);

    CTestFlaeche flaeche;
    CStpZeichner(stp, *layout, flaeche).DrawStp();
    // Half the width each, side by side, at the same height.
    EXPECT_EQ(a.m_Rechteck.right - a.m_Rechteck.left, 100);
    EXPECT_EQ(b.m_Rechteck.right - b.m_Rechteck.left, 100);
    EXPECT_EQ(std::abs(a.m_Rechteck.left - b.m_Rechteck.left), 100);
    EXPECT_EQ(a.m_Rechteck.top, b.m_Rechteck.top);
    // The later lesson takes the whole width from its minute on: 90
    // minutes after the window's start at 100 units per 50 minutes.
    EXPECT_EQ(c.m_Rechteck.right - c.m_Rechteck.left, 200);
    EXPECT_EQ(c.m_Rechteck.top, -60 - 180);
    EXPECT_EQ(c.m_Rechteck.bottom, -60 - 180 - 90);
    // The axis is labelled at the full hours of the window.
    EXPECT_GE(std::count_if(flaeche.texte.begin(), flaeche.texte.end(), [](const auto& t) { return t.text == "8.00"; }), 1);
}

TEST_F(StpMinutenTest, BeginAndEndFieldsShowTheCellsMinutes)
{
    Stunde(1, 1, 485, 45);
    CStp stp('K', 1);
    for (const char art : {'B', 'E'}) {
        auto feld = std::make_unique<CStpFeld>(art);
        feld->m_nX = art == 'B' ? 0 : 100;
        feld->m_nBreite = 90;
        stp.m_aKlaFelder.push_back(std::move(feld));
    }
    stp.m_nZeitOptionen = CStp::kZeitOption6;
    auto layout = Plan(stp, false);
    CTestFlaeche flaeche;
    CStpZeichner(stp, *layout, flaeche).DrawStp();
    const auto geschrieben = [&flaeche](const std::string& text) {
        return std::any_of(flaeche.texte.begin(), flaeche.texte.end(), [&](const auto& t) { return t.text == text; });
    };
    // The begin with the length in minutes, and the end.
    EXPECT_TRUE(geschrieben("8.05 (45)"));
    EXPECT_TRUE(geschrieben("8.50"));
}

// A minute cell much wider than its fields moves them a third of the spare
// width to the right; a field reaching below the cell's bottom, or lying
// under the field anchored at the bottom-right corner, is left out.
TEST_F(StpMinutenTest, MinuteCellFieldsMoveIntoWideCellsAndKeepClearOfTheEdges)
{
    Stunde(1, 1, 480, 45);  // a cell 200 wide and 90 high
    const auto feld = [](char art, int x, int y, bool verankert = false) {
        auto f = std::make_unique<CStpFeld>(art);
        f->m_nX = x;
        f->m_nY = y;
        f->m_nBreite = 50;
        if (verankert) f->m_nOptionen |= CStpFeld::kRechtsUnten;
        return f;
    };
    const auto links = [](const CTestFlaeche& flaeche, const std::string& text) {
        for (const auto& t : flaeche.texte) {
            if (t.text == text) return t.bezug.x;
        }
        return -99999;
    };
    {
        CStp stp('K', 1);
        stp.m_aKlaFelder.push_back(feld('F', 0, 0));
        stp.m_aKlaFelder.push_back(feld('B', 0, 0));
        stp.m_aKlaFelder.push_back(feld('K', 0, -70));  // its bottom 6 units below the cell's
        stp.m_nZeitOptionen = CStp::kZeitOption6;
        auto layout = Plan(stp, false);
        CTestFlaeche flaeche;
        CStpZeichner(stp, *layout, flaeche).DrawStp();
        // About (200 - 50) * 35 / 100 = 52 (the drawn cell lies inside its
        // frame line); the begin field stays where it is.
        ASSERT_NE(links(flaeche, "DE"), -99999);
        EXPECT_NEAR(links(flaeche, "DE") - links(flaeche, "8.00 "), 52, 1);
        EXPECT_EQ(links(flaeche, "1a"), -99999);
    }
    {
        CStp stp('K', 1);
        stp.m_aKlaFelder.push_back(feld('F', 0, 0));
        stp.m_aKlaFelder.push_back(feld('K', 140, -50));  // under the anchored field
        stp.m_aKlaFelder.push_back(feld('L', 0, 0, true));
        auto layout = Plan(stp, false);
        CTestFlaeche flaeche;
        CStpZeichner(stp, *layout, flaeche).DrawStp();
        EXPECT_NE(links(flaeche, "DE"), -99999);
        EXPECT_NE(links(flaeche, "Hugo"), -99999);
        EXPECT_EQ(links(flaeche, "1a"), -99999);
    }
}

TEST_F(StpMinutenTest, AGroupOfCollisionsUsesAtMostThreeSubColumns)
{
    for (int i = 0; i < 4; ++i) Stunde(i + 1, 1, 480 + 10 * i, 60);
    CStp stp('K', 1);
    auto layout = Plan(stp, true);
    std::vector<int> spalten;
    for (int r = 1; r <= 4; ++r) {
        const CStpZelle& zelle = *layout->GetCell(r, 1);
        EXPECT_EQ(zelle.m_nMinuteSpalten, 3) << r;
        spalten.push_back(zelle.m_nMinuteSpalte);
    }
    // The fourth takes the first sub-column and starts a new group.
    EXPECT_EQ(spalten, (std::vector<int>{1, 2, 3, 1}));
}

TEST_F(StpMinutenTest, WindowScrollsByHoursAndStaysInTheRange)
{
    CStp stp('K', 1);
    auto layout = Plan(stp, false);
    CStpMinutenSkala& skala = *layout->GetMinutenSkala();
    // The whole day: 450 minutes.
    EXPECT_EQ(layout->m_nSichtMinuten, kTagBis - kTagVon);
    EXPECT_FALSE(layout->MinuteScroll(CStpLayout::kScrollSeiteAb, 0));

    // 150 visible minutes: a page is four fifths of them in whole hours.
    layout->m_nHoehe = 60 + 300;
    layout->FitMinuteWindow();
    EXPECT_EQ(layout->m_nSichtMinuten, 150);
    EXPECT_TRUE(layout->MinuteScroll(CStpLayout::kScrollSeiteAb, 0));
    EXPECT_EQ(skala.m_nErsterOffset, 120);
    EXPECT_EQ(skala.m_nLetzterOffset, 270);
    EXPECT_TRUE(layout->MinuteScroll(CStpLayout::kScrollZeileAuf, 0));
    EXPECT_EQ(skala.m_nErsterOffset, 60);
    // Scrolling before the start stops there.
    layout->ScrollMinutes(-5, 0);
    EXPECT_EQ(skala.m_nErsterOffset, 0);

    // A window that would run past the end is pulled back onto a multiple
    // of 10 minutes.
    layout->m_nHoehe = 60 + 290;
    layout->FitMinuteWindow();
    EXPECT_EQ(layout->m_nSichtMinuten, 145);
    layout->ScrollMinutes(395, CStpLayout::kScrollMinuten);
    EXPECT_EQ(skala.m_nErsterOffset, 310);
    EXPECT_EQ(skala.m_nLetzterOffset, 450);
    // A first minute off the ten is raised.
    skala.m_nErsterOffset = 7;
    layout->FitMinuteWindow();
    EXPECT_EQ(skala.m_nErsterOffset, 10);
    // Every day of layout 1 shows the same minutes.
    EXPECT_EQ(skala.GetTagZeile(3).nFensterVon, kTagVon + 10);
    EXPECT_EQ(skala.GetTagZeile(3).nFensterBis, kTagVon + 155);
}

TEST_F(StpMinutenTest, OverviewDaysFollowEachOtherAlongTheAxis)
{
    Stunde(1, 3, 480, 45);
    CStp stp('K', 30);
    auto layout = Plan(stp, false);
    CStpMinutenSkala& skala = *layout->GetMinutenSkala();
    // Every day takes 450 minutes of the axis; the window cuts into the
    // second and third day.
    skala.m_nErsterOffset = 500;
    skala.m_nLetzterOffset = 1000;
    layout->CalcDayMinuteRanges();
    const struct {
        int tag, von, bis, posVon, posBis;
    } faelle[] = {
        {1, kTagVon, kTagBis, 0, 450},
        {2, kTagVon + 50, kTagBis, 500, 900},
        {3, kTagVon, kTagBis - 350, 900, 1000},
    };
    for (const auto& fall : faelle) {
        const CStpMinutenSkala::Tag& tag = skala.GetTagZeile(fall.tag);
        EXPECT_EQ(tag.nFensterVon, fall.von) << fall.tag;
        EXPECT_EQ(tag.nFensterBis, fall.bis) << fall.tag;
        EXPECT_EQ(tag.nFensterPosVon, fall.posVon) << fall.tag;
        EXPECT_EQ(tag.nFensterPosBis, fall.posBis) << fall.tag;
    }
    // Class 1a's lesson stands in the first cell of Wednesday in its column.
    layout->PositionMinuteCells(0);
    const int spalte = layout->Eintraege().front().pElement == m_Schule.k1a ? 1 : 0;
    ASSERT_EQ(spalte, 1);
    const int zeile = TheZeitraster().GetTagDef(3)->m_nErsteStunde;
    const CStpZelle* zelle = layout->GetCell(zeile, spalte);
    ASSERT_NE(zelle, nullptr);
    EXPECT_EQ(Nummern(zelle), (std::set<int>{1}));
    EXPECT_EQ(zelle->m_nMinutePos, 900 + 30);
}

TEST_F(StpMinutenTest, ElementSpanIsFreeUnlessBlockedOrOccupied)
{
    CStpEl& klasse = *m_Schule.k1a;
    CUnt& andere = NeuerUnt(9, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 1);
    CUntStd& dort = Platz(andere, 1, 555, 50);  // 9.15 to 10.05
    CUnt& neu = NeuerUnt(10, {{m_Schule.de, {m_Schule.k1b}, m_Schule.maier}}, 1);
    const CUntStd& wunsch = Platz(neu, 1, 600, 45);  // 10.00 to 10.45

    bool gesperrt = true;
    CUnt* unt = &neu;
    CUntStd* untStd = nullptr;
    // A blocked span from 10.45 touches the end only.
    klasse.m_pZeitSpannen = nullptr;
    EXPECT_TRUE(klasse.CheckMinutenSlot(wunsch, gesperrt, unt, untStd));
    ASSERT_NE(klasse.m_pZeitSpannen, nullptr);  // made when missing
    klasse.m_pZeitSpannen->m_aSpannen.push_back({1, 645, 45});
    EXPECT_TRUE(klasse.CheckMinutenSlot(wunsch, gesperrt, unt, untStd));
    EXPECT_FALSE(gesperrt);
    EXPECT_EQ(unt, nullptr);
    // One from 10.40 blocks it.
    klasse.m_pZeitSpannen->m_aSpannen.push_back({1, 640, 30});
    EXPECT_FALSE(klasse.CheckMinutenSlot(wunsch, gesperrt, unt, untStd));
    EXPECT_TRUE(gesperrt);
    klasse.m_pZeitSpannen->m_aSpannen.clear();

    // A lesson from 9.15 to 10.05 in the class's records overlaps.
    const int stunde = TheZeitraster().GetTagDef(1)->m_nErsteStunde;
    CStpElSlot& satz = *klasse.m_aSlots.GetSlot(stunde);
    satz.m_pUnt = &andere;
    satz.m_nZustand = 555U << 16;
    satz.m_nLaenge = 50;
    EXPECT_FALSE(klasse.CheckMinutenSlot(wunsch, gesperrt, unt, untStd));
    EXPECT_FALSE(gesperrt);
    EXPECT_EQ(unt, &andere);
    EXPECT_EQ(untStd, &dort);
    EXPECT_EQ(klasse.FindMinutenStd(dort), &satz);
    EXPECT_EQ(klasse.FindMinutenStd(wunsch), nullptr);
    satz = CStpElSlot{};
}

}  // namespace

namespace {

TEST_F(StpMinutenTest, TheViewFindsCellsByMinuteAndScrollsTheAxisByHours)
{
    Stunde(1, 1, 480, 45);
    Stunde(2, 1, 540, 45);
    Stunde(3, 2, 600, 90);
    CStp stp('K', 1);
    auto layout = Plan(stp, false);
    // The current slot's day and minute: a minute inside a lesson finds
    // its cell, a minute between lessons none.
    int zeile = 0;
    int spalte = 0;
    ASSERT_TRUE(layout->MinuteToCell(1, 560, zeile, spalte));
    EXPECT_EQ(layout->GetCell(zeile, spalte), layout->GetCell(2, 1));
    ASSERT_TRUE(layout->MinuteToCell(2, 600, zeile, spalte));
    EXPECT_EQ(spalte, 2);
    EXPECT_FALSE(layout->MinuteToCell(1, 530, zeile, spalte));
    EXPECT_FALSE(layout->MinuteToCell(1, 900, zeile, spalte));

    // A click 95 minutes down the axis (8.05) in Monday's column hits the
    // second lesson (9.00 on the axis is 90 after 7.30); 20 minutes none.
    zeile = 1;
    spalte = 1;
    ASSERT_TRUE(layout->HitMinute(95, zeile, spalte));
    EXPECT_EQ(zeile, 2);
    EXPECT_EQ(spalte, 1);
    EXPECT_FALSE(layout->HitMinute(20, zeile, spalte));

    // The whole day: no bar is needed.
    EXPECT_FALSE(layout->IsMinutenFensterTeil());
    // 150 visible minutes of 450: 8 hours, a page of 2, 7 positions.
    layout->m_nHoehe = 60 + 300;
    layout->FitMinuteWindow();
    EXPECT_TRUE(layout->IsMinutenFensterTeil());
    CStpLayout::SMinutenLeiste leiste = layout->GetMinutenLeiste();
    EXPECT_EQ(leiste.gesamt, 7);
    EXPECT_EQ(leiste.seite, 2);
    EXPECT_EQ(leiste.position, 1);
    // The bar's position n shows from hour n - 1 on, and back again.
    ASSERT_TRUE(layout->MinuteScroll(CStpLayout::kScrollZiehen, 3));
    EXPECT_EQ(layout->GetMinutenLeiste().position, 3);
    // A hit now counts from the window's start (2 hours on).
    zeile = 1;
    EXPECT_FALSE(layout->HitMinute(95, zeile, spalte));
    ASSERT_TRUE(layout->MinuteScroll(CStpLayout::kScrollAnfang, 0));
    EXPECT_EQ(layout->GetMinutenLeiste().position, 1);
}

TEST_F(StpMinutenTest, InHtmlEachLessonSpansItsFiveMinuteRowsUnderHourHeadings)
{
    Stunde(1, 1, 480, 45);
    CStp stp('K', 1);
    auto layout = Plan(stp, false);
    layout->m_nFlags |= CStpLayout::kHtml;
    CListe liste;
    CHtmlTabelle& tabelle = TheHtmlTabelle();
    tabelle.Init(&liste, 120, 8);
    CTestFlaeche flaeche;
    CStpZeichner(stp, *layout, flaeche).DrawStp();
    const int kopf = std::max<int>(1, stp.m_nKopfZeilen);
    // 8.00 is 30 minutes into the axis: row 30 / 5 + 2 after the heading
    // lines, in Monday's column, nine five-minute rows long.
    const CHtmlZelle* zelle = tabelle.Zelle(30 / 5 + 1 + kopf, 2);
    ASSERT_NE(zelle, nullptr);
    EXPECT_EQ(zelle->teile[0].nSpanne, 9);
    EXPECT_NE(zelle->teile[0].nFlags & CHtmlTeil::kZeilenSpanne, 0);
    // The hour headings: 7.30 up to the first full hour, then whole hours.
    const auto kopfText = [&tabelle](int zeile) {
        const CHtmlZelle* z = tabelle.Zelle(zeile, 1);
        return z != nullptr && !z->teile[0].texte.empty() ? z->teile[0].texte[0].strText : std::string();
    };
    EXPECT_EQ(kopfText(1 + kopf), MinutesToText(450) + "-" + MinutesToText(480));
    EXPECT_EQ(tabelle.Zelle(1 + kopf, 1)->teile[0].nSpanne, 6);
    EXPECT_EQ(kopfText(30 / 5 + 1 + kopf), MinutesToText(480) + "-" + MinutesToText(540));
    EXPECT_EQ(tabelle.Zelle(30 / 5 + 1 + kopf, 1)->teile[0].nSpanne, 12);
    (void)tabelle.Write();
}


// The footnote of a cell lists its lessons; a format that separates
// colliding lessons lists, from the second on, only those that start and end
// with the cell.
TEST_F(StpMinutenTest, AFootnoteOfASeparatingFormatListsOnlyTheLessonsOfTheCellsTime)
{
    Stunde(1, 1, 480, 45);
    Stunde(2, 1, 480, 45);
    Stunde(3, 1, 480, 90);
    for (const bool trennen : {false, true}) {
        CStp stp('K', 1);
        stp.m_nLegendenLage = 0;
        stp.m_aKlaFelder.push_back(std::make_unique<CStpFeld>('F'));
        auto layout = Plan(stp, trennen);
        layout->AssignFussnoten(CStpLayout::kFnGanzesRaster | CStpLayout::kFnJedeBelegte);
        layout->BuildFussnotenTexte();
        std::set<std::size_t> zeilen;
        for (const auto& fussnote : layout->m_Fussnoten.m_apFussnoten) {
            const CStpZelle* zelle = fussnote->m_pZelle;
            if (zelle != nullptr && zelle->HatUnterrichte() && zelle->m_apUnt.size() > 1) zeilen.insert(fussnote->ZeilenZahl());
        }
        // Together one cell lists all three. Separated, the lessons join each
        // other's cells: the 45-minute cell lists its two lessons, the
        // 90-minute cell its own lesson only.
        EXPECT_EQ(zeilen, (trennen ? std::set<std::size_t>{1U, 2U} : std::set<std::size_t>{3U})) << trennen;
    }
}

// Dragging in the minute timetable: the minute grid takes the lesson, the
// drop day and minute come from the axis, the minute-lesson dialog stores
// the placement and the dragged one leaves.
class StpMinutenZiehenTest : public StpMinutenTest {
protected:
    void TearDown() override
    {
        SetMinutStundeDialog({});
        StpMinutenTest::TearDown();
    }
    // Starts the drag on the lesson cell of the day and minute.
    static bool Starte(CStpLayout& layout, int tag, int minute)
    {
        int zeile = 0;
        int spalte = 0;
        if (!layout.MinuteToCell(tag, minute, zeile, spalte)) return false;
        layout.SetSelection(zeile - layout.m_nErsteZeile + 1, spalte - layout.m_nErsteSpalte + 1);
        if (!layout.BeginDrag(false, 1000)) return false;  // pressed at 1000 ms
        layout.Ziehen().bZiehen = true;
        layout.EnsurePlanningGrid().StartZiehen(&layout);
        return layout.DragEnter() != CStpZiehZustand::kKeine;
    }
    // Over the cell at (zeile, spalte) with the mouse at the minute of its day.
    static void Ueber(CStpLayout& layout, int zeile, int spalte, int tag, int minute)
    {
        const CStpMinutenSkala& skala = *layout.GetMinutenSkala();
        const CStpMinutenSkala::Tag& fenster = skala.GetTagZeile(tag);
        layout.DragOver(zeile, spalte, minute - fenster.nFensterVon + fenster.nFensterPosVon - skala.m_nErsterOffset);
    }
    // The whole school year shown: the edit check lets the drag through.
    static void GanzesJahr(CStp& stp)
    {
        stp.m_nVonTag = testenv::Datum(20240902).GetTag();
        stp.m_nBisTag = testenv::Datum(20250630).GetTag();
    }
    // Day, start and length (minutes) of the lesson's placements.
    static std::vector<std::array<int, 3>> Plaetze(const CUnt& unt)
    {
        std::vector<std::array<int, 3>> plaetze;
        for (int n = 0; unt.m_pMinStd != nullptr && n < unt.m_pMinStd->GetAnzahl(); ++n) {
            const CUntStd& std = *unt.m_pMinStd->GetAt(n);
            plaetze.push_back({std.m_nTag, CStpLayout::MinuteVon(std), CStpLayout::MinutenLaenge(std)});
        }
        return plaetze;
    }
};

TEST_F(StpMinutenZiehenTest, ALessonMovesToTheDropDayAndMinute)
{
    CUnt& de = Stunde(1, 1, 480, 45);
    Stunde(2, 2, 480, 45);
    CStp stp('K', 1);
    GanzesJahr(stp);
    auto layout = Plan(stp, false);
    std::vector<CMinutStundeWerte> gezeigt;
    SetMinutStundeDialog([&gezeigt](CMinutStundeWerte& werte) {
        gezeigt.push_back(werte);
        return true;
    });
    ASSERT_TRUE(Starte(*layout, 1, 480));
    EXPECT_EQ(layout->Ziehen().pUnt, &de);
    EXPECT_EQ(layout->EnsurePlanningGrid().m_nAnzahl, 45);
    ASSERT_NE(layout->GetZiehen()->pMinutGrid, nullptr);
    EXPECT_EQ(layout->GetZiehen()->pMinutGrid->GetFirstUnt(), &de);

    // Over Tuesday's lesson with the mouse at 10.02: the drop is at 10.00.
    int zeile = 0;
    int spalte = 0;
    ASSERT_TRUE(layout->MinuteToCell(2, 480, zeile, spalte));
    Ueber(*layout, zeile, spalte, 2, 602);
    EXPECT_EQ(layout->Ziehen().nAblageTag, 2);
    EXPECT_EQ(layout->Ziehen().nAblageMinute, 600);
    EXPECT_TRUE(layout->Drop(3000));

    ASSERT_EQ(gezeigt.size(), 1U);
    EXPECT_EQ(gezeigt[0].m_nTag, 2);
    EXPECT_EQ(gezeigt[0].m_nBeginn, 600);
    EXPECT_EQ(gezeigt[0].m_nLaenge, 45);
    EXPECT_EQ(Plaetze(de), (std::vector<std::array<int, 3>>{{2, 600, 45}}));
    EXPECT_EQ(layout->Ziehen().pUnt, nullptr);

    // Dropped on its own start with a longer length: the one placement grows.
    layout = Plan(stp, false);
    SetMinutStundeDialog([](CMinutStundeWerte& werte) {
        werte.m_nLaenge = 60;
        return true;
    });
    ASSERT_TRUE(Starte(*layout, 2, 600));
    ASSERT_TRUE(layout->MinuteToCell(2, 600, zeile, spalte));
    Ueber(*layout, zeile, spalte, 2, 600);
    EXPECT_TRUE(layout->Drop(3000));
    EXPECT_EQ(Plaetze(de), (std::vector<std::array<int, 3>>{{2, 600, 60}}));
}

TEST_F(StpMinutenZiehenTest, RefusedDropsLeaveThePlacement)
{
    CUnt& de = Stunde(1, 1, 480, 45);
    CStp stp('K', 1);
    GanzesJahr(stp);
    const struct {
        const char* fall;
        bool ok;
        int beginn;         // the dialog's start (0: as proposed)
        std::int64_t zeit;  // drop time
    } faelle[] = {
        {"cancelled", false, 0, 3000},
        {"too early after the start", true, 0, 1700},
        {"past the day's end", true, 870, 3000},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        auto layout = Plan(stp, false);
        SetMinutStundeDialog([&fall](CMinutStundeWerte& werte) {
            if (fall.beginn > 0) werte.m_nBeginn = fall.beginn;
            return fall.ok;
        });
        ASSERT_TRUE(Starte(*layout, 1, 480));
        int zeile = 0;
        int spalte = 0;
        ASSERT_TRUE(layout->MinuteToCell(1, 480, zeile, spalte));
        Ueber(*layout, zeile, spalte, 1, 600);
        EXPECT_FALSE(layout->Drop(fall.zeit));
        EXPECT_EQ(Plaetze(de), (std::vector<std::array<int, 3>>{{1, 480, 45}}));
    }
    // The last minute that fits still stores: 14.15 for 45 minutes.
    auto layout = Plan(stp, false);
    SetMinutStundeDialog([](CMinutStundeWerte& werte) {
        werte.m_nBeginn = 855;
        return true;
    });
    ASSERT_TRUE(Starte(*layout, 1, 480));
    int zeile = 0;
    int spalte = 0;
    ASSERT_TRUE(layout->MinuteToCell(1, 480, zeile, spalte));
    Ueber(*layout, zeile, spalte, 1, 600);
    EXPECT_TRUE(layout->Drop(3000));
    EXPECT_EQ(Plaetze(de), (std::vector<std::array<int, 3>>{{1, 855, 45}}));
}

TEST_F(StpMinutenZiehenTest, WhileDraggingTheLessonsFreeSpansAreFilledBehindTheCells)
{
    TheMinutStp().EnterAllMinutStd(Stunde(1, 1, 480, 45));
    TheMinutStp().EnterAllMinutStd(Stunde(2, 2, 480, 45));
    CStp stp('K', 1);
    GanzesJahr(stp);
    auto layout = Plan(stp, false);
    CTestFlaeche ruhig;
    CStpZeichner(stp, *layout, ruhig).DrawStp();
    ASSERT_TRUE(Starte(*layout, 1, 480));
    CTestFlaeche ziehend;
    CStpZeichner(stp, *layout, ziehend).DrawStp();
    std::vector<CRect> extra;
    for (const CRect& r : ziehend.fuellungen) {
        const bool alt = std::any_of(ruhig.fuellungen.begin(), ruhig.fuellungen.end(), [&r](const CRect& q) {
            return q.left == r.left && q.right == r.right && q.top == r.top && q.bottom == r.bottom;
        });
        if (!alt) extra.push_back(r);
    }
    ASSERT_FALSE(extra.empty());
    // Tuesday's lesson of the class is no free span for the dragged lesson.
    int zeile = 0;
    int spalte = 0;
    ASSERT_TRUE(layout->MinuteToCell(2, 480, zeile, spalte));
    const CRect belegt = layout->GetCell(zeile, spalte)->m_Rechteck;
    for (const CRect& r : extra) {
        const bool ueberlappt = r.left < belegt.right && belegt.left < r.right && r.bottom < belegt.top && belegt.bottom < r.top;
        EXPECT_FALSE(ueberlappt) << r.left << " " << r.top << " " << r.right << " " << r.bottom;
    }
    // After the drag nothing more is filled.
    layout->EndDrag();
    CTestFlaeche danach;
    CStpZeichner(stp, *layout, danach).DrawStp();
    EXPECT_EQ(danach.fuellungen.size(), ruhig.fuellungen.size());
}

TEST_F(StpMinutenZiehenTest, APlacementBeforeTheShownStartIsNotDragged)
{
    Stunde(1, 1, 480, 45);
    CStp stp('K', 1);
    auto layout = Plan(stp, false);
    layout->m_Minuten.nVon = 485;
    EXPECT_FALSE(Starte(*layout, 1, 480));
    layout->m_Minuten.nVon = 480;
    EXPECT_TRUE(Starte(*layout, 1, 480));
}

}  // namespace
