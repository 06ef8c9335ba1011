// The values-per-period grid's sums and its filter "Nur Unterschiede".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/werteinperioden.h"

namespace {

SWertePeriodenZeile Zeile(std::string titel, std::vector<std::string> perioden, std::uint16_t zelle = kZelleText)
{
    SWertePeriodenZeile zeile;
    zeile.strTitel = std::move(titel);
    zeile.nZelle = zelle;
    zeile.aPerioden = std::move(perioden);
    return zeile;
}

std::vector<std::string> Sichtbar(const std::vector<SWertePeriodenZeile>& zeilen)
{
    std::vector<std::string> titel;
    for (const SWertePeriodenZeile& zeile : zeilen) {
        if (zeile.bSichtbar) titel.push_back(zeile.strTitel);
    }
    return titel;
}

TEST(WerteInPeriodenTest, SumsAddNumberAndValueFieldsOnly)
{
    struct Fall {
        std::uint16_t zelle;
        std::vector<std::string> perioden;
        std::string summe;
    };
    const std::vector<Fall> faelle{
        {kZelleZahl, {"3", "", "-1", "12"}, "14"},
        {3, {"7", "7"}, "14"},
        {kZelleZahl, {"", ""}, "0"},
        // Value codes add up in thousandths.
        {kZelleWert, {"1,5", "0,25", ""}, "1.750"},
        {kZelleText, {"3", "4"}, ""},
        {kZelleHaken, {"", ""}, ""},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(WertePeriodenSumme(Zeile("F", fall.perioden, fall.zelle)), fall.summe) << fall.zelle;
    }
}

TEST(WerteInPeriodenTest, RowsAreEqualWhenEveryPeriodHoldsTheFirstText)
{
    EXPECT_TRUE(IsRowEqual(Zeile("F", {"a", "a", "a"})));
    EXPECT_TRUE(IsRowEqual(Zeile("F", {"a"})));
    EXPECT_FALSE(IsRowEqual(Zeile("F", {"a", "a", "b"})));
    EXPECT_FALSE(IsRowEqual(Zeile("F", {"", "a"})));
    // Check marks never count as differing.
    EXPECT_TRUE(IsRowEqual(Zeile("F", {"x", ""}, kZelleHaken)));
}

TEST(WerteInPeriodenTest, OnlyDifferencesLeavesNothingOfAnObjectWithoutThem)
{
    std::vector<SWertePeriodenZeile> gleich{Zeile("Name", {"Hu", "Hu"}), Zeile("Raum", {"R1", "R1"}),
                                            Zeile("M", {"x", ""}, kZelleHaken)};
    ApplyNurUnterschiede(gleich);
    EXPECT_TRUE(Sichtbar(gleich).empty());

    std::vector<SWertePeriodenZeile> anders{Zeile("Name", {"Hu", "Hu"}), Zeile("Raum", {"R1", "R2"}),
                                            Zeile("Abt.", {"A", "A"})};
    ApplyNurUnterschiede(anders);
    EXPECT_EQ(Sichtbar(anders), (std::vector<std::string>{"Name", "Raum"}));

    // A differing field whose shown flag is off stays hidden.
    std::vector<SWertePeriodenZeile> verborgen{Zeile("U-Nr", {"5", "5"}), Zeile("Wert =", {"1", "2"})};
    verborgen[1].bGezeigt = false;
    ApplyNurUnterschiede(verborgen);
    EXPECT_TRUE(Sichtbar(verborgen).empty());
}

TEST(WerteInPeriodenTest, PrintedBlocksWithoutDifferencesDisappear)
{
    std::vector<SWertePeriodenZeile> bloecke{
        Zeile("Name", {"A", "A"}), Zeile("Raum", {"R1", "R1"}),  // no difference
        Zeile("Name", {"B", "B"}), Zeile("Raum", {"R1", "R2"}),  // differs
        Zeile("Name", {"C", "C"}), Zeile("Raum", {"R3", "R3"}),  // no difference, last
    };
    ApplyNurUnterschiede(bloecke);
    EXPECT_EQ(Sichtbar(bloecke), (std::vector<std::string>{"Name", "Raum"}));
    EXPECT_TRUE(bloecke[2].bSichtbar);
    EXPECT_TRUE(bloecke[3].bSichtbar);
}

}  // namespace
