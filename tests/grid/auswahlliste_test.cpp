// Combo cells' item lists: keyed items store their key and show their text.

#include <gtest/gtest.h>

#include "grid/auswahlliste.h"

namespace auswahllistetest {

TEST(AuswahlListe, KeyedAndPlainItemsAndWhatACellShows)
{
    const std::vector<CAuswahlEintrag> eintraege = AuswahlEintraege("#0; |#5000000001;Abordnung|frei");
    ASSERT_EQ(eintraege.size(), 3U);
    EXPECT_EQ(eintraege[0].schluessel, "0");
    EXPECT_EQ(eintraege[0].text, " ");
    EXPECT_EQ(eintraege[1].schluessel, "5000000001");
    EXPECT_EQ(eintraege[1].text, "Abordnung");
    EXPECT_EQ(eintraege[2].schluessel, "frei");
    // An item of two columns stores its first and shows both.
    const std::vector<CAuswahlEintrag> spalten = AuswahlEintraege("LAN\tLange|KR");
    ASSERT_EQ(spalten.size(), 2U);
    EXPECT_EQ(spalten[0].schluessel, "LAN");
    EXPECT_EQ(spalten[0].text, "LAN\tLange");
    EXPECT_EQ(spalten[1].schluessel, "KR");
    EXPECT_TRUE(AuswahlEintraege("...").empty());
    EXPECT_TRUE(AuswahlEintraege("").empty());
    EXPECT_EQ(AuswahlAnzeige("#0; |#71;Mentor", "71"), "Mentor");
    EXPECT_EQ(AuswahlAnzeige("#0; |#71;Mentor", "72"), "72");  // an id the list lacks shows itself
    EXPECT_EQ(AuswahlAnzeige("a|b", "b"), "b");
    EXPECT_FALSE(HatSchluessel("a|b#c"));
    EXPECT_TRUE(HatSchluessel("a|#1;b"));
}

}  // namespace auswahllistetest
