#pragma once
// The main window's menu as a user goes through it: each popup on the way
// to an item is opened (its items enabled, labelled and filled as they
// show), then the item is chosen.

#include <functional>

class CMainFrame;
class QAction;

// The menu item that runs the command; null when no menu holds it.
QAction* MenueEintrag(CMainFrame& frame, int befehl);
// The first menu item the test accepts, in menu order; null when none does.
QAction* MenueEintrag(CMainFrame& frame, const std::function<bool(const QAction&)>& passt);
// Chooses the item of the command; false when the menu has none or it is
// greyed (then nothing runs).
bool MenueWaehlen(CMainFrame& frame, int befehl);
bool MenueWaehlen(QAction* eintrag);
