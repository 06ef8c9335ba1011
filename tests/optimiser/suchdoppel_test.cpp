// The double extension of the swap-partner search: small score matrices on
// the first two days of the test week (six morning periods a day, slots 1 to
// 12), the gap weight 10.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bewertungstest.h"
#include "optimiser/elstunde.h"
#include "optimiser/spaltenbewertung.h"
#include "optimiser/suchmatrix.h"

namespace {

constexpr int kLuecke = 10;
constexpr std::uint8_t kB = CSuchMatrix::kBelegt;
constexpr std::uint8_t kD = CSuchMatrix::kBelegt | CSuchMatrix::kDoppelErste;
constexpr std::uint8_t kGerade = CSuchKandidat::kDoppelGerade;
constexpr std::uint8_t kGekreuzt = CSuchKandidat::kDoppelGekreuzt;

struct Zelle {
    int r;
    int c;
    int wert;
    std::uint8_t flags = 0;
};

using Zellen = std::vector<Zelle>;

// Two doubles: 1-2 (start) and 7-8, exchanged by the first hours' swap with
// gain 500. Second hours: straight 2 -> 8 and 8 -> 2, crossed 2 -> 7 and 8 -> 1.
Zellen ZweierDoppel(int gerade, int gekreuzt, std::uint8_t partner)
{
    return {{1, 1, 500, kD}, {2, 2, 300, kB}, {7, 7, 0, partner}, {8, 8, 0, kB},
            {1, 7, 0},       {7, 1, 0},       {2, 8, 300 - gerade}, {8, 2, 0},
            {2, 7, 300 - gekreuzt}, {8, 1, 0}};
}

// The double 3-4 in the lessons 1 to 5 of Monday swaps with the free slots
// 11-12: first hours gain 500, second hours 300, and Monday gets a gap.
Zellen LueckenDoppel()
{
    return {{1, 1, 0, kB}, {2, 2, 0, kB}, {3, 3, 500, kD}, {4, 4, 300, kB}, {5, 5, 0, kB},
            {3, 11, 0},    {11, 3, 0},    {4, 12, 0},      {12, 4, 0}};
}

// The ring 1 -> 9 -> 6 -> 1 of doubles (gain 500). The third double at 6
// would run into Tuesday, though its matrix values would allow it; with
// `tiefer` the double 5-6 can take its place.
Zellen RandRing(bool tiefer)
{
    Zellen z{{1, 1, 500, kD}, {2, 2, 300, kB}, {5, 5, 0, kB}, {6, 6, 0, kD}, {7, 7, 0, kB},
             {9, 9, 0, kD},   {10, 10, 0, kB}, {1, 9, 0},     {9, 6, 0},     {6, 1, 0},
             {2, 10, 0},      {10, 2, 0},      {7, 10, 0},    {10, 7, 0},    {7, 2, 0},
             {2, 7, 0}};
    if (tiefer) z.insert(z.end(), {{6, 10, 0}, {10, 6, 0}, {6, 2, 0}, {2, 6, 100}});
    return z;
}

// The ring 1 -> 7 -> 4 -> 1 (gain 500) with the doubles 1-2, 7-8 and 4-5.
Zellen DoppelRing()
{
    return {{1, 1, 500, kD}, {2, 2, 300, kB}, {4, 4, 0, kD}, {5, 5, 0, kB}, {7, 7, 0, kD}, {8, 8, 0, kB},
            {1, 7, 0},       {7, 4, 0},       {4, 1, 0},     {2, 8, 0},     {8, 2, 0},     {5, 8, 0},
            {8, 5, 0},       {5, 2, 0},       {2, 5, 100}};
}

// The ring 1 -> 7 -> 4 -> 1 (gain 500) where 7 and 8 are single lessons: the
// double 1-2 goes to 7-8, 7 to 4, 4 to 1, 8 to 10 or (better) 11, and that
// lesson to 2.
Zellen DreierRing()
{
    return {{1, 1, 500, kD}, {2, 2, 300, kB}, {4, 4, 0, kB}, {7, 7, 0, kB}, {8, 8, 0, kB}, {10, 10, 0, kB},
            {11, 11, 0, kB}, {1, 7, 0},       {7, 4, 0},     {4, 1, 0},     {2, 8, 0},     {8, 2, 5000},
            {8, 10, 100},    {10, 2, 0},      {8, 11, 0},    {11, 2, 0}};
}

// The same with Monday's slot 3 occupied and 11 free: 2 becomes free.
Zellen DreierMitLuecke()
{
    Zellen z = DreierRing();
    z.insert(z.end(), {{3, 3, 0, kB}, {11, 11, 0, 0}});
    return z;
}

struct DoppelFall {
    std::string name;
    Zellen zellen;
    std::array<int, 6> stunden;  // start, partner, third, fourth, fifth, sixth; partner 0: nothing found
    std::uint8_t flags = 0;
    int gewinn = 0;
    char zugModus = 'D';
    char ohneLuecken = ' ';
    std::uint8_t suchModus = 0;
};

class DoppelSuchTest : public BewertungTest {
protected:
    void SetUp() override
    {
        BewertungTest::SetUp();
        TheOptimierung().m_Gewichte.m_aW[35] = kLuecke;
        m_Suche.m_bReset = true;
        m_Suche.m_cZugModus = 'D';
    }
    void Fuellen(const Zellen& zellen)
    {
        m_M.Dimensionieren(12);
        for (int r = 1; r <= 12; ++r) {
            for (int c = 1; c <= 12; ++c) m_M.At(r, c).m_nWert = r == c ? 0 : 20000;
        }
        for (const Zelle& z : zellen) {
            m_M.At(z.r, z.c).m_nWert = z.wert;
            m_M.At(z.r, z.c).m_nFlags = z.flags;
        }
    }
    static std::array<int, 6> Stunden(const CSuchKandidat& k)
    {
        std::array<int, 6> s{};
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = k.Stunde(i);
        return s;
    }

