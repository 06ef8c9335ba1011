#include <gtest/gtest.h>

#include "support/fixture.h"
#include "model/elementptrliste.h"

namespace {

TEST_F(SchulTest, ElementPtrListeTheSelectionFindsElementsByPointerAndExactName)
{
    CElementPtrListe auswahl('L', 2);
    EXPECT_EQ(auswahl.GetArt(), 'L');
    EXPECT_EQ(auswahl.GetWert(), 2);
    auswahl.m_apElemente = {m_Schule.maier, m_Schule.hugo};
    EXPECT_TRUE(auswahl.Contains(m_Schule.hugo));
    EXPECT_FALSE(auswahl.Contains(m_Schule.schmidt));
    EXPECT_TRUE(auswahl.ContainsName("Maier"));
    EXPECT_FALSE(auswahl.ContainsName("maier"));
    EXPECT_EQ(auswahl.GetNamen(), "MaierHugo");
    EXPECT_EQ(CElementPtrListe().GetWert(), -1);
}

}  // namespace
