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

#include <memory>
#include <string>
#include <vector>

#include "base/geometrie.h"
#include "base/zeitbereich.h"
#include "timetable/stpzelle.h"
#include "timetable/zellunterrichte.h"

class CKla;
class CListe;
class CStp;
class CStpEl;
class CUnt;
struct CUntStd;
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
    // Whether cells join along the rows (time runs down) or the columns.
    [[nodiscard]] bool VerbindetZeilen() const { return (m_nStatus & kZeitAbwaerts) != 0; }
    // The range the lessons are searched in: the week being filled in
    // layout 11, else the shown range (null while none is set).
    [[nodiscard]] const CZeitbereich* FuellBereich() const;

    // RefreshSelection flags.
    static constexpr int kAuswahlVergessen = 1;
    // AddOverviewElement flags.
    static constexpr int kOhneVertretungsFilter = 1;

    std::vector<CUnt*> m_apErledigt;        // lessons already taken in this fill
    std::vector<CUntStd*> m_apPlatzierungen; // the placements of one lesson in the range
    std::vector<CKla*> m_apGruppenMitglieder; // further classes of the class groups
    std::vector<CKla*> m_apWeitere;         // classes filled with the current element (its group, a student's classes)
    bool m_bStrg = false;                   // the view's Ctrl key is down (never in batch mode)
    int m_nHalbModus = 0;                   // 1 the first half, 2 the second half is shown
    int m_nLetzteAuswahlZeile = 0;          // position of the selected cell at the last fill
    int m_nLetzteAuswahlSpalte = 0;

    // Gap: added for the cell filling; the owner's full declaration replaces it
    // State bits (m_nStatus).
    static constexpr int kStDrucken = 0x01;
    static constexpr int kStHtml = 0x02;
    static constexpr int kStEinElement = 0x04;
    static constexpr int kZeitQuer = 0x08;
    static constexpr int kZeitAbwaerts = 0x10;
    static constexpr int kWochenModus = 0x20;
    // An element of an overview (or a week of layout 11) with its counts of
    // placed and unplaced hours, each as whole hours and a half mark.
    struct CElementEintrag {
        CStpEl* m_pElement = nullptr;
        int m_nGeplant = 0;
        bool m_bGeplantHalb = false;
        int m_nOffen = 0;
        bool m_bOffenHalb = false;
    };
    void CreateCells();
    [[nodiscard]] CStpZelle* GetCell(int zeile, int spalte);
    [[nodiscard]] int GetSlot(int zeile, int spalte) const;
    void SlotToCell(int stunde, int& zeile, int& spalte) const;
    void BuildLists();
    void SetZeitraum(int vonTag, int bisTag);
    // Whether the position starts a new block along the coordinate.
    [[nodiscard]] bool StartsBlock(int richtung, int index) const;
    std::vector<std::unique_ptr<CStpZelle>> m_apZellen;  // row by row
    std::vector<CElementEintrag> m_aElemente;
    CElementEintrag m_AktElement;
    CZeitbereich m_FuellBereich;
    CZeitbereich m_Zeitraum;
    CStpZelle* m_pAktZelle = nullptr;
    CStpZelle* m_pAuswahlZelle = nullptr;
    CStpEl* m_pLetztesElement = nullptr;
    char m_cUebersichtArt = 0;
    int m_nStatus = 0;
    int m_nAuswahlZeile = 1;                // selected cell, relative to the scroll origin
    int m_nAuswahlSpalte = 1;
    int m_nZeilenZaehler = 0;               // the entry being filled (rows of 20, columns of 11 and 30)
    std::vector<int> m_aPerioden;           // periods shown, sized by the time grid
    std::vector<int> m_aStunden;            // slots shown
    std::vector<int> m_aTage;               // days shown
    CZellUnterrichte m_ZellUnt;
    int m_nElementOffset = 0;               // fields show the element this many places on

private:
    void Ausdehnung();
    CStp& m_Stp;
    bool m_bNurGeaenderte = false;
};
