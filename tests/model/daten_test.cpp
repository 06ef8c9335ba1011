#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/fensternachricht.h"
#include "base/happ.h"
#include "base/land.h"
#include "base/texttabelle.h"
#include "base/werteinstellungen.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "model/daten.h"
#include "model/fensterdienste.h"
#include "model/lesezustand.h"
#include "model/planungszustand.h"
#include "model/untliste.h"
#include "support/testenv.h"
#include "support/vertretungaktiv.h"

// The shell's window class as the window services hand it out; the tests
// only compare its addresses.
class CHorixMDIChildWnd {};

namespace {

// A message sink that answers the boxes one by one (IDNO when the answers
// run out) and records their texts.
class AntwortSink final : public IMeldungSink {
public:
    explicit AntwortSink(std::vector<int> antworten) : m_aAntworten(std::move(antworten))
    {
        m_pVorher = GetMeldungSink();
        SetMeldungSink(this);
    }
    ~AntwortSink() override { SetMeldungSink(m_pVorher); }
    AntwortSink(const AntwortSink&) = delete;
    AntwortSink& operator=(const AntwortSink&) = delete;

    int Show(const MeldungBox& box) override
    {
        texte.push_back(box.text);
        stile.push_back(box.style);
        if (m_nNaechste < m_aAntworten.size()) return m_aAntworten[m_nNaechste++];
        return IDNO;
    }

    std::vector<std::string> texte;
    std::vector<unsigned> stile;

private:
    std::vector<int> m_aAntworten;
    std::size_t m_nNaechste = 0;
    IMeldungSink* m_pVorher = nullptr;
};

// Window services that record what the settings object asks of the shell.
// Every child in `kinder` closes when asked, except those in `verweigern`.
class FensterProtokoll final : public IFensterDienste {
public:
    FensterProtokoll()
    {
        m_pVorher = SetFensterDienste(this);
        m_NachrichtVorher = SetNachrichtAnAlle([this](std::uint32_t message, std::uintptr_t, std::intptr_t lParam) {
            Log((message == 0x8006 ? "broadcast " : "message ") + std::to_string(lParam));
            return std::intptr_t{0};
        });
    }
    ~FensterProtokoll() override
    {
        SetFensterDienste(m_pVorher);
        SetNachrichtAnAlle(std::move(m_NachrichtVorher));
    }
    FensterProtokoll(const FensterProtokoll&) = delete;
    FensterProtokoll& operator=(const FensterProtokoll&) = delete;

    void UpdateAllViews(int hint) override { Log("views " + std::to_string(hint)); }
    void AktivesFensterMerken() override { Log("merken"); }
    void AlleFensterZu() override { Log("zu"); }
    CHorixMDIChildWnd* GetAktivesKind() override { return kinder.empty() ? nullptr : kinder.front(); }
    void KindSchliessen(CHorixMDIChildWnd& kind) override
    {
        Log("schliessen");
        if (std::find(verweigern.begin(), verweigern.end(), &kind) == verweigern.end()) {
            kinder.erase(std::find(kinder.begin(), kinder.end(), &kind));
        }
    }
    void MdiNext() override
    {
        Log("next");
        if (kinder.size() > 1) std::rotate(kinder.begin(), kinder.begin() + 1, kinder.end());
    }
    void PumpMessages() override { Log("pump"); }
    [[nodiscard]] bool HatDokumentTitel() const override { return titel; }
    void UpdateTitel() override { Log("titel"); }
    void AktiveStpOeffnen() override { Log("stp"); }
    void ShowElementWin() override { Log("elementwin"); }
    int ModusWechseln(int balken, int alteBits, int neueBits, int argument) override
    {
        Log("modus " + std::to_string(balken) + " " + std::to_string(alteBits) + " " + std::to_string(neueBits) +
            " " + std::to_string(argument));
        return 7;
    }
    void ScreenSetsZuruecksetzen() override { Log("screensets"); }

