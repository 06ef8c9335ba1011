// Brace-field texts and the lesson's user fields.

#include <gtest/gtest.h>

#include <string>

#include "base/land.h"
#include "model/bundesland.h"
#include "model/klammerfeld.h"
#include "model/untuserfelder.h"

namespace {

class KlammerFeldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_strLand = GetLandKz();
        m_strBundesland = GetBundeslandKz();
        Land("DE", "BAWU");
    }
    void TearDown() override { Land(m_strLand, m_strBundesland); }
    static void Land(const std::string& land, const std::string& bundesland)
    {
        SetLandKz(land);
        SetBundeslandKz(bundesland);
    }
    std::string m_strLand;
    std::string m_strBundesland;
};

TEST_F(KlammerFeldTest, AppendedValuesAndTheirBoundaries)
{
    std::string text;
    AddKlammerFeld(text, "A");
    AddKlammerFeld(text, "B,C");
    AddKlammerFeld(text, "D");
    EXPECT_EQ(text, "A{B;C{D{");
    EXPECT_EQ(GetKlammerFeld(text, 1), "B;C");
    EXPECT_EQ(GetKlammerFeld(text, 2), "D");
    EXPECT_EQ(GetKlammerFeld(text, 3), "");  // the third '{' ends the text
    EXPECT_EQ(GetKlammerFeld(text, 0), "B;C");
    // A '{' in the first character is no boundary.
    EXPECT_EQ(GetKlammerFeld("{x{y", 1), "y");
    std::string zahlen;
    AddKlammerFeldInt(zahlen, 7);
    AddKlammerFeldInt(zahlen, 42);
    EXPECT_EQ(GetKlammerFeldInt(zahlen, 1), 42);
    EXPECT_EQ(GetKlammerFeldInt(zahlen, 2), 0);
}

TEST_F(KlammerFeldTest, SetReplacesOneValueOrExtendsTheText)
{
    std::string text = "X{a{b{";
    SetKlammerFeld(text, 1, "neu");
    EXPECT_EQ(text, "X{neu{b{");
    std::string leer;
    SetKlammerFeld(leer, 2, "w");
    EXPECT_EQ(leer, "DEBAWU  {{w{");
    Land("DE", "");
    std::string kurz;
    SetKlammerFeld(kurz, 1, "v");
    EXPECT_EQ(kurz, "    DE  {v{");
    std::string ende = "X{a";
    SetKlammerFeld(ende, 1, "z");
    EXPECT_EQ(ende, "X{z{");
}

TEST_F(KlammerFeldTest, UserFieldsBelongToTheirCountryAndState)
{
    Land("AT", "W");
    CUntUserFelder felder;
    SetUserFeld(felder, 2, "zwei", true);
    SetUserFeld(felder, 3, "drei", true);
    EXPECT_EQ(felder.m_strSchluessel, "AT*");
    Land("AT", "T");
    EXPECT_EQ(GetUserFeld(felder, 2), "zwei");  // any Austrian state
    SetUserFeld(felder, 2, "", true);
    EXPECT_EQ(GetUserFeld(felder, 2), "zwei");  // an empty text never clears
    Land("DE", "BAY");
    EXPECT_EQ(GetUserFeld(felder, 2), "");
    SetUserFeld(felder, 1, "eins", true);
    EXPECT_EQ(felder.m_strSchluessel, "DEBAY");
    EXPECT_EQ(GetUserFeld(felder, 1), "eins");
    EXPECT_EQ(GetUserFeld(felder, 3), "");  // the others were emptied
    CUntUserFelder kopie = felder;
    EXPECT_TRUE(IsEqualUserFelder(&felder, &kopie));
    EXPECT_TRUE(IsEqualUserFelder(nullptr, nullptr));
    EXPECT_FALSE(IsEqualUserFelder(&felder, nullptr));
    EXPECT_EQ(UserFelderSchluessel("CH", ""), "CH*");
}

}  // namespace
