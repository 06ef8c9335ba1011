#include "app/diverseseiten.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Klassen(bool light)
{
    std::string text;
    for (const SDiverseSeite& seite : DiverseSeiten(light)) text += std::string(seite.klasse) + " ";
    return text;
}

TEST(DiverseSeitenTest, LightModeLeavesOutValueCalculationHtmlAndPeriods)
{
    EXPECT_EQ(Klassen(false), "CPropSulSave CPPDateiablage CPPStundenplan CPPAnpassen CPropSulEinst CPPWarnungen "
                              "CPPHtml CPPMailSettings CPPPerioden CPPAutoInfo ");
    EXPECT_EQ(Klassen(true), "CPropSulSave CPPDateiablage CPPStundenplan CPPAnpassen CPPWarnungen CPPMailSettings "
                             "CPPAutoInfo ");
    EXPECT_EQ(DiversePageHelpId("CPropSulSave"), 4064);
    EXPECT_EQ(DiversePageHelpId("CPPAutoInfo"), 4242);
    EXPECT_EQ(DiversePageHelpId("CPPUnbekannt"), 0);
}

}  // namespace