    std::vector<std::string> log;
    std::vector<CHorixMDIChildWnd*> kinder;
    std::vector<CHorixMDIChildWnd*> verweigern;
    bool titel = true;
    // The windows-closing flag at every step.
    std::vector<int> schliessFlag;

private:
    void Log(std::string eintrag)
    {
        log.push_back(std::move(eintrag));
        schliessFlag.push_back(TheDaten().m_bFensterSchliessen);
    }
    IFensterDienste* m_pVorher = nullptr;
    NachrichtAnAlleFn m_NachrichtVorher;
};

// A text table in another language than German.
class EnglischeTexte final : public ITextTabelle {
public:
    EnglischeTexte() : m_pVorher(GetTextTabelle()) { SetTextTabelle(this); }
    ~EnglischeTexte() override { SetTextTabelle(m_pVorher); }
    EnglischeTexte(const EnglischeTexte&) = delete;
    EnglischeTexte& operator=(const EnglischeTexte&) = delete;
    std::string GetText(int nr, int zeile) override { return m_pVorher->GetText(nr, zeile); }
    [[nodiscard]] bool IsGefunden() const override { return m_pVorher->IsGefunden(); }
    [[nodiscard]] std::string GetSprache() const override { return "EN"; }

private:
    ITextTabelle* m_pVorher;
};

// Counts the working objects destroyed.
struct Zaehlobjekt final : CDatenObjekt {
    explicit Zaehlobjekt(int& zaehler) : m_rZaehler(zaehler) {}
    ~Zaehlobjekt() override { ++m_rZaehler; }
    int& m_rZaehler;
};

class DatenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_sLand = GetLandKz();
    }
    void TearDown() override
    {
        CDaten& daten = TheDaten();
        daten.ClearAktElemente();
        daten.m_pAktUnt = nullptr;
        daten.m_strSchulart.clear();
        SetLandKz(m_sLand);
        SchulTest::TearDown();
    }

    static std::string Arten(const CDaten& daten)
    {
        std::string arten;
        for (const CElement* element : daten.GetAktElemente()) arten += element != nullptr ? element->m_cArt : '-';
        return arten;
    }

    std::string m_sLand;
};

TEST_F(DatenTest, ListsAreFoundByKindLetterInTheirFixedOrder)
{
    const CDaten& daten = TheDaten();
    std::string arten;
    for (const auto& liste : daten.GetListen()) arten += liste->m_cArt;
    EXPECT_EQ(arten, "MFHGKLRSU=TWIEC");

    int index = -1;
    EXPECT_EQ(daten.GetListe('K', &index)->m_cArt, 'K');
    EXPECT_EQ(index, 4);
    EXPECT_NE(dynamic_cast<CUntListe*>(daten.GetListe('U', &index)), nullptr);
    EXPECT_EQ(index, 8);
    EXPECT_EQ(daten.GetListe('X', &index), nullptr);
    EXPECT_EQ(index, 15);
}

TEST_F(DatenTest, SetAktElementReplacesSwapsOrShifts)
{
    CDaten& daten = TheDaten();
    daten.SetAktElement(nullptr);
    EXPECT_EQ(Arten(daten), "------");

    // [teacher, class 1b, room] and class 1a: the class entry swaps with the
    // first, nothing moves down.
    daten.SetAktElement(m_Schule.r101);
    daten.SetAktElement(m_Schule.k1b);
    daten.SetAktElement(m_Schule.hugo);
    ASSERT_EQ(Arten(daten), "LKR---");
    daten.SetAktElement(m_Schule.k1a);
    EXPECT_EQ(daten.GetAktElemente()[0], m_Schule.k1a);
    EXPECT_EQ(daten.GetAktElemente()[1], m_Schule.hugo);
    EXPECT_EQ(daten.GetAktElemente()[2], m_Schule.r101);
    EXPECT_EQ(Arten(daten), "KLR---");

    // The first entry of the same kind is replaced.
    daten.SetAktElement(m_Schule.k2a);
    EXPECT_EQ(daten.GetAktElemente()[0], m_Schule.k2a);
    EXPECT_EQ(Arten(daten), "KLR---");

    // Six entries of other kinds: a subject pushes the sixth out.
    daten.SetAktElement(m_Schule.aula);
    daten.SetAktElement(m_Schule.wpf);
    daten.SetAktElement(m_Schule.text1);
    ASSERT_EQ(Arten(daten), "=GHKLR");
    daten.SetAktElement(m_Schule.de);
    EXPECT_EQ(Arten(daten), "F=GHKL");
    EXPECT_EQ(daten.GetAktElement('R'), nullptr);
}

