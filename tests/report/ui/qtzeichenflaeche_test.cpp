#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "base/schrift.h"
#include "base/ui/schriftqt.h"
#include "base/zeichenmittel.h"
#include "report/ui/qtzeichenflaeche.h"

namespace {

// An image of 1 x 1 inch at 100 dots per inch: one pixel per page unit.
QImage Seite()
{
    QImage bild(100, 100, QImage::Format_RGB32);
    bild.setDotsPerMeterX(3937);
    bild.setDotsPerMeterY(3937);
    bild.fill(Qt::white);
    return bild;
}

bool Dunkel(const QImage& bild, int x, int y) { return qGray(bild.pixel(x, y)) < 128; }

TEST(QtZeichenflaeche, PageUnitsGrowUpwardsFromTheOrigin)
{
    QImage bild = Seite();
    {
        QPainter maler(&bild);
        CQtZeichenflaeche flaeche(maler);
        const CStift stift{CStift::Art::Durchgehend, 2, 0};
        flaeche.Linie({10, -20}, {90, -20}, stift);   // 20 units below the top
        flaeche.SetUrsprung({0, -50});
        flaeche.Linie({10, -20}, {90, -20}, stift);   // 50 further down
        flaeche.Fuellen({0, -30, 5, -40}, 0x000000);
    }
    EXPECT_TRUE(Dunkel(bild, 50, 20));
    EXPECT_TRUE(Dunkel(bild, 50, 70));
    EXPECT_FALSE(Dunkel(bild, 50, 45));
    EXPECT_TRUE(Dunkel(bild, 2, 85));
}

TEST(QtZeichenflaeche, MeasuresWithoutADisplayAndDrawsClippedText)
{
    CZeichenMittel mittel;
    mittel.Init(CQtSchriftKontext::Messkontext());
    CSchrift schrift;
    schrift.m_nGroesse = 120;
    schrift.Select(CQtSchriftKontext::Messkontext(), 0);
    EXPECT_GT(schrift.m_nZeichenBreite, 0);
    EXPECT_GT(schrift.m_nZeilenHoehe, 12);  // 12 points are 16.7 page units
    EXPECT_LT(schrift.m_nZeilenHoehe, 30);
    const int kurz = CQtSchriftKontext::Messkontext().TextBreite(schrift, "ab");
    EXPECT_GT(CQtSchriftKontext::Messkontext().TextBreite(schrift, "abab"), kurz);

    QImage bild = Seite();
    {
        QPainter maler(&bild);
        CQtZeichenflaeche flaeche(maler);
        schrift.m_nGroesse = 300;
        schrift.DrawText(flaeche, {0, 0, 100, -50}, "MMMM", 0);
    }
    int dunkelOben = 0;
    int dunkelUnten = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) (y < 50 ? dunkelOben : dunkelUnten) += Dunkel(bild, x, y) ? 1 : 0;
    }
    EXPECT_GT(dunkelOben, 50);
    EXPECT_EQ(dunkelUnten, 0);  // clipped to the rectangle
}

}  // namespace
