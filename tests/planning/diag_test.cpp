// The planning diagnosis: the catalogue, the check list's weights and
// listing rules, the count text and its colour, the recording of defects,
// the defect grid, the diagnosis week, and the rules of a school built to
// break single checks.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/land.h"
#include "base/tageswerte.h"
#include "base/texttabelle.h"
#include "base/progmodus.h"
#include "model/daten.h"
#include "model/diagnosebereiche.h"
#include "model/schuljahr.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/minuteneinstellungen.h"
#include "model/stpel.h"
#include "model/opteinstellungen.h"
#include "model/optimiererdienste.h"
#include "model/planungszustand.h"
#include "model/unt.h"
#include "model/untraumzeile.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"
#include "optimiser/optimierung.h"
#include "optimiser/uzeitpruefer.h"
#include "planning/diagfenster.h"
#include "planning/diaglauf.h"
#include "planning/meldungen.h"
#include "support/echtertext.h"
#include "support/fixture.h"
#include "support/folgschule.h"
#include "support/testenv.h"

#include "diagschule.h"

namespace {

TEST_F(DiagTest, CataloguesHoldTheirRowsAndChecks)
{
    const auto stunden = DiagKatalog(false);
    const auto minuten = DiagKatalog(true);
    ASSERT_EQ(stunden.size(), 69U);
    ASSERT_EQ(minuten.size(), 41U);
    std::set<int> pruefungen;
    for (const CDiagPruefung& p : stunden) pruefungen.insert(p.nPruefung);
    EXPECT_EQ(pruefungen.size(), 52U);  // 54 checks; 39 and 40 exist only in minute mode
    std::set<int> nurMinuten;
    for (const CDiagPruefung& p : minuten) {
        if (pruefungen.count(p.nPruefung) == 0) nurMinuten.insert(p.nPruefung);
    }
    EXPECT_EQ(nurMinuten, (std::set<int>{39, 40}));
    EXPECT_EQ(stunden.front().nPruefung, 43);
    EXPECT_EQ(stunden.back().nPruefung, 14);
    EXPECT_STREQ(stunden[10].szSpalten, "UNKPg");
}

// What the diagnosis shows of its catalogue is text, never a bare number:
// the list text, the long text and the group of every check, the heading
// and the legend of every column its defect lists use, and the reason of
// every not-placed code.
TEST(DiagTexte, EveryCheckColumnAndReasonHasARealText)
{
    const auto echt = [](const std::string& text) {
        if (!IstEchterText(text)) return false;
        // A legend or group reads "short=long"; each side is a text of its own.
        const std::size_t gleich = text.find('=');
        return gleich == std::string::npos ||
               (IstEchterText(text.substr(0, gleich)) && IstEchterText(text.substr(gleich + 1)));
    };
    for (const bool minuten : {false, true}) {
        for (const CDiagPruefung& p : DiagKatalog(minuten)) {
            EXPECT_TRUE(echt(LinguaText(p.nText, 2))) << p.nText << ": " << LinguaText(p.nText, 2);
            EXPECT_TRUE(echt(DiagPruefungsText(p.nText))) << p.nText << ": " << DiagPruefungsText(p.nText);
            EXPECT_TRUE(echt(LinguaText(p.nGruppe, 2))) << p.nGruppe;
            EXPECT_TRUE(echt(DiagGruppenText(p.nGruppe))) << p.nGruppe << ": " << DiagGruppenText(p.nGruppe);
            for (const char spalte : std::string(p.szSpalten)) {
                if (spalte == ' ') continue;
                const CDiagSpaltenText text = DiagSpaltenText(spalte);
                EXPECT_TRUE(echt(text.strKopf)) << spalte << ": " << text.strKopf;
                EXPECT_TRUE(echt(text.strLegende)) << spalte << ": " << text.strLegende;
            }
        }
    }
    for (const int code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 30, 31, 40, 44, 48, 55, 58}) {
        EXPECT_TRUE(echt(DiagGrundText(code))) << code << ": " << DiagGrundText(code);
    }
    // The group of the input checks, as the defect header shows it.
    EXPECT_EQ(DiagGruppenText(6036), "Eing=Eingabe");
    EXPECT_EQ(DiagPruefungsText(16061), "Klasse überbelegt");
}

TEST_F(DiagTest, MinimumWeightHidesLightLinesAndWeightElevenTakesTheLargest)
{
    CDiagFenster& d = TheDiagFenster();
    std::string gewichte(38, '2');
    gewichte[13] = '4';
    TheOptEinstellungen().m_strGewichte = gewichte;
    // Check 9 ("Randstunden") carries weight index 11: the largest of 11..14.
    d.FillCheckList(false);
    const auto zeileVon = [&](int pruefung) -> const CDiagZeile* {
        for (const CDiagZeile& z : d.m_aZeilen) {
            if (z.nPruefung == pruefung) return &z;
        }
        return nullptr;
    };
    ASSERT_NE(zeileVon(9), nullptr);
    EXPECT_EQ(zeileVon(9)->nGewicht, 13);
    EXPECT_EQ(zeileVon(9)->cGewicht, '4');
    const std::size_t alle = d.m_aZeilen.size();
    // Minimum 3: lines of weight 2 go, "*" lines (value 5) and check 9 stay.
    d.m_nMinGewicht = 3;
    d.FillCheckList(false);
    EXPECT_LT(d.m_aZeilen.size(), alle);
    for (const CDiagZeile& z : d.m_aZeilen) EXPECT_TRUE(z.cGewicht == '*' || z.cGewicht == '4') << z.nPruefung;
    EXPECT_NE(zeileVon(9), nullptr);
    EXPECT_EQ(d.m_Liste.aZellen.size(), d.m_aZeilen.size() + 1);
    EXPECT_EQ(d.m_Liste.aZellen[1][1], "*");

    // Light mode: flag 0x400 lines go; check 9 stays for "FI" only.
    d.m_nMinGewicht = 0;
    CProgModus::SetLightModus(true);
    d.FillCheckList(false);
    EXPECT_EQ(zeileVon(9), nullptr);
    EXPECT_EQ(zeileVon(41), nullptr);
    EXPECT_NE(zeileVon(5), nullptr);
    SetLandKz("FI");
    d.FillCheckList(false);
    EXPECT_NE(zeileVon(9), nullptr);
    EXPECT_EQ(zeileVon(10), nullptr);
}

