#pragma once
// CMaske: the runtime mask of an open mask window. It holds the mask's own
// copies of its definition's fields, the rows (the elements of its kind in
// display order), the current element, and the column list over the grid
// control of its grid view; it fills the grid, follows the current element
// and takes the edits of the grid's cells into the model. The element field
// of the masks asks it for the kind, type and list, the current element and
// the operations of its navigation.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/fenster.h"
#include "document/hdocansicht.h"

class CDragInfo;
class CElement;
class CElementPtrListe;
class CElListe;
class CListe;
class CMaskDruck;
class CFeld;
class CGridKern;
class CMask0;
class CMaskSpalten;
class CUnt;

class CFensterSjKalender;
class CGru;

class CMaske {
public:
    // Mask types.
    static constexpr std::uint16_t kUnterricht = FensterTyp("Un");   // lesson mask
    static constexpr std::uint16_t kStammdaten = FensterTyp("Sd");   // master-data mask

    // A mask without definition (the element field's own tests and the
    // masks that build their own state).
    CMaske(char art, std::uint16_t typ, CElListe* liste);
    // The runtime mask of the definition: its field copies and current
    // element.
    explicit CMaske(CMask0& maske0);
    virtual ~CMaske();
    CMaske(const CMaske&) = delete;
    CMaske& operator=(const CMaske&) = delete;

    [[nodiscard]] char GetArt() const { return m_cArt; }
    [[nodiscard]] std::uint16_t GetTyp() const { return m_nTyp; }
    [[nodiscard]] bool IsUntMaske() const { return m_nTyp == kUnterricht; }
    [[nodiscard]] CElListe* GetListe() const { return m_pListe; }
    [[nodiscard]] CMask0* GetMask0() const { return m_pMaske0; }

    // The mask's current element and the two element references its view
    // definition keeps.
    CElement* m_pAktElement = nullptr;
    CElement* m_pDefElement1 = nullptr;
    CElement* m_pDefElement2 = nullptr;
    // Values above 1 mean the mask is busy.
    int m_nFuellZustand = 0;
    int m_nAenderungsSperre = 0;
    bool m_bAbfrageModus = false;
    bool m_bNameGeaendert = false;
    int m_nAktFeld = 0;
    int m_nErstesFeld = 0;

    // ---- The runtime state ----------------------------------------------
    std::vector<std::unique_ptr<CFeld>> m_aFelder;  // copies of the definition's fields
    std::vector<CElement*> m_aZeilen;               // the rows in display order; not owned
    CElement* m_pGezeigt = nullptr;                 // the element last shown
    int m_nFixiert = 1;  // 0 follows any element, 1 its own kind, 2 no other view
    int m_nRichtung = 0;  // 1 first, 2 last, 3 previous, 4 next
    bool m_bNeuAufbau = false;      // the rows are rebuilt at the next fill
    bool m_bNeuFuellen = false;     // the rows are refilled at the next activation
    bool m_bKeinSpeichern = false;  // the next cell store is skipped once
    bool m_bBeschaeftigt = false;   // a modal dialog of the mask is open
    int m_nSummenZeilen = 0;        // sum rows of the grid view
    bool m_bRahmenFlag = false;     // the calendar's day changed since the frame showed it
    // Closes the mask's window (set by the frame that shows the mask).
    std::function<void()> m_fnFensterSchliessen;
    // Brings the mask's window to the front, restored (set by the frame).
    std::function<void()> m_fnFensterVorn;
    // Expires when the mask is deleted: the windows that show it may
    // outlive it (a closed document's frames go later) and ask first.
    [[nodiscard]] std::weak_ptr<const int> Lebenszeichen() const { return m_pLebt; }
    // A lesson's time-request window remembers the lesson mask it was
    // opened from: its navigation steps that mask's lessons. Null when none,
    // unlinked, or the mask is gone.
    void SetUntVerknuepfung(CMaske* maske)
    {
        m_pUntMaske = maske;
        m_pUntMaskeLebt = maske != nullptr ? maske->Lebenszeichen() : std::weak_ptr<const int>{};
    }
    [[nodiscard]] CMaske* GetUntVerknuepfung() const { return m_pUntMaskeLebt.expired() ? nullptr : m_pUntMaske; }

