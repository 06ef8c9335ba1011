#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/wochentag.h"
#include "base/zeitrasterbasis.h"
#include "model/wochentagtext.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "model/zrzeiten.h"
#include "support/testenv.h"

namespace {

// One day of a test grid: morning and afternoon range and the break marks.
struct TagZeitraster {
    int vmErste = 0;
    int vmLetzte = 0;
    int nmErste = 0;
    int nmLetzte = 0;
    std::string pausen;
};

// Builds a grid in the order the data-file reader does.
void Baue(CZeitraster& raster, int stundenProTag, int nachmittag, const std::vector<TagZeitraster>& tage, int ersteNummer = 1,
          int mittagVon = 0, int mittagBis = 0)
{
    raster.SetGrunddaten(static_cast<int>(tage.size()), stundenProTag, nachmittag, 0, ersteNummer, mittagVon,
                         mittagBis);
    raster.CreateTage();
    for (int d = 1; d <= static_cast<int>(tage.size()); ++d) {
        const TagZeitraster& tag = tage[static_cast<std::size_t>(d - 1)];
        raster.SetTagesbereich(d, tag.vmErste, tag.vmLetzte, tag.nmErste, tag.nmLetzte, 0, 0);
        raster.SetPausenText(d, tag.pausen);
        raster.BuildTag(d);
    }
    raster.Rebuild();
    raster.ComputeStundenFlags();
}

// `tage` equal days of `proTag` periods, the last `nachmittag` in the afternoon.
std::vector<TagZeitraster> Gleich(int tage, int proTag, int nachmittag)
{
    const int vm = proTag - nachmittag;
    return std::vector<TagZeitraster>(static_cast<std::size_t>(tage),
                            TagZeitraster{vm > 0 ? 1 : 0, vm, nachmittag > 0 ? vm + 1 : 0, nachmittag > 0 ? proTag : 0, ""});
}

// The default grid of a new document: 6 days of 10 periods, 4 of them in
// the afternoon, lunch break window 6 to 7.
void BaueStandard(CZeitraster& raster) { Baue(raster, 10, 4, Gleich(6, 10, 4), 1, 6, 7); }

const CZrStunde& Stunde(const CZeitraster& raster, int tag, int periode)
{
    const CZrStunde* stunde = raster.FindStunde(tag, periode);
    if (stunde == nullptr) throw std::logic_error("no slot");
    return *stunde;
}

class ZeitrasterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWochentagOffset(1);
        GetZeitrasterSchalter() = ZeitrasterSchalter{};
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        GetZeitrasterSchalter() = ZeitrasterSchalter{};
        testenv::SetZeitraster(0, 0);
        SetWochentagOffset(1);
    }
};

