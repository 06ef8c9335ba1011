#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/codepage.h"
#include "base/fixfeld.h"
#include "base/wochentag.h"
#include "document/kopfsaetze.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/kopfwerte.h"
#include "model/opteinstellungen.h"
#include "model/schuljahr.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "support/testenv.h"

namespace {

// A record line built from its column table: each text at its column in a
// blank line, trailing blanks removed as the file stores it.
std::string Satz(const std::map<int, std::string>& spalten)
{
    std::string zeile;
    for (const auto& [spalte, text] : spalten) {
        if (zeile.size() < static_cast<std::size_t>(spalte) + text.size()) {
            zeile.resize(static_cast<std::size_t>(spalte) + text.size(), ' ');
        }
        zeile.replace(static_cast<std::size_t>(spalte), text.size(), text);
    }
    zeile.erase(zeile.find_last_not_of(' ') + 1);
    return zeile;
}

// The values every test starts from: nothing read, nothing set.
void ZustandLeeren()
{
    CDaten& daten = TheDaten();
    daten.m_nDatenVersion = 0;
    daten.m_nKopfVersion = 0;
    daten.m_nKopfVersionGelesen = 0;
    daten.m_strAbteilung.clear();
    daten.m_strElementBezug.clear();
    daten.m_bKopfSchalter = false;
    TheDruckKopfFuss() = CDruckKopfFuss();
    TheOptEinstellungen() = COptEinstellungen();
    TheKopfWerte() = CKopfWerte();
    GetZeitrasterSchalter() = ZeitrasterSchalter{};
    SetWochentagOffset(1);
    testenv::SetSchuljahr(20240902, 20250711);
    testenv::SetZeitraster(0, 0);
}

// The school of the golden lines: school year 2024/25 with two week types,
// 5 days of 8 periods (periods 6 to 8 in the afternoon, lunch break window
// 5 to 6, a "*" before period 3), the print header and the optimisation
// settings below.
void BaueSchuleKopfsaetze()
{
    CSchuljahr& schuljahr = TheSchuljahr();
    schuljahr.SetBeginnText("20240902");
    schuljahr.SetEndeText("20250711");
    schuljahr.m_nWochenTypen = 2;

    CZeitraster& raster = TheZeitraster();
    raster.SetGrunddaten(5, 8, 3, 0, 1, 5, 6);
    raster.CreateTage();
    for (int tag = 1; tag <= 5; ++tag) {
        raster.SetTagesbereich(tag, 1, 5, 6, 8, 0, 0);
        raster.SetPausenText(tag, "* 3");
        raster.BuildTag(tag);
    }
    raster.Rebuild();
    raster.ComputeStundenFlags();
    raster.m_aTage[1].m_aBereich = {450, 1020, 0, 0};

    CDaten& daten = TheDaten();
    daten.m_nKopfVersion = 7;
    daten.m_strElementBezug = "KL1";
    daten.m_bKopfSchalter = true;

    CDruckKopfFuss& druckKopf = TheDruckKopfFuss();
    druckKopf.m_nNummer = 12;
    druckKopf.SetFusszeile("Fusszeile, mit Komma");
    druckKopf.SetOptionsText("WPD");
    druckKopf.m_strSchule = "Gymnasium Süd";
    druckKopf.m_strSchule2 = "Musterstadt";
    druckKopf.m_strTitel = "Stundenplan";
    druckKopf.m_strGueltig = "gültig ab 2.9.";

    COptEinstellungen& opt = TheOptEinstellungen();
    opt.m_cStrategie = 'B';
    opt.m_nProzentKlassenstunden = 80;
    opt.m_nBedingtFixieren = 1;
    opt.m_nRaumKapazitaet = 1;
    opt.m_nSchritteJePlan = 3;
    opt.m_nPlaeneJeSerie = 12;
    opt.m_nErhoehung = 5;
    opt.m_bLehrerZuordnung = true;
    opt.m_bDialogSchalter = true;
    opt.m_strGewichte = "01234012340123401234012340123401234012";
}

CKopfDokumentWerte WerteMitAltKopf()
{
    CKopfDokumentWerte werte;
    werte.m_aAltKopf = {"B1 12 A", "C4"};
    return werte;
}

std::vector<std::string> SchreibeKopfsaetze(const CKopfDokumentWerte& werte)
{
    CAsciZeilen zeilen(Codepage::Cp1252);
    EXPECT_TRUE(WriteKopfSaetze(zeilen, werte));
    zeilen.FinishLines();
    // The settings records from "AA30" on have their own tests.
    std::vector<std::string> kopf = zeilen.Zeilen();
    std::erase_if(kopf, [](const std::string& zeile) { return zeile.compare(0, 4, "AA30") >= 0; });
    return kopf;
}

// Reads the lines as the data-file reader does (the lines arrive as UTF-8),
// then completes the time grid as the reader does after the header.
void Lese(const std::vector<std::string>& zeilen, CKopfDokumentWerte& werte)
{
    for (const std::string& zeile : zeilen) {
        const std::string text = CodepageToUtf8(zeile, Codepage::Cp1252);
        const int nr = ParseFixedInt(text.c_str() + 2, 2);
        EXPECT_TRUE(ReadKopfSatz(nr, text, werte)) << text;
    }
    TheZeitraster().Rebuild();
    TheZeitraster().ComputeStundenFlags();
}

class KopfsaetzeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZustandLeeren();
        testenv::Meldungen().Clear();
    }
    void TearDown() override { ZustandLeeren(); }
};

