#include <gtest/gtest.h>

#include "report/liste.h"

using namespace liste;

TEST(ListeKennung, BandUndZelle)
{
    EXPECT_EQ(BandKennung(3, 0, kArtTitel), 3001);
    EXPECT_EQ(BandKennung(0, 1, kArtZeilenGruppe), 13);
    EXPECT_EQ(ZellKennung(3001, 4), 3001004);
    EXPECT_EQ(ZellKennung(BandKennung(2, 0, kArtRumpf), 5), 2002005);
    EXPECT_EQ(TeilVonBand(2013), 2);
    EXPECT_EQ(IndexVonBand(2013), 1);
    EXPECT_EQ(ArtVonBand(2013), 3);
    EXPECT_EQ(BandVonZelle(3001004), 3001);
    EXPECT_EQ(IndexVonZelle(3001004), 4);
}
