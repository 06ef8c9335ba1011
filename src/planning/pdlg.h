#pragma once
// CPDlg: the model behind the grid of a planning window. It decides the
// rows (the current lesson, the classes, teachers, rooms and subjects it
// touches, further lessons in band mode), the columns (the periods of the
// week inside the descriptor's period range) and what every cell shows: the
// lessons of the row's element at that period, the one-character marks of
// how they relate to the current lesson, time requests, the current
// lesson's placed hours and the ranks of the best free slots. The grid view
// reads the rows and cells; nothing here knows a widget.
//
// Grid coordinates of the dialog kinds: rows 0 and 1 and columns 0 and 1
// are headings, row 2 is the first data row, column c >= 2 shows own slot
// c - 1. The planning timetable (CPDlgStp) lays the week out by day and
// period instead.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/fenster_planung.h"
#include "model/verschiebung.h"
#include "model/zeitraster.h"
#include "planning/pdlgbewertung.h"
#include "planning/pdlgfeld.h"
#include "planning/pdlgrahmen.h"
#include "planning/pdlgraster.h"
#include "planning/raumlehrerfenster.h"
#include "planning/tauschkette.h"

class CElement;
class CKoppZeile;
class CPDlgBefehle;
class CRaum;
class CSchule;
class CStpEl;
class IPDlgSicht;
class CUnt;
class CUntFolg;
struct CUntStd;

// The planning window's descriptor.
using CPDlgFenster = CFensterPlanung;

// What a cell shows: text, colours (0x00BBGGRR) and the picture (0: none).
struct CPDlgZellBild {
    std::string strText;
    std::uint32_t nText = 0x000000;
    std::uint32_t nHintergrund = 0xFFFFFF;
    int nBitmap = 0;
};

class CPDlg : public IPDlgRaster {
public:
    // Cell pictures.
    static constexpr int kBildTausch = 1112;     // a direct swap works here
    static constexpr int kBildVerdraengen = 1113;
    static constexpr int kBildGesetzt = 1114;    // the current lesson's placed hour
    static constexpr int kBildFixiert = 1115;    // ... fixed
    // SlotIndex flags.
    static constexpr int kEigenZuSchule = 0x02;
    // Day flags of an own slot record (m_nMarken of the reduced copy).
    static constexpr std::uint8_t kTagAnfang = 0x01 | 0x08;
    static constexpr std::uint8_t kTagEnde = 0x02 | 0x10;
    // First data row and the fixed columns of the dialog kinds.
    static constexpr int kErsteDatenZeile = 2;
    static constexpr int kFesteSpalten = 2;
    // Limits of the current row.
    static constexpr int kMaxZeile = 999;
    // Row records beyond the highest row used.
    static constexpr int kReserveZeilen = 5;
    // Scores: a slot at or above this can not be taken.
    static constexpr int kUnmoeglich = 20000;
    // Mark bit of a slot of the current lesson in the time grids.
    static constexpr std::uint8_t kSlotMarke = 0x40;

    explicit CPDlg(CPDlgFenster& fenster);
    ~CPDlg() override;
    CPDlg(const CPDlg&) = delete;
    CPDlg& operator=(const CPDlg&) = delete;

    // Takes the lesson, band, kind, current cell and keep flag from the
    // descriptor.
    void InitFromDescriptor();
    // Hands the grid's state back to the descriptor (window close).
    void StoreToDescriptor() const;
    // The owner closes the grid when the descriptor closes its dialogs;
    // without one the grid only leaves the descriptor.
    void SetSchliessen(std::function<void()> schliessen) { m_Schliessen = std::move(schliessen); }
    void Schliessen();

    [[nodiscard]] CPDlgFenster& GetFenster() const { return m_Fenster; }
    [[nodiscard]] bool IstDialogArt() const { return m_bDialogArt; }

    // ---- Lessons --------------------------------------------------------
    [[nodiscard]] CUnt* GetFirstUnt() const override { return m_apUnt.empty() ? nullptr : m_apUnt.front(); }
    [[nodiscard]] const std::vector<CUnt*>& GetUntListe() const override { return m_apUnt; }
    // The lesson list becomes just this lesson.
    void SetUntListe(CUnt* unt);
    // SetUnt flags: band mode stays.
    static constexpr int kBandBleibt = 0x02;
    // Shows a lesson: the list becomes it (in band mode with the band's
    // other active lessons after it), the descriptor keeps its number and
    // the grid is rebuilt. Band mode ends unless asked to stay or the
    // descriptor keeps it.
    void SetUnt(CUnt* unt, int flags);
    // A second lesson shown below the first.
    void AddUnt(CUnt* unt);

