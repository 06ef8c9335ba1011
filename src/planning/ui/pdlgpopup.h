#pragma once
// The planning popup menu "Pdlg-PopUp" as a menu of the interface: the
// items the window keeps, each with its language text, enabled and checked
// state; the chosen command goes back to the caller.

#include <functional>

#include "planning/planbefehlstatus.h"

class QMenu;

// Fills the menu (emptied first) from the command states; choosing an item
// calls `ausfuehren` with its command number.
void PDlgPopupFuellen(QMenu& menu, const CPDlgBefehlsLage& lage, const std::function<void(int)>& ausfuehren);
