#pragma once
// What the input forms measure when they fit their window: the frame the
// form stands in and the room a grid's shown rows and columns need.

#include <QSize>

class CGridKern;
class QMdiSubWindow;
class QWidget;

// The frame of the window the form is in; null outside a frame.
[[nodiscard]] QMdiSubWindow* ErfRahmen(const QWidget& form);
// The room the grid's shown columns and rows need, in pixels.
[[nodiscard]] QSize GridInhalt(const CGridKern& gitter);
