// The alias window's rules: element texts, the check of new values, the
// conflict table, carrying changes and deletions to other periods, creating
// from the template, serial values and the stored order after a sort.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/periodenzahl.h"
#include "base/winstil.h"
#include "input/aliasregeln.h"
#include "model/aktuelleperiode.h"
#include "model/alias.h"
#include "model/dokumentaenderung.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/maskeneinstellungen.h"

namespace {

int g_nAliasGeaendert = 0;

class AliasRegelnTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        TheDaten().m_apAliases.clear();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        g_nAliasGeaendert = 0;
        m_pVorher = SetDokumentGeaendertFn([] { ++g_nAliasGeaendert; });
    }
    void TearDown() override
    {
        SetDokumentGeaendertFn(m_pVorher);
        SetPeriodChangeMode(4);
        SetPeriodenZahl(1);
        SetAktuellePeriode(0);
        ThePeriodenVerw().m_pAktivePeriode = nullptr;
        ThePeriodenVerw().DeleteAll();
        TheDaten().m_apAliases.clear();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        SchulTest::TearDown();
    }
    // Two periods, the first (a root period) current.
    void ZweiPerioden()
    {
        CPeriodenVerw& verw = ThePeriodenVerw();
        for (int p = 0; p < 2; ++p) {
            auto periode = std::make_unique<CPeriode>();
            periode->m_strName = "P" + std::to_string(p);
            periode->m_pMutter = p > 0 ? verw.m_apPerioden.back().get() : nullptr;
            verw.m_apPerioden.push_back(std::move(periode));
        }
        verw.m_pAktivePeriode = verw.m_apPerioden.front().get();
        SetPeriodenZahl(2);
        SetAktuellePeriode(0);
    }
    CAlias* Alias(const std::string& name, std::vector<CElement*> elemente, std::uint8_t flags, int periode = 0,
                  char art = 'K')
    {
        auto alias = std::make_unique<CAlias>(art);
        alias->m_strName = name;
        alias->m_apElemente = std::move(elemente);
        alias->m_nFlags = flags;
        alias->m_nPeriode = static_cast<std::int16_t>(periode);
        return AddAlias(std::move(alias));
    }
    static bool Gezeigt(const std::string& teil)
    {
        for (const auto& box : testenv::Meldungen().boxes) {
            if (box.text.find(teil) != std::string::npos) return true;
        }
        return false;
    }
    DokumentGeaendertFn m_pVorher = nullptr;
};

constexpr std::uint8_t A = CAlias::kBehoerde;
constexpr std::uint8_t T = CAlias::kStundenplan;

TEST_F(AliasRegelnTest, ElementTextShowsAllClassesButOnlyTheFirstOtherElement)
{
    CAlias* klassen = Alias("5ab", {m_Schule.k1a, m_Schule.k1b}, A);
    CAlias* lehrer = Alias("Team", {m_Schule.hugo, m_Schule.maier}, A, 0, 'L');
    EXPECT_EQ(AliasElementText(nullptr), "");
    EXPECT_EQ(AliasElementText(lehrer).size(), std::string(lehrer->m_apElemente.front()->m_strName).size());
    EXPECT_EQ(lehrer->GetAnzahl(), 2);
    const std::string text = AliasElementText(klassen);
    EXPECT_NE(text.find(','), std::string::npos);
    EXPECT_NE(text.find("1a"), std::string::npos);
    EXPECT_NE(text.find("1b"), std::string::npos);
}

TEST_F(AliasRegelnTest, UnknownElementNamesAreReportedAndGiveNoElements)
{
    CAlias alias('K');
    alias.m_nFlags = A | T;
    EXPECT_TRUE(AliasElementeLesen(alias, 'K', "1a,1b"));
    EXPECT_EQ(alias.GetAnzahl(), 2);
    EXPECT_FALSE(AliasElementeLesen(alias, 'K', "1a,XY"));
    EXPECT_EQ(alias.GetAnzahl(), 0);
    EXPECT_TRUE(Gezeigt("nicht vorhanden"));
}

