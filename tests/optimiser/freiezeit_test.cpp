// Free days of classes and teachers: the day chosen, the check that
// reserves only tight requests.

#include <gtest/gtest.h>

#include "base/tageswerte.h"
#include "bewertungstest.h"
#include "optimiser/elstunde.h"
#include "optimiser/freiezeit.h"

namespace {

class FreieZeitTest : public BewertungTest {
protected:
    void SetUp() override
    {
        BewertungTest::SetUp();
        m_Frei = CFreieZeit{};
    }
    CFreieZeit m_Frei;
};

TEST_F(FreieZeitTest, CheapestDaysApartInTheWeek)
{
    CLe* hugo = m_Schule.hugo;
    EXPECT_EQ(m_Frei.ChooseDay(*hugo, CFreieZeit::kTag).m_nTag, 1);
    // The same day and its neighbours cost more when another day is as cheap.
    EXPECT_EQ(m_Frei.ChooseDay(*hugo, CFreieZeit::kTag).m_nTag, 3);
    // A lesson makes its day dear; a day whose every slot is forbidden is
    // never chosen.
    m_Frei = CFreieZeit{};
    stpelschule::Unterrichte::Platziere(m_Unterrichte.Neu(1, {}, {hugo}), 0, Slot(1, 2), {hugo});
    for (int periode = 1; periode <= 6; ++periode) hugo->m_Zeitwunsch.Set(Slot(2, periode), 1);
    EXPECT_EQ(m_Frei.ChooseDay(*hugo, CFreieZeit::kTag).m_nTag, 3);
    const CFreieZeit::CWahl halb = m_Frei.ChooseDay(*hugo, CFreieZeit::kHalbtag);
    EXPECT_EQ(halb.m_nTag, 5);
    EXPECT_EQ(halb.m_cHalb, 'V');
}

TEST_F(FreieZeitTest, OnlyTightRequestsAreReserved)
{
    CLe* hugo = m_Schule.hugo;
    CFreieZeit& frei = m_Frei;
    // An empty request is satisfied at once.
    frei.Check(*hugo);
    EXPECT_NE(hugo->m_Planung.m_nFreiZustand & CStpElPlanung::kFreiErledigt, 0);
    // One free day of priority 1 while four days hold lessons: tight.
    hugo->m_Planung.m_nFreiZustand = 0;
    hugo->m_TagesWerte.m_Frei[0] = 1U << CTagesWerte::kFreieTage;
    for (int tag = 1; tag <= 4; ++tag) {
        hugo->m_TagesWerte.m_Tag[static_cast<std::size_t>(tag)] = 1U << elstunde::kVmShift;
        stpelschule::Unterrichte::Platziere(m_Unterrichte.Neu(1, {}, {hugo}), 0, Slot(tag, 1), {hugo});
    }
    frei.Check(*hugo);
    EXPECT_NE(hugo->m_Planung.m_nFreiZustand & CStpElPlanung::kFreiErledigt, 0);
    EXPECT_EQ(TagesCode(hugo->m_TagesWerte.m_Tag[5], CTagesWerte::kGanzerTag), 1);
    for (int periode = 1; periode <= 6; ++periode) {
        EXPECT_NE(hugo->m_aSlots[static_cast<std::size_t>(Slot(5, periode))].m_nZustand & elstunde::kGeschlossen, 0U);
    }
    // With two days free the request is not tight and stays open.
    CLe* maier = m_Schule.maier;
    maier->m_TagesWerte.m_Frei[0] = 1U << CTagesWerte::kFreieTage;
    for (int tag = 1; tag <= 3; ++tag) maier->m_TagesWerte.m_Tag[static_cast<std::size_t>(tag)] = 2U << elstunde::kVmShift;
    frei.Check(*maier);
    EXPECT_EQ(maier->m_Planung.m_nFreiZustand & CStpElPlanung::kFreiErledigt, 0);
    EXPECT_EQ(TagesCode(maier->m_TagesWerte.m_Tag[5], CTagesWerte::kGanzerTag), 0);
}

}  // namespace
