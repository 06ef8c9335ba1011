#pragma once
// CStpLayout: the layout engine of one timetable grid. Build turns a
// format into rows and columns (periods, days, hours of the week, weeks or
// the elements of an overview), the shown date range and one cell per
// position with its slot, element and date; the viewport keeps the part
// of the grid a window shows (scroll origin, wanted, fitting and partly
// fitting counts) and the selected cell. For printing it walks the sheets
// of an overview (FindSeite), derives the columns and rows that fit a
// print area and draws the window it stands on. Fill puts the lessons of
// the shown element (or of every element of an overview) into the cells
// (stplayout_fuellen.cpp).
// The footnotes and the abbreviation legend of the cells are
// stplayout_fussnoten.cpp. The grid is drawn by CStpZeichner (stpzeichnen.h), the cell
// fields by DrawCellFields.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometrie.h"
#include "base/taginfo.h"
#include "base/zeitbereich.h"
#include "timetable/stpblockteilung.h"
#include "timetable/stpfussnote.h"
#include "timetable/zellunterrichte.h"

class CElListe;
class CFensterStpEinst;
class CKla;
class CListe;
class CSchriftKontext;
class CStp;
class CStpEl;
class CStpFeld;
class CStpBericht;
class CStpLup;
class CStpMinutenSkala;
struct CStpVergleichsRahmen;
class CStpZelle;
class CUnt;
class IStpLayoutSicht;
class CPDlgMinut;
class CPDlgStp;
struct CStpZiehZustand;
struct CUntStd;
struct SStpTextGruppe;
class CZeichenflaeche;

