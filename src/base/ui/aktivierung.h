#pragma once
// A pane's activation: the focus enters the pane (or a widget inside it)
// from outside. Views refresh what changed elsewhere at that moment.

#include <functional>

class QWidget;

// Runs `aktiv` whenever the focus enters the pane; the connection lives as
// long as the pane.
void BeiAktivierung(QWidget& pane, std::function<void()> aktiv);
