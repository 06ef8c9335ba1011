#include <gtest/gtest.h>

#include "support/fixture.h"
#include "model/beschreibung.h"
#include "model/lesezustand.h"
#include "support/testenv.h"

namespace {

// The old data-file format opens a block with each description record.
TEST_F(SchulTest, OldFormatDescriptionRecords)
{
    TheDaten().m_nDatenVersion = 50;
    CElListe& beschreibungen = Liste('=');
    const int vorher = beschreibungen.GetSize();
    CBeschreibung* aktuelle = m_Schule.text1;
    std::int32_t anzahl = 0;

    // A known name is found (trailing blanks cut).
    EXPECT_EQ(GetBeschreibungAlt("Text1  ", "egal", aktuelle, anzahl), m_Schule.text1);
    EXPECT_EQ(aktuelle, m_Schule.text1);
    EXPECT_EQ(anzahl, 1);

    // An unknown name makes a description whose long name is the text, cut
    // to 18 characters.
    CBeschreibung* neu = GetBeschreibungAlt("Neu", "  Ein sehr langer Beschreibungstext  ", aktuelle, anzahl);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(beschreibungen.GetSize(), vorher + 1);
    EXPECT_EQ(beschreibungen.GetAt(vorher), neu);
    EXPECT_EQ(neu->m_cArt, '=');
    EXPECT_EQ(neu->m_strName, "Neu");
    EXPECT_EQ(neu->m_strLangname, "Ein sehr langer Be");
    EXPECT_EQ(aktuelle, neu);
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(GetBeschreibungAlt("Neu", "anders", aktuelle, anzahl), neu);
    EXPECT_EQ(beschreibungen.GetSize(), vorher + 1);

    // An empty name ends the block without counting.
    EXPECT_EQ(GetBeschreibungAlt("   ", "Text", aktuelle, anzahl), nullptr);
    EXPECT_EQ(aktuelle, nullptr);
    EXPECT_EQ(anzahl, 3);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(SchulTest, DescriptionCopyAndReset)
{
    CBeschreibung& text1 = *m_Schule.text1;
    text1.m_nWert = 7;
    text1.m_nZeiger = 99;
    CBeschreibung kopie;
    kopie.CopyFrom(text1, 0);
    EXPECT_EQ(kopie.m_strName, "Text1");
    EXPECT_EQ(kopie.m_strLangname, "Beschreibung 1");
    EXPECT_EQ(kopie.m_nWert, 7);
    EXPECT_EQ(kopie.m_nZeiger, 99);
    // Reset clears only the description's own fields.
    kopie.Reset();
    EXPECT_EQ(kopie.m_nWert, 0);
    EXPECT_EQ(kopie.m_nZeiger, 0);
    EXPECT_EQ(kopie.m_cArt, '=');
    EXPECT_EQ(kopie.m_strName, "Text1");
}

TEST_F(SchulTest, DescriptionReadFromItsRecord)
{
    const auto beschreibung = fixture::AusSatz<CBeschreibung>('=', "00=  ,Txt,Ein Text");
    EXPECT_EQ(beschreibung->m_cArt, '=');
    EXPECT_EQ(beschreibung->m_strLangname, "Ein Text");
    EXPECT_EQ(TheLeseZustand().m_pBeschreibung, beschreibung.get());
    EXPECT_EQ(TheLeseZustand().m_pListe, &Liste('='));
}

}  // namespace