TEST_F(DiagTest, MinimumWeightTextKeepsTheFirstDigitAndClamps)
{
    CDiagFenster& d = TheDiagFenster();
    for (const auto& [text, erwartet] : std::vector<std::pair<std::string, int>>{
             {"23", 2}, {"7", 4}, {"", 0}, {"4", 4}, {"5", 4}, {"0", 0}, {"19", 1}}) {
        d.SetMinWeightText(text);
        EXPECT_EQ(d.m_nMinGewicht, erwartet) << text;
    }
}

TEST_F(DiagTest, CountTextAddsHalvesPercentAndWeeklySums)
{
    CDiagFenster& d = TheDiagFenster();
    CDiagZeile zeile;
    zeile.nPruefung = 1;
    zeile.cGewicht = '*';
    zeile.nZeile = 1;
    d.m_aZeilen = {zeile};
    d.m_nAktZeile = 0;
    CUnt& a = folgschule::NeuerUnt(1, 2, {m_Schule.k1a});
    CUnt& b = folgschule::NeuerUnt(2, 2, {m_Schule.k1a});
    d.m_Akt.pUnt = &a;
    d.m_Akt.nGanze = 1;
    d.m_Akt.nHalbe = 1;
    d.AddDefect();
    EXPECT_EQ(d.CountText(), "1.5");
    d.m_Akt.pUnt = &b;
    d.m_Akt.nGanze = 1;
    d.m_Akt.nHalbe = 1;
    d.AddDefect();
    EXPECT_EQ(d.CountText(), "3");
    EXPECT_EQ(d.CountColour(), CDiagFenster::kFarbeAlarm);  // "*" with a count
    // A defect without periods counts 1.
    d.m_Akt.pStunde = TheZeitraster().GetStunde(1);
    d.AddDefect();
    EXPECT_EQ(d.CountText(), "4");

    // Percentage lines: 9 shows as 0 without colour, 20 in the alarm colour.
    d.m_aZeilen[0].nFlags = diagflag::kProzent;
    d.m_aZeilen[0].cGewicht = '3';
    d.m_nProzent = 0;  // 9 % counts as 0
    EXPECT_EQ(d.CountText(), "0 %");
    EXPECT_EQ(d.CountColour(), CDiagFenster::kFarbeNormal);
    d.m_nProzent = 20;
    EXPECT_EQ(d.CountText(), "20 %");
    EXPECT_EQ(d.CountColour(), CDiagFenster::kFarbeAlarm);
    // Summed weekly periods beyond the count.
    d.m_aZeilen[0].nFlags = diagflag::kSumme;
    d.m_nGanze = 1;
    d.m_nHalbe = 0;
    d.m_nSummeW = 6;
    EXPECT_EQ(d.CountText(), "1 (6)");
    // Check 54 is never coloured.
    d.m_aZeilen[0].nPruefung = 54;
    d.m_aZeilen[0].cGewicht = '*';
    EXPECT_EQ(d.CountColour(), CDiagFenster::kFarbeNormal);
}

TEST_F(DiagTest, RepeatsOfTheLastDefectAreDroppedAndTheTestFlagOnlyMarks)
{
    CDiagFenster& d = TheDiagFenster();
    CDiagZeile zeile;
    zeile.nFlags = diagflag::kEinmalJeTag;
    d.m_aZeilen = {zeile};
    d.m_nAktZeile = 0;
    const CZrStunde* montag1 = TheZeitraster().GetStunde(DiagSlot(1, 1));
    const CZrStunde* montag3 = TheZeitraster().GetStunde(DiagSlot(1, 3));
    const CZrStunde* dienstag = TheZeitraster().GetStunde(DiagSlot(2, 1));
    for (const CZrStunde* stunde : {montag1, montag3, dienstag}) {
        d.m_Akt.pBesitzer = m_Schule.k1a;
        d.m_Akt.pStunde = stunde;
        d.AddDefect();
    }
    EXPECT_EQ(d.m_aFehler.size(), 2U);  // Monday once, Tuesday
    EXPECT_EQ(d.m_aFehler[1].nZeile, 2);
    // Without the day flag the same slot is dropped, another slot kept.
    d.m_aZeilen[0].nFlags = 0;
    d.m_Akt.pBesitzer = m_Schule.k1a;
    d.m_Akt.pStunde = dienstag;
    d.AddDefect();
    EXPECT_EQ(d.m_aFehler.size(), 2U);
    d.m_Akt.pBesitzer = m_Schule.k1a;
    d.m_Akt.pStunde = montag3;
    d.AddDefect();
    EXPECT_EQ(d.m_aFehler.size(), 3U);
    // Test-only: nothing recorded, the marker set.
    d.m_bNurTest = true;
    d.m_Akt.pBesitzer = m_Schule.k1b;
    d.AddDefect();
    EXPECT_EQ(d.m_aFehler.size(), 3U);
    EXPECT_TRUE(d.m_bGefunden);
}

