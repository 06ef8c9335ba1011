#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/codepage.h"
#include "base/land.h"
#include "base/werteinstellungen.h"
#include "document/kopfsaetze.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/infoeinstellungen.h"
#include "model/kopfwerte.h"
#include "model/landregeln.h"
#include "model/opteinstellungen.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "support/testenv.h"

namespace {

// A completed grid of 5 days with `perioden` periods a day, the default
// clock times (8:00-8:45, then every 55 minutes).
void BaueRaster(int perioden)
{
    CZeitraster& raster = TheZeitraster();
    raster.SetGrunddaten(5, perioden, 0, 0, 1, 0, 0);
    raster.CreateTage();
    for (int tag = 1; tag <= 5; ++tag) {
        raster.SetTagesbereich(tag, 1, perioden, 0, 0, 0, 0);
        raster.BuildTag(tag);
    }
    raster.Rebuild();
    raster.ComputeStundenFlags();
}

std::vector<std::string> SchreibeEinstellungen()
{
    CAsciZeilen zeilen(Codepage::Cp1252);
    WriteKopfEinstellungen(zeilen);
    zeilen.FinishLines();
    return zeilen.Zeilen();
}

class KopfEinstellungenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetZeitrasterSchalter() = ZeitrasterSchalter{};
        m_Werte = GetWertEinstellungen();
        SetLandKz("DE");
        SetBundeslandKz("BAY");
    }
    void TearDown() override
    {
        SetLandKz("");
        SetBundeslandKz("");
        CreateLandRegeln("", "");
        TheDaten().m_strSchulart.clear();
        TheDaten().m_strSchulNummer.clear();
        TheDaten().m_nKopfVersion = 0;
        TheDaten().m_nDatenVersion = 0;
        TheInfoEinstellungen() = CInfoEinstellungen();
        SetWertEinstellungen(m_Werte);
        testenv::SetZeitraster(0, 0);
    }

    WertEinstellungen m_Werte;
};

TEST_F(KopfEinstellungenTest, EveryRecordStandsInTheColumnsOfItsTable)
{
    BaueRaster(4);
    TheZeitraster().SetStundenDefZeiten(1, 7, 50, 8, 35);
    TheZeitraster().m_aStundenDefs[2].m_aTexte = {"Pause~lang", "B"};
    TheDaten().m_strSchulart = "AHS";
    TheDaten().m_strSchulNummer = "123456";
    // Every record of the block, in its order, with the settings of a
    // program that has not changed any of them.
    const std::vector<std::string> erwartet = {
        "AA30 0          0 1 0 4 0 1          1   1111010     ,,0~0~0~0~0~0~0~0~0~0~0,,100,100,-1,-1,1,10,0,0",
        "AA51 750- 835  855- 940  950-1035 1045-1130",
        "AA53         b4 30 DEBAY  AHS       123456     ,0~0~0~0~0~0~0~0,0~0~0~0~0~0~0~0~0~0,,100000~3,0,10,1,13,0,2",
        "AA54",
        "AA55     ,,,,,,,,4,,,130,,00013500,,1,20,4",
        "AA56     ,0",
        "AA58      ,750~835~~,855~940~Pause:lang~B,950~1035~~,1045~1130~~",
        "AA60",
        "AA61",
    };
    EXPECT_EQ(SchreibeEinstellungen(), erwartet);
}

TEST_F(KopfEinstellungenTest, PeriodTimesGoIntoASecondRecordAfterPeriod25)
{
    BaueRaster(30);
    std::vector<std::string> zeilen = SchreibeEinstellungen();
    ASSERT_GE(zeilen.size(), 4U);
    EXPECT_EQ(zeilen[1].substr(0, 4), "AA51");
    EXPECT_EQ(zeilen[1].size(), 4U + 10U * 24U + 9U);
    EXPECT_EQ(zeilen[2].substr(0, 4), "AA52");
    EXPECT_EQ(zeilen[2].size(), 4U + 10U * 4U + 9U);

    BaueRaster(25);
    zeilen = SchreibeEinstellungen();
    ASSERT_GE(zeilen.size(), 3U);
    EXPECT_EQ(zeilen[2].substr(0, 4), "AA53");
}