    // The mask's current element becomes the program's current element.
    virtual void PublishElement();
    // Looks the typed text up and shows the element found; the shown one.
    virtual CElement* FollowTypedName(std::string_view text);
    // Shows the element (none: the row neighbour in direction m_nRichtung,
    // or the program's current element) and makes it current.
    virtual void ShowElement(CElement* element, int richtung, int refresh);
    // The frame's navigation of a lesson mask (direction code and step).
    virtual void Navigieren(int richtung, int schritt);
    // A command of the frame (previous, next, first, last element).
    virtual void Befehl(int id);
    // The view definition records the element.
    virtual void UebernimmElement(CElement* element);
    // Rewrites the current grid row.
    virtual void WriteZeile();
    // Fills the grid: rows rebuilt when asked, every row written, an empty
    // row for a new entry; returns the grid row after the last one written.
    virtual int FillZeilen(int flags = 0);
    // The first cell of the grid's current row gets the row marker (the
    // bold triangle "▶", four points above the grid font).
    virtual void ZeileAbhaken();
    // Loads the element's values into the field copies (mode 1: for the
    // sort keys only).
    virtual void LoadFeldWerte(CElement* element, int modus);
    // A cell edit ended: the field is checked and stored; 1 when the row
    // was written back.
    virtual int OnFeldEdit(CFeld& feld);
    // The edit of a form or page field: the text is checked and stored into
    // the current element like a cell edit, the element's row is written
    // again and the field copies hold the element's values. 1 when stored.
    virtual int StoreFormFeld(CFeld& feld, std::string text);
    // Sets the change marks and records the change of the field.
    virtual void OnFeldGeaendert(CFeld& feld);

    // The window title: a text chosen by type and kind, " / " and the
    // definition's name (the lesson sequences' text alone).
    [[nodiscard]] std::string GetTitel() const;

    // The grid's column order and widths go into the field copies, and the
    // copies into the definition's fields; 0 without a definition.
    int SaveLayout();

    // ---- Grid binding ------------------------------------------------------
    // The grid control of the mask's grid view (null: none); the column list
    // is built over it.
    void SetGrid(CGridKern* grid);
    [[nodiscard]] CGridKern* GetGrid() const { return m_pGrid; }
    [[nodiscard]] CMaskSpalten* GetSpalten() const { return m_pSpalten.get(); }

    // ---- Rows ------------------------------------------------------------
    void BuildFelder();
    // The column fields of the time-request mask: the day name, one field
    // per period of the day and, for classes, teachers and lessons, the
    // whole-day, morning and afternoon requests. Built from the time grid
    // in force whenever the mask is set up.
    void BuildZwFelder();
    // The rows anew from the element list: a placeholder "." in an empty
    // list, the elements that pass the query filter (query masks) or all that
    // are neither deleted nor removed, sorted by the sort fields unless flag
    // 2; the teacher "?" last when there are lessons.
    void BuildZeilen(int flags);
    void ClearZeilen();
    // Whether m_pAktElement passes the query texts of the field copies.
    int FilterPasst();
    // The rows of a query mask.
    void FilterZeilen();
    // Sort numbers of the shown fields renumbered 1, 2, ... (a number that
    // is taken moves up first; at most 16 keys); their count. The layout is
    // saved when a number changed.
    int NormSortNr();
    // Every field copy with sort number `alt` gets `neu`.
    void SetSortNr(int alt, int neu);

    // The sort record of one row: per sort key a text, a kind (2 and 3 compare
    // the numbers), a number and a direction (1 descending).
    struct CSortKey {
        std::vector<std::string> texte;
        std::vector<std::int16_t> arten;
        std::vector<std::int32_t> zahlen;
        std::vector<std::int32_t> richtungen;
    };
    std::vector<CSortKey> m_aSortKeys;
    CSortKey* m_pSortKey = nullptr;  // the record of the row being loaded
    int m_nSortKeys = 0;
    // One empty record per row.
    void BuildSortKeys();
    // The sort keys of the loaded row into m_pSortKey (when one is set).
    void BuildSortSchluessel();
    // The rows ordered by their records, key by key; equal rows keep their
    // order. Rows and records are exchanged together.
    void SortZeilen();
    // The row objects: subclasses with rows of their own override these.
    [[nodiscard]] virtual int GetZeilenZahl() const { return static_cast<int>(m_aZeilen.size()); }
    virtual void SwapZeilen(int a, int b);
    // The grid row of the element; -1 when none.
    [[nodiscard]] int FindZeile(const CElement* element) const;
    // The row neighbour of the element in the direction.
    [[nodiscard]] CElement* FindNachbar(const CElement* element, int richtung) const;
    // Command 32035: the view fixed (2) or following its kind again (1).
    void ToggleAnsichtFixiert() { m_nFixiert = m_nFixiert == 2 ? 1 : 2; }
    // Command 32036: following any kind (0) or its own kind (1).
    void ToggleArtFixiert() { m_nFixiert = m_nFixiert == 0 ? 1 : 0; }
    // The row object of a grid row; null for a heading, sum or new-entry row.
    [[nodiscard]] CElement* ZeilenElement(int zeile) const;
    // Makes the grid row current: its element is loaded and shown.
    virtual void OnEnterZeile(int zeile);