TEST_F(DiagTest, TheWeekMovesByWholeWeeksIntoTheSchoolYear)
{
    struct Fall {
        int a, b, c, d, erwartetA, erwartetB;
    };
    for (const Fall& f : std::vector<Fall>{
             {100, 104, 50, 300, 100, 104},  // inside: unchanged
             {310, 314, 50, 300, 296, 300},  // after the end: back by 14 days
             {301, 305, 50, 300, 294, 298},  // starts after the end: back
             {40, 44, 50, 300, 54, 58},      // before the start: forward by 14
             {30, 34, 50, 300, 51, 55},      // ends before the start: forward by 21
         }) {
        int a = f.a;
        int b = f.b;
        CDiagFenster::ShiftWeekIntoYear(a, b, f.c, f.d);
        EXPECT_EQ(a, f.erwartetA) << f.a;
        EXPECT_EQ(b, f.erwartetB) << f.a;
    }
}

TEST_F(DiagTest, UnplacedLessonsCountTheirOpenPeriodsWithReason)
{
    CUnt& offen = Geplant(7, 3, {DiagSlot(1, 1)}, m_Schule.k1a, m_Schule.hugo);
    offen.m_OptDaten.m_nGrund = 5;
    offen.m_OptDaten.m_nGrundStunde = static_cast<std::int16_t>(DiagSlot(2, 3));
    Geplant(8, 1, {DiagSlot(1, 2)}, m_Schule.k1a, m_Schule.maier);
    ASSERT_TRUE(Rechne(1));
    CDiagFenster& d = TheDiagFenster();
    EXPECT_EQ(Nummern(), (std::vector<int>{7}));
    EXPECT_EQ(d.CountText(), "2");
    // Columns U N K P g, heading row first.
    ASSERT_EQ(d.m_Bild.aZellen.size(), 2U);
    EXPECT_EQ(d.m_Bild.aZellen[1][0], "7");
    EXPECT_EQ(d.m_Bild.aZellen[1][1], "2");
    EXPECT_EQ(d.m_Bild.aZellen[1][2], "1a");
    EXPECT_EQ(d.m_Bild.aZellen[1][3], TheZeitraster().GetStunde(DiagSlot(2, 3))->m_strName);
    EXPECT_EQ(d.m_Bild.aZellen[1][4], "DopV: Zu viele Doppelstunden");
    // Five columns: the legend of column i goes to field 5 - i.
    EXPECT_EQ(d.m_Bild.aLegenden[3], d.m_Bild.aZellen[0][1] + "=" + LinguaText(11060, 1));
    // The first defect was selected: its lesson, owner and slot are current.
    EXPECT_EQ(TheDaten().m_pAktUnt, &offen);
    EXPECT_EQ(TheDaten().GetAktElement('K'), m_Schule.k1a);
    EXPECT_EQ(TheDaten().m_nAktStunde, DiagSlot(2, 3));
    EXPECT_EQ(d.m_Bild.aZeilenFarbe[1], CDiagFenster::kFarbeMarker);
    EXPECT_EQ(d.m_Liste.aTextFarbe[static_cast<std::size_t>(d.AktZeile()->nZeile)], CDiagFenster::kFarbeMarker);

    // The lesson was deleted since: choosing its row computes the check again.
    TheDaten().m_pAktUnt = nullptr;
    TheUntListe().m_apPlanListe.clear();
    TheUntListe().DeleteAll();
    EXPECT_FALSE(d.SelectDefectRow(1));
    EXPECT_EQ(TheDaten().m_pAktUnt, nullptr);
    EXPECT_TRUE(d.m_aFehler.empty());
    EXPECT_FALSE(d.SelectDefectRow(0));
}

TEST_F(DiagTest, ACheckWithoutDefectsEmptiesTheGridAndLeavesTheCurrentElement)
{
    Geplant(1, 1, {DiagSlot(1, 1)}, m_Schule.k1a, m_Schule.hugo);
    TheDaten().SetAktElement(m_Schule.k2a);
    ASSERT_TRUE(Rechne(14));  // no class collision
    EXPECT_TRUE(TheDiagFenster().m_aFehler.empty());
    EXPECT_EQ(TheDiagFenster().m_Bild.aZellen.size(), 1U);
    EXPECT_EQ(TheDaten().GetAktElement('K'), m_Schule.k2a);
    EXPECT_EQ(TheDiagFenster().CountText(), "0");
}