    // ---- Slots and cells -------------------------------------------------
    // Own slot numbers (1 .. period columns) and school slot numbers: flag
    // kEigenZuSchule converts own to school, else school to own (0 when not
    // shown). 0 maps to 0.
    [[nodiscard]] int SlotIndex(int nummer, int flags) const;
    // The own slot of a grid cell; 0 for none.
    [[nodiscard]] virtual int CellToSlot(int zeile, int spalte) const;
    // The grid cell of an own slot.
    virtual void SlotToCell(int slot, int& spalte, int& zeile) const;
    // Columns, fixed rows and first data row of the grid.
    virtual void GetGridSize(int& spalten, int& festeZeilen, int& ersteZeile) const;
    [[nodiscard]] int GetPeriodenSpalten() const { return m_Raster.GetStunden(); }
    [[nodiscard]] const CZeitraster& GetRaster() const { return m_Raster; }
    // The own slot record (1 .. period columns); null outside.
    [[nodiscard]] const CZrStunde* GetSlotRecord(int slot) const { return m_Raster.GetStunde(slot); }

    // Row records by grid row: bounds-checked, an index outside the records
    // throws std::invalid_argument.
    [[nodiscard]] CPDlgZeile& Zeile(int zeile);
    [[nodiscard]] const CPDlgZeile& Zeile(int zeile) const;
    // The cell of a grid row at an own slot.
    [[nodiscard]] CPDlgFeld& Feld(int zeile, int slot);
    [[nodiscard]] const CPDlgFeld& Feld(int zeile, int slot) const;
    [[nodiscard]] int GetZeilenBenutzt() const { return m_nZeilenBenutzt; }
    [[nodiscard]] int GetZeilenAnzahl() const { return static_cast<int>(m_aZeilen.size()); }
    [[nodiscard]] int GetErsteKlassenZeile() const { return m_nErsteKlasse; }
    [[nodiscard]] int GetErsteLehrerZeile() const { return m_nErsterLehrer; }
    [[nodiscard]] int GetBlockEnde() const { return m_nBlockEnde; }

    // ---- Building --------------------------------------------------------
    // Reduces the own time grid to the descriptor's period range.
    void BuildSlots();
    // Builds the rows and fills them.
    virtual void Layout();
    // Layout, then the re-mark switch of the unplaced list is set.
    void Rebuild();
    // Appends records up to 5 beyond the index, resets the record there and
    // advances the index.
    CPDlgZeile& AddRow(int& zeile);
    // The text of a cell as the grid shows it.
    [[nodiscard]] virtual std::string GetText(const CPDlgZeile& zeile, const CPDlgFeld& feld) const;
    // Text, colours and picture of a cell; the cell's colour caches take
    // the colours.
    CPDlgZellBild PaintCell(const CPDlgZeile& zeile, CPDlgFeld& feld, bool strg) const;
    // Marks the current lesson's periods in the school time grid (bit 0x40).
    virtual void MarkLessonSlots();

    // The per-slot scores of the last evaluation (index = school slot) and
    // the number of lessons that would give way there.
    [[nodiscard]] const std::vector<int>& GetStrafen() const { return m_aStrafen; }
    // The optimiser context the grid evaluates in (the slot scores, the
    // swap-chain mark, the swap proposals).
    [[nodiscard]] CPDlgBewertung& GetAuswertung() { return m_Auswertung; }
    // Ranks the free slots of the lesson row by the scores: the best get
    // '1', then '2' ... '9'; a slot where more than one lesson would give
    // way is never ranked.
    void RankSlots(int groesse);
    // Scores every slot for the row's lesson through the registered
    // evaluation (none registered: every slot impossible) and ranks them.
    void EvaluateSlots();

