#include <gtest/gtest.h>

#include <string>

#include "support/fixture.h"
#include "model/elementdatei.h"
#include "model/lesezustand.h"
#include "model/zeitrasterschalter.h"
#include "satzzeile.h"

namespace {

using satzzeile::Spalten;

class KlaLeTest : public SchulTest {};

TEST_F(KlaLeTest, ResetGivesTheLimitDefaultsAsNotGiven)
{
    const CLe le;
    EXPECT_EQ(le.m_nGrenzFlags, 0xF8);
    EXPECT_EQ(le.m_nGrenzFlags2, 0x07);
    EXPECT_EQ(le.m_nMittagMin, 0);
    EXPECT_EQ(le.m_nMittagMax, 99);
    EXPECT_EQ(le.m_nStdProTagMin, 0);
    EXPECT_EQ(le.m_nStdProTagMax, 99);
    EXPECT_EQ(le.m_nMinutenProTagMin, 0);
    EXPECT_EQ(le.m_nMinutenProTagMax, 1440);
    EXPECT_EQ(le.m_nMittagMinutenMin, 0);
    EXPECT_EQ(le.m_nMittagMinutenMax, 60);
    EXPECT_EQ(le.m_pAdresse, nullptr);
}

TEST_F(KlaLeTest, LKRecordReadsLimitsAndBlocking)
{
    struct Fall {
        const char* name;
        std::string zeile;
        int mittagMin, mittagMax, stdMin, stdMax;
        int von, bis, tage;
        int minutenMin, minutenMax, mittagMinutenMin, mittagMinutenMax;
        int flagsA, flagsB;
    };
    const Fall faelle[] = {
        {"blank: defaults, all not given", "LK", 0, 99, 0, 99, 0, 0, 0, 0, 1440, 0, 60, 0xF8, 0x07},
        {"values",
         Spalten("LK", {{2, " 1"}, {4, " 2"}, {6, " 3"}, {8, " 7"}, {10, " 2"}, {12, " 4"}, {14, " 1"},
                        {32, " 300"}, {36, " 700"}, {40, "  30"}, {44, " 100"}}),
         1, 2, 3, 7, 2, 4, 1, 180, 420, 30, 60, 0x00, 0x00},
        {"maxima below the minima are raised", Spalten("LK", {{2, " 3"}, {4, " 1"}, {6, " 5"}, {8, " 2"}}), 3, 3, 5,
         5, 0, 0, 0, 0, 1440, 0, 60, 0x80, 0x07},
        {"blocking counted from 0", Spalten("LK", {{14, " 2"}}), 0, 99, 0, 99, 1, 1, 2, 0, 1440, 0, 60, 0xF8, 0x07},
        {"blocking from 0 to 3", Spalten("LK", {{10, " 0"}, {12, " 3"}, {14, " 2"}}), 0, 99, 0, 99, 1, 4, 2, 0,
         1440, 0, 60, 0xF8, 0x07},
        {"at most 6 days", Spalten("LK", {{10, " 2"}, {12, " 3"}, {14, " 9"}}), 0, 99, 0, 99, 2, 3, 6, 0, 1440, 0, 60,
         0xF8, 0x07},
    };
    for (const Fall& fall : faelle) {
        CKla kla;
        kla.m_nGrenzFlags = CKlaLe::kMittagHohl;  // a mark stays
        ReadKlaLeLK(kla, fall.zeile);
        EXPECT_EQ(kla.m_nMittagMin, fall.mittagMin) << fall.name;
        EXPECT_EQ(kla.m_nMittagMax, fall.mittagMax) << fall.name;
        EXPECT_EQ(kla.m_nStdProTagMin, fall.stdMin) << fall.name;
        EXPECT_EQ(kla.m_nStdProTagMax, fall.stdMax) << fall.name;
        EXPECT_EQ(kla.m_TagesWerte.m_nGrenzen[CKlaLe::kSperreVon], fall.von) << fall.name;
        EXPECT_EQ(kla.m_TagesWerte.m_nGrenzen[CKlaLe::kSperreBis], fall.bis) << fall.name;
        EXPECT_EQ(kla.m_TagesWerte.m_nGrenzen[CKlaLe::kSperreTage], fall.tage) << fall.name;
        EXPECT_EQ(kla.m_nMinutenProTagMin, fall.minutenMin) << fall.name;
        EXPECT_EQ(kla.m_nMinutenProTagMax, fall.minutenMax) << fall.name;
        EXPECT_EQ(kla.m_nMittagMinutenMin, fall.mittagMinutenMin) << fall.name;
        EXPECT_EQ(kla.m_nMittagMinutenMax, fall.mittagMinutenMax) << fall.name;
        EXPECT_EQ(kla.m_nGrenzFlags, fall.flagsA | CKlaLe::kMittagHohl) << fall.name;
        EXPECT_EQ(kla.m_nGrenzFlags2, fall.flagsB) << fall.name;
    }
}

TEST_F(KlaLeTest, AdRecordCreatesAndFillsTheAddress)
{
    CLe le;
    ReadKlaLeAd(le, "Ad   ");  // too short once trimmed
    EXPECT_EQ(le.m_pAdresse, nullptr);
    ReadKlaLeAd(le, "Ad ,12345678901234,1010,Wien,Ring,12a,W");
    ASSERT_NE(le.m_pAdresse, nullptr);
    const CAdresse& adresse = *le.m_pAdresse;
    EXPECT_EQ(adresse.m_nNummer, 12345678901234);
    EXPECT_EQ(adresse.m_strPlz, "1010");
    EXPECT_EQ(adresse.m_strOrt, "Wien");
    EXPECT_EQ(adresse.m_strStrasse, "Ring");
    EXPECT_EQ(adresse.m_strHausnummer, "12a");
    EXPECT_EQ(adresse.m_strLand, "W");
    ReadKlaLeAd(le, "Ad ,,1020");
    EXPECT_EQ(le.m_pAdresse->m_nNummer, 0);
    EXPECT_EQ(le.m_pAdresse->m_strPlz, "1020");
    EXPECT_TRUE(le.m_pAdresse->m_strOrt.empty());
}

TEST_F(KlaLeTest, EqualityIgnoresTheNotGivenBits)
{
    CLe a;
    CLe b;
    a.m_strName = b.m_strName = "Hu";
    b.m_nGrenzFlags &= static_cast<std::uint8_t>(~CKlaLe::kMittagMaxLeer);
    b.m_nGrenzFlags2 = 0;
    EXPECT_TRUE(a.IsEqual(b));
    b.m_nGrenzFlags |= CKlaLe::kMittagHohl;
    EXPECT_FALSE(a.IsEqual(b));
    b.m_nGrenzFlags = a.m_nGrenzFlags;
    b.m_nMittagMinutenMax = 45;
    EXPECT_FALSE(a.IsEqual(b));
    b.m_nMittagMinutenMax = a.m_nMittagMinutenMax;
    b.m_TagesWerte.m_nGrenzen[CKlaLe::kSperreTage] = 2;
    EXPECT_FALSE(a.IsEqual(b));
    a.SetGeloescht(true);
    b.SetGeloescht(true);
    EXPECT_TRUE(a.IsEqual(b));
}

TEST_F(KlaLeTest, CopyGivesAnAddressOfItsOwn)
{
    CLe quelle;
    ReadKlaLeAd(quelle, "Ad ,7,1010,Wien");
    quelle.m_nStdProTagMax = 6;
    quelle.m_TagesWerte.m_nGrenzen[CKlaLe::kSperreTage] = 1;
    CLe kopie;
    kopie.CopyFrom(quelle, 0);
    ASSERT_NE(kopie.m_pAdresse, nullptr);
    EXPECT_NE(kopie.m_pAdresse.get(), quelle.m_pAdresse.get());
    EXPECT_EQ(*kopie.m_pAdresse, *quelle.m_pAdresse);
    kopie.m_pAdresse->m_strOrt = "Graz";
    EXPECT_EQ(quelle.m_pAdresse->m_strOrt, "Wien");
    EXPECT_EQ(kopie.m_nStdProTagMax, 6);
    EXPECT_EQ(kopie.m_TagesWerte.m_nGrenzen[CKlaLe::kSperreTage], 1);

    // A source without an address leaves none, even without ClearData.
    CLe ohne;
    kopie.CopyFrom(ohne, 1);
    EXPECT_EQ(kopie.m_pAdresse, nullptr);
    ReadKlaLeAd(kopie, "Ad ,7,1010,Wien");
    kopie.ClearData();
    EXPECT_EQ(kopie.m_pAdresse, nullptr);
}

TEST_F(KlaLeTest, FlagLettersHMYFollowTheElementLetters)
{
    CLe le;
    le.m_nFlags1 = CElement::kFixiert;
    le.m_nGrenzFlags |= CKlaLe::kRandSperren | CKlaLe::kEinHalbtag;
    std::string text;
    le.WriteFlagLetters(text);
    EXPECT_EQ(text, "XHY");

    CLe gelesen;
    gelesen.m_nGrenzFlags |= CKlaLe::kMittagHohl;
    gelesen.ReadFlagLetters("MX");
    EXPECT_EQ(gelesen.m_nGrenzFlags & 0x07, CKlaLe::kMittagHohl);
    EXPECT_NE(gelesen.m_nFlags1 & CElement::kFixiert, 0);
    EXPECT_EQ(gelesen.m_nGrenzFlags & 0xF8, 0xF8);  // the not-given bits stay
}

TEST_F(KlaLeTest, ReadElementRecordMakesTheElementCurrentForItsSubRecords)
{
    CLe le;
    ReadElementRecord(le, "00L  ,Hu,Hubert");
    EXPECT_EQ(TheLeseZustand().m_pKlaLe, &le);
    EXPECT_EQ(TheLeseZustand().m_pStpEl, &le);
}

TEST_F(KlaLeTest, TimeRequestsIncludeTheDayRulesOrInMinutesTheSpans)
{
    CKla kla;
    EXPECT_FALSE(kla.HasZeitwuensche());
    kla.m_TagesWerte.m_nGrenzen[CKlaLe::kSperreTage] = 1;
    EXPECT_TRUE(kla.HasZeitwuensche());

    GetZeitrasterSchalter().bMinutenDaten = true;
    EXPECT_FALSE(kla.HasZeitwuensche());
    kla.m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    kla.m_pZeitSpannen->m_aSpannen.push_back({1, 480, 60});
    EXPECT_TRUE(kla.HasZeitwuensche());
    GetZeitrasterSchalter().bMinutenDaten = false;
}

}  // namespace
