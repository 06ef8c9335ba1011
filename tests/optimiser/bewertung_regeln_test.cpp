// The reason codes reported to the total diagnosis, the edge and main-
// subject rules, the lunch and day-count rules of the class pass and the
// teacher gap rule.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "base/tageswerte.h"
#include "bewertungstest.h"
#include "optimiser/elstunde.h"
#include "optimiser/totaldiaghaken.h"

namespace {

// Records every penalty the passes report for one slot.
class Aufzeichnung final : public ITotalDiagHaken {
public:
    explicit Aufzeichnung(int stunde) : m_nStunde(stunde) { m_pVorher = SetTotalDiagHaken(this); }
    ~Aufzeichnung() override { SetTotalDiagHaken(m_pVorher); }
    Aufzeichnung(const Aufzeichnung&) = delete;
    Aufzeichnung& operator=(const Aufzeichnung&) = delete;

    void SelectElement(CStpEl& /*element*/) override {}
    void EvaluateLesson(CUnt& /*unt*/) override {}
    void RecordPeriodPoints() override {}
    void RecordPenalty(int grund, int wert, int stunde, int flags) override
    {
        if (stunde == m_nStunde) m_aMeldungen.emplace_back(grund, wert, flags);
    }
    [[nodiscard]] bool Aufzeichnen() const override { return true; }

    [[nodiscard]] bool Hat(int grund, int wert) const
    {
        for (const auto& [g, w, f] : m_aMeldungen) {
            if (g == grund && w == wert) return true;
        }
        return false;
    }

    std::vector<std::tuple<int, int, int>> m_aMeldungen;

private:
    int m_nStunde;
    ITotalDiagHaken* m_pVorher = nullptr;
};

using RegelTest = BewertungTest;

TEST_F(RegelTest, ReasonCodesOfTheStages)
{
    Gewichte({{1, 16}});
    CKla* k1a = m_Schule.k1a;
    k1a->m_Zeitwunsch.Set(Slot(1, 3), 1);
    k1a->m_TagesWerte.m_Tag[2] = 3U << CTagesWerte::kGanzerTag;
    CLe* hugo = m_Schule.hugo;
    stpelschule::Unterrichte::Platziere(m_Unterrichte.Neu(1, {}, {hugo}), 0, Slot(3, 2), {hugo});
    CUnt& unt = m_Unterrichte.Neu(1, {k1a}, {hugo});
    COptimierung::SetPlanung(COptimierung::kPlanungSetzen);
    TheBewertung().m_nKollisionsKosten = 4000;
    {
        Aufzeichnung diag(Slot(1, 3));
        TheBewertung().SetUnt(unt, CBewertung::kLeeren);
        EXPECT_TRUE(diag.Hat(34, 20000));  // a forbidden request of the class
    }
    {
        Aufzeichnung diag(Slot(2, 1));
        TheBewertung().SetUnt(unt, CBewertung::kLeeren);
        EXPECT_TRUE(diag.Hat(30, 16));  // the half-day's request cost
        EXPECT_TRUE(diag.Hat(47, 16 + 60));  // a single hour in the half-day
    }
    {
        Aufzeichnung diag(Slot(3, 2));
        TheBewertung().SetUnt(unt, CBewertung::kLeeren);
        EXPECT_TRUE(diag.Hat(57, 60 + 4000));  // the teacher is not free
    }
    EXPECT_EQ(Wert(Slot(3, 2)), 4060);
}

TEST_F(RegelTest, EdgeRulesOfElectivesAndTheGeneralMark)
{
    Gewichte({{11, 8}, {12, 4}, {30, 24}});
    CKla* k1a = m_Schule.k1a;
    k1a->m_aSlots[static_cast<std::size_t>(Slot(1, 3))].m_nZustand |= elstunde::kInnen;
    stpelschule::Unterrichte::Platziere(m_Unterrichte.Neu(1, {k1a}), 0, Slot(2, 4), {k1a});
    CUnt& wahl = m_Unterrichte.Neu(1, {k1a});
    wahl.m_nZustand1 |= CUnt::kZ1Freifach;
    TheBewertung().SetUnt(wahl, CBewertung::kLeeren);
    struct Fall {
        int slot;
        int kosten;
    };
    // First of the day A; last of the half-day nothing; an inner slot A + B
    // (and the inner slot's 50); after a lesson nothing; any other slot A.
    for (const Fall fall : {Fall{Slot(1, 1), 8}, Fall{Slot(1, 6), 0}, Fall{Slot(1, 3), 12 + 50}, Fall{Slot(2, 5), 0},
                            Fall{Slot(3, 4), 8}}) {
        EXPECT_EQ(Wert(fall.slot) - 60, fall.kosten) << fall.slot;
    }
    CUnt& g = m_Unterrichte.Neu(1, {k1a});
    g.m_nZustand2 |= CUnt::kZ2NichtRand;
    TheBewertung().SetUnt(g, CBewertung::kLeeren);
    EXPECT_EQ(Wert(Slot(3, 4)), 60 + 24);
    EXPECT_EQ(Wert(Slot(1, 3)), 60 + 50);  // an inner slot is no edge
}

TEST_F(RegelTest, MainSubjectLunchAndDayCountMarks)
{
    Gewichte({{7, 5}, {8, 40}, {16, 12}, {17, 3}});
    CKla* k1a = m_Schule.k1a;
    auto wort = [k1a](int slot) -> std::uint32_t& { return k1a->m_aSlots[static_cast<std::size_t>(slot)].m_nZustand; };
    wort(Slot(1, 2)) |= elstunde::kGrenze;
    wort(Slot(1, 3)) |= elstunde::kHfFolge;
    wort(Slot(2, 3)) |= elstunde::kMittagPause;
    k1a->m_nStdProTagMax = 2;
    k1a->m_TagesWerte.m_Tag[4] = 2U << elstunde::kVmShift;
    CUnt& unt = m_Unterrichte.Neu(1, {k1a});
    unt.m_nZustand2 |= CUnt::kZ2Hauptfach;
    TheBewertung().SetUnt(unt, CBewertung::kLeeren);
    EXPECT_EQ(Wert(Slot(1, 2)), 60 + 12);
    EXPECT_EQ(Wert(Slot(1, 3)), 60 + 3);
    EXPECT_EQ(Wert(Slot(2, 3)), 60 + 40);
    // Day 4 holds two lessons: a third is one above the maximum, and with
    // three in the half-day no single hour is left.
    EXPECT_EQ(Wert(Slot(4, 3)), 5);
}

TEST_F(RegelTest, TeacherGapMeasures)
{
    Gewichte({{20, 8}});
    CLe* hugo = m_Schule.hugo;
    hugo->m_aSlots[static_cast<std::size_t>(Slot(1, 3))].m_nZustand |= 3U << elstunde::kHohlShift;
    CUnt& unt = m_Unterrichte.Neu(1, {}, {hugo});
    TheBewertung().SetUnt(unt, CBewertung::kLeeren);
    EXPECT_EQ(Wert(Slot(1, 3)), 8);
    EXPECT_EQ(Wert(Slot(2, 3)), -16);  // no gap, both neighbours free
    EXPECT_EQ(Wert(Slot(2, 1)), -8);   // no neighbour before the first period
}

}  // namespace
