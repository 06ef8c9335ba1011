// The minute timetable's set-up: defaults and day minutes, blocked spans,
// the conversion of period placements, the switch dialog's steps and the
// time-grid dialog's values.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "base/tageswerte.h"
#include "model/fensterdienste.h"
#include "model/detail/fasatzspalten.h"
#include "model/detail/untsatzspalten.h"
#include "model/minuteneinstellungen.h"
#include "model/planungszustand.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "model/zeitspannen.h"
#include "model/zrtagdef.h"
#include "optimiser/optimierung.h"
#include "planning/minutstp.h"
#include "planning/minutstpdialoge.h"
#include "planning/minutzeitraster.h"
#include "support/fixture.h"
#include "support/minutumgebung.h"
#include "support/testenv.h"
#include "support/untlisteschule.h"

namespace {

// The test grid: 5 days of 6 periods of 45 minutes from 8.00, every 55
// minutes (8.00, 8.55, 9.50, 10.45, 11.40, 12.35; the day ends 13.20).
constexpr int kUhr8 = 8 * 60;
constexpr int kTagesEnde = 13 * 60 + 20;

class MinutUmstellungTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        minutumgebung::Grundstellung();
    }
    void TearDown() override
    {
        TheUntListe().m_apPlanListe.clear();
        GetZeitrasterSchalter().bMinutenDaten = false;
        SchulTest::TearDown();
    }

    // A plannable lesson of class 1a placed at the slots (Monday is 1..6).
    CUnt& Unterricht(std::initializer_list<int> slots, CFa* fach = nullptr, CRaum* raum = nullptr)
    {
        CUnt& unt = untlisteschule::Neu(static_cast<int>(TheUntListe().GetCount()) + 1, {m_Schule.k1a});
        if (fach != nullptr) unt.m_apFa = {fach};
        if (raum != nullptr) {
            CUntRaumZeile zeile;
            zeile.m_pRaum = raum;
            unt.m_aRaumZeilen.push_back(zeile);
        }
        unt.m_nStunden = static_cast<std::uint8_t>(slots.size());
        unt.m_aStd.clear();
        for (int slot : slots) {
            CUntStd std(unt);
            std.m_nStunde = static_cast<std::int16_t>(slot);
            if (raum != nullptr) std.m_apRaeume = {raum};
            unt.m_aStd.push_back(std);
        }
        TheUntListe().m_apPlanListe.push_back(&unt);
        return unt;
    }

    // (start, length) in minutes of the lesson's minute placements.
    static std::vector<std::pair<int, int>> Minuten(const CUnt& unt)
    {
        std::vector<std::pair<int, int>> ergebnis;
        if (unt.m_pMinStd == nullptr) return ergebnis;
        for (const auto& std : unt.m_pMinStd->m_apStd) {
            ergebnis.emplace_back(untsatz::SchritteZuMinuten(std->m_nBeginn),
                                  std->m_nLaenge * untsatz::kMinutenProSchritt);
        }
        return ergebnis;
    }

    static void Umstellen(int art, bool doppelEinzeln = false)
    {
        TheMinutStp().m_nUmstellArt = art;
        TheMinutStp().m_bDoppelEinzeln = doppelEinzeln;
        TheMinutStp().Convert();
    }
};

using Paare = std::vector<std::pair<int, int>>;

TEST_F(MinutUmstellungTest, DefaultsComeFromTheFirstPeriodAndTheDaysFromTheirSlots)
{
    TheMinutStp().InitMinutStp();
    const CMinutenEinstellungen& werte = TheMinutenEinstellungen();
    EXPECT_EQ(werte.m_nStdLaenge, 45);
    EXPECT_EQ(werte.m_nWegezeit, 22);
    EXPECT_EQ(werte.m_nKlaPause, 1);
    EXPECT_EQ(werte.m_nKlaPauseMax, 3);
    EXPECT_EQ(werte.m_nLePause, 1);
    EXPECT_EQ(werte.m_nRaumPause, 0);
    const CZrTagDef* montag = TheZeitraster().GetTagDef(1);
    EXPECT_EQ(montag->m_aBereich[0], kUhr8);
    EXPECT_EQ(montag->m_aBereich[1], kTagesEnde);
    EXPECT_EQ(TheZeitraster().m_nTagBeginn, kUhr8);
    EXPECT_EQ(TheZeitraster().m_nTagEnde, kTagesEnde);

    // values already set stay; the day minutes are computed only once
    TheMinutenEinstellungen().m_nStdLaenge = 50;
    TheMinutenEinstellungen().m_nKlaPause = 7;
    TheMinutenEinstellungen().m_nWegezeit = 0;
    TheZeitraster().m_aTage[1].m_aBereich[0] = 9 * 60;
    TheMinutStp().InitMinutStp();
    EXPECT_EQ(TheMinutenEinstellungen().m_nKlaPause, 7);
    EXPECT_EQ(TheMinutenEinstellungen().m_nWegezeit, 25);
    EXPECT_EQ(TheZeitraster().GetTagDef(1)->m_aBereich[0], 9 * 60);
}

