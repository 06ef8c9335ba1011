#pragma once
// The keyboard shortcuts of the main window: the keys the menus show after
// their texts ("Strg+S", ...) and the keys of the data windows' commands
// (Ctrl+Ins, Shift+Del, Shift+Ins, F6, ...). A key runs its command as the
// menu would: only while the command is enabled. Edit fields that take a
// key themselves (copy and paste in a text field) keep it.

#include <functional>

class QMdiSubWindow;
class QWidget;

struct STastenKuerzel {
    int befehl;
    const char* taste;  // in QKeySequence's portable form
    // The command has no update rule (the pane keys): the key runs it and
    // the window that takes it decides.
    bool ohneFreigabe = false;
};

// Binds each shortcut to the window; `gewaehlt` receives the shortcut's row
// when its key is pressed.
void TastenKuerzelAnlegen(QWidget& fenster, const std::function<void(const STastenKuerzel&)>& gewaehlt);

// A child window's system menu binds keys of its own (Ctrl+W closes it);
// those the main window binds are taken off it, so that they run the
// program's commands.
void TastenKuerzelVorrang(QMdiSubWindow& fenster);
