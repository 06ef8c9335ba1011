// The cell and row rules of the teacher's record dialogs: texts shown,
// edited texts taken over, the checks of a cell and of all records.

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>
#include <vector>

#include "model/leliste.h"
#include "support/testenv.h"
#include "values/lelistenregeln.h"

namespace lelistenregelntest {

using namespace lelisten;

TEST(LeListenRegeln, HoursAreReadWithThePointWhateverTheLocaleAndGuardedAt32Bits)
{
    // A German locale must not turn "2.5" into 2 or write "2,50".
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    struct Fall {
        const char* text;
        std::optional<std::int32_t> hundertstel;
    };
    const Fall faelle[] = {{"2.5", 250},     {"", 0},         {"3", 300},    {"0.00", 0},
                           {"-1.25", -125},  {"+.5", 50},     {"2,5", {}},   {"abc", {}},
                           {".", {}},        {"1.2.3", {}},   {"21474836.47", 2147483647},
                           {"21474836.48", {}}};
    for (const Fall& f : faelle) EXPECT_EQ(HundertstelAusText(f.text), f.hundertstel) << f.text;
    EXPECT_EQ(HundertstelText(250), "2.50");
    EXPECT_EQ(HundertstelText(-5), "-0.05");
    std::setlocale(LC_ALL, vorher.c_str());
}

TEST(LeListenRegeln, ThePlainRulesShowAndTakeEveryColumn)
{
    const CLeListenRegeln regeln;
    CLeListenEintrag e;
    regeln.SetZellWert(kSpalteText1, "Fachbetreuer", e);
    regeln.SetZellWert(kSpalteText2, "M", e);
    regeln.SetZellWert(kSpalteZahl, "3", e);
    regeln.SetZellWert(kSpalteVon, "1.9.2025", e);
    regeln.SetZellWert(kSpalteBis, "31.7.2026", e);
    regeln.SetZellWert(kSpalteKommentar, "seit Jahren", e);
    regeln.SetZellWert(kSpalteFlag, "x", e);
    EXPECT_EQ(e.m_strText1, "Fachbetreuer");
    EXPECT_EQ(e.m_nWert, 3);
    EXPECT_EQ(e.m_Von, testenv::Datum(20250901));
    EXPECT_EQ(e.m_Bis, testenv::Datum(20260731));
    EXPECT_EQ(e.m_strText4, "");
    const std::vector<std::string> texte = {"", "Fachbetreuer", "M", "3", "", "01.09.2025", "31.07.2026", "seit Jahren"};
    for (int s = 0; s < kSpalten; ++s) EXPECT_EQ(regeln.GetZellText(s, e), texte[static_cast<std::size_t>(s)]) << s;
    regeln.SetZellWert(kSpalteZahl, "", e);
    regeln.SetZellWert(kSpalteVon, "", e);
    EXPECT_EQ(e.m_nWert, 0);
    EXPECT_TRUE(e.m_Von.IsEmpty());
    EXPECT_EQ(regeln.GetZellText(kSpalteVon, e), "");
    EXPECT_FALSE(regeln.PruefeZeilen({CLeListenEintrag{}}));
}

TEST(LeListenRegeln, TheCellCheckRefusesNumbersAndDatesItCannotRead)
{
    const CLeListenRegeln regeln;
    struct Fall {
        int spalte;
        const char* text;
        int ergebnis;
    };
    const Fall faelle[] = {{kSpalteZahl, "12", kZelleOk},       {kSpalteZahl, "", kZelleOk},
                           {kSpalteZahl, "2.5", kZelleOk},      {kSpalteZahl, "zwei", kZelleZahl},
                           {kSpalteVon, "", kZelleOk},          {kSpalteVon, "1.9.2025", kZelleOk},
                           {kSpalteVon, "Montag", kZelleDatum}, {kSpalteBis, "31.2.2026", kZelleDatum},
                           {kSpalteText1, "zwei", kZelleOk},    {kSpalteKommentar, "31.2.", kZelleOk}};
    for (const Fall& f : faelle) EXPECT_EQ(regeln.PruefeZelle(f.spalte, f.text), f.ergebnis) << f.spalte << " " << f.text;
}

TEST(LeListenRegeln, EStatFunctionsAndReductionsTakeIdsFlagsAndHours)
{
    const CEStatFunktionRegeln funktion;
    const CEStatReduktionRegeln reduktion;
    CLeListenEintrag e;
    funktion.SetZellWert(kSpalteText1, "4711", e);
    funktion.SetZellWert(kSpalteText2, "0", e);
    funktion.SetZellWert(kSpalteFlag, "x", e);
    EXPECT_EQ(e.m_strText1, "4711");
    EXPECT_EQ(e.m_strText2, "");
    EXPECT_EQ(e.m_strText4, "D");
    EXPECT_EQ(funktion.GetZellText(kSpalteFlag, e), "x");
    funktion.SetZellWert(kSpalteFlag, "y", e);
    EXPECT_EQ(e.m_strText4, "");
    EXPECT_EQ(funktion.GetZellText(kSpalteFlag, e), "");
    funktion.SetZellWert(kSpalteZahl, "2.5", e);
    EXPECT_EQ(e.m_nWert, 2);  // the functions' weekly hours are whole
    reduktion.SetZellWert(kSpalteZahl, "2.5", e);
    EXPECT_EQ(e.m_nWert, 250);
    EXPECT_EQ(reduktion.GetZellText(kSpalteZahl, e), "2.50");
    reduktion.SetZellWert(kSpalteText1, "0", e);
    EXPECT_EQ(e.m_strText1, "");
}

TEST(LeListenRegeln, TheEStatRowChecksNameTheFirstFailingRecordAndColumn)
{
    CLeListenEintrag gut;
    gut.m_strText1 = "11";
    gut.m_strText2 = "12";
    gut.m_nWert = 150;
    gut.m_Von = testenv::Datum(20250901);
    CLeListenEintrag nurKommentar;
    nurKommentar.m_strText3 = "Kommentar";
    CLeListenEintrag ohneStunden = gut;
    ohneStunden.m_nWert = 0;
    CLeListenEintrag ohneVon = gut;
    ohneVon.m_Von.Clear();
    CLeListenEintrag nurGrund = gut;
    nurGrund.m_strText1.clear();
    const CEStatVorgangRegeln vorgang([] { return std::string("04123456"); });
    struct Fall {
        const CLeListenRegeln* regeln;
        std::vector<CLeListenEintrag> eintraege;
        std::optional<CZeilenFehler> fehler;
    };
    const CEStatFunktionRegeln funktion;
    const CEStatReduktionRegeln reduktion;
    CLeListenEintrag ohneDienststelle = gut;
    ohneDienststelle.m_strText2.clear();
    const Fall faelle[] = {
        {&funktion, {gut, ohneVon}, CZeilenFehler{1, kSpalteVon}},
        {&funktion, {gut, nurGrund}, CZeilenFehler{1, kSpalteText1}},
        {&funktion, {gut, ohneStunden}, std::nullopt},
        {&reduktion, {nurKommentar}, CZeilenFehler{0, kSpalteText2}},
        {&reduktion, {gut, ohneStunden}, CZeilenFehler{1, kSpalteZahl}},
        {&reduktion, {nurGrund, ohneVon}, std::nullopt},
        {&vorgang, {ohneDienststelle}, CZeilenFehler{0, kSpalteText2}},
        {&vorgang, {gut, ohneStunden}, CZeilenFehler{1, kSpalteZahl}},
        {&vorgang, {gut, ohneVon}, CZeilenFehler{1, kSpalteVon}},
        {&vorgang, {nurGrund}, CZeilenFehler{0, kSpalteText1}},
        {&vorgang, {gut}, std::nullopt},
    };
    for (std::size_t i = 0; i < std::size(faelle); ++i) EXPECT_EQ(faelle[i].regeln->PruefeZeilen(faelle[i].eintraege), faelle[i].fehler) << i;
}

TEST(LeListenRegeln, TheEventsTakeTheSchoolsOfficeNumberForADotOrNothing)
{
    int gefragt = 0;
    const CEStatVorgangRegeln vorgang([&gefragt] {
        ++gefragt;
        return std::string("04123456");
    });
    CLeListenEintrag e;
    for (const char* text : {".", ""}) {
        e.m_strText2 = "alt";
        vorgang.SetZellWert(kSpalteText2, text, e);
        EXPECT_EQ(e.m_strText2, "04123456") << text;
    }
    vorgang.SetZellWert(kSpalteText2, "04999999", e);
    EXPECT_EQ(e.m_strText2, "04999999");
    EXPECT_EQ(gefragt, 2);
    vorgang.SetZellWert(kSpalteZahl, "2.5", e);
    EXPECT_EQ(e.m_nWert, 250);
    EXPECT_EQ(vorgang.GetZellText(kSpalteZahl, e), "2.50");
    vorgang.SetZellWert(kSpalteText1, "0", e);
    EXPECT_EQ(e.m_strText1, "");
    vorgang.SetZellWert(kSpalteFlag, "x", e);
    EXPECT_EQ(e.m_strText4, "");
}

}  // namespace lelistenregelntest
