#pragma once
// CStpLayout: the layout engine of one timetable grid as its printed pages
// see it - the shown element, the grid's total columns and rows, the window
// of columns and rows a sheet shows, the grid's size, the empty rows of the
// current column band, the print flags, whether only the elements that
// the timetable comparison marked as changed are shown and, in minute
// mode, the shown minute span. It walks the sheets of an overview
// (FindSeite), derives the columns and rows that fit a print area and
// draws the window it stands on.
// Gap: the cells (lessons, counts, texts), the legend and abbreviation
// entries, the building of an element's grid and the cell drawing come
// with the timetable display; until then the layout knows no cell content
// and draws an empty grid of the window with its headings.

#include <string>
#include <vector>

#include "base/geometrie.h"

class CListe;
class CStp;
class CStpEl;
class CZeichenflaeche;

// The minute model of a layout in minute mode: the span shown and the
// whole span, in minutes of the day, and each weekday's first and last
// minute (index = day of the time grid).
struct CMinutenModell {
    int nVon = 0;
    int nBis = 0;
    int nGanzVon = 0;
    int nGanzBis = 0;
    struct Tag {
        int nVon = 0;
        int nBis = 0;
    };
    std::vector<Tag> aTage;

    void Ganz()
    {
        nVon = nGanzVon;
        nBis = nGanzBis;
    }
};

class CStpLayout {
public:
    // m_nFlags bits.
    static constexpr int kDrucken = 0x01;  // printing
    static constexpr int kHtml = 0x02;     // HTML output chosen
    // SetDruckBereich modes.
    static constexpr int kBereichPassend = 1;
    static constexpr int kBereichBehalten = 2;
    // FindSeite: the sheet number that counts every sheet, and the answer
    // for a legend sheet of format 11.
    static constexpr int kAlleSeiten = 999;
    static constexpr int kLegendenSeite = -1;

    explicit CStpLayout(CStp& stp) : m_Stp(stp) {}
    virtual ~CStpLayout() = default;
    CStpLayout(const CStpLayout&) = delete;
    CStpLayout& operator=(const CStpLayout&) = delete;

    [[nodiscard]] CStp& GetStp() const { return m_Stp; }
    // Only the elements marked changed by the timetable comparison are shown.
    [[nodiscard]] bool IsNurGeaenderte() const { return m_bNurGeaenderte; }
    void SetNurGeaenderte(bool an) { m_bNurGeaenderte = an; }

    // ---- Sheets ------------------------------------------------------------
    // Walks the sheets (elements for layout 11, column bands from the left,
    // row bands from the top) and stops on sheet n with its first column,
    // first row and rows per sheet set; returns n, kLegendenSeite for the
    // legend sheet of an element of layout 11, or the number of sheets when
    // there is no sheet n (kAlleSeiten counts them all, at most 999).
    int FindSeite(int seite);
    // Gives the layout a print area: how many columns and rows fit (at
    // least 1, at most the totals) becomes the per-sheet counts in
    // kBereichPassend; kBereichBehalten keeps them. Width and height of the
    // grid follow from the per-sheet counts.
    void SetDruckBereich(int links, int oben, int rechts, int unten, int modus);
    // The rows empty within the current column band (only while printing,
    // outside minute mode and when the format skips empty rows).
    void SammleLeereZeilen();
    // Whether row i, counted from the first row shown, is empty.
    [[nodiscard]] bool IstLeereZeile(int i) const;
    // In minute mode: the grid's width (or height, by the format's
    // orientation) from the minute span shown; nothing outside minute mode.
    void MinutenAusdehnung();
    void SetZeitbereich(int vonTag, int bisTag);
    // The remembered name of the shown element is forgotten: the next
    // drawing names it again.
    void NameVergessen();

    // ---- What the timetable display fills in ------------------------------
    // Builds the grid of the current element (nothing when it was the last
    // one built).
    virtual void ElementAufbauen();
    // Whether the cell holds a lesson, a count or a text.
    [[nodiscard]] virtual bool ZelleHatInhalt(int zeile, int spalte) const;
    // The text lines of a cell.
    [[nodiscard]] virtual std::string ZellText(int zeile, int spalte) const;
    // The heading of a column (spalte) or a row of the grid.
    [[nodiscard]] virtual std::string KopfText(bool spalte, int index) const;
    // A heading field's text for the shown element: the field's own text,
    // or for a field without one the element's print name.
    // Gap: the kinds of heading fields come with the timetable display.
    [[nodiscard]] virtual std::string KopfFeldText(const std::string& feldText) const;
    // Legend, abbreviation and legend-list services over the view's list.
    virtual void SammleLegende(int art);
    virtual void OrdneLegende();
    virtual int LegendeInListe(CListe& liste);
    virtual void KuerzelInListe(CListe& liste);
    virtual void LegendenListeVorbereiten(CListe& liste);
    // Draws the window of the grid with the origin at its top left corner.
    virtual void Zeichnen(CZeichenflaeche& flaeche) const;

    // ---- State --------------------------------------------------------------
    std::vector<CStpEl*> m_apAuswahl;  // the chosen elements (layout 11 walks them)
    CStpEl* m_pElement = nullptr;      // the current element
    int m_nFlags = 0;                  // kDrucken, kHtml
    bool m_bGruppenTextAus = false;    // hide the group text of a class
    std::string m_strGruppenText;      // the current class's group text
    std::string m_strName;             // remembered name of the shown element
    bool m_bNameGeaendert = false;

    int m_nSpalten = 0;                // total columns and rows of the grid
    int m_nZeilen = 0;
    int m_nSpaltenProSeite = 1;
    int m_nZeilenProSeite = 1;
    int m_nErsteSpalte = 1;
    int m_nErsteZeile = 1;
    int m_nBreite = 0;                 // grid width and height of the window
    int m_nHoehe = 0;
    // Measures the display sets: row-heading width, column-heading height,
    // cell width and height.
    int m_nKopfBreite = 0;
    int m_nKopfHoehe = 0;
    int m_nZellBreite = 1;
    int m_nZellHoehe = 1;
    std::vector<int> m_aLeereZeilen;   // rows of the grid, 1-based
    int m_nVonTag = 0;                 // date range (day numbers)
    int m_nBisTag = 0;
    CMinutenModell m_Minuten;

private:
    void Ausdehnung();
    CStp& m_Stp;
    bool m_bNurGeaenderte = false;
};
