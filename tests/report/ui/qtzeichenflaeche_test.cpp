#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <QColor>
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

// A bitmap file of 2 x 2 red pixels (24 bits, rows padded to 4 bytes).
std::vector<std::uint8_t> RoteBitmap()
{
    std::vector<std::uint8_t> d(54 + 16, 0);
    const auto setzen = [&d](std::size_t offset, int wert, int bytes) {
        for (int i = 0; i < bytes; ++i) d[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(wert >> (8 * i));
    };
    d[0] = 'B';
    d[1] = 'M';
    setzen(2, static_cast<int>(d.size()), 4);
    setzen(10, 54, 4);
    setzen(14, 40, 4);
    setzen(18, 2, 4);
    setzen(22, 2, 4);
    setzen(26, 1, 2);
    setzen(28, 24, 2);
    setzen(34, 16, 4);
    for (const std::size_t zeile : {54U, 62U}) {
        for (std::size_t i = 0; i < 2; ++i) d[zeile + 3 * i + 2] = 0xFF;  // blue, green 0, red 255
    }
    return d;
}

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

// A picture fills its rectangle (page units, y growing upwards); bytes that
// are no bitmap draw nothing.
TEST(QtZeichenflaeche, APictureIsStretchedIntoItsRectangle)
{
    QImage bild = Seite();
    {
        QPainter maler(&bild);
        CQtZeichenflaeche flaeche(maler);
        flaeche.Bild({20, -20, 60, -60}, RoteBitmap());
        flaeche.Bild({70, -70, 90, -90}, {'B', 'M', 0, 0});
    }
    EXPECT_EQ(QColor(bild.pixel(40, 40)), QColor(Qt::red));
    EXPECT_EQ(QColor(bild.pixel(21, 58)), QColor(Qt::red));
    EXPECT_EQ(QColor(bild.pixel(10, 10)), QColor(Qt::white));
    EXPECT_EQ(QColor(bild.pixel(80, 80)), QColor(Qt::white));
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
