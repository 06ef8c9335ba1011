// Regional rules: choosing the rule object, check digits and formats, the
// lesson code lists and catalogues, the field checks of each region and the
// Irish teacher and subject checks.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/happ.h"
#include "base/meldung.h"
#include "support/fixture.h"
#include "model/alias.h"
#include "model/bundesland.h"
#include "model/landregeln.h"
#include "model/landregeln_bran.h"
#include "model/landregeln_hinweis.h"
#include "model/landregeln_ie.h"
#include "model/landregeln_pruefziffern.h"
#include "model/landregeln_regionen.h"
#include "model/unt.h"
#include "support/testenv.h"

namespace {

class LandRegelnTest : public SchulTest {
protected:
    void TearDown() override
    {
        CreateLandRegeln("", "");
        SetBundeslandKz("");
        TheDaten().SetLandCode("");
        TheDaten().m_strSchulart.clear();
        TheDaten().m_strSchulNummer.clear();
        TheDaten().m_apAliases.clear();
        SchulTest::TearDown();
    }

    static CLandRegeln& Regeln(const char* land, const char* region = "")
    {
        CreateLandRegeln(land, region);
        return *GetLandRegeln();
    }
    // The text of the one box shown since the last call; "" when none.
    static std::string Box()
    {
        auto& boxen = testenv::Meldungen().boxes;
        std::string text = boxen.size() == 1 ? boxen.front().text : std::string(boxen.empty() ? "" : "<several>");
        boxen.clear();
        return text;
    }
    static std::string Text(int nr, int zeile) { return MeldungText(-(nr * 100 + zeile)); }
    // A text shown as it stands (after the empty line of the unnumbered box).
    static std::string Schlicht(const char* text)
    {
        std::string schlicht(1, '\n');
        schlicht += text;
        return schlicht;
    }
    static void Alias(CElement* element, const char* name)
    {
        auto alias = std::make_unique<CAlias>(element->m_cArt);
        alias->m_strName = name;
        alias->m_apElemente = {element};
        AddAlias(std::move(alias));
    }
};

TEST_F(LandRegelnTest, TheCountryAndRegionChooseTheRuleObject)
{
    struct Fall {
        const char* land;
        const char* region;
        bool (*istArt)(const CLandRegeln*);
    };
    const std::vector<Fall> faelle{
        {"IE", "BAY", [](const CLandRegeln* r) { return dynamic_cast<const CLandRegelnIE*>(r) != nullptr; }},
        {"AT", "", [](const CLandRegeln* r) { return dynamic_cast<const CLandRegelnAT*>(r) != nullptr; }},
        {"DE", "BRAN", [](const CLandRegeln* r) { return dynamic_cast<const CLandRegelnBRAN*>(r) != nullptr; }},
        {"DE", "BAY", [](const CLandRegeln* r) { return dynamic_cast<const CLandRegelnBAY*>(r) != nullptr; }},
        {"DE", "MEVO", [](const CLandRegeln* r) { return dynamic_cast<const CLandRegelnMEVO*>(r) != nullptr; }},
        {"DE", "RHPF", [](const CLandRegeln* r) { return dynamic_cast<const CLandRegelnRHPF*>(r) != nullptr; }},
        {"DE", "BAWU", [](const CLandRegeln* r) { return dynamic_cast<const CLandRegelnBAWU*>(r) != nullptr; }},
    };
    for (const Fall& fall : faelle) {
        CreateLandRegeln(fall.land, fall.region);
        EXPECT_TRUE(fall.istArt(GetLandRegeln())) << fall.land << " " << fall.region;
    }
    // An unknown region, another country or a lower-case code leave none.
    for (const auto& [land, region] :
         std::vector<std::pair<const char*, const char*>>{{"DE", "NRW"}, {"DE", "bay"}, {"CH", ""}, {"de", "BAY"}}) {
        CreateLandRegeln("AT", "");
        CreateLandRegeln(land, region);
        EXPECT_EQ(GetLandRegeln(), nullptr) << land << " " << region;
    }
    // Without rules every question gets its neutral answer.
    EXPECT_EQ(CheckRegionalRule(16175, ""), 1);
    EXPECT_EQ(CheckRegionalField(true, 12042, "x"), 1);
    EXPECT_FALSE(RegionalIsOSZ());
    EXPECT_EQ(RegionalGetUntArtAnz(), 0);
    EXPECT_EQ(RegionalGetUntArt(0), nullptr);
    EXPECT_EQ(RegionalFindUntArt("w"), -1);
    EXPECT_EQ(RegionalFindUntGrund("P", 1), -1);
    EXPECT_EQ(RegionalFindUntTyp("n"), -1);
    EXPECT_EQ(RegionalGetKatalogAnz(1), 0);
    EXPECT_EQ(RegionalFindKatalogEintrag(2, "24"), -1);
}

TEST_F(LandRegelnTest, StaffAndSchoolNumberCheckDigits)
{
    EXPECT_TRUE(CheckPersNrSV11("12370101805"));
    EXPECT_FALSE(CheckPersNrSV11("12380101805"));  // wrong check digit
    EXPECT_FALSE(CheckPersNrSV11("1237010180"));   // 10 digits
    EXPECT_FALSE(CheckPersNrSV11("1237010180a"));

    // 234567: sum 104, remainder 5; region "N" takes 5, the others 11 - 5.
    EXPECT_EQ(PruefzifferPersNr7("2345675", "N"), 0);
    EXPECT_EQ(PruefzifferPersNr7("2345676", "O"), 0);
    EXPECT_EQ(PruefzifferPersNr7("2345675", "O"), -2);
    EXPECT_EQ(PruefzifferPersNr7("234567", "O"), -1);
    EXPECT_TRUE(CheckPersNrNO("23456761", "O"));
    EXPECT_FALSE(CheckPersNrNO("2345676x", "O"));
    EXPECT_TRUE(CheckPersNrBS("2345675"));
    EXPECT_FALSE(CheckPersNrBS("2345676"));

    EXPECT_FALSE(CheckSchulNrBRAN("123459"));  // sum 50, remainder 6
    EXPECT_TRUE(CheckSchulNrBRAN("123456"));
    EXPECT_FALSE(CheckSchulNrBRAN("12345"));
    EXPECT_FALSE(CheckSchulNrBRAN("1234a6"));

    EXPECT_EQ(PpsPruefzeichen("1234567"), 'T');  // sum 112, 112 mod 23 = 20
    EXPECT_TRUE(CheckPpsNr("1234567T"));
    EXPECT_TRUE(CheckPpsNr("1234567TW"));
    EXPECT_TRUE(CheckPpsNr("1234567T "));
    EXPECT_FALSE(CheckPpsNr("1234567TX"));
    EXPECT_FALSE(CheckPpsNr("1234567A"));
    EXPECT_FALSE(CheckPpsNr("1234567"));

    EXPECT_FALSE(IsRollNrUngueltig("61234T"));
    EXPECT_FALSE(IsRollNrUngueltig("71111J"));
    EXPECT_TRUE(IsRollNrUngueltig("51234T"));  // must begin with 6 to 9
    EXPECT_TRUE(IsRollNrUngueltig("61234A"));
    EXPECT_EQ(CheckRollNrListe(""), 0);
    EXPECT_EQ(CheckRollNrListe("61234T;71111J"), 0);
    EXPECT_EQ(CheckRollNrListe("61234T;;7"), 3);
    EXPECT_EQ(CheckRollNrListe(";61234T"), 10);
    EXPECT_EQ(CheckRollNrListe("61234T;;;71111J"), 11);

    EXPECT_TRUE(CheckPersNrIE("1234567897"));
    EXPECT_TRUE(CheckPersNrIE("000000000Y"));  // c = 11
    EXPECT_FALSE(CheckPersNrIE("1234567896"));
    EXPECT_FALSE(CheckPersNrIE("12a4567897"));
    EXPECT_TRUE(CheckPersNrIESchule("bad", "71234"));  // no check for a school beginning with 7
    EXPECT_FALSE(CheckPersNrIESchule("bad", "61234"));
    EXPECT_TRUE(CheckPersNrIESchule("1234567897", "91234"));
}

TEST_F(LandRegelnTest, IrishCodesAndTimes)
{
    EXPECT_EQ(CheckStatusIE(""), 1);
    EXPECT_EQ(CheckStatusIE("pt"), 0);
    EXPECT_EQ(CheckStatusIE("OA"), 0);
    EXPECT_EQ(CheckStatusIE("X"), 2);

    struct Programm {
        const char* text;
        bool mitJahr;
        int ergebnis;
    };
    for (const Programm& fall : std::vector<Programm>{{"", true, 2},
                                                      {"5", true, 3},
                                                      {"11", false, 3},
                                                      {"21", false, 0},
                                                      {"05", true, 4},
                                                      {"054", true, 5},
                                                      {"032", true, 0},
                                                      {"033", true, 6},
                                                      {"052", true, 6},
                                                      {"062", true, 0},
                                                      {"101", true, 0},
                                                      {"201", true, 0}}) {
        EXPECT_EQ(CheckProgrammCode(fall.text, fall.mitJahr), fall.ergebnis) << fall.text;
    }

    struct Zeit {
        const char* text;
        int ergebnis;
        int tag;
        int stunden;
        int minuten;
    };
    for (const Zeit& fall : std::vector<Zeit>{{"Mo", 1, 0, 0, 0},
                                              {"XX 3", -1, 0, 0, 0},
                                              {"tu 12:30", 0, 2, 12, 30},
                                              {"So 7", 0, 7, 7, 0},
                                              {"We 1.5h", 0, 3, 1, 5},
                                              {"Fr 24:00", 0, 5, 24, 0},
                                              {"Fr 24:01", 2, 5, 24, 1},
                                              {"Th 25", 2, 4, 25, 0},
                                              {"Th 1:60", 2, 4, 1, 60},
                                              {"Sa 0:00", -2, 6, 0, 0}}) {
        int tag = 0;
        int stunden = 0;
        int minuten = 0;
        EXPECT_EQ(ParseTagZeit(fall.text, tag, stunden, minuten), fall.ergebnis) << fall.text;
        if (fall.ergebnis != 1 && fall.ergebnis != -1) {
            EXPECT_EQ(tag, fall.tag) << fall.text;
            EXPECT_EQ(stunden, fall.stunden) << fall.text;
            EXPECT_EQ(minuten, fall.minuten) << fall.text;
        }
    }

    EXPECT_EQ(PostenIE().size(), 21U);
    EXPECT_EQ(FindPostIE(""), 0);
    EXPECT_EQ(FindPostIE("daepe"), 18);
    EXPECT_EQ(FindPostIE("XY"), -1);
}

class LandRegelnProfilTest : public LandRegelnTest {
protected:
    void SetUp() override
    {
        LandRegelnTest::SetUp();
        CPlattformAngaben plattform = CPlattformAngaben::Aktuell();
        plattform.konfigOrdner = testenv::FreshDir("landregeln_profil");
        m_pApp = std::make_unique<CHApp>(plattform);
        m_pApp->SetupSettingsStores(std::nullopt);
    }
    void TearDown() override
    {
        m_pApp.reset();
        LandRegelnTest::TearDown();
    }
    std::unique_ptr<CHApp> m_pApp;
};

TEST_F(LandRegelnProfilTest, LessonCodeListsFollowThePartnerSystemSetting)
{
    for (const char* region : {"BAY", "RHPF"}) {
        CLandRegeln& regeln = Regeln("DE", region);
        m_pApp->WriteSettingInt("DedUD", "Atlantis", 1, 1);
        EXPECT_EQ(regeln.GetUntArtAnz(), 3);
        EXPECT_EQ(regeln.FindUntArt("w"), 0);
        EXPECT_EQ(regeln.FindUntArt("p"), -1);
        m_pApp->WriteSettingInt("DedUD", "Atlantis", 0, 1);
        EXPECT_EQ(regeln.FindUntArt("w"), 6);  // the search reads the setting anew
        EXPECT_EQ(regeln.FindUntArt("p"), 10);
        EXPECT_EQ(regeln.GetUntArtAnz(), 13);
        EXPECT_EQ(regeln.GetUntArt(12)->text, "<kein Eintrag>");
        EXPECT_EQ(regeln.FindUntArt(" "), 12);
        EXPECT_EQ(regeln.FindUntArt("ww"), -1);
        EXPECT_EQ(regeln.GetUntGrundAnz(), 10);
        EXPECT_EQ(regeln.FindUntGrund("P", 2), 5);  // the category takes no part
        EXPECT_EQ(regeln.GetUntGrund(9)->kategorie, 2);
        EXPECT_EQ(regeln.GetUntTypAnz(), 3);
        EXPECT_EQ(regeln.FindUntTyp("z"), 2);

        // The code fields go through their lookup even when empty.
        EXPECT_EQ(regeln.CheckFeld(18437, "e", {}), 1);
        EXPECT_EQ(regeln.CheckFeld(18437, "", {}), 0);
        EXPECT_EQ(Box(), Schlicht("Ungültige Unterrichtsart!"));
        EXPECT_EQ(regeln.CheckFeld(18438, "q", {}), 0);
        EXPECT_EQ(Box(), Schlicht("Ungültiger Unterrichtstyp!"));
        CUnt unt;
        EXPECT_EQ(regeln.CheckFeld(18439, "T", &unt), 1);
        EXPECT_EQ(regeln.CheckFeld(18439, "X", &unt), 0);
        EXPECT_EQ(Box(), Schlicht("Ungültiger Unterrichtsgrund!"));
    }
    // Only Bavaria checks the second line text.
    EXPECT_EQ(CheckRegionalRule(12690, "xyz"), 1);
    CLandRegeln& bay = Regeln("DE", "BAY");
    EXPECT_EQ(bay.CheckFeld(12690, "KNZ", {}), 1);
    EXPECT_EQ(bay.CheckFeld(12690, " xyz", {}), 1);
    EXPECT_EQ(bay.CheckFeld(12690, "xyz", {}), 0);
    EXPECT_EQ(Box(), Schlicht("Ungültiger Zeilentext2 (mögliche Einträge: knz, lnz oder anz) !"));
}

TEST_F(LandRegelnTest, MecklenburgListsAndCatalogues)
{
    CLandRegeln& regeln = Regeln("DE", "MEVO");
    EXPECT_EQ(regeln.GetUntArtAnz(), 13);
    EXPECT_EQ(regeln.FindUntArt("D"), 12);
    EXPECT_EQ(regeln.GetUntTypAnz(), 0);
    EXPECT_EQ(regeln.GetKatalogAnz(1), 37);
    EXPECT_EQ(regeln.GetKatalogAnz(2), 28);
    EXPECT_EQ(regeln.GetKatalogAnz(3), 0);
    EXPECT_EQ(regeln.FindKatalogEintrag(2, "24"), 27);
    EXPECT_EQ(regeln.GetKatalogEintrag(2, 27)->text, "keine");
    EXPECT_EQ(regeln.FindKatalogEintrag(1, "24"), 0);
    EXPECT_EQ(regeln.FindKatalogEintrag(1, "024"), -1);
    EXPECT_EQ(regeln.GetKatalogEintrag(3, 0), nullptr);
    EXPECT_EQ(regeln.FindKatalogEintrag(3, "1"), -1);

    EXPECT_EQ(regeln.CheckFeld(12690, "Frei", {}), 1);
    EXPECT_EQ(regeln.CheckFeld(12690, "x", {}), 0);
    EXPECT_EQ(Box(), Schlicht("Ungültiger Zeilentext2 (mögliche Einträge: P, E, F) !"));
    EXPECT_EQ(regeln.CheckFeld(18437, "E", {}), 0);
    EXPECT_EQ(Box(), Schlicht("Ungültige Unterrichtsart!"));
}

TEST_F(LandRegelnTest, AustrianStaffNumbersAndDates)
{
    TheDaten().SetLandCode("AT");
    CLandRegeln& regeln = Regeln("AT");
    CElement* hugo = m_Schule.hugo;
    EXPECT_EQ(regeln.CheckFeld(12042, "", hugo), 1);
    EXPECT_EQ(regeln.CheckFeld(12042, "1237010180", hugo), 0);  // 10 digits
    EXPECT_EQ(Box(), Text(40117, 5));
    m_Schule.maier->m_strPersonalNr = "12370101805";
    EXPECT_EQ(regeln.CheckFeld(12042, "12370101805", hugo), 0);
    EXPECT_EQ(Box(), Text(40117, 7));
    EXPECT_EQ(regeln.CheckFeld(12042, "12370101805", m_Schule.maier), 1);
    m_Schule.maier->SetGeloescht(true);
    EXPECT_EQ(regeln.CheckFeld(12042, "12370101805", hugo), 1);

    // "HS" in region "O" takes the 7-digit check; "FHS" none.
    TheDaten().m_strSchulart = "HS";
    SetBundeslandKz("O");
    EXPECT_EQ(regeln.CheckFeld(12042, "2345676", hugo), 1);
    EXPECT_EQ(regeln.CheckFeld(12042, "2345675", hugo), 0);
    TheDaten().m_strSchulart = "FHS";
    EXPECT_EQ(regeln.CheckFeld(12042, "2345675", hugo), 1);
    Box();

    testenv::SetSchuljahr(20250901, 20260630);
    EXPECT_EQ(regeln.CheckFeld(12585, "1.10.2025", hugo), 1);
    EXPECT_EQ(regeln.CheckFeld(12586, "1.7.2026", hugo), 0);
    EXPECT_EQ(Box(), Text(40168, 1));
    EXPECT_EQ(regeln.CheckFeld(12585, "31.8.2025", hugo), 0);
    Box();
}

TEST_F(LandRegelnTest, BadenWuerttembergOfficeNumber)
{
    CLandRegeln& regeln = Regeln("DE", "BAWU");
    EXPECT_EQ(regeln.CheckFeld(16175, "12345678", {}), 1);
    EXPECT_EQ(regeln.CheckFeld(16175, "", {}), 0);
    EXPECT_EQ(Box(), Schlicht("Bitte geben Sie Ihre 8-stellige Dienststellennummer ein."));
}

TEST_F(LandRegelnTest, BrandenburgKeyListsAndNumbers)
{
    auto schluessel = [](const char* name, const char* merkmal) {
        SetElementMerkmale(fixture::NeuesElement('=', name), merkmal);
    };
    schluessel("05", "1");
    schluessel("Eng", "4");
    schluessel("K", "3");
    schluessel("G", "6");
    schluessel("VZ", "5");
    EXPECT_NE(FindSchluessel("eng", '4'), nullptr);
    EXPECT_EQ(FindSchluessel("eng", '1'), nullptr);

    CLandRegeln& regeln = Regeln("DE", "BRAN");
    struct Fall {
        int feld;
        const char* text;
        std::string box;  // empty: accepted
    };
    const std::vector<Fall> faelle{
        {12036, "5", ""},
        {12036, "6", Text(49204, 1)},
        {12036, "", ""},
        {12042, "1234567", Text(40117, 5)},
        {12042, "", Text(40117, 5)},
        {12042, "12345678", ""},
        {12636, "ENG", ""},
        {12636, "Fra", Text(49204, 6)},
        {12690, "k,Kurs1", ""},
        {12690, "K;Langname", Text(49205, 4)},
        {12690, "k", Text(49205, 7)},
        {12690, "g;x", Text(49205, 6)},
        {12690, "g", ""},
        {12690, "z;x", Text(49205, 5)},
        {12690, ";x", ""},
        {16175, "123456", ""},
        {16175, "123459", Text(40025, 1)},
        {16175, "", Text(40025, 1)},
        {18379, "x", Text(49204, 2)},
        {18381, "vz", ""},
        {18381, "TZ", Text(49204, 5)},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(regeln.CheckFeld(fall.feld, fall.text, {}), fall.box.empty() ? 1 : 0)
            << fall.feld << " " << fall.text;
        EXPECT_EQ(Box(), fall.box) << fall.feld << " " << fall.text;
    }

    // The check itself, without a message; a name of exactly seven
    // characters passes, eight do not.
    const std::vector<std::pair<const char*, int>> artBez{
        {"", 0}, {"k;Kurs123", 0}, {"k;Kurs1234", kArtBezZuLang}, {"z", kArtBezUngueltigeArt},
        {"g,x", kArtBezBezeichnungBeiGruppe}, {"K;", kArtBezOhneBezeichnung}, {"g", 0},
    };
    for (const auto& [text, ergebnis] : artBez) {
        EXPECT_EQ(CheckArtBez(text), ergebnis) << text;
        EXPECT_EQ(Box(), "") << text;
    }

    EXPECT_FALSE(regeln.IsOSZ());
    TheDaten().m_strSchulart = "osz/og";
    EXPECT_TRUE(regeln.IsOSZ());
}

TEST_F(LandRegelnTest, IrishFieldChecks)
{
    CLandRegeln& regeln = Regeln("IE");
    CLe& hugo = *m_Schule.hugo;
    // PPS: only for a teacher; empty only with status V or OA.
    EXPECT_EQ(regeln.CheckFeld(12009, "", {}), 1);
    EXPECT_EQ(regeln.CheckFeld(12009, "", static_cast<CElement*>(&hugo)), 0);
    EXPECT_EQ(Box(), Text(40118, 1));
    hugo.m_strStatus = "OA";
    EXPECT_EQ(regeln.CheckFeld(12009, "", static_cast<CElement*>(&hugo)), 1);
    EXPECT_EQ(regeln.CheckFeld(12009, "1234567A", static_cast<CElement*>(&hugo)), 0);
    EXPECT_EQ(Box(), Text(40117, 6));

    // Staff numbers are checked only for schools beginning with 6, 8 or 9.
    TheDaten().m_strSchulNummer = "71234";
    EXPECT_EQ(regeln.CheckFeld(12042, "bad", {}), 1);
    TheDaten().m_strSchulNummer = "81234";
    EXPECT_EQ(regeln.CheckFeld(12042, "bad", {}), 0);
    EXPECT_EQ(Box(), Text(40117, 5));
    EXPECT_EQ(regeln.CheckFeld(12042, "1234567897", {}), 1);

    EXPECT_EQ(regeln.CheckFeld(12043, "", {}), 0);
    EXPECT_EQ(Box(), Text(40118, 6));
    EXPECT_EQ(regeln.CheckFeld(12043, "Q", {}), 0);
    EXPECT_EQ(Box(), Text(40118, 2));
    EXPECT_EQ(regeln.CheckFeld(12102, "", {}), 1);
    EXPECT_EQ(regeln.CheckFeld(12102, "ZZ", {}), 0);
    EXPECT_EQ(Box(), Text(40117, 4));
    EXPECT_EQ(regeln.CheckFeld(12494, "61234T;51234T", {}), 0);
    EXPECT_EQ(Box(), Text(40118, 8));
    EXPECT_EQ(regeln.CheckFeld(16175, "61234T", {}), 1);
    EXPECT_EQ(regeln.CheckFeld(16175, "61234A", {}), 0);
    EXPECT_EQ(Box(), Text(40025, 1));

    // Reference numbers against the other teachers' aliases.
    Alias(m_Schule.maier, "12");
    EXPECT_EQ(regeln.CheckFeld(12265, "1000", static_cast<CElement*>(&hugo)), 0);
    EXPECT_EQ(Box(), Text(40118, 5));
    EXPECT_EQ(regeln.CheckFeld(12265, "12", static_cast<CElement*>(&hugo)), 0);
    EXPECT_EQ(Box(), Text(40118, 7));
    EXPECT_EQ(regeln.CheckFeld(12265, "12", static_cast<CElement*>(m_Schule.maier)), 1);
    EXPECT_EQ(regeln.CheckFeld(12265, "12", {}), 1);

    // The time of a non-class contact: asked above 10 hours.
    CUnt unt;
    unt.m_apFa.push_back(m_Schule.sp);
    EXPECT_EQ(regeln.CheckFeld(12886, "xx", &unt), 1);  // not a non-class contact
    SetElementMerkmale(m_Schule.sp, "n");
    EXPECT_EQ(regeln.CheckFeld(12886, "Mo 3:00", &unt), 1);
    EXPECT_EQ(regeln.CheckFeld(12886, "xx", &unt), 0);
    EXPECT_EQ(Box(), Text(40120, 4));
    testenv::Meldungen().antwort = IDCANCEL;
    EXPECT_EQ(regeln.CheckFeld(12886, "Mo 10", &unt), 0);
    EXPECT_EQ(Box(), Text(41531, 1));
    testenv::Meldungen().antwort = IDOK;
    EXPECT_EQ(regeln.CheckFeld(12886, "Mo 10", &unt), 1);
    Box();
}

TEST_F(LandRegelnTest, IrishTeacherProblems)
{
    TheDaten().m_strSchulNummer = "61234";
    CLe& hugo = *m_Schule.hugo;
    CLe& maier = *m_Schule.maier;
    auto codes = [](const CRegelHinweisListe& liste) {
        std::vector<int> ergebnis;
        for (const auto& hinweis : liste.Hinweise()) ergebnis.push_back(hinweis->m_nCode);
        return ergebnis;
    };

    // An empty teacher: every missing value in the order of the checks.
    CRegelHinweisListe liste;
    hugo.m_strLangname.clear();
    CheckLehrerIE(liste, hugo);
    EXPECT_EQ(codes(liste), (std::vector<int>{11, 28, 22, 19, 12, 13, 24}));
    EXPECT_EQ(liste.Hinweise().front()->m_nKategorie, 3);
    EXPECT_EQ(liste.Hinweise().front()->m_pElement, &hugo);

    // Invalid values, then a pair with another teacher.
    liste.clear();
    hugo.m_strLangname = "3 Hugo";
    hugo.m_strVorname = "Hugo";
    hugo.m_strPersonalNr = "1234567896";
    hugo.m_strText = "1234567T";
    hugo.m_strStatus = "X";
    hugo.m_strTitel = "gb";
    hugo.m_strStammschule = ";61234T";
    hugo.m_nLeFlagsA |= CLe::kWeiblich;
    Alias(&hugo, "1000");
    CheckLehrerIE(liste, hugo);
    EXPECT_EQ(codes(liste), (std::vector<int>{29, 23, 14, 20, 21}));

    liste.clear();
    hugo.m_strLangname = "Hugo";
    hugo.m_strPersonalNr = "1234567897";
    hugo.m_strStatus = "P";
    hugo.m_strStammschule = "61234T";
    maier.m_strPersonalNr = "1234567897";
    maier.m_strText = "1234567T";
    CheckLehrerIE(liste, hugo);
    ASSERT_EQ(codes(liste), (std::vector<int>{23, 16, 17}));
    EXPECT_EQ(std::get<CElement*>(liste.Hinweise()[1]->m_Wert), &maier);
    EXPECT_EQ(liste.Hinweise()[1]->TextNr(), 40117);
    EXPECT_EQ(liste.Hinweise()[1]->TextZeile(), 7);
}

// Records the subjects the master-list checks are asked about, as
// "name=code".
class FachCodeListe final : public IFachCodeListeIE {
public:
    void CheckKlassenFach(CRegelHinweisListe& /*liste*/, CFa& fa, int code) override
    {
        Merke(klassenFaecher, fa, code);
    }
    void CheckNichtKlassenFach(CRegelHinweisListe& /*liste*/, CFa& fa, int code) override
    {
        Merke(nichtKlassenFaecher, fa, code);
    }
    std::vector<std::string> klassenFaecher;
    std::vector<std::string> nichtKlassenFaecher;

private:
    static void Merke(std::vector<std::string>& faecher, const CFa& fa, int code)
    {
        faecher.push_back(fa.m_strName + "=" + std::to_string(code));
    }
};

TEST_F(LandRegelnTest, IrishSubjectProblems)
{
    // DE has code 12 by its alias, MA is a non-class subject with code 7,
    // SP a qualification subject with code 3, "0X" has no code.
    Alias(m_Schule.de, "12");
    m_Schule.ma->m_strName = "7";
    SetElementMerkmale(m_Schule.ma, "N");
    m_Schule.sp->m_strName = "3";
    SetElementMerkmale(m_Schule.sp, "q");
    fixture::NeuesElement('F', "0X");
    fixture::NeuesElement('F', "99")->SetGeloescht(true);

    CRegelHinweisListe liste;
    FachCodeListe stammliste;
    CheckFaecherIE(liste, stammliste);
    ASSERT_EQ(liste.size(), 2U);
    EXPECT_EQ(liste.Hinweise()[0]->m_nCode, 27);
    EXPECT_EQ(liste.Hinweise()[0]->m_pElement, m_Schule.ma);
    EXPECT_EQ(liste.Hinweise()[0]->m_nKategorie, 5);
    EXPECT_EQ(liste.Hinweise()[1]->m_nCode, 35);
    EXPECT_EQ(stammliste.klassenFaecher, (std::vector<std::string>{"DE=12"}));
    EXPECT_EQ(stammliste.nichtKlassenFaecher, (std::vector<std::string>{"7=7"}));

    CUnt unt;
    EXPECT_FALSE(IsNonClassContact(unt));
    unt.m_apFa.push_back(m_Schule.ma);
    EXPECT_TRUE(IsNonClassContact(unt));
}

}  // namespace
