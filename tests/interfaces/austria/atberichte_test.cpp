// The shared helpers of the Austrian report files.

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "base/schuljahrbasis.h"
#include "interfaces/austria/atberichte.h"
#include "interfaces/austria/lfvdatei.h"
#include "interfaces/austria/neuesschuljahr_at.h"
#include "model/alias.h"
#include "model/daten.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class AtBerichteTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheDaten().m_apAliases.clear();
        TheDaten().m_strSchulNummer.clear();
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }
};

TEST_F(AtBerichteTest, HelpersGiveTheCasesOfTheReportFiles)
{
    int zaehler = 1;
    EXPECT_EQ(ErzeugeVnr(zaehler, "904011"), "0011904011");
    EXPECT_EQ(zaehler, 2);
    ++zaehler;  // the callers count once more after each use
    EXPECT_EQ(ErzeugeVnr(zaehler, "904011"), "0038904011");
    EXPECT_EQ(zaehler, 4);
    // Serial 7 leaves the remainder 10 and is passed over.
    zaehler = 7;
    EXPECT_EQ(ErzeugeVnr(zaehler, "904011"), "0089904011");
    EXPECT_EQ(zaehler, 9);
    // Beyond 999 the serial takes four digits; the callers cut the text.
    zaehler = 1000;
    EXPECT_EQ(ErzeugeVnr(zaehler, "904011").size(), 11U);

    struct SName {
        const char* name;
        bool uNummer;
        int art;
    };
    for (const SName& f : std::vector<SName>{{"U", false, 0},
                                             {"U12", true, 0},
                                             {"U1a", false, 0},
                                             {"", false, 0},
                                             {"h1", false, 2},
                                             {"H2", false, 2},
                                             {"1A", false, 1},
                                             {"A1", false, 0}}) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(IstUNummer(f.name), f.uNummer);
        EXPECT_EQ(KlassenNamenArt(f.name), f.art);
    }

    struct SText {
        std::string text;
        std::string ergebnis;
    };
    for (const SText& f : std::vector<SText>{{"FF11100011", "1111100011"},
                                             {"F0F1", "00F1"},
                                             {"110F", "110F"},
                                             {"FFF", "FFF"},
                                             {"", ""}}) {
        std::string text = f.text;
        FuehrendeFErsetzen(text);
        EXPECT_EQ(text, f.ergebnis) << f.text;
    }

    EXPECT_TRUE(GleicheKbz("bsp ", "BSP"));
    EXPECT_TRUE(GleicheKbz("MATHE", "math"));
    EXPECT_FALSE(GleicheKbz("DE", "D"));
    EXPECT_FALSE(GleicheKbz("", "D"));

    for (const auto& [zeichen, tag] : std::vector<std::pair<int, int>>{
             {'L', 1}, {'M', 2}, {'X', 3}, {'J', 4}, {'V', 5}, {'S', 0}, {'l', 0}, {0x100 | 'J', 4}}) {
        EXPECT_EQ(WochentagAusBuchstabe(zeichen), tag) << zeichen;
    }

    EXPECT_EQ(SchulNummerText("904011"), "9040110000");
    EXPECT_EQ(SchulNummerText("4011"), "0040110000");
    EXPECT_EQ(ErstellerText(), "KV07");
}

TEST_F(AtBerichteTest, SchoolYearEndOnTheSeventhWeekdayMovesBackTwoDays)
{
    // 29 June 2025 is a Sunday, 27 June a Friday.
    testenv::SetSchuljahr(20240902, 20250629);
    const CDatum alt = SchuljahrEndeAnpassen();
    EXPECT_EQ(alt.GetYmd(), 20250629);
    EXPECT_EQ(AktuellesSchuljahr().m_Ende.GetYmd(), 20250627);
    EXPECT_EQ(SchuljahrText(), "2024/25");
    // Any other weekday stays.
    EXPECT_EQ(SchuljahrEndeAnpassen().GetYmd(), 20250627);
    EXPECT_EQ(AktuellesSchuljahr().m_Ende.GetYmd(), 20250627);
}

TEST_F(AtBerichteTest, NumbersTakeADecimalCommaInAnyLocale)
{
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* locale : {"C", "de_DE.UTF-8", "de_AT.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, locale) == nullptr) continue;
        EXPECT_EQ(KommaZahl("%05.2f", 4.5), "04,50") << locale;
        EXPECT_EQ(KommaZahl("%06.3f", 1.25), "01,250") << locale;
    }
    std::setlocale(LC_NUMERIC, vorher.c_str());
}

TEST_F(AtBerichteTest, OldTeachingGroupsAreDeletedAtTheNewYear)
{
    struct SFall {
        const char* name;
        std::vector<CElement*> elemente;
        bool geloescht;
    };
    const std::vector<SFall> faelle{
        {"U12", {m_Schule.k1a, m_Schule.k1b}, true},
        {"U3", {m_Schule.k1a, m_Schule.de}, true},  // a group with its subject
        {"U1", {m_Schule.k1a}, false},              // one element only
        {"U1a", {m_Schule.k1a, m_Schule.k2a}, false},
        {"X12", {m_Schule.k1a, m_Schule.k2a}, false},
    };
    std::vector<CAlias*> aliase;
    for (const SFall& f : faelle) {
        auto alias = std::make_unique<CAlias>('K');
        alias->m_strName = f.name;
        alias->m_apElemente = f.elemente;
        aliase.push_back(AddAlias(std::move(alias)));
    }
    EXPECT_EQ(KlassenKennzeichnenAT(), 2);
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        EXPECT_EQ(aliase[i]->IsGeloescht(), faelle[i].geloescht) << faelle[i].name;
        EXPECT_EQ(aliase[i]->m_nFlags & CAlias::kStundenplan, 0) << faelle[i].name;
    }
}

TEST(LfvTagesLaeufe, RunsFollowTheDayPatternAfterItsLeadingHolidays)
{
    using Laeufe = std::vector<std::pair<int, int>>;
    EXPECT_EQ(LfvTagesLaeufe("FF11100011"), (Laeufe{{0, 4}, {8, 9}}));
    EXPECT_EQ(LfvTagesLaeufe("11F10"), (Laeufe{{0, 3}}));
    EXPECT_EQ(LfvTagesLaeufe("0000"), Laeufe{});
    EXPECT_EQ(LfvTagesLaeufe(""), Laeufe{});
}

TEST(LfvLogPfad, TheLogStaysBesideTheFile)
{
    EXPECT_EQ(LfvLogPfad("/daten.v2/KVLFV.BRZ"), std::filesystem::path("/daten.v2/KVLFV.log"));
    EXPECT_EQ(LfvLogPfad("/tmp/KVLFV"), std::filesystem::path("/tmp/KVLFV.log"));
    EXPECT_EQ(LfvLogPfad("a.b.c"), std::filesystem::path("a.log"));
}

}  // namespace