TEST_F(MinutUmstellungTest, ElementsAndLessonsTakeTheirMinuteValues)
{
    m_Schule.k1a->m_nStpFlags |= CStpEl::kPauseLeer;
    m_Schule.hugo->m_nStpFlags |= CStpEl::kPauseLeer;
    m_Schule.r101->m_nStpFlags &= static_cast<std::uint8_t>(~CStpEl::kPauseLeer);
    m_Schule.r101->m_nMinPause = 9;
    m_Schule.de->m_aMinuten[CFa::kPause2] = 15;
    m_Schule.de->m_nLeer &= static_cast<std::uint8_t>(~fasatzspalten::MinutenLeer(CFa::kPause2));
    m_Schule.ma->m_aMinuten[CFa::kStunde] = 50;
    m_Schule.ma->m_nLeer &= static_cast<std::uint8_t>(~fasatzspalten::MinutenLeer(CFa::kStunde));
    TheMinutenEinstellungen().m_nStdLaenge = 45;
    TheMinutenEinstellungen().m_nKlaPause = 2;
    TheMinutenEinstellungen().m_nLePause = 4;
    CUnt& de = Unterricht({1}, m_Schule.de);
    CUnt& ma = Unterricht({2}, m_Schule.ma);
    de.m_nStunden = 4;
    de.m_nFlags |= CUnt::kHalbeStunde;

    TheMinutStp().InitMinutStp();
    EXPECT_EQ(m_Schule.k1a->m_nMinPause, 2);
    EXPECT_EQ(m_Schule.hugo->m_nMinPause, 4);
    EXPECT_EQ(m_Schule.r101->m_nMinPause, 9);
    EXPECT_EQ(m_Schule.de->m_aMinuten[CFa::kPause1], 2);  // not given: the class pause
    EXPECT_EQ(m_Schule.de->m_aMinuten[CFa::kPause2], 15);
    EXPECT_EQ(de.m_pMinStd->m_nPauseNach, 15);
    EXPECT_EQ(de.m_pMinStd->m_nMinutenProStd, 45);
    EXPECT_EQ(ma.m_pMinStd->m_nMinutenProStd, 50);
    EXPECT_EQ(de.m_aStd.size(), 12U);  // three entries per period

    // limits not given in minutes follow their period limits (99: none)
    CLe& hugo = *m_Schule.hugo;
    hugo.m_nLeFlagsC = CLe::kFolgeZeitLeer | CLe::kPausenZeitLeer;
    hugo.m_nFolgeMax = 3;
    hugo.m_nHohlMax = CLe::kKeineGrenze;
    hugo.m_nHohlZeitMin = 17;
    m_Schule.k1a->m_nKlaFlagsB = CKla::kHfZeitLeer;
    m_Schule.k1a->m_nHfTagMax = 2;
    m_Schule.k1a->m_nGrenzFlags2 = CKlaLe::kMinutenMaxLeer;
    m_Schule.k1a->m_nStdProTagMax = 5;
    m_Schule.k1a->m_nPausenMax = 33;
    TheMinutStp().InitMinutStp();
    EXPECT_EQ(hugo.m_nFolgeZeitMax, 135);
    EXPECT_EQ(hugo.m_nPausenZeitMax, CKlaLe::kGanzerTag);
    EXPECT_EQ(hugo.m_nHohlZeitMin, 17);
    EXPECT_EQ(m_Schule.k1a->m_nHfZeitMax, 90);
    EXPECT_EQ(m_Schule.k1a->m_nMinutenProTagMax, 225);
    EXPECT_EQ(m_Schule.k1a->m_nPausenMax, 33);

    // 3.5 periods of 45 minutes: 157 minutes a week, the remainder dropped
    TheMinutStp().m_nUmstellArt = 1;
    TheMinutStp().ConvertLessons(0);
    EXPECT_EQ(de.m_pMinStd->m_nMinuten, 157);
}

