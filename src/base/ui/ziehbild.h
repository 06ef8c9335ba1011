#pragma once
// The drag picture of the current drag: a text or a copy of a screen
// rectangle, shown at the pointer plus the drag's offset while the drag
// runs inside the program.

#include <functional>

#include <QPixmap>
#include <QPoint>
#include <QString>

class CDragInfo;
class QPainter;
class QWidget;

// The picture of the drag's text (black on white, white transparent).
void CreateTextImage(CDragInfo& zug, const QString& text);
// A picture of the rectangle's size to draw into; FinishRectImage makes it
// the drag picture.
QPainter* CreateRectImage(CDragInfo& zug, const QRect& rechteck);
void FinishRectImage(CDragInfo& zug);
// The picture as it is (null pixmap without one).
QPixmap ZiehBildPixmap(const CDragInfo& zug);
// Shows the picture at x, y plus the offset (screen coordinates), moves it
// and takes it away.
void BeginImage(CDragInfo& zug, int x, int y);
void BeginImageAtPointer(CDragInfo& zug);
void MoveImage(CDragInfo& zug, int x, int y);
void EndDragImage(CDragInfo& zug);
// The picture window while it is shown (for tests), else null.
QWidget* ZiehBildFenster(const CDragInfo& zug);

// The source of a drag that leaves through the system's drag and drop: a
// delay other than 0 becomes the program's drag-start delay; the callback
// set once for all sources is told when a drag really begins.
class CDropSource final {
public:
    CDropSource(int wert, int verzoegerungMs);
    static void SetBeginCallback(std::function<void()> rueckruf);
    // The drag has begun (the pointer moved far enough or the delay passed).
    static void Beginnt();
    [[nodiscard]] int GetWert() const { return m_nWert; }

private:
    int m_nWert;
};