    // ---- Row operations ---------------------------------------------------
    // The selected grid rows (first, last), in grid rows.
    void GetAuswahl(int& erste, int& letzte) const;
    // The elements of the selected rows in row order.
    [[nodiscard]] std::vector<CElement*> AuswahlElemente() const;
    // Copy: the clip takes the current element; the selected rows as text
    // (the headings, then one tab-separated line per element) for the
    // clipboard.
    virtual std::string OnEditCopy();
    // Time-request masks: the current element's time requests (with the day
    // values of classes and teachers) into the mask clip; false when there
    // is nothing to copy.
    bool ZeitwunschKopieren();
    // Cut: the selected rows are deleted after the question.
    virtual void OnEditCut();
    // Paste: the copied element is duplicated onto itself or moved in front
    // of the current element.
    virtual void OnEditPaste();
    // Paste with the placements (lesson masks).
    virtual void OnErweitertesEinfuegen() {}
    virtual void DeleteSelected() { LoeschenElemente(true); }
    // Deletes the selected elements (with the question when asked).
    void LoeschenElemente(bool fragen);
    // Serial change of the field over the chosen rows: m_strSerieAlt is
    // replaced by m_strSerieNeu ("*" replaces any value).
    virtual void OnZeileEdit(CFeld& feld, bool ganzeListe, bool auswahl, bool kopiereZw, bool loescheZw);
    std::string m_strSerieAlt;
    std::string m_strSerieNeu;
    // The rows follow the order the grid shows after it sorted them itself.
    virtual void SyncZeilen();
    // The special colour of the selected rows' elements (none: the mark
    // cleared); false when the database right of the first is refused.
    virtual bool SetZeilenFarbe(bool keineFarbe, std::uint32_t hintergrund, std::uint32_t vordergrund);
    // Command 32081: the school-year calendar of the current element (a
    // group as the lesson group; classes, teachers and rooms as the
    // element). False for the kinds without one.
    virtual bool OnSchuljahresKalender();
    // An open school-year calendar window of the mask shows the group.
    void SjKalenderGruppe(CGru* gru) const;
    // Renames the current element to the names of the short-name dialog:
    // 0 done, 7 another element has the name, -1 refused or nothing to do.
    int Umbenennen(const std::string& kurzname, const std::string& langname);
    // Command 32092: only the columns that hold a value in some row are
    // shown, or again the columns shown before.
    void OnNurGefuellte();
    [[nodiscard]] bool IsNurGefuellt() const { return m_bNurGefuellt; }
    // Ends the mode of OnNurGefuellte (the mask is released).
    void RestoreSichtbar();
    // Sorts the grid rows erste..letzte (all data rows when they are equal)
    // by the grid column; the same column again restores the mask's own
    // order. The rows follow the grid.
    void SortiereSpalte(int spalte, int erste, int letzte);
    int m_nSortSpalte = -1;  // the column the grid was sorted by; -1 none

    // ---- Filter by a cell -----------------------------------------------------
    // Command 32082: the rows narrowed to those whose value in the grid
    // column matches the cell's text; on a column that is filtered already
    // every row comes back. Nothing for an empty cell.
    void OnFilter(int zeile, int spalte);
    [[nodiscard]] bool IsGefiltert() const { return m_bFilter; }
    // The filter fields (copies of the filtered columns' fields, the cell
    // text as their filter text); the rows are narrowed by them again after
    // every rebuild.
    std::vector<std::unique_ptr<CFeld>> m_aFilterFelder;
    // The row objects that do not pass the filter field leave the row list;
    // the lesson mask tests its lessons.
    virtual void FilterObjekte(const CFeld& filter);
    // Whether a row passes a filter field: the lesson fields of subjects,
    // teachers, classes and rooms by the lesson's elements, check boxes by
    // their state ("0" unchecked), all others as wildcard patterns.
    static bool FilterMatch(const CUnt* unt, const CFeld& filter, std::string_view wert);

    // ---- Update hints -------------------------------------------------------
    // True for a teachers' master-data mask that shows a value column
    // (12027 or 12183).
    [[nodiscard]] bool HasWertSpalten() const;
    // An update hint of the document: refills, reloads the current element
    // or follows the program's current element; `vonSelbst` when the mask's
    // own view sent it; `quelle` the kind of view that sent it.
    // Substitution, absence and event masks refresh themselves.
    void OnUpdate(std::uint32_t hint, CElement* objekt, bool vonSelbst,
                  IHDocAnsicht::AnsichtsArt quelle = IHDocAnsicht::AnsichtsArt::Andere);

