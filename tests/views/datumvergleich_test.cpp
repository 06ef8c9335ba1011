#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/gridkern.h"
#include "support/testenv.h"
#include "views/datumvergleich.h"

namespace {

class DatumVergleichTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::SetSchuljahr(20230901, 20240731); }
    void TearDown() override { testenv::SetSchuljahr(0, 0); }
};

TEST_F(DatumVergleichTest, CompletesDayMonthAndTakesTheYearFromTheSchoolYear)
{
    struct Fall {
        const char* text;
        const char* datum;
    };
    const std::vector<Fall> faelle = {
        {"3.9", "20230903"},        // from the start month on: the start year
        {"31.12.", "20231231"},
        {"1.8", "20240801"},        // before the start month: the following year
        {"05.02.2022", "20220205"}, // a four-digit year is kept
        {"5.2.22", ""},             // other year forms are no date
        {"123.4", ""},
        {"x.4", ""},
        {"", ""},
        {"12", ""},
    };
    for (const auto& fall : faelle) EXPECT_EQ(ParseDatumText(fall.text), fall.datum) << fall.text;
}

TEST_F(DatumVergleichTest, DateColumnsSortByDayNotByText)
{
    EXPECT_GT(VergleicheDatumText("10.10.", "9.9."), 0);  // as text it would be the other way round
    EXPECT_GT(VergleicheDatumText("5.1.", "20.12."), 0);  // January belongs to the next calendar year
    EXPECT_EQ(VergleicheDatumText("1.9", "01.09.2023"), 0);
    EXPECT_LT(VergleicheDatumText("", "1.9."), 0);        // no date comes first

    CGridKern g;
    g.SetCols(2);
    g.SetRows(4);
    const std::vector<std::string> ein = {"20.12.", "5.1.", "10.9."};
    for (int i = 0; i < 3; ++i) g.SetTextMatrix(i + 1, 1, ein[static_cast<std::size_t>(i)]);
    g.SetEigenerVergleich([](int, std::string_view a, std::string_view b) { return VergleicheDatumText(a, b); });
    g.Select(1, 1);
    g.SetSort(grid::kSortEigen);
    EXPECT_EQ(g.GetTextMatrix(1, 1), "10.9.");
    EXPECT_EQ(g.GetTextMatrix(2, 1), "20.12.");
    EXPECT_EQ(g.GetTextMatrix(3, 1), "5.1.");
}

}  // namespace
