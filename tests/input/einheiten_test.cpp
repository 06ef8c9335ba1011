// The lesson units: the texts of a row's value, its lessons' elements and
// the rows built from the sequences with their values kept by name.

#include <gtest/gtest.h>

#include "input/einheiten.h"
#include "model/unt.h"
#include "support/fixture.h"
#include "support/folgschule.h"
#include "support/koppschule.h"

namespace {

class EinheitenTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheEinheitenStore().Clear();
        SchulTest::TearDown();
    }
};

TEST(EinheitWert, TextsAndParsing)
{
    CEinheitWert wert;
    EXPECT_EQ(wert.RangeText(","), "");
    wert.SetRangeText("1,2", ",");
    EXPECT_EQ(wert.m_nVon, 1);
    EXPECT_EQ(wert.m_nBis, 2);
    EXPECT_EQ(wert.RangeText(","), "1,2");
    wert.SetRangeText("4", ",");
    EXPECT_EQ(wert.m_nVon, 0);
    EXPECT_EQ(wert.m_nBis, 4);

    wert.SetListText("2,3,,4", ",");
    EXPECT_EQ(wert.ListText(","), "3,4");
    wert.m_aZahlen = {1, 3, 4};
    EXPECT_EQ(wert.ListText(";"), "3;4");

    wert.SetNumberText("5");
    EXPECT_EQ(wert.NumberText(), "5");
    wert.SetNumberText("");
    EXPECT_EQ(wert.NumberText(), "0");
}

TEST_F(EinheitenTest, RowsPerSequenceWithElementTextsAndStoredValues)
{
    const auto& s = m_Schule;
    CUnt& u1 = koppschule::NeuerUnt(1, {{.fa = s.de, .klassen = {s.k1a}, .le = s.hugo}});
    CUnt& u2 = koppschule::NeuerUnt(2, {{.fa = s.de, .klassen = {s.k1b, s.k1a}, .le = s.maier}});
    CUnt& u3 = koppschule::NeuerUnt(3, {{.fa = s.ma, .klassen = {s.k2a}, .le = s.hugo}});
    u3.m_nFlags2 |= CUnt::kGeloescht;
    folgschule::NeueFolge("B1", '2', {&u1, &u2, &u3, &u1});
    folgschule::NeueFolge("B2", '1', {});

    CEinheitenListe liste;
    liste.Build(CEinheitenListe::kFolgen);
    ASSERT_EQ(liste.Zeilen().size(), 2U);
    const CEinheit& b1 = *liste.Zeilen()[0];
    EXPECT_EQ(b1.GetName(), "B1");
    EXPECT_EQ(b1.LessonNumbersText(","), "1,2");
    EXPECT_EQ(b1.SubjectsText(","), "DE,MA");
    EXPECT_EQ(b1.ClassesText(","), "1a,1b,2a");
    EXPECT_EQ(b1.TeachersText(","), "Hugo,Maier");
    EXPECT_EQ(b1.FirstLesson(), &u1);
    EXPECT_EQ(liste.Zeilen()[1]->FirstLesson(), nullptr);

    // A value set in a row survives building the rows again; a name with
    // two stored values gives two rows.
    b1.Wert().SetRangeText("1,2", ",");
    TheEinheitenStore().Neu("B2");
    liste.Build(CEinheitenListe::kFolgen);
    ASSERT_EQ(liste.Zeilen().size(), 3U);
    EXPECT_EQ(liste.Zeilen()[0]->Wert().RangeText(","), "1,2");
    EXPECT_EQ(liste.Zeilen()[2]->GetName(), "B2");
    liste.Remove(CEinheitenListe::kAlle);
    EXPECT_TRUE(liste.Zeilen().empty());
}

}  // namespace