    // ---- Current cell, selection and drag -----------------------------------
    // GotoCell flags: the swap-proposal frames are drawn again.
    static constexpr int kRahmenNeu = 0x02;
    // MoveSlot flags.
    static constexpr int kSchrittVor = 0x01;
    static constexpr int kSchrittZurueck = 0x02;
    static constexpr int kSchrittErster = 0x04;
    static constexpr int kSchrittLetzter = 0x08;
    static constexpr int kNichtUeberTag = 0x10;
    // MoveInDay flags.
    static constexpr int kTagesAnfang = 0x01;
    static constexpr int kTagesEnde = 0x02;
    // DropSelection results.
    static constexpr int kDropNichts = 0;
    static constexpr int kDropErledigt = 1;  // test mode: a direct swap works
    static constexpr int kDropImWeg = 2;     // test mode: one lesson in the way, no direct swap
    // At most one processed mouse move in this many milliseconds.
    static constexpr long long kMausPause = 400;

    // The view the grid draws into; null for a grid without window.
    void SetSicht(IPDlgSicht* sicht) { m_pSicht = sicht; }
    [[nodiscard]] IPDlgSicht* GetSicht() const { return m_pSicht; }
    // Makes the cell current: refused in the fixed rows and columns and on a
    // cell without slot.
    virtual bool GotoCell(int zeile, int spalte, int flags);
    // Moves the current cell to an own slot (flag 1: a school slot).
    void GotoSlot(int slot, int flags);
    // Keyboard step of the current slot.
    void MoveSlot(int flags);
    // n slots further in the week, or to the first or last period of the day.
    void MoveInDay(int n, int flags);
    // Whether the pointed lesson may be changed: the document must allow
    // changes, and with several periods the lesson must be one of the
    // current period (flag 1: a refusal is shown).
    [[nodiscard]] bool CheckEdit(int flags) const;
    [[nodiscard]] bool CheckZiehUnt(CUnt* unt) override;

    // The mouse went down on a cell; the control's selection is handed in.
    // True when a drag of the selected hours begins.
    virtual bool OnMouseDown(int zeile, int spalte, int selZeile1, int selSpalte1, int selZeile2, int selSpalte2);
    // The view begins dragging the selected hours.
    virtual void ExtendSelection();
    // The mouse moved over a cell while hours are dragged; `jetzt` is the
    // wall clock in milliseconds.
    virtual void OnMouseMove(int zeile, int spalte, long long jetzt);
    // The status text of the current cell: "Planungsdialog - Stecktafel",
    // and with a lesson its current period's day, the validity range and
    // the number of that weekday's dates the range contains.
    [[nodiscard]] std::string StatusText() const;
    // Hint of the move preview to the timetable windows.
    static constexpr std::uint32_t kHintVorschau = 0x2000;
    // The grid's move preview: the drag's move, or the timetable's drag of
    // the embedded grid.
    [[nodiscard]] CStpVorschau& GetVorschau() { return m_Vorschau; }
    [[nodiscard]] const CStpVorschau& GetVorschau() const { return m_Vorschau; }
    // Moves the drop target: its frame is green on a free, ranked slot,
    // light red otherwise.
    virtual void SetCurrentCell(int zeile, int spalte);
    // The program's move preview becomes the move of the pointed lesson from
    // the drag origin to the target, drawn for its classes and teachers.
    void ShowMovePreview();
    // The mouse went up over a cell: the hours are dropped there.
    virtual void OnMouseUp(int zeile, int spalte);
    // Ends a drag.
    void EndDrag();
    // Drops the selected hours at the target (test mode: only tells what a
    // drop would do).
    int DropSelection(bool test);
    // The lessons in the way of the current lesson at the own target slots.
    [[nodiscard]] std::vector<CUnt*> LessonsInTheWay(int slot, int laenge) const;

    // Selects a lesson chosen elsewhere (and an hour of it: own slot and
    // length, slot 0 for none): the drop targets are evaluated for it.
    void SelectUnt(CUnt* unt, int slot, int laenge);
    // Marks in the first data row where a drop of the selection would swap
    // directly (0x01) or could displace the one lesson in the way (0x02).
    void EvaluateDropTargets();

    // The grid control's selected cell range, as the view reads it before a
    // command runs.
    void SetSteuerAuswahl(int zeile1, int spalte1, int zeile2, int spalte2);

