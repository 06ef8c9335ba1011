#pragma once
// A format sheet as the field editors see it: a working copy, target bits,
// the editor editoren and a counter of Apply runs.

#include <array>
#include <cstdint>

#include "timetable/einsteditor.h"
#include "timetable/stp.h"

class CEinstSheetFake final : public IEinstSheet {
public:
    CStp& Arbeitskopie() override { return stp; }
    std::uint8_t ZielBits() const override { return ziel; }
    CEinstEditor* GetEditor(int slot) const override { return editoren[static_cast<std::size_t>(slot)]; }
    void SetEditor(int slot, CEinstEditor* editor) override { editoren[static_cast<std::size_t>(slot)] = editor; }
    void Apply() override { ++applies; }

    // A lesson-field definition at (x, y) of the width.
    static std::unique_ptr<CStpFeld> Def(char art, int x, int y, int breite)
    {
        auto def = std::make_unique<CStpFeld>(art);
        def->m_nX = x;
        def->m_nY = y;
        def->m_nBreite = breite;
        def->m_nMaxZeichen = 5;
        return def;
    }

    CStp stp{'K', 1};
    std::uint8_t ziel = 0;
    std::array<CEinstEditor*, kSlots> editoren{};
    int applies = 0;
};
