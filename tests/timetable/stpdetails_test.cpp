#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/untansichten.h"
#include "timetable/stp.h"
#include "timetable/stpdetails.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace {

TEST(StpDetails, PositionItemsShowTheirBlockLetters)
{
    struct Fall {
        int wert;
        const char* suffix;
    };
    const Fall faelle[] = {{0, ""},        {1, " (B)"}, {5, " (B+C)"}, {4, " (C)"},
                           {2, " (A)"},     {6, " (A+C)"}, {8, ""},    {3, " (B)"}};
    for (const Fall& fall : faelle) EXPECT_EQ(LageSuffix(fall.wert), fall.suffix) << fall.wert;

    const auto& legende = LageEintraege(StpLage::kLegende);
    ASSERT_EQ(legende.size(), 7U);
    EXPECT_EQ(LageEintragText(StpLage::kLegende, legende[0]), "Keine Legende");
    EXPECT_EQ(LageEintragText(StpLage::kLegende, legende[2]), "Unter Stundenplan (B+C)");
    EXPECT_EQ(LageEintragText(StpLage::kLegende, legende[5]), "Neben Stundenplan (A+C)");
    EXPECT_EQ(LageEintragText(StpLage::kLegende, legende[6]), "Legende eigene Seite");
    EXPECT_EQ(LageEintragText(StpLage::kUnterricht, LageEintraege(StpLage::kUnterricht)[0]), "Kein Unterricht");
    EXPECT_EQ(LageEintragText(StpLage::kKuerzel, LageEintraege(StpLage::kKuerzel)[6]), "Eigene Seite");

    // The kind list: value 3 has a built text and no letters.
    const auto& art = LageEintraege(StpLage::kKuerzelArt);
    std::vector<std::string> texte;
    for (const CLageEintrag& e : art) texte.push_back(LageEintragText(StpLage::kKuerzelArt, e) + "=" + std::to_string(e.wert));
    EXPECT_EQ(texte, (std::vector<std::string>{"Keine Abkürzungen=0", "Fächer + Lehrer=3", "Fächer=1", "Lehrer=2"}));

    EXPECT_EQ(LageIndex(StpLage::kLegende, 6), 5);
    EXPECT_EQ(LageIndex(StpLage::kLegende, 3), 0);
    EXPECT_EQ(LageIndex(StpLage::kKuerzelArt, 2), 3);
}

TEST(StpDetails, APositionTakesItsBitsFromTheOtherTwo)
{
    CStp stp('K', 10);
    stp.m_nLegendenLage = 1;
    stp.m_nUntListenLage = 6;
    stp.m_nKuerzelLage = 8;
    EXPECT_EQ(LageAendern(stp, StpLage::kLegende, 2), 1 << static_cast<int>(StpLage::kUnterricht));
    EXPECT_EQ(stp.m_nLegendenLage, 2);
    EXPECT_EQ(stp.m_nUntListenLage, 4);
    EXPECT_EQ(stp.m_nKuerzelLage, 8);

    EXPECT_EQ(LageAendern(stp, StpLage::kKuerzel, 5),
              (1 << static_cast<int>(StpLage::kUnterricht)));
    EXPECT_EQ(stp.m_nUntListenLage, 0);
    EXPECT_EQ(stp.m_nLegendenLage, 2);

    EXPECT_EQ(LageAendern(stp, StpLage::kUnterricht, 8), 0);
    EXPECT_EQ(LageAendern(stp, StpLage::kLegende, 8), 1 << static_cast<int>(StpLage::kUnterricht));
    EXPECT_EQ(stp.m_nUntListenLage, 0);
    // The kind is no position.
    EXPECT_EQ(LageAendern(stp, StpLage::kKuerzelArt, 3), 0);
    EXPECT_EQ(stp.m_nKuerzelArt, 3);
    EXPECT_EQ(stp.m_nKuerzelLage, 5);
}

TEST(StpDetails, WeekModeNeedsTwoWeeks)
{
    CStp stp;
    stp.m_nVonTag = 100;
    stp.m_nBisTag = 106;  // 7 days
    EXPECT_FALSE(WochenModusMoeglich(stp));
    stp.m_nBisTag = 107;  // 8 days: a second week begins
    EXPECT_TRUE(WochenModusMoeglich(stp));
}