TEST_F(MinutUmstellungTest, TimeRequestsAndDayRulesBecomeBlockedSpans)
{
    TheMinutStp().InitMinutStp();
    CKla& kla = *m_Schule.k1a;
    // Monday periods 2 and 3, Tuesday periods 5 and 6 (the day's end)
    for (int slot : {2, 3, 11, 12}) kla.m_Zeitwunsch.Set(slot, 1);
    kla.m_Zeitwunsch.Set(4, 2);  // -2 blocks nothing
    TheMinutStp().BuildSpannen(kla);
    const std::vector<CZeitSpanne> erwartet{{1, 8 * 60 + 55, 9 * 60 + 50 + 45 - (8 * 60 + 55)},
                                            {2, 11 * 60 + 40, kTagesEnde - (11 * 60 + 40)}};
    EXPECT_EQ(kla.m_pZeitSpannen->m_aSpannen, erwartet);
    EXPECT_EQ(kla.m_pZeitSpannen->m_aSpannen[1].Ende(), kTagesEnde);

    // Wednesday's second part of the day (periods 5 and 6) and Thursday's
    // first part are blocked by rule; the class's time requests carry the
    // rules already, and each span is there once
    kla.m_Zeitwunsch.Clear();
    kla.m_TagesWerte.m_Tag[3] = 1U << CTagesWerte::kNachmittag;
    kla.m_TagesWerte.m_Tag[4] = 1U << CTagesWerte::kVormittag;
    TheMinutStp().BuildSpannen(kla);
    TheMinutStp().BuildTagesSpannen(kla);
    const std::vector<CZeitSpanne> regeln{{3, 11 * 60 + 40, kTagesEnde - (11 * 60 + 40)},
                                          {4, kUhr8, 11 * 60 + 30 - kUhr8}};
    EXPECT_EQ(kla.m_pZeitSpannen->m_aSpannen, regeln);
}

TEST_F(MinutUmstellungTest, SpanListsAreEqualOnlyWithTheSameSpansInTheSameOrder)
{
    CZeitSpannen a;
    CZeitSpannen b;
    EXPECT_TRUE(a.IsEqual(b));
    a.m_aSpannen = {CZeitSpanne::VonBis(1, 480, 525), CZeitSpanne::VonBis(2, 600, 630)};
    b.m_aSpannen = {a.m_aSpannen[1], a.m_aSpannen[0]};
    EXPECT_FALSE(a.IsEqual(b));
    b.m_aSpannen = a.m_aSpannen;
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_EQ(a.m_aSpannen[0].m_nLaenge, 45);
    EXPECT_EQ(CZeitSpanne::VonBis(1, 600, 590).m_nLaenge, 0);
}

TEST_F(MinutUmstellungTest, ByTheTimesADoublePeriodBecomesOnePlacementOrTwoSingleOnes)
{
    CUnt& doppel = Unterricht({1, 2}, nullptr, m_Schule.r101);
    CUnt& einzel = Unterricht({9});  // Tuesday period 3
    Umstellen(1);
    EXPECT_TRUE(CMinutStp::IstMinutenModus());
    EXPECT_EQ(Minuten(doppel), (Paare{{kUhr8, 90}}));
    EXPECT_EQ(Minuten(einzel), (Paare{{9 * 60 + 50, 45}}));
    const CUntStd& std = *doppel.m_pMinStd->GetAt(0);
    EXPECT_EQ(std.m_nTag, 1);
    EXPECT_EQ(std.m_nStunde, 1);
    ASSERT_EQ(std.m_apRaeume.size(), 1U);
    EXPECT_EQ(std.m_apRaeume[0], m_Schule.r101);
    // entered in the class's and the room's slot tables
    EXPECT_EQ(m_Schule.k1a->m_aSlots[1].m_pUnt, &doppel);
    EXPECT_EQ(m_Schule.r101->m_aSlots[1].m_pUnt, &doppel);
    EXPECT_EQ(m_Schule.k1a->m_aSlots[1].m_nLaenge, 90);
    EXPECT_EQ(m_Schule.k1a->m_aSlots[2].m_pUnt, nullptr);
    EXPECT_EQ(doppel.m_pMinStd->m_nSpanne, 90);  // the length stored last, in minutes
    EXPECT_TRUE(GetZeitrasterSchalter().bMinutenDaten);

    Umstellen(1, true);
    EXPECT_EQ(Minuten(doppel), (Paare{{kUhr8, 45}, {8 * 60 + 55, 45}}));
    EXPECT_EQ(m_Schule.k1a->m_aSlots[2].m_pUnt, &doppel);
}

