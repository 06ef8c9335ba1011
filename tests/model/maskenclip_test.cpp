// The mask clipboard.

#include <gtest/gtest.h>

#include "support/fixture.h"
#include "model/maskenclip.h"

namespace {

class MaskenClipTest : public SchulTest {};

TEST_F(MaskenClipTest, TimeRequestsAndDayValuesTravelTogether)
{
    CMaskenClip clip;
    CZeitwunschArray quelle;
    quelle.Clear();
    quelle.Set(3, 2);
    CTagesWerte tage;
    tage.m_nOptionen = CTagesWerte::kFreiNichtSetzen;
    clip.CopyZeitwuensche(quelle, &tage);

    CZeitwunschArray ziel;
    CTagesWerte tagesZiel;
    clip.PasteZeitwuensche(ziel, &tagesZiel);
    EXPECT_TRUE(ziel.IsEqual(quelle));
    EXPECT_EQ(tagesZiel.m_nOptionen, CTagesWerte::kFreiNichtSetzen);
    // Without a record only the time requests are pasted.
    clip.PasteZeitwuensche(ziel, nullptr);
    EXPECT_EQ(ziel.Get(3), 2);
}

TEST_F(MaskenClipTest, ClearKeepsTheBytes)
{
    CMaskenClip clip;
    clip.SetPaar(m_Schule.k1a, m_Schule.hugo);
    clip.AddListe(m_Schule.de);
    clip.CopyBytes({1, 2, 3});
    clip.CopyBytes({});  // an empty list replaces nothing
    clip.Clear();
    EXPECT_EQ(clip.GetElement(), nullptr);
    EXPECT_EQ(clip.GetZweiter(), nullptr);
    EXPECT_EQ(clip.GetAnzahl(), 0);
    ASSERT_TRUE(clip.HasBytes());
    std::vector<std::uint8_t> ziel{9};
    clip.PasteBytes(ziel);
    EXPECT_EQ(ziel, (std::vector<std::uint8_t>{1, 2, 3}));
    CZeitwunschArray zeitwuensche;
    clip.PasteZeitwuensche(zeitwuensche, nullptr);
    EXPECT_EQ(zeitwuensche.GetSize(), 31);  // 5 days of 6 periods, and entry 0
    clip.ClearBytes();
    clip.PasteBytes(ziel);
    EXPECT_EQ(ziel.size(), 3U);
}

TEST_F(MaskenClipTest, ThePointerListGivesNullBeyondItsEnd)
{
    CMaskenClip& clip = TheMaskenClip();
    clip.ClearListe();
    clip.AddListe(m_Schule.k1a);
    clip.AddListe(m_Schule.k1b);
    EXPECT_EQ(clip.GetAnzahl(), 2);
    EXPECT_EQ(clip.GetAt(1), m_Schule.k1b);
    EXPECT_EQ(clip.GetAt(2), nullptr);
    EXPECT_EQ(clip.GetAt(-1), nullptr);
    clip.ClearListe();
}

}  // namespace
