#include "courses/kursstudmatrix_regeln.h"

#include <gtest/gtest.h>

namespace ksm = kursstudmatrix;

TEST(KursStudMatrixRegeln, CellActionsResolveByAssignmentChoiceAndPermission) {
    struct Fall {
        int aktion;
        bool zugeordnet, hatWahl, neuErlaubt;
        int erwartet;
    };
    const Fall faelle[] = {
        // Assign: nothing when already taking part; a new choice only when allowed.
        {ksm::kZuordnen, true, true, true, ksm::kFehlschlag},
        {ksm::kZuordnen, false, true, false, ksm::kZuordnen},
        {ksm::kZuordnen, false, false, true, ksm::kNeueWahl},
        {ksm::kZuordnen, false, false, false, ksm::kFehlschlag},
        // Release needs both the assignment and the choice.
        {ksm::kFreigeben, true, true, false, ksm::kFreigeben},
        {ksm::kFreigeben, false, true, true, ksm::kFehlschlag},
        {ksm::kFreigeben, true, false, true, ksm::kFehlschlag},
        // Toggle.
        {ksm::kUmschalten, true, true, false, ksm::kFreigeben},
        {ksm::kUmschalten, false, true, false, ksm::kZuordnen},
        {ksm::kUmschalten, false, false, true, ksm::kNeueWahl},
        {ksm::kUmschalten, false, false, false, ksm::kFehlschlag},
        // New choice only without a choice and when allowed.
        {ksm::kNeueWahl, false, false, true, ksm::kNeueWahl},
        {ksm::kNeueWahl, false, true, true, ksm::kFehlschlag},
        {ksm::kNeueWahl, false, false, false, ksm::kFehlschlag},
        // Refresh and any other action need a choice.
        {ksm::kAktualisieren, true, true, false, ksm::kAktualisieren},
        {ksm::kAktualisieren, false, false, true, ksm::kFehlschlag},
        {17, false, true, false, ksm::kAktualisieren},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ksm::LoeseAktion(f.aktion, f.zugeordnet, f.hatWahl, f.neuErlaubt), f.erwartet)
            << "action " << f.aktion << " A=" << f.zugeordnet << " C=" << f.hatWahl
            << " new=" << f.neuErlaubt;
    }
}

TEST(KursStudMatrixRegeln, CellTextShowsChoiceNumberAndAssignment) {
    using ksm::kGewaehlt;
    using ksm::kZugeordnet;
    EXPECT_EQ(ksm::ZellText(kGewaehlt, 3), "03");
    EXPECT_EQ(ksm::ZellText(kGewaehlt | kZugeordnet, 3), "03X");
    EXPECT_EQ(ksm::ZellText(kGewaehlt | kZugeordnet, 12), "12X");
    EXPECT_EQ(ksm::ZellText(kZugeordnet, 0), "X");
    EXPECT_EQ(ksm::ZellText(0, 0), "");
}

TEST(KursStudMatrixRegeln, CellColourPutsConflictAboveChosen) {
    using namespace ksm;
    const std::uint32_t blau = 0x8080FF, rot = 0xFFC0C0;
    EXPECT_EQ(ZellFarbe(kZugeordnet | kGewaehlt, blau, rot), blau);
    EXPECT_EQ(ZellFarbe(kZugeordnet | kKonflikt, blau, rot), rot);
    EXPECT_EQ(ZellFarbe(kGewaehlt | kKonflikt, blau, rot), rot);
    EXPECT_EQ(ZellFarbe(kGewaehlt, blau, rot), kGewaehltFarbe);
    EXPECT_EQ(ZellFarbe(0, blau, rot), std::nullopt);
}