// One element of an overview (or one week of layout 11) with its counts of
// placed and unplaced hours; a half hour sets the half mark.
struct CStpElEintrag {
    CStpEl* pElement = nullptr;
    std::int16_t nGesetzt = 0;
    bool bGesetztHalb = false;
    std::int16_t nOffen = 0;
    bool bOffenHalb = false;
};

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
    static constexpr int kDrucken = 0x01;      // printing
    static constexpr int kHtml = 0x02;         // HTML output chosen
    static constexpr int kEinElement = 0x04;   // only one element is laid out
    static constexpr int kZeitQuer = 0x08;     // time runs across (layouts 10, 20)
    static constexpr int kZeitLaengs = 0x10;   // time runs down (layouts 1, 11, 30)
    static constexpr int kWochenModus = 0x20;  // the shown range is at most a week; cells carry dates
    static constexpr int kMehrSpalten = 0x40;  // more columns wanted than fit
    static constexpr int kMehrZeilen = 0x80;   // more rows wanted than fit
    // Mark bits of the hour list.
    static constexpr std::uint8_t kTagErste = 0x01;          // first shown slot of its day
    static constexpr std::uint8_t kTagLetzte = 0x02;         // last shown slot of its day
    static constexpr std::uint8_t kErsteNachmittag = 0x04;   // first afternoon period
    static constexpr std::uint8_t kLetzteVormittag = 0x08;   // last morning period
    // First heading byte: the break supervisions are shown.
    static constexpr std::uint8_t kKopfPausenaufsicht = 0x04;
    // Second heading byte: the current date was jumped to.
    static constexpr std::uint8_t kAktDatumGesprungen = 0x10;
    // FitToWindow flags.
    static constexpr int kPassendWird = 1;   // the wanted counts become the fitting counts
    static constexpr int kGewuenschtWird = 2;  // the fitting counts become the wanted counts
    // SetDruckBereich modes.
    static constexpr int kBereichPassend = 1;
    static constexpr int kBereichBehalten = 2;
    // FindSeite: the sheet number that counts every sheet, and the answer
    // for a legend sheet of format 11.
    static constexpr int kAlleSeiten = 999;
    static constexpr int kLegendenSeite = -1;
    // RefreshSelection flags.
    static constexpr int kAuswahlVergessen = 1;
    // AddOverviewElement flags.
    static constexpr int kOhneVertretungsFilter = 1;

    explicit CStpLayout(CStp& stp);
    virtual ~CStpLayout();
    CStpLayout(const CStpLayout&) = delete;
    CStpLayout& operator=(const CStpLayout&) = delete;

    [[nodiscard]] CStp& GetStp() const { return *m_pStp; }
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
    // Whether the cell holds a lesson, a count or a text: a cell that
    // exists and holds lessons.
    [[nodiscard]] virtual bool ZelleHatInhalt(int zeile, int spalte) const;
    // The text lines of a cell.
    [[nodiscard]] virtual std::string ZellText(int zeile, int spalte) const;
    // The heading of a column (spalte) or a row of the grid.
    [[nodiscard]] virtual std::string KopfText(bool spalte, int index) const;
    // A heading field's text for the shown element: the field's own text,
    // or for a field without one the element's print name.
    [[nodiscard]] virtual std::string KopfFeldText(const std::string& feldText) const;
    // Legend, abbreviation and legend-list services over the view's list.
    virtual void SammleLegende(int art);
    virtual void OrdneLegende();
    virtual int LegendeInListe(CListe& liste);
    virtual void KuerzelInListe(CListe& liste);
    virtual void LegendenListeVorbereiten(CListe& liste);
    // Draws the window of the grid with the origin at its top left corner
    // (the whole drawing of CStpZeichner).
    virtual void Zeichnen(CZeichenflaeche& flaeche) const;

    // ---- Building the grid (stplayout_aufbau.cpp) ----------------------------
    // Drops cells and element entries, forgets the last filled element and
    // the minute scale; the lists stay.
    virtual void Reset();
    // Lays the format out: layout code, shown date range, normalised format
    // values, the period, hour and day lists, rows and columns, the shown
    // element and one cell per position. The format is remembered.
    void Build(CStp& stp);
    // The period, hour and day lists from the format's ranges.
    void BuildLists();
    // Rows and columns by layout code.
    void SetDimensions();
    // The element entries of an overview; a second pass with flag 1 when
    // the first found none.
    void BuildElementList(int flag);
    // One new cell per row and column.
    void CreateCells();
    // The cell at (row, column) or null: outside the grid, where the time
    // grid has no such (day, period), or beyond the entries. In layouts 20
    // and 30 the row's (column's) element becomes the current element.
    CStpZelle* GetCell(int zeile, int spalte);
    // The slot at (row, column); 0 for none.
    [[nodiscard]] int GetSlot(int zeile, int spalte) const;
    // The absolute row and column of a slot for the current element; 0, 0
    // when it is not shown. Returns whether both are set.
    bool SlotToCell(int stunde, int& zeile, int& spalte) const;
    // The date of a cell (absolute position when a cell is given, else the
    // visible position); the empty date outside dated layouts.
    [[nodiscard]] CDatum GetCellDate(int zeile, int spalte, const CStpZelle* zelle);
    // The shown range (all week types), its day count and the week offset.
    void SetZeitraum(int vonTag, int bisTag);
    // The window's range outside substitution planning: the lessons'
    // default range, the whole school year from its first week. A one-day
    // overview, the year overview and, with terms, a format set to the
    // current term keep theirs. True when the range changed: the cells are
    // made anew and are to be filled.
    bool StandardZeitraum();
    // The seven day records and day ranges of the week from `vonTag`.
    void SetWeekDays(int vonTag);
    // A one-day format shows the hours of its day.
    void SetOneDaySlots();
    // 1-based indexes in the period, hour and day lists; 0 when absent.
    [[nodiscard]] int FindPeriodIndex(int periode) const;
    [[nodiscard]] int FindHourIndex(int stunde) const;
    [[nodiscard]] int FindDayIndex(int tag) const;
    // The rows listed as left out from the first visible row up to the row
    // before first visible row + n - 1.
    [[nodiscard]] int CountLeftOutRows(int n) const;

    // ---- Comparison with a second instance (stplayout_vergleich.cpp) ---------
    // A position of the grid (absolute row and column).
    struct Position {
        int zeile = 0;
        int spalte = 0;
    };
    // MarkDifferences and ResetToFirst option: no repaint, no fill.
    static constexpr int kVergleichStill = 1;
    // ComparisonReset options.
    static constexpr int kVergleichMarkenWeg = 1;
    static constexpr int kVergleichZaehlerWeg = 2;
    static constexpr int kVergleichGitterNeu = 4;
    // Switches the comparison on or off (the format's comparison bit; option
    // "D" kept while it runs).
    void SetComparison(bool an);
    void ComparisonOff();
    // The filter of changed timetables with the frame form's check.
    void SetVergleichsFilter(bool an);
    void ClearChangeFlags();
    // Marks the cells at the positions changed and their elements; each
    // element counts once. Positions outside the grid are passed over.
    void MarkDifferences(const std::vector<Position>& positionen, int option);
    // Minute timetable: the cells of the differing minute slots are marked
    // (their marks were cleared when the comparison began) and, when any
    // differs, the shown element is marked changed and the count of changed
    // timetables grows by one.
    void MarkMinuteDifferences(const std::vector<Position>& positionen);
    void ClearElementMarks();
    void ResetToFirst(int option);
    void SetComparisonData(bool daten);
    void ComparisonReset(int optionen);
    // The partner's selected cell; nothing while this program is in front.
    void ShowPartnerCell(int zeile, int spalte);
    [[nodiscard]] std::string GetSelectedElementName() const;
    CStpZelle* GetCompareCell(int zeile, int spalte);
    // Check 10512 cleared: every element shown again.
    void ShowAllCompared();
    // Check 10512 set: every timetable of the kind compared, the changed
    // ones counted and reported; only those stay shown.
    void CompareAll();
    [[nodiscard]] int GetGeaendertZahl() const { return m_nGeaenderte; }
    [[nodiscard]] bool IsEigeneAuswahl() const { return m_bEigeneAuswahl; }
    // Whether the frame form compares timetables.
    [[nodiscard]] bool VergleichLaeuft() const;

    // ---- Minute timetable (stplayout_minuten.cpp) -----------------------------
    // In the minute timetable the cells of one day are an ordered list of the
    // day's lessons, each cell carrying begin, length, gaps and its place on
    // the minute axis; the axis shows a window of the scale's whole range.
    // Scroll codes of MinuteScroll (those of a scroll bar).
    static constexpr int kScrollZeileAuf = 0;
    static constexpr int kScrollZeileAb = 1;
    static constexpr int kScrollSeiteAuf = 2;
    static constexpr int kScrollSeiteAb = 3;
    static constexpr int kScrollPosition = 4;
    static constexpr int kScrollZiehen = 5;
    static constexpr int kScrollAnfang = 6;
    static constexpr int kScrollEnde = 7;
    // ScrollMinutes flag: the amount is minutes, not hours.
    static constexpr int kScrollMinuten = 1;
    // PositionMinuteCells flag: the selection follows the remembered minute.
    static constexpr int kAuswahlMinuteFolgen = 1;
    // Whether the layout works in minutes (the minute timetable).
    [[nodiscard]] static bool IsMinutenLayout();
    // The minute scale made when missing; the format adapted to minutes.
    void EnsureMinuteLayout();
    // The shown minute window of each day (day windows of the scale).
    void CalcDayMinuteRanges();
    // Fits the minute window to the visible extent and keeps the selection
    // visible.
    void FitMinuteWindow();
    // The grid's extent for the whole minute range, then FitMinuteWindow.
    void SetMinuteExtent();
    // Moves the window by hours (kScrollMinuten: by minutes).
    void ScrollMinutes(int betrag, int flags);
    // A scroll bar along the minute axis; true when the window moved.
    bool MinuteScroll(int code, int position);
    // The minute placements of one lesson into the minute cells.
    void AddMinuteUnt(CUnt& unt, CUntStd& std);
    void AddMinuteLesson(CUnt& unt, CUntStd& std, int zeile, int spalte);
    void AddToMinuteCell(CStpZelle& zelle, CUnt& unt, CUntStd& std);
    // The cell of a line (row -1: down the column; column -1: along the row)
    // for the placement; with `einfuegen` later cells move on to make room.
    CStpZelle* FindMinuteCell(int zeile, int spalte, const CUntStd& std, bool einfuegen);
    // Begin, length, gaps and axis position of every cell.
    void PositionMinuteCells(int flags);
    // Moves the selection along the time axis to the next cell with
    // lessons; false when the grid's edge is passed.
    bool StepSelection(int schritt);
    // Outside minute mode GetCell; in it, with a minute (>= 0), the cell of
    // the line whose placement begins at the minute, its row and column
    // returned.
    CStpZelle* GetCellAt(int& zeile, int& spalte, int minute);
    // The scroll bar along the minute axis, in hours: the number of
    // positions, the page and the position of the window's start (1-based).
    struct SMinutenLeiste {
        int gesamt = 1;
        int seite = 1;
        int position = 1;
    };
    [[nodiscard]] SMinutenLeiste GetMinutenLeiste() const;
    // Whether the minute window leaves part of the axis unseen.
    [[nodiscard]] bool IsMinutenFensterTeil() const;
    // The absolute row and column of the cell on the slot's day (in the
    // line of the selected cell for overviews and weeks) that holds the
    // minute; false when none does.
    bool MinuteToCell(int tag, int minute, int& zeile, int& spalte) const;
    // The cell of the line through the absolute row (time across) or
    // column (time down) at `achse` minutes from the window's start; its
    // absolute row and column. False where no cell lies.
    bool HitMinute(int achse, int& zeile, int& spalte) const;
    // The report table position of a minute cell (HTML).
    void SetBerichtZelle(int minute, int zeile, int spalte, const CStpZelle* zelle);
    // Minute of the day of a placement's begin and its length in minutes.
    [[nodiscard]] static int MinuteVon(const CUntStd& std);
    [[nodiscard]] static int MinutenLaenge(const CUntStd& std);
    // The minute scale per 50 minutes (at least 1).
    [[nodiscard]] int MinutenSkala() const;

    // ---- Viewport (stplayout_sicht.cpp) ---------------------------------------
    // Fits the layout to a rectangle in logical units (y upwards).
    void FitToWindow(int links, int oben, int rechts, int unten, int flags);
    // Keeps scroll origin and selection inside the grid.
    void ClampScroll(int flags);
    // Takes the format's heading height and row height where they grew
    // beyond the layout's (the fonts of the headings asked for more room);
    // true when one did.
    bool TakeGrownMeasures(const CStp& stp);
    // Fitting or fitting-plus-part counts at the grid's end.
    void UpdateScrollFlags();
    CStpZelle* GetVisibleCell(int zeile, int spalte);
    [[nodiscard]] int GetVisibleSlot(int zeile, int spalte) const;
    // The visible position of a slot in layouts 1 and 10; false (0, 0) when
    // it is not visible or the layout code is above 10.
    bool FindSlotCell(int stunde, int& zeile, int& spalte) const;
    // Finds a valid selected cell.
    void FixSelection();
    // Selects a visible position (moving up and left to an existing cell).
    void SetSelection(int zeile, int spalte);
    // Moves the scroll origin and keeps the selected cell's absolute place.
    void ScrollBy(int zeilen, int spalten);
    // Scrolls an overview to the current element's row or column; its
    // 0-based index, -1 when it has no entry.
    int ScrollToElement();

    // ---- Filling the cells (stplayout_fuellen.cpp) --------------------------
    // Puts the lessons of the shown element, or of every element of an
    // overview, into the cells; nothing when the element (or the overview
    // kind) is the one last filled. Returns the element filled.
    CStpEl* Fill();
    // The lessons of the current element (with its class group or, for a
    // student, its linked elements) into the cells.
    void FillElement();
    // The lessons of one element into the cells.
    void AddElementLessons(CStpEl& element);
    // The placements of one lesson in the range into their cells.
    void AddLesson(CUnt& unt);
    // Appends the lesson and its placement to the cell and counts the hours
    // in halves.
    void AddToCell(CUnt& unt, CUntStd& std, int zeile, int spalte);
    // Layout 11: one week per column.
    void FillWeeks();
    // The overview filter: appends an entry for the element unless it is
    // left out; true when appended.
    bool AddOverviewElement(CStpEl* element, int anzahl, int flags);
    // Re-validates the selected cell after a fill; 1 when layout 11 took
    // another column's counts.
    int RefreshSelection(int flags);
    // Marks the cells related to the selected cell and joins runs of equal
    // cells.
    void PrepareCells();
    // The cell collection of the current cell.
    void FillCellCollection();
    // Substitution planning's preparation of the current cell.
    void PrepareCell();
    // The break-supervision text of the shown element at the cell; empty
    // while the layout shows no break supervision.
    [[nodiscard]] std::string PausenaufsichtText(const CStpZelle& zelle, bool lang) const;
    // Whether cells join down the columns (time runs down) or along the rows.
    [[nodiscard]] bool VerbindetZeilen() const { return (m_nFlags & kZeitLaengs) != 0; }
    // Whether the absolute row (CStpZelle::kRichtung1) or column
    // (kRichtung2) starts a block of the block division.
    [[nodiscard]] bool StartsBlock(int richtung, int index) const;
    // The range the lessons are searched in: the week being filled in
    // layout 11, else the shown range (null while none is set).
    [[nodiscard]] const CZeitbereich* FuellBereich() const;

    // ---- Drawing the cell fields (stpfelder_zeichnen.cpp) ------------------
    // Draws every cell field of the format for the current cell into the
    // rectangle; 1 when a field showed an element's text.
    int DrawCellFields(CSchriftKontext& kontext, const CRect& zelle);
    // Minute timetable: the extents of the format's cell fields for the
    // current cell (m_FeldAusmass).
    void MinutenFeldAusmass();
    // The cell fields of the shown kind: class and student, teacher, other.
    [[nodiscard]] std::vector<std::unique_ptr<CStpFeld>>& ZellFelder() const;

    // ---- Footnotes and abbreviation legend (stplayout_fussnoten.cpp) ------
    // AssignFussnoten options.
    static constexpr int kFnGanzesRaster = 1;   // every cell of the grid, else the cells of the current page
    static constexpr int kFnJedeBelegte = 4;    // every cell with a lesson gets one (collects the legend)
    // Numbers the cells that need a footnote, afresh from 1 (rows outer,
    // columns inner); cells with the same lessons share a number. The
    // current cell and element stay.
    void AssignFussnoten(int option);
    // Whether the current cell needs a footnote; sets its footnote state.
    bool BrauchtFussnote(int option);
    // The current cell, or its half cells when it holds only half-period
    // lessons, get their footnotes.
    void AssignZellFussnote(int option);
    // The current cell gets a footnote number; 0 when it needs none.
    int AssignFussnote(int option);
    // The lines of every footnote and the subjects and teachers of the
    // legend.
    void BuildFussnotenTexte();
    // The footnote table's heading and body in part 1 of the list (nothing
    // when the list already has them).
    void PrintFussnotenKopf(CListe& liste);
    // One row per footnote line into part 1.
    void PrintFussnoten(CListe& liste);
    // The abbreviation legend's heading and body in part 2.
    void PrintLegendenKopf(CListe& liste);
    // The subjects and/or teachers (by the format's abbreviation kind),
    // sorted by short name, into part 2.
    void PrintLegende(CListe& liste);
    // The footnotes of the whole grid as the text groups of the clipboard
    // copy of the timetable (report/stpkopietext.h): per footnote its label
    // and its lines (teacher/subject/room, classes, time, text).
    std::vector<SStpTextGruppe> FussnotenGruppen();
    CStpFussnoten m_Fussnoten;
    // ---- Printing and HTML output (stpdruckbericht.cpp, stphtml*.cpp) -------
    // The report object of a print job over this layout.
    [[nodiscard]] std::unique_ptr<CStpBericht> CreateReport();
    // Whether the HTML table doubles the time axis: a marked lesson in the
    // lesson list while HTML is written, outside the minute timetable. Each
    // period then takes two table rows (time down) or columns (time
    // across), one per half, and half-period lessons get cells of their own.
    [[nodiscard]] bool ZeilenDoppelt() const;
    // Heading lines of the HTML table (item 0: before the first row, 1: in
    // a row-block gap; with the time axis doubled across, the top heading
    // has a line more for the halves) and the heading columns, which are
    // also the table rows a grid row takes (2 with the time axis doubled
    // down; flag 2: the single count).
    [[nodiscard]] int GetKopfZeilen(int item) const;
    [[nodiscard]] int GetZeilenFaktor(int flags) const;
    // Writes the HTML pages of the elements in m_apAuswahl into the report
    // (which is in HTML mode); false when nothing could be written.
    bool WriteHtml(CListe& bericht);
    // Opens the page of the current element (position in the print choice,
    // the element after it or null) and writes its heading; false when the
    // output ended because the page could not be created.
    bool StartHtmlSeite(CListe& bericht, std::size_t position, CStpEl* naechstes);
    // Starts HTML output on the report (the file choice), writes the pages
    // and ends the output; 0 when written, 1 when cancelled or failed.
    int ExportHtml(CListe& bericht);

    // ---- Lists and cells, read ------------------------------------------------
    [[nodiscard]] int GetLayoutCode() const { return m_nLayoutCode; }
    [[nodiscard]] int GetPeriodenZahl() const { return static_cast<int>(m_aPerioden.size()); }
    [[nodiscard]] int GetStundenZahl() const { return static_cast<int>(m_aStunden.size()); }
    [[nodiscard]] int GetTageZahl() const { return static_cast<int>(m_aTage.size()); }
    // Entry i (1-based) of the period, hour and day lists; 0 outside.
    [[nodiscard]] int GetPeriode(int i) const;
    [[nodiscard]] int GetStunde(int i) const;
    [[nodiscard]] std::uint8_t GetStundenMarke(int i) const;
    [[nodiscard]] int GetTag(int i) const;
    [[nodiscard]] const std::vector<std::unique_ptr<CStpZelle>>& Zellen() const { return m_apZellen; }
    [[nodiscard]] const std::vector<CStpElEintrag>& Eintraege() const { return m_aEintraege; }
    [[nodiscard]] const CZeitbereich& GetZeitraum() const { return m_Zeitraum; }
    [[nodiscard]] CStpMinutenSkala* GetMinutenSkala() const { return m_pMinutenSkala.get(); }

    // ---- State --------------------------------------------------------------
    std::vector<CStpEl*> m_apAuswahl;  // the chosen elements (layout 11 walks them; printing overviews)
    CStpEl* m_pElement = nullptr;      // the current element
    int m_nFlags = 0;                  // kDrucken ... kMehrZeilen
    bool m_bGruppenTextAus = false;    // hide the group text of a class
    std::string m_strGruppenText;      // the current class's group text
    std::string m_strName;             // remembered name of the shown element
    bool m_bNameGeaendert = false;

    int m_nSpalten = 0;                // total columns and rows of the grid
    int m_nZeilen = 0;
    int m_nSpaltenProSeite = 1;        // wanted columns and rows (of a window or a sheet)
    int m_nZeilenProSeite = 1;
    int m_nErsteSpalte = 1;            // scroll origin
    int m_nErsteZeile = 1;
    int m_nSpaltenPassend = 1;         // whole columns and rows that fit
    int m_nZeilenPassend = 1;
    int m_nSpaltenTeil = 1;            // ... plus one partly visible
    int m_nZeilenTeil = 1;
    int m_nSelZeile = 1;               // selected cell relative to the scroll origin
    int m_nSelSpalte = 1;
    CStpZelle* m_pSelZelle = nullptr;  // the selected cell
    CStpZelle* m_pAktZelle = nullptr;  // the current cell
    int m_nSuchModus = 0;              // 1 searched forward, 2 moved back to a run's start
    int m_nLetzterTag = 0;             // day of the selected cell's date when last shown
    std::array<std::uint8_t, 2> m_aKopfBits{};  // headings to show
    int m_nZeilenZaehler = 1;          // the element row (layout 20) or column (11, 30) being filled
    int m_nSpaltenZaehler = 1;
    int m_nWochenOffset = 1;           // school week of the shown range's first day
    std::uint8_t m_nFixierung = 0;     // 0 follow the current element, 1 kind fixed, 2 element fixed
    char m_cUebersichtArt = 0;         // kind letter of the overview elements
    CElListe* m_pListe = nullptr;      // the element list of the shown kind
    CStpEl* m_pLetztesElement = nullptr;  // the element last filled; null forces a fill
    CSchriftKontext* m_pKontext = nullptr;  // measuring and drawing context; not owned, forgotten at Build
    CStpElEintrag m_AktEintrag;        // counts of the current element
    std::array<int, 3> m_aPaneHoehen{};
    std::array<CTagInfo, 8> m_aWochenTage{};     // index 1 to 7
    std::array<CZeitbereich, 8> m_aTagesBereiche{};  // index 1 to 7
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
    // Minute timetable: the window's visible minutes, the extent along the
    // axis, the scale's total, the selected cell's minute and the report
    // position of the last minute cell.
    int m_nSichtMinuten = 60;
    int m_nMinutenAusdehnung = 0;
    int m_nMinutenGesamt = 0;
    int m_nAuswahlMinute = -1;
    int m_nBerichtZeile = 0;
    int m_nBerichtSpalte = 0;
    // The comparison: the frame form's part (not owned; null without a frame
    // form), the changed timetables, the own-selection flag, the comparison
    // started by this layout, the name shown and the position told last.
    CStpVergleichsRahmen* m_pVergleichsRahmen = nullptr;
    int m_nGeaenderte = 0;
    bool m_bEigeneAuswahl = false;
    bool m_bVergleichAn = false;
    std::string m_strVergleichName;
    Position m_VergleichPosition;
    // While a lesson is dragged a cell whose lesson begins at the same
    // minute takes the dragged one.
    bool m_bZiehenGleicherBeginn = false;

    // Filling.
    std::vector<CUnt*> m_apErledigt;          // lessons already taken in this fill
    std::vector<CUntStd*> m_apPlatzierungen;  // the placements of one lesson in the range
    std::vector<CKla*> m_apGruppenMitglieder; // further classes of the class groups
    std::vector<CKla*> m_apWeitere;           // classes filled with the current element (its group, a student's classes)
    bool m_bStrg = false;                     // the view's Ctrl key is down (never in batch mode)
    int m_nHalbModus = 0;                     // 1 the first half, 2 the second half is shown
    int m_nLetzteAuswahlZeile = 0;            // position of the selected cell at the last fill
    int m_nLetzteAuswahlSpalte = 0;
    CZellUnterrichte m_ZellUnt;               // the lesson collection of the current cell
    int m_nElementOffset = 0;                 // fields show the element this many places on
    CStpBlockTeilung m_BlockTeilung;          // the block division the joining of equal cells stops at

    // Drawing the cell fields.
    CRect m_ZellRechteck;             // the cell being drawn
    CPoint m_BeginnUrsprung;          // where a begin-time field starts in period mode (0, 0: the cell's corner)
    bool m_bMessen = false;           // measuring pass: sizes are taken, nothing is painted
    bool m_bPausenZeile = false;      // a row between two periods is drawn
    bool m_bNebeneinander = false;    // the lessons of a cell are drawn side by side
    int m_nFeldPeriode = -1;          // slot and date of the field drawn last
    CStpEl* m_pFeldElement = nullptr; // ... and its element
    bool m_bPunktGegeben = false;     // the period's "." was given
    // Minute timetable: where the fields of the cell being drawn lie (offsets
    // within the cell, y growing upwards). The anchored field gives the
    // margins the other fields keep clear of.
    struct CFeldAusmass {
        int nBreitestesEnde = 0; // largest x + width of the fields not anchored
        int nRechterRand = 0;    // the anchored field's left edge from the cell's left
        int nUntererRand = 0;    // its top from the cell's top (0 or below)
    };
    CFeldAusmass m_FeldAusmass;

    // ---- Popup commands, element and date moves (stplayout_popup.cpp,
    // stplayout_element.cpp, stplayout_datum.cpp) ------------------------------
    // The popup menu's commands.
    static constexpr int kBefStundenStp = 31000;      // the timetable of an element of the selected cell
    static constexpr int kBefAndereDaten = 31001;     // the cell fields show the next kind
    static constexpr int kBefNaechstesEl = 31002;     // the cell fields show the next element
    static constexpr int kBefEinstellungen = 31003;   // the format-settings window
    static constexpr int kBefArtFixiert = 31004;
    static constexpr int kBefElementFixiert = 31005;
    static constexpr int kBefNormalform = 31026;      // the view's
    static constexpr int kBefHtmlKopieren = 31068;    // the view's
    static constexpr int kBefRaumZuordnen = 31087;
    static constexpr int kBefStundeFixieren = 31100;
    // The partner elements of the selected cell.
    static constexpr std::size_t kPartnerRaum = 0;
    static constexpr std::size_t kPartnerKlasse = 1;
    static constexpr std::size_t kPartnerLehrer = 2;
    // Redraw bits (m_nNeuZeichnen): headings and cells.
    static constexpr std::uint8_t kNeuKoepfe = 0x02;
    static constexpr std::uint8_t kNeuZellen = 0x04;
    // FollowAktElement flag: take the current element even when it is shown.
    static constexpr int kFolgenImmer = 1;
    // ShowElementByName flag: only the shown kind is searched.
    static constexpr int kNurGezeigteArt = 1;
    // CheckModify flag: ask and tell the user.
    static constexpr int kPruefenMitMeldung = 1;

    // An entry of the popup menu: the command and its caption (line 1 of the text).
    struct SMenueEintrag {
        int befehl = 0;
        int text = 0;
    };
    // Enabled and checked state of a command, and the text it shows (line 1;
    // 0: the menu's caption stays).
    struct SBefehlsZustand {
        bool frei = false;
        bool gesetzt = false;
        int text = 0;
    };
    // The popup menu's entries in order; none in the information display,
    // without 31000, 31002 and 31003 in Light mode.
    [[nodiscard]] static std::vector<SMenueEintrag> KontextMenueEintraege();
    // The state of a popup command of the layout; no value for other commands
    // (31026 and 31068 are the view's).
    [[nodiscard]] std::optional<SBefehlsZustand> GetBefehlsZustand(int id) const;
    // Runs a popup command of the layout; false for a command not its own.
    bool Befehl(int id);
    void ShowCellElement();
    void ShowOtherData();
    void ShowNextElement();
    void ToggleArtFixiert();
    void ToggleElementFixiert();
    void OpenSettings();
    void OpenPlanningForCell();
    // While the room window works on the layout's planning grid it moves to
    // the selected cell's lesson.
    void RoomWindowFollowCell();
    // Fixes or frees the placements of the selected cell's lessons; false
    // when the document may not be changed.
    bool ToggleFixed();
    void CloseSettingsWindow();

    // After the shown element changed: it becomes current, overviews scroll
    // to it and the window redraws.
    void OnElementChanged();
    // Overview entries and field order anew, then OnElementChanged.
    void RefreshFields();
    // For overviews the element entries and the view's fit; the field order.
    void RebuildElements();
    // The field order and counts of the shown kind's field list (default
    // fields into an empty list); the number of fields of the list.
    int CollectFields();
    // The format's field list of the element list's kind: subjects and
    // rooms the other list, teachers the teacher list, the rest the class list.
    [[nodiscard]] std::vector<std::unique_ptr<CStpFeld>>& FeldListeDerArt() const;
    // Follows the program's current elements: 0 when the shown element
    // changed, -1 otherwise.
    int FollowAktElement(int flags);
    // Shows the element of that short name: 1 shown, 0 not found.
    int ShowElementByName(std::string_view name, int flags);

    // Moves the shown range to a day: 1, or 0 when nothing changed.
    int GoToDate(int tag);
    // The first day to show when the current day becomes `tag` (a day
    // after the shown range moves it on by whole weeks, one before it back).
    [[nodiscard]] int FirstDayForDate(int tag) const;
    // The shown range becomes the program's current period.
    void ZeitraumAktuellMachen() { m_Zeitraum.MakeCurrent(0); }
    // The format shows the whole current period or school year.
    void ResetToPeriod();
    // Whether lessons may be moved in this timetable: 1 or 0. `gezogen` is
    // the dragged lesson (null: the current lesson).
    int CheckModify(int flags, const CUnt* gezogen = nullptr);
    // The selected cell's slot label and its day (and period of the year).
    [[nodiscard]] std::string GetSelectedDayText() const;
    // Holiday or absence text of a day for the shown element.
    [[nodiscard]] std::string GetDateText(int tag) const;

    // Grid positions in the HTML table and the printout.
    [[nodiscard]] int GetTabellenZeile(int zeile) const;
    [[nodiscard]] int GetTabellenSpalte(int spalte) const;

    IStpLayoutSicht* m_pSicht = nullptr;          // the window; not owned, null without one
    // The descriptor of the layout's format settings window (closed with
    // the layout).
    std::unique_ptr<CFensterStpEinst> m_pEinstFenster;
    std::array<CStpEl*, 3> m_apPartner{};          // room, class, teacher of the selected cell
    std::uint8_t m_nNeuZeichnen = 0;               // kNeuKoepfe, kNeuZellen
    bool m_bEditVerweigert = false;                // the last edit check refused with a message
    std::vector<CStpFeld*> m_apFeldFolge;          // visible fields in list order, then the hidden ones
    int m_nSichtbareFelder = 0;
    std::array<int, 4> m_aFeldZahlen{};            // fields of kind 'K', 'L', 'R' and 'X'
    // ---- Navigation, drag and drop (stplayout_ziehen.cpp) -------------------
    // Whether a drag may start in or come into this view.
    [[nodiscard]] bool CanDrag();
    // The hidden planning grid, made once per layout (in minute mode with
    // the minute grid on the same planning window).
    CPDlgStp& EnsurePlanningGrid();
    // The hidden minute grid of the minute timetable, made once per layout.
    CPDlgMinut& EnsureMinutGrid();
    // The grid marks the targets of the lesson's block; in minute mode the
    // minute grid takes the lesson with the placement it is dragged from
    // (the planning grid's placement).
    void MarkPossibleSlots(CUnt& unt, int vonStunde, int anzahl);
    // After a left-button press on the selected cell: true when the drag of
    // its lesson may run (Shift only selects). Such a drag starts at the
    // press: `jetzt` (the drag clock at the press) becomes the start time
    // that a drop is measured from.
    bool BeginDrag(bool umschalt, std::int64_t jetzt);
    // A drag comes into the window: the drop effects (CStpZiehZustand).
    int DragEnter();
    // The drag is over the absolute cell: the drop effect. In minute mode
    // `achse` is the mouse's distance in minutes from the minute window's
    // start along the time axis (-1: the cell's start), which gives the drop
    // day and minute.
    int DragOver(int zeile, int spalte, int achse = -1);
    // The drop `jetzt` ms after the clock's start; true when lessons moved.
    // The drag ends either way.
    bool Drop(std::int64_t jetzt);
    // The minute timetable's drop: the minute-lesson dialog stores the
    // lesson at its day and minute; the dragged placement is taken out.
    bool DropMinuten(CUnt& unt, int laenge);
    void EndDrag();
    // The drag state, made on first use; null before it.
    CStpZiehZustand& Ziehen();
    [[nodiscard]] const CStpZiehZustand* GetZiehen() const { return m_pZiehen.get(); }
    std::uint32_t m_nRundrufHints = 0;  // hints the view sends to the other views after its next drawing
    bool m_bKeinRundruf = false;       // the next drawing sends no update
    bool m_bAuswahlBewegt = false;     // the selection was moved
    bool m_bMausGedrueckt = false;     // the left button is down in the view
    int m_nHaelfte = 1;                // half of the selected cell hit: 1 upper or left, 2 lower or right
    // ---- The window's header form and magnifier (stplayout_lupe.cpp) -------
    // The magnifier shows the selected cell anew and the header form its
    // slot text; called whenever the selected cell changes.
    void UpdateLupe();
    // The lesson goes to the front of every cell that holds it, its
    // placement with it; true when a cell changed.
    bool MoveLessonFirst(const CUnt* unt);
    CStpLup* m_pLupe = nullptr;           // the window's magnifier; not owned, told when the layout goes
    std::function<void()> m_fnAuswahl;    // the header form follows the selected cell
    bool m_bFrmAktiv = false;             // the header form is the frame's active pane