TEST_F(DatenTest, PutAktElementKeepsTheOrder)
{
    CDaten& daten = TheDaten();
    daten.PutAktElement(m_Schule.hugo);
    daten.PutAktElement(m_Schule.k1a);
    daten.PutAktElement(m_Schule.r101);
    ASSERT_EQ(Arten(daten), "LKR---");
    EXPECT_EQ(daten.GetAktElement('R'), m_Schule.r101);
    daten.PutAktElement(m_Schule.k1b);  // the entry of its kind, in place
    EXPECT_EQ(daten.GetAktElemente()[1], m_Schule.k1b);
    EXPECT_EQ(Arten(daten), "LKR---");
    EXPECT_EQ(daten.GetAktElement('F'), nullptr);
}

TEST_F(DatenTest, PutAktElementLeavesAFullListWithoutItsKind)
{
    CDaten& daten = TheDaten();
    for (CElement* element : std::initializer_list<CElement*>{m_Schule.hugo, m_Schule.k1a, m_Schule.r101,
                                                             m_Schule.de, m_Schule.aula, m_Schule.wpf}) {
        EXPECT_EQ(daten.PutAktElement(element), 0);
    }
    ASSERT_EQ(Arten(daten), "LKRFHG");
    daten.PutAktElement(m_Schule.text1);
    EXPECT_EQ(Arten(daten), "LKRFHG");
    EXPECT_EQ(daten.GetAktElement('='), nullptr);

    EXPECT_TRUE(daten.HatAktElementIn(std::span<CLe* const>(std::vector<CLe*>{m_Schule.maier, m_Schule.hugo})));
    EXPECT_FALSE(daten.HatAktElementIn(std::span<CLe* const>(std::vector<CLe*>{m_Schule.maier})));
    // An empty entry counts as null.
    daten.ClearAktElemente();
    EXPECT_TRUE(daten.HatAktElementIn(std::span<CLe* const>(std::vector<CLe*>{nullptr})));
}

TEST_F(DatenTest, PruefeAktElementeReplacesRepeatedKinds)
{
    CDaten& daten = TheDaten();
    daten.PutAktElement(m_Schule.hugo);
    daten.PutAktElement(m_Schule.r102);
    daten.PutAktElement(m_Schule.k1b);
    // The timetable display left a second teacher (R102 posing as one) and
    // then a second class.
    m_Schule.r102->m_cArt = 'L';
    daten.PruefeAktElemente();
    m_Schule.r102->m_cArt = 'R';
    // The second teacher becomes the first class (no class met yet), the
    // second class the first room (classes and teachers met).
    EXPECT_EQ(daten.GetAktElemente()[0], m_Schule.hugo);
    EXPECT_EQ(daten.GetAktElemente()[1], m_Schule.k1a);
    EXPECT_EQ(daten.GetAktElemente()[2], m_Schule.r101);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // With classes, teachers and rooms met, a repeated kind stays.
    daten.ClearAktElemente();
    for (CElement* element : std::initializer_list<CElement*>{m_Schule.k1a, m_Schule.hugo, m_Schule.r101, m_Schule.de}) {
        daten.PutAktElement(element);
    }
    m_Schule.de->m_cArt = 'K';
    daten.PruefeAktElemente();
    m_Schule.de->m_cArt = 'F';
    EXPECT_EQ(daten.GetAktElemente()[3], m_Schule.de);
}

