#pragma once
// CStp: a timetable format - which element kind it shows, how its grid is
// laid out (format code 01/10 single plans, 11 week overview, 20/30
// overviews, 91/92/94 report lists, above 1000 test lists) and how it is
// printed. The print choice and detail dialogs edit these settings in
// place; the print pages and the list reports read them.
//
// Gap: the format's records in the data file, its fonts, its heading fields
// and the display settings come with the timetable display. Until then the
// format holds what its print dialogs edit, with the defaults a new format
// gets.

#include <cstdint>
#include <memory>
#include <string>

#include "base/bild.h"
#include "base/seitenlayout.h"

class CStp {
public:
    // m_nDruckFlags bits. 0x08 and 0x40 keep the values the format's other
    // readers rely on; the rest are the print settings by meaning.
    static constexpr std::uint32_t kZeitrasterBereich = 0x08;    // period range follows the time grid
    static constexpr std::uint32_t kFlag40 = 0x40;
    static constexpr std::uint32_t kOhneAlias = 0x0001;          // do not use aliases
    static constexpr std::uint32_t kLegendeRahmen = 0x0002;      // legend printed with a frame
    static constexpr std::uint32_t kKuerzelRahmen = 0x0004;      // abbreviations printed with a frame
    static constexpr std::uint32_t kWochenModus = 0x0010;        // one plan per week (01/10)
    static constexpr std::uint32_t kNeueSeiteJeElement = 0x0020; // new page per element (01/10)
    static constexpr std::uint32_t kLegendenBlatt = 0x0080;      // overviews: legend on sheets of its own
    static constexpr std::uint32_t kTageswechsel = 0x0100;       // minute mode: heading at a day change
    static constexpr std::uint32_t kJahr91 = 0x0200;             // format 91 with year overview
    static constexpr std::uint32_t kJahr94 = 0x0400;             // format 94 with year overview
    static constexpr std::uint32_t kSeitenbreite = 0x0800;       // restrict to the page width (from 90)
    static constexpr std::uint32_t kTrennlinie = 0x1000;         // separator morning / afternoon
    static constexpr std::uint32_t kVergleich = 0x2000;          // compared with a second instance
    static constexpr std::uint32_t kLeereZeilenWeg = 0x4000;     // skip empty rows

    // Abbreviation kinds (m_nKuerzelArt).
    static constexpr std::uint8_t kKuerzelFaecher = 1;
    static constexpr std::uint8_t kKuerzelLehrer = 2;

    CStp() = default;
    CStp(char art, int format) : m_cArt(art), m_nFormat(format) {}

    // The grid arrangement: the format code up to 30, else 1.
    [[nodiscard]] int GetLayoutCode() const { return m_nFormat <= 30 ? m_nFormat : 1; }
    [[nodiscard]] bool HatFlag(std::uint32_t bit) const { return (m_nDruckFlags & bit) != 0; }
    void SetFlag(std::uint32_t bit, bool an) { m_nDruckFlags = an ? (m_nDruckFlags | bit) : (m_nDruckFlags & ~bit); }

    // The background picture; null when the format has none.
    [[nodiscard]] CBild* GetBild() const { return m_pBild.get(); }
    void SetBild(std::unique_ptr<CBild> bild) { m_pBild = std::move(bild); }

    char m_cArt = 'K';       // kind letter of the elements shown
    int m_nNummer = 0;       // 91, 92, 94 for the list formats
    int m_nFormat = 10;      // format code
    std::string m_strName;

    // Single plans (01/10).
    int m_nPlaeneProSeite = 1;
    int m_nPlaeneUntereinander = 1;
    int m_nPlaeneNebeneinander = 1;
    std::uint8_t m_nLegendenLage = 1;  // 0 none, 1, 2, 4, 5, 6, 8 (own page)
    std::uint8_t m_nUntLage = 0;       // lesson list
    std::uint8_t m_nKuerzelLage = 0;   // abbreviations
    std::uint8_t m_nKuerzelArt = 0;    // bit 1 subjects, bit 2 teachers
    int m_nLegendenSpalten = 1;        // also the footnote columns of the overviews
    int m_nKuerzelSpalten = 1;
    std::string m_strUntAnsicht;       // name of the lesson view of the lesson list

    // Overviews (11, 20, 30); 0 per sheet means 999.
    int m_nSpalten11 = 0;
    int m_nZeilen11 = 0;
    int m_nSpaltenUebersicht = 0;
    int m_nZeilenUebersicht = 0;
    int m_nTageProSeite = 1;           // minute mode: weekdays per sheet
    int m_nNachZeilen = 0;             // intermediate heading after every X rows (0 none)
    int m_nNachSpalten = 0;            // ... after every X columns

    // Report formats (91, 92, 94).
    int m_nZeilenKopfStil = 1;         // 1 horizontal, 2 slanted, 3 vertical
    int m_nNamenProZeile = 10;         // format 92
    int m_nZeitenProZeile = 10;        // format 94
    int m_nPlaeneProSeite94 = 0;       // format 94

    std::uint32_t m_nDruckFlags = 0;
    int m_nErsterTag = 0;              // date range (day numbers)
    int m_nLetzterTag = 0;
    CSeitenLayout m_SeitenLayout;

private:
    std::unique_ptr<CBild> m_pBild;
};
