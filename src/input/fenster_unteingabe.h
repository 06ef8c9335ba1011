#pragma once
// CFensterUnteingabe: the descriptor of the window of fixed lessons
// "Fixierter Unterricht" (type code "UE", record letter 'u'). A fresh
// descriptor places the window at 50/50 with the size 750 x 500 and a first
// pane of 350; fonts and page layout as every printing list window's. The
// main-frame commands choose its mode before they open it.

#include "document/fenster_druck.h"

class CFensterUnteingabe : public CListenDruckFenster {
public:
    static constexpr int kStandardX = 50;
    static constexpr int kStandardY = 50;
    static constexpr int kStandardBreite = 750;
    static constexpr int kStandardHoehe = 500;
    static constexpr int kStandardPane = 350;

    CFensterUnteingabe();

    void Grundstellung() override;

    // 0 input mode (fixed one-day lessons), 1 display mode (every fixing).
    int m_bAnzeige = 0;
};

// The static descriptor among the program's static descriptors.
// The descriptor the input module put in; null while the plain "UE"
// descriptor stands there.
CFensterUnteingabe* GetUnteingabeFenster();
CFensterUnteingabe& TheUnteingabeFenster();
