#pragma once
// CStpZeichner: one drawing run of a laid-out timetable on a painter - the
// grid with its heading row and column, the cells with their colours,
// edges, spans, half periods and side-by-side parts, the grid and block
// lines, the heading texts (stpkopftexte.cpp) and the date texts. The
// timetable view, its printout and its drag image draw through it; the
// cell fields are drawn by the layout (stpfelder_zeichnen.cpp).
//
// Coordinates are 0.01 inch with y growing upwards; the grid's top left
// corner is the origin and its rows lie at negative y.

#include <cstdint>
#include <string>

#include "base/geometrie.h"

class CSchrift;
class CStp;
class CStpLayout;
class CStpZelle;
class CZeichenflaeche;
struct CStift;

// The colour roles of timetable drawing (0x00BBGGRR). The values are the
// user's colour settings; these are their defaults.
struct CStpFarben {
    static constexpr std::uint32_t Rgb(int r, int g, int b)
    {
        return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
               (static_cast<std::uint32_t>(b) << 16);
    }

    std::uint32_t weiss = Rgb(255, 255, 255);
    std::uint32_t knopf = Rgb(240, 240, 240);       // the button face
    std::uint32_t hell = Rgb(255, 255, 255);        // edge highlight
    std::uint32_t schatten = Rgb(160, 160, 160);    // edge shadow
    std::uint32_t dunkel = Rgb(64, 64, 64);         // edge dark shadow
    std::uint32_t zelle = Rgb(255, 255, 255);       // cell background
    std::uint32_t text = Rgb(0, 0, 0);              // cell text
    std::uint32_t ausgewaehlt = Rgb(255, 210, 210); // the selected cell
    std::uint32_t markiert = Rgb(200, 255, 255);    // a marked cell
    std::uint32_t ziel = Rgb(128, 255, 128);        // drag target
    std::uint32_t verdraengt = Rgb(255, 128, 255);  // drag target with displacement
    std::uint32_t geaendertText = Rgb(255, 0, 0);   // a changed cell
    std::uint32_t geaendertGrund = Rgb(255, 255, 255);
    std::uint32_t pauseText = Rgb(0, 0, 128);       // a break supervision
    std::uint32_t pauseGrund = Rgb(255, 255, 192);
};

class CStpZeichner {
public:
    // Heading fill kinds (FillHeading).
    static constexpr int kFuellWeiss = 1;
    static constexpr int kFuellFrei = 2;
    static constexpr int kFuellKopf = 4;
    static constexpr int kFuellBelegt = 8;
    static constexpr int kFuellKnopf = 16;
    // Styles of the format's heading, occupied and free fields.
    static constexpr int kStilErhaben = 1;
    static constexpr int kStilVertieft = 2;
    static constexpr int kStilFlach = 4;
    static constexpr int kStilWeiss = 16;
    static constexpr int kStilGrau = 32;
    // Frame states of PaintCellRect.
    static constexpr int kKeinZustand = 0;
    static constexpr int kAusgewaehlt = 1;
    static constexpr int kMarkiert = 2;

    CStpZeichner(CStp& stp, CStpLayout& layout, CZeichenflaeche& flaeche);

    // The whole drawing: cells filled when needed, the cells readied, the
    // grid, the cells, the lines, the headings and the date texts. Returns
    // whether a cell showed an element at the layout's next-element index.
    bool DrawStp();
    bool DrawAll();

    // ---- Grid ----------------------------------------------------------------
    void CalcGridRects();
    void DrawGrid();
    void DrawCells(int pass);
    void DrawCellSplit(CStpZelle& zelle, const CRect& rechteck, int pass);
    // teil: 0 whole, 1 the first-half part, 2 the second-half part, 3 a
    // joined span of first-half lessons.
    void DrawCell(CStpZelle& zelle, CRect rechteck, int pass, int teil);
    void PaintCellRect(CStpZelle& zelle, const CRect& rechteck, int zustand);
    // The cell's colours and face, then its edge.
    void FillCell(CStpZelle& zelle, const CRect& rechteck, int zustand);
    // Whether a cell takes the changed-cell colours of the comparison.
    [[nodiscard]] bool GeaenderteZelleFaerben(const CStpZelle& zelle, bool ziehen) const;
    void FillHeading(const CRect& rechteck, int art);
    void DrawRowLine(int y, int links, int rechts);
    void DrawColLine(int x, int oben, int unten);
    void DrawHalfLine(int position, const CRect& rechteck);
    void ClipToHalf(CRect& rechteck, int teil) const;
    void DrawSubHeadLine(int y);
    void DrawRowLines();
    void DrawColLines();
    void DrawRowBlockGaps();
    void DrawColBlockGaps();
    // The break supervisions over the top edge of every cell, after the
    // cells are drawn.
    void DrawBreakRows();
    void DrawDateTexts();

    // ---- Headings (stpkopftexte.cpp) ---------------------------------------------
    void DrawColHeadingTexts(int y);
    void DrawRowHeadingTexts(int x);
    void DrawColHeading(int position, int y);
    void DrawRowHeading(int position, int x);
    void DrawElementHeading(const CRect& rechteck);
    // The overview element of entry `index` (from 1) becomes the current
    // element and its heading is drawn.
    void DrawEntryHeading(const CRect& rechteck, int index);
    void DrawPeriodHeading(const CRect& rechteck, int position);
    void DrawPeriodTimes(const CRect& rechteck, int periode, int zeilenHoehe, int zeilen, CSchrift& schrift);
    void DrawPeriodTimesBox(const CRect& rechteck, int periode);
    void DrawDayHeading(const CRect& rechteck, int position);
    [[nodiscard]] std::string DayText(int tag, int optionen) const;
    void DrawWeekHourHeading(const CRect& rechteck, int position, bool spalten);
    void DrawNumberHeading(const CRect& rechteck, int position);
    // Layout 20 with the weekday line: the day's long name over its hours.
    void DrawWeekdayLine(const CRect& rechteck, int position);
    void FillHeadingBox(const CRect& rechteck, bool ausgewaehlt);
    void DrawHeadingText(const CRect& rechteck, const std::string& text, const std::string& alternative,
                         CSchrift& schrift, int flags);

