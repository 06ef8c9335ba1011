// The copied timetable: a picture of the whole timetable on white and the
// timetable's text beside it on the clipboard.
#include "report/ui/stpkopie.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>

#include "report/stpkopietext.h"

namespace {

TEST(StpKopie, WholeTimetableOnWhiteWithItsTextOnTheClipboard)
{
    // A timetable larger than any window shows, with one cell drawn.
    const QSize ganz(2400, 1800);
    const auto zeichnen = [](QPainter& maler) { maler.fillRect(QRect(10, 10, 5, 5), Qt::black); };
    const std::string text = StpKopierText("1a - Klassenplan", {{"Fächer", {{"D", "Deutsch", "", "4"}, {"M", "Mathe", "", "5"}}}});
    EXPECT_EQ(text, "1a - Klassenplan\n\nFächer\tD\tDeutsch\t\t4\n\tM\tMathe\t\t5\n");
    EXPECT_EQ(StpKopierText("Titel", {}), "Titel\n");

    CopyStpAsBitmap(ganz, zeichnen, text);
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    ASSERT_NE(daten, nullptr);
    ASSERT_TRUE(daten->hasImage());
    const auto bild = qvariant_cast<QImage>(daten->imageData());
    EXPECT_EQ(bild.size(), ganz);
    EXPECT_EQ(bild.pixelColor(2000, 1500), QColor(Qt::white));
    EXPECT_EQ(bild.pixelColor(12, 12), QColor(Qt::black));
    EXPECT_EQ(daten->text().toStdString(), text);
}

}  // namespace
