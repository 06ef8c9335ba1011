#pragma once
// The copy command of a drawn timetable: the whole timetable (not only the
// part the window shows) is drawn into a picture of its full size on a
// white ground, and the picture goes to the clipboard together with the
// timetable's text (report/stpkopietext.h) as plain text. The timetable
// view sets its layout to the whole timetable at full range and scale, and
// back, around the call.

#include <QImage>
#include <QSize>

#include <functional>
#include <string>

class QPainter;

// The picture of the size with the drawing on white.
[[nodiscard]] QImage StpBild(QSize groesse, const std::function<void(QPainter&)>& zeichnen);
// Empties the clipboard and puts the picture and the text on it.
void CopyStpAsBitmap(QSize groesse, const std::function<void(QPainter&)>& zeichnen, const std::string& text);
