#pragma once
// CStpLup: the magnifier of a timetable window or of the planning dialog -
// what its grid shows about the owner's selected time slot. Every lesson of
// the slot gets a block of rows, one row per coupling line (teachers,
// subject and room, classes, students, texts), with its number, validity,
// week placement and bands; the event and the substitutions of the slot
// follow, then a sum row of students, the element's time request and extra
// texts. A row record per grid row remembers the lesson, placement, band
// and coupling line, so that a click makes the line's elements current and
// a double click brings the lesson to the front of its cells. The grid is
// the store the magnifier's widget shows.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/datum.h"

class CGridKern;
class CPDlg;
class CStpEl;
class CStpLayout;
class CUnt;
class CUntElemente;
class CUntElementeEintrag;
class CUntFolg;
class CVtrZustand;
struct CUntStd;

// One grid row: what a click on it reaches. Event and substitution rows
// carry no lesson.
struct CStpLupZeilen {
    CUnt* pUnt = nullptr;
    CUntStd* pStd = nullptr;
    CUntFolg* pBand = nullptr;  // only band rows
    int nKoppZeile = -1;        // coupling line of the lesson (from 0)
    int nUntIndex = -1;         // index of the lesson in the cell
};

class CStpLup {
public:
    // Colours of the display resources (0x00BBGGRR).
    static constexpr std::uint32_t kHintergrund = 0xFFFFFF;
    static constexpr std::uint32_t kSchrift = 0x000000;
    static constexpr std::uint32_t kMarkiert = 0xD2D2FF;     // RGB 255, 210, 210
    static constexpr std::uint32_t kVeranstaltung = 0x0000FF; // RGB 255, 0, 0
    static constexpr std::uint32_t kAktiv = 0xFF8080;        // RGB 128, 128, 255
    // Rows at set-up.
    static constexpr int kStartZeilen = 20;
    // Hint the magnifier sends when a click changed the current elements.
    static constexpr std::uint32_t kHintLupe = 5;
    // Help topics (timetable owner, planning-dialog owner).
    static constexpr int kHilfeStp = 0x20000 + 1036;
    static constexpr int kHilfePlanung = 0x20000 + 10187;

    explicit CStpLup(CGridKern& grid);
    CStpLup(const CStpLup&) = delete;
    CStpLup& operator=(const CStpLup&) = delete;

    [[nodiscard]] CGridKern& Grid() const { return m_Grid; }
    // The owner: a timetable layout (null: none). The layout keeps no
    // pointer back; its window hands over the cell.
    void SetLayout(CStpLayout* layout) { m_pLayout = layout; }
    [[nodiscard]] CStpLayout* GetLayout() const { return m_pLayout; }
    // The other owner: the planning grid of a planning window (null: none).
    // The grid calls back through its magnifier hook.
    void SetPDlg(CPDlg* grid) { m_pPDlg = grid; }
    [[nodiscard]] CPDlg* GetPDlg() const { return m_pPDlg; }

    // Columns, headings and the first fill.
    void InitGrid();
    // Takes the layout's selected cell (the owner's hand-over) and fills.
    void UpdateFromLayout();
    // Takes the planning grid's current cell: the current row's element, the
    // school slot of the current period and the cell's lessons and
    // placements, without alias names or substitution state; then fills.
    void UpdateFromPDlg();
    // While a lesson is dragged: the element's target slot with the lessons
    // standing there, which the drop would displace or swap, each with its
    // placement at the slot; then fills.
    void ZeigeZiel(CStpEl* element, int stunde, const std::vector<CUnt*>& unterrichte);
    // Fills for the cell input below.
    void Fill();
    // Writes a cell; makes row records and grid rows up to the row.
    void SetText(int zeile, int spalte, const std::string& text);
    // Empties every written cell and the row records.
    void Leeren();

    // The row record of a grid row; null for the heading row and beyond.
    [[nodiscard]] const CStpLupZeilen* GetZeile(int zeile) const;
    [[nodiscard]] int GetLetzteZeile() const { return m_nLetzteZeile; }
    // Column numbers.
    [[nodiscard]] int SpalteZeit() const { return m_nSpalteZeit; }
    [[nodiscard]] int SpalteText() const { return m_nSpalteText; }
    [[nodiscard]] int SpalteStudenten() const { return m_nSpalteStudenten; }
    [[nodiscard]] int SpalteBand() const { return m_nSpalteBand; }
    [[nodiscard]] int SpalteMinuten() const { return m_nSpalteMinuten; }

