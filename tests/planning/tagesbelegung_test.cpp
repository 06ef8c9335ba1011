// The day occupation string: the distance characters of free periods for
// hand-made occupation marks (parts of the day, the lunch window, the
// whole-day element, distances beyond 9), and the string of an element's
// date with lessons, stand-by and not-substituted lessons, a substitution
// and a duty, under the country codes that judge a substituted lesson
// differently.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/datum.h"
#include "model/daten.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/vertretungsdienste.h"
#include "model/zeitraster.h"
#include "optimiser/besterslot.h"
#include "planning/tagesbelegung.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

using CBelegung = std::array<char, kTagesBelegungLaenge>;

// A buffer of '0' with the occupied periods marked 'x'.
CBelegung BelegungMit(std::initializer_list<int> belegt)
{
    CBelegung puffer;
    puffer.fill('0');
    for (int i : belegt) puffer[static_cast<std::size_t>(i)] = 'x';
    return puffer;
}

// Characters 1 .. n.
std::string Perioden(const CBelegung& puffer, int n)
{
    return std::string(puffer.begin() + 1, puffer.begin() + 1 + n);
}

class TagesBelegungTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheZeitraster().m_nMittagVon = 0;
        TheZeitraster().m_nMittagBis = 0;
        SchulTest::TearDown();
    }
};

// The fixture's week: 6 periods a day, the last two in the afternoon.
TEST_F(TagesBelegungTest, FreePeriodsCountTheirDistanceWithinTheirPartOfTheDay)
{
    struct Fall {
        std::initializer_list<int> belegt;
        const char* erwartet;
    };
    for (const Fall& fall : {
             Fall{{}, "999999"},            // no lesson: '9' everywhere
             Fall{{2, 4}, "1x0x12"},        // morning only: one part; a gap between stays '0'
             Fall{{6}, "54321x"},           // afternoon only: the morning counts towards it
             Fall{{2, 6}, "1x121x"},        // both parts, measured apart
         }) {
        CBelegung puffer = BelegungMit(fall.belegt);
        TagesAbstaende(puffer, nullptr, 1);
        EXPECT_EQ(Perioden(puffer, 6), fall.erwartet);
        EXPECT_EQ(puffer[0], '0');
        EXPECT_EQ(std::string(puffer.begin() + 7, puffer.end()), std::string(kTagesBelegungLaenge - 7, '0'));
    }
    // The first free period of the lunch window splits the day.
    TheZeitraster().m_nMittagVon = 3;
    TheZeitraster().m_nMittagBis = 5;
    CBelegung mittag = BelegungMit({1, 5});
    TagesAbstaende(mittag, nullptr, 1);
    EXPECT_EQ(Perioden(mittag, 6), "x121x1");
    // An element whose day is not split: one part.
    m_Schule.hugo->m_Planung.m_nBewOptionen |= CStpElPlanung::kGanzerTag;
    CBelegung ganz = BelegungMit({2, 6});
    TagesAbstaende(ganz, m_Schule.hugo, 1);
    EXPECT_EQ(Perioden(ganz, 6), "1x000x");
}

TEST_F(TagesBelegungTest, DistancesOfTenAndMoreGoOnAfterTheDigit9)
{
    testenv::SetZeitraster(5, 14, 0);
    CBelegung puffer = BelegungMit({1});
    TagesAbstaende(puffer, nullptr, 1);
    EXPECT_EQ(Perioden(puffer, 14), "x123456789:;<=");
    EXPECT_EQ(puffer[13], '<');  // 12 periods after the last lesson
}

// Substitutions of Monday for the test: teacher Hugo's lesson at period 4
// is taken over by Maier, and Hugo stands in for another lesson at period 6.
class BelegungVertretung final : public IVertretungsDienste {
public:
    explicit BelegungVertretung(CLe& hugo, CLe& maier, int vertreteneUnt) : m_pVorher(SetVertretungsDienste(this))
    {
        m_Vertreten.m_nUntNummer = vertreteneUnt;
        m_Vertreten.m_pVertretenerLe = &hugo;
        m_Vertreten.m_pVertreter = &maier;
        m_Dienst.m_nUntNummer = 99;
        m_Dienst.m_pVertreter = &hugo;
    }
    ~BelegungVertretung() override { SetVertretungsDienste(m_pVorher); }
    BelegungVertretung(const BelegungVertretung&) = delete;
    BelegungVertretung& operator=(const BelegungVertretung&) = delete;

    [[nodiscard]] bool IstAktiv() const override { return true; }
    [[nodiscard]] bool IstBlockiert(const CElement&, int, int) const override { return false; }
    [[nodiscard]] std::vector<CVertretungSicht> GetVertretungen(int, int periode, const CUnt* unt) const override
    {
        const CVertretungSicht& v = periode == 4 ? m_Vertreten : m_Dienst;
        if ((periode != 4 && periode != 6) || (unt != nullptr && unt->m_nNummer != v.m_nUntNummer)) return {};
        return {v};
    }
    [[nodiscard]] std::vector<CElement*> GetZeilenElemente(const CVtrZustand&, const CUnt&, int, char) const override
    {
        return {};
    }
    [[nodiscard]] bool IstZeileEntfallen(const CVtrZustand&, const CUnt&, int) const override { return false; }

private:
    IVertretungsDienste* m_pVorher;
    CVertretungSicht m_Vertreten;
    CVertretungSicht m_Dienst;
};

TEST_F(TagesBelegungTest, TheStringOfADateMarksLessonsSubstitutionsAndDuties)
{
    testenv::SetSchuljahr(20250901, 20260630);
    const CDatum montag = testenv::Datum(20250901);
    ASSERT_EQ(montag.GetWochentag(), 1);
    const fixture::Schule& s = m_Schule;
    CBelegung puffer;

    // Nothing that day.
    s.hugo->TagesBelegung(montag, puffer);
    EXPECT_EQ(Perioden(puffer, 6), "999999");

    CUnt& bereit = koppschule::NeuerUnt(1, {{s.de, {s.k1a}, s.hugo}}, 1);
    CUnt& vertreten = koppschule::NeuerUnt(2, {{s.ma, {s.k1b}, s.hugo}}, 1);
    CUnt& dienstag = koppschule::NeuerUnt(3, {{s.sp, {s.k2a}, s.hugo}}, 1);
    CUnt& nicht = koppschule::NeuerUnt(4, {{s.de, {s.k2a}, s.hugo}}, 1);
    SetStunde(bereit, 2);
    SetStunde(vertreten, 4);
    SetStunde(dienstag, 7);  // Tuesday, period 1
    SetStunde(nicht, 3);
    bereit.m_nZustand2 |= CUnt::kZ2Bereitschaft;
    nicht.m_nZustand2 |= CUnt::kZ2NichtVertreten;
    s.hugo->TagesBelegung(montag, puffer);
    EXPECT_EQ(Perioden(puffer, 6), "1*&x12");

    const std::string land = TheDaten().GetLandCode();
    {
        BelegungVertretung vertretung(*s.hugo, *s.maier, vertreten.m_nNummer);
        // The substituted lesson frees period 4; the duty occupies period 6.
        TheDaten().SetLandCode("DE");
        s.hugo->TagesBelegung(montag, puffer);
        EXPECT_EQ(Perioden(puffer, 6), "1*&11x");
        // In Austria the substituted lesson still occupies its period.
        TheDaten().SetLandCode("AT");
        s.hugo->TagesBelegung(montag, puffer);
        EXPECT_EQ(Perioden(puffer, 6), "1*&x1x");
    }
    TheDaten().SetLandCode(land);
}

}  // namespace