TEST_F(DatenTest, PruefeAktElementeReportsAMissingReplacement)
{
    CDaten& daten = TheDaten();
    daten.PutAktElement(m_Schule.k1a);
    daten.PutAktElement(m_Schule.hugo);
    for (const auto& element : Liste('L').Elemente()) element->SetGeloescht(true);
    m_Schule.hugo->m_cArt = 'K';
    daten.PruefeAktElemente();
    m_Schule.hugo->m_cArt = 'L';
    // A second class after a class: the first teacher would replace it, but
    // none is left: the box, and the entry stays.
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text.rfind("\nInternal Error 0005 please contact our Support (", 0), 0U);
    EXPECT_EQ(daten.GetAktElemente()[1], m_Schule.hugo);
}

TEST_F(DatenTest, FindElementComparesExactlyThenInUpperCase)
{
    CDaten& daten = TheDaten();
    m_Schule.k1a->m_strName = "ABC";
    EXPECT_EQ(daten.FindElement("ABC", "KL", 0), m_Schule.k1a);
    EXPECT_EQ(daten.FindElement("abc", "KL", 0), m_Schule.k1a);
    EXPECT_EQ(daten.FindElement("abc", "KL", CDaten::kFindExakt), nullptr);
    EXPECT_EQ(daten.FindElement("", "KL", CDaten::kFindMeldung), nullptr);
    EXPECT_EQ(daten.FindElement("ABC", "XL", 0), nullptr);  // X names no list
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // Deleted elements only with flag 4.
    m_Schule.k1a->SetGeloescht(true);
    EXPECT_EQ(daten.FindElement("ABC", "K", 0), nullptr);
    EXPECT_EQ(daten.FindElement("ABC", "K", CDaten::kFindGeloeschte), m_Schule.k1a);

    // Nothing found with flag 1: message 2 with the name.
    EXPECT_EQ(daten.FindElement("XYZ", "K", CDaten::kFindMeldung), nullptr);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Kurzname nicht definiert\nXYZ");
}

TEST_F(DatenTest, FindElementAsksWhichOfSeveralElementsIsMeant)
{
    CDaten& daten = TheDaten();
    m_Schule.k1a->m_strName = "Hugo";  // a class and a teacher of the same name
    {
        AntwortSink sink({IDOK, IDYES});
        EXPECT_EQ(daten.FindElement("Hugo", "KL", 0), m_Schule.k1a);
        ASSERT_EQ(sink.texte.size(), 2U);
        EXPECT_EQ(sink.texte[0],
                  "\nHugo\nName wurde mehrmals definiert. Geben Sie im folgenden an welchen Namen Sie meinen.");
        EXPECT_EQ(sink.stile[0] & MB_ICONMASK, MB_ICONINFORMATION);
        EXPECT_EQ(sink.texte[1], "\nKlasse");
        EXPECT_EQ(sink.stile[1] & MB_TYPEMASK, MB_YESNO);
    }
    {
        AntwortSink sink({IDOK, IDNO, IDYES});
        EXPECT_EQ(daten.FindElement("Hugo", "KL", 0), m_Schule.hugo);
        ASSERT_EQ(sink.texte.size(), 3U);
        EXPECT_EQ(sink.texte[2], "\nLehrer");
    }
    {
        // No Yes: nothing, and flag 1 reports it.
        AntwortSink sink({IDOK, IDNO, IDNO});
        EXPECT_EQ(daten.FindElement("Hugo", "KL", CDaten::kFindMeldung), nullptr);
        ASSERT_EQ(sink.texte.size(), 4U);
        EXPECT_EQ(sink.texte[3], "Kurzname nicht definiert\nHugo");
    }
}

