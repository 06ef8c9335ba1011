#pragma once
// CEinstFeld: one field of the field editor of a timetable format - the
// frame of a heading or of the lesson cell, or one field inside it - as the
// editor shows and changes it. Sizes and offsets are in the format's units
// (hundredths of an inch), y growing upwards, so a field below the frame's
// top edge has a negative y. What the editor changes here reaches the format
// only when the editor is committed (CEinstEditor::Commit).

#include <cstdint>
#include <string>

#include "base/geometrie.h"
#include "base/schrift.h"

class CEinstEditor;
class CStp;

class CEinstFeld {
public:
    // Flag bits.
    static constexpr std::uint8_t kVerankert = 0x01;        // anchored at the frame's bottom-right corner
    static constexpr std::uint8_t kAnkerUmgerechnet = 0x02; // the anchor was converted to top-left offsets
    static constexpr std::uint8_t kElementFeld = 0x04;      // names an element list, carries a coupling number
    static constexpr std::uint8_t kRahmen = 0x08;           // the frame (or a frame-like heading field)
    static constexpr std::uint8_t kLangname = 0x10;         // shows the long name
    static constexpr std::uint8_t kNichtGezeigt = 0x20;     // not shown
    static constexpr std::uint8_t kOhneAlias = 0x40;        // alias not used
    // Alignment words.
    static constexpr std::uint16_t kLinks = 0;
    static constexpr std::uint16_t kZentriert = 128;
    static constexpr std::uint16_t kRechts = 256;
    static constexpr std::uint16_t kZentriertEinzeln = 132;  // centred, as a single field of a cell

    explicit CEinstFeld(CEinstEditor* besitzer = nullptr) : m_pBesitzer(besitzer) {}
    virtual ~CEinstFeld() = default;

    // The kind letter and the sample text that goes with it (the coupling
    // number, "*" for a long name, an element list's name, a time ...);
    // `stp` gives the time display of begin fields, `einzelTitel` leaves
    // the coupling number out (single-timetable heading).
    void SetKind(char art, const CStp* stp = nullptr, bool einzelTitel = false);
    // A begin or end field's start values: the begin field sets the format's
    // begin-time display (option '5' with `nurBeginn`, else '6'); the end
    // field is anchored and right-aligned; both sit half an edge width in
    // from the corner at 60 percent.
    void SetTimeDefaults(CStp& stp, bool nurBeginn, int randBreite);

    [[nodiscard]] bool Hat(std::uint8_t flag) const { return (m_nFlags & flag) != 0; }
    void Setze(std::uint8_t flag, bool an)
    {
        m_nFlags = an ? static_cast<std::uint8_t>(m_nFlags | flag) : static_cast<std::uint8_t>(m_nFlags & ~flag);
    }
    [[nodiscard]] bool IstGezeigt() const { return !Hat(kNichtGezeigt); }
    [[nodiscard]] bool IstRahmen() const { return Hat(kRahmen); }

    int m_nBreite = 0;
    int m_nHoehe = 0;
    int m_nX = 0;
    int m_nY = 0;
    CSchrift m_Schrift;        // the field's own font
    CSchrift m_Anzeige;        // the display copy at the editor's scale
    CRect m_Logisch;           // the rectangle on the enlarged display (logical units)
    CEinstEditor* m_pBesitzer = nullptr;
    std::string m_strMuster;   // the sample text shown
    std::string m_strText;     // the fixed text of a 'x' field
    std::uint8_t m_nFlags = 0;
    int m_nZeilen = 0;         // period-time field: 0 one line, 3 two and a half, n lines
    char m_cArt = ' ';
    std::uint16_t m_nAusrichtung = 0;
    std::int16_t m_nProzent = 100;
    std::int16_t m_nStellen = 0;  // characters shown at most
    int m_nKopplung = 0;          // coupling number (n-th element of its kind)
    int m_nNamensText = 0;        // text number of the kind's name
    // Work values of the automatic alignment (tenths of a unit).
    int m_nAusX = 0;
    int m_nAusY = 0;
    int m_nAusBreite = 0;
};
