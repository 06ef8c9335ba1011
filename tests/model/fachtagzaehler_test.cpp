#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "support/automeldungenrecorder.h"
#include "base/periodenzahl.h"
#include "base/zeitbereich.h"
#include "support/fixture.h"
#include "model/daten.h"
#include "model/fachtagzaehler.h"
#include "model/kla.h"
#include "model/periodenname.h"
#include "model/unt.h"
#include "model/zeitraster.h"

// The time grid of the school: 5 days of 6 periods, the last 2 of them in the
// afternoon; day 1 holds slots 1-6, slot 4 ends the morning.
namespace {

constexpr std::uint32_t kDoppelBits = CFachTagZaehler::kSlotDoppel1 | CFachTagZaehler::kSlotDoppel2;

// The planning's double-period lookup: every class has its double period
// planned at `slot`.
class TestDoppelstunden final : public IDoppelstundenDienst {
public:
    explicit TestDoppelstunden(int slot) : m_nSlot(slot), m_pVorher(SetDoppelstundenDienst(this)) {}
    ~TestDoppelstunden() override { SetDoppelstundenDienst(m_pVorher); }
    TestDoppelstunden(const TestDoppelstunden&) = delete;
    TestDoppelstunden& operator=(const TestDoppelstunden&) = delete;
    std::optional<int> DoppelstundenSlot(const CKla&, const CZrStunde&) const override { return m_nSlot; }

private:
    int m_nSlot;
    IDoppelstundenDienst* m_pVorher;
};

class FachTagZaehlerTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_Schule.k1a->m_aSlots.Dimensionieren(TheZeitraster().GetStunden());
    }
    void TearDown() override
    {
        TheDaten().m_apFachTagZaehler.clear();
        SetPeriodenNameFn(nullptr);
        SchulTest::TearDown();
    }

    std::uint32_t SlotBits(int stunde) const { return m_Schule.k1a->m_aSlots.GetSlot(stunde)->m_nZustand & kDoppelBits; }

    // A lesson of the subject MA with the weekly periods, in class 1a unless
    // `ohneKlasse`, valid in a range that carries range flag 0x40.
    CUnt& Unterricht(int stunden, bool ohneKlasse = false)
    {
        m_Unt.m_nNummer = 12;
        m_Unt.m_nStunden = static_cast<std::uint8_t>(stunden);
        m_Unt.m_apFa = {m_Schule.ma};
        if (!ohneKlasse) m_Unt.m_apKla = {m_Schule.k1a};
        m_Bereich.m_wFlags = 0x40;
        m_Unt.m_pZeitbereich = &m_Bereich;
        return m_Unt;
    }

    CUnt m_Unt;
    CZeitbereich m_Bereich;
};

TEST_F(FachTagZaehlerTest, ANewCounterHasItsBuffersAndStartsEmpty)
{
    const CFachTagZaehler zaehler(m_Schule.k1a, m_Schule.ma);
    EXPECT_EQ(zaehler.m_aSlots.size(), 31U);
    EXPECT_EQ(zaehler.m_aPerioden.size(), 7U);
    EXPECT_EQ(zaehler.m_nFlags, CFachTagZaehler::kAlleBereiche);
    EXPECT_EQ(zaehler.GetStunden(0), 0);
    EXPECT_EQ(zaehler.GetTage(), 0);
}

TEST_F(FachTagZaehlerTest, OnlyASlotGoingFromFreeToUsedCountsForItsDay)
{
    CFachTagZaehler zaehler(nullptr, m_Schule.ma);
    zaehler.Add(3, -1, 0);  // removing from a free slot does nothing
    EXPECT_EQ(zaehler.m_aSlots[3], 0);

    zaehler.Add(3, 1, 0);
    zaehler.Add(3, 1, 0);  // the subject twice in the slot
    EXPECT_EQ(zaehler.m_aSlots[3], 2);
    EXPECT_EQ(zaehler.GetStunden(0), 1);
    EXPECT_EQ(zaehler.m_aPerioden[3], 1);

    zaehler.Add(8, 1, 0);  // day 2, period 2
    EXPECT_EQ(zaehler.GetTage(), 2);
    EXPECT_EQ(zaehler.m_nSlotBits, TheZeitraster().GetStunde(3)->m_nTagBit | TheZeitraster().GetStunde(8)->m_nTagBit);

    zaehler.Add(3, -1, 0);
    EXPECT_EQ(zaehler.GetStunden(0), 2);
    zaehler.Add(3, -1, 0);
    EXPECT_EQ(zaehler.GetStunden(0), 1);
    EXPECT_EQ(zaehler.m_nSlotBits, TheZeitraster().GetStunde(8)->m_nTagBit);
}

