#pragma once
// CFensterStammdat: the descriptor of the "Alle Stammdaten" window (type
// code "ME", record letter 'M'). A fresh descriptor places the window at
// 20/200 with the size 750 x 305 and a first pane of 100; fonts, page
// layout and open option as every printing list window's.

#include "document/fenster_druck.h"

class CFensterStammdat : public CListenDruckFenster {
public:
    static constexpr int kStandardX = 20;
    static constexpr int kStandardY = 200;
    static constexpr int kStandardBreite = 750;
    static constexpr int kStandardHoehe = 305;
    static constexpr int kStandardPane = 100;

    CFensterStammdat();
};

// The static descriptor among the program's static descriptors.
// The descriptor the input module put in; null while the plain "ME"
// descriptor stands there.
CFensterStammdat* GetStammdatFenster();
CFensterStammdat& TheStammdatFenster();
