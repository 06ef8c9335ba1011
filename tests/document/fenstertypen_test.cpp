// The window-type table: its lookups and the modes in which a stored window
// may reopen.

#include <gtest/gtest.h>

#include "document/fenstertypen.h"
#include "document/fenster.h"

namespace {

TEST(FensterTypenTest, TableLookups)
{
    ASSERT_EQ(FensterTypen().size(), 58u);
    // "Uf" stands twice: the static lesson-sequence descriptor comes first.
    const CFensterTypZeile* folgen = FindFensterTyp(FensterTyp("Uf"));
    ASSERT_NE(folgen, nullptr);
    EXPECT_TRUE(folgen->statisch);
    EXPECT_EQ(folgen, &FensterTypen()[31]);
    EXPECT_EQ(FindFensterTyp(FensterTyp("Se")), nullptr);
    // Window bit 4 finds row 17; bits without a row get frame word 4.
    EXPECT_EQ(FindFensterBit(4), &FensterTypen()[17]);
    EXPECT_EQ(RahmenWort(4), 0x10u);
    EXPECT_EQ(RahmenWort(0x40000), 0x800u);
    for (const std::uint32_t bit : {16u, 32u, 64u, 512u}) EXPECT_EQ(RahmenWort(bit), 4u) << bit;
    EXPECT_EQ(RahmenWort(0x12345), 0u);
    EXPECT_EQ(TypZuBuchstabe(FensterTyp("Uf")), '8');
    EXPECT_EQ(TypZuBuchstabe(FensterTyp("Di")), 0);
    EXPECT_EQ(BuchstabeZuTyp('W'), FensterTyp("Mv"));
    EXPECT_EQ(BuchstabeZuTyp('Z'), 0);
}

TEST(FensterTypenTest, RestoreFollowsWorkingAndProgramMode)
{
    struct Fall {
        const char* typ;
        char modus;
        bool light;
        bool erlaubt;
    };
    const Fall faelle[] = {
        {"Op", 'U', false, true}, {"Op", 'U', true, false}, {"Op", 'M', false, false}, {"Pm", 'M', false, true},
        {"Pm", 'U', false, false}, {"Ab", 'V', true, true}, {"Ab", 'U', false, false}, {"Mv", 'V', true, false},
        {"Su", 'V', true, true},  {"Se", 'M', true, true},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(FensterErlaubt(FensterTyp(fall.typ), fall.modus, fall.light), fall.erlaubt)
            << fall.typ << " " << fall.modus << fall.light;
    }
}

}  // namespace
