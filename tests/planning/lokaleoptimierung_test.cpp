// The local optimisation of the planning window: the range marks of the
// lessons, and the optimiser's settings during the run and after it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/opteinstellungen.h"
#include "model/unt.h"
#include "optimiser/optimierung.h"
#include "planning/lokaleoptimierung.h"
#include "support/fixture.h"
#include "support/koppschule.h"

namespace {

class LokaleOptTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        const fixture::Schule& s = m_Schule;
        u1a = &koppschule::NeuerUnt(1, {{s.de, {s.k1a}, s.hugo}}, 1);
        u1b = &koppschule::NeuerUnt(2, {{s.ma, {s.k1b}, s.maier}}, 1);
        u2a = &koppschule::NeuerUnt(3, {{s.sp, {s.k2a}, s.schmidt}}, 1);
        m_nOptionen = TheOptimierung().m_nOptionen;
    }
    void TearDown() override
    {
        TheOptimierung().m_nOptionen = m_nOptionen;
        SchulTest::TearDown();
    }
    [[nodiscard]] std::vector<int> Marken() const
    {
        return {u1a->m_nOptBereich, u1b->m_nOptBereich, u2a->m_nOptBereich};
    }

    CUnt* u1a = nullptr;
    CUnt* u1b = nullptr;
    CUnt* u2a = nullptr;
    std::uint32_t m_nOptionen = 0;
};

TEST_F(LokaleOptTest, RangesMarkTheLessonsOfTheirClassesAndSubjects)
{
    const fixture::Schule& s = m_Schule;
    constexpr int setz = CUnt::kOptSetzBereich;
    constexpr int fach = CUnt::kOptFachBereich;
    constexpr int tausch = CUnt::kOptTauschBereich;
    // Classes 1a..1b placed, 1b..2a swapped, subjects MA..SP.
    MarkOptBereich(s.k1a, s.k1b, s.k1b, s.k2a, s.ma, s.sp, false);
    EXPECT_EQ(Marken(), (std::vector<int>{setz, setz | tausch | fach, tausch | fach}));
    // One element as both ends.
    MarkOptBereich(s.k2a, s.k2a, nullptr, nullptr, s.de, s.de, false);
    EXPECT_EQ(Marken(), (std::vector<int>{fach, 0, setz}));
    // A first end after the last marks nothing.
    MarkOptBereich(s.k2a, s.k1a, s.k2a, s.k1a, s.sp, s.de, false);
    EXPECT_EQ(Marken(), (std::vector<int>{0, 0, 0}));
    // Clearing leaves other bits alone.
    u1a->m_nOptBereich = 0x01 | setz;
    MarkOptBereich(s.k1a, s.k2a, s.k1a, s.k2a, s.de, s.sp, true);
    EXPECT_EQ(Marken(), (std::vector<int>{0x01, 0, 0}));
}

TEST_F(LokaleOptTest, TheRunGetsItsSettingsAndEverythingIsRestoredButTheOptionBits)
{
    COptEinstellungen& einst = TheOptEinstellungen();
    einst.m_cStrategie = 'C';
    einst.m_nPlaeneJeSerie = 5;
    einst.m_nSchritteJePlan = 7;
    einst.m_nBedingtFixieren = 0;
    einst.m_strGewichte = std::string(COptEinstellungen::kKriterien, '2');
    COptimierung& opt = TheOptimierung();
    opt.m_nOptionen = 0;

    CLokaleOptWerte werte;
    werte.Vorbelegen();
    EXPECT_EQ(werte.nStunden, 9999);
    EXPECT_EQ(werte.pKlaVon, m_Schule.k1a);
    EXPECT_EQ(werte.pKlaBis, m_Schule.k2a);
    EXPECT_EQ(werte.pFaVon, m_Schule.de);
    werte.nSchritte = 3;
    werte.bKlassenTausch = true;

    struct Lauf {
        char strategie;
        int plaene, schritte, fix;
        char aehnlich;
        bool teilLauf;
        int teilZiel;
        bool teilVerplanung;
        std::uint32_t optionen;
        int marke;
    };
    std::vector<Lauf> laeufe;
    bool teil = false;
    const auto lauf = [&] {
        laeufe.push_back({einst.m_cStrategie, einst.m_nPlaeneJeSerie, einst.m_nSchritteJePlan, einst.m_nBedingtFixieren,
                          einst.m_strGewichte.back(), opt.m_bTeilLauf, opt.m_nTeilZiel, teil, opt.m_nOptionen,
                          u1a->m_nOptBereich});
        return true;
    };
    // 9999 (not below the open hours): no partial placement.
    EXPECT_TRUE(LokaleOptimierung(werte, 20, lauf, teil));
    // A smaller positive number: partial placement.
    werte.nStunden = 5;
    werte.bKlassenTausch = false;
    werte.bTageswuensche = true;
    EXPECT_TRUE(LokaleOptimierung(werte, 20, lauf, teil));
    // As many as are open: none again.
    werte.nStunden = 20;
    EXPECT_TRUE(LokaleOptimierung(werte, 20, lauf, teil));
    ASSERT_EQ(laeufe.size(), 3u);
    for (const Lauf& l : laeufe) {
        EXPECT_EQ(l.strategie, 'A');
        EXPECT_EQ(l.plaene, 1);
        EXPECT_EQ(l.schritte, 3);
        EXPECT_EQ(l.fix, 1);
        EXPECT_EQ(l.aehnlich, '4');
        EXPECT_TRUE(l.teilLauf);
        EXPECT_NE(l.marke & CUnt::kOptSetzBereich, 0);
    }
    EXPECT_EQ(laeufe[0].teilZiel, 9999);
    EXPECT_FALSE(laeufe[0].teilVerplanung);
    EXPECT_TRUE(laeufe[1].teilVerplanung);
    EXPECT_FALSE(laeufe[2].teilVerplanung);
    EXPECT_EQ(laeufe[0].optionen & 0x03u, COptimierung::kOptKlassenTausch);
    EXPECT_EQ(laeufe[1].optionen & 0x03u, COptimierung::kOptTageVerschieben);

    // Afterwards: the settings as before, both option bits set, no marks.
    EXPECT_EQ(einst.m_cStrategie, 'C');
    EXPECT_EQ(einst.m_nPlaeneJeSerie, 5);
    EXPECT_EQ(einst.m_nSchritteJePlan, 7);
    EXPECT_EQ(einst.m_nBedingtFixieren, 0);
    EXPECT_EQ(einst.m_strGewichte.back(), '2');
    EXPECT_FALSE(opt.m_bTeilLauf);
    EXPECT_FALSE(teil);
    EXPECT_EQ(opt.m_nOptionen & 0x03u, 0x03u);
    EXPECT_EQ(Marken(), (std::vector<int>{0, 0, 0}));
}

TEST(LokaleOptWerte, TheHoursAreCheckedAtTheirLimits)
{
    CLokaleOptWerte werte;
    for (const auto& [stunden, ok] : {std::pair{0, true}, {9999, true}, {-1, false}, {10000, false}}) {
        werte.nStunden = stunden;
        EXPECT_EQ(werte.Pruefen(), ok) << stunden;
    }
}

}  // namespace
