// The other recomputation of the day-structure marks.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "bewertungstest.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/minuteneinstellungen.h"
#include "optimiser/elstunde.h"
#include "optimiser/tagesstruktur.h"

namespace {

class TagesStrukturTest : public BewertungTest {
protected:
    void Belege(CStpEl* element, int tag, std::initializer_list<int> perioden)
    {
        for (const int periode : perioden) {
            CUnt& unt = element->m_cArt == 'L' ? m_Unterrichte.Neu(1, {}, {static_cast<CLe*>(element)})
                                               : m_Unterrichte.Neu(1, {static_cast<CKla*>(element)});
            stpelschule::Unterrichte::Platziere(unt, 0, Slot(tag, periode), {element});
        }
    }
    static std::uint32_t Wort(const CStpEl* element, int slot)
    {
        return element->m_aSlots[static_cast<std::size_t>(slot)].m_nZustand;
    }
    static int B(const CStpEl* element, int slot) { return static_cast<int>((Wort(element, slot) >> 23) & 0xF); }
    static int A(const CStpEl* element, int slot) { return static_cast<int>((Wort(element, slot) >> 21) & 0x3); }
};

TEST_F(TagesStrukturTest, ClassGapAndInnerMarksOfAMorning)
{
    CKla* k1a = m_Schule.k1a;
    Belege(k1a, 1, {1, 3});
    TheTagesStruktur().Rate(*k1a, CTagesStruktur::kAlle);
    constexpr std::uint32_t kAlle = elstunde::kRand | elstunde::kNaheRand | elstunde::kInnen | elstunde::kVorRand;
    EXPECT_EQ(Wort(k1a, Slot(1, 1)) & kAlle, elstunde::kRand);
    EXPECT_EQ(Wort(k1a, Slot(1, 2)) & kAlle, elstunde::kNaheRand | elstunde::kInnen);
    EXPECT_EQ(Wort(k1a, Slot(1, 3)) & kAlle, elstunde::kRand);
    EXPECT_EQ(Wort(k1a, Slot(1, 4)) & kAlle, 0U);
    // Two after the last hour: a one-period gap would open.
    EXPECT_EQ(Wort(k1a, Slot(1, 5)) & kAlle, elstunde::kRand | elstunde::kNaheRand);
    EXPECT_EQ(elstunde::VmZahl(k1a->m_TagesWerte.m_Tag[1]), 2);
    // A class without group letter treats every slot as its own.
    EXPECT_TRUE(TheTagesStruktur().IsGroupSlot(Slot(1, 2)));
}

TEST_F(TagesStrukturTest, TheMinuteTimetableRecomputesNoList)
{
    Belege(m_Schule.k1a, 1, {1, 3});
    CElListe& klassen = *TheDaten().GetListe('K');
    TheMinutenEinstellungen().m_bMinutenModus = true;
    EXPECT_EQ(TheTagesStruktur().RateList(klassen, CTagesStruktur::kAlle), 0);
    EXPECT_EQ(Wort(m_Schule.k1a, Slot(1, 2)) & elstunde::kInnen, 0U);
    TheMinutenEinstellungen().m_bMinutenModus = false;
    EXPECT_GT(TheTagesStruktur().RateList(klassen, CTagesStruktur::kAlle), 0);
    EXPECT_NE(Wort(m_Schule.k1a, Slot(1, 2)) & elstunde::kInnen, 0U);
}

TEST_F(TagesStrukturTest, TeacherDistancesAndTheRestBetweenDays)
{
    CLe* hugo = m_Schule.hugo;
    hugo->m_nTagesrandPause = 2;
    Belege(hugo, 1, {6});
    Belege(hugo, 3, {3});
    TheTagesStruktur().Rate(*hugo, CTagesStruktur::kAlle);
    // The only hour of a half-day and every slot of an empty one: B = 1.
    EXPECT_EQ(B(hugo, Slot(3, 3)), 1);
    EXPECT_EQ(A(hugo, Slot(3, 3)), 0);
    EXPECT_EQ(B(hugo, Slot(2, 4)), 1);
    // Free slots before and after the only hour: the distance to it.
    EXPECT_EQ(B(hugo, Slot(3, 1)), 2);
    EXPECT_EQ(B(hugo, Slot(3, 6)), 3);
    for (const auto& [periode, rast] : {std::pair{1, true}, std::pair{2, true}, std::pair{3, false}}) {
        EXPECT_EQ((Wort(hugo, Slot(2, periode)) & elstunde::kGrenze) != 0, rast) << periode;
    }
    EXPECT_EQ(hugo->m_Planung.m_nLetzteVormittag, 1);
}

}  // namespace