TEST_F(DiagTest, ElementChecksFindCollisionsGapsAndLongDays)
{
    CDiagFenster& d = TheDiagFenster();
    // Hugo teaches 1a and 1b at the same time; 1a has a gap at period 2 on
    // Monday and six lessons on Tuesday.
    Geplant(1, 2, {DiagSlot(1, 1), DiagSlot(1, 3)}, m_Schule.k1a, m_Schule.hugo);
    Geplant(2, 1, {DiagSlot(1, 1)}, m_Schule.k1b, m_Schule.hugo);
    Geplant(3, 6, {DiagSlot(2, 1), DiagSlot(2, 2), DiagSlot(2, 3), DiagSlot(2, 4), DiagSlot(2, 5), DiagSlot(2, 6)},
            m_Schule.k2a, m_Schule.maier);
    m_Schule.k2a->m_nStdProTagMax = 5;

    // Teacher collision: one defect at Monday 1 with both lessons.
    ASSERT_TRUE(Rechne(14, 'L'));
    ASSERT_FALSE(d.m_aFehler.empty());
    EXPECT_EQ(d.m_aFehler.front().pBesitzer, m_Schule.hugo);
    EXPECT_EQ(d.m_aFehler.front().pStunde->m_nStunde, DiagSlot(1, 1));
    ASSERT_NE(d.m_aFehler.front().pUnt2, nullptr);

    // Class gap of 1a at Monday 2.
    ASSERT_TRUE(Rechne(5));
    ASSERT_EQ(d.m_aFehler.size(), 1U);
    EXPECT_EQ(d.m_aFehler[0].pBesitzer, m_Schule.k1a);
    EXPECT_EQ(d.m_aFehler[0].pStunde->m_nStunde, DiagSlot(1, 2));

    // Too many periods a day: 2a on Tuesday.
    ASSERT_TRUE(Rechne(7));
    std::vector<CElement*> besitzer;
    for (const CDiagFehler& f : d.m_aFehler) besitzer.push_back(f.pBesitzer);
    EXPECT_EQ(besitzer, (std::vector<CElement*>{m_Schule.k2a}));
    EXPECT_EQ(d.m_aFehler[0].pStunde->m_nTag, 2);
}

TEST_F(DiagTest, APlaceholderTeacherIsRecordedAndSkippedByTeacherChecks)
{
    CLe* platzhalter = static_cast<CLe*>(fixture::NeuesElement('L', "?1"));
    Geplant(1, 1, {DiagSlot(1, 1)}, m_Schule.k1a, platzhalter);
    Geplant(2, 1, {DiagSlot(1, 1)}, m_Schule.k1b, platzhalter);
    ASSERT_TRUE(Rechne(2));
    EXPECT_EQ(Nummern(), (std::vector<int>{1, 2}));
    EXPECT_EQ(TheDiagFenster().m_Bild.aZellen[1][1], "1");  // column w: weekly periods
    // The teacher collision no longer looks at the placeholder.
    CDiagFenster& d = TheDiagFenster();
    for (std::size_t i = 0; i < d.m_aZeilen.size(); ++i) {
        if (d.m_aZeilen[i].nPruefung == 14 && d.m_aZeilen[i].cArt == 'L') d.SelectLine(static_cast<int>(i));
    }
    EXPECT_TRUE(d.m_aFehler.empty());
}

TEST_F(DiagTest, RecomputingTheListCountsEveryLineAndDropsEmptyOnes)
{
    Geplant(1, 2, {DiagSlot(1, 1)}, m_Schule.k1a, m_Schule.hugo);
    SetPlanVorbereitung(0);
    TheOptimierung().Vorbereiten();
    CDiagFenster& d = TheDiagFenster();
    d.m_bNullAusblenden = true;
    int fortschritt = 0;
    d.m_Fortschritt = [&](int, const std::string&) { ++fortschritt; };
    d.FillCheckList(true);
    EXPECT_GE(fortschritt, 60);
    ASSERT_FALSE(d.m_aZeilen.empty());
    for (const CDiagZeile& z : d.m_aZeilen) EXPECT_NE(d.m_Liste.aZellen[static_cast<std::size_t>(z.nZeile)][2], "0") << z.nPruefung;
    bool nichtVerplant = false;
    for (const CDiagZeile& z : d.m_aZeilen) nichtVerplant = nichtVerplant || z.nPruefung == 1;
    EXPECT_TRUE(nichtVerplant);
}

TEST_F(DiagTest, TheWeekFollowsANewSchoolYearAndItsLabelShowsTheFromDate)
{
    testenv::SetSchuljahr(20240902, 20250630);
    CDiagFenster& d = TheDiagFenster();
    IDiagnoseBereiche* vorher = SetDiagnoseBereiche(&d);
    CDatum tag = TheSchuljahr().m_Beginn;
    tag.AddTage(20);
    EXPECT_TRUE(d.SetWeekOf(tag));
    const int woche3 = d.m_Woche.m_Von.GetTag();
    EXPECT_EQ(CDatum::FromTag(woche3).GetWochentag(), 1);
    EXPECT_EQ(d.WeekLabel(), "- " + d.m_Woche.VonTextLang());
    // Moving stays within the school year.
    EXPECT_FALSE(d.MoveWeek(-1000));
    EXPECT_EQ(d.m_Woche.m_Von.GetTag(), woche3);
    EXPECT_FALSE(d.SetWeekOf(CDatum::FromTag(woche3 + 2)));  // a day of the same week
    EXPECT_TRUE(d.MoveWeek(1));
    EXPECT_EQ(d.m_Woche.m_Von.GetTag(), woche3 + 7);
    CSchuljahr& sj = TheSchuljahr();
    CDatum beginn = sj.m_Beginn;
    CDatum ende = sj.m_Ende;
    beginn.AddTage(365);
    ende.AddTage(365);
    TheDaten().SetSchuljahr(beginn, ende, 1);
    EXPECT_GE(d.m_Woche.m_Von.GetTag(), beginn.GetTag());
    EXPECT_EQ(d.m_Von.GetTag(), d.m_Woche.m_Von.GetTag());
    SetDiagnoseBereiche(vorher);
    testenv::SetSchuljahr(0, 0);
}