TEST_F(DatenTest, FindElementSkipsOnlyARepeatOfTheFirstKindLetter)
{
    CDaten& daten = TheDaten();
    m_Schule.k1a->m_strName = "Hugo";
    // KLK: the second K is ignored, so there are two candidates (K, L).
    {
        AntwortSink sink({IDOK, IDNO, IDNO});
        daten.FindElement("Hugo", "KLK", 0);
        EXPECT_EQ(sink.texte.size(), 3U);
    }
    // LKK: the second K is searched again (L, K, K).
    {
        AntwortSink sink({IDOK, IDNO, IDNO, IDYES});
        EXPECT_EQ(daten.FindElement("Hugo", "LKK", 0), m_Schule.k1a);
        ASSERT_EQ(sink.texte.size(), 4U);
        EXPECT_EQ(sink.texte[3], "\nKlasse");
    }
}

TEST_F(DatenTest, SchoolTypeCountsOnlyInAustria)
{
    struct Fall {
        const char* land;
        const char* schulart;
        int erwartet;
    };
    const Fall faelle[] = {
        {"AT", " hs ", 2}, {"AT", "BS", 3}, {"AT", "FHS", 0}, {"AT", "AHS", 1}, {"AT", "", 1}, {"DE", "HS", 0},
    };
    CDaten& daten = TheDaten();
    for (const Fall& fall : faelle) {
        daten.SetLandCode(fall.land);
        daten.m_strSchulart = fall.schulart;
        EXPECT_EQ(daten.GetSchulart(), fall.erwartet) << fall.land << " '" << fall.schulart << "'";
    }
    EXPECT_EQ(GetLandKz(), "DE");
}

TEST_F(DatenTest, AnEmptyCountryBecomesGermanyWithGermanTexts)
{
    CDaten& daten = TheDaten();
    daten.SetLandCode("");
    {
        const EnglischeTexte englisch;
        EXPECT_EQ(daten.GetLandCode(), "");
        EXPECT_EQ(GetLandKz(), "");
    }
    EXPECT_EQ(daten.GetLandCode(), "DE");
    EXPECT_EQ(GetLandKz(), "DE");
    daten.SetLandCode("AT");
    EXPECT_EQ(daten.GetLandCode(), "AT");
}

TEST_F(DatenTest, TeachersLoseAttributesQAnd6InAustrianSchoolsOfType1)
{
    CDaten& daten = TheDaten();
    SetElementMerkmale(m_Schule.hugo, "AQ6B");
    SetElementMerkmale(m_Schule.k1a, "Q6");
    daten.SetLandCode("AT");
    daten.m_strSchulart = "HS";
    daten.StripLeAttribute();
    EXPECT_EQ(GetMerkmaleText(m_Schule.hugo->m_aMerkmale), "AQ6B");
    daten.m_strSchulart = "AHS";
    daten.StripLeAttribute();
    EXPECT_EQ(GetMerkmaleText(m_Schule.hugo->m_aMerkmale), "AB");
    EXPECT_EQ(GetMerkmaleText(m_Schule.k1a->m_aMerkmale), "Q6");
}

class DatenProfilTest : public DatenTest {
protected:
    void SetUp() override
    {
        DatenTest::SetUp();
        CPlattformAngaben plattform = CPlattformAngaben::Aktuell();
        plattform.konfigOrdner = testenv::FreshDir("daten_profil");
        plattform.frischeEinstellungen = false;
        m_pApp = std::make_unique<CHApp>(plattform);
        m_pApp->SetupSettingsStores(std::nullopt);
    }
    void TearDown() override
    {
        m_pApp.reset();
        DatenTest::TearDown();
    }
    std::unique_ptr<CHApp> m_pApp;
};

