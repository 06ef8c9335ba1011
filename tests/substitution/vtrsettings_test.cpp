// The values of the substitution settings pages: font sizes taken only
// inside 50..299, statistics letters filtered, factors limited, the "HAMB"
// values in hundredths, the counters cleared only when what, how or over
// which period is counted changes, and the stored factors reaching the
// manager when the planning starts. The teacher page's labels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/codepage.h"
#include "base/progmodus.h"
#include "document/kopfsaetze.h"
#include "model/le.h"
#include "model/vtreinstellungen.h"
#include "substitution/tavero.h"
#include "substitution/vtrsettings_lehrer.h"
#include "substitution/vtrnachladen.h"
#include "substitution/vtrsettings_werte.h"
#include "kalenderschule.h"
#include "support/vtrsettingssicherung.h"

namespace {

using namespace vtrsettings;

class VtrSettingsTest : public KalenderSchulTest {
protected:
    VtrSettingsSicherung m_Sicherung;
};

// The settings through the data file as a save and a load take them: the
// header settings records are written, the stored settings and the
// manager's fields go back to those of a new school, the records are read
// and the load's set-up runs.
class VtrSettingsRundlauf : public VtrSettingsTest {
protected:
    void TearDown() override
    {
        TheDaten().ClearAktElemente();
        VtrSettingsTest::TearDown();
    }
    static void SpeichernUndLaden()
    {
        CAsciZeilen zeilen(Codepage::Cp1252);
        WriteKopfEinstellungen(zeilen);
        zeilen.FinishLines();
        const std::vector<std::string> gespeichert = zeilen.Zeilen();
        TheVtrEinstellungen() = CVtrEinstellungen();
        CTavero& tavero = TheTavero();
        tavero.m_Flags3 = 0;
        tavero.m_Flags6 = 0;
        tavero.m_nZaehlZeitraum = 1;
        tavero.m_Vorschlag = {3, 10, 9, 99};
        tavero.m_Gewichte = CTavero::kStandardGewichte;
        tavero.m_StatKzText.clear();
        tavero.ParseStatKzPunkte();
        KopfLeseSchalterLoeschen();
        for (const std::string& zeile : gespeichert) ReadKopfEinstellungen(std::stoi(zeile.substr(2, 2)), zeile);
        VertretungNachLaden();
    }
};

TEST(VtrSettingsTexte, LettersNumbersAndHambValues)
{
    EXPECT_EQ(ZaehlMarkenAusText("A1,b;C"), "AbC");
    EXPECT_EQ(ZaehlMarkenText("AbC"), "A,b,C,");
    EXPECT_EQ(ZaehlMarkenAusText(ZaehlMarkenText("AbC")), "AbC");
    EXPECT_EQ(ZaehlMarkenAusText("äÖ-9"), "");

    struct Fall {
        const char* text;
        int wert;
    };
    for (const Fall& f : std::vector<Fall>{{"12", 12}, {"1234", 123}, {"", 0}, {"x5", 0}, {" 7", 7}, {"-3", -3}}) {
        EXPECT_EQ(MaxZaehlerAusText(f.text), f.wert) << f.text;
    }
    for (const Fall& f : std::vector<Fall>{{"1,5", 150}, {"2", 200}, {"0,07", 7}, {"", -1}, {"  ", -1}, {"-2", 0}}) {
        EXPECT_EQ(HambWertAusText(f.text), f.wert) << f.text;
    }
    EXPECT_EQ(HambWertText(150), "1,50");
    EXPECT_EQ(HambWertText(7), "0,07");
    EXPECT_EQ(HambWertText(-1), "");
}

TEST(VtrSettingsTexte, SizeAndFactorLimits)
{
    EXPECT_FALSE(GroesseGueltig(49));
    EXPECT_TRUE(GroesseGueltig(50));
    EXPECT_TRUE(GroesseGueltig(299));
    EXPECT_FALSE(GroesseGueltig(300));
    EXPECT_EQ(GewichtBegrenzt(150), 99);
    EXPECT_EQ(GewichtBegrenzt(99), 99);
    EXPECT_EQ(GewichtBegrenzt(-4), 0);
}

TEST_F(VtrSettingsTest, FontSizesOutside50To299LeaveTheStoredOne)
{
    struct Fall {
        int groesse;
        int gespeichert;
    };
    for (const Fall& f : std::vector<Fall>{{40, 100}, {300, 100}, {50, 50}, {299, 299}}) {
        TheVtrEinstellungen().m_nProzent1 = 100;
        TheVtrEinstellungen().m_nProzent2 = 100;
        CAbsKopfWerte kopf = CAbsKopfWerte::Laden();
        kopf.nGroesse = f.groesse;
        kopf.Speichern();
        CTagTextWerte text = CTagTextWerte::Laden();
        text.nGroesse = f.groesse;
        text.Speichern();
        EXPECT_EQ(TheVtrEinstellungen().m_nProzent1, f.gespeichert) << f.groesse;
        EXPECT_EQ(TheVtrEinstellungen().m_nProzent2, f.gespeichert) << f.groesse;
        EXPECT_EQ(TheTavero().m_nAbsKopf1, f.gespeichert) << f.groesse;
        EXPECT_EQ(CAbsKopfWerte::Laden().nGroesse, f.gespeichert);
    }
}

TEST_F(VtrSettingsTest, HeaderAndDayTextSwitchesReachTheirBits)
{
    CAbsKopfWerte kopf;
    kopf.bLangLehrer = true;
    kopf.bLangRaeume = true;
    kopf.bRahmen = true;
    kopf.Speichern();
    CTagTextWerte text;
    text.bRahmen = true;
    text.bFachAutomatisch = true;
    text.bGrundPflicht = true;
    text.Speichern();
    const CTavero& tavero = TheTavero();
    EXPECT_EQ(tavero.m_Flags3 & 0xF8, CTavero::kKopfLangLehrer | CTavero::kKopfLangRaeume | CTavero::kKopfSchmaler |
                                          CTavero::kTagTextRahmen);
    EXPECT_NE(tavero.m_Flags6 & CTavero::kFachAutomatisch, 0);
    EXPECT_NE(TheVtrEinstellungen().m_nOptionen & CTavero::kGrundPflicht, 0);
    const CAbsKopfWerte wieder = CAbsKopfWerte::Laden();
    EXPECT_TRUE(wieder.bLangLehrer && !wieder.bLangKlassen && wieder.bLangRaeume && wieder.bRahmen);
    text.bGrundPflicht = false;
    text.bRahmen = false;
    text.Speichern();
    EXPECT_EQ(TheVtrEinstellungen().m_nOptionen & CTavero::kGrundPflicht, 0);
    EXPECT_EQ(tavero.m_Flags3 & CTavero::kTagTextRahmen, 0);
    EXPECT_NE(tavero.m_Flags3 & CTavero::kKopfLangLehrer, 0);
}

// Changing what, how or over which period is counted clears every
// teacher's counters; the letters, the maximum and the "HAMB" values do not.
TEST_F(VtrSettingsTest, CountersAreClearedOnlyWhenTheCountingChanges)
{
    CTavero& tavero = TheTavero();
    struct Fall {
        const char* name;
        void (*aendern)(CZaehlerWerte&);
        bool geleert;
    };
    const std::vector<Fall> faelle{
        {"week to month", [](CZaehlerWerte& w) { w.nZeitraum = 2; }, true},
        {"values", [](CZaehlerWerte& w) { w.nWie = CZaehlerWerte::kWerte; }, true},
        {"cancellations", [](CZaehlerWerte& w) { w.bEntfaelle = !w.bEntfaelle; }, true},
        {"paid", [](CZaehlerWerte& w) { w.bBezahlte = !w.bBezahlte; }, true},
        {"supervisions", [](CZaehlerWerte& w) { w.bPausenaufsichten = !w.bPausenaufsichten; }, true},
        {"letters", [](CZaehlerWerte& w) { w.strMarken = "XY"; }, false},
        {"maximum", [](CZaehlerWerte& w) { w.nMaxZaehler = 25; }, false},
        {"only with reason", [](CZaehlerWerte& w) { w.bEntfallNurMitGrund = true; }, false},
        {"hamb", [](CZaehlerWerte& w) { w.nHambWert1 = 150; }, false},
    };
    for (const Fall& f : faelle) {
        tavero.m_nZaehlZeitraum = 1;
        CZaehlerWerte w = CZaehlerWerte::Laden();
        (void)tavero.ZaehlerVeraltet();
        f.aendern(w);
        EXPECT_EQ(w.Speichern(), f.geleert) << f.name;
        EXPECT_EQ(tavero.ZaehlerVeraltet(), f.geleert) << f.name;
    }
}

TEST_F(VtrSettingsTest, CountingValuesAreStoredAndLoadedBack)
{
    CZaehlerWerte w = CZaehlerWerte::Laden();
    EXPECT_EQ(w.nZeitraum, 1);
    EXPECT_EQ(w.nMaxZaehler, 10);
    w.bVertretungen = false;
    w.bBetreuungenHalb = true;
    w.nWie = CZaehlerWerte::kStunden;
    w.nZeitraum = 3;
    w.strMarken = "A1,b;C";
    w.nMaxZaehler = 123;
    w.nHambWert1 = 250;
    w.nHambWert2 = -1;
    w.Speichern();
    const CVtrEinstellungen& e = TheVtrEinstellungen();
    EXPECT_FALSE(e.m_bZaehleVertretungen);
    EXPECT_TRUE(e.m_bBetreuungenHalb);
    EXPECT_TRUE(e.m_bStundenMinuten);
    EXPECT_FALSE(e.m_bZaehleWerte);
    EXPECT_EQ(e.m_strZustaende, "AbC");
    EXPECT_EQ(e.m_nZaehlerGrenze1, 250);
    EXPECT_EQ(e.m_nZaehlerGrenze2, -1);
    EXPECT_EQ(TheTavero().m_nZaehlZeitraum, 3);
    EXPECT_EQ(TheTavero().m_Vorschlag[1], 123);
    const CZaehlerWerte wieder = CZaehlerWerte::Laden();
    EXPECT_EQ(wieder.nWie, CZaehlerWerte::kStunden);
    EXPECT_EQ(wieder.strMarken, "AbC");
    EXPECT_EQ(wieder.nHambWert1, 250);
}

TEST_F(VtrSettingsTest, FactorsAreLimitedAndTheCodesParsedAgain)
{
    CGewichtungWerte w = CGewichtungWerte::Laden();
    EXPECT_EQ(w.aGewichte, (std::array<int, 7>{90, 70, 10, 10, 10, 30, 10}));
    w.aGewichte = {150, 0, 5, 99, -3, 40, 1};
    w.strStatKz = "X=20;a=-45";
    w.Speichern();
    const CTavero& tavero = TheTavero();
    EXPECT_EQ(tavero.m_Gewichte, (std::array<std::int16_t, 7>{99, 0, 5, 99, 0, 40, 1}));
    EXPECT_EQ(TheVtrEinstellungen().m_aWerte, (std::array<std::uint16_t, 7>{99, 0, 5, 99, 0, 40, 1}));
    EXPECT_EQ(TheVtrEinstellungen().m_strText, "X=20;a=-45");
    EXPECT_EQ(tavero.m_StatKzBuchst, (std::vector<char>{'X', 'a'}));
    EXPECT_EQ(CGewichtungWerte::Laden().aGewichte, (std::array<int, 7>{99, 0, 5, 99, 0, 40, 1}));
    // A file read later brings its own factors: the page shows them before
    // the planning starts.
    TheVtrEinstellungen().m_aWerte = {11, 12, 13, 14, 15, 16, 17};
    TheVtrEinstellungen().m_strText = "Q=5";
    const CGewichtungWerte gelesen = CGewichtungWerte::Laden();
    EXPECT_EQ(gelesen.aGewichte, (std::array<int, 7>{11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(gelesen.strStatKz, "Q=5");
}

// A file's stored factors, text and sizes reach the manager when the
// planning starts; none stored leaves its defaults.
TEST_F(VtrSettingsTest, StoredSettingsReachTheManagerAtThePlanningStart)
{
    CTavero& tavero = TheTavero();
    CVtrEinstellungen& e = TheVtrEinstellungen();
    e.m_aWerte = {};
    tavero.InitPlanung();
    EXPECT_EQ(tavero.m_Gewichte, CTavero::kStandardGewichte);
    e.m_aWerte = {1, 2, 3, 4, 5, 6, 7};
    e.m_strText = "Q=5";
    e.m_nProzent1 = 80;
    e.m_nProzent2 = 120;
    tavero.InitPlanung();
    EXPECT_EQ(tavero.m_Gewichte, (std::array<std::int16_t, 7>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(tavero.m_StatKzBuchst, (std::vector<char>{'Q'}));
    EXPECT_EQ(tavero.m_nAbsKopf1, 80);
    EXPECT_EQ(tavero.m_nAbsKopf2, 120);
}

// Light mode counts no paid substitutions.
TEST_F(VtrSettingsTest, LightModeRebuildStopsCountingPaidSubstitutions)
{
    TheVtrEinstellungen().m_bZaehleBezahlte = true;
    TheTavero().Rebuild();
    EXPECT_TRUE(TheVtrEinstellungen().m_bZaehleBezahlte);
    CProgModus::SetLightModus(true);
    TheTavero().Rebuild();
    CProgModus::SetLightModus(false);
    EXPECT_FALSE(TheVtrEinstellungen().m_bZaehleBezahlte);
}

TEST_F(VtrSettingsTest, TeacherLabelsShowTheCountersAndPaidOnlyWhenCounted)
{
    CLe& hugo = *m_Schule.hugo;
    TheVtrEinstellungen().m_bZaehleBezahlte = false;
    std::vector<CLeVtrZeile> zeilen = LeVtrZeilen(hugo);
    std::vector<int> ids;
    for (const CLeVtrZeile& z : zeilen) ids.push_back(z.nId);
    EXPECT_EQ(ids, (std::vector<int>{12973, 13106, 13217, 13107, 12560, 12561, 12562, 12974, 13022, 12754}));
    EXPECT_EQ(zeilen[1].strText, "0 Jahres-Zähler");
    EXPECT_EQ(zeilen[4].strText, "0 Vertretungen");
    EXPECT_EQ(zeilen[8].strText, "0 Bereitschaften");
    const CDatum tag = TheKalender().m_AktDatum;
    TheKalender().m_AktDatum = testenv::Datum(20250305);  // a Wednesday
    EXPECT_EQ(LeVtrZeilen(hugo)[0].strText, "3.3. - 9.3.");
    TheKalender().m_AktDatum = tag;
    TheVtrEinstellungen().m_bZaehleBezahlte = true;
    TheVtrEinstellungen().m_bZaehleWerte = true;
    zeilen = LeVtrZeilen(hugo);
    ASSERT_EQ(zeilen.back().nId, kLeBezahlt);
    EXPECT_EQ(zeilen.back().strText, "0.00 bezahlte Vertretungen");
    (void)TheTavero().ZaehlerVeraltet();
    LeZaehlerNeu(hugo);
    EXPECT_TRUE(TheTavero().ZaehlerVeraltet());
}

}  // namespace

TEST_F(VtrSettingsRundlauf, CountingPeriodAndMaximumCounterSurviveSaveAndLoad)
{
    CZaehlerWerte w = CZaehlerWerte::Laden();
    w.nZeitraum = 2;
    w.nMaxZaehler = 0;
    w.Speichern();
    SpeichernUndLaden();
    const CZaehlerWerte gelesen = CZaehlerWerte::Laden();
    EXPECT_EQ(gelesen.nZeitraum, 2);
    EXPECT_EQ(gelesen.nMaxZaehler, 0);
    EXPECT_EQ(TheTavero().m_nZaehlZeitraum, 2);
    EXPECT_EQ(TheTavero().m_Vorschlag[1], 0);

    w.nZeitraum = 0;
    w.nMaxZaehler = 123;
    w.Speichern();
    SpeichernUndLaden();
    EXPECT_EQ(CZaehlerWerte::Laden().nZeitraum, 0);
    EXPECT_EQ(CZaehlerWerte::Laden().nMaxZaehler, 123);
}

TEST_F(VtrSettingsRundlauf, AHambValueOfZeroStaysZero)
{
    CZaehlerWerte w = CZaehlerWerte::Laden();
    w.nHambWert1 = HambWertAusText("0,00");
    w.nHambWert2 = -1;
    ASSERT_EQ(w.nHambWert1, 0);
    w.Speichern();
    SpeichernUndLaden();
    const CZaehlerWerte gelesen = CZaehlerWerte::Laden();
    EXPECT_EQ(gelesen.nHambWert1, 0);
    EXPECT_EQ(HambWertText(gelesen.nHambWert1), "0,00");
    EXPECT_EQ(gelesen.nHambWert2, -1);
}

TEST_F(VtrSettingsRundlauf, AbsenceHeaderDayTextAndSubjectSwitchesSurviveSaveAndLoad)
{
    CAbsKopfWerte kopf = CAbsKopfWerte::Laden();
    kopf.bLangLehrer = true;
    kopf.bLangRaeume = true;
    kopf.bRahmen = true;
    kopf.Speichern();
    CTagTextWerte text = CTagTextWerte::Laden();
    text.bRahmen = true;
    text.bFachAutomatisch = true;
    text.Speichern();
    SpeichernUndLaden();
    const CAbsKopfWerte kopfGelesen = CAbsKopfWerte::Laden();
    EXPECT_TRUE(kopfGelesen.bLangLehrer);
    EXPECT_FALSE(kopfGelesen.bLangKlassen);
    EXPECT_TRUE(kopfGelesen.bLangRaeume);
    EXPECT_TRUE(kopfGelesen.bRahmen);
    const CTagTextWerte textGelesen = CTagTextWerte::Laden();
    EXPECT_TRUE(textGelesen.bRahmen);
    EXPECT_TRUE(textGelesen.bFachAutomatisch);

    // Switched off again they come back off.
    kopf = kopfGelesen;
    kopf.bLangLehrer = false;
    kopf.Speichern();
    text = textGelesen;
    text.bFachAutomatisch = false;
    text.Speichern();
    SpeichernUndLaden();
    EXPECT_FALSE(CAbsKopfWerte::Laden().bLangLehrer);
    EXPECT_TRUE(CAbsKopfWerte::Laden().bLangRaeume);
    EXPECT_FALSE(CTagTextWerte::Laden().bFachAutomatisch);
}

TEST_F(VtrSettingsRundlauf, TheStatisticsTextSurvivesWhenEveryFactorIsZero)
{
    CGewichtungWerte w = CGewichtungWerte::Laden();
    w.aGewichte = {};
    w.strStatKz = "X=20;a=-45";
    w.Speichern();
    SpeichernUndLaden();
    EXPECT_EQ(CGewichtungWerte::Laden().strStatKz, "X=20;a=-45");
    // The planning starts with the default factors and keeps the text and
    // the maximum counter.
    TheTavero().InitPlanung();
    EXPECT_EQ(TheTavero().m_Gewichte, CTavero::kStandardGewichte);
    EXPECT_EQ(TheTavero().m_StatKzText, "X=20;a=-45");
    EXPECT_EQ(TheTavero().m_StatKzBuchst, (std::vector<char>{'X', 'a'}));
    EXPECT_EQ(CGewichtungWerte::Laden().strStatKz, "X=20;a=-45");
}