TEST_F(FachTagZaehlerTest, AfternoonPeriodsAreCountedApart)
{
    CFachTagZaehler zaehler(m_Schule.k1a, m_Schule.ma);
    zaehler.Add(5, 1, 0);
    zaehler.Add(6, 1, 0);
    zaehler.Add(7, 1, 0);
    EXPECT_EQ(zaehler.GetStunden(1), 2);
    EXPECT_EQ(zaehler.GetStunden(0), 3);
}

TEST_F(FachTagZaehlerTest, TwoAdjacentPeriodsMarkTheDayAndTheClassSlots)
{
    CFachTagZaehler zaehler(m_Schule.k1a, m_Schule.ma);
    ASSERT_NE(TheZeitraster().GetStunde(1)->m_nFlags & CZrZeiten::kZuNaechster, 0);
    zaehler.Add(1, 1, CFachTagZaehler::kModusDoppelMarken);
    zaehler.Add(2, 1, CFachTagZaehler::kModusDoppelMarken);
    EXPECT_EQ(zaehler.m_nMarkierteTage, 1);
    EXPECT_EQ(zaehler.m_aTage[1].m_nMarke, CFachTagZaehler::kTagMarke);
    EXPECT_EQ(SlotBits(1), CFachTagZaehler::kSlotDoppel1);
    EXPECT_EQ(SlotBits(2), CFachTagZaehler::kSlotDoppel2);

    zaehler.Add(2, -1, CFachTagZaehler::kModusDoppelMarken);
    EXPECT_EQ(zaehler.m_nMarkierteTage, 0);
    EXPECT_EQ(zaehler.m_aTage[1].m_nMarke, 0);
    EXPECT_EQ(SlotBits(1), 0U);
    EXPECT_EQ(SlotBits(2), 0U);
}

TEST_F(FachTagZaehlerTest, PeriodsApartOrOnTwoDaysMarkNothing)
{
    // Even where double periods may pass breaks, a pair needs two adjacent
    // slots of the same day.
    CFachTagZaehler zaehler(m_Schule.k1a, m_Schule.ma);
    zaehler.m_nFlags |= CFachTagZaehler::kPausenUeber;
    zaehler.Add(7, 1, 1);  // first period of day 2
    zaehler.Add(3, 1, 1);
    zaehler.Add(6, 1, 1);  // last period of day 1
    EXPECT_EQ(zaehler.m_nMarkierteTage, 0);
    EXPECT_EQ(SlotBits(6), 0U);
}

TEST_F(FachTagZaehlerTest, APairOverTheLunchBreakCountsUnlessTheDoublePeriodIsPlannedThere)
{
    CZrStunde& vierte = *TheZeitraster().GetStunde(4);
    ASSERT_NE(vierte.m_nFlags & CZrZeiten::kLetzteHalbtag, 0);
    vierte.m_nFlags &= static_cast<std::uint8_t>(~CZrZeiten::kZuNaechster);
    const auto markiert = [&](std::optional<int> geplant) {
        std::unique_ptr<TestDoppelstunden> dienst;
        if (geplant.has_value()) dienst = std::make_unique<TestDoppelstunden>(*geplant);
        CFachTagZaehler zaehler(m_Schule.k1a, m_Schule.ma);
        zaehler.Add(4, 1, 0);
        zaehler.Add(5, 1, 0);
        return zaehler.m_nMarkierteTage == 1;
    };
    EXPECT_TRUE(markiert(std::nullopt));  // no planning structures: setting 0
    EXPECT_TRUE(markiert(3));
    EXPECT_FALSE(markiert(4));
}

TEST_F(FachTagZaehlerTest, CopyFromTakesEverything)
{
    CFachTagZaehler zaehler(m_Schule.k1a, m_Schule.ma);
    zaehler.Add(1, 1, 0);
    zaehler.Add(2, 1, 0);
    CFachTagZaehler kopie(nullptr, nullptr);
    kopie.FreeArrays();
    kopie.CopyFrom(zaehler);
    EXPECT_EQ(kopie.m_pKla, m_Schule.k1a);
    EXPECT_EQ(kopie.m_pFa, m_Schule.ma);
    EXPECT_EQ(kopie.m_aSlots, zaehler.m_aSlots);
    EXPECT_EQ(kopie.m_nMarkierteTage, 1);
    EXPECT_EQ(kopie.GetStunden(0), 2);
}