TEST_F(DiagTest, AWeekOutsideTheSchoolYearBecomesItsFirstFullWeek)
{
    testenv::SetSchuljahr(20240902, 20250630);
    CDiagFenster& d = TheDiagFenster();
    const CZeitbereich& woche = d.m_Woche;
    const CSchuljahr& jahr = TheSchuljahr();
    const int tage = TheZeitraster().GetTage();
    // the whole school year, an empty week and a week after the year's end
    const std::vector<std::pair<int, int>> faelle{{jahr.m_Beginn.GetTag(), jahr.m_Ende.GetTag()},
                                                  {0, 0},
                                                  {jahr.m_Ende.GetTag() + 7, jahr.m_Ende.GetTag() + 13}};
    for (const auto& [von, bis] : faelle) {
        d.Reset();
        d.m_Woche.m_Von = von != 0 ? CDatum::FromTag(von) : CDatum();
        d.m_Woche.m_Bis = bis != 0 ? CDatum::FromTag(bis) : CDatum();
        d.FitWeek();
        EXPECT_EQ(woche.m_Von.GetTag(), jahr.m_Beginn.GetTag()) << von;  // a Monday
        EXPECT_EQ(woche.m_Bis.GetTag() - woche.m_Von.GetTag(), tage - 1) << von;
        EXPECT_EQ(woche.m_nSchultage, tage) << von;
    }
    // A week inside the year stays, whether full or not.
    EXPECT_TRUE(d.ShiftWeek(2));
    const int dritte = woche.m_Von.GetTag();
    d.FitWeek();
    EXPECT_EQ(woche.m_Von.GetTag(), dritte);
    testenv::SetSchuljahr(0, 0);
}

TEST_F(DiagTest, CoreTimeIsCheckedOnlyForElementsWithLessonsInTheWeek)
{
    CDiagFenster& d = TheDiagFenster();
    // 2a asks +3 at Monday 2 and has weekly periods but no lesson yet.
    m_Schule.k2a->m_Zeitwunsch.Set(DiagSlot(1, 2), 6);
    m_Schule.k2a->m_nWochenStunden = 4;
    ASSERT_TRUE(Rechne(6, 'K'));
    EXPECT_TRUE(d.m_aFehler.empty());
    EXPECT_EQ(d.CountText(), "0");
    // With a lesson elsewhere the free +3 period is a defect.
    Geplant(1, 1, {DiagSlot(3, 1)}, m_Schule.k2a, m_Schule.maier);
    ASSERT_TRUE(Rechne(6, 'K'));
    ASSERT_EQ(d.m_aFehler.size(), 1U);
    EXPECT_EQ(d.m_aFehler[0].pBesitzer, m_Schule.k2a);
    EXPECT_EQ(d.m_aFehler[0].pStunde->m_nStunde, DiagSlot(1, 2));
}

TEST_F(DiagTest, LessonRulesFindPrioritiesRequestsRoomsAndBands)
{
    CDiagFenster& d = TheDiagFenster();
    CUnt& prioritaet = Geplant(1, 1, {DiagSlot(1, 1)}, m_Schule.k1a, m_Schule.hugo);
    prioritaet.m_nLeer &= static_cast<std::uint8_t>(~CUnt::kLeerPrioritaet);
    prioritaet.m_nPrioritaet = 2;
    CUnt& gesperrt = Geplant(2, 1, {DiagSlot(2, 3)}, m_Schule.k1b, m_Schule.maier);
    gesperrt.m_Zeitwunsch.Set(DiagSlot(2, 3), 1);
    // Lesson 2 wants room R101 but got none.
    CUntRaumZeile raum;
    raum.m_pWunschRaum = m_Schule.r101;
    gesperrt.m_aRaumZeilen.push_back(raum);
    gesperrt.m_aKoppZeilen[0].m_nRaumIndex = 1;

    ASSERT_TRUE(Rechne(50, 'U'));  // a percentage line: 1 of 2 weekly periods
    EXPECT_EQ(Nummern(), (std::vector<int>{1}));
    EXPECT_EQ(d.CountText(), "50 %");
    EXPECT_EQ(d.CountColour(), CDiagFenster::kFarbeAlarm);

    ASSERT_TRUE(Rechne(42, 'U'));
    EXPECT_EQ(Nummern(), (std::vector<int>{2}));
    EXPECT_EQ(d.m_aFehler[0].pStunde->m_nStunde, DiagSlot(2, 3));

    ASSERT_TRUE(Rechne(25, 'U'));
    EXPECT_EQ(Nummern(), (std::vector<int>{2}));
    EXPECT_EQ(d.m_Bild.aZellen[1][2], "R101");  // columns U k R S
    ASSERT_TRUE(Rechne(24, 'U'));
    EXPECT_EQ(Nummern(), (std::vector<int>{2}));

    // A course band whose lessons' double-period ranges do not meet.
    CUnt& a = folgschule::NeuerUnt(3, 2, {m_Schule.k2a});
    CUnt& b = folgschule::NeuerUnt(4, 2, {m_Schule.k1b});
    a.m_nDoppelMin = a.m_nDoppelMax = 0;
    b.m_nDoppelMin = b.m_nDoppelMax = 1;
    folgschule::NeueFolge("B1", '2', {&a, &b});
    ASSERT_TRUE(Rechne(53, 'B'));
    ASSERT_EQ(d.m_aFehler.size(), 1U);
    EXPECT_EQ(d.m_aFehler[0].pUnt, &b);
    EXPECT_EQ(d.m_aFehler[0].pUnt2, &a);
    EXPECT_EQ(d.m_Bild.aZellen[1][0], "B1");
}