TEST_F(ZeitrasterTest, SlotsRunDayByDayWithTheFlagsOfTheirHalfDays)
{
    struct Fall {
        int tage, proTag, nachmittag;
    };
    const char* const kurz[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    for (const Fall f : {Fall{5, 8, 3}, Fall{6, 10, 4}, Fall{5, 6, 0}, Fall{5, 4, 4}, Fall{6, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << f.tage << " days, " << f.proTag << " periods, " << f.nachmittag);
        CZeitraster raster;
        Baue(raster, f.proTag, f.nachmittag, Gleich(f.tage, f.proTag, f.nachmittag));
        const int vm = f.proTag - f.nachmittag;
        ASSERT_EQ(raster.GetStunden(), f.tage * f.proTag);
        EXPECT_EQ(raster.GetStunde(0), nullptr);
        EXPECT_EQ(raster.GetStunde(raster.GetStunden() + 1), nullptr);
        for (int tag = 1; tag <= f.tage; ++tag) {
            const int tagBeginn = (tag - 1) * f.proTag + 1;
            const CZrTagDef& tagDef = *raster.GetTagDef(tag);
            EXPECT_EQ(tagDef.m_nErsteStunde, tagBeginn);
            EXPECT_EQ(tagDef.m_nLetzteStunde, tagBeginn + f.proTag - 1);
            EXPECT_EQ(tagDef.m_nVmAnzahl, vm);
            EXPECT_EQ(tagDef.m_nNmAnzahl, f.nachmittag);
            for (int p = 1; p <= f.proTag; ++p) {
                SCOPED_TRACE(testing::Message() << "day " << tag << " period " << p);
                const int n = tagBeginn + p - 1;
                const bool morgens = p <= vm;
                std::uint8_t art = morgens ? 0x20 : 0x04;
                if (p == 1 || p == vm + 1) art |= 0x01;
                if (p == 1) art |= 0x08;
                if (p == vm || p == f.proTag) art |= 0x02;
                if (p == f.proTag) art |= 0x10;
                const std::uint8_t flags = art | (p > 1 ? 0x80 : 0) | (p < f.proTag ? 0x40 : 0);

                const CZrStunde& stunde = *raster.GetStunde(n);
                EXPECT_EQ(raster.GetStundenNr(tag, p), n);
                EXPECT_EQ(&Stunde(raster, tag, p), &stunde);
                EXPECT_EQ(stunde.m_nStunde, n);
                EXPECT_EQ(stunde.m_nFlags, flags);
                EXPECT_EQ(stunde.m_nMarken, (p == 1 ? 0x01 : 0) | (p == f.proTag ? 0x02 : 0));
                EXPECT_EQ(stunde.m_nHalbtag, morgens ? 2 * tag - 1 : 2 * tag);
                EXPECT_EQ(stunde.m_nVorher, (art & 0x01) != 0 ? 0 : n - 1);
                EXPECT_EQ(stunde.m_nNachher, (art & 0x02) != 0 ? 0 : n + 1);
                EXPECT_EQ(stunde.m_nVorPeriode, (art & 0x01) != 0 ? 0 : p - 1);
                EXPECT_EQ(stunde.m_nNachPeriode, (art & 0x02) != 0 ? 0 : p + 1);
                EXPECT_EQ(stunde.m_nTagBeginn, tagBeginn);
                EXPECT_EQ(stunde.m_nHalbtagBeginn, morgens ? tagBeginn : tagBeginn + vm);
                const int rand = morgens ? std::min(p - 1, vm - p) : std::min(p - vm - 1, f.proTag - p);
                EXPECT_EQ(stunde.m_nRandAbstand, rand);
                EXPECT_EQ(stunde.m_strName, std::string(kurz[tag - 1]) + "-" + std::to_string(p));
            }
        }
        EXPECT_EQ(raster.GetStundenNr(0, 1), 0);
        EXPECT_EQ(raster.GetStundenNr(f.tage + 1, 1), 0);
        EXPECT_EQ(raster.GetStundenNr(1, f.proTag + 1), 0);
        EXPECT_EQ(raster.FindStunde(f.tage + 1, 1), nullptr);
    }
}

TEST_F(ZeitrasterTest, TheSlotTableIsAddressedByWeekdayTimes51PlusPeriod)
{
    CZeitraster raster;
    Baue(raster, 8, 3, Gleich(5, 8, 3));
    const std::int16_t* tabelle = raster.m_aTabelle.data()->data();
    for (int tag = 1; tag <= 5; ++tag) {
        for (int p = 1; p <= 8; ++p) EXPECT_EQ(tabelle[tag * 51 + p], raster.GetStundenNr(tag, p));
    }
    EXPECT_EQ(tabelle[2 * 51 + 3], 11);
}

TEST_F(ZeitrasterTest, TheActiveGridServesTheBaseServices)
{
    testenv::SetZeitraster(5, 6, 2);
    const CZeitrasterBasis& basis = AktivesZeitraster();
    EXPECT_EQ(basis.GetTage(), 5);
    EXPECT_EQ(basis.GetStunden(), 30);
    EXPECT_EQ(basis.FindStunde(2, 3), 9);
    EXPECT_EQ(basis.GetStundeTag(9), 2);
    EXPECT_EQ(basis.GetStundeFlags(5) & 0x3F, CZeitrasterBasis::kNachmittag | CZeitrasterBasis::kErsteHalbtag);
    EXPECT_EQ(basis.GetStundeFlags(31), 0);

    testenv::SetZeitraster(0, 0);
    EXPECT_EQ(basis.GetTage(), 0);
    EXPECT_EQ(basis.GetStunden(), 0);
    EXPECT_EQ(basis.FindStunde(1, 1), 0);
}

TEST_F(ZeitrasterTest, DefaultPeriodTimesAndBreaks)
{
    CZeitraster raster;
    BaueStandard(raster);
    ASSERT_EQ(raster.m_aStundenDefs.size(), 12U);  // 0 .. 10 and one after the last
    struct Zeit {
        int periode;
        const char* von;
        const char* bis;
    };
    for (const Zeit z : {Zeit{0, "7.05", "7.50"}, Zeit{1, "8.00", "8.45"}, Zeit{2, "8.55", "9.40"},
                         Zeit{10, "16.15", "17.00"}, Zeit{11, "17.10", "17.55"}}) {
        SCOPED_TRACE(z.periode);
        const CZrStundenDef& def = raster.m_aStundenDefs[static_cast<std::size_t>(z.periode)];
        EXPECT_EQ(def.m_strVon, z.von);
        EXPECT_EQ(def.m_strBis, z.bis);
        EXPECT_EQ(def.m_nMinuten, 45);
    }
    const CZrStundenDef& def1 = *raster.GetStundenDef(1);
    EXPECT_EQ(def1.m_nFlags & 0x3F, 0x29);
    EXPECT_EQ(raster.GetStundenDef(6)->m_nFlags & 0x3F, 0x22);
    EXPECT_EQ(raster.GetStundenDef(7)->m_nFlags & 0x3F, 0x01);
    EXPECT_EQ(raster.GetStundenDef(10)->m_nFlags & 0x3F, 0x12);
    EXPECT_EQ(raster.GetStundenDef(2)->m_nPauseVor, 10);
    EXPECT_EQ(raster.GetStundenDef(1)->m_nPauseNach, 10);

    const CZrStunde& mo2 = Stunde(raster, 1, 2);
    EXPECT_EQ(mo2.m_strVon, "8.55");
    EXPECT_EQ(mo2.m_nVon, 8 * 60 + 55);
    EXPECT_EQ(mo2.m_nMinuten, 45);
    EXPECT_EQ(mo2.GetMitteText(), "9.17");
    EXPECT_EQ(mo2.m_nPauseVor, 10);
    EXPECT_EQ(Stunde(raster, 1, 1).m_nPauseVor, 0);  // first of the day

    // A lunch window of fewer than three periods cuts double periods at the
    // half-day edges.
    EXPECT_EQ(Stunde(raster, 1, 6).m_nFlags & 0xC0, 0x80);
    EXPECT_EQ(Stunde(raster, 1, 7).m_nFlags & 0xC0, 0x40);
    EXPECT_EQ(Stunde(raster, 1, 5).m_nFlags & 0xC0, 0xC0);
}

TEST_F(ZeitrasterTest, ClockTimesFindTheirPeriod)
{
    CZeitraster raster;
    BaueStandard(raster);
    struct Fall {
        int tag, hhmm, periode;
    };
    for (const Fall f : {Fall{1, 759, -2}, Fall{1, 800, 1}, Fall{1, 854, 1}, Fall{1, 855, 2}, Fall{2, 1659, 10},
                         Fall{2, 1700, -2}, Fall{7, 900, -1}, Fall{-1, 900, -1}, Fall{0, 900, -2}}) {
        SCOPED_TRACE(testing::Message() << f.tag << " " << f.hhmm);
        EXPECT_EQ(raster.GetStundeZuUhrzeit(f.tag, f.hhmm), f.periode);
    }
}

TEST_F(ZeitrasterTest, PreviousDayEndAndNextDayStart)
{
    CZeitraster raster;
    Baue(raster, 8, 3, Gleich(5, 8, 3));
    EXPECT_EQ(raster.GetVortagEnde(3), 1);
    EXPECT_EQ(raster.GetVortagEnde(20), 16);
    EXPECT_EQ(raster.GetFolgetagBeginn(3), 9);
    EXPECT_EQ(raster.GetFolgetagBeginn(36), 40);

    const CZrStunde& mo3 = *raster.GetStunde(3);
    EXPECT_EQ(mo3.FindRandStunde(raster, 2, CZrStunde::kRandTagErste)->m_nStunde, 9);
    EXPECT_EQ(mo3.FindRandStunde(raster, 2, CZrStunde::kRandTagLetzte)->m_nStunde, 16);
    EXPECT_EQ(mo3.FindRandStunde(raster, 0, CZrStunde::kRandHalbtagLetzte)->m_nStunde, 5);
    EXPECT_EQ(raster.GetStunde(7)->FindRandStunde(raster, 0, CZrStunde::kRandHalbtagErste)->m_nStunde, 6);
    EXPECT_EQ(mo3.FindRandStunde(raster, 9, CZrStunde::kRandTagErste), nullptr);
}

TEST_F(ZeitrasterTest, FirstPeriodNumberZeroLabelsFromZero)
{
    CZeitraster raster;
    Baue(raster, 6, 0, Gleich(5, 6, 0), 0);
    EXPECT_EQ(Stunde(raster, 1, 1).m_strLabel, "0");
    EXPECT_EQ(Stunde(raster, 1, 1).m_strName, "Mo-0");
    EXPECT_EQ(Stunde(raster, 2, 2).m_strName, "Di-1");
    EXPECT_EQ(raster.GetStundenLabel(1), "0");
    EXPECT_EQ(raster.GetStundenText(3, 4), "Mi-3");
    EXPECT_EQ(raster.GetStundenDef(1)->m_strLabel, "0");
    EXPECT_EQ(raster.FindStundenDef("0"), raster.GetStundenDef(1));
    EXPECT_EQ(raster.FindStundenDef(" 5"), raster.GetStundenDef(6));
    EXPECT_EQ(raster.FindStundenDef("6"), nullptr);
}

TEST_F(ZeitrasterTest, DaysAreNamedFromTheFirstWeekday)
{
    CZeitraster raster;
    raster.SetErsterWochentag(3);
    Baue(raster, 6, 0, Gleich(6, 6, 0));
    EXPECT_EQ(raster.GetTagDef(1)->m_strKurz, "Mi");
    EXPECT_EQ(raster.GetTagDef(1)->m_strName, "Mittwoch");
    EXPECT_EQ(raster.GetTagDef(6)->m_strName, "Montag");
    EXPECT_EQ(Stunde(raster, 6, 2).m_strName, "Mo-2");
    EXPECT_EQ(raster.GetWochentagText(1, 2), "Mittwoch");
    EXPECT_EQ(raster.GetWochentagText(5, 1), "So");
    EXPECT_EQ(raster.GetWochentagText(6, 0), "Mo");
    EXPECT_EQ(raster.GetWochentagText(8, 2), "");
    EXPECT_EQ(raster.GetWochentagText(-1, 2), "");

    // A first weekday of 9 counts as 2 (Tuesday) and is stored so.
    raster.SetErsterWochentag(9);
    raster.SetTagesbereich(1, 1, 6, 0, 0, 0, 0);
    EXPECT_EQ(raster.GetErsterWochentag(), 2);
    EXPECT_EQ(raster.GetTagDef(1)->m_strKurz, "Di");
}

TEST_F(ZeitrasterTest, TheActiveGridsFirstWeekdayIsTheSchoolsFirstWeekday)
{
    SetWochentagOffset(7);
    EXPECT_EQ(TheZeitraster().GetErsterWochentag(), 7);
    EXPECT_EQ(WochentagText(1, 2), "Sonntag");
    EXPECT_EQ(WochentagText(2, 1), "Mo");
    EXPECT_EQ(CZeitraster(TheZeitraster()).GetErsterWochentag(), 7);

    CZeitraster bearbeitet;
    bearbeitet.SetErsterWochentag(3);
    TheZeitraster().Copy(bearbeitet);
    EXPECT_EQ(GetWochentagOffset(), 3);
    EXPECT_EQ(WochentagText(1, 2), "Mittwoch");
    ArbeitsZeitraster().Copy(TheZeitraster());
    EXPECT_EQ(ArbeitsZeitraster().GetErsterWochentag(), 3);
    ArbeitsZeitraster() = CZeitraster();
    EXPECT_EQ(GetWochentagOffset(), 3);
}

TEST_F(ZeitrasterTest, DayRangesAreClampedAndCompleted)
{
    CZeitraster raster;
    raster.SetGrunddaten(3, 10, 3, 0, 1, 0, 0);
    raster.CreateTage();
    EXPECT_EQ(raster.SetTagesbereich(1, 2, 6, 8, 10, 0, 0), 0);
    EXPECT_EQ(raster.SetTagesbereich(2, 2, 6, 0, 0, 0, 9), 0);
    EXPECT_EQ(raster.SetTagesbereich(3, 0, 0, 0, 0, 0, 0), 10);
    EXPECT_EQ(raster.SetTagesbereich(9, 1, 6, 0, 0, 0, 0), 9);
    const CZrTagDef& mo = *raster.GetTagDef(1);
    EXPECT_EQ(mo.m_nVmErste, 1);  // a morning after period 1 starts at 1 on day 1
    EXPECT_EQ(mo.m_nVmLetzte, 6);
    EXPECT_EQ(mo.m_nErste, 1);
    EXPECT_EQ(mo.m_nLetzte, 10);
    const CZrTagDef& di = *raster.GetTagDef(2);
    EXPECT_EQ(di.m_nVmErste, 2);
    EXPECT_EQ(di.m_nLetzte, 9);
    EXPECT_EQ(di.m_nEingLetzte, 9);

    // Periods beyond what the lookup table reaches are cut to it.
    raster.SetGrunddaten(20, 99, 0, 0, 1, 0, 0);
    EXPECT_EQ(raster.m_nTage, 14);
    EXPECT_EQ(raster.m_nStundenProTag, 50);
    raster.SetTagesbereich(1, 1, 99, 0, 0, 0, 0);
    raster.BuildTag(1);
    EXPECT_EQ(raster.GetStunden(), 50);
}

TEST_F(ZeitrasterTest, AGapInThePeriodsIsABreak)
{
    CZeitraster raster;
    Baue(raster, 10, 3, {TagZeitraster{1, 6, 8, 10, ""}, TagZeitraster{1, 6, 8, 10, ""}});
    EXPECT_EQ(raster.GetStunden(), 18);
    EXPECT_EQ(raster.FindStunde(1, 7), nullptr);
    EXPECT_EQ(raster.GetStundenNr(1, 7), 0);
    const CZrStunde& p8 = Stunde(raster, 1, 8);
    EXPECT_EQ(p8.m_nStunde, 7);
    EXPECT_NE(p8.m_nFlags & 0x01, 0);
    EXPECT_EQ(p8.m_nFlags & 0x80, 0);
    EXPECT_NE(p8.m_nMarken & 0x01, 0);
    EXPECT_NE(Stunde(raster, 1, 6).m_nMarken & 0x02, 0);
    EXPECT_EQ(Stunde(raster, 1, 6).m_nFlags & 0x40, 0);
}

TEST_F(ZeitrasterTest, BreakMarks)
{
    CZeitraster raster;
    Baue(raster, 8, 0, {TagZeitraster{1, 8, 0, 0, "* 4"}, TagZeitraster{1, 8, 0, 0, "*03+05"}});
    const CZrStunde& p3 = Stunde(raster, 1, 3);
    EXPECT_NE(p3.m_nMarken & 0x80, 0);
    EXPECT_EQ(p3.m_nFlags & 0x40, 0);
    EXPECT_EQ(Stunde(raster, 1, 4).m_nFlags & 0x80, 0);
    EXPECT_EQ(Stunde(raster, 1, 5).m_nFlags & 0xC0, 0xC0);
    EXPECT_EQ(raster.GetPausenText(1), "* 4");

    const CZrTagDef& di = *raster.GetTagDef(2);
    EXPECT_EQ(di.m_aPausen[0], (CZrPause{'*', 3}));
    EXPECT_EQ(di.m_aPausen[1], (CZrPause{'+', 5}));
    for (std::size_t k = 2; k < di.m_aPausen.size(); ++k) EXPECT_EQ(di.m_aPausen[k], CZrPause{});
    EXPECT_NE(Stunde(raster, 2, 5).m_nMarken & 0x01, 0);  // "+": break before 5 ...
    EXPECT_NE(Stunde(raster, 2, 4).m_nMarken & 0x02, 0);  // ... and after 4
    EXPECT_EQ(Stunde(raster, 2, 5).m_nFlags & 0x80, 0x80);  // but a double period may span it
    EXPECT_EQ(raster.GetPausenText(2), "* 3+ 5");
    EXPECT_EQ(raster.GetPausenText(3), "");
    EXPECT_FALSE(raster.m_bVormittagGefunden);
}

TEST_F(ZeitrasterTest, MorningMarks)
{
    // While a file is read, a grid without any "V" gets periods 1-4 as
    // morning, unless the header says not to; one "V" keeps just itself.
    struct Fall {
        std::string pausen;
        bool keinVormittag;
        std::string text;
    };
    GetZeitrasterSchalter().bDateiLesen = true;
    for (const Fall& f : {Fall{"", false, "V 1V 2V 3V 4"}, Fall{"", true, ""}, Fall{"V03", false, "V 3"}}) {
        SCOPED_TRACE(f.pausen);
        CZeitraster raster;
        raster.m_bKeinVormittag = f.keinVormittag;
        Baue(raster, 6, 0, {TagZeitraster{1, 6, 0, 0, f.pausen}, TagZeitraster{1, 6, 0, 0, ""}});
        EXPECT_EQ(raster.GetPausenText(1), f.text);
        EXPECT_EQ(raster.m_bVormittagGefunden, !f.text.empty());
    }
    GetZeitrasterSchalter().bDateiLesen = false;
    CZeitraster raster;
    Baue(raster, 6, 0, Gleich(2, 6, 0));
    EXPECT_EQ(raster.GetPausenText(1), "");

    raster.GetStunde(2)->m_nMarken |= CZrStunde::kMarkeFremd;
    raster.ClearMarks();
    EXPECT_EQ(raster.GetStunde(2)->m_nMarken & CZrStunde::kMarkeFremd, 0);
}

TEST_F(ZeitrasterTest, MinuteDataNeedSixPeriodsAndSayItOnce)
{
    GetZeitrasterSchalter().bMinutenDaten = true;
    CZeitraster raster;
    raster.SetGrunddaten(5, 4, 0, 0, 1, 0, 0);
    raster.CreateTage();
    raster.SetTagesbereich(2, 1, 4, 0, 0, 0, 0);
    EXPECT_EQ(raster.GetTagDef(2)->m_nVmErste, 1);
    EXPECT_EQ(raster.GetTagDef(2)->m_nVmLetzte, 6);
    EXPECT_EQ(raster.m_nStundenProTag, 6);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);

    raster.SetTagesbereich(3, 1, 4, 0, 0, 0, 0);
    raster.SetTagesbereich(4, 3, 6, 7, 8, 0, 0);  // the afternoon stays, the morning becomes 1-6
    EXPECT_EQ(raster.GetTagDef(4)->m_nVmErste, 1);
    EXPECT_EQ(raster.GetTagDef(4)->m_nVmLetzte, 6);
    EXPECT_EQ(raster.GetTagDef(4)->m_nNmErste, 7);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
}

TEST_F(ZeitrasterTest, DaySpecificTimes)
{
    CZeitraster raster;
    raster.SetGrunddaten(2, 3, 0, 0, 1, 0, 0);
    raster.CreateTage();
    for (int tag = 1; tag <= 2; ++tag) {
        raster.SetTagesbereich(tag, 1, 3, 0, 0, 0, 0);
        raster.BuildTag(tag);
    }
    raster.m_aTage[2].m_aZeiten = {"08100855", " 9 51040"};
    GetZeitrasterSchalter().bTagesZeiten = true;
    raster.Rebuild();
    EXPECT_EQ(Stunde(raster, 1, 1).m_strVon, "8.00");
    EXPECT_EQ(Stunde(raster, 2, 1).m_strVon, "8.10");
    EXPECT_EQ(Stunde(raster, 2, 2).m_strBis, "10.40");
    EXPECT_EQ(Stunde(raster, 2, 2).m_nPauseVor, 10);
    EXPECT_EQ(Stunde(raster, 2, 3).m_strVon, "9.50");  // its period's time
    raster.CheckTagesZeiten();
    EXPECT_TRUE(raster.m_bTagesZeiten);

    GetZeitrasterSchalter().bTagesZeiten = false;
    raster.SetGrunddaten(2, 3, 0, 0, 1, 0, 0);
    for (int tag = 1; tag <= 2; ++tag) {
        raster.SetTagesbereich(tag, 1, 3, 0, 0, 0, 0);
        raster.BuildTag(tag);
    }
    raster.Rebuild();
    raster.CheckTagesZeiten();
    EXPECT_FALSE(raster.m_bTagesZeiten);
}

TEST_F(ZeitrasterTest, NeighbourNumbersBeyond255Slots)
{
    CZeitraster raster;
    Baue(raster, 40, 0, Gleich(8, 40, 0));
    ASSERT_EQ(raster.GetStunden(), 320);
    const CZrStunde& stunde = *raster.GetStunde(300);
    EXPECT_EQ(stunde.m_nTag, 8);
    EXPECT_EQ(stunde.m_nPeriode, 20);
    EXPECT_EQ(stunde.m_nVorher, 299);
    EXPECT_EQ(stunde.m_nNachher, 301);
    EXPECT_EQ(stunde.m_nNummer, 300);
    EXPECT_EQ(stunde.m_nTagBeginn, 281);
    EXPECT_EQ(raster.GetStundenNr(8, 20), 300);
    EXPECT_EQ(raster.GetStunde(281)->m_nVorher, 0);
    EXPECT_EQ(raster.GetVortagEnde(300), 280);
    EXPECT_EQ(raster.GetFolgetagBeginn(300), 320);
    // Day 8 has the last weekday bit; its neighbours are day 7 and day 1.
    EXPECT_EQ(stunde.m_nTagBit, 0x01);
    EXPECT_EQ(stunde.m_nNachbarBits, 0x02 | 0x80);
    EXPECT_EQ(stunde.m_nNachbar2Bits, 0x04 | 0x40);
}

TEST_F(ZeitrasterTest, NeighbourDayBitsOfShortWeeks)
{
    struct Fall {
        int tage;
        std::uint8_t nachbar1, zweite1;
    };
    // With two days the day before and the day after are the same day.
    for (const Fall f : {Fall{1, 0x80, 0x80}, Fall{2, 0x40, 0x80}, Fall{4, 0x40 | 0x10, 0x20}, Fall{5, 0x48, 0x30}}) {
        SCOPED_TRACE(f.tage);
        CZeitraster raster;
        Baue(raster, 2, 0, Gleich(f.tage, 2, 0));
        EXPECT_EQ(raster.GetTagDef(1)->m_nNachbarBits, f.nachbar1);
        EXPECT_EQ(raster.GetTagDef(1)->m_nNachbar2Bits, f.zweite1);
    }
}

TEST_F(ZeitrasterTest, CopyTakesEverything)
{
    CZeitraster quelle;
    Baue(quelle, 8, 3, {TagZeitraster{1, 5, 6, 8, "* 3"}, TagZeitraster{1, 5, 6, 8, ""}});
    quelle.SetErsterWochentag(2);
    CZeitraster kopie;
    kopie.Copy(quelle);
    EXPECT_EQ(kopie.GetStunden(), quelle.GetStunden());
    EXPECT_EQ(kopie.m_aTabelle, quelle.m_aTabelle);
    EXPECT_EQ(kopie.GetErsterWochentag(), 2);
    EXPECT_EQ(kopie.GetPausenText(1), "* 3");
    EXPECT_EQ(kopie.GetStunde(9)->m_strName, "Di-1");
    EXPECT_EQ(kopie.GetStundenDef(3)->m_strVon, "9.50");
    kopie.SetGrunddaten(1, 1, 0, 0, 1, 0, 0);
    EXPECT_EQ(quelle.GetStunden(), 16);

    kopie.ClearTables();
    EXPECT_EQ(kopie.GetStunden(), 0);
    EXPECT_EQ(kopie.GetTagDef(1), nullptr);
    EXPECT_EQ(kopie.m_nTage, 1);
}

TEST_F(ZeitrasterTest, BuildingOutsideTheTablesThrows)
{
    CZeitraster raster;
    EXPECT_THROW(raster.Rebuild(), std::out_of_range);
    raster.SetGrunddaten(3, 6, 0, 0, 1, 0, 0);
    raster.CreateTage();
    EXPECT_THROW(raster.BuildTag(9), std::out_of_range);
}

// A period's time text is "h.mm"; hours of two digits and values outside
// the usual ranges read as printf's "%d.%.2d" gives them.
TEST(ZrZeitTextTest, WritesHoursAndTwoDigitMinutesLikePrintf)
{
    for (const int stunde : {-12, -1, 0, 7, 9, 10, 23, 99, 100, 1234}) {
        for (const int minute : {-5, 0, 5, 9, 10, 45, 59, 60, 99, 100, 345}) {
            char erwartet[32];
            std::snprintf(erwartet, sizeof erwartet, "%d.%.2d", stunde, minute);
            EXPECT_EQ(ZrZeitText(stunde, minute), erwartet) << stunde << ' ' << minute;
        }
    }
}

TEST_F(ZeitrasterTest, NewDimensions)
{
    // Six periods of 45 minutes with 5-minute breaks from 8:00.
    CZeitraster raster;
    Baue(raster, 6, 2, Gleich(5, 6, 2));
    for (int p = 1; p <= 6; ++p) {
        const int von = 8 * 60 + (p - 1) * 50;
        raster.m_aStundenDefs[static_cast<std::size_t>(p)].NormalizeZeit(von / 60, von % 60, (von + 45) / 60,
                                                                         (von + 45) % 60);
    }
    raster.SetDimensions(5, 8, 2);
    EXPECT_EQ(raster.m_nStundenProTag, 8);
    EXPECT_EQ(raster.GetStundenDef(7)->m_strVon, "13.00");
    EXPECT_EQ(raster.GetStundenDef(7)->m_strBis, "13.45");
    EXPECT_EQ(raster.GetStundenDef(8)->m_strVon, "13.50");
    EXPECT_EQ(raster.GetStundenDef(8)->m_nMinuten, 45);
    EXPECT_EQ(raster.GetStundenDef(6)->m_strVon, "12.10");  // existing periods keep their times
    const CZrTagDef& mo = *raster.GetTagDef(1);
    EXPECT_EQ(mo.m_nStunden, 8);
    EXPECT_EQ(mo.m_nVmLetzte, 6);
    EXPECT_EQ(mo.m_nNmErste, 7);
    EXPECT_EQ(mo.m_nNmLetzte, 8);
    EXPECT_EQ(raster.m_nVormittag, 6);

    // Refused values leave the old ones.
    raster.SetDimensions(15, 51, 9);
    EXPECT_EQ(raster.m_nTage, 5);
    EXPECT_EQ(raster.m_nStundenProTag, 8);
    EXPECT_EQ(raster.m_nNachmittag, 2);

    struct Fall {
        int nachmittag;
        int vmErste, vmLetzte, vmAnzahl, nmErste, nmLetzte, nmAnzahl;
    };
    for (const Fall f : {Fall{8, 0, 0, 0, 1, 8, 8}, Fall{0, 1, 8, 8, 0, 0, 0}}) {
        SCOPED_TRACE(f.nachmittag);
        raster.SetDimensions(5, 8, f.nachmittag);
        for (int tag = 1; tag <= 5; ++tag) {
            const CZrTagDef& t = *raster.GetTagDef(tag);
            EXPECT_EQ(t.m_nVmErste, f.vmErste);
            EXPECT_EQ(t.m_nVmLetzte, f.vmLetzte);
            EXPECT_EQ(t.m_nVmAnzahl, f.vmAnzahl);
            EXPECT_EQ(t.m_nNmErste, f.nmErste);
            EXPECT_EQ(t.m_nNmLetzte, f.nmLetzte);
            EXPECT_EQ(t.m_nNmAnzahl, f.nmAnzahl);
        }
    }

    // Fewer periods than afternoon periods: the afternoon shrinks with them.
    raster.SetDimensions(5, 8, 6);
    raster.SetDimensions(5, 4, 6);
    EXPECT_EQ(raster.m_nNachmittag, 4);
    EXPECT_EQ(raster.GetTagDef(1)->m_nNmErste, 1);
    EXPECT_EQ(raster.GetTagDef(1)->m_nVmLetzte, 0);
}

TEST_F(ZeitrasterTest, GrowingFromOnePeriodInventsTheTimes)
{
    CZeitraster raster;
    Baue(raster, 1, 0, Gleich(5, 1, 0));
    raster.m_aStundenDefs[1].NormalizeZeit(8, 0, 8, 45);
    raster.SetDimensions(5, 3, 0);
    const char* const zeiten[][2] = {{"8.00", "8.45"}, {"8.55", "9.40"}, {"9.50", "10.35"}};
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(raster.GetStundenDef(p)->m_strVon, zeiten[p - 1][0]);
        EXPECT_EQ(raster.GetStundenDef(p)->m_strBis, zeiten[p - 1][1]);
    }
}

}  // namespace