TEST_F(MinutUmstellungTest, ByPausesTheNextLessonFollowsTheLargestPause)
{
    m_Schule.de->m_aMinuten[CFa::kPause2] = 15;
    m_Schule.de->m_nLeer &= static_cast<std::uint8_t>(~fasatzspalten::MinutenLeer(CFa::kPause2));
    CUnt& de = Unterricht({1}, m_Schule.de);
    CUnt& ma = Unterricht({2}, m_Schule.ma);
    CUnt& sp = Unterricht({3}, m_Schule.sp);
    Umstellen(2);
    EXPECT_EQ(Minuten(de), (Paare{{kUhr8, 45}}));
    // 8.45 + the subject's 15 minutes after (more than the class's 5)
    EXPECT_EQ(Minuten(ma), (Paare{{9 * 60, 45}}));
    // after MA the class pause of 1 minute; the start moves on to the
    // next five-minute step
    EXPECT_EQ(Minuten(sp), (Paare{{9 * 60 + 50, 45}}));
    for (const CUnt* unt : {&de, &ma, &sp}) EXPECT_NE(unt->m_aStd[0].m_nFlags & CMinutStp::kUmgestellt, 0);
}

TEST_F(MinutUmstellungTest, ABlockThatLeavesItsDayGetsNoPlacement)
{
    CUnt& unt = Unterricht({1, 6});
    TheMinutenEinstellungen().m_nStdLaenge = 45;
    TheMinutStp().InitMinutStp();
    TheZeitraster().m_aTage[1].m_aBereich[1] = 12 * 60;  // Monday now ends at 12.00
    TheMinutStp().m_nUmstellArt = 1;
    TheMinutStp().ConvertLessons(0);
    EXPECT_EQ(Minuten(unt), (Paare{{kUhr8, 45}}));
}

TEST_F(MinutUmstellungTest, TheSwitchDialogTakesOrRestoresTheModeAndDropsPlacementsOutsideTheirDay)
{
    CUnt& unt = Unterricht({1});
    SetPlanVorbereitung(2);
    Umstellen(1);
    // Cancel after a conversion in the dialog: the mode before it returns,
    // and the slot tables the conversion filled are built anew for it
    TheMinutStp().DialogBeendet(false, true, false);
    EXPECT_FALSE(CMinutStp::IstMinutenModus());
    EXPECT_EQ(GetPlanVorbereitung(), 0);
    EXPECT_FALSE(TheMinutStp().m_bGeaendert);

    TheMinutStp().DialogBeendet(true, true, false);
    EXPECT_TRUE(CMinutStp::IstMinutenModus());
    EXPECT_EQ(GetPlanVorbereitung(), 0);
    EXPECT_TRUE(TheMinutStp().m_bGeaendert);

    // a placement that ends after the day's end is deleted on closing
    CMinutStp& minut = TheMinutStp();
    minut.m_pUnt = &unt;
    minut.NewMinutStd(1, 13 * 60, 30, 2);
    minut.NewMinutStd(1, 12 * 60 + 50, 30, 2);  // ends 13.20: stays
    ASSERT_EQ(unt.m_pMinStd->GetAnzahl(), 3);
    TheMinutStp().DialogBeendet(true, true, true);
    EXPECT_EQ(Minuten(unt), (Paare{{kUhr8, 45}, {12 * 60 + 50, 30}}));

    // without a registered dialog the command counts as cancelled
    TheMinutStp().OpenDialog();
    EXPECT_TRUE(CMinutStp::IstMinutenModus());

    // switching back: the check box cleared and OK; the placements stay
    TheMinutStp().m_bGeaendert = false;
    SetPlanVorbereitung(2);
    TheMinutStp().DialogBeendet(true, false, true);
    EXPECT_FALSE(CMinutStp::IstMinutenModus());
    EXPECT_FALSE(GetZeitrasterSchalter().bMinutenDaten);
    EXPECT_EQ(GetPlanVorbereitung(), 0);
    EXPECT_TRUE(TheMinutStp().m_bGeaendert);
    EXPECT_EQ(unt.m_pMinStd->GetAnzahl(), 2);
}

