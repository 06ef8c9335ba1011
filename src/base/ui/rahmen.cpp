#include "base/ui/rahmen.h"

#include <QPainter>
#include <QPoint>

void DrawFrame(int left, int top, int right, int bottom, QPainter& dc)
{
    const QPoint ecken[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    dc.drawPolyline(ecken, 5);
}
