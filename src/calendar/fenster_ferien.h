#pragma once
// CFensterFerien: the descriptor of the holidays window (type code "Fe",
// record letter 'R'), one for the program. A fresh descriptor opens the
// window 1020 x 550 with the list pane 200 and the calendar pane 330 high.
// Behind its main record it writes one extra line "0DR1"; reading, it
// ignores such a line, takes the "Ft" lines after a "0D" line as its fonts
// (the first the second font, further ones the first) and a "DR" line as
// its page layout, which it does not write back.
//
// The open frame registers its close guard with the descriptor: while the
// guard is on, the frame ignores closing, so that it survives the rebuild
// of the school year that its own apply command starts.

#include <cstdint>
#include <functional>
#include <string_view>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "document/fenster_statisch.h"

class CFensterFerien : public CStatischesFenster {
public:
    static constexpr int kBreite = 1020;
    static constexpr int kHoehe = 550;
    static constexpr int kListeHoehe = 200;
    static constexpr int kKalenderHoehe = 330;

    CFensterFerien();

    void WriteRecords(CAsciZeilen& zeilen) override;
    void Grundstellung() override;
    // A line of the window's group (from its "0D" record to the next one).
    bool ReadGruppenSatz(std::string_view line) override;
    // The extra line "0DR" + `art`, 374 wide, an empty field at column 25.
    void WriteZusatzZeile(char art, CAsciZeilen& zeilen) const;

    // The open frame's guard: called with true to switch it on, false off.
    using Schutz = std::function<void(bool an)>;
    // The frame registers itself when it is made and leaves when it goes.
    void RahmenAnmelden(Schutz schutz) { m_fnSchutz = std::move(schutz); }
    void RahmenAbmelden() { m_fnSchutz = nullptr; }
    [[nodiscard]] bool HatRahmen() const { return static_cast<bool>(m_fnSchutz); }
    // Bit 0 of `flag` switches the open frame's close guard on (1) or off
    // (0); nothing while the window is closed.
    void SetCloseGuard(std::uint8_t flag) const;

    CSeitenLayout m_Layout;
    CSchrift m_Schrift1;
    CSchrift m_Schrift2;

private:
    Schutz m_fnSchutz;
    int m_nSchriften = 0;  // "Ft" lines read since the last "0D" line
};

// Puts the holidays descriptor in the place of the plain "Fe" descriptor
// among the static descriptors (once; the calendar's module does it).
void FerienDeskriptorEinsetzen();
// The holidays descriptor; null before FerienDeskriptorEinsetzen.
CFensterFerien* GetFerienFenster();
// The holidays descriptor among the program's static descriptors
// (std::bad_cast before FerienDeskriptorEinsetzen).
CFensterFerien& TheFerienFenster();