TEST_F(KopfEinstellungenTest, PeriodTimesReadBackIntoDefinitionsAndSlots)
{
    BaueRaster(30);
    CZeitraster& raster = TheZeitraster();
    raster.SetStundenDefZeiten(2, 9, 5, 9, 50);
    raster.SetStundenDefZeiten(27, 16, 0, 16, 45);
    raster.m_aStundenDefs[30].m_aTexte = {"Ende", "spät"};
    const std::vector<std::string> zeilen = SchreibeEinstellungen();

    BaueRaster(30);  // the default times again
    // A file of today's layout: its "AA55" leaves the Info profiles alone.
    TheDaten().m_nDatenVersion = 2007;
    // The lines arrive as UTF-8, as the data-file reader hands them on.
    for (const std::string& zeile : zeilen) {
        ReadKopfEinstellungen(std::stoi(zeile.substr(2, 2)), CodepageToUtf8(zeile, Codepage::Cp1252));
    }
    EXPECT_EQ(raster.GetStundenDef(2)->m_nVon, 9 * 60 + 5);
    EXPECT_EQ(raster.GetStundenDef(27)->m_nBis, 16 * 60 + 45);
    EXPECT_EQ(raster.GetStundenDef(30)->m_aTexte[1], "spät");
    // Without day-specific times every slot takes its period's times.
    for (int n = 1; n <= raster.GetStunden(); ++n) {
        const CZrStunde& stunde = *raster.GetStunde(n);
        EXPECT_EQ(stunde.m_nVon, raster.GetStundenDef(stunde.m_nPeriode)->m_nVon) << n;
    }
    EXPECT_EQ(SchreibeEinstellungen(), zeilen);
}

TEST_F(KopfEinstellungenTest, FurtherPeriodDataReadIntoTheCompletedGrid)
{
    BaueRaster(3);
    // Period 3 has no field: it reads as 0:00 with no texts.
    EXPECT_TRUE(ReadKopfEinstellungen(58, "AA58      ,730~815~a~b,820~905"));
    const CZeitraster& raster = TheZeitraster();
    EXPECT_EQ(raster.GetStundenDef(1)->m_nVon, 7 * 60 + 30);
    EXPECT_EQ(raster.GetStundenDef(1)->m_aTexte[0], "a");
    EXPECT_EQ(raster.GetStundenDef(2)->m_nBis, 9 * 60 + 5);
    EXPECT_EQ(raster.GetStundenDef(3)->m_nVon, 0);
    EXPECT_EQ(raster.GetStunde(4)->m_nVon, 7 * 60 + 30);  // day 2, period 1
}

TEST_F(KopfEinstellungenTest, TheSchoolRecordSetsTheRegionAndItsRules)
{
    struct Fall {
        const char* zeile;
        const char* land;
        const char* region;
        bool regeln;
    };
    const Fall faelle[] = {
        {"AA53          3 30 DEBAY", "DE", "BAY", true},
        {"AA53          3 30 DENRWE", "DE", "NRWE", false},
        {"AA53          3 30 AT", "AT", "", true},
        {"AA53", "", "", false},
    };
    for (const Fall& fall : faelle) {
        // "AA53" is passed on to the dispatcher, which takes its code page.
        EXPECT_FALSE(ReadKopfEinstellungen(53, fall.zeile));
        EXPECT_EQ(GetLandKz(), fall.land) << fall.zeile;
        EXPECT_EQ(GetBundeslandKz(), fall.region) << fall.zeile;
        EXPECT_EQ(GetLandRegeln() != nullptr, fall.regeln) << fall.zeile;
    }
}

TEST_F(KopfEinstellungenTest, OlderHeaderLayoutsHoldTheSchoolCodesNarrower)
{
    const std::string zeile = "AA53          3 30 ATW    BS   987654321";
    TheDaten().m_nKopfVersion = 3;
    ReadKopfEinstellungen(53, zeile);
    EXPECT_EQ(TheDaten().m_strSchulart, "BS");
    EXPECT_EQ(TheDaten().m_strSchulNummer, "987654321");
    TheDaten().m_nKopfVersion = 4;
    ReadKopfEinstellungen(53, zeile);
    EXPECT_EQ(TheDaten().m_strSchulart, "BS   98765");
    EXPECT_EQ(TheDaten().m_strSchulNummer, "4321");
}

TEST_F(KopfEinstellungenTest, SwitchesOnlyTheReaderSetsAreClearedBeforeTheNextFile)
{
    COptEinstellungen& opt = TheOptEinstellungen();
    opt.m_bLehrerZuordnung = opt.m_bKeinFachfremderTausch = opt.m_bTauschGleichstuendig = true;
    opt.m_bTauschJahrgang = opt.m_bDialogSchalter = true;
    TheKopfWerte().m_bVtrJahresUpdate = true;
    KopfLeseSchalterLoeschen();
    EXPECT_FALSE(opt.m_bLehrerZuordnung || opt.m_bKeinFachfremderTausch || opt.m_bTauschGleichstuendig ||
                 opt.m_bTauschJahrgang || opt.m_bDialogSchalter);
    EXPECT_FALSE(TheKopfWerte().m_bVtrJahresUpdate);
    opt = COptEinstellungen();
}

}  // namespace
