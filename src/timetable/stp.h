#pragma once
// CStp: a timetable format - which element kind it shows, how its grid is
// laid out (format code 01/10 single plans, 11 week overview, 20/30
// overviews, 91/92/94 report lists, above 1000 test lists) and how it is
// printed. The print choice and detail dialogs edit these settings in
// place; the printed pages and the list reports read them: plans per sheet,
// columns and rows per sheet, the positions of the legend, abbreviation and
// lesson-list blocks, the print flag bits, the minute-mode weekdays, the
// thirteen fonts, the heading fields, the page layout and the background
// picture.
//
// Gap: the format's records in the data file, its element list, its
// colours, slot and period ranges and the display settings come with the
// timetable display. Until then the format holds what its printouts and
// print dialogs use, with the defaults a new format gets.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/bild.h"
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
    // m_nDruckFlags bits. 0x08 and 0x40 keep the values the format's other
    // readers rely on; the rest are the print settings by meaning.
    static constexpr std::uint32_t kZeitrasterBereich = 0x08;    // period range follows the time grid
    static constexpr std::uint32_t kFlag40 = 0x40;
    static constexpr std::uint32_t kOhneAlias = 0x0001;          // do not use aliases
    static constexpr std::uint32_t kLegendeRahmen = 0x0002;      // legend printed with a frame
    static constexpr std::uint32_t kKuerzelRahmen = 0x0004;      // abbreviations printed with a frame
    static constexpr std::uint32_t kWochenModus = 0x0010;        // formats 01/10: one plan per week of the range
    static constexpr std::uint32_t kNeueSeiteJeElement = 0x0020; // new page per element (01/10)
    static constexpr std::uint32_t kLegendenBlatt = 0x0080;      // overviews: the legend on sheets of its own
    static constexpr std::uint32_t kTageswechsel = 0x0100;       // minute mode: heading at a day change
    static constexpr std::uint32_t kJahr91 = 0x0200;             // format 91 with year overview
    static constexpr std::uint32_t kJahr94 = 0x0400;             // format 94 with year overview
    static constexpr std::uint32_t kSeitenbreite = 0x0800;       // restrict to the page width (from 90)
    static constexpr std::uint32_t kTrennlinie = 0x1000;         // separator morning / afternoon
    static constexpr std::uint32_t kVergleichsMarke = 0x2000;    // compared with a second running instance
    static constexpr std::uint32_t kLeereZeilenWeg = 0x4000;     // rows empty in a column band are not printed

    // Block positions (legend, abbreviations, lesson list).
    static constexpr int kLageKeine = 0;
    static constexpr int kLageUnten = 1;        // below the grid
    static constexpr int kLageRechts = 2;       // right of the grid
    static constexpr int kLageUntenRechts = 4;  // below right, or with 1 or 2 over the full width or height
    static constexpr int kLageEigeneSeite = 8;  // on a sheet of its own
    // Abbreviation kinds (m_nKuerzelArt): bit 1 subjects, bit 2 teachers.
    static constexpr std::uint8_t kKuerzelFaecher = 1;
    static constexpr std::uint8_t kKuerzelLehrer = 2;
    // Fonts: the first is the base font, the eleventh sets H2.
    static constexpr int kSchriften = 13;
    static constexpr int kBasisSchrift = 0;
    static constexpr int kSchrift11 = 10;
    // Stored per-sheet counts of 0 mean as many as there are.
    static constexpr int kUnbegrenzt = 999;

    CStp() = default;
    CStp(char art, int format) : m_cArt(art), m_nFormat(format) {}

    // The grid arrangement: the format code up to 30, else 1.
    [[nodiscard]] int GetLayoutCode() const { return m_nFormat <= 30 ? m_nFormat : 1; }
    [[nodiscard]] bool HatFlag(std::uint32_t bit) const { return (m_nDruckFlags & bit) != 0; }
    void SetFlag(std::uint32_t bit, bool an) { m_nDruckFlags = an ? (m_nDruckFlags | bit) : (m_nDruckFlags & ~bit); }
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

    // The background picture; null when the format has none.
    [[nodiscard]] CBild* GetBild() const { return m_pBild.get(); }
    void SetBild(std::unique_ptr<CBild> bild) { m_pBild = std::move(bild); }

    char m_cArt = 'K';       // kind letter of the elements shown
    int m_nNummer = 0;       // 91, 92, 94 for the list formats
    // The format code: 1 and 10 single timetables, 11 week overview, 20 to
    // 30 overviews, 91, 92, 94 reports, above 1000 test lists.
    int m_nFormat = 10;
    std::string m_strName;

    // Single plans (01/10): plans per sheet, one below the other, side by side.
    int m_nPlaeneProSeite = 1;
    int m_nPlaeneUntereinander = 1;
    int m_nPlaeneNebeneinander = 1;
    // Block positions (kLage...: 0 none, 1, 2, 4, 5, 6, 8 own sheet) and the
    // abbreviation kind (kKuerzel... bits; 3 both).
    std::uint8_t m_nLegendenLage = 1;
    std::uint8_t m_nUntListenLage = 0;
    std::uint8_t m_nKuerzelLage = 0;
    std::uint8_t m_nKuerzelArt = 0;
    int m_nLegendenSpalten = 1;        // also the footnote columns of the overviews
    int m_nKuerzelSpalten = 1;
    std::string m_strUntAnsicht;       // name of the lesson view of the lesson list

    // Overviews (11, 20, 30): columns and rows per sheet of format 11 and
    // of the other overviews; 0 per sheet means 999.
    int m_nSpalten11 = 0;
    int m_nZeilen11 = 0;
    int m_nSpaltenUebersicht = 0;
    int m_nZeilenUebersicht = 0;
    int m_nNachZeilen = 0;             // intermediate heading after every X rows (0 none)
    int m_nNachSpalten = 0;            // ... after every X columns

    // Minute mode: first and last weekday and weekdays per sheet (day
    // indexes of the time grid), the size per 50 minutes and whether the
    // minutes run down the rows.
    int m_nErsterTag = 1;
    int m_nLetzterTag = 5;
    int m_nTageProSeite = 5;
    int m_nGroesseJe50 = 100;
    bool m_bMinutenZeilen = true;

    // Report formats (91, 92, 94).
    int m_nZeilenKopfStil = 1;         // 1 horizontal, 2 slanted, 3 vertical
    int m_nNamenProZeile = 10;         // format 92
    int m_nZeitenProZeile = 10;        // format 94
    int m_nPlaeneProSeite94 = 0;       // format 94

    std::uint32_t m_nDruckFlags = 0;
    int m_nVonTag = 0;                 // date range (day numbers)
    int m_nBisTag = 0;

    std::array<CSchrift, kSchriften> m_aSchriften{};
    std::vector<CStpKopfFeld> m_aKopfFelder;
    CSeitenLayout m_SeitenLayout;

    // Gap: added for the cell filling; the owner's full declaration replaces it
    std::array<std::uint8_t, 8> m_aFlags{};  // option flag bytes 0 to 7
    int m_nOption2 = 0;                      // option '2': one day (forms 20 and 30)
    std::uint8_t m_nOptionBits = 0;          // bit 0 '5', bit 1 '6', bit 2 'i'
    int m_nVonPeriode = 1;                   // periods of the day shown (0: to the last)
    int m_nBisPeriode = 0;
    int m_nVonStunde = 1;                    // hours of the week shown (0: to the last)
    int m_nBisStunde = 0;

private:
    std::unique_ptr<CBild> m_pBild;
};