private:
    std::unique_ptr<CStpZiehZustand> m_pZiehen;

    void Ausdehnung();
    // The shown date range of the format (steps of Build), stplayout_zeitraum.cpp.
    void BestimmeZeitraum();
    // The format's values brought into their ranges.
    void NormalisiereFormat();
    // The element shown after a build.
    void WaehleElement();
    // The index tables of the three lists anew (sized by the time grid).
    void BaueIndexe();
    // The index in m_apZellen of the cell GetCell finds at (row, column);
    // -1 for none. The current element stays.
    [[nodiscard]] int ZellIndex(int zeile, int spalte) const;

    CStp* m_pStp;
    bool m_bNurGeaenderte = false;
    int m_nLayoutCode = 1;
    // The lists shown: periods of the day, hours of the week with their mark
    // bytes, days; and for each period, slot and day of the time grid its
    // 1-based index in them (0 absent). All are sized by the time grid.
    std::vector<int> m_aPerioden;
    std::vector<int> m_aStunden;
    std::vector<std::uint8_t> m_aStundenMarken;
    std::vector<int> m_aTage;
    std::vector<int> m_aPeriodenIndex;
    std::vector<int> m_aStundenIndex;
    std::vector<int> m_aTageIndex;
    std::vector<std::unique_ptr<CStpZelle>> m_apZellen;
    std::vector<CStpElEintrag> m_aEintraege;
    CZeitbereich m_Zeitraum;  // the dates shown
    CZeitbereich m_FuellBereich;  // the week being filled in layout 11
    std::unique_ptr<CStpMinutenSkala> m_pMinutenSkala;
};
