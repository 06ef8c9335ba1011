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
// A format is at the same time the descriptor of a timetable window: it
// remembers the element shown, the window's place and size and the
// selected cell. Formats live in the settings object's format list and are
// stored in the data file as a "0S" group (stp_lesen.cpp, stp_schreiben.cpp).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/bild.h"
#include "base/geometrie.h"
#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "document/fenster.h"
#include "model/daten.h"
#include "model/elementptrliste.h"
#include "timetable/stpfeld.h"

class CSchriftKontext;
class CAsciZeilen;
class CStpDis;
class CStpLayout;
class CStundenUmnummerung;
struct CStdFormatStand;

// A heading field printed above the grid: its text, its font size in
// percent of the base font and its place: page units from the heading
// band's origin, which lies one field height below the band's top, y
// upwards; a field at (0, 0) stands with its bottom on that origin.
struct CStpKopfFeld {
    std::string text;
    int prozent = 100;
    CPoint position;
};

// An option bit of a format: the flag byte in the high byte, the bit mask
// in the low one.
constexpr std::uint32_t StpFlagBit(int byte, int bit)
{
    return (static_cast<std::uint32_t>(byte) << 8) | (1U << bit);
}

// How the format is laid out when a timetable is written as HTML: the
// label column's and the period column's width and alignment (1 left,
// 2 centred, 3 right, 0 none), the period cells' height, and three
// switches. Kept as fields 22-29 of the format's "St" record.
struct CStpHtml {
    static constexpr int kPixelMax = 999;

    int nZeilenKopfBreite = 0;
    int nZeilenKopfAusrichtung = 0;
    int nSpaltenBreite = 0;
    int nZellenHoehe = 0;
    int nErweitert = 0;      // coloured background
    int nGanzeBreite = 0;    // whole cell width (only with nErweitert)
    int nUmbruch = 0;        // line wrap allowed
    int nStundeAusrichtung = 0;

    bool operator==(const CStpHtml&) const = default;
};

class CStp : public CFenster, public CDatenObjekt {
public:
    // Option bits (StpFlagBit; HatFlag, SetFlag). The letters are those of
    // the records.
    static constexpr std::uint32_t kStandard = StpFlagBit(0, 0);             // standard format of its kind in this mode
    static constexpr std::uint32_t kStandardNormal = StpFlagBit(0, 1);       // 'U'
    static constexpr std::uint32_t kStandardMinuten = StpFlagBit(0, 2);      // 'X'
    static constexpr std::uint32_t kStandardVertretung = StpFlagBit(0, 3);   // 'V'
    static constexpr std::uint32_t kKollisionenTrennen = StpFlagBit(0, 4);   // 'C' minute mode: colliding lessons apart
    static constexpr std::uint32_t kKollisionenEigenesFeld = StpFlagBit(0, 5);  // 'o' colliding lessons get a field of their own
    static constexpr std::uint32_t kNachGueltigkeit = StpFlagBit(0, 6);      // 'Y' a cell's lessons sorted by their first day
    static constexpr std::uint32_t kEinmalStudenten = StpFlagBit(1, 0);      // the next layout shows the student list once
    static constexpr std::uint32_t kZeitrasterBereich = StpFlagBit(1, 3);    // the whole week is shown
    static constexpr std::uint32_t kGeaendertRot = StpFlagBit(1, 5);         // 'a'
    static constexpr std::uint32_t kFlachWeissGrau = StpFlagBit(1, 1);       // 's'
    static constexpr std::uint32_t kOhneAlias = StpFlagBit(1, 2);            // 'A' do not use aliases
    static constexpr std::uint32_t kDoppelEinzeln = StpFlagBit(1, 4);        // 'D' double periods drawn like single periods
    static constexpr std::uint32_t kMarkierte = StpFlagBit(2, 3);            // some lesson of the timetable is marked
    static constexpr std::uint32_t kLeereZeilenWeg = StpFlagBit(2, 4);       // 'J' empty rows are not printed
    static constexpr std::uint32_t kFlag40 = StpFlagBit(2, 6);               // 'P' fixed lessons marked with "*"
    static constexpr std::uint32_t kBeginnEnde = StpFlagBit(2, 7);           // 'r' begin and end fields shown
    static constexpr std::uint32_t kSeitenbreite = StpFlagBit(3, 0);         // 'u' lists repeat their leading columns
    static constexpr std::uint32_t kVergleichsMarke = StpFlagBit(3, 4);      // compared with a second running instance
    static constexpr std::uint32_t kTrennlinie = StpFlagBit(3, 6);           // 't' separator morning / afternoon
    static constexpr std::uint32_t kKopfVergroessert = StpFlagBit(4, 0);     // a heading measure was enlarged
    static constexpr std::uint32_t kNurMitVertretung = StpFlagBit(5, 0);     // 'h' overviews: only elements with substitution planning
    static constexpr std::uint32_t kLegendenBlatt = StpFlagBit(5, 3);        // 'l' footnotes also in overviews
    static constexpr std::uint32_t kLegendeRahmen = StpFlagBit(5, 4);        // 'q' footnote table with frame lines
    static constexpr std::uint32_t kKuerzelRahmen = StpFlagBit(5, 5);        // 'R' abbreviation table with frame lines
    static constexpr std::uint32_t kKlassenZusammen = StpFlagBit(5, 6);      // 'n' the classes of a lesson as one set ("2ab")
    static constexpr std::uint32_t kTageswechsel = StpFlagBit(5, 7);         // 'p' minute mode: heading at a day change
    static constexpr std::uint32_t kWochenModus = StpFlagBit(7, 0);          // 'E' one plan per week of the range
    static constexpr std::uint32_t kNeueSeiteJeElement = StpFlagBit(7, 1);   // 'v' new page per element
    static constexpr std::uint32_t kJahr91 = StpFlagBit(7, 3);               // 'M' format 91 with year overview
    static constexpr std::uint32_t kJahr94 = StpFlagBit(7, 4);               // 'm' format 94 with year overview
    // The window's header form and magnifier.
    static constexpr std::uint32_t kLupeAutomatisch = StpFlagBit(3, 1);      // 'O' the magnifier sizes itself
    static constexpr std::uint32_t kNurVertretung = StpFlagBit(5, 0);        // 'h' only elements with substitution planning

