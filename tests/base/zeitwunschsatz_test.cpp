#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/ascizeilen.h"
#include "base/tageswerte.h"
#include "base/zeitwunscharray.h"
#include "support/testenv.h"

namespace {

// The records "ZA" and "ZT" as the data file stores them: built, then
// finished as a batch is.
class ZeitwunschSatzTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::SetZeitraster(5, 8); }  // D = 5, P = 40
    void TearDown() override { testenv::SetZeitraster(0, 0); }

    static std::vector<std::string> Gespeichert(CAsciZeilen& zeilen)
    {
        zeilen.FinishLines();
        return std::exchange(zeilen.Zeilen(), {});
    }
};

TEST_F(ZeitwunschSatzTest, TimeRequestLineHoldsOneCharacterPerSlot)
{
    CAsciZeilen zeilen(Codepage::Cp1252);
    CZeitwunschArray leer;
    leer.WriteRecord(zeilen, "ZA");
    EXPECT_TRUE(zeilen.Zeilen().empty());

    CZeitwunschArray werte;
    werte.Set(1, 1);
    werte.Set(2, 2);
    werte.Set(4, 6);
    werte.Set(40, 7);  // a corridor's count
    werte.WriteRecord(zeilen, "ZA");
    ASSERT_EQ(zeilen.Zeilen().size(), 1u);
    EXPECT_EQ(zeilen.Zeilen()[0].substr(0, 8), "ZA ,12 6");
    EXPECT_EQ(Gespeichert(zeilen), std::vector<std::string>{"ZA ,12 6" + std::string(35, ' ') + "7"});

    // Slots beyond the grid's P are not written; an array of zeros leaves a
    // line that is not stored.
    testenv::SetZeitraster(5, 6);
    werte.WriteRecord(zeilen, "ZA");
    CZeitwunschArray nullen;
    nullen.Allocate();
    nullen.WriteRecord(zeilen, "ZA");
    EXPECT_EQ(zeilen.Zeilen().size(), 2u);
    EXPECT_EQ(Gespeichert(zeilen), std::vector<std::string>{"ZA ,12 6"});
}

TEST_F(ZeitwunschSatzTest, DayRulesLineHoldsFreeCountsAndStoredDayCodes)
{
    CAsciZeilen zeilen(Codepage::Cp1252);
    CTagesWerte werte;
    werte.m_Frei[0] = 1U << CTagesWerte::kFreieVormittage | 2U << CTagesWerte::kFreieNachmittage |
                      3U << CTagesWerte::kFreieHalbtage;
    werte.m_Frei[2] = 4U << CTagesWerte::kFreieTage;
    werte.m_Tag[1] = 3U << (CTagesWerte::kVormittag + CTagesWerte::kGespeichert);
    werte.m_Tag[2] = 5U << CTagesWerte::kVormittag;  // in force only: not stored
    werte.m_Tag[3] = (6U << (CTagesWerte::kGanzerTag + CTagesWerte::kGespeichert)) | 1U;
    werte.m_Tag[4] = (1U << (CTagesWerte::kNachmittag + CTagesWerte::kGespeichert));
    werte.m_Tag[6] = 2U << CTagesWerte::kGespeichert;  // beyond D
    werte.WriteRecord(zeilen);
    ASSERT_EQ(zeilen.Zeilen().size(), 1u);
    EXPECT_EQ(zeilen.Zeilen()[0].substr(0, 16), "ZT12 3      4  ,");

    CTagesWerte leer;
    leer.WriteRecord(zeilen);
    EXPECT_EQ(Gespeichert(zeilen), std::vector<std::string>{"ZT12 3      4  ,3,,  6, 1"});
}

}  // namespace
