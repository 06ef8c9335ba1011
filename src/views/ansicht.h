#pragma once
// CAnsicht: the stored placement of a fixed window without configurable
// columns (calendar, aliases, break supervision, stand-by planning, the
// substitution planning dialog, the proposal windows and the frames of the
// absence, event and reduction masks): the element it showed, position,
// size, pane sizes, font, open flag and a few window-specific settings.
// It is saved as a "0H" record followed by its font ("Ft").

#include <array>
#include <cstdint>
#include <string_view>

#include "base/datum.h"
#include "base/schrift.h"
#include "document/fenster.h"

class CAsciZeilen;

class CAnsicht : public CFenster {
public:
    // Flag byte bits.
    static constexpr std::uint8_t kFlag0 = 0x01;
    static constexpr std::uint8_t kFlag2 = 0x04;
    static constexpr std::uint8_t kFlag3 = 0x08;

    CAnsicht();

    // The default geometry of the type code.
    void SetDefaults(std::uint16_t typ);
    void AfterRead() override;
    void BeforeWrite() override;
    // Opens the window of the view's type through the opener its subsystem
    // registered (SetAnsichtsFensterOeffner); the view becomes the views
    // manager's current view.
    void Open(int argument) override;
    // Appends the "0H" line and the font's "Ft" line.
    void WriteRecord(CAsciZeilen& zeilen);
    // Fills the view from a "0H" line.
    void ReadRecord(std::string_view line);

    CSchrift m_Schrift;
    char m_cGespeicherteArt = ' ';  // the kind letter as saved
    char m_cAnsichtZeichen = ' ';   // column 18; 'B' before the stand-by planning opens the proposals
    std::int32_t m_nVtrDialogWert = 0;  // kept for the substitution planning dialog
    std::uint8_t m_nAnsichtFlags = 0;
    // The calendar's current day (calendar view).
    CDatum m_KalenderTag;
    // The four switches and four numbers of the substitution proposals.
    std::array<bool, 4> m_aVorschlagSchalter{};
    std::array<std::int32_t, 4> m_aVorschlagZahlen{};
};
