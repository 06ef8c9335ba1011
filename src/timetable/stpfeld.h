#pragma once
// CStpFeld: one field of a timetable cell or of the heading above a single
// timetable: a small text box at a fixed place with its own font, showing
// one kind of information about the cell's lessons (a class, a teacher, a
// room, a subject, the lesson number, a begin time, a time request, a fixed
// text ...). GetText computes the field's text for one cell: which element
// of which lesson it shows, and how names, aliases and the signs "---" and
// "?" change it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometrie.h"
#include "base/schrift.h"

class CElement;
class CKla;
class CStp;
class CStpLayout;
class CStpZelle;
class CUntElemente;
class CUntElementeEintrag;
class CVtrZustand;
class CZellUnterrichte;

// What the fields of one cell share while the cell is drawn.
struct CStpFeldKontext {
    CStpFeldKontext(CStpLayout& layout, CStpZelle& zelle);

    CStpLayout& layout;
    const CStp& stp;
    CStpZelle& zelle;
    CZellUnterrichte& unterrichte;
    CElement* gezeigt = nullptr;        // the element whose timetable is drawn
    CUntElemente* eintrag = nullptr;    // the current lesson entry
    int laufend = 0;                    // running element number
    int ziel = 0;                       // target number
    CElement* gefunden = nullptr;       // the element found
    CElement* letzteKlasse = nullptr;   // last class, teacher and room shown
    CElement* letzterLehrer = nullptr;
    CElement* letzterRaum = nullptr;
    bool zeileEntfallen = false;        // the line's teacher is substituted away
    bool zeileAbwesend = false;         // the line's element is absent
    bool offen = false;                 // the substitution of the element is still open
};

class CStpFeld {
public:
    // Option bits.
    static constexpr std::uint8_t kLangname = 0x01;     // long name instead of short name ('L')
    static constexpr std::uint8_t kRechtsUnten = 0x02;  // anchored at the right and bottom edges
    static constexpr std::uint8_t kVersteckt = 0x04;    // not drawn
    static constexpr std::uint8_t kOhneAlias = 0x08;    // no aliases ('A')
    // Alignment words of m_nZeichenFlags.
    static constexpr std::uint16_t kLinks = 0;
    static constexpr std::uint16_t kZentriert = 128;
    static constexpr std::uint16_t kRechts = 256;

    CStpFeld() = default;
    explicit CStpFeld(char art) : m_cArt(art) {}

    // Copies the options-to-width block, the font, x, y and the text.
    void CopyFrom(const CStpFeld& andere) { *this = andere; }

    [[nodiscard]] bool IsHidden() const { return (m_nOptionen & kVersteckt) != 0; }
    [[nodiscard]] bool NutztAlias() const { return (m_nOptionen & kOhneAlias) == 0; }
    // The begin and end fields are hidden while the format's option 'r' is
    // off; nothing is hidden in the minute timetable.
    void UpdateHidden(const CStp& stp);

    // The field's own letters of the records: 'L' long name, 'A' no alias,
    // 'H' bit 7 of the second option byte, 'R' bit 0 of the third; in both
    // directions. Letters it does not know are passed over.
    [[nodiscard]] std::string OptionLetters() const;
    void ReadOptionLetters(std::string_view letters);

    // The text of a title field for the layout's current element
    // (stptitel.cpp).
    [[nodiscard]] std::string GetUeberschriftText(const CStpLayout& layout) const;
    // The field's text for the context's cell.
    std::string GetText(CStpFeldKontext& kontext);
    // Draws the field for the layout's current cell into the rectangle
    // (stpfelder_zeichnen.cpp); 1 when it showed an element's text.
    int Draw(CStpLayout& layout, const CRect& rechteck);
    // The command "other lesson data": K -> L -> R -> F -> K, skipping the
    // kind of the shown element; other kinds stay.
    void NextKind(char gezeigteArt);

    CSchrift m_Schrift;
    int m_nX = 0;
    int m_nY = 0;
    std::string m_strText;
    std::uint8_t m_nOptionen = 0;
    char m_cArt = ' ';
    std::uint8_t m_nHtmlZeile = 0;
    std::uint8_t m_nHtmlSpalte = 0;
    std::uint16_t m_nZeichenFlags = 0;  // alignment: 0 left, 128 centred, 256 right
    std::uint16_t m_nMaxZeichen = 0;    // the text is cut to this many characters (0: no limit)
    std::uint8_t m_nIndex = 1;          // the n-th element of its kind in the cell
    std::int16_t m_nProzent = 100;      // font size in percent of the format's base font
    std::uint8_t m_nLaufend = 0;        // work value of the substitution entries, not stored
    int m_nBreite = 0;
    // Option bytes the records carry beside the options above.
    std::uint8_t m_nOptionen2 = 0;
    std::uint8_t m_nOptionen3 = 0;

private:
    bool FixedText(CStpFeldKontext& k, std::string& text) const;
    bool LessonText(CStpFeldKontext& k, std::string& text) const;
    void LineText(CStpFeldKontext& k, std::string& text) const;
    void NextSingleClass(CStpFeldKontext& k) const;
    [[nodiscard]] std::string ClassSetText(const CStpFeldKontext& k, const std::vector<CElement*>& klassen) const;
    // Substitution planning (stpfeld_vertretung.cpp).
    [[nodiscard]] static const CVtrZustand* FeldVtrZustand(const CStpFeldKontext& k);
    bool SubstEntryText(CStpFeldKontext& k, std::string& text);
    void LineSubstText(CStpFeldKontext& k, const CVtrZustand& zustand, const CUntElementeEintrag& zeile,
                       std::string& text) const;
    void CellStateText(CStpFeldKontext& k, std::size_t anzahl, std::string& text) const;
    void StandByCancelledText(CStpFeldKontext& k, std::size_t anzahl, std::string& text) const;
    void AliasText(CStpFeldKontext& k, CElement* element, std::string& text) const;
    bool FinishText(CStpFeldKontext& k, std::string& text);
};
