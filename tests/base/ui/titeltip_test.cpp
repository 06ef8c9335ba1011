// The title tip, the picture menu and the drag picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "base/ui/titeltip.h"
#include "base/ui/ziehbild.h"
#include "base/ziehinfo.h"

namespace {

class CKlickZiel final : public QWidget {
public:
    void mousePressEvent(QMouseEvent* event) override { klick = event->position().toPoint(); }
    QPoint klick{-1, -1};
};

TEST(TitleTip, ShowsOnceAndPassesClicksOn)
{
    CKlickZiel eltern;
    eltern.setGeometry(100, 100, 300, 200);
    eltern.show();
    eltern.setFocus();
    QApplication::setActiveWindow(&eltern);
    CTitleTip tip(&eltern);
    tip.Show(QRect(10, 10, 80, 20), "Ein langer Zellentext", QPoint(2, 0), 0);
    ASSERT_TRUE(tip.isVisible());
    tip.Show(QRect(10, 10, 80, 20), "anderer", QPoint(2, 0), 0);
    EXPECT_EQ(tip.Text(), " Ein langer Zellentext ");  // the first text stays

    const QPoint global = tip.mapToGlobal(QPoint(5, 5));
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&tip, &druck);
    QApplication::processEvents();
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(eltern.klick, eltern.mapFromGlobal(global));  // in the cell's window coordinates
    tip.Hide();

    CTitleTip leer(&eltern);
    leer.Show(QRect(), "x", QPoint(), 0);
    EXPECT_FALSE(leer.isVisible());
}

TEST(FarbMenu, ItemsAndLastIndex)
{
    QPixmap bild(16, 16);
    bild.fill(Qt::red);
    CFarbMenu menu;
    menu.Create({30001, 30002, 30001}, {8011, 9001, 9002}, {&bild, &bild, &bild});
    ASSERT_EQ(menu.Menu().actions().size(), 3);
    EXPECT_EQ(menu.Menu().actions()[0]->text(), "Rückgängig");
    EXPECT_EQ(menu.FindIndex(30001), 2);
    EXPECT_EQ(menu.FindIndex(1), -1);
}

TEST(ZiehBild, TextAndRectanglePictures)
{
    CDragInfo* zug = StartDrag(1, nullptr);
    CreateTextImage(*zug, "5a,5b");
    EXPECT_FALSE(ZiehBildPixmap(*zug).isNull());
    BeginImage(*zug, 200, 100);
    ASSERT_NE(ZiehBildFenster(*zug), nullptr);
    EXPECT_EQ(ZiehBildFenster(*zug)->pos(), QPoint(210, 105));
    MoveImage(*zug, 300, 100);
    EXPECT_EQ(ZiehBildFenster(*zug)->pos(), QPoint(310, 105));
    EndDragImage(*zug);
    EXPECT_EQ(ZiehBildFenster(*zug), nullptr);

    QPainter* dc = CreateRectImage(*zug, QRect(0, 0, 30, 20));
    dc->fillRect(0, 0, 10, 10, Qt::blue);
    FinishRectImage(*zug);
    EXPECT_EQ(ZiehBildPixmap(*zug).size(), QSize(30, 20));
    StartDrag(2, nullptr);  // the old drag and its picture go
    EXPECT_TRUE(ZiehBildPixmap(*GetCurrentDrag()).isNull());
    EndDrag();
}

}  // namespace

namespace {

TEST(ZiehBild, DropSourceDelayAndBeginCallback)
{
    int begonnen = 0;
    CDropSource::SetBeginCallback([&begonnen] { ++begonnen; });
    const CDropSource quelle(7, 350);
    EXPECT_EQ(QApplication::startDragTime(), 350);
    CDropSource::Beginnt();
    EXPECT_EQ(begonnen, 1);
    CDropSource::SetBeginCallback({});
}

}  // namespace
