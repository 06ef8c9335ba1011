#include <gtest/gtest.h>

#include "model/druckkopffuss.h"
#include "settings/reportseiten.h"

namespace {

using reportseiten::CReportWerte;

class ReportSeitenTest : public ::testing::Test {};

// The page's values come from the print header and go back to it; the
// reduced page of Light mode leaves the switches it does not show.
TEST_F(ReportSeitenTest, ValuesRoundTripAndLightModeKeepsHiddenSwitches)
{
    CDruckKopfFuss& kopf = TheDruckKopfFuss();
    kopf.m_strTitel = "Stundenplan";
    kopf.m_strGueltig = "ab 1.9.";
    kopf.SetFusszeile("Fuß");
    kopf.SetOptionsText("DFSUTW");
    CReportWerte werte = CReportWerte::Laden();
    EXPECT_EQ(werte.strKopf1, "Stundenplan");
    EXPECT_EQ(werte.strKopf2, "ab 1.9.");
    EXPECT_EQ(werte.strFuss, "Fuß");
    // F S U T D K P s W
    EXPECT_EQ(werte.schalter, (std::array<bool, 9>{true, true, true, true, true, false, false, false, true}));

    werte.schalter.fill(false);
    werte.strFuss = "neu";
    werte.Speichern(true);
    EXPECT_EQ(kopf.GetOptionsText(), "DW");
    EXPECT_EQ(kopf.GetFusszeile(), "neu");
    werte.Speichern(false);
    EXPECT_EQ(kopf.GetOptionsText(), "");
}

TEST(ReportSeiten, HelpTopicsAndNameEntries)
{
    EXPECT_EQ(reportseiten::HilfeId(reportseiten::kSeiteReport, false), 4094);
    EXPECT_EQ(reportseiten::HilfeId(reportseiten::kSeiteReport, true), 4136);
    EXPECT_EQ(reportseiten::HilfeId(reportseiten::kSeiteNamen, true), 4150);
    EXPECT_EQ(reportseiten::HilfeId(2, false), 0);
    EXPECT_EQ(reportseiten::DrucknamenIndex(reportseiten::kLehrerNamen, 30), 7);
    EXPECT_EQ(reportseiten::DrucknamenIndex(reportseiten::kStudentenNamen, 1), -1);
}

}  // namespace