    // ---- Minute timetable (stpzeichnen_minuten.cpp) ---------------------------
    // The grid rectangles with the minute window's extent along the time axis.
    void CalcMinuteGridRects();
    // The cell's rectangle from its axis position and length (minutes; the
    // position relative to the window's first minute); x, y the line's
    // corner, the extras shift along the axis. The cell keeps it.
    CRect CalcMinuteRect(CStpZelle& zelle, int position, int laenge, int x, int y, int extraX, int extraY) const;
    // The rectangle of a span of minutes in line `linie` (a visible row when
    // time runs across, else a visible column); empty when the span lies
    // outside the format's minutes. Flag 1 narrows it by 2 units across.
    [[nodiscard]] CRect GetMinuteRect(int linie, int von, int bis, int flags) const;
    // Every minute cell pulled into its day's window and drawn.
    void DrawMinuteCells();
    // While a lesson is dragged: the minute grid's spans of the lesson
    // ("!!") filled behind the cells of their days.
    void DrawBlockedSpans();
    // The minute axis: hour ticks and "h.mm" labels.
    void DrawMinuteScale();

    // ---- Geometry ---------------------------------------------------------------
    // Drawn columns and rows (from the first visible ones).
    [[nodiscard]] int GezeichneteSpalten() const { return m_nSpalten; }
    [[nodiscard]] int GezeichneteZeilen() const { return m_nZeilen; }
    // Left edge of visible column i and top edge of visible row l (from 1),
    // with the block gaps before them.
    [[nodiscard]] int SpaltenX(int i) const;
    [[nodiscard]] int ZeilenY(int l) const;
    [[nodiscard]] int KopfBreite() const { return m_nKopfBreite; }
    [[nodiscard]] int KopfHoehe() const { return m_nKopfHoehe; }
    [[nodiscard]] int ZellBreite() const { return m_nZellBreite; }
    [[nodiscard]] int ZellHoehe() const { return m_nZellHoehe; }

    CStpFarben m_Farben;
    // Drawing a clipboard or drag image: no frame states.
    bool m_bBild = false;
    // The rectangles of CalcGridRects.
    CRect m_KopfZeile;
    CRect m_KopfSpalte;
    CRect m_Zellen;
    CRect m_RandUnten;
    CRect m_RandRechts;

private:
    [[nodiscard]] bool Drucken() const;
    [[nodiscard]] bool ZeitQuer() const;
    // The height of the second heading line at the top of the heading (the
    // weekday line of layout 20, the week line of layout 11); 0 without.
    [[nodiscard]] int ZweiteKopfZeile() const;
    [[nodiscard]] bool ZeilenBlockStart(int l) const;
    [[nodiscard]] bool SpaltenBlockStart(int i) const;
    [[nodiscard]] int SpaltenLuecken(int bis) const;
    [[nodiscard]] int ZeilenLuecken(int bis) const;
    [[nodiscard]] const CStift& GitterStift() const;
    [[nodiscard]] std::uint32_t StilFlaeche(int stil) const;
    void Kante(const CRect& rechteck, std::uint32_t obenLinks, std::uint32_t untenRechts);
    void ZelleZeichnen(int i, int l, int pass);

    CStp& m_Stp;
    CStpLayout& m_Layout;
    CZeichenflaeche& m_Flaeche;
    int m_nPass = 1;
    bool m_bZweiterDurchgang = false;  // marked cells are drawn once more
    bool m_bHatMarkierte = false;
    bool m_bElementGezeigt = false;
    int m_nSpalten = 0;
    int m_nZeilen = 0;
    int m_nKopfBreite = 0;
    int m_nKopfHoehe = 0;
    int m_nZellBreite = 1;
    int m_nZellHoehe = 1;
    int m_nBreite = 0;
    int m_nHoehe = 0;
    int m_nW1 = 1;
    int m_nKopfPass = 0;  // 1 column headings, 2 row headings
    // HTML table positions (stpzeichnen_html.cpp): the table row of drawn
    // row l and the table column of drawn column i (with the time axis
    // doubled, of the period's first or second half); the heading row and
    // column the heading painters write into (1, or a block gap's).
    [[nodiscard]] int HtmlZeile(int l, int haelfte = 1) const;
    [[nodiscard]] int HtmlSpalte(int i, int haelfte = 1) const;
    // Whether each grid row (column) takes two table rows (columns).
    [[nodiscard]] bool HtmlZeilenDoppelt() const;
    [[nodiscard]] bool HtmlSpaltenDoppelt() const;
    // With the time axis doubled: opens the HTML cell of drawn cell (l, i)
    // at the half it starts in, spanning `halbe` halves along the time axis.
    void HtmlHalbZelle(int l, int i, int haelfte, int halbe) const;
    // The heading lines of the heading being painted (the top one or a
    // block gap's).
    [[nodiscard]] int HtmlKopfZeilen() const;
    int m_nHtmlKopfZeile = 1;
    int m_nHtmlKopfSpalte = 1;
};
