#pragma once
// The pictures of the toolbar buttons: the style's standard icons where
// one fits the command, else a small drawn tile with the first letters of
// the button's text in a colour of its own.

#include <QIcon>

[[nodiscard]] QIcon ButtonBild(int befehl);