    // ---- What the planning commands and the form view use ----------------
    // The commands of the window; with them the hours moved, removed and
    // fixed here go through their checks and the planning history.
    void SetBefehle(CPDlgBefehle* befehle) { m_pBefehle = befehle; }
    [[nodiscard]] CPDlgBefehle* GetBefehle() const { return m_pBefehle; }
    // Whether Ctrl is held, and whether the window's unplaced list may be
    // sorted (the frame exists and the form view is not active); the frame
    // answers both.
    void SetGruppenTaste(std::function<bool()> frage) { m_fnGruppenTaste = std::move(frage); }
    void SetNvpSortierbar(std::function<bool()> frage) { m_fnNvpSortierbar = std::move(frage); }

    void SetUntListe(std::vector<CUnt*> liste) override;
    // Shows the lesson (SetUnt) unless planning is locked.
    void ShowUnt(CUnt* unt, int option) override;
    void ShowUntAndSlot(CUnt* unt, int schulStunde) override;
    [[nodiscard]] int GetAktStunde() const override { return m_nAktSlot; }
    void SetAktStunde(int stunde) override;
    [[nodiscard]] int GetStundenAnzahl() const override { return GetPeriodenSpalten(); }
    [[nodiscard]] int SlotIndex(int eigene) const override { return SlotIndex(eigene, kEigenZuSchule); }
    [[nodiscard]] int EigeneStunde(int schulStunde) const override { return SlotIndex(schulStunde, 0); }
    [[nodiscard]] CElement* GetZeilenElement() const override;
    [[nodiscard]] bool GetAktZelle(CPDlgZellInfo& zelle) const override;
    [[nodiscard]] bool GetZelle(const CElement& element, int stunde, CPDlgZellInfo& zelle) const override;
    void SetZeilenOffen(int summe, bool halb) override;
    [[nodiscard]] bool GetZeilenSummen(int& verplant, int& verplantHalb, int& offen, int& offenHalb) const override;
    // The planning dialog has no element of its own.
    void SyncElement() override {}
    void Activate() override;
    [[nodiscard]] int GetFensterBits() const override { return m_Fenster.m_nPlanFlags; }
    void SetFensterBits(int bits) override;
    [[nodiscard]] bool GetAlleNvp() const override { return m_bAlleNvp; }
    void SetAlleNvp(bool alle) override { m_bAlleNvp = alle; }
    [[nodiscard]] CUntFolg* GetAktBand() const override { return m_pBand; }
    void SetAktBand(CUntFolg* band) override { m_pBand = band; }
    [[nodiscard]] bool HatMehrfachAuswahl() const override;
    [[nodiscard]] bool HatStundenAuswahl() const override { return m_bAuswahl; }
    // Range placement: the current lesson's open hours go to the selected
    // columns (a drop without origin).
    void PlaceSelection() override;
    // Every hour held in the selected cells is removed.
    void DeleteSelection() override;
    // Every hour held in the selected cells takes the inverse of the first
    // one's fixed flag; lessons fixed with X stay as they are.
    void FixSelection() override;
    void SetElementZeilen(const std::vector<CElement*>& elemente) override;
    void SetZeilenElement(CElement* element) override;
    // The planning dialog shows no element's week.
    bool FillGrid(CElement* /*element*/) override { return false; }
    // Rebuild, then the view draws the grid again.
    void Refresh() override;
    void UpdateViews(unsigned hint) override;
    // The magnifier pane of the window: it takes the current cell when the
    // cell changes and after every full redraw (none: nothing).
    void SetLupe(std::function<void()> lupe) { m_fnLupe = std::move(lupe); }
    void UpdateLupe() override;
    // The element of the current row, the school slot of the current period
    // and the current cell's lessons and placements, as the magnifier takes
    // them; false without a current cell.
    [[nodiscard]] bool GetLupenZelle(CStpEl*& element, int& schulStunde, std::vector<CUnt*>& unt,
                                     std::vector<CUntStd*>& std) const;
    [[nodiscard]] bool IstGruppenTaste() const override
    {
        return m_Kette.bAktiv || (m_fnGruppenTaste && m_fnGruppenTaste());
    }
    [[nodiscard]] bool NvpSortierbar() const override { return m_fnNvpSortierbar && m_fnNvpSortierbar(); }

