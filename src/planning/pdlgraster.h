#pragma once
// What the planning commands, the form view and its pages need of a
// planning grid: its current lesson, slot, row and cell, its slot
// numbering, its window switches and the operations on a selection of
// hours. The planning grid implements it.

#include <vector>

#include "document/fenster_planung.h"

class CElement;
class CUnt;
class CUntFolg;
struct CUntStd;

// The current cell of a planning grid.
struct CPDlgZellInfo {
    std::vector<CUnt*> apUnt;              // its lessons, first the one it shows
    std::vector<const CUntStd*> apStd;     // their placement entries
    int nBeginn = 0;                       // minute timetable: the cell's start (the placements' steps)
    char acMarke[3] = {' ', ' ', ' '};     // the three mark characters
    [[nodiscard]] CUnt* GetErsteUnt() const { return apUnt.empty() ? nullptr : apUnt.front(); }
    [[nodiscard]] const CUntStd* GetErsteStd() const { return apStd.empty() ? nullptr : apStd.front(); }
};

class IPDlgRaster {
public:
    // Switch bits of the planning window's descriptor.
    static constexpr int kFensterDialog = CFensterPlanung::kDialogArt;
    static constexpr int kFensterVorne = CFensterPlanung::kVorne;
    static constexpr int kFensterOhneFarben = CFensterPlanung::kOhneUntFarben;
    static constexpr int kFensterZeilenKappen = CFensterPlanung::kZeilenKuerzen;
    static constexpr int kFensterBand = CFensterPlanung::kBandHalten;
    static constexpr int kFensterKlaSchueler = CFensterPlanung::kKlassenSchueler;
    static constexpr int kFensterUntSchueler = CFensterPlanung::kUntSchueler;

    virtual ~IPDlgRaster() = default;

    // The lesson list: first the current lesson, then the second one.
    [[nodiscard]] virtual CUnt* GetFirstUnt() const = 0;
    [[nodiscard]] virtual const std::vector<CUnt*>& GetUntListe() const = 0;
    virtual void SetUntListe(std::vector<CUnt*> liste) = 0;
    // Shows the lesson as the current one (options of the grid).
    virtual void ShowUnt(CUnt* unt, int option) = 0;
    // Shows the lesson with the current cell at the school slot.
    virtual void ShowUntAndSlot(CUnt* unt, int schulStunde) = 0;

    // The current slot in the grid's own numbering (0: none).
    [[nodiscard]] virtual int GetAktStunde() const = 0;
    virtual void SetAktStunde(int stunde) = 0;
    // Own slots shown and the school slot of an own one.
    [[nodiscard]] virtual int GetStundenAnzahl() const = 0;
    [[nodiscard]] virtual int SlotIndex(int eigene) const = 0;
    // The own slot of a school slot (0 outside the range shown).
    [[nodiscard]] virtual int EigeneStunde(int schulStunde) const = 0;

    // The current row's element (null: the lesson rows or an empty row).
    [[nodiscard]] virtual CElement* GetZeilenElement() const = 0;
    // The current cell; false when there is none.
    [[nodiscard]] virtual bool GetAktZelle(CPDlgZellInfo& zelle) const = 0;
    // The cell of the element's row at an own slot.
    [[nodiscard]] virtual bool GetZelle(const CElement& element, int stunde, CPDlgZellInfo& zelle) const = 0;
    // The current row's open-hour sum and half toggle (unplaced list).
    virtual void SetZeilenOffen(int summe, bool halb) = 0;
    // The current row's planned hours (whole and a half left over) and its
    // open hours as the unplaced list counted them; false without a row of
    // an element.
    [[nodiscard]] virtual bool GetZeilenSummen(int& verplant, int& verplantHalb, int& offen, int& offenHalb) const = 0;

    // The descriptor's switch bits.
    [[nodiscard]] virtual int GetFensterBits() const = 0;
    virtual void SetFensterBits(int bits) = 0;
    // The descriptor's switch for showing all unplaced hours (not stored).
    [[nodiscard]] virtual bool GetAlleNvp() const = 0;
    virtual void SetAlleNvp(bool alle) = 0;

    // The current band (a lesson sequence of kind '2'), or null.
    [[nodiscard]] virtual CUntFolg* GetAktBand() const = 0;
    virtual void SetAktBand(CUntFolg* band) = 0;

    // The grid control's selection covers more than one cell.
    [[nodiscard]] virtual bool HatMehrfachAuswahl() const = 0;
    // A selection of hours is active.
    [[nodiscard]] virtual bool HatStundenAuswahl() const = 0;
    // Range placement, range delete and range fix over the selection.
    virtual void PlaceSelection() = 0;
    virtual void DeleteSelection() = 0;
    virtual void FixSelection() = 0;

    // The element rows after the lesson rows become these (an empty last
    // row follows); the grid is redrawn.
    virtual void SetElementZeilen(const std::vector<CElement*>& elemente) = 0;
    // The current row shows another element (filled anew, cell redrawn).
    virtual void SetZeilenElement(CElement* element) = 0;
    // The planning timetable fills itself with the element's week; false
    // when the element is not taken (the planning dialog takes none).
    virtual bool FillGrid(CElement* element) = 0;
    // Lays the grid out again and redraws it.
    virtual void Refresh() = 0;
    // A drag brings the lesson: it becomes the pointed lesson, and the
    // grid's edit check decides whether it may be changed (telling why not).
    [[nodiscard]] virtual bool CheckZiehUnt(CUnt* unt) = 0;
    // The planning timetable's element follows the current lesson's classes.
    virtual void SyncElement() = 0;
    // The window became active: its grid becomes the program's active one
    // and is filled again unless it was already.
    virtual void Activate() = 0;
    // The document tells its views (sender: the grid view).
    virtual void UpdateViews(unsigned hint) = 0;
    // The window's magnifier shows the current cell again (none: nothing).
    virtual void UpdateLupe() {}
    // Ctrl is held, or a swap chain stands in for it.
    [[nodiscard]] virtual bool IstGruppenTaste() const = 0;
    // The planning window's frame exists and the form view is not its
    // active view.
    [[nodiscard]] virtual bool NvpSortierbar() const = 0;
    // A command the grid runs itself (the minute grid: placing through the
    // minute-lesson dialog and the five-minute steps); false when the
    // commands run it.
    virtual bool EigenerBefehl(int /*befehl*/) { return false; }
};
