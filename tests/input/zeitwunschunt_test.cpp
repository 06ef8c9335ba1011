// The requests of a lesson's elements combined, and the detail pane's rows.

#include <gtest/gtest.h>

#include "input/zeitwunschregeln.h"
#include "input/zeitwunschunt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "support/fixture.h"
#include "support/koppschule.h"

namespace {

class ZeitwunschUnt : public SchulTest {
protected:
    void TearDown() override
    {
        TheUntListe().DeleteAll();
        SchulTest::TearDown();
    }
};

}  // namespace

TEST_F(ZeitwunschUnt, TheLowestCodeOfTheElementsAndTheLessonWins)
{
    const CZwRaster raster = CZwRaster::Aus(TheZeitraster());
    const int s = raster.GetSlots();
    CUnt& unt = koppschule::NeuerUnt(7, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101},
                                         {m_Schule.ma, {m_Schule.k1b}, m_Schule.maier, nullptr, m_Schule.r102}});
    ZwSetCode(m_Schule.hugo->m_Zeitwunsch, 1, 3, s);
    ZwSetCode(m_Schule.k1a->m_Zeitwunsch, 1, 1, s);
    ZwSetCode(m_Schule.r101->m_Zeitwunsch, 2, 1, s);
    ZwSetCode(m_Schule.ma->m_Zeitwunsch, 4, 4, s);
    ZwSetCode(unt.m_Zeitwunsch, 2, 5, s);
    ZwSetCode(unt.m_Zeitwunsch, 3, 6, s);
    CZeitwunschArray kombi = ZwKombiniereUnt(unt, false, s);
    EXPECT_EQ(kombi.Get(1), 1);
    EXPECT_EQ(kombi.Get(2), 1);
    EXPECT_EQ(kombi.Get(3), 6);
    EXPECT_EQ(kombi.Get(4), 4);
    kombi = ZwKombiniereUnt(unt, true, s);  // without rooms
    EXPECT_EQ(kombi.Get(2), 5);

    ZwSetTagCode(m_Schule.k1a->m_TagesWerte, 2, 'T', 3);
    ZwSetTagCode(m_Schule.maier->m_TagesWerte, 2, 'T', 2);
    EXPECT_EQ(ZwTagCode(ZwKombiniereUntTage(unt, raster.tage), 2, 'T'), 2);

    // The detail pane: two teachers, two classes, two subjects, two room
    // rows (the second line has no planned room), the lesson last.
    const std::vector<SZwLupenZeile> zeilen = ZwLupenZeilen(unt, 1, raster);
    ASSERT_EQ(zeilen.size(), 9U);
    EXPECT_EQ(zeilen[0].name, "Hugo");
    EXPECT_EQ(zeilen[0].text, 1052);
    EXPECT_EQ(zeilen[0].perioden[1], 3);
    EXPECT_EQ(zeilen[0].tag, 0);
    EXPECT_EQ(zeilen[2].name, "1a");
    EXPECT_EQ(zeilen[6].name, "R101");
    EXPECT_EQ(zeilen[6].perioden[2], 1);
    EXPECT_EQ(zeilen[6].tag, -1);  // rooms have no day requests
    EXPECT_TRUE(zeilen[7].leer);
    EXPECT_EQ(zeilen[8].text, 6024);
    EXPECT_EQ(zeilen[8].name, "7");
    EXPECT_EQ(zeilen[8].perioden[3], 6);
}