    // Block positions (legend, abbreviations, lesson list).
    static constexpr int kLageKeine = 0;
    static constexpr int kLageUnten = 1;        // below the grid
    static constexpr int kLageRechts = 2;       // right of the grid
    static constexpr int kLageUntenRechts = 4;  // below right, or with 1 or 2 over the full width or height
    static constexpr int kLageEigeneSeite = 8;  // on a sheet of its own
    // Abbreviation kinds (m_nKuerzelArt): bit 1 subjects, bit 2 teachers.
    static constexpr std::uint8_t kKuerzelFaecher = 1;
    static constexpr std::uint8_t kKuerzelLehrer = 2;
    // Fonts: the base font, the part fonts A to I, the title, legend and
    // magnifier fonts.
    static constexpr int kSchriften = 13;
    static constexpr int kBasisSchrift = 0;
    static constexpr int kSchriftA = 1;  // B to I follow
    static constexpr int kTitelSchrift = 10;
    static constexpr int kLegendenSchrift = 11;
    static constexpr int kLupenSchrift = 12;
    static constexpr int kSchrift11 = 10;  // the font whose line height the second heading line of a printout takes
    // Stored per-sheet counts of 0 mean as many as there are.
    static constexpr int kUnbegrenzt = 999;
    // The four text areas of the heading cells.
    static constexpr int kBereichKurzname = 0;
    static constexpr int kBereichLangname = 1;
    static constexpr int kBereichPeriode = 2;
    static constexpr int kBereichZeit = 3;
    // Bits of the time options.
    static constexpr std::uint8_t kZeitOption5 = 0x01;
    static constexpr std::uint8_t kZeitOption6 = 0x02;
    static constexpr std::uint8_t kZeitOptionListe = 0x04;  // 'i' offered in the list of formats
    // Descriptor flag bit 2 (m_nFlags): the next layout forgets the fixing
    // mode.
    static constexpr std::uint8_t kFixierungVergessen = 0x04;
    // CopyFrom flags.
    static constexpr int kViewsBehalten = 1;
    static constexpr int kFelderBehalten = 2;

    using FeldListe = std::vector<std::unique_ptr<CStpFeld>>;

    CStp();
    CStp(char art, int format);
    ~CStp() override;
    CStp(const CStp&) = delete;
    CStp& operator=(const CStp&) = delete;

    // The descriptor's steps before writing and after reading.
    void AfterRead() override;
    void BeforeWrite() override;
    // A format that shows the whole week takes the period range of the
    // time grid when the grid changed since the data file was read.
    void ZeitrasterBereichAuffrischen();
    // Opens the format's timetable window through the registered opener
    // (SetStpOeffner); a student format does nothing while there are no
    // students.
    void Open(int argument) override;
    // The element shown from the kind letter and the element name.
    void FindElement();

