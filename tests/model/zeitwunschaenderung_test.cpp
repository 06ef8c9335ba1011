// The notice of a time-request change: a slot that stops being a -3 block
// loses its mark in the element's timetable; a slot still blocked, and the
// slots of another element, keep theirs.

#include <gtest/gtest.h>

#include "base/zeitwunscharray.h"
#include "model/kla.h"
#include "model/raum.h"
#include "model/zeitraster.h"
#include "model/zeitwunschaenderung.h"
#include "support/fixture.h"

namespace {

class ZeitwunschAenderungTest : public SchulTest {
protected:
    static bool Markiert(const CStpEl& element, int slot)
    {
        return (element.m_aSlots.GetSlot(slot)->m_nZustand & CStpElSlot::kMarkiert) != 0;
    }
    static void Sperren(CStpEl& element, int slot)
    {
        element.m_Zeitwunsch.Set(slot, CZeitwunschArray::kGesperrt);
        element.m_aSlots.GetSlot(slot)->m_nZustand |= CStpElSlot::kMarkiert;
    }
};

}  // namespace

TEST_F(ZeitwunschAenderungTest, ASlotNoLongerBlockedLosesItsMark)
{
    const int slots = TheZeitraster().GetStunden();
    ASSERT_GE(slots, 3);
    for (CStpEl* element : {static_cast<CStpEl*>(m_Schule.k1a), static_cast<CStpEl*>(m_Schule.r101)}) {
        element->m_aSlots.Dimensionieren(slots);
        Sperren(*element, 1);
        Sperren(*element, 2);
        element->m_aSlots.GetSlot(3)->m_nZustand |= CStpElSlot::kMarkiert;  // marked, never blocked

        const SZeitwunschVorher vorher = ZeitwunschAenderung(*element);
        element->m_Zeitwunsch.Set(1, 3);  // -3 becomes -1
        element->m_Zeitwunsch.Set(3, 2);
        ZeitwunschAenderung(*element, vorher);

        EXPECT_FALSE(Markiert(*element, 1)) << element->m_strName;
        EXPECT_TRUE(Markiert(*element, 2)) << element->m_strName;
        EXPECT_TRUE(Markiert(*element, 3)) << element->m_strName;
    }

    // Phase 2 for another element than phase 1 remembered does nothing.
    m_Schule.k1b->m_aSlots.Dimensionieren(slots);
    Sperren(*m_Schule.k1b, 1);
    const SZeitwunschVorher vorher = ZeitwunschAenderung(*m_Schule.k1a);
    m_Schule.k1b->m_Zeitwunsch.Set(1, 0);
    ZeitwunschAenderung(*m_Schule.k1b, vorher);
    EXPECT_TRUE(Markiert(*m_Schule.k1b, 1));
}
