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
#include <string_view>
#include <vector>

#include "base/bild.h"
#include "base/datum.h"
#include "base/geometrie.h"
#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "base/zeitbereich.h"
#include "timetable/stpfeld.h"

class CSchriftKontext;
class CStpLayout;
struct CStdFormatStand;
class CStundenUmnummerung;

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

private:
    std::unique_ptr<CBild> m_pBild;

public:
    // Gap: added for the standard formats, the title and the usage flags;
    // the owner's full declaration replaces it.
    using FeldListe = std::vector<std::unique_ptr<CStpFeld>>;
    // Part fonts A to I follow the base font in m_aSchriften.
    static constexpr int kSchriftA = 1;
    // Option byte 0: standard format of its kind in the current mode, and
    // the purposes U, X, V (plain, minute, substitution timetable).
    static constexpr std::uint8_t kStandard = 0x01, kStandardNormal = 0x02, kStandardMinuten = 0x04,
                                  kStandardVertretung = 0x08;
    // The option bits '5', '6', 'i'.
    static constexpr std::uint8_t kZeitOption5 = 0x01, kZeitOption6 = 0x02, kZeitOptionListe = 0x04;
    [[nodiscard]] bool HatOption(int byte, int bit) const { return (m_aFlags[static_cast<std::size_t>(byte)] & (1u << bit)) != 0; }
    void SetOption(int byte, int bit, bool an)
    {
        auto& wert = m_aFlags[static_cast<std::size_t>(byte)];
        wert = static_cast<std::uint8_t>(an ? (wert | (1u << bit)) : (wert & ~(1u << bit)));
    }
    // Appends the field to the kind's list; with option bit 0 a list of
    // exactly one field first centres that field in the cell. Null is not
    // appended (result false).
    bool AddStundenfeld(char art, std::unique_ptr<CStpFeld> feld, int option);
    // Sets up a freshly made format of the basic form with the short name
    // and the kind's text for the generator's state (which it advances);
    // the caller appends the format to the format list.
    void InitGrundform(int form, std::string_view name, std::string_view artText, CStdFormatStand& stand);
    void InitFormatFlags(CStdFormatStand& stand);
    void SetGrundformMasse(const CStdFormatStand& stand);
    void InitUeberschriftMasse(const CStdFormatStand& stand);
    void InitStundenfelder(char art, const CStdFormatStand& stand);
    // The height of the title above a single timetable: the largest line
    // height of the title fields' fonts selected on the context with the
    // flags; 0 for overviews (layout 20 and above).
    [[nodiscard]] int GetUeberschriftHoehe(CSchriftKontext& kontext, int flags) const;
    // Draws every title field for the layout's element.
    void DrawUeberschrift(CSchriftKontext& kontext, const CStpLayout& layout) const;
    // A changed time grid: the hours of the week shown are renumbered (the
    // whole week stays the whole week).
    void ZeitrasterUmnummerieren(const CStundenUmnummerung& tabelle);
    // A new school year: the dates shown follow it.
    void SchuljahrGewechselt();
    // The calendar changed: the dates shown are counted again.
    void KalenderNeuGezaehlt();

    std::string m_strLangname;
    FeldListe m_aKlaFelder;
    FeldListe m_aLeFelder;
    FeldListe m_aAndereFelder;
    FeldListe m_aTitelFelder;
    CZeitbereich m_Zeitbereich;
    std::array<CRect, 4> m_aBereiche{};  // short name, long name, period number, period time
    std::int32_t m_nZeilenKopfBreite = 0;
    std::int32_t m_nZeilenHoehe = 0;
    std::int32_t m_nSpaltenBreite = 0;
    std::int32_t m_nKopfHoehe = 0;
    std::array<std::uint8_t, 8> m_aFlags{0, 0, 0x40, 0, 0, 0, 0, 0};  // option bytes 0 to 7
    std::int32_t m_nSichtSpalten = 0;
    std::int32_t m_nSichtZeilen = 0;
    std::int32_t m_nKopfStil = 0;
    std::int32_t m_nBelegtStil = 0;
    std::int32_t m_nFreiStil = 0;
    std::int16_t m_nProzentE = 0, m_nZeichenE = 0, m_nProzentC = 0, m_nProzentD = 0;
    std::int16_t m_nKopfZeilen = 0;
    std::uint8_t m_nKopfArt = 0;
    std::int16_t m_nProzentA = 0, m_nProzentB = 0, m_nZeichenA = 0, m_nZeichenB = 0;
    std::int16_t m_nProzentI = 0, m_nProzentF = 0;
    std::int32_t m_nZeilenHoeheF = 0;
    std::int16_t m_nProzentG = 0, m_nProzentH = 0;
    std::int32_t m_nZeilenHoeheH = 0;
    std::int32_t m_nSelZeile = 0;
    std::int32_t m_nSelSpalte = 0;
    std::int32_t m_nErsteWochenStunde = 0;  // hours of the week shown
    std::int32_t m_nLetzteWochenStunde = 0;
    std::int32_t m_nUebFussnotenSpalten = 0;
    std::uint8_t m_nFixierung = 0;
    std::int16_t m_nRevision = 0;
    std::uint8_t m_nZeitOptionen = 0;
    // Descriptor values.
    std::string m_strElement;
    std::int32_t m_nX = 0;
    std::int32_t m_nY = 0;
    std::int32_t m_nBreite = 0;
    std::int32_t m_nHoehe = 0;
    std::array<std::int32_t, 4> m_aPane{};
    CDatum m_DatumVon;
    CDatum m_DatumBis;
};
