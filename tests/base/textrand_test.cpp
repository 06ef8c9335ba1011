#include <gtest/gtest.h>

#include <string>

#include "base/textrand.h"

// Blanks are found sixteen bytes at a time: every length of text and of
// the blanks behind it around a block gives the text's length; other white
// space and a blank inside the text stay.
TEST(TextRand, LengthWithoutTrailingBlanksAtEveryBlockBoundary)
{
    for (std::size_t text = 0; text <= 40; ++text) {
        for (std::size_t blanks = 0; blanks <= 40; ++blanks) {
            std::string zeile(text, 'x');
            if (text >= 3) zeile[text / 2] = ' ';
            zeile.append(blanks, ' ');
            EXPECT_EQ(LaengeOhneBlanksAmEnde(zeile), text) << text << " " << blanks;
        }
    }
    EXPECT_EQ(LaengeOhneBlanksAmEnde(std::string(17, ' ') + "\t" + std::string(20, ' ')), 18u);
    EXPECT_EQ(LaengeOhneBlanksAmEnde("\xA0" + std::string(15, ' ')), 1u);
}