TEST_F(DatenProfilTest, ProfileOptionsAreReadAsTheirColumnSays)
{
    CDaten daten;  // the initial values
    EXPECT_EQ(daten.m_nHtmlFooter, 3);
    EXPECT_EQ(daten.m_nHtmlSimpleNav, 1);
    EXPECT_EQ(daten.m_nHilfeKontext, 0x1000A);
    EXPECT_EQ(daten.m_bEditCell, 0);

    // Without profile values: the defaults of the table; footer and
    // navigation keep their current values.
    daten.m_nHtmlFooter = 5;
    daten.m_nHtmlSimpleNav = 4;
    EXPECT_EQ(daten.ReadProfileSettings(), 0);
    EXPECT_EQ(daten.m_nHtmlSimpleNav, 4);
    EXPECT_EQ(daten.m_nAutoComplete, 1);
    EXPECT_EQ(daten.m_bEditCell, 1);
    EXPECT_EQ(daten.m_bDoppelklick, 1);
    EXPECT_EQ(daten.m_bStammdatComboBoxes, 1);
    EXPECT_EQ(daten.m_bElroUpdate, 0);
    EXPECT_EQ(daten.m_nHtmlFooter, 5);

    const CHApp& app = *m_pApp;
    app.WriteSettingInt("HTML", "Footer", 0, 1);
    app.WriteSettingInt("HTML", "SimpleNav", 2, 1);
    app.WriteSettingInt("EditSettings", "EditCell", 2, 1);
    app.WriteSettingInt("EditSettings", "AutoComplete", 5, 1);
    app.WriteSettingInt("STP", "PeriodenStart", 4, 1);
    app.WriteSettingInt("database", "webquery", 1, 1);
    daten.ReadProfileSettings();
    EXPECT_EQ(daten.m_nHtmlFooter, 3);
    EXPECT_EQ(daten.m_nHtmlSimpleNav, 2);
    EXPECT_EQ(daten.m_bEditCell, 0);
    EXPECT_EQ(daten.m_nAutoComplete, 5);
    EXPECT_EQ(daten.m_nPeriodenStart, 4);
    EXPECT_EQ(daten.m_bWebQuery, 1);

}

TEST_F(DatenProfilTest, StartWindowsFollowTitleAndTheElementWindowSetting)
{
    FensterProtokoll fenster;
    fenster.titel = false;
    TheDaten().OpenStartWindows();
    EXPECT_EQ(fenster.log, (std::vector<std::string>{"titel", "stp"}));

    fenster.log.clear();
    fenster.titel = true;
    m_pApp->WriteSettingInt("ElementWin", "Visible", 1, 3);
    TheDaten().OpenStartWindows();
    EXPECT_EQ(fenster.log, (std::vector<std::string>{"stp", "elementwin"}));
}

TEST_F(DatenTest, WorkingModeFollowsDatabaseAndSubstitutionPlanning)
{
    CDaten daten;
    FensterProtokoll fenster;
    EXPECT_EQ(daten.GetModusZeichen(), 'U');
    EXPECT_TRUE(daten.IstModusZeichen(' '));

    // From no mode to file mode: nothing is switched.
    EXPECT_EQ(daten.SetModus(3), 0);
    EXPECT_EQ(daten.GetModus(), CDaten::kModusDatei);
    EXPECT_TRUE(daten.IstModusZeichen('U'));
    EXPECT_TRUE(fenster.log.empty());

    {
        const CVertretungAktiv vertretung;
        EXPECT_EQ(daten.SetModus(3), 7);
        EXPECT_EQ(daten.GetModus(), 0x11);
        EXPECT_EQ(daten.GetModusZeichen(), 'V');
        EXPECT_FALSE(daten.IstModusZeichen(' '));
        EXPECT_EQ(fenster.log, (std::vector<std::string>{"modus 8 0 16 3"}));
        // The same mode again switches nothing.
        EXPECT_EQ(daten.SetModus(3), 0);

        // The database wins over substitution planning.
        const DatenbankRecorder db;
        fenster.log.clear();
        EXPECT_EQ(daten.SetModus(1), 7);
        EXPECT_EQ(daten.GetModusZeichen(), 'M');
        EXPECT_TRUE(daten.IstModusZeichen('M'));
        EXPECT_EQ(fenster.log, (std::vector<std::string>{"modus 4 16 2 1"}));
        // ... and ends it.
        EXPECT_FALSE(IstVertretungAktiv());

        // Begun again in the database, it is planned there as in a file
        // and switches the windows; ended, the database mode is left.
        {
            const CVertretungAktiv begonnen;
            fenster.log.clear();
            EXPECT_EQ(daten.SetModus(0), 7);
            EXPECT_EQ(daten.GetModus(), CDaten::kModusDatenbank | CDaten::kModusVertretung);
            EXPECT_TRUE(IstVertretungAktiv());
            EXPECT_EQ(fenster.log, (std::vector<std::string>{"modus 4 2 18 0"}));
        }
        fenster.log.clear();
        EXPECT_EQ(daten.SetModus(0), 7);
        EXPECT_EQ(daten.GetModus(), CDaten::kModusDatenbank);
        EXPECT_EQ(fenster.log, (std::vector<std::string>{"modus 4 18 2 0"}));
    }
    fenster.log.clear();
    EXPECT_EQ(daten.SetModus(0), 7);
    EXPECT_EQ(fenster.log, (std::vector<std::string>{"modus 2 2 0 0"}));
}