// A switch dialog that converts by the periods' times and then answers
// with the check box or with Cancel.
class MinutStpDialogFake final : public IMinutStpDialoge {
public:
    explicit MinutStpDialogFake(bool ok) : m_bOk(ok) {}
    bool MinutenStundenplan(bool& minutenModus) override
    {
        TheMinutStp().m_nUmstellArt = 1;
        TheMinutStp().Convert();
        minutenModus = CMinutStp::IstMinutenModus();
        return m_bOk;
    }

private:
    bool m_bOk;
};

TEST_F(MinutUmstellungTest, TheCommandKeepsAConversionOnOkAndRestoresTheModeOnCancel)
{
    CUnt& unt = Unterricht({3});
    for (const bool ok : {false, true}) {
        MinutStpDialogFake dialog(ok);
        IMinutStpDialoge* vorher = SetMinutStpDialoge(&dialog);
        CMinutStp::SetMinutenModus(false);
        TheMinutStp().OpenDialog();
        SetMinutStpDialoge(vorher);
        EXPECT_EQ(CMinutStp::IstMinutenModus(), ok);
        EXPECT_EQ(Minuten(unt), (Paare{{9 * 60 + 50, 45}}));
    }
    // substitution planning switches the minute mode off first
    SetPlanVorbereitung(2);
    TheMinutStp().MinutenModusAus();
    EXPECT_FALSE(CMinutStp::IstMinutenModus());
    EXPECT_EQ(GetPlanVorbereitung(), 0);
}

// The windows learn each change of the display mode (their standard
// timetable formats follow it), and nothing when the mode stays.
TEST_F(MinutUmstellungTest, MakingOrGivingUpTheMinuteTimetableTellsTheDisplayMode)
{
    struct Fenster final : IFensterDienste {
        std::vector<int> modi;
        void AnzeigeModusGewechselt(int modus) override { modi.push_back(modus); }
    } fenster;
    IFensterDienste* vorher = SetFensterDienste(&fenster);
    CMinutStp::SetMinutenModus(false);
    TheMinutStp().DialogBeendet(true, true, false);
    TheMinutStp().DialogBeendet(true, true, true);
    TheMinutStp().MinutenModusAus();
    TheMinutStp().MinutenModusAus();
    SetFensterDienste(vorher);
    EXPECT_EQ(fenster.modi, (std::vector<int>{CMinutStp::kAnzeigeMinuten, CMinutStp::kAnzeigeNormal}));
}

TEST_F(MinutUmstellungTest, CancelAfterAConversionLeavesThePeriodTimetableToBeBuiltAgain)
{
    CUnt& doppel = Unterricht({1, 2});
    TheOptimierung().Vorbereiten();
    ASSERT_EQ(GetPlanVorbereitung(), 2);
    MinutStpDialogFake dialog(false);
    IMinutStpDialoge* vorher = SetMinutStpDialoge(&dialog);
    TheMinutStp().OpenDialog();
    SetMinutStpDialoge(vorher);
    EXPECT_FALSE(CMinutStp::IstMinutenModus());
    EXPECT_EQ(GetPlanVorbereitung(), 0);
    // the next planning finds both periods of the double lesson in the
    // class's slot table again
    TheOptimierung().Vorbereiten();
    EXPECT_EQ(m_Schule.k1a->m_aSlots[1].m_pUnt, &doppel);
    EXPECT_EQ(m_Schule.k1a->m_aSlots[2].m_pUnt, &doppel);
    EXPECT_EQ(Minuten(doppel), (Paare{{kUhr8, 90}}));
}

TEST_F(MinutUmstellungTest, AConvertedHalfPeriodKeepsItsMinutes)
{
    // One period ending with a half: 45 - 22 = 23 minutes, which the
    // five-minute steps hold as 25, never as fewer minutes than converted
    for (const int art : {1, 2}) {
        CUnt& unt = Unterricht({1 + 6 * art});  // period 1 of Tuesday, then of Wednesday
        unt.m_nFlags |= CUnt::kHalbeStunde;
        Umstellen(art);
        EXPECT_EQ(Minuten(unt), (Paare{{kUhr8, 25}})) << art;
    }
}