    // ---- Dragging ---------------------------------------------------------
    // Moves the shown column of the field to column position `neu` (from 1);
    // the columns between shift by one. 1 when it moved.
    int MoveSpalte(int feldId, int neu);
    // A cell of the grid starts being dragged: the views manager keeps its
    // text, field and element; false for a check-box column (no drag).
    bool StartZellZug(int zeile, int spalte);
    // A drop onto the grid cell: with the program's current drag (elements
    // from the element window) onto the row's element; without it a heading
    // drop moves the dragged column and a cell drop writes the dragged text.
    virtual void OnDrop(int zeile, int spalte);
    // A row dragged to another place: before the move the position the row
    // may take (the row itself for the new-entry row or without the right;
    // one row above the new-entry row), after it the element moves in front
    // of the element at the drop place in its list.
    int VorZeilenZug(int zeile, int position);
    void NachZeilenZug(int zeile, int position);
    CElement* m_pZugElement = nullptr;  // the element of the row being moved
    // Elements dragged onto an element row: the field of the column takes
    // the first element's name (classes of a student all names); 1 when
    // stored.
    int DropElementAufZeile(const CDragInfo& drag, int zeile, int spalte);

    // ---- Hooks of the masks over absences, events and reductions -------------
    // Command "Neu": a new record as a row.
    virtual void OnNeu() {}
    // The grid left the cell (text: what it holds).
    virtual void OnLeaveCell(int zeile, int spalte) { (void)zeile, (void)spalte; }
    // The grid view lost the focus or its frame closes.
    virtual void OnViewDeactivate() {}
    // The program's current lesson changed elsewhere: a lesson mask makes
    // it its own current lesson when it lists it.
    virtual void AktUntUebernehmen() {}


    // ---- Printing ----------------------------------------------------------
    // The print pre-dialog: true when a printout was built (the print list
    // holds it), false when cancelled (nothing changed). Printing from the
    // preview (m_bDirektDruck) skips the dialog and reuses the last kind.
    virtual bool DruVordialog();
    // Builds the printout of the list kind into the print list.
    virtual void Drucken(int art, int argument);
    // A new print list: the definition's page layout, print font and name.
    void CreateListe();
    // The field list (list kind 1 and every kind without a list of its own).
    void DruckeFeldListe();
    // The elements of the views manager's selection that are rows, in row
    // order.
    [[nodiscard]] std::vector<CElement*> DruckZeilen() const;
    [[nodiscard]] CListe* GetDruckListe() const { return m_pDruckListe.get(); }
    void SetDruckListe(std::unique_ptr<CListe> liste);
    [[nodiscard]] CMaskDruck* GetDruck() const { return m_pDruck.get(); }
    int m_bDruckLaeuft = 0;
    int m_bDirektDruck = 0;
    int m_nDruckArt = 0;
    int m_nDruckVon = 0;
    int m_nDruckBis = 0;
    std::unique_ptr<CElementPtrListe> m_pDruckAuswahl;  // elements of the last printout
    std::vector<CElement*> m_apDruckElemente;  // what a report of the print list reads
    // Shown in the master-data form: the print list kind of the page active
    // in the form's property sheet (0: no page with a list kind of its own);
    // the print pre-dialog selects it.
    int m_nFormListArt = 0;

protected:
    // The selection pane of the masks over absences and events chooses the
    // kind of element they list.
    void SetArt(char art) { m_cArt = art; }
    // A committed absence or event that changed no substitution: while this
    // mask is the current one every view is told (0x12400 when the rows are
    // to be refilled, else 0x2400).
    void CommitMelden() const;
    // True while this mask is the views manager's current one (its frame
    // is the active one).
    [[nodiscard]] bool IstAktuelleMaske() const;

private:
    void InitFromDef();
    bool m_bNurGefuellt = false;
    bool m_bFilter = false;
    std::vector<bool> m_aSichtbarAlt;  // the shown bits before OnNurGefuellte

    char m_cArt;
    std::uint16_t m_nTyp;
    CElListe* m_pListe;
    CMask0* m_pMaske0 = nullptr;
    CGridKern* m_pGrid = nullptr;
    std::unique_ptr<CMaskSpalten> m_pSpalten;
    // Printing: the list builder and the print list.
    std::unique_ptr<CMaskDruck> m_pDruck;
    std::unique_ptr<CListe> m_pDruckListe;
    std::unique_ptr<CFensterSjKalender> m_pSjKalender;  // the school-year calendar window, made on first use
    std::shared_ptr<const int> m_pLebt = std::make_shared<const int>(0);
    CMaske* m_pUntMaske = nullptr;
    std::weak_ptr<const int> m_pUntMaskeLebt;
};

// With at least two periods: some period has the current period as its
// mother period.
[[nodiscard]] bool HatTochterPerioden();