TEST_F(KopfsaetzeTest, EveryRecordStandsInTheColumnsOfItsTable)
{
    BaueSchuleKopfsaetze();
    const std::vector<std::string> erwartet = {
        Satz({{0, "AA01 kv-Horix"}, {17, "2007"}, {22, "0"}, {25, "12"}, {30, "7"}, {39, ",,Mar 22 2006,0,KL1"}}),
        Satz({{0, "AA02"},
              {5, "20240902"},
              {14, "20250711"},
              {23, "2"},
              {25, "5"},
              {27, "8"},
              {30, "3"},
              {37, "1"},
              {39, "5"},
              {42, "6"},
              {49, "*"},
              {51, "1"},
              {52, "1"}}),
        Satz({{0, "AA03"}, {5, ",Fusszeile: mit Komma,DPW"}}),
        "AA04Gymnasium S\xFC"
        "d",
        "AA05Musterstadt",
        "AA06Stundenplan",
        "AA07g\xFCltig ab 2.9.",
        Satz({{0, "AA08"},
              {4, "B"},
              {5, "80"},
              {8, "1"},
              {9, "0"},
              {10, "1"},
              {11, "3"},
              {13, "12"},
              {19, "5"},
              {21, "1"},
              {25, "1"},
              {31, "01234012340123401234012340123401234012"}}),
        Satz({{0, "AA11"}, {5, "1"}, {7, "5"}, {10, "6"}, {12, "8"}, {29, "* 3"}}),
        Satz({{0, "AA12"}, {5, "1"}, {7, "5"}, {10, "6"}, {12, "8"}, {29, "* 3"}}),
        Satz({{0, "AA13"}, {5, "1"}, {7, "5"}, {10, "6"}, {12, "8"}, {29, "* 3"}}),
        Satz({{0, "AA14"}, {5, "1"}, {7, "5"}, {10, "6"}, {12, "8"}, {29, "* 3"}}),
        Satz({{0, "AA15"}, {5, "1"}, {7, "5"}, {10, "6"}, {12, "8"}, {29, "* 3"}}),
        "AA20B1 12 A",
        "AA20C4",
        Satz({{0, "AA21"}, {5, " 730"}, {10, "17 0"}}),
        "AA22",
        "AA23",
        "AA24",
        "AA25",
    };
    EXPECT_EQ(SchreibeKopfsaetze(WerteMitAltKopf()), erwartet);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(KopfsaetzeTest, FlagsAndTheDepartmentOfAnExportStandInTheirColumns)
{
    testenv::SetZeitraster(1, 2);
    GetZeitrasterSchalter().bMinutenDaten = true;
    TheKopfWerte().m_bVtrJahresUpdate = true;
    TheKopfWerte().m_nBildschirmBreite = 1280;
    TheKopfWerte().m_nPausenEinstellung = 15;
    SetWochentagOffset(7);
    TheOptEinstellungen() = COptEinstellungen();
    TheOptEinstellungen().m_bKeinFachfremderTausch = true;
    TheOptEinstellungen().m_bTauschGleichstuendig = true;
    TheOptEinstellungen().m_bTauschJahrgang = true;
    CKopfDokumentWerte werte;
    werte.m_strExportAbteilung = "Abt, Nord";

    const std::vector<std::string> zeilen = SchreibeKopfsaetze(werte);
    ASSERT_GE(zeilen.size(), 8U);
    EXPECT_EQ(zeilen[0], Satz({{0, "AA01 kv-Horix"}, {17, "2007"}, {22, "0"}, {25, "1"}, {28, "11"}, {39, ",Abt; Nord,Mar 22 2006,1280"}}));
    EXPECT_EQ(zeilen[1].substr(46), "15 *  7");
    // New settings weigh every goal 1.
    EXPECT_EQ(zeilen[7], Satz({{0, "AA08"}, {4, "A"}, {8, "000"}, {22, "111"}, {31, std::string(38, '1')}}));
}

TEST_F(KopfsaetzeTest, OptimisationRecordKeepsItsCharactersAndBothLimits)
{
    CKopfDokumentWerte werte;
    COptEinstellungen& opt = TheOptEinstellungen();
    struct Fall {
        std::string zeile;  // what follows "AA08" from column 4
        char strategie;
        std::string gewichte;
        int maxLetzte;
        int grenzstunde;
    };
    const std::string voll = "012345x9 -01234501234501234501234501";  // 36 of 38
    const std::vector<Fall> faelle = {
        // Letters and levels stand as they are; the two limits at their largest.
        {"E          " + std::string("99") + "24" + std::string(12, ' ') + voll + "45", 'E', voll + "45", 99, 24},
        // A record cut short: its missing levels are the stored default 2.
        {"B          " + std::string(" 3") + " 0" + std::string(12, ' ') + "54", 'B', "54" + std::string(36, '2'), 3, 0},
        // A character outside ASCII stands in its one column as '?'.
        {"Ä          " + std::string("12") + "11" + std::string(12, ' ') + "1ü3", '?', "1?3" + std::string(35, '2'), 12, 11},
    };
    for (const Fall& fall : faelle) {
        ReadKopfSatz(8, "AA08" + fall.zeile, werte);
        EXPECT_EQ(opt.m_cStrategie, fall.strategie) << fall.zeile;
        EXPECT_EQ(opt.m_strGewichte, fall.gewichte) << fall.zeile;
        EXPECT_EQ(opt.m_nMaxLetzteVormittag, fall.maxLetzte) << fall.zeile;
        EXPECT_EQ(opt.m_nGrenzstunde, fall.grenzstunde) << fall.zeile;

        // Written and read again, the record is the same.
        const std::vector<std::string> zeilen = SchreibeKopfsaetze(werte);
        ASSERT_GE(zeilen.size(), 8U);
        const std::string geschrieben = zeilen[7];
        EXPECT_EQ(geschrieben.substr(31), fall.gewichte);
        const COptEinstellungen vorher = opt;
        opt = COptEinstellungen();
        ReadKopfSatz(8, CodepageToUtf8(geschrieben, Codepage::Cp1252), werte);
        EXPECT_EQ(opt.m_cStrategie, vorher.m_cStrategie);
        EXPECT_EQ(opt.m_strGewichte, vorher.m_strGewichte);
        EXPECT_EQ(opt.m_nMaxLetzteVormittag, vorher.m_nMaxLetzteVormittag);
        EXPECT_EQ(opt.m_nGrenzstunde, vorher.m_nGrenzstunde);
    }
}

TEST_F(KopfsaetzeTest, WhatIsWrittenReadsBackToTheSameLines)
{
    BaueSchuleKopfsaetze();
    const CKopfDokumentWerte geschrieben = WerteMitAltKopf();
    const std::vector<std::string> erste = SchreibeKopfsaetze(geschrieben);

    ZustandLeeren();
    CKopfDokumentWerte gelesen;
    Lese(erste, gelesen);
    EXPECT_EQ(gelesen.m_aAltKopf, geschrieben.m_aAltKopf);
    EXPECT_EQ(TheZeitraster().GetStunden(), 40);
    EXPECT_EQ(TheDruckKopfFuss().m_strSchule, "Gymnasium Süd");
    EXPECT_EQ(TheDaten().m_nDatenVersion, 2007);
    EXPECT_EQ(TheDaten().m_nKopfVersionGelesen, 7);
    EXPECT_EQ(TheZeitraster().m_nTagBeginn, 0);  // the days without minute values count too
    EXPECT_EQ(TheZeitraster().m_nTagEnde, 1020);

    EXPECT_EQ(SchreibeKopfsaetze(gelesen), erste);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(KopfsaetzeTest, TimetableVersionBeyondItsColumnsIsStoredAsTheLargestThatFits)
{
    // The version may reach 9999 but the record has three columns for it.
    for (const auto& [version, gelesen] : {std::pair{42, 42}, std::pair{999, 999}, std::pair{1234, 999}}) {
        testenv::SetZeitraster(2, 3);
        TheDruckKopfFuss().SetNummer(version);
        CKopfDokumentWerte werte;
        const std::vector<std::string> zeilen = SchreibeKopfsaetze(werte);
        ZustandLeeren();
        Lese(zeilen, werte);
        EXPECT_EQ(TheDruckKopfFuss().m_nNummer, gelesen) << version;
    }
}

TEST_F(KopfsaetzeTest, DaysWithTheirOwnPeriodTimesKeepThemThroughTheFile)
{
    testenv::SetZeitraster(2, 3);
    CZeitraster& raster = TheZeitraster();
    raster.SetStundeZeiten(2, 9, 5, 9, 50);  // day 1, period 2 from 9:05 to 9:50
    CKopfDokumentWerte werte;
    const std::vector<std::string> erste = SchreibeKopfsaetze(werte);
    ASSERT_EQ(erste.size(), 12U);
    EXPECT_EQ(erste[1][50], '1');
    EXPECT_EQ(erste[10], Satz({{0, "AA21"}, {36, ", 8 0 845, 9 5 950, 9501035"}}));
    EXPECT_EQ(erste[11], Satz({{0, "AA22"}, {36, ", 8 0 845, 855 940, 9501035"}}));

    ZustandLeeren();
    Lese(erste, werte);
    EXPECT_EQ(TheZeitraster().GetStunde(2)->m_nVonMinute, 5);
    EXPECT_EQ(SchreibeKopfsaetze(werte), erste);
}

TEST_F(KopfsaetzeTest, ReadingClampsAndDefaultsWhatTheColumnsHold)
{
    struct Fall {
        std::string zeile;
        std::string was;
    };
    CKopfDokumentWerte werte;

    // A lunch window without afternoon periods is no lunch window; a blank
    // first period number is 1; more than 16 week types are 16; a grid of
    // more days than the file has day records for is read as 7 days.
    ReadKopfSatz(2, Satz({{0, "AA02"}, {5, "20240902"}, {14, "20250711"}, {23, "20"}, {25, "9"}, {27, "6"},
                          {39, "4"}, {42, "5"}}),
                 werte);
    EXPECT_EQ(TheZeitraster().m_nMittagVon, 0);
    EXPECT_EQ(TheZeitraster().m_nMittagBis, 0);
    EXPECT_EQ(TheZeitraster().m_nErsteNummer, 1);
    EXPECT_EQ(TheSchuljahr().m_nWochenTypen, 16);
    EXPECT_EQ(TheZeitraster().GetTage(), 7);
    EXPECT_EQ(werte.m_nLetzterTag, 0);

    ReadKopfSatz(2, Satz({{0, "AA02"}, {5, "20240902"}, {14, "20250711"}, {25, "5"}, {27, "6"}, {30, "2"},
                          {37, "0"}, {39, "4"}, {42, "5"}}),
                 werte);
    EXPECT_EQ(TheZeitraster().m_nErsteNummer, 0);
    EXPECT_EQ(TheZeitraster().m_nMittagVon, 4);
    EXPECT_EQ(TheZeitraster().m_nMittagBis, 5);

    const std::vector<std::pair<std::string, int>> versionen = {{"1998", 1998}, {"0042", 99}, {"9999", 2100}};
    for (const auto& [text, version] : versionen) {
        ReadKopfSatz(1, Satz({{0, "AA01 kv-Horix"}, {17, text}}), werte);
        EXPECT_EQ(TheDaten().m_nDatenVersion, version) << text;
    }

    // The strategy letter stands as it is, weights the line does not reach
    // take the stored default; blank digit columns read as 0.
    ReadKopfSatz(8, Satz({{0, "AA08"}, {4, "X"}, {31, "12"}}), werte);
    EXPECT_EQ(TheOptEinstellungen().m_cStrategie, 'X');
    EXPECT_EQ(TheOptEinstellungen().m_strGewichte, "12" + std::string(36, '2'));
    EXPECT_EQ(TheOptEinstellungen().m_nBedingtFixieren, 0);
}

TEST_F(KopfsaetzeTest, TheOlderFooterFormHasNoOptions)
{
    CKopfDokumentWerte werte;
    TheDruckKopfFuss().SetOptionsText("DFK");
    ReadKopfSatz(3, "AA03Seite 1 von 2", werte);
    EXPECT_EQ(TheDruckKopfFuss().GetFusszeile(), "Seite 1 von 2");
    EXPECT_EQ(TheDruckKopfFuss().GetOptionsText(), "");

    ReadKopfSatz(3, "AA03 ,Schule am See,sTx", werte);
    EXPECT_EQ(TheDruckKopfFuss().GetFusszeile(), "Schule am See");
    EXPECT_EQ(TheDruckKopfFuss().GetOptionsText(), "sT");

    // A text of the print header is cut at 150 characters, counted as the
    // file's code page counts them.
    const std::string lang = std::string(149, 'x') + "äö";
    ReadKopfSatz(4, "AA04" + lang, werte);
    EXPECT_EQ(TheDruckKopfFuss().m_strSchule, std::string(149, 'x') + "ä");
}

TEST_F(KopfsaetzeTest, SwitchesTheFileOnlySetsKeepTheirValue)
{
    CKopfDokumentWerte werte;
    TheKopfWerte().m_bVtrJahresUpdate = true;
    TheOptEinstellungen().m_bTauschJahrgang = true;
    werte.m_bOhneSchuljahrSchritt1 = true;
    ReadKopfSatz(1, "AA01 kv-Horix    2007 0", werte);
    ReadKopfSatz(2, Satz({{0, "AA02"}, {5, "20240902"}, {14, "20250711"}, {25, "1"}, {27, "1"}, {49, "*"}}), werte);
    ReadKopfSatz(8, "AA08A", werte);
    EXPECT_TRUE(TheKopfWerte().m_bVtrJahresUpdate);
    EXPECT_TRUE(TheOptEinstellungen().m_bTauschJahrgang);
    EXPECT_TRUE(werte.m_bOhneSchuljahrSchritt1);
    EXPECT_TRUE(werte.m_bOhneSchuljahrSchritt2);
}

TEST_F(KopfsaetzeTest, DayRecordsBuildTheDaysOfTheGridOnceInOrder)
{
    CKopfDokumentWerte werte;
    const std::string tag1 = Satz({{0, "AA11"}, {5, "1"}, {7, "4"}});
    const std::string tag2 = Satz({{0, "AA12"}, {5, "1"}, {7, "4"}});
    const std::string tag3 = Satz({{0, "AA13"}, {5, "1"}, {7, "4"}});

    // Without "AA02" of this file a day record would extend a foreign grid.
    ReadKopfSatz(1, "AA01 kv-Horix    2007", werte);
    ReadKopfSatz(11, tag1, werte);
    EXPECT_EQ(TheZeitraster().GetStunden(), 0);

    ReadKopfSatz(2, Satz({{0, "AA02"}, {5, "20240902"}, {14, "20250711"}, {25, "2"}, {27, "4"}}), werte);
    ReadKopfSatz(12, tag2, werte);
    ReadKopfSatz(11, tag1, werte);  // out of order
    ReadKopfSatz(12, tag2, werte);  // twice
    ReadKopfSatz(13, tag3, werte);  // beyond the grid's days
    EXPECT_EQ(TheZeitraster().GetStunden(), 4);
    EXPECT_EQ(TheZeitraster().GetStundenNr(2, 1), 1);

    EXPECT_FALSE(ReadKopfSatz(18, "AA18 1 4", werte));
    EXPECT_FALSE(ReadKopfSatz(31, "AA31", werte));
}

TEST_F(KopfsaetzeTest, ADayTimeRecordWithoutItsDayEndsTheRead)
{
    CKopfDokumentWerte werte;
    TheZeitraster().m_aTage.clear();
    EXPECT_THROW(ReadKopfSatz(21, "AA21  730", werte), std::invalid_argument);
}

TEST_F(KopfsaetzeTest, WhatTheRecordsCannotHoldIsNotWritten)
{
    struct Fall {
        const char* was;
        void (*setzen)();
    };
    const Fall faelle[] = {
        {"8 days", [] { testenv::SetZeitraster(8, 2); }},
        {"51 break marks",
         [] {
             testenv::SetZeitraster(1, 50);
             std::string text;
             for (int p = 1; p <= 50; ++p) text += (p < 10 ? "* " : "*") + std::to_string(p);
             CZeitraster& raster = TheZeitraster();
             raster.SetPausenText(1, text);
             raster.GetStunde(1)->m_nMarken |= CZrStunde::kMarkeV;
         }},
        {"151 characters", [] { TheDruckKopfFuss().m_strTitel = std::string(151, 'x'); }},
    };
    for (const Fall& fall : faelle) {
        ZustandLeeren();
        testenv::Meldungen().Clear();
        fall.setzen();
        CAsciZeilen zeilen(Codepage::Cp1252);
        EXPECT_FALSE(WriteKopfSaetze(zeilen, CKopfDokumentWerte{})) << fall.was;
        EXPECT_TRUE(zeilen.Zeilen().empty()) << fall.was;
        EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U) << fall.was;
    }
    ZustandLeeren();
    testenv::SetZeitraster(7, 2);
    TheDruckKopfFuss().m_strTitel = std::string(150, 'x');
    EXPECT_TRUE(KopfPasstInDatei());

    // The limit counts characters as the file stores them: 150 umlauts fit.
    std::string umlaute;
    for (int i = 0; i < 150; ++i) umlaute += "ä";
    TheDruckKopfFuss().m_strTitel = umlaute;
    testenv::Meldungen().Clear();
    CAsciZeilen zeilen(Codepage::Cp1252);
    ASSERT_TRUE(WriteKopfSaetze(zeilen, CKopfDokumentWerte{}));
    zeilen.FinishLines();
    EXPECT_TRUE(std::any_of(zeilen.Zeilen().begin(), zeilen.Zeilen().end(),
                            [](const std::string& z) { return z.ends_with(std::string(150, '\xE4')); }));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    TheDruckKopfFuss().m_strTitel = umlaute + "ä";
    EXPECT_FALSE(KopfPasstInDatei());
}

TEST_F(KopfsaetzeTest, TextsReadBeforeTheCountryCodeAreDecodedAgain)
{
    // "Škola" in code page 1250, read while the program's country used 1252.
    const std::string bytes = "AA04\x8Akola";
    CKopfDokumentWerte werte;
    werte.m_aAltKopf = {CodepageToUtf8("A1\x8A", Codepage::Cp1252)};
    ReadKopfSatz(4, CodepageToUtf8(bytes, Codepage::Cp1252), werte);
    EXPECT_EQ(TheDruckKopfFuss().m_strSchule, "Škola");  // 0x8A is Š in both

    ReadKopfSatz(5, CodepageToUtf8("AA05\x9A" "eb", Codepage::Cp1252), werte);  // "šeb" in 1250 and 1252
    ReadKopfSatz(6, CodepageToUtf8("AA06\xB9", Codepage::Cp1252), werte);    // "ą" in 1250, "¹" in 1252
    EXPECT_EQ(TheDruckKopfFuss().m_strTitel, "¹");
    KopfTexteUmkodieren(werte, Codepage::Cp1252, Codepage::Cp1250);
    EXPECT_EQ(TheDruckKopfFuss().m_strTitel, "ą");
    EXPECT_EQ(TheDruckKopfFuss().m_strSchule2, "šeb");
    EXPECT_EQ(werte.m_aAltKopf.front(), "A1Š");
}

}  // namespace
