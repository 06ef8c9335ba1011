#pragma once
// CDruckFenster: a single-instance window's descriptor that keeps two fonts
// and a page layout behind its main "0D" record: the first "Ft" record after
// the main record is read into the first font, every further one into the
// second font, "DR" into the page layout; any other line of the group is
// kept as read. It writes them back in that order. Which font the window
// prints with is its own business; the descriptor only keeps them.

#include <cstdint>
#include <string_view>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "document/fenster_statisch.h"

class CDruckFenster : public CStatischesFenster {
public:
    bool ReadGruppenSatz(std::string_view line) override;
    void WriteRecords(CAsciZeilen& zeilen) override;
    void Grundstellung() override;
    // Texts: the first font, the second font, the page layout.
    void SpaltenTauschen(IFensterSpalten& spalten) override;

    CSchrift m_Schrift1;
    CSchrift m_Schrift2;
    CSeitenLayout m_Layout;

protected:
    // The type code, the record letter and the second font a fresh
    // descriptor has.
    CDruckFenster(std::string_view typ, char buchstabe, const CSchrift& schrift2);
    [[nodiscard]] bool IstGrundstellung() const override;
    // An "0D" line of the group other than the main record; kept as read
    // unless the window knows it.
    virtual void ReadZusatzSatz(std::string_view line) { KeepRecord(line); }

private:
    CSchrift m_Schrift2Vorgabe;
    int m_nSchriften = 0;  // "Ft" lines read since the main record
};

// CListenDruckFenster: a list window that prints its grid: its first font is
// kept with the window, its second is the print font (10 points when fresh);
// the open option is handed to the view when the window opens.
class CListenDruckFenster : public CDruckFenster {
public:
    static constexpr std::int16_t kDruckSchriftGroesse = 100;  // tenths of a point

    // The window's place, size and first pane when fresh.
    struct SGrundmasse {
        int x = 0;
        int y = 0;
        int breite = 0;
        int hoehe = 0;
        int pane = 0;
    };

    // Stores the option, then opens or activates the window.
    void Open(int option) override;
    void Grundstellung() override;

    // The font kept with the window (written first) and the print font.
    [[nodiscard]] CSchrift& ZweiteSchrift() { return m_Schrift1; }
    [[nodiscard]] CSchrift& DruckSchrift() { return m_Schrift2; }

    std::uint32_t m_nOption = 0;

protected:
    CListenDruckFenster(std::string_view typ, char buchstabe, const SGrundmasse& masse);
};