TEST_F(DiagTest, ASubjectTwiceOnADayWithoutDoublePeriodIsReported)
{
    CDiagFenster& d = TheDiagFenster();
    CUnt& ma = folgschule::NeuerUnt(1, 2, {m_Schule.k1a}, {m_Schule.hugo});
    ma.m_apFa.push_back(m_Schule.ma);
    ma.m_aKoppZeilen[0].m_nFaIndex = 1;
    ma.m_nZustand4 &= static_cast<std::uint8_t>(~CUnt::kZ4Zeitbereich);
    ma.BuildFachTagZaehler();
    folgschule::Platziere(ma, {DiagSlot(1, 1), DiagSlot(1, 4)});
    ma.RegisterAll(0);
    TheUntListe().m_apPlanListe.push_back(&ma);
    ASSERT_TRUE(Rechne(28, 'K'));
    ASSERT_EQ(d.m_aFehler.size(), 1U);
    EXPECT_EQ(d.m_aFehler[0].pFa, m_Schule.ma);
    EXPECT_EQ(d.m_aFehler[0].pStunde->m_nTag, 1);
    EXPECT_EQ(d.m_Bild.aZellen[1][1], "MA");  // columns K F S U

    // Six single periods of MA in a week of five days.
    CUnt& viel = folgschule::NeuerUnt(2, 6, {m_Schule.k1b}, {m_Schule.maier});
    viel.m_apFa.push_back(m_Schule.ma);
    viel.m_aKoppZeilen[0].m_nFaIndex = 1;
    viel.m_nZustand4 &= static_cast<std::uint8_t>(~CUnt::kZ4Zeitbereich);
    viel.BuildFachTagZaehler();
    ASSERT_TRUE(Rechne(43, 'K'));
    ASSERT_EQ(d.m_aFehler.size(), 1U);
    EXPECT_EQ(d.m_aFehler[0].pBesitzer, m_Schule.k1b);
    EXPECT_EQ(d.m_Bild.aZellen[1][2], "6");  // columns K F W U
    // Two double periods allowed: four units fit.
    viel.m_nDoppelMax = 2;
    ASSERT_TRUE(Rechne(43, 'K'));
    EXPECT_TRUE(d.m_aFehler.empty());
}

TEST_F(DiagTest, DuringARunTheWeekLeavesTheCurrentRangeAndClosingGivesItBack)
{
    testenv::SetSchuljahr(20240902, 20250630);
    CDiagFenster& d = TheDiagFenster();
    CSchuljahr& sj = TheSchuljahr();
    sj.m_Bereich.Recount();
    sj.m_Bereich.MakeCurrent(1);
    // A run is under way: the working range is a copy of the current range.
    COptimierung::SetPlanung(1);
    d.ApplyWeek();
    EXPECT_EQ(sj.m_pAktuellerBereich, &sj.m_Bereich);
    EXPECT_EQ(d.m_Arbeitsbereich.m_Von.GetTag(), sj.m_Bereich.m_Von.GetTag());
    EXPECT_FALSE(d.WeekIsCurrent());
    // Without a run the diagnosis week becomes current ...
    COptimierung::SetPlanung(0);
    d.ApplyWeek();
    EXPECT_TRUE(d.WeekIsCurrent());
    EXPECT_EQ(sj.m_pAktuellerBereich->m_Bis.GetTag() - sj.m_pAktuellerBereich->m_Von.GetTag() + 1,
              TheZeitraster().GetTage());
    // ... and a reset (a new file) hands the current range back.
    d.Reset();
    EXPECT_EQ(sj.m_pAktuellerBereich, &sj.m_Bereich);
    testenv::SetSchuljahr(0, 0);
}

TEST_F(DiagTest, EdgeAndSequenceRulesLookAtTheNeighbouringPeriods)
{
    // 1a on Monday: lessons 1, 2, 3 at periods 1 to 3.
    CUnt& erste = Geplant(1, 1, {DiagSlot(1, 1)}, m_Schule.k1a, m_Schule.hugo);
    CUnt& mitte = Geplant(2, 1, {DiagSlot(1, 2)}, m_Schule.k1a, m_Schule.maier);
    CUnt& letzte = Geplant(3, 1, {DiagSlot(1, 3)}, m_Schule.k1a, m_Schule.schmidt);
    erste.m_nFlags |= CUnt::kNichtRand;  // must not be at the edge, but is
    mitte.m_nFlags |= CUnt::kRandstunden;  // must be at the edge, but is not
    ASSERT_TRUE(Rechne(10, 'K'));
    EXPECT_EQ(Nummern(), (std::vector<int>{1}));
    ASSERT_TRUE(Rechne(9, 'K'));
    EXPECT_EQ(Nummern(), (std::vector<int>{2}));

    // Letter codes: neighbours with the same letter; a digit code without a
    // neighbour of its own code.
    erste.m_cFolgeKla = 'A';
    mitte.m_cFolgeKla = 'A';
    letzte.m_cFolgeKla = '1';
    ASSERT_TRUE(Rechne(11, 'K'));
    EXPECT_EQ(Nummern(), (std::vector<int>{1, 2, 3}));
    mitte.m_cFolgeKla = 'B';
    ASSERT_TRUE(Rechne(11, 'K'));
    EXPECT_EQ(Nummern(), (std::vector<int>{3}));
}

