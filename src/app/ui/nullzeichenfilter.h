#pragma once
// Line edits refuse a text with a NUL character at input (a paste or a
// drop): the edit is taken back and message 10276 says why, as the grids
// do for a typed cell. A NUL would be cut by the database or the file
// without a word. One filter on the application serves every line edit of
// the program's dialogs and windows; the main window owns it.

#include <QObject>

class CNullzeichenFilter final : public QObject {
public:
    // Installed on the application; goes with its owner.
    explicit CNullzeichenFilter(QObject& besitzer);

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};