TEST(StpDetails, SinglePlanNumbersAreClampedAndPlansPerSheetIsTheProduct)
{
    struct Fall {
        const char* neben;
        const char* unter;
        int nebenWert;
        int unterWert;
    };
    const Fall faelle[] = {{"0", "12", 1, 10}, {"3", "2", 3, 2}, {"", "-4", 1, 1}, {"10", "11", 10, 10}};
    for (const Fall& fall : faelle) {
        CStp stp('K', 10);
        CDruckDetailsEingabe eingabe;
        eingabe.nebeneinander = fall.neben;
        eingabe.untereinander = fall.unter;
        eingabe.legendenSpalten = "0";
        eingabe.kuerzelSpalten = "11";
        DruckDetailsSpeichern(stp, eingabe);
        EXPECT_EQ(stp.m_nPlaeneNebeneinander, fall.nebenWert) << fall.neben;
        EXPECT_EQ(stp.m_nPlaeneUntereinander, fall.unterWert) << fall.unter;
        EXPECT_EQ(stp.m_nPlaeneProSeite, fall.nebenWert * fall.unterWert);
        EXPECT_EQ(stp.m_nLegendenSpalten, 1);
        EXPECT_EQ(stp.m_nKuerzelSpalten, 10);
    }

    CStp stp('L', 1);
    CDruckDetailsEingabe eingabe;
    eingabe.alias = false;
    eingabe.kuerzelRahmen = true;
    eingabe.woche = true;
    eingabe.kuerzelArt = 3;
    DruckDetailsSpeichern(stp, eingabe);
    EXPECT_TRUE(stp.HatFlag(CStp::kOhneAlias));
    EXPECT_FALSE(stp.HatFlag(CStp::kLegendeRahmen));
    EXPECT_TRUE(stp.HatFlag(CStp::kKuerzelRahmen));
    EXPECT_TRUE(stp.HatFlag(CStp::kWochenModus));
    EXPECT_FALSE(stp.HatFlag(CStp::kNeueSeiteJeElement));
    EXPECT_EQ(stp.m_nKuerzelArt, 3);
}

class StpAnsichtenTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheAnsichtenVerw().DeleteAll();
        SchulTest::TearDown();
    }
};

TEST_F(StpAnsichtenTest, OpeningFindsTheLessonViewOrTheFirstOfTwo)
{
    CMask0* eins = untansichten::Neu('K', "U-Kla-1");
    untansichten::Neu('L', "U-Leh-1");

    CStp stp('K', 10);
    stp.m_strUntAnsicht = "weg";
    stp.m_nUntListenLage = 2;
    stp.m_nLegendenLage = 0x15;
    // One view of the kind and the name not found: none is taken.
    EXPECT_EQ(DruckDetailsOeffnen(stp, UntAnsichten('K')), nullptr);
    EXPECT_EQ(stp.m_strUntAnsicht, "");
    EXPECT_EQ(stp.m_nUntListenLage, 0);
    EXPECT_EQ(stp.m_nLegendenLage, 5);

    CMask0* zwei = untansichten::Neu('K', "U-Kla-2");
    ASSERT_EQ(UntAnsichten('K'), (std::vector<CMask0*>{eins, zwei}));
    stp.m_strUntAnsicht = "weg";
    stp.m_nUntListenLage = 2;
    EXPECT_EQ(DruckDetailsOeffnen(stp, UntAnsichten('K')), eins);
    EXPECT_EQ(stp.m_strUntAnsicht, "U-Kla-1");
    EXPECT_EQ(stp.m_nUntListenLage, 2);

    stp.m_strUntAnsicht = "U-Kla-2";
    EXPECT_EQ(DruckDetailsOeffnen(stp, UntAnsichten('K')), zwei);

    CStp raum('R', 10);
    raum.m_nUntListenLage = 4;
    raum.m_strUntAnsicht = "U-Kla-1";
    EXPECT_EQ(DruckDetailsOeffnen(raum, UntAnsichten('R')), nullptr);
    EXPECT_EQ(raum.m_nUntListenLage, 0);
    EXPECT_EQ(raum.m_strUntAnsicht, "");
}

TEST(StpDetails, OverviewShowsWeekdaysPerSheetInMinuteMode)
{
    CStp stp('K', 20);
    stp.m_nSpaltenUebersicht = 12;
    stp.m_nZeilenUebersicht = 30;
    stp.m_nTageProSeite = 3;
    stp.m_nNachZeilen = 7;
    CUebersichtAnzeige anzeige = UebersichtAnzeige(stp, true);
    EXPECT_EQ(StpCodeText(anzeige.titel), "Übersicht (Format 20)");
    EXPECT_EQ(StpCodeText(anzeige.spaltenText), "Anzahl Wochentage pro Blatt");
    EXPECT_EQ(anzeige.spalten, 3);
    EXPECT_EQ(anzeige.zeilen, 30);
    EXPECT_EQ(StpCodeText(anzeige.nachText), "Nach jeder X. Zeile");
    EXPECT_EQ(anzeige.nachWert, 7);
    anzeige = UebersichtAnzeige(stp, false);
    EXPECT_EQ(anzeige.spalten, 12);
    EXPECT_EQ(StpCodeText(anzeige.spaltenText), "Spalten (Wochenstunden) pro Blatt");

    CStp woche('K', 11);
    woche.m_nZeilen11 = 40;
    woche.m_nTageProSeite = 2;
    EXPECT_EQ(UebersichtAnzeige(woche, false).zeilen, 40);
    EXPECT_EQ(UebersichtAnzeige(woche, true).zeilen, 2);
    EXPECT_EQ(StpCodeText(UebersichtAnzeige(woche, true).nachText), "Nach jeder X. Spalte");
}

