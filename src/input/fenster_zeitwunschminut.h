#pragma once
// CFensterZeitwunschMinut: the descriptor of the minute time-request window
// "Sperrungen des Elementes" (type code "ZM"). A fresh descriptor places
// the window at 50/50 with the size 750 x 500 and a first pane of 100; its
// print font has 10 points. It writes no data-file records. The window
// shows the blocked spans of the classes, teachers, rooms or subjects; the
// open window keeps its kind.

#include <cstdint>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "document/fenster_statisch.h"

class CFensterZeitwunschMinut : public CStatischesFenster {
public:
    static constexpr int kStandardX = 50;
    static constexpr int kStandardY = 50;
    static constexpr int kStandardBreite = 750;
    static constexpr int kStandardHoehe = 500;
    static constexpr int kStandardPane = 100;
    static constexpr std::int16_t kDruckSchriftGroesse = 100;  // tenths of a point

    CFensterZeitwunschMinut();

    // The kind last shown (the settings' "DefaultArt", 'L' when empty), then
    // OpenArt.
    void Open(int option) override;
    // Stores the option and the kind, then opens or activates the window.
    void OpenArt(char art, int option);

    CSeitenLayout m_Layout;
    CSchrift m_DruckSchrift;
    CSchrift m_Schrift2;
    char m_cArt = 'L';
    std::uint32_t m_nOption = 0;
};

// The static descriptor among the program's static descriptors.
// The descriptor the input module put in; null while the plain "ZM"
// descriptor stands there.
CFensterZeitwunschMinut* GetZeitwunschMinutFenster();
CFensterZeitwunschMinut& TheZeitwunschMinutFenster();