TEST_F(DiagTest, DayRequestsOverfullClassesMarksAndChangedTeachers)
{
    CDiagFenster& d = TheDiagFenster();
    // Hugo asks Tuesday -2 as a whole day and teaches then.
    Geplant(1, 1, {DiagSlot(2, 2)}, m_Schule.k1a, m_Schule.hugo);
    m_Schule.hugo->m_TagesWerte.m_Tag[2] = (2U << CTagesWerte::kGanzerTag) | (2U << (CTagesWerte::kGespeichert + CTagesWerte::kGanzerTag));
    ASSERT_TRUE(Rechne(19, 'L'));
    ASSERT_EQ(d.m_aFehler.size(), 1U);
    EXPECT_EQ(d.m_aFehler[0].pBesitzer, m_Schule.hugo);
    EXPECT_EQ(d.m_aFehler[0].pStunde->m_nTag, 2);

    // 1b needs 31 periods in a week of 30.
    CUnt& voll = Geplant(2, 31, {}, m_Schule.k1b, m_Schule.maier);
    ASSERT_TRUE(Rechne(44, 'K'));
    ASSERT_EQ(d.m_aFehler.size(), 1U);
    EXPECT_EQ(d.m_aFehler[0].pBesitzer, m_Schule.k1b);
    EXPECT_EQ(d.m_Bild.aZellen[1][1], "30");  // columns K v w
    EXPECT_EQ(d.m_Bild.aZellen[1][2], "31");

    // Flag D on a lesson, and a teacher the optimisation replaced.
    voll.m_nFlags |= CUnt::kDoppelStrikt;
    voll.m_aKoppZeilen[0].m_pVorLe = m_Schule.schmidt;
    ASSERT_TRUE(Rechne(49, 'U'));
    EXPECT_EQ(Nummern(), (std::vector<int>{2}));
    ASSERT_TRUE(Rechne(54, 'U'));
    ASSERT_EQ(d.m_aFehler.size(), 1U);
    EXPECT_EQ(d.m_Bild.aZellen[1][1], "Maier (Schmidt)");  // columns U l
}

TEST_F(DiagMinutenTest, BreaksGapsAndDayMinutesFollowTheMinutes)
{
    Tagesplan();
    CDiagFenster& d = TheDiagFenster();
    // Monday 8.00-8.45, 8.47-9.32 (a break of 2 minutes), 11.00-11.45.
    Minuten(1, DiagSlot(1, 1), 480, 45, m_Schule.k1a, m_Schule.hugo);
    Minuten(2, DiagSlot(1, 2), 527, 45, m_Schule.k1a, m_Schule.hugo);
    Minuten(3, DiagSlot(1, 3), 660, 45, m_Schule.k1a, m_Schule.hugo);
    ASSERT_EQ(DiagKatalog(true).size(), 41U);

    ASSERT_TRUE(RechneMinuten(39, 'K'));  // the class's minimum break is 5 minutes
    ASSERT_EQ(d.m_aFehler.size(), 1U);
    EXPECT_EQ(d.m_aFehler[0].pUnt->m_nNummer, 2);
    EXPECT_EQ(d.m_aFehler[0].nBeginn, 527);
    // Column S in minute mode: the day, "-", the start and the length.
    EXPECT_EQ(d.m_Bild.aZellen[1][1], TheZeitraster().GetStunde(DiagSlot(1, 2))->m_strTag + "-8.47 (2)");

    ASSERT_TRUE(RechneMinuten(5, 'K'));  // the gap from 9.32 to 11.00; the break of 2 is none
    ASSERT_EQ(d.m_aFehler.size(), 1U);
    EXPECT_EQ(d.m_aFehler[0].nBeginn, 572);
    EXPECT_EQ(d.m_aFehler[0].nLaenge, 88);
    // Monday's lunch break of the minute set-up from 9.40 to 10.50 takes
    // the gap; a lunch start of 0 is no lunch break.
    std::array<std::int16_t, 4>& bereich = TheZeitraster().m_aTage[1].m_aBereich;
    const std::array<std::int16_t, 4> vorher = bereich;
    bereich[CZrTagDef::kMittagBeginn] = 580;
    bereich[CZrTagDef::kMittagEnde] = 650;
    EXPECT_EQ(DiagMittagAmTag(1).nBis, 650);
    ASSERT_TRUE(RechneMinuten(5, 'K'));
    EXPECT_TRUE(d.m_aFehler.empty());
    bereich[CZrTagDef::kMittagBeginn] = 0;
    EXPECT_EQ(DiagMittagAmTag(1).nVon, 0);
    ASSERT_TRUE(RechneMinuten(5, 'K'));
    EXPECT_EQ(d.m_aFehler.size(), 1U);
    bereich = vorher;
    // With lessons of 90 minutes the stretch of 88 is no gap.
    TheMinutenEinstellungen().m_nStdLaenge = 90;
    ASSERT_TRUE(RechneMinuten(5, 'K'));
    EXPECT_TRUE(d.m_aFehler.empty());
    TheMinutenEinstellungen().m_nStdLaenge = 45;

    m_Schule.k1a->m_nMinutenProTagMax = 120;
    ASSERT_TRUE(RechneMinuten(7, 'K'));
    ASSERT_EQ(d.m_aFehler.size(), 1U);
    EXPECT_EQ(d.m_aFehler[0].pUnt->m_nNummer, 3);

    // Teachers: the gap minutes of the week against the maximum.
    m_Schule.hugo->m_nPausenZeitMax = 60;
    ASSERT_TRUE(RechneMinuten(16, 'L'));
    ASSERT_EQ(d.m_aFehler.size(), 1U);
    EXPECT_EQ(d.m_aFehler[0].nDifferenz, 28);
    EXPECT_EQ(d.m_aFehler[0].nMinuten, 88);
    m_Schule.hugo->m_nPausenZeitMax = 88;
    ASSERT_TRUE(RechneMinuten(16, 'L'));
    EXPECT_TRUE(d.m_aFehler.empty());
}