TEST_F(AliasRegelnTest, ConflictTableOfTheTwoFlags)
{
    // Rows: the other alias's flags; columns: the checked copy's flags.
    const std::uint8_t andere[] = {0, A, T, A | T};
    const std::uint8_t kopie[] = {A, T, A | T};
    const bool erwartet[4][3] = {{false, false, true}, {false, false, true}, {false, false, true}, {true, true, true}};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) {
            CAlias a('K');
            a.m_strName = "X";
            a.m_apElemente = {m_Schule.k1a, m_Schule.k1b};
            a.m_nFlags = andere[i];
            CAlias b('K');
            b.m_strName = "X";
            b.m_apElemente = {m_Schule.k1b, m_Schule.k1a};  // the order does not count
            b.m_nFlags = kopie[j];
            EXPECT_EQ(AliasKonflikt(a, b), erwartet[i][j]) << i << "/" << j;
        }
    }
    CAlias anders('K');
    anders.m_strName = "Y";
    anders.m_apElemente = {m_Schule.k1a, m_Schule.k1b};
    anders.m_nFlags = A | T;
    CAlias b('K');
    b.m_strName = "X";
    b.m_apElemente = {m_Schule.k1a, m_Schule.k1b};
    b.m_nFlags = A | T;
    EXPECT_FALSE(AliasKonflikt(anders, b));
}

TEST_F(AliasRegelnTest, ValidationRefusesNoFlagAndDuplicates)
{
    CAlias* erster = Alias("X", {m_Schule.k1a}, T);
    CAlias* zweiter = Alias("X", {m_Schule.k1a}, T);
    // Both "für Stundenplan" only: accepted.
    EXPECT_TRUE(AliasWertPruefen(*zweiter, 'K', AliasSpalte::Name, "X"));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    // Setting both flags on one of them is refused.
    EXPECT_FALSE(AliasWertPruefen(*zweiter, 'K', AliasSpalte::Behoerde, "1"));
    EXPECT_TRUE(Gezeigt("Doppelte Aliasnamen"));
    testenv::Meldungen().Clear();
    // Clearing the only flag is refused.
    EXPECT_FALSE(AliasWertPruefen(*erster, 'K', AliasSpalte::Stundenplan, "2"));
    EXPECT_TRUE(Gezeigt("Kennzeichen"));
    EXPECT_EQ(erster->m_nFlags, T);
    // An element text that names nothing is accepted as it stands.
    testenv::Meldungen().Clear();
    EXPECT_TRUE(AliasWertPruefen(*erster, 'K', AliasSpalte::Element, "XY"));
}