TEST_F(DatenTest, RefreshViewsClosesEveryWindowWhileItsFlagIsSet)
{
    FensterProtokoll fenster;
    CHorixMDIChildWnd a;
    CHorixMDIChildWnd b;
    fenster.kinder = {&a, &b};
    int geloescht = 0;
    CDaten& daten = TheDaten();
    daten.m_apPDlgListe1.push_back(std::make_unique<Zaehlobjekt>(geloescht));
    daten.m_apPDlgListe2.push_back(std::make_unique<Zaehlobjekt>(geloescht));

    daten.RefreshViews(CDaten::kRefreshHint | CDaten::kRefreshMeldung);
    EXPECT_EQ(fenster.log,
              (std::vector<std::string>{"merken", "views 32768", "zu", "broadcast 64", "broadcast 64", "schliessen",
                                        "schliessen", "broadcast 33554432", "pump"}));
    EXPECT_TRUE(fenster.kinder.empty());
    EXPECT_EQ(geloescht, 2);
    EXPECT_EQ(std::count(fenster.schliessFlag.begin(), fenster.schliessFlag.end(), 0), 0);
    EXPECT_EQ(daten.m_bFensterSchliessen, 0);

    fenster.log.clear();
    daten.RefreshViews(0);
    EXPECT_EQ(fenster.log, (std::vector<std::string>{"merken", "zu", "broadcast 64", "broadcast 33554432", "pump"}));
}

TEST_F(DatenTest, CloseAllWindowsEndsWhenWindowsRefuseToClose)
{
    FensterProtokoll fenster;
    CHorixMDIChildWnd a;
    CHorixMDIChildWnd b;
    CHorixMDIChildWnd c;
    fenster.kinder = {&a, &b, &c};
    fenster.verweigern = {&a, &c};
    SetPlanVorbereitung(2);
    TheDaten().CloseAllWindows(CDaten::kSchliessenPlanung);
    EXPECT_EQ(GetPlanVorbereitung(), 0);
    // a refuses (next: b), b closes, c refuses (next: a), a again ends it.
    EXPECT_EQ(fenster.log, (std::vector<std::string>{"schliessen", "next", "schliessen", "schliessen", "next",
                                                     "broadcast 33554432"}));
    EXPECT_EQ(fenster.kinder, (std::vector<CHorixMDIChildWnd*>{&a, &c}));
}

