#pragma once
// F1 in the element form or one of its pages: the control that has the
// focus in the window (its id is its object name) chooses the help topic,
// which becomes the application's current one.

#include <functional>

class QKeyEvent;
class QWidget;

// True when the key was F1 and the topic was taken.
bool ErfHilfeTaste(const QWidget& fenster, const QKeyEvent& taste, const std::function<int(int control)>& thema);