TEST_F(MinutUmstellungTest, OpenMinutesAreTheWeekMinutesLessThoseOfPlacementsWithADay)
{
    CUnt& unt = Unterricht({});
    unt.m_pMinStd = std::make_unique<CUntStdListe>();
    unt.m_pMinStd->m_nMinuten = 90;
    CUntStd mitTag;
    mitTag.m_nTag = 1;
    mitTag.m_nLaenge = 45 / untsatz::kMinutenProSchritt;
    CUntStd ohneTag = mitTag;
    ohneTag.m_nTag = 0;
    ohneTag.m_nLaenge = 30 / untsatz::kMinutenProSchritt;
    unt.m_pMinStd->Add(mitTag);
    unt.m_pMinStd->Add(ohneTag);
    EXPECT_EQ(CMinutStp::VerplanteMinuten(unt), 45);
    GetZeitrasterSchalter().bMinutenDaten = true;
    EXPECT_EQ(unt.CountOffeneStd(), 45);
    unt.m_pMinStd->m_nMinuten = 0;
    EXPECT_EQ(unt.CountOffeneStd(), 0);
}

TEST_F(MinutUmstellungTest, TheTimeGridDialogClampsValuesAndRepairsDays)
{
    TheMinutStp().InitMinutStp();
    CMinutZeitraster werte;
    werte.Laden();
    EXPECT_EQ(werte.GetWert(CMinutZeitraster::kStdLaenge), 45);
    EXPECT_EQ(werte.WertText(CMinutZeitraster::kStdLaenge), "0.45");
    EXPECT_EQ(werte.ZellText(1, 0), "8.00");

    // each value at its limit and one beyond
    const struct {
        CMinutZeitraster::Wert wert;
        const char* text;
        int erwartet;
    } faelle[] = {{CMinutZeitraster::kStdLaenge, "1.00", 60},     {CMinutZeitraster::kStdLaenge, "1.01", 60},
                  {CMinutZeitraster::kKlaPause, "0.24", 24},      {CMinutZeitraster::kLePause, "0.25", 24},
                  {CMinutZeitraster::kKlaPauseMax, "2.00", 120},  {CMinutZeitraster::kKlaPauseMax, "2.01", 120},
                  {CMinutZeitraster::kWegezeit, "0.10", 10},      {CMinutZeitraster::kRaumPause, "0", 0}};
    for (const auto& fall : faelle) {
        werte.WertEingabe(fall.wert, fall.text);
        EXPECT_EQ(werte.GetWert(fall.wert), fall.erwartet) << fall.text;
    }

    // an invalid time keeps the old value
    EXPECT_FALSE(werte.ZellEingabe(1, 1, "25.00"));
    EXPECT_EQ(werte.GetMinute(1, 1), kTagesEnde);
    EXPECT_TRUE(werte.ZellEingabe(2, 0, "7.30"));
    // a day typed as 0 to 0 gets 8.00 to 16.00; one whose start is not
    // before its end too
    EXPECT_TRUE(werte.ZellEingabe(3, 0, "0.00"));
    EXPECT_TRUE(werte.ZellEingabe(3, 1, "0.00"));
    EXPECT_TRUE(werte.ZellEingabe(4, 0, "14.00"));
    werte.Uebernehmen();

    const CZeitraster& raster = TheZeitraster();
    EXPECT_EQ(TheMinutenEinstellungen().m_nStdLaenge, 60);
    EXPECT_EQ(TheMinutenEinstellungen().m_nKlaPauseMax, 120);
    EXPECT_EQ(raster.GetTagDef(2)->m_aBereich[0], 7 * 60 + 30);
    EXPECT_EQ(raster.GetTagDef(3)->m_aBereich[0], 8 * 60);
    EXPECT_EQ(raster.GetTagDef(3)->m_aBereich[1], 16 * 60);
    EXPECT_EQ(raster.GetTagDef(4)->m_aBereich[1], 16 * 60);
    EXPECT_EQ(raster.GetTagDef(0)->m_aBereich, raster.GetTagDef(1)->m_aBereich);
    EXPECT_EQ(raster.m_nTagBeginn, 7 * 60 + 30);
    EXPECT_EQ(raster.m_nTagEnde, 16 * 60);
}

}  // namespace
