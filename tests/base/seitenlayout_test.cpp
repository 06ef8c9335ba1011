#include "base/seitenlayout.h"

#include <gtest/gtest.h>

#include "base/ascizeilen.h"

namespace {

// An A4 page at 100 pixels per inch: 210 x 297 mm, 827 x 1169 pixels.
CGeraetMasse A4(int orientierung = -1)
{
    return {210, 297, 827, 1169, orientierung};
}

TEST(SeitenLayout, DefaultRecordIsSixteenCharactersAndReadsBack)
{
    const CSeitenLayout standard;
    EXPECT_EQ(standard.RecordText(), "DR 10 10 20 10  ");

    CSeitenLayout gelesen;
    gelesen.SetRaender(1, 2, 3, 4);
    gelesen.SetOrientierung(1);
    gelesen.ReadRecord(standard.RecordText());
    EXPECT_EQ(gelesen.RecordText(), standard.RecordText());
    EXPECT_EQ(gelesen.GetRandLinks(), 20);
    EXPECT_FALSE(gelesen.IsQuerformat());
}

TEST(SeitenLayout, RecordFieldsLandscapeZeroAndClamping)
{
    CSeitenLayout layout;
    layout.SetOrientierung(CSeitenLayout::kQuerformat);
    layout.SetRaender(0, 5, 99, 12);
    layout.SetExtra(1);
    EXPECT_EQ(layout.RecordText(), "DR15  12    99 1");

    CSeitenLayout gelesen;
    gelesen.ReadRecord(layout.RecordText());
    EXPECT_TRUE(gelesen.IsQuerformat());
    EXPECT_EQ(gelesen.GetRandOben(), 5);
    EXPECT_EQ(gelesen.GetRandUnten(), 12);
    EXPECT_EQ(gelesen.GetRandLinks(), 0);
    EXPECT_EQ(gelesen.GetRandRechts(), 99);
    EXPECT_EQ(gelesen.GetExtra(), 1);

    // Out-of-range and unreadable fields, and a short line.
    gelesen.ReadRecord("DR7123xx -5");
    EXPECT_EQ(gelesen.GetOrientierung(), 1);
    EXPECT_EQ(gelesen.GetRandOben(), 99);
    EXPECT_EQ(gelesen.GetRandUnten(), 0);
    EXPECT_EQ(gelesen.GetRandLinks(), 0);
    EXPECT_EQ(gelesen.GetRandRechts(), 0);
    EXPECT_EQ(gelesen.GetExtra(), 0);
}

TEST(SeitenLayout, RecordGoesIntoTheFileLines)
{
    CAsciZeilen zeilen;
    CSeitenLayout().WriteRecord(zeilen);
    ASSERT_EQ(zeilen.Zeilen().size(), 1U);
    EXPECT_EQ(zeilen.Zeilen()[0].substr(0, 15), "DR 10 10 20 10 ");
}

TEST(SeitenLayout, SettingsTextRoundTrip)
{
    CSeitenLayout layout;
    EXPECT_EQ(layout.ToString(), "10,0,10,20,0,10,0,0,1,1,");
    layout.SetRaender(15, 7, 8, 9);
    layout.SetOrientierung(1);
    layout.CalcPage(A4(1));
    const std::string text = layout.ToString();

    CSeitenLayout gelesen;
    gelesen.FromString(text);
    EXPECT_EQ(gelesen.ToString(), text);
    EXPECT_EQ(gelesen.GetRandLinks(), 15);
    EXPECT_TRUE(gelesen.IsQuerformat());

    gelesen.FromString("");
    EXPECT_EQ(gelesen.ToString(), CSeitenLayout().ToString());
    gelesen.FromString("5,0,6,");
    EXPECT_EQ(gelesen.GetRandOben(), 5);
    EXPECT_EQ(gelesen.GetRandUnten(), 6);
    EXPECT_EQ(gelesen.GetRandLinks(), 20);
}

TEST(SeitenLayout, PrintableRectangleFromMargins)
{
    CSeitenLayout layout;  // 10, 10, 20, 10 mm
    layout.CalcPage(A4());
    // 827 px = 210 mm = 827 units; left border 19 mm = 74 px.
    const CRect& geraet = layout.GetGeraetRect();
    EXPECT_EQ(geraet.left, 19 * 827 / 210);
    EXPECT_EQ(geraet.top, 9 * 1169 / 297);
    EXPECT_EQ(geraet.right, 827 - 9 * 827 / 210);
    EXPECT_EQ(geraet.bottom, 1169 - 9 * 1169 / 297);
    const CRect& seite = layout.GetSeitenRect();
    EXPECT_NEAR(seite.left, 74, 1);
    EXPECT_LT(seite.top, 0);
    EXPECT_GT(layout.GetSeitenBreite(), 0);
    EXPECT_LT(layout.GetSeitenHoehe(), 0);
    // About 210 - 28 mm across (the 1 mm border lies outside) and 297 - 18 mm down, in 0.01 inch.
    EXPECT_NEAR(layout.GetSeitenBreite(), (210 - 28) * 1000 / 254, 3);
    EXPECT_NEAR(layout.GetSeitenHoehe(), -(297 - 18) * 1000 / 254, 3);
    EXPECT_NEAR(layout.GetOffsetLinks(), 19 * 1000 / 254, 2);
    EXPECT_NEAR(layout.GetOffsetOben(), -9 * 1000 / 254, 2);
}

TEST(SeitenLayout, ZeroMarginPrintsAsOneMillimetre)
{
    CSeitenLayout layout;
    layout.SetRaender(0, 0, 0, 0);
    layout.CalcPage(A4());
    EXPECT_EQ(layout.GetRandLinks(), 1);
    EXPECT_EQ(layout.GetRandUnten(), 1);
    EXPECT_EQ(layout.GetGeraetRect(), (CRect{0, 0, 827, 1169}));
}

TEST(SeitenLayout, OrientationOfThePrinterSwapsThePage)
{
    CSeitenLayout quer;
    quer.SetOrientierung(CSeitenLayout::kQuerformat);
    quer.CalcPage(A4(0));  // the printer still reports portrait
    EXPECT_GT(quer.GetSeitenBreite(), -quer.GetSeitenHoehe());
    CSeitenLayout hoch;
    hoch.CalcPage(A4(0));
    EXPECT_LT(hoch.GetSeitenBreite(), -hoch.GetSeitenHoehe());
}

TEST(SeitenLayout, OriginsAreOffsetsInPageUnits)
{
    CSeitenLayout layout;
    layout.CalcPage(A4());
    layout.SetOrigin(10, -20);
    EXPECT_EQ(layout.GetUrsprung(), (CPoint{layout.GetOffsetLinks() + 10, layout.GetOffsetOben() - 20}));
    EXPECT_EQ(layout.GetBasisUrsprung(), layout.GetUrsprung());
    layout.MoveOrigin(100, 0);
    EXPECT_EQ(layout.GetUrsprung().x, layout.GetBasisUrsprung().x + 100);
    // 100 units = 1 inch = about 100 pixels on this device; y turns downwards.
    const CPoint geraet = layout.ZuGeraet({100, -100});
    EXPECT_NEAR(geraet.x, 100, 1);
    EXPECT_NEAR(geraet.y, 100, 1);
    EXPECT_EQ(layout.ZuSeite(geraet), (CPoint{100, -100}));
}

TEST(SeitenLayout, DrawingOriginMovesFromCurrentAndReturnsToBase)
{
    CSeitenLayout layout;
    layout.CalcPage(A4());
    layout.SetOrigin(10, -20);
    layout.MoveOrigin(100, -50);
    const CPoint aktuell = layout.GetUrsprung();
    EXPECT_EQ(layout.GetZeichenUrsprung(), aktuell);
    layout.MoveOriginFromCurrent(5, -7);
    EXPECT_EQ(layout.GetZeichenUrsprung(), (CPoint{aktuell.x + 5, aktuell.y - 7}));
    EXPECT_EQ(layout.GetUrsprung(), aktuell);  // the current origin stays
    EXPECT_EQ(layout.RestoreOrigin(), layout.BaseOriginGeraet());
    EXPECT_EQ(layout.GetZeichenUrsprung(), layout.GetBasisUrsprung());
}

}  // namespace