TEST(StpDetails, OverviewNumbersAreClampedByLayout)
{
    struct Fall {
        int format;
        bool minuten;
        const char* spalten;
        const char* zeilen;
        int spalten11, zeilen11, spaltenUeb, zeilenUeb, tage;
    };
    // Start values: 0 everywhere, 4 weekdays per sheet; the grid has 5 days.
    const Fall faelle[] = {
        {11, false, "1", "1000", 2, 999, 0, 0, 4},
        {11, true, "1000", "9", 999, 0, 0, 0, 5},
        {20, false, "0", "1", 0, 0, 1, 2, 4},
        {20, true, "0", "7", 0, 0, 0, 7, 1},
        {30, false, "abc", "0", 0, 0, 1, 2, 4},
        {30, true, "5", "0", 0, 0, 5, 0, 1},
    };
    for (const Fall& fall : faelle) {
        CStp stp('L', fall.format);
        stp.m_nTageProSeite = 4;
        CUebersichtEingabe eingabe;
        eingabe.spalten = fall.spalten;
        eingabe.zeilen = fall.zeilen;
        eingabe.legendenSpalten = "99";
        UebersichtDetailsSpeichern(stp, eingabe, fall.minuten, 5);
        const std::string name = std::to_string(fall.format) + (fall.minuten ? " minutes" : "");
        EXPECT_EQ(stp.m_nSpalten11, fall.spalten11) << name;
        EXPECT_EQ(stp.m_nZeilen11, fall.zeilen11) << name;
        EXPECT_EQ(stp.m_nSpaltenUebersicht, fall.spaltenUeb) << name;
        EXPECT_EQ(stp.m_nZeilenUebersicht, fall.zeilenUeb) << name;
        EXPECT_EQ(stp.m_nTageProSeite, fall.tage) << name;
        EXPECT_EQ(stp.m_nLegendenSpalten, 10) << name;
    }
}

TEST(StpDetails, IntermediateHeadingsInMinuteModeUseTheOneEdit)
{
    struct Fall {
        int format;
        bool minuten;
        int nachZeilen;
        int nachSpalten;
    };
    // Edit 10235 holds 3, edit 10237 holds 4; the format starts with 1 and 2.
    const Fall faelle[] = {{11, true, 1, 3}, {30, true, 1, 3}, {20, true, 3, 2}, {25, true, 1, 2}, {20, false, 3, 4}};
    for (const Fall& fall : faelle) {
        CStp stp('K', fall.format);
        stp.m_nNachZeilen = 1;
        stp.m_nNachSpalten = 2;
        CUebersichtEingabe eingabe;
        eingabe.nachZeilen = 3;
        eingabe.nachSpalten = 4;
        eingabe.legende = true;
        eingabe.tageswechsel = true;
        UebersichtDetailsSpeichern(stp, eingabe, fall.minuten, 5);
        EXPECT_EQ(stp.m_nNachZeilen, fall.nachZeilen) << fall.format;
        EXPECT_EQ(stp.m_nNachSpalten, fall.nachSpalten) << fall.format;
        EXPECT_TRUE(stp.HatFlag(CStp::kLegendenBlatt));
        EXPECT_EQ(stp.HatFlag(CStp::kTageswechsel), fall.minuten);
    }
}

TEST(StpDetails, ReportListNumbers)
{
    struct Fall {
        const char* zeiten;
        int wert;
    };
    // Format 94: 0 stays 0 (no limit), otherwise 2 to 30.
    const Fall faelle[] = {{"0", 0}, {"1", 2}, {"2", 2}, {"30", 30}, {"45", 30}, {"", 0}, {"-3", 2}};
    for (const Fall& fall : faelle) {
        CStp stp('K', 94);
        StatistikDetailsSpeichern(stp, {1, false, fall.zeiten, "0"});
        EXPECT_EQ(stp.m_nZeitenProZeile, fall.wert) << fall.zeiten;
    }
    CStp f94('K', 94);
    StatistikDetailsSpeichern(f94, {3, true, "5", "100"});
    EXPECT_EQ(f94.m_nPlaeneProSeite94, 99);
    EXPECT_EQ(f94.m_nZeilenKopfStil, 3);
    EXPECT_TRUE(f94.HatFlag(CStp::kJahr94));
    EXPECT_FALSE(f94.HatFlag(CStp::kJahr91));

    CStp f92('K', 92);
    f92.m_nZeilenKopfStil = 2;
    StatistikDetailsSpeichern(f92, {7, true, "1", ""});
    EXPECT_EQ(f92.m_nNamenProZeile, 2);
    EXPECT_EQ(f92.m_nZeilenKopfStil, 1);
    EXPECT_FALSE(f92.HatFlag(CStp::kJahr91) || f92.HatFlag(CStp::kJahr94));

    CStp f91('K', 91);
    StatistikDetailsSpeichern(f91, {2, true, "99", "99"});
    EXPECT_TRUE(f91.HatFlag(CStp::kJahr91));
    EXPECT_EQ(f91.m_nZeilenKopfStil, 2);
    EXPECT_EQ(f91.m_nNamenProZeile, CStp().m_nNamenProZeile);
}

}  // namespace