    // ---- Frames (pdlg_rahmen.cpp) ---------------------------------------------
    static constexpr std::uint32_t kZielFarbe = 0x8080FF;      // lessons in the way
    static constexpr std::uint32_t kZielFreiFarbe = 0x80FF80;  // a free, ranked slot
    static constexpr std::uint32_t kAuswahlRahmenFarbe = 0xFF8080;
    static constexpr std::uint32_t kSlotRahmenFarbe = 0x0000FF;
    static constexpr std::uint32_t kTagesLinienFarbe = 0xFF0000;
    // The block a frame at a cell covers: in the dialog kinds the rows of
    // the first lesson block over the selection's length of columns, in the
    // planning timetable the selection's length of rows in the one column.
    // None for column 0 or a block that leaves the grid.
    [[nodiscard]] std::optional<CPDlgRahmen> RahmenBereich(int zeile, int spalte, std::uint32_t farbe) const;
    // The frames of the current slot. Dialog kinds: a line before every
    // other day, without a selection a thin frame around the current row
    // and one around the slot's column, and a thick frame around the
    // current cell; the planning timetable: a thin frame around the cell.
    [[nodiscard]] std::vector<CPDlgRahmen> GetSlotRahmen() const;
    [[nodiscard]] const std::optional<CPDlgRahmen>& GetZielRahmen() const { return m_ZielRahmen; }
    [[nodiscard]] const std::optional<CPDlgRahmen>& GetAuswahlRahmen() const { return m_AuswahlRahmen; }
    // Every frame the view draws, in drawing order.
    [[nodiscard]] std::vector<CPDlgRahmen> GetRahmen() const;

    // ---- Swap chains (tauschkette.cpp) -------------------------------------
    // Starts a chain at the current cell: with its lesson as the first step,
    // or on an empty cell with the current lesson when it has open hours.
    void BeginSwapChain();
    // The current period changed: target and displaced lesson follow the
    // swap candidate table.
    void UpdateSwapTarget();
    // Moves the chain lesson to the target; the displaced lesson goes on.
    void SwapChainStep();
    // Rates the week for moving the cell's lesson from the current period.
    void MarkSwapChain();
    void EndSwapMark();
    // Clears the chain and mark fields; the step list stays.
    void ResetSwapChain();
    // Undoes the history back to the step's length and resumes the chain
    // there; UndoSwapChainStep takes the last step, UndoSwapChainAll the first.
    void UndoSwapChain(int index);
    void UndoSwapChainStep();
    void UndoSwapChainAll();
    // "Unt.: 12  Mo-2 --> Di-3 (14)" while a chain is active, else "".
    [[nodiscard]] std::string SwapChainText() const;
    [[nodiscard]] CPDlgTauschKette& GetTauschKette() { return m_Kette; }
    [[nodiscard]] const CPDlgTauschKette& GetTauschKette() const { return m_Kette; }
    // The form view's header follows the chain.
    void SetKopfNeu(std::function<void()> folge) { m_fnKopfNeu = std::move(folge); }
    // ---- Room and teacher window --------------------------------------------
    // Command 31011 and Ctrl+R (flag 0): a room row toggles its room at the
    // cell, otherwise the room window opens for the cell. The view's cell
    // change calls it with flag 1 while the room window is open: that never
    // opens the window and never shows a message.
    void OpenRaumFenster(int flag);
    // Command 31028: the teacher window for the current lesson.
    void OpenLehrerFenster();
    // Saves the window rectangle and deletes the room and teacher windows.
    void CloseRoomWindows(int flag);
    // The grid's room and teacher windows.
    [[nodiscard]] CRaumFensterHalter& GetRaumFenster() { return m_RaumFenster; }
    [[nodiscard]] const CRaumFensterHalter& GetRaumFenster() const { return m_RaumFenster; }
    // The room goes into room row `linie` of the placement (after the
    // lesson's department check); true when the placement holds it then.
    bool AssignRoomToLine(CUnt* unt, CRaum* raum, CUntStd* std, int linie);
    // The room leaves the lesson's placement at the slot (flag 1: a school
    // slot, else an own one) after the edit checks; true when it was there
    // and was removed.
    bool RemoveRoomAtSlot(CUnt& unt, CRaum& raum, int slot, int flag);
    // The same for one minute placement of the lesson (minute mode).
    bool RemoveRoomFromMinutStd(CUnt& unt, CRaum& raum, const CUntStd& platz);
    // The element check of the planning commands at the placement's slot.
    virtual int CheckElementAtSlot(CElement& element, CUnt& unt, const CUntStd& std, int flags);
    // The room command over a selected range of cells (dialog kinds, not in
    // minute mode): the rooms of the selected room rows leave the lessons
    // found there, or, when none is found, go into free room rows of the
    // current lesson's placements in the selected columns. False when one
    // cell is selected.
    bool AssignRoomsInRange();
    // A drop of a room row's selection on another room row in the same
    // columns: at each selected column the two rooms change lessons, each
    // taking the other's place in the lesson's rooms.
    void DropRoomSwap(int spalte, int zeile);
    // The first room of a coupling line: its room row's room, else the
    // wanted room; null without a room row.
    [[nodiscard]] static CRaum* ZeilenRaum(const CUnt& unt, const CKoppZeile& kopp);
    // The other lessons at a school slot in the way of the lesson: those of
    // its classes and teachers, each once, added to `andere`.
    static void ImWeg(const CUnt& unt, int slot, std::vector<CUnt*>& andere);