TEST_F(DiagMinutenTest, MainSubjectMinutesOfADayStayWithinTheClassMaximum)
{
    Tagesplan();
    CDiagFenster& d = TheDiagFenster();
    // Monday: two main-subject lessons of 45 minutes and a third lesson.
    Minuten(1, DiagSlot(1, 1), 480, 45, m_Schule.k1a).m_nZustand2 |= CUnt::kZ2Hauptfach;
    Minuten(2, DiagSlot(1, 2), 530, 45, m_Schule.k1a).m_nZustand2 |= CUnt::kZ2Hauptfach;
    Minuten(3, DiagSlot(1, 3), 600, 45, m_Schule.k1a);
    struct Fall {
        int maximum;
        std::size_t fehler;
    };
    for (const Fall fall : {Fall{90, 0}, Fall{89, 1}, Fall{CKla::kGanzerTag, 0}}) {
        m_Schule.k1a->m_nHfZeitMax = static_cast<std::int16_t>(fall.maximum);
        ASSERT_TRUE(RechneMinuten(12, 'K'));
        ASSERT_EQ(d.m_aFehler.size(), fall.fehler) << fall.maximum;
        if (fall.fehler == 0) continue;
        // Reported at the day's last lesson with the main-subject minutes.
        EXPECT_EQ(d.m_aFehler[0].pUnt->m_nNummer, 3);
        EXPECT_EQ(d.m_aFehler[0].nLaenge, 90);
    }
}

TEST_F(DiagMinutenTest, AChangeOfBuildingNeedsTheWalkingTime)
{
    Tagesplan();
    CDiagFenster& d = TheDiagFenster();
    // Monday 8.00-8.45 in building A, 8.50-9.35 in building B (5 minutes
    // between them), 10.30-11.15 in building A (55 minutes after).
    m_Schule.r101->m_cDisloz = 'A';
    m_Schule.r102->m_cDisloz = 'B';
    const auto imRaum = [](CUnt& unt, CRaum* raum) {
        CUntRaumZeile zeile;
        zeile.m_pRaum = raum;
        unt.m_aRaumZeilen.push_back(zeile);
    };
    imRaum(Minuten(1, DiagSlot(1, 1), 480, 45, m_Schule.k1a), m_Schule.r101);
    imRaum(Minuten(2, DiagSlot(1, 2), 530, 45, m_Schule.k1a), m_Schule.r102);
    imRaum(Minuten(3, DiagSlot(1, 3), 630, 45, m_Schule.k1a), m_Schule.r101);
    // Walking time 10: the change after 5 minutes is refused at both of its
    // lessons, the one after 55 minutes allowed.
    struct Fall {
        int wegezeit;
        std::vector<int> nummern;
    };
    const std::vector<Fall> faelle{{10, {1, 2}}, {5, {}}, {56, {1, 2, 3}}, {55, {1, 2}}};
    for (const Fall& fall : faelle) {
        TheMinutenEinstellungen().m_nWegezeit = static_cast<std::uint16_t>(fall.wegezeit);
        ASSERT_TRUE(RechneMinuten(13, 'K'));
        std::vector<int> nummern;
        for (const CDiagFehler& f : d.m_aFehler) nummern.push_back(f.pUnt->m_nNummer);
        EXPECT_EQ(nummern, fall.nummern) << fall.wegezeit;
    }
    m_Schule.r101->m_cDisloz = ' ';
    m_Schule.r102->m_cDisloz = ' ';
}

TEST_F(DiagMinutenTest, TwoPeriodSubjectOnTheLastAndFirstDayIsOnNeighbouringDays)
{
    Tagesplan();
    CDiagFenster& d = TheDiagFenster();
    const int tage = TheZeitraster().GetTage();
    Minuten(1, DiagSlot(1, 1), 480, 45, m_Schule.k1a, nullptr, m_Schule.ma);
    Minuten(2, DiagSlot(tage, 1), 480, 45, m_Schule.k1a, nullptr, m_Schule.ma);
    ASSERT_TRUE(RechneMinuten(31, 'K'));
    ASSERT_EQ(d.m_aFehler.size(), 1U);
    EXPECT_EQ(d.m_aFehler[0].pFa, m_Schule.ma);
    EXPECT_EQ(d.m_aFehler[0].pStunde->m_nTag, tage);
    // Days 1 and 3 are no neighbours.
    m_Schule.k1a->m_aSlots[static_cast<std::size_t>(DiagSlot(tage, 1))] = CStpElSlot{};
    Minuten(3, DiagSlot(3, 1), 480, 45, m_Schule.k1a, nullptr, m_Schule.ma);
    ASSERT_TRUE(RechneMinuten(31, 'K'));
    EXPECT_TRUE(d.m_aFehler.empty());
}

}  // namespace
