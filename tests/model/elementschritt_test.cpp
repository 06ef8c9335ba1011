// Stepping from an element through its list with the filters.

#include <gtest/gtest.h>

#include "support/fixture.h"
#include "model/elementschritt.h"

namespace {

class ElementSchrittTest : public SchulTest {};

TEST_F(ElementSchrittTest, StepsWithinTheListWithoutWrapping)
{
    // Classes 1a, 1b, 2a, 3a (deleted), 3b (ignored, marked), 4a (marked).
    CElement* k3a = fixture::NeuesElement('K', "3a");
    CElement* k3b = fixture::NeuesElement('K', "3b");
    CElement* k4a = fixture::NeuesElement('K', "4a");
    k3a->m_nFlags2 |= CElement::kGeloescht;
    k3b->m_nFlags1 |= CElement::kIgnoriert | CElement::kMarkiert;
    k4a->m_nFlags1 |= CElement::kMarkiert;
    CElement* k1a = m_Schule.k1a;
    CElement* k1b = m_Schule.k1b;
    CElement* k2a = m_Schule.k2a;
    struct Fall {
        CElement* von;
        int schritt;
        int filter;
        CElement* nach;
    };
    const Fall faelle[] = {
        {k1b, 1, kSchrittOhneGeloeschte, k2a},
        {k2a, 1, kSchrittOhneGeloeschte, k3b},   // the deleted one is passed over
        {k2a, 1, 0, k3a},
        {k1a, -1, kSchrittOhneGeloeschte, k1a},  // no wrapping at the start
        {k4a, 1, kSchrittOhneGeloeschte, k4a},   // nor at the end
        {k1a, 2, kSchrittOhneGeloeschte, k2a},
        {k1a, 9, kSchrittOhneGeloeschte, k4a},   // the last passing one found
        {k2a, kSchrittErstes, kSchrittOhneGeloeschte, k1a},
        {k1a, kSchrittLetztes, kSchrittOhneGeloeschte, k4a},
        {k1a, 1, kSchrittOhneGeloeschte | kSchrittNurMarkierte, k3b},
        {k1a, 1, kSchrittOhneGeloeschte | kSchrittNurMarkierte | kSchrittOhneIgnorierte, k4a},
        {k4a, kSchrittErstes, kSchrittNurMarkierte | kSchrittOhneIgnorierte, k4a},
        {k1a, 1, kSchrittNurMarkierte, k3b},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(FindNaechstesElement(fall.von, fall.schritt, fall.filter), fall.nach)
            << fall.von->m_strName << " " << fall.schritt << " " << fall.filter;
    }
    EXPECT_EQ(FindNaechstesElement(nullptr, 1, 0), nullptr);
}

}  // namespace