    [[nodiscard]] int GetZugVon() const { return m_nZugVon; }
    [[nodiscard]] CUnt* GetZeigerUnt() const { return m_pZeigerUnt; }
    [[nodiscard]] int GetZielSpalte() const { return m_nZielSpalte; }
    [[nodiscard]] int GetZielZeile() const { return m_nZielZeile; }
    [[nodiscard]] bool IstZeichnend() const { return m_bZeichnen; }

    // The current cell (dialog kinds: row 2..999).
    int m_nAktZeile = 3;
    int m_nAktSpalte = 5;
    int m_nAktSlot = 0;
    bool m_bUntHalten = false;
    bool m_bEingebettet = false;  // no window (the timetable's helper)
    bool m_bNvpNeu = false;       // the unplaced list should be marked again
    const CUnt* m_pSynchroUnt = nullptr;  // the lesson the partner program last heard of
    // A selection of hours and the drop target (interaction).
    bool m_bAuswahl = false;
    int m_nAuswahlLaenge = 0;
    CUntFolg* m_pBand = nullptr;
    CElement* m_pAktElement = nullptr;  // the planning timetable's class
    // Background colours of the time requests -3, -2, -1, +1, +2, +3; the
    // view takes them from the colour table of the time requests.
    std::array<std::uint32_t, 6> m_aWunschFarben{0x8080FF, 0xA0A0FF, 0xC8C8FF, 0xC8FFC8, 0xA0FFA0, 0x80FF80};

protected:
    // Appends a lesson's block of rows.
    void AddLessonBlock(int& zeile, CUnt& unt, bool mitFaechern);
    void AppendElementRows(int& zeile, CUnt& unt, const std::vector<CElement*>& elemente);
    virtual void FillRows();
    // The label and name of an element row.
    void SetElementLabel(CPDlgZeile& zeile) const;
    void FillLessonRow(CPDlgZeile& zeile);
    void FillElementRow(CPDlgZeile& zeile);
    void FillElementCells(CPDlgZeile& zeile, CStpEl& element);
    void FillCell(CPDlgZeile& zeile, CPDlgFeld& feld, CStpEl& element, int slot);
    void SetMarks(const CPDlgZeile& zeile, CPDlgFeld& feld) const;
    // An empty cell of a divided class's part: '=' around the part digit
    // that holds the slot when it is the class's own, else '-'.
    void MarkClassGroup(CPDlgFeld& feld, const CStpEl& element, int slot) const;
    void MarkTimeRequests(CPDlgZeile& zeile, const CElement* element, const CUnt* unt);
    void MarkPlacedHours(CPDlgZeile& zeile);
    // Per period column: state 0x40 when a coupling line of the lesson
    // finds no free room in its room's chain (at most 40 rooms), with the
    // first room's weight as the cell's room penalty; a line without room
    // counts as not satisfied. The rooms taken are claimed while the check
    // runs (the slot word's room mark) and released at its end, so that no
    // mark outlives it.
    void CheckRooms(CPDlgZeile& zeile, const CUnt& unt);
    // The lesson of the row being filled: the second of the list for a
    // lesson row of another lesson, else the first.
    [[nodiscard]] CUnt* GetRowUnt(const CPDlgZeile& zeile) const;
    // The cell of a school slot in a row, for the grid kinds that lay the
    // week out differently.
    virtual CPDlgFeld* GetCell(CPDlgZeile& zeile, int slot);
    [[nodiscard]] int PeriodenFelder() const { return GetPeriodenSpalten() + kFesteSpalten; }