TEST_F(FachTagZaehlerTest, AddUntSumsTheLessonAndItsDayUnits)
{
    CUnt& unt = Unterricht(5);
    unt.m_nDoppelMin = 1;
    unt.m_nDoppelMax = 2;
    unt.m_aBloecke = {3};  // one block of 3: two day units less
    unt.m_nFlags |= CUnt::kPausenUeber;
    CFachTagZaehler zaehler(m_Schule.k1a, m_Schule.ma);
    zaehler.AddUnt(unt, 1);
    EXPECT_EQ(zaehler.m_nGeplant, 5);
    EXPECT_EQ(zaehler.m_nDoppelMin, 1);
    EXPECT_EQ(zaehler.m_nDoppelMax, 2);
    EXPECT_EQ(zaehler.m_nTageNoetig, 2);  // g = 5 + 1 - 3 = 3, minus min(3 / 2, 2)
    EXPECT_EQ(zaehler.m_nFlags, CFachTagZaehler::kAlleBereiche | CFachTagZaehler::kPausenUeber |
                                    CFachTagZaehler::kBlockListe);
    zaehler.AddUnt(unt, -1);
    EXPECT_EQ(zaehler.m_nGeplant, 0);
    EXPECT_EQ(zaehler.m_nTageNoetig, 0);
}

TEST_F(FachTagZaehlerTest, TooManyDaysAreReportedOnceForALessonWithAClass)
{
    const AutoMeldungenRecorder meldungen;
    CFachTagZaehler zaehler(m_Schule.k1a, m_Schule.ma);
    CUnt& unt = Unterricht(6);
    zaehler.AddUnt(unt, 1);
    zaehler.AddUnt(unt, 1);
    ASSERT_EQ(meldungen.eintraege.size(), 1U);
    EXPECT_EQ(meldungen.eintraege[0].nr, 10006);
    EXPECT_EQ(meldungen.eintraege[0].flags, 0x13);
    EXPECT_EQ(meldungen.eintraege[0].text, "Unterricht: 12, MA, 1a");
    EXPECT_NE(zaehler.m_nFlags & CFachTagZaehler::kGemeldet, 0);
}

TEST_F(FachTagZaehlerTest, NoDayMessageWithoutClassOrWhenTheSubjectMayStandTwice)
{
    const AutoMeldungenRecorder meldungen;
    CFachTagZaehler ohneKlasse(nullptr, m_Schule.ma);
    ohneKlasse.AddUnt(Unterricht(6, true), 1);
    m_Schule.ma->m_nCodes1 |= CFa::kMehrmalsAmTag;
    CFachTagZaehler mehrmals(m_Schule.k1a, m_Schule.ma);
    mehrmals.AddUnt(Unterricht(6), 1);
    EXPECT_TRUE(meldungen.eintraege.empty());
}

TEST_F(FachTagZaehlerTest, WithSeveralPeriodsTheDayMessageNamesThePeriod)
{
    const AutoMeldungenRecorder meldungen;
    SetPeriodenZahl(2);
    SetPeriodenNameFn([](int periode) { return "P" + std::to_string(periode); });
    CFachTagZaehler zaehler(nullptr, m_Schule.ma);
    CUnt& unt = Unterricht(6);
    unt.m_nPeriode = 1;
    zaehler.AddUnt(unt, 1);
    ASSERT_EQ(meldungen.eintraege.size(), 1U);
    EXPECT_EQ(meldungen.eintraege[0].text, "Unterricht: 12, MA - Periode: P1");
}

TEST_F(FachTagZaehlerTest, TheClassKeepsOneCounterPerSubject)
{
    CFachTagZaehler* ma = m_Schule.k1a->GetFachTagZaehler(m_Schule.ma);
    EXPECT_EQ(m_Schule.k1a->GetFachTagZaehler(m_Schule.ma), ma);
    EXPECT_NE(m_Schule.k1a->GetFachTagZaehler(m_Schule.de), ma);
    EXPECT_EQ(m_Schule.k1a->m_apFachTagZaehler.size(), 2U);
    ASSERT_EQ(TheDaten().m_apFachTagZaehler.size(), 2U);
    EXPECT_EQ(TheDaten().m_apFachTagZaehler[0].get(), ma);
    EXPECT_EQ(ma->m_pKla, m_Schule.k1a);
}

}  // namespace