    // Changes of the settings object (stp_fenster.cpp): a changed time grid
    // renumbers the hours of the week shown (the whole week stays the whole
    // week); a new school year moves the dates shown into it.
    void ZeitrasterUmnummerieren(const CStundenUmnummerung& tabelle) override;
    void SchuljahrGewechselt() override;

    // Copies a whole format; kViewsBehalten keeps the own list of views,
    // kFelderBehalten the own field lists.
    void CopyFrom(const CStp& quelle, int flags);
    // Empties the list of views, deletes the fields of the four lists, the
    // print element list and the picture.
    void ClearFeldListen();
    static void ClearFeldListe(FeldListe& liste) { liste.clear(); }
    // Deletes the target's fields and fills it with copies of the source's.
    static void CopyFeldListe(FeldListe& ziel, const FeldListe& quelle);
    // Before a list is written: a field's element index becomes 1 when it
    // does not fit the record's one digit, and always for the kinds ')',
    // 'B' and 'E'.
    static void NormalizeFeldListe(FeldListe& liste);
    // The field list of a record letter ('K', 'L', 'R', 'U'), or null.
    [[nodiscard]] FeldListe* GetFeldListe(char buchstabe);
    // Appends the field to the cell-field list of the kind ('K' class, 'L'
    // teacher, else the other list); with option bit 0 a list of exactly
    // one field first centres that field in the cell. Null is not appended
    // (result false).
    bool AddStundenfeld(char art, std::unique_ptr<CStpFeld> feld, int option);

    // ---- Set-up of a new format of a basic form (stp_grundform.cpp) -------
    // Sets up a freshly made format of the basic form with the short name
    // and the kind's text for the generator's state (which it advances);
    // the caller appends the format to the format list.
    void InitGrundform(int form, std::string_view name, std::string_view artText, CStdFormatStand& stand);
    void InitFormatFlags(CStdFormatStand& stand);
    void SetGrundformMasse(const CStdFormatStand& stand);
    void InitUeberschriftMasse(const CStdFormatStand& stand);
    void InitStundenfelder(char art, const CStdFormatStand& stand);

    // The part fonts and the title, legend and magnifier fonts from the
    // base font by their percentages, then the fonts of the fields.
    void DeriveFonts();

    // ---- The format sheet's operations (stp_skalieren.cpp) --------------------
    // Lays out and repaints every view of the format.
    void ApplyToViews();
    // The nine part fonts from the base font by their percentages, each
    // made current on the context.
    void ScaleFonts(CSchriftKontext& kontext);
    // Every field's place by the current character-cell ratio
    // (base/skalierung.h), then its font from the base font and its
    // percentage, made current on the context.
    void ScaleFieldFonts(FeldListe& liste, CSchriftKontext& kontext);
    // After a change of the base font from `alt` to `neu`: nothing when the
    // character cells are equal (flag 1 compares the point sizes); else the
    // grid measures, the heading areas, the second-line heights and the
    // fields' places scale from the old cell to the new one, and the fonts
    // follow. True when something was rescaled.
    bool RescaleGeometry(const CSchrift& alt, const CSchrift& neu, CSchriftKontext* kontext, int flags);

    // Makes the standard format of its kind in the current mode; 0 after
    // message 10082 for a format number of 12 or more.
    int SetStandard();
    // Inverts option 'i' (offered in the list of formats); the new value.
    bool ToggleListenOption();
    // The base font, the part fonts and the title, legend and magnifier
    // fonts made current on the context once.
    void SelectFonts(CSchriftKontext& kontext);
    // Raises heading height and row height to the fonts of the layout code.
    void MeasureKopf(CSchriftKontext& kontext);

    // The school year's first and last day and the first days of its first
    // and last week; without flag 1 a format over the whole year (of 7
    // days or more, not layout 11) gets the current period's bounds instead
    // and its dates clipped to them.
    void GetRangeBounds(int& ersterTag, int& letzterTag, int& ersteWoche, int& letzteWoche, int flags);

    [[nodiscard]] int GetLegendenSpalten();
    [[nodiscard]] int GetFussnotenArt() const;
    [[nodiscard]] int GetFussnotenSpalten() const;

