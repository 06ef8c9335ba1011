#pragma once
// CStp: a timetable format - what a timetable window shows and how it
// prints. This holds the print settings the printed pages read: the format
// and layout codes, plans per sheet, columns and rows per sheet, the
// positions of the legend, abbreviation and lesson-list blocks, the sheet
// flags, the minute-mode weekdays, the thirteen fonts, the heading fields
// and the page layout.
// Gap: the format's records, its element list, its colours, slot and
// period ranges and its dialogs come with the timetable display.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/geometrie.h"
#include "base/schrift.h"
#include "base/seitenlayout.h"

class CSchriftKontext;
class CStpLayout;

// A heading field printed above the grid: its text, its font size in
// percent of the base font and its place: page units from the heading
// band's origin, which lies one field height below the band's top, y
// upwards; a field at (0, 0) stands with its bottom on that origin.
struct CStpKopfFeld {
    std::string text;
    int prozent = 100;
    CPoint position;
};

class CStp {
public:
    // Block positions (legend, abbreviations, lesson list).
    static constexpr int kLageKeine = 0;
    static constexpr int kLageUnten = 1;        // below the grid
    static constexpr int kLageRechts = 2;       // right of the grid
    static constexpr int kLageUntenRechts = 4;  // below right, or with 1 or 2 over the full width or height
    static constexpr int kLageEigeneSeite = 8;  // on a sheet of its own
    // Fonts: the first is the base font, the eleventh sets H2.
    static constexpr int kSchriften = 13;
    static constexpr int kBasisSchrift = 0;
    static constexpr int kSchrift11 = 10;
    // Stored per-sheet counts of 0 mean as many as there are.
    static constexpr int kUnbegrenzt = 999;

    // The format code: 1 and 10 single timetables, 11 week overview, 20 to
    // 30 overviews, 91, 92, 94 reports, above 1000 test lists.
    int m_nFormat = 1;
    // Formats 01/10: plans per sheet, one below the other, side by side.
    int m_nPlaeneProSeite = 1;
    int m_nPlaeneUntereinander = 1;
    int m_nPlaeneNebeneinander = 1;
    // Columns and rows per sheet of format 11 and of the other overviews.
    int m_nSpalten11 = 0;
    int m_nZeilen11 = 0;
    int m_nSpaltenUebersicht = 0;
    int m_nZeilenUebersicht = 0;
    // Block positions (kLage...) and the abbreviation kind (1 subjects, 2
    // teachers, 3 both).
    std::uint8_t m_nLegendenLage = 0;
    std::uint8_t m_nUntListenLage = 0;
    std::uint8_t m_nKuerzelLage = 0;
    std::uint8_t m_nKuerzelArt = 0;
    bool m_bLegendenSeite = false;      // overviews: the legend on sheets of its own
    bool m_bLeereZeilenWeg = false;     // rows empty in a column band are not printed
    bool m_bWochenWeise = false;        // formats 01/10: one plan per week of the range
    bool m_bVergleichsMarke = false;    // compared with a second running instance
    bool m_bMinutenZeilen = true;       // minute mode: the minutes run down the rows
    // Minute mode: first and last weekday and weekdays per sheet (day
    // indexes of the time grid) and the size per 50 minutes.
    int m_nErsterTag = 1;
    int m_nLetzterTag = 5;
    int m_nTageProSeite = 5;
    int m_nGroesseJe50 = 100;

    std::array<CSchrift, kSchriften> m_aSchriften{};
    std::vector<CStpKopfFeld> m_aKopfFelder;
    CSeitenLayout m_Layout;

    // The grid arrangement: the format code up to 30, else 1.
    [[nodiscard]] int GetLayoutCode() const { return m_nFormat <= 30 ? m_nFormat : 1; }
    // A stored count with 0 read as unlimited.
    [[nodiscard]] static int ProSeite(int gespeichert) { return gespeichert == 0 ? kUnbegrenzt : gespeichert; }
    // The legend position in force: the format's own for codes up to 10;
    // for 11 to 30 a sheet of its own with the legend sheet flag, else none.
    [[nodiscard]] int GetLegendenLage() const;
    // The largest line height of the heading fields, each in the base font
    // scaled by its percentage and selected on the context; 0 for layouts
    // 20 and above.
    [[nodiscard]] int GetKopfFelderHoehe(CSchriftKontext& kontext) const;
    // Draws each heading field's text in its font at its place.
    void DrawKopfFelder(CSchriftKontext& kontext, const CStpLayout& layout) const;
};