    // A click on a row: the lesson's elements at the slot become current
    // (through `lektionAktuell` of the owner's view), then the line's
    // teacher, room and class as the shown kind allows. True when the views
    // are to be told (hint kHintLupe).
    bool OnClick(int zeile);
    // A double click or Enter on a row: the lesson goes to the front of the
    // cells that hold it. True when the owner's view is to be redrawn. With
    // the planning grid as owner the grid shows the row's lesson (in the
    // band column with the row's band) and redraws itself.
    bool WaehleZeile(int zeile, int spalte);

    // Mean row height and heading-row height in hundredths of the unit of
    // `sichtbar` (the height of the visible rows).
    void GetZeilenMasse(int sichtbar, int& mittel, int& kopf) const;
    // The pane became `hoehe` high: with option 'O' the format's wanted
    // number of rows follows.
    void MerkeZeilenZahl(int hoehe, int sichtbar);
    // The change of the pane height that shows the wanted rows; 0 when
    // nothing is to change (no option 'O', minute mode, no rows).
    [[nodiscard]] int HoehenAenderung(int sichtbar, int paneHoehe) const;

    // "(" text ")" unless empty or already in parentheses.
    static std::string Klammern(const std::string& text);

    // Called at the end of every fill (the pane adapts its height).
    std::function<void()> m_fnNachFuellen;

    // Cell input (the owner's hand-over).
    CStpEl* m_pElement = nullptr;
    int m_nStunde = 0;
    CDatum m_Datum;
    std::vector<CUnt*> m_apUnt;
    std::vector<CUntStd*> m_apStd;
    int m_nPeriode = 0;  // period of the day of the cell (0: none)
    std::shared_ptr<const CVtrZustand> m_pVtrZustand;  // the cell's substitution state; may be null
    int m_nPauseVor = 0;
    int m_nPauseNach = 0;
    std::vector<std::string> m_astrZusatz;  // extra texts
    // Flags.
    bool m_bKeinUpdate = false;   // the owner suppresses fills
    bool m_bAlias = false;        // alias names wanted
    bool m_bMinuten = false;      // minute-timetable mode (eight columns)
    bool m_bKlassenZusammen = false;  // combined class names (option 'n')
    bool m_bGroesseAendern = false;   // a resize by the magnifier runs
    bool m_bLight = false;            // Light mode hides time, students and bands

private:
    // A cell of the planning grid or a drag target carries no alias names,
    // substitution state, date, breaks or extra texts.
    void OhneZellWerte();
    // One lesson's block of rows; its coupling lines; its time column.
    void StpLupUnterricht(CUntElemente& eintrag, std::size_t index);
    void StpLupKoppZeile(CUntElemente& eintrag, CUntElementeEintrag& zeile, int reihe);
    void StpLupZeit(int erste);
    void StpLupZeitwunsch();
    // One row per substitution of the slot; true when a lesson it names
    // joined the magnifier's lessons.
    bool StpLupVertretungen();
    // The row of the event whose absence covers the cell's element at the
    // slot: its teachers and rooms, its classes and its text.
    void StpLupVeranstaltung();
    // WaehleZeile for the planning grid as owner.
    void StpLupPDlgWahl(const CStpLupZeilen& zeile, int spalte);
    // The first row from 1 below `bis` whose column is empty.
    [[nodiscard]] int StpLupFreieZeile(int spalte, int bis) const;
    [[nodiscard]] bool StpLupHatSpalten() const { return m_nSpalten > 0; }

    CGridKern& m_Grid;
    CStpLayout* m_pLayout = nullptr;
    CPDlg* m_pPDlg = nullptr;
    std::vector<CStpLupZeilen> m_aZeilen;  // index = grid row; 0 is the heading
    int m_nLetzteZeile = 0;
    int m_nSpalten = 0;
    int m_nSpalteZeit = 3;
    int m_nSpalteText = 5;
    int m_nSpalteStudenten = 4;
    int m_nSpalteBand = 6;
    int m_nSpalteMinuten = -1;
    // One fill.
    std::string m_strUntText;         // held back for the first line
    std::string m_strBeschreibung;
    int m_nSumme1 = 0;
    int m_nSumme2 = 0;
    bool m_bMitStudenten = false;
    CUnt* m_pAktUnt = nullptr;
    CUntStd* m_pAktStd = nullptr;
};