    // ---- Records (stp_lesen.cpp, stp_schreiben.cpp) ----------------------
    // The option letters of "0S" field 9 in both directions.
    [[nodiscard]] std::string FormatFlagLetters() const;
    void ReadFormatFlagLetters(std::string_view letters);
    // The readers of the format's records; each ignores a null format.
    // ReadName with flag 1 (the formats file) takes the dates as they
    // stand, without the school-year defaults.
    static void ReadName(CStp* stp, std::string_view line, int flag);
    static void ReadST(CStp* stp, std::string_view line);
    static void ReadSU(CStp* stp, std::string_view line);
    static void ReadSt(CStp* stp, std::string_view line);
    static void ReadFr(CStp* stp, std::string_view line);
    // Writes the format's group: "0S", "ST", "SU", "St", "DR", "Ft", the
    // twelve font records and one "Fr" per field.
    void WriteFormat(CAsciZeilen& zeilen);

    // The grid arrangement: the format code up to 30, else 1.
    [[nodiscard]] int GetLayoutCode() const { return m_nFormat <= 30 ? m_nFormat : 1; }
    [[nodiscard]] bool HatFlag(std::uint32_t bit) const { return (m_aFlags[bit >> 8] & (bit & 0xFF)) != 0; }
    void SetFlag(std::uint32_t bit, bool an)
    {
        std::uint8_t& byte = m_aFlags[bit >> 8];
        const auto maske = static_cast<std::uint8_t>(bit & 0xFF);
        byte = an ? static_cast<std::uint8_t>(byte | maske) : static_cast<std::uint8_t>(byte & ~maske);
    }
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
    // The height of the title above a single timetable (stptitel.cpp): the
    // largest line height of the title fields' fonts selected on the
    // context with the flags; 0 for overviews (layout 20 and above).
    [[nodiscard]] int GetUeberschriftHoehe(CSchriftKontext& kontext, int flags) const;
    // Draws every title field for the layout's element.
    void DrawUeberschrift(CSchriftKontext& kontext, const CStpLayout& layout) const;

    // ---- Minute timetable (stp_minuten.cpp) ----------------------------------
    // ConvertMinuteScale flags.
    static constexpr int kSkalaNichtLaengs = 1;  // unchanged while time runs down
    static constexpr int kSkalaNichtQuer = 2;    // unchanged while time runs across
    static constexpr int kSkalaStunde = 4;       // the length of one hour
    // Option '7': lessons with the same begin are not separated.
    static constexpr std::uint32_t kGleicherBeginnZusammen = StpFlagBit(0, 7);
    // Adapts the format to the minute timetable: periods, heading, day count,
    // the minute scale from the row height (column width when time runs
    // across), the minute range and the hours of the week shown.
    void NormalizeMinute();
    // Between a cell size and the minute scale (flags above).
    int ConvertMinuteScale(int groesse, int flags);

    // The background picture; null when the format has none.
    [[nodiscard]] CBild* GetBild() const { return m_pBild.get(); }
    void SetBild(std::unique_ptr<CBild> bild) { m_pBild = std::move(bild); }

    // The kind letter (m_cArt), the name (m_strName), the element, the
    // window's place and size, the dates and the pane heights are the
    // descriptor's.
    std::string m_strLangname;
    // The format code: 1 and 10 single timetables, 11 week overview, 20 to
    // 30 overviews, 91, 92, 94 reports, above 1000 test lists.
    int m_nFormat = 10;

    // Fields of a cell in class and student, in teacher and in all other
    // timetables, and the heading fields of single timetables.
    FeldListe m_aKlaFelder;
    FeldListe m_aLeFelder;
    FeldListe m_aAndereFelder;
    FeldListe m_aTitelFelder;
    std::vector<CStpDis*> m_apViews;  // not owned

    // Single plans (01/10): plans per sheet, one below the other, side by side.
    int m_nPlaeneProSeite = 1;
    int m_nPlaeneUntereinander = 1;
    int m_nPlaeneNebeneinander = 1;
    // Block positions (kLage...: 0 none, 1, 2, 4, 5, 6, 8 own sheet) and the
    // abbreviation kind (kKuerzel... bits; 3 both).
    std::uint8_t m_nLegendenLage = 1;  // footnotes
    std::uint8_t m_nUntListenLage = 0;
    std::uint8_t m_nKuerzelLage = 0;
    std::uint8_t m_nKuerzelArt = 0;
    int m_nLegendenSpalten = 1;        // footnote columns (also of the overviews' printout)
    int m_nKuerzelSpalten = 1;         // columns of the name legend
    int m_nUebFussnotenSpalten = 0;    // footnote columns of the overviews; 0 means 2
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
    // minutes run down the rows; the hours of the week whose days are
    // shown and the part of the day in minutes.
    int m_nErsterTag = 1;
    int m_nLetzterTag = 5;
    int m_nTageProSeite = 5;
    int m_nGroesseJe50 = 100;
    bool m_bMinutenZeilen = true;
    int m_nMinErsteStunde = 0;
    int m_nMinLetzteStunde = 0;
    std::int16_t m_nErsteMinute = 0;
    std::int16_t m_nLetzteMinute = 0;

