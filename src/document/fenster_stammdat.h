#pragma once
// CFensterStammdat: the descriptor of the "Alle Stammdaten" window (type
// code "ME", record letter 'M'). A fresh descriptor places the window at
// 20/200 with the size 750 x 305 and a first pane of 100; its print font has
// 10 points. Behind its main "0D" record it writes its second font and its
// print font ("Ft", "Ft") and its page layout ("DR"); the window prints
// with the print font and the page layout. The open option is handed to
// the grid when the window opens.

#include <cstdint>

#include "document/fenster_druck.h"

class CFensterStammdat : public CDruckFenster {
public:
    static constexpr int kStandardX = 20;
    static constexpr int kStandardY = 200;
    static constexpr int kStandardBreite = 750;
    static constexpr int kStandardHoehe = 305;
    static constexpr int kStandardPane = 100;
    static constexpr std::int16_t kDruckSchriftGroesse = 100;  // tenths of a point

    CFensterStammdat();

    // Stores the option, then opens or activates the window.
    void Open(int option) override;
    void Grundstellung() override;

    // The font kept with the window (written first) and the print font.
    [[nodiscard]] CSchrift& ZweiteSchrift() { return m_Schrift1; }
    [[nodiscard]] CSchrift& DruckSchrift() { return m_Schrift2; }

    std::uint32_t m_nOption = 0;
};

// The static descriptor among the program's static descriptors.
CFensterStammdat& TheStammdatFenster();