TEST_F(AliasRegelnTest, ChangesGoToOtherPeriodsAsTheSettingSays)
{
    CAlias* hier = Alias("X", {m_Schule.k1a}, A, 0);
    CAlias* dort = Alias("X", {m_Schule.k1a}, A, 1);
    CAlias* fremd = Alias("Z", {m_Schule.k1b}, A, 1);
    const CAliasAenderung name{CAliasAenderung::Art::Name, "Neu", false};

    // One period: never asked, nothing carried.
    EXPECT_EQ(AliasInPeriodenUebertragen(*hier, name), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    ZweiPerioden();
    SetPeriodChangeMode(2);
    EXPECT_EQ(AliasInPeriodenUebertragen(*hier, name), 0);
    EXPECT_EQ(dort->m_strName, "X");

    SetPeriodChangeMode(4);
    testenv::Meldungen().antwort = IDNO;
    EXPECT_EQ(AliasInPeriodenUebertragen(*hier, name), 0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_EQ(dort->m_strName, "X");

    SetPeriodChangeMode(1);
    testenv::Meldungen().Clear();
    DatenbankRecorder db;
    EXPECT_EQ(AliasInPeriodenUebertragen(*hier, name), 1);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(dort->m_strName, "Neu");
    EXPECT_EQ(fremd->m_strName, "Z");

    // A flag change matches on the name, the other flag and the set.
    dort->m_strName = "X";
    EXPECT_EQ(AliasInPeriodenUebertragen(*hier, {CAliasAenderung::Art::Stundenplan, {}, true}), 1);
    EXPECT_EQ(dort->m_nFlags, A | T);
}

TEST_F(AliasRegelnTest, RefusedCopiesKeepTheirValuesAndDaughterPeriodsCarryNothing)
{
    ZweiPerioden();
    SetPeriodChangeMode(1);
    CAlias* hier = Alias("X", {m_Schule.k1a}, A, 0);
    CAlias* dort = Alias("X", {m_Schule.k1a}, A, 1);
    DatenbankRecorder db;
    db.darf = 0;
    EXPECT_EQ(AliasInPeriodenUebertragen(*hier, {CAliasAenderung::Art::Name, "Neu", false}), 0);
    EXPECT_EQ(dort->m_strName, "X");
    EXPECT_TRUE(db.auftraege.empty());

    db.darf = 1;
    ThePeriodenVerw().m_pAktivePeriode = ThePeriodenVerw().m_apPerioden.back().get();
    EXPECT_EQ(AliasInPeriodenUebertragen(*hier, {CAliasAenderung::Art::Name, "Neu", false}), 0);
    EXPECT_EQ(dort->m_strName, "X");
}

TEST_F(AliasRegelnTest, DeleteFlagsQueuesAndCarriesTheDeletion)
{
    ZweiPerioden();
    SetPeriodChangeMode(1);
    CAlias* hier = Alias("X", {m_Schule.k1a}, A, 0);
    CAlias* dort = Alias("X", {m_Schule.k1a}, A, 1);
    DatenbankRecorder db;
    db.darf = 0;
    EXPECT_FALSE(AliasLoeschen(*hier));
    EXPECT_FALSE(hier->IsGeloescht());
    db.darf = 1;
    EXPECT_TRUE(AliasLoeschen(*hier));
    EXPECT_TRUE(hier->IsGeloescht());
    EXPECT_TRUE(dort->IsGeloescht());
    EXPECT_EQ(g_nAliasGeaendert, 1);
}

TEST_F(AliasRegelnTest, NewAliasFromTheTemplate)
{
    CAlias vorlage;
    AliasVorlageZuruecksetzen(vorlage);
    EXPECT_EQ(vorlage.m_nFlags, A | T);
    vorlage.m_strName = ".";
    vorlage.m_apElemente = {m_Schule.k1a};
    EXPECT_FALSE(AliasVollstaendig(vorlage));
    vorlage.m_strName = "Erste";
    ASSERT_TRUE(AliasVollstaendig(vorlage));
    DatenbankRecorder db;
    CAlias* neu = AliasAnlegen(vorlage, ' ');
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_cArt, 'K');
    EXPECT_EQ(neu->m_strName, "Erste");
    EXPECT_EQ(neu->GetAnzahl(), 1);
    EXPECT_EQ(TheDaten().m_apAliases.size(), 1u);
    EXPECT_EQ(g_nAliasGeaendert, 1);
    EXPECT_TRUE(vorlage.m_strName.empty());
    EXPECT_EQ(vorlage.GetAnzahl(), 0);
}

TEST_F(AliasRegelnTest, SerialValues)
{
    struct Fall {
        const char* zelle;
        const char* alt;
        const char* neu;
        bool check;
        const char* wert;
        bool gesetzt;
    };
    const Fall faelle[] = {
        {"5a", "5a", "5b", false, "5b", false},  // equal to the old value
        {"5c", "5a", "5b", false, "5c", false},  // not equal: unchanged
        {"5c", "*", "5b", false, "5b", false},   // "*" changes every value
        {"x", "x", " ", true, " ", false},       // clears a ticked box
        {" ", "*", "x", true, "x", true},        // "*" sets a box
        {"x", "*", " ", true, " ", true},        // but never clears one
        {" ", " ", "0", true, "0", false},
    };
    for (const Fall& f : faelle) {
        const CAliasSerienWert w = AliasSerienWert(f.zelle, f.alt, f.neu, f.check);
        EXPECT_EQ(w.wert, f.wert) << f.zelle << " " << f.alt << " " << f.neu;
        EXPECT_EQ(w.gesetzt, f.gesetzt) << f.zelle << " " << f.alt << " " << f.neu;
    }
    CAlias* alias = Alias("X", {m_Schule.k1a}, A);
    EXPECT_TRUE(AliasSerienAendern(*alias, 'K', AliasSpalte::Stundenplan, {"x", true}));
    EXPECT_EQ(alias->m_nFlags, A | T);
    EXPECT_TRUE(AliasSerienAendern(*alias, 'K', AliasSpalte::Element, {"1b", false}));
    EXPECT_EQ(AliasElementText(alias), "1b");
    // An element text naming nothing changes nothing.
    EXPECT_FALSE(AliasSerienAendern(*alias, 'K', AliasSpalte::Element, {"XY", false}));
    EXPECT_EQ(AliasElementText(alias), "1b");
}

TEST_F(AliasRegelnTest, SortingMakesTheGridOrderTheStoredOrder)
{
    CAlias* b = Alias("B", {m_Schule.k1a}, A);
    CAlias* lehrer = Alias("L", {m_Schule.hugo}, A, 0, 'L');
    CAlias* a = Alias("A", {m_Schule.k1b}, A);
    AliasesOrdnen({a, b});
    ASSERT_EQ(TheDaten().m_apAliases.size(), 3u);
    EXPECT_EQ(TheDaten().m_apAliases[0].get(), lehrer);
    EXPECT_EQ(TheDaten().m_apAliases[1].get(), a);
    EXPECT_EQ(TheDaten().m_apAliases[2].get(), b);
}

}  // namespace
