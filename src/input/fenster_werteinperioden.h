#pragma once
// CFensterWerteInPerioden: the descriptor of the window "Feldinhalte in
// verschiedenen Perioden" (type code "WP", record letter 'N'). A fresh
// descriptor places the window at 50/50 with the size 750 x 500. Behind its
// main record it keeps the first font, the print font and the page layout.
// It opens with a kind letter (K, L, R, U); an open window keeps its kind.

#include "document/fenster_druck.h"

class CFensterWerteInPerioden : public CDruckFenster {
public:
    static constexpr int kStandardX = 50;
    static constexpr int kStandardY = 50;
    static constexpr int kStandardBreite = 750;
    static constexpr int kStandardHoehe = 500;

    CFensterWerteInPerioden();

    // Reopening a stored window: the kind last shown (the settings'
    // "DefaultArt" of "ValuesForTermsView", 'L' when empty), then OpenArt.
    void Open(int wert) override;
    // Stores the kind and the value, then opens or activates the window.
    void OpenArt(char art, int wert);
    void Grundstellung() override;

    char m_cArt = 'L';
    int m_nWert = 0;
};

// The static descriptor among the program's static descriptors.
// The descriptor the input module put in; null while the plain "WP"
// descriptor stands there.
CFensterWerteInPerioden* GetWerteInPeriodenFenster();
CFensterWerteInPerioden& TheWerteInPeriodenFenster();