TEST_F(DatenTest, ClearDataEmptiesTheDocumentsData)
{
    CDaten& daten = TheDaten();
    FensterProtokoll fenster;
    int geloescht = 0;
    for (int i = 0; i < 3; ++i) daten.m_apUebersicht1.push_back(std::make_unique<Zaehlobjekt>(geloescht));
    daten.m_apUebersicht2.push_back(std::make_unique<Zaehlobjekt>(geloescht));
    daten.m_apStpFenster.push_back(std::make_unique<Zaehlobjekt>(geloescht));
    daten.m_apWerte.push_back(std::make_unique<Zaehlobjekt>(geloescht));
    daten.m_apPlanSaetze.push_back(std::make_unique<CUntPlanSatz>());
    m_Schule.k1a->m_apPlanSaetze.push_back(daten.m_apPlanSaetze.back().get());
    daten.SetAktElement(m_Schule.hugo);
    daten.SetLandCode("AT");
    daten.m_strSchulart = "HS";
    daten.m_strSchulNummer = "123";
    daten.m_nHilfeKontext = 77;
    daten.m_nHtmlSimpleNav = 5;
    WertEinstellungen werte;
    werte.m_nDezimalstellen = 1;
    SetWertEinstellungen(werte);
    TheUntListe().NewUnt();
    TheUntListe().ClearAenderung(0xFF);
    SetPlanVorbereitung(2);

    daten.ClearData();
    EXPECT_EQ(GetPlanVorbereitung(), 0);
    EXPECT_EQ(geloescht, 6);
    EXPECT_TRUE(daten.m_apUebersicht1.empty());
    EXPECT_TRUE(daten.m_apUebersicht2.empty());
    EXPECT_TRUE(daten.m_apStpFenster.empty());
    EXPECT_TRUE(daten.m_apPlanSaetze.empty());
    for (const auto& liste : daten.GetListen()) EXPECT_EQ(liste->GetSize(), 0) << liste->m_cArt;
    EXPECT_EQ(TheUntListe().GetCount(), 0);
    EXPECT_EQ(daten.GetAktElement('L'), nullptr);
    EXPECT_EQ(GetLandKz(), "");
    EXPECT_TRUE(daten.m_strSchulart.empty());
    EXPECT_TRUE(daten.m_strSchulNummer.empty());
    EXPECT_EQ(daten.m_nHilfeKontext, 0);
    EXPECT_EQ(daten.m_nHtmlSimpleNav, 1);
    EXPECT_EQ(GetWertEinstellungen().m_nDezimalstellen, WertEinstellungen().m_nDezimalstellen);
    EXPECT_TRUE(TheUntListe().HatAenderung(CUntListe::kKurswahlen));
    EXPECT_EQ(fenster.log, (std::vector<std::string>{"screensets"}));
}

TEST_F(DatenTest, PlanRecordsAreResetToTheGridAndDeletedWithTheirLinks)
{
    CDaten& daten = TheDaten();
    for (int i = 0; i < 2; ++i) {
        auto satz = std::make_unique<CUntPlanSatz>();
        satz->m_aZaehler.fill(9);
        satz->m_aProStunde.assign(3, 9);
        daten.m_apPlanSaetze.push_back(std::move(satz));
    }
    EXPECT_EQ(daten.ResetPlanRecords(), 2);
    const CUntPlanSatz& satz = *daten.m_apPlanSaetze.front();
    EXPECT_EQ(satz.m_aZaehler, (std::array<std::int32_t, 10>{}));
    EXPECT_EQ(satz.m_aProStunde, std::vector<std::int32_t>(31, 0));  // 5 days of 6 periods, plus one
    EXPECT_EQ(satz.m_aProTag, std::vector<std::int32_t>(6, 0));

    CUnt* unt = TheUntListe().NewUnt();
    unt->m_apPlanSaetze.push_back(daten.m_apPlanSaetze[1].get());
    m_Schule.k2a->m_apPlanSaetze.push_back(daten.m_apPlanSaetze[0].get());
    daten.DeletePlanRecords();
    EXPECT_TRUE(daten.m_apPlanSaetze.empty());
    EXPECT_TRUE(unt->m_apPlanSaetze.empty());
    EXPECT_TRUE(m_Schule.k2a->m_apPlanSaetze.empty());
}

}  // namespace