    CBewMatrix m_M;
    CSuchMatrix m_Suche;
};

TEST_F(DoppelSuchTest, SecondHoursOfTheExchange)
{
    const std::vector<DoppelFall> faelle = {
        {"straight better", ZweierDoppel(300, 100, kB), {1, 7, 0, 2, 8, 0}, kGerade, 800},
        {"crossed better", ZweierDoppel(100, 300, kB), {1, 7, 2, 8, 0, 0}, kGekreuzt, 800},
        {"crossed refused: the partner is a double", ZweierDoppel(100, 300, kD), {1, 7, 0, 2, 8, 0}, kGerade, 600},
        {"swaps only", ZweierDoppel(100, 300, kB), {1, 7, 2, 8, 0, 0}, kGekreuzt, 800, 'D', ' ', 2},
        {"move mode M: no double slots", ZweierDoppel(100, 300, kB), {1, 7, 0, 0, 0, 0}, 0, 500, 'M', ' ', 2},
        {"fixed pair at the partner", ZweierDoppel(300, 100, kB | CSuchMatrix::kFestPaar), {0, 0, 0, 0, 0, 0}},
        {"the move leaves a gap", LueckenDoppel(), {3, 11, 0, 4, 12, 0}, kGerade, 500 + 300 - kLuecke},
        {"letter 33 G: no gap change", LueckenDoppel(), {3, 11, 0, 4, 12, 0}, kGerade, 800, 'D', 'G'},
        {"three-ring double", DoppelRing(), {1, 7, 4, 2, 8, 5}, kGerade, 700},
        {"third double lowered into its half-day", RandRing(true), {1, 9, 5, 2, 10, 6}, kGerade, 700},
        {"third double would leave the half-day", RandRing(false), {0, 0, 0, 0, 0, 0}},
        {"three-way double", DreierRing(), {1, 7, 4, 0, 0, 11}, kGerade, 800},
        {"three-way double from a free slot leaves a gap", DreierMitLuecke(), {1, 7, 4, 0, 0, 11}, kGerade,
         800 - kLuecke},
    };
    for (const DoppelFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Fuellen(f.zellen);
        m_Suche = CSuchMatrix{};
        m_Suche.m_bReset = true;
        m_Suche.m_cZugModus = f.zugModus;
        m_Suche.m_cOhneLuecken = f.ohneLuecken;
        m_Suche.m_nSuchModus = f.suchModus;
        EXPECT_EQ(m_Suche.Search(m_M), f.stunden[1]);
        if (f.stunden[1] == 0) {
            EXPECT_FALSE(m_Suche.Kandidat(0).Belegt());
            continue;
        }
        const CSuchKandidat& k = m_Suche.Kandidat(0);
        EXPECT_EQ(Stunden(k), f.stunden);
        EXPECT_EQ(k.m_nFlags, f.flags);
        EXPECT_EQ(k.m_nGewinn, f.gewinn);
        EXPECT_EQ(Stunden(m_Suche.Aktuell()), f.stunden);
    }
}

TEST_F(DoppelSuchTest, ThreeWayDoubleKeepsEveryPartnerSlotOnceBestFirst)
{
    Fuellen(DreierRing());
    EXPECT_EQ(m_Suche.Search(m_M), 7);
    EXPECT_EQ(Stunden(m_Suche.Kandidat(0)), (std::array<int, 6>{1, 7, 4, 0, 0, 11}));
    EXPECT_EQ(Stunden(m_Suche.Kandidat(1)), (std::array<int, 6>{1, 7, 4, 0, 0, 10}));
    EXPECT_EQ(m_Suche.Kandidat(1).m_nGewinn, 700);
    EXPECT_EQ(m_Suche.Kandidat(1).m_nFlags, kGerade);
    EXPECT_FALSE(m_Suche.Kandidat(2).Belegt());
}

TEST_F(DoppelSuchTest, GapConflictsOfTheGroupLowerTheThreeWayDouble)
{
    CKla* k1a = m_Schule.k1a;
    auto wort = [k1a](int slot) -> std::uint32_t& { return k1a->m_aSlots[static_cast<std::size_t>(slot)].m_nZustand; };
    // 7 -> 4 and 8 -> 10 bring a free slot of the class inside its day; a
    // free slot moved to the edge slot 11 is no conflict.
    wort(4) |= elstunde::kNaheRand | elstunde::kInnen;
    wort(10) |= elstunde::kNaheRand | elstunde::kInnen;
    wort(11) |= elstunde::kNaheRand | elstunde::kRand;
    for (const char aus : {' ', 'G'}) {
        SCOPED_TRACE(aus);
        Fuellen(DreierRing());
        m_Suche = CSuchMatrix{};
        m_Suche.m_bReset = true;
        m_Suche.m_cZugModus = 'D';
        m_Suche.m_cOhneKonflikte = aus;
        m_Suche.m_apGruppe = {k1a};
        EXPECT_EQ(m_Suche.Search(m_M), 7);
        const int konflikt = aus == 'G' ? 0 : kLuecke;
        EXPECT_EQ(m_Suche.Kandidat(0).Stunde(CSuchKandidat::kSechster), 11);
        EXPECT_EQ(m_Suche.Kandidat(0).m_nGewinn, 800 - konflikt);
        EXPECT_EQ(m_Suche.Kandidat(1).Stunde(CSuchKandidat::kSechster), 10);
        EXPECT_EQ(m_Suche.Kandidat(1).m_nGewinn, 700 - 2 * konflikt);
    }
}

}  // namespace