    // Report formats (91, 92, 94).
    int m_nZeilenKopfStil = 1;         // 1 horizontal, 2 slanted, 3 vertical
    int m_nListenWert = 0;
    int m_nNamenProZeile = 10;         // format 92
    int m_nZeitenProZeile = 10;        // format 94
    int m_nPlaeneProSeite94 = 0;       // format 94

    // Flag bytes 0 to 7 (byte 6 is option 'Q') and the time options ('5',
    // '6', 'i').
    std::array<std::uint8_t, 8> m_aFlags{};
    std::uint8_t m_nZeitOptionen = 0;
    int m_nVonTag = 0;                 // the dates shown (day numbers)
    int m_nBisTag = 0;

    std::array<CSchrift, kSchriften> m_aSchriften{};
    std::vector<CStpKopfFeld> m_aKopfFelder;
    CSeitenLayout m_SeitenLayout;

    // Heading areas and grid measures (low-English units).
    std::array<CRect, 4> m_aBereiche{};
    int m_nZeilenKopfBreite = 0;
    int m_nZeilenHoehe = 0;
    int m_nSpaltenBreite = 0;
    int m_nKopfHoehe = 0;
    int m_nSichtSpalten = 0;           // columns and rows the window shows
    int m_nSichtZeilen = 0;
    int m_nKopfStil = 0;               // 1 raised, 2 sunken, 4 flat, 16 white, 32 grey
    int m_nBelegtStil = 0;
    int m_nFreiStil = 0;
    // Part-font sizes in percent of the base font and characters shown.
    std::int16_t m_nProzentA = 0, m_nProzentB = 0, m_nProzentC = 0, m_nProzentD = 0, m_nProzentE = 0;
    std::int16_t m_nProzentF = 0, m_nProzentG = 0, m_nProzentH = 0, m_nProzentI = 0;
    std::int16_t m_nZeichenA = 0, m_nZeichenB = 0, m_nZeichenE = 0;
    std::int16_t m_nProzentLupe = 100, m_nProzentLegende = 100, m_nProzentTitel = 100;
    int m_nZeilenHoeheF = 0;           // second heading line of form 20
    int m_nZeilenHoeheH = 0;           // second heading line of form 11
    std::int16_t m_nKopfZeilen = 0;    // lines of the period heading, 1 to 3
    std::uint8_t m_nKopfArt = 0;       // period heading kind 1 to 4 ('N', 'Z', 'z')
    int m_nDruckWert1 = 0;
    int m_nDruckWert2 = 0;
    int m_nSelZeile = 0;               // selected cell, 1-based
    int m_nSelSpalte = 0;
    int m_nErstePeriode = 0;           // periods of the day shown
    int m_nLetztePeriode = 0;
    int m_nErsteWochenStunde = 0;      // hours of the week shown
    int m_nLetzteWochenStunde = 0;
    std::uint8_t m_nFixierung = 0;     // 0 none, 1 kind fixed, 2 element fixed
    int m_nMenueNummer = 0;
    std::int16_t m_nRevision = 0;      // 1 once the standard cell fields were made
    // Switches '1' (dates of the current period), '2' (one day), '3', '4'
    // and the stored flag.
    int m_nOption1 = 0;
    int m_nOption2 = 0;
    int m_nOption3 = 0;
    int m_nOption4 = 0;
    int m_nGespeichertFlag = 0;
    std::array<int, 3> m_aGespeichert{};
    std::array<int, 2> m_aZaehler{2, 2};  // a stored 0 is read as 2
    // The magnifier's wanted number of rows (option 'O'): the first counter.
    [[nodiscard]] int GetLupenZeilen() const { return m_aZaehler[0]; }
    void SetLupenZeilen(int zeilen) { m_aZaehler[0] = zeilen; }
    int m_nLetzterWert = 0;
    CStpHtml m_Html;

    // Printing from the timetable window: the elements chosen for printing
    // (made on first use; its kind letter is the kind they were chosen for).
    std::unique_ptr<CElementPtrListe> m_pDruckListe;

private:
    std::unique_ptr<CBild> m_pBild;
};