    // Moves the hours of the selection from the origin to the target.
    // With the window's commands each hour goes through their checks and
    // history: a moved hour's placement pairs with its removal. The flags
    // are the collisions allowed (the commands' placement flags).
    bool PlanRange(int von, int nach, int laenge, const std::vector<CUnt*>& imWeg, bool tauschen, int flags = 0);
    bool PlanRangeMitBefehlen(CUnt& unt, int von, int nach, int laenge, const std::vector<CUnt*>& imWeg, bool tauschen,
                              int flags);
    [[nodiscard]] bool SwapPossible(const CUnt& anderer, int von, int nach, int laenge) const;

    CPDlgFenster& m_Fenster;
    CSchule& m_Schule;  // the school the grid shows
    std::weak_ptr<const void> m_SchuleLebt;  // expires when that school goes
    IPDlgSicht* m_pSicht = nullptr;
    std::vector<std::unique_ptr<CPDlgZeile>> m_aZeilen;
    // Selection (cell range), drag origin and drop target.
    int m_nAuswahlZeile1 = 0;
    int m_nAuswahlSpalte1 = 0;
    int m_nAuswahlZeile2 = 0;
    int m_nAuswahlSpalte2 = 0;
    int m_nZugVon = 0;  // own slot where the dragged hours start
    CUnt* m_pZeigerUnt = nullptr;
    CUntStd* m_pZugStd = nullptr;
    int m_nZielZeile = 0;
    int m_nZielSpalte = 0;
    bool m_bZeichnen = false;
    CStpVorschau m_Vorschau;
    int m_nMausZeile = -1;  // the cell pressed last
    int m_nMausSpalte = -1;
    long long m_nLetzteBewegung = -kMausPause;
    std::vector<CUnt*> m_apUnt;
    CZeitraster m_Raster;  // the school grid reduced to the shown periods
    CPDlgBewertung m_Auswertung;
    std::vector<int> m_aStrafen;    // index = school slot
    std::vector<int> m_aWeichen;    // lessons that would give way, index = school slot
    std::vector<CUnt*> m_apWeichend;  // the first of them
    std::vector<CElement*> m_apGezeigteKlassen;  // classes with a row in band mode
    int m_nZeilenBenutzt = 0;
    int m_nErsteKlasse = 0;
    int m_nErsterLehrer = 0;
    int m_nBlockEnde = 0;
    bool m_bDialogArt = true;
    bool m_bSchliessend = false;
    CUnt* m_pLetzteUnt = nullptr;  // the first lesson at the previous Layout
    std::function<void()> m_Schliessen;
    CPDlgBefehle* m_pBefehle = nullptr;
    std::function<bool()> m_fnGruppenTaste;
    std::function<bool()> m_fnNvpSortierbar;
    bool m_bAlleNvp = false;  // the unplaced list shows every lesson (not stored)
    std::vector<CElement*> m_apZusatzZeilen;  // element rows chosen by a row command
    CPDlgTauschKette m_Kette;
    std::function<void()> m_fnKopfNeu;
    std::function<void()> m_fnLupe;
    void KopfNeu();
    // Rebuild and redraw (the marks follow the chain).
    void MarksNeu();
    // The mark evaluation of MarkSwapChain replaces the slot scores.
    void EvaluateMark();
    bool m_bMinuten = false;  // the minute grid: no subject rows
    // The frames of the drag: the selected hours and the drop target.
    std::optional<CPDlgRahmen> m_AuswahlRahmen;
    std::optional<CPDlgRahmen> m_ZielRahmen;
    // The target's colour: green when the target is free and ranked.
    [[nodiscard]] std::uint32_t ZielFarbe(int zeile, int spalte) const;

private:
    // The hours held in the selected cells, each entry once, with their
    // school slots.
    void SammleAuswahl(std::vector<CUnt*>& unt, std::vector<int>& slots) const;

    // The room and teacher windows working on this grid; they go first.
    CRaumFensterHalter m_RaumFenster;
};

// The current school's planning grid constructed or activated last; null
// when none.
CPDlg* TheAktPDlg();
void SetAktPDlg(CPDlg* grid);
// Closes every grid open on the descriptor.
void CloseDialogs(CPDlgFenster& fenster);
