#pragma once
// CHtmlTabelle: the HTML table that list and timetable drawing fill while an
// HTML output runs. The drawing code selects a cell for each cell it draws
// (HtmlSetZelle), hands it the texts it would paint (HtmlAddText) and the
// spans of cells that cover several grid cells (HtmlSetSpan); Write then
// gives the whole table as HTML. One HTML output runs at a time, so there
// is one table for the program (TheHtmlTabelle).
//
// Every text fragment is data and is escaped when it is written; the line
// breaks between fragments and the table markup are the writer's own.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/schrift.h"

class CListe;
class CListeHtml;

// One text fragment of a cell part: fragments with the same line number stand
// on one line.
struct CHtmlText {
    std::string strText;
    CSchrift schrift;
    bool bOhneSchrift = false;
    bool bLeerUmbruch = false;  // its blanks break the line
    std::uint8_t nZeile = 0;
    std::uint8_t nPosition = 0;
};

// A part of a cell (a cell shows up to four parts side by side).
struct CHtmlTeil {
    static constexpr std::uint8_t kSpaltenSpanne = 1;
    static constexpr std::uint8_t kZeilenSpanne = 2;
    static constexpr std::uint8_t kGedeckt = 4;  // covered by another cell's span

    std::vector<CHtmlText> texte;
    std::uint8_t nFlags = 0;
    std::uint8_t nSpanne = 0;
    // The background of the element the part's texts belong to, when it
    // has colours of its own.
    std::optional<std::uint32_t> elementFarbe;
};

struct CHtmlZelle {
    static constexpr std::uint8_t kGruppenStart = 1;  // no span runs into it

    std::array<CHtmlTeil, 4> teile;
    std::uint8_t nFlags = 0;
    std::uint8_t nTeile = 0;    // parts in use, 0 when the cell is not split
    std::uint8_t nAktTeil = 0;  // the part texts go to
    std::int16_t nZeile = 0;
    std::int16_t nSpalte = 0;
};

// How a timetable's table is written (the format's HTML settings); plain
// lists keep the defaults.
struct CHtmlTabellenFormat {
    bool bStundenplan = false;
    int nKopfZeilen = 1;             // heading rows
    int nKopfSpalten = 1;            // heading columns (the label column first)
    int nLabelBreite = 0;            // pixels; 0 none
    int nLabelAusrichtung = 2;       // 1 left, 2 centred, 3 right
    int nPeriodenBreite = 0;
    int nPeriodenHoehe = 0;
    int nPeriodenAusrichtung = 2;
    bool bErweitert = false;         // each fragment in its own nested cell with its background
    bool bGanzeBreite = false;
    bool bUmbruch = true;            // line wrap allowed
    bool bFormatFaerbt = false;      // the format colours its cells itself
    // The format divides its cells into parts side by side: each grid
    // column right of the label column is six HTML columns wide, a part of
    // a cell in two parts three, of a cell in three parts two.
    bool bTeile = false;
    std::string strTabellenAttribute;  // the user's own table attributes (markup of the settings)
    // The working mode with database ('M'): an empty content cell spans the
    // empty cells after it along the time axis (kLeerQuer across a row,
    // kLeerLaengs down a column), up to a cell that holds text, starts a
    // group, is split or spans itself; a plain cell of several fragments
    // takes its font tag from the second fragment.
    static constexpr int kLeerKeine = 0;
    static constexpr int kLeerQuer = 1;
    static constexpr int kLeerLaengs = 2;
    int nLeerSpannen = kLeerKeine;
    bool bSchriftZweitesStueck = false;
};

class CHtmlTabelle {
public:
    // HtmlAddText flags.
    static constexpr int kNeueZeile = 1;
    static constexpr int kLeerUmbruch = 0x100;
    // HtmlSetSpan flags.
    static constexpr int kSpalten = 1;
    static constexpr int kGruppe = 4;
    // Write flags.
    static constexpr int kWeiss = 1;

    // Sizes the table for the list (rows x columns, counted from 1) and
    // forgets the previous cells.
    void Init(CListe* liste, int zeilen, int spalten, CHtmlTabellenFormat format = {});
    // The table is filled for an HTML output.
    [[nodiscard]] bool IsAktiv() const { return m_pListe != nullptr; }
    [[nodiscard]] CListe* GetListe() const { return m_pListe; }
    // Makes the cell current; null (and no current cell) outside the table.
    CHtmlZelle* SetZelle(int zeile, int spalte);
    // Splits the current cell: the texts go to part `teil` of `teile` (at
    // most three).
    void SetTeil(int teil, int teile);
    // Appends a fragment to the current cell's active part; empty texts and
    // texts without a current cell are ignored.
    void AddText(const CSchrift* schrift, std::string_view text, int zeile, int position,
                 std::optional<std::uint32_t> elementFarbe, int flags);
    // Gives the current cell a span (kSpalten: across, else down).
    void SetSpanne(int laenge, int flags);
    [[nodiscard]] const CHtmlZelle* Zelle(int zeile, int spalte) const;
    [[nodiscard]] int Zeilen() const { return m_nZeilen; }
    [[nodiscard]] int Spalten() const { return m_nSpalten; }

    // The whole table as HTML; the cells are freed and the table is
    // inactive afterwards.
    [[nodiscard]] std::string Write(int flags = 0);

private:
    void SpannenNormalisieren();
    void LeereZellenSpannen();
    [[nodiscard]] bool InTeilen() const;
    [[nodiscard]] static int TeilFaktor(const CHtmlZelle& zelle);
    [[nodiscard]] std::string ZelleSchreiben(const CHtmlZelle& zelle) const;
    [[nodiscard]] std::string TeilSchreiben(const CHtmlZelle& zelle, const CHtmlTeil& teil) const;
    [[nodiscard]] std::string Spannen(const CHtmlZelle& zelle, const CHtmlTeil& teil) const;
    [[nodiscard]] std::string Attribute(const CHtmlZelle& zelle, const CHtmlTeil& teil) const;
    [[nodiscard]] std::string Texte(const CHtmlTeil& teil, bool erweitert) const;

    CListe* m_pListe = nullptr;
    CHtmlTabellenFormat m_Format;
    int m_nZeilen = 0;
    int m_nSpalten = 0;
    std::vector<CHtmlZelle> m_aZellen;
    CHtmlZelle* m_pAktZelle = nullptr;
    int m_nMaxPosition = 0;
    // While Write runs: the table is written six HTML columns per grid
    // column.
    bool m_bSechsSpalten = false;
    // While Write runs: the font and line state of the list's output (a
    // state of its own without one).
    CListeHtml* m_pZustand = nullptr;
};

CHtmlTabelle& TheHtmlTabelle();

// The drawing code's entries into the program's table.
void HtmlSetZelle(int zeile, int spalte);
void HtmlAddText(const CSchrift* schrift, std::string_view text, int zeile, int position,
                 std::optional<std::uint32_t> elementFarbe, int flags);
void HtmlSetSpan(int laenge, int flags);
