#pragma once
// CMaskeUnt: the runtime mask of a lesson mask. Its rows are lessons, not
// elements: the lessons of the mask's current class, teacher or subject, or
// in a query view every lesson that passes the fields' filters. It keeps one
// edit buffer for its current lesson; field edits go into the lesson through
// the field store, and the buffer is written back by SaveUnt, which also
// carries a new or changed lesson into the following periods. With the sum
// row the grid shows column sums under the heading.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/datum.h"
#include "views/maske.h"
#include "views/untdruck.h"

class CListe;
class CUnt;
class CUntPuffer;
class CUntZeileText;
class IUntLupe;
struct CUntMaskenFragen;

class CMaskeUnt : public CMaske {
public:
    // Option letters of the definition that the lesson mask reads.
    static constexpr char kOptionWoche = 'K';         // only lessons valid in one calendar week
    static constexpr char kOptionOhneVererbte = 'T';  // inherited marks hidden (stored inverted)
    static constexpr char kOptionSummenzeile = 'k';   // a sum row under the heading
    static constexpr char kOptionBit3 = 'D';          // carried through the settings unchanged
    static constexpr char kOptionNurLehrerZeilen = 'd';  // teacher masks add only the teacher's lines
    // Commands of the teacher button's drop-down.
    static constexpr int kUntBefehlVorschlag = 32039;
    static constexpr int kUntBefehlFragezeichen = 32045;
    static constexpr int kUntBefehlVorjahr = 32046;
    // SaveUnt flags.
    static constexpr int kSaveKeinNeuaufbau = 0x01;  // no refill when the lesson left the element
    static constexpr int kSaveOhnePane = 0x02;       // no pane cell into the period copies
    // The lesson number's field: never stored, a number typed there names
    // the lesson to show.
    static constexpr int kFeldUntNummer = 12113;

    explicit CMaskeUnt(CMask0& maske0);
    ~CMaskeUnt() override;

    // ---- Rows ------------------------------------------------------------
    // Lists the lessons (flag 2: unsorted); the previously current lesson
    // stays current when it is still listed, else the first row.
    void BuildUntZeilen(int flags);
    // Fills the grid: one row per lesson under the heading (and the sum
    // row), one empty row for a new lesson, the title; the rows + 1.
    int FillZeilen(int flags = 0) override;
    // The rows in the order of the shown sort fields (1, 2, ...).
    void SortUntZeilen();
    [[nodiscard]] int GetZeilenZahl() const { return static_cast<int>(m_aUntZeilen.size()); }
    [[nodiscard]] int GetExtra() const { return m_bSummenzeile ? 1 : 0; }
    // The index of the lesson in the rows; -1 when absent.
    [[nodiscard]] int FindUntZeile(const CUnt* unt) const;
    // The grid row whose column-0 text is the lesson's number; -1.
    [[nodiscard]] int FindObjektZeile(const CUnt* unt) const;
    // The first data row whose column-0 text is empty; -1.
    [[nodiscard]] int FindLeerZeile() const;
    // Mode 1 first, 2 last, 3 previous, 4 next row not deleted; null
    // without rows.
    [[nodiscard]] CUnt* FindNachbarUnt(const CUnt* unt, int modus) const;
    // The neighbour of a listed lesson, deleted ones passed over: the next
    // for a positive step, the previous for a negative one, for 0 the next
    // or else the previous; null at the end and for a lesson not listed.
    [[nodiscard]] CUnt* GetNachbarUnt(const CUnt* unt, int schritt) const;
    [[nodiscard]] bool IstUntInZeilen(const CUnt* unt) const;
    [[nodiscard]] bool IstErsteUnt() const;
    [[nodiscard]] bool IstLetzteUnt() const;
    // Moves the grid row by the step, or to the last (step > 0) or first
    // data row.
    void StepZeile(int schritt, bool bisEnde);

    // A lesson row dragged before another (null: to the end): the rows, the
    // element's own lesson list (class, teacher, room) and the lesson list
    // take the new order; false for no lesson or the lesson itself.
    bool MoveUnt(CUnt* unt, const CUnt* vor);
    // Every field's stored text takes the edited one, which is emptied
    // (printing).
    void CommitFeldTexte();

    // ---- Current lesson ----------------------------------------------------
    // Makes the lesson (or none) current; a deleted lesson never is.
    int SetAktUnt(CUnt* unt);
    [[nodiscard]] CUnt* GetAktUnt() const { return m_pAktUnt; }
    // The current lesson and the index of the lesson pane's current
    // coupling line (its row less 1; line 0 before the pane has a row),
    // which the assignment of external students takes: 1, or 0 (line 0)
    // without a current lesson.
    int GetAktUntUndPaneZeile(CUnt*& unt, int& zeile) const
    {
        unt = m_pAktUnt;
        zeile = unt != nullptr && m_nPaneZeile > 1 ? m_nPaneZeile - 1 : 0;
        return unt != nullptr ? 1 : 0;
    }
    [[nodiscard]] CUntPuffer* GetPuffer() const { return m_pKopplung.get(); }
    // The mask's field of the id; null when it has none.
    [[nodiscard]] CFeld* UntFeld(int feldId) const;
    // The questions this window asks while it edits.
    [[nodiscard]] CUntMaskenFragen& Fragen() const { return *m_pFragen; }
    // A grid row is entered: its lesson becomes current (the empty last
    // row: none, after the current lesson was saved).
    void OnEnterZeile(int zeile) override;
    // Shows the lesson the text names (number or alias).
    void GotoUnt(std::string_view text);
    // Shows buffer line `zeile` in the line fields with the colours of its
    // elements; a number beyond the lines does nothing, a negative one shows
    // an empty line.
    void ShowZeile(int zeile);
    // Writes the current lesson into the fields' edited texts (flag 1: the
    // grid row is not written). Never changes the lesson.
    void FeldInhalte(int optionen);
    // Rebuilds the "Kennzeichen" field (when shown) from the lesson's marks
    // (with the inherited ones when the mask shows them); -1: the elements
    // themselves, else their copies in that period.
    void KennzeichenText(int periode);
    // The lesson passes the filter texts of every field (element fields by
    // the lesson's elements, the others by the row's texts); true without
    // any filter text.
    bool PasstFilterBedingungen(CUnt& unt);
    // Rewrites the row of the current lesson.
    void WriteZeile() override;
    // After the grid sorted its rows: the row list takes the grid's order
    // (each row by the lesson number in column 0) and the current lesson's
    // row becomes current.
    void SyncZeilen() override;

    // ---- Editing -------------------------------------------------------------
    int OnFeldEdit(CFeld& feld) override;
    void OnFeldGeaendert(CFeld& feld) override;
    // The edit of a form or page field: the fields start from the current
    // lesson, the text is checked and stored like a cell edit (rights, edit
    // guard, period question), an edited line goes into the lesson, the
    // row is written again and the fields hold the lesson's values. 1 when
    // stored.
    int StoreFormFeld(CFeld& feld, std::string text) override;
    // The fields hold the current lesson's texts, both as stored and as
    // edited (a page's check box toggles from there).
    void FormFelderLaden();
    // Writes the edit buffer back into the current lesson; 0 when nothing
    // was written.
    int SaveUnt(int flags);
    void ShowElement(CElement* element, int richtung, int refresh) override;
    // The element keys and the element commands show the neighbour,
    // first or last element of the kind (deleted ones left out), the list
    // built anew for it.
    void Navigieren(int richtung, int schritt) override;
    void Befehl(int id) override;
    // The field of the coupling-line pane's current column, taken into the
    // period copies by SaveUnt; the pane sets it as its current cell moves.
    CFeld* m_pPaneFeld = nullptr;
    int m_nPaneZeile = 0;  // the pane's current row (from 1)
    // The coupling-line pane of the window; null without one (not owned:
    // the pane registers and unregisters itself).
    IUntLupe* m_pLupe = nullptr;

    // ---- Lesson commands ---------------------------------------------------
    // Commands over several lessons check the edit right of every lesson
    // first; a refusal ends the command before anything changed.
    // The lessons of the selected grid rows (the current one without a
    // selection).
    [[nodiscard]] std::vector<CUnt*> AuswahlUnt() const;
    // "Neu": a lesson of the current element (a class or subject lesson also
    // with the teacher "?") before the current lesson.
    void OnNeu();
    // A new lesson at the position of the lesson list (-1: appended, and
    // appended to the rows); null when refused.
    CUnt* NeuerUnterricht(int position, CElement* element);
    // Text typed into the empty last row makes a new lesson and is stored
    // into its row's cell; true when a lesson was made.
    bool OnLeaveCell(int zeile, int spalte, std::string_view text);
    // Deletes the selected lessons after question 6505 (and their copies in
    // the following periods as the setting says).
    void DeleteSelected() override;
    // Cut: the selected lessons go into the lesson clipboard, deleted.
    void OnEditCut() override;
    // Copy: the selected lessons into the lesson clipboard; the clipboard
    // text (headings, sum row, rows as the setting "untclip" says).
    std::string OnEditCopy() override;
    // Paste before the current lesson: cut lessons move, others are copied
    // (extended: with their placements). OnEditPaste is the plain paste,
    // OnErweitertesEinfuegen the extended one (also the paste with Shift).
    void EinfuegenIntern(bool erweitert);
    void OnEditPaste() override { EinfuegenIntern(false); }
    void OnErweitertesEinfuegen() { EinfuegenIntern(true); }
    // Puts the lesson into the lesson list before `vor`: a moved one is
    // taken out first, a new one (`neu`) handed over. The lesson.
    CUnt* FuegeUntEin(CUnt* unt, std::unique_ptr<CUnt> neu, const CUnt* vor);
    // The current lesson is marked deleted; the rows are refilled.
    void MarkGeloescht();
    // The special colour of the selected lessons (back and text colour, as
    // the masks' row colour takes them); false when refused.
    bool SetZeilenFarbe(bool keineFarbe, std::uint32_t hintergrund, std::uint32_t vordergrund) override;
    // The series change of a field over the rows (whole file: every lesson;
    // selected only: the selection, a single selected row only when the
    // lesson is marked). The rows are refilled unless time requests were
    // deleted; nothing changes when the edit guard, the new value or the
    // edit right of a lesson is refused.
    void OnZeileEdit(CFeld& feld, bool ganzeDatei, bool nurMarkierte, bool kopiereZw, bool loescheZw) override;
    // A drop onto the grid: a heading drop moves the dragged column; with
    // the program's drag, elements dropped on the empty last row make one
    // new lesson each (the column's field of their kind takes the name),
    // and an element dropped on a lesson's cell is stored into it.
    void OnDrop(int zeile, int spalte) override;
    // "Lehrer -> ?" through the series change: the teacher (in a teacher
    // mask the mask's teacher) of the selected rows, of every row when one
    // is selected, becomes "?"; 1 when done.
    int OnLehrerLoeschen();
    // "Lehrer -> ?" through edit buffers over the selected rows (all rows
    // when one is selected); 1 when done.
    int OnLehrerFragezeichen();
    // Command 32039: the teacher proposals for the current lesson (its
    // teacher position from the row's teacher cell when none is set): the
    // lesson becomes the program's and the proposals view opens for
    // lessons. False when the right, the teacher field or the lesson is
    // missing.
    bool OnLehrerVorschlag();
    // Command 32046, class masks only: the teachers of the class's
    // previous-year class go into the class's open ("?") lessons; without
    // a previous-year class message 10051. 1 when the rows were refilled.
    int OnVorjahresLehrer();
    // Command 32041: the current lesson split into one lesson per coupling
    // line and class (the current element's last one becomes current).
    // The lesson shown afterwards; null when nothing was split.
    CUnt* Entkoppeln();
    // The decoupling dialog's choice for the current lesson: the lines
    // `neu` become lessons of their own, `bleiben` stay. The lesson shown.
    CUnt* EntkoppelnZeilen(const std::vector<int>& bleiben, const std::vector<int>& neu);
    // After lessons were coupled or split: the rows anew with the lesson
    // current.
    void NachKopplung(CUnt* zeigen);
    // Command 32097 may run: not while comparing, with the right to edit
    // lessons, for an element that is no placeholder teacher.
    [[nodiscard]] bool UntVorschlagFrei() const;
    // The drop-down of the teacher button: the commands it offers, and the
    // chosen one run (32045 in a class mask: the teacher "?" through the
    // edit buffers, with Ctrl through the series change; 32039 the
    // proposals; 32046 in a class mask the previous year's teachers). 1
    // when the command is one of the menu's.
    [[nodiscard]] std::vector<int> LehrerMenue() const;
    // The selected lessons without a student list get an empty one for
    // the course choice (a lesson without class is reported, 40261); the
    // count is shown (40262) and returned. Nothing without the edit right.
    int StudentenWahlUebernehmen();
    int OnToolbarDropDown(int befehl, bool strg);

    // ---- Sum row ---------------------------------------------------------
    // The column sums of the rows erste..letzte (0, 0: all); with `andere`
    // over the lessons of the period compared with.
    void BerechneSummen(int erste, int letzte, bool andere = false);
    // Writes the sum row (while comparing: both sum rows).
    void FormatZeilen();

    // ---- Comparison of two periods (maskeunt_vergleich.cpp) -----------------
    // While the comparison runs every lesson row is followed by the row of
    // its copy in the other period (the lesson of the same number), then
    // come the lessons only the other period has; differing cells, and
    // lessons of one period only, are coloured. The grid is read-only.
    // The marking: colour of this period, of the other period, bold,
    // colour as background (else as text colour).
    void SetVglFarben(std::uint32_t hier, std::uint32_t dort, bool fett, bool hintergrund);
    // Starts the comparison with the period (its index); with
    // `gleicheAusblenden` equal pairs are hidden, with `nurUnterschiede`
    // every field is shown and only the columns with a difference stay.
    void StartVergleich(int periode, bool gleicheAusblenden, bool nurUnterschiede);
    // Ends it: the fields' visibility and the grid's settings as before, the
    // rows refilled.
    void EndeVergleich();
    // The fill while comparing; the number of rows + 2 sum rows.
    int VergleichFuellen(int flags);
    // Compares every pair of rows and marks the differences.
    void VergleichMarkieren();
    // A grid row was entered while comparing: its lesson becomes current.
    void VglZeileGewaehlt(int zeile);
    // 1 when the two lessons are equal for the comparison, else 0.
    int IstGleicheUnt(CUnt& a, CUnt& b);
    // The copy of the lesson in the other period (same number); null.
    [[nodiscard]] CUnt* FindVglUnt(const CUnt* unt) const;
    // The lesson itself is in the row list.
    [[nodiscard]] bool IstUntGelistet(const CUnt* unt) const { return FindUntZeile(unt) >= 0; }
    [[nodiscard]] bool IsVergleich() const { return m_bVergleich; }

    bool m_bVergleich = false;
    int m_nVglPeriode = -1;           // index of the period compared with; -1 none
    bool m_bGleicheAusblenden = false;
    bool m_bNurUnterschiede = false;
    std::vector<CUnt*> m_aVglUnt;     // the other period's lessons; not owned
    std::vector<std::string> m_aVglTexte;      // field texts of the lesson under comparison
    std::vector<std::string> m_aVglTexteDort;  // and of its copy
    std::vector<std::pair<int, bool>> m_aSichtbarVgl;  // definition field id, shown, at the start
    std::vector<int> m_aVglLeerSpalten;  // grid columns not yet found different
    int m_nVglZeilen = 0;                // grid rows left visible by the marking
    int m_nExplorerBarAlt = 0;
    int m_nEditableAlt = 0;
    std::uint32_t m_nFarbeHier = 0x8080FF;
    std::uint32_t m_nFarbeDort = 0xFF0000;
    bool m_bFett = false;
    bool m_bHintergrund = false;
    bool m_bEigenePeriode = true;  // false while the texts of another period's lesson are made

    // ---- Printing (maskeunt_drucken.cpp) -----------------------------------
    // Print flag of the lesson list: only the element's own rows.
    static constexpr int kDruckNurEigene = 4;
    // The lesson list of the elements into the list (fewer than two: the
    // current element): per element not flagged do not print, with
    // lessons, a block heading, the rows, the sums, a teacher's reductions
    // and the balance line. The mask shows its element again afterwards.
    void DruckeUntListe(CListe& liste, const std::vector<CElement*>& elemente, int druckFlags);
    // The lesson list of the current element only.
    void DruckeAktuell(CListe& liste, int druckFlags) { DruckeUntListe(liste, {}, druckFlags); }
    // The lesson rows of the current element: each lesson (not marked '.')
    // line by line per coupling line, group changes, the sum line, the
    // reductions and the balance.
    void DruckeZeilen(CUntDruck& druck);
    // The print options of the lesson list (page per element from the
    // definition's option 'V').
    CUntDruckOptionen m_DruckOptionen;

    // ---- Print of the comparison (maskeunt_vergleichdruck.cpp) --------------
    // While comparing, the pre-dialog offers the column width (the details)
    // and prints the grid as the comparison report; otherwise the mask's
    // own print.
    bool DruVordialog() override;
    // While comparing, every job of the print builds the comparison report
    // anew; otherwise the mask's own print.
    void Drucken(int art, int argument) override;
    // Builds the comparison report from the kept print values into the
    // mask's print list.
    void UntVglDruck();
    // The print values of the comparison, kept from the last print: column
    // width (0: the default), column count (0: as many as fit), multi-line
    // cells and fixed columns on every page; the grid range printed.
    int m_nVglDruckBreite = 0;
    int m_nVglDruckAnzahl = 0;
    int m_nVglDruckMehrzeilig = 0;
    int m_nVglDruckFixe = 0;
    int m_nVglDruckErsteZeile = 1;
    int m_nVglDruckErsteSpalte = 0;
    int m_nVglDruckLetzteZeile = 0;
    int m_nVglDruckLetzteSpalte = 0;

    // ---- Settings --------------------------------------------------------
    // The settings dialog's result: the three options into the mask and its
    // definition (the document marked modified when one changed), the rows
    // refilled.
    void SetEinstellungen(bool woche, bool vererbte, bool summenzeile);
    // Command 32092: only the fields with a value in some listed lesson are
    // shown, or again the fields shown before.
    void ToggleNurGefuellteFelder();
    [[nodiscard]] bool IsNurGefuellteFelder() const { return !m_aGezeigtVorher.empty(); }
    // The mask's window becomes active: the program's current lesson is
    // the mask's, a query view (of another kind than subjects) drops its
    // element, the rows are rebuilt.
    void OnActivate();
    // The grid view loses the focus: the layout is kept, an edited lesson
    // saved; a query view listing every lesson after a heading sort asks
    // whether the lesson list takes the sorted order (6507).
    void OnViewDeactivate();
    // The program's current lesson becomes the mask's when it holds the
    // mask's element (any lesson in a query view without element).
    void AktUntUebernehmen() override;
    // Closing: the edit buffer goes (and the mode above ends).
    void Release();

    bool m_bVererbteKz = true;
    bool m_bSummenzeile = false;
    bool m_bWoche = false;
    bool m_bOptBit3 = false;
    bool m_bNeuerUnt = false;
    bool m_bSerieUeberPuffer = true;
    bool m_bUpdateBeimVerlassen = false;
    bool m_bZeileBearbeitet = false;
    int m_nLehrerPos = 0;
    CDatum m_dWocheVon;  // first day of the listed week; empty: the current date
    std::vector<CUnt*> m_aUntZeilen;  // the lessons listed, in display order; not owned

private:
    // The lesson-input right, the teacher field, question 6506 and the
    // teacher "?"; the teacher field, or null when one is missing or refused.
    CFeld* FragezeichenVorbereiten();
    // The coupling line the buffer selects for the row's line fields.
    int WaehleZeile();

    // The texts of the current lesson with coupling line `zeile` in the
    // line fields (printing).
    void UnterzeileInhalte(int zeile);
    void TitelSetzen();
    bool PasstInWoche(const CUnt& unt) const;
    // The comparison's own steps.
    void SammleVglUnt();
    void VglFarbenZuruecksetzen();
    void VglSummenMarkieren();
    void VglZeileMarkieren(int zeile, int typ);
    void VglZelleMarkieren(int zeile, int spalte, std::uint32_t farbe, bool haken);
    void VglTexteHolen(CUnt& unt, CUnt& dort);
    void SelectUntRowData(const CUnt* unt);
    // The line's element of the kind (F, K, L, R planned, r wanted room)
    // named as its copy in the period compared with.
    [[nodiscard]] std::string VglZeilenName(const CUntZeileText& zeile, char art) const;
    [[nodiscard]] int ErsteDatenZeile() const { return 2 * GetExtra() + 1; }

    CUnt* m_pAktUnt = nullptr;
    std::unique_ptr<CUntPuffer> m_pKopplung;
    std::unique_ptr<CUntMaskenFragen> m_pFragen;
    std::vector<bool> m_aGezeigtVorher;  // the shown flags before ToggleNurGefuellteFelder

public:
    std::string m_strTitel;  // the window title of the last fill
};

// Moves the item before `vor` (appended for null or an absent `vor`); false
// when the item is not in the array.
bool MoveBefore(std::vector<CUnt*>& array, CUnt* item, const CUnt* vor);

// The filter conditions of a lesson mask's fields: whether a lesson is
// listed in a subject mask or query view. The row filters register their
// test here; without one every lesson passes.
using UntZeilenFilter = std::function<bool(CMaskeUnt& maske, CUnt& unt)>;
void SetUntZeilenFilter(UntZeilenFilter filter);
bool PasstUntZeilenFilter(CMaskeUnt& maske, CUnt& unt);

// The active period has following periods (several periods only).
bool UntHatFolgeperioden();
// Whether a change also goes into the following periods: only when there
// are some; the setting "PeriodChangeMode" decides or asks 10515.
bool UntAuchInFolgeperioden();

// Stores the field's edited text into the lesson: rights, edit guard, the
// period question by the setting "PeriodChangeMode", then the field's rule.
// The rule's result; 0 when nothing was stored.
int SetUntFeldWert(CFeld& feld, CUnt* unt);
// The tick text: set when it begins with "x" or "X" (leading blanks cut).
bool IstHaken(std::string_view text);
// A check box of the lesson's flags: the field's text is toggled ("x" or
// "X" becomes a blank, anything else "x") and stored; the marks field is
// rebuilt. 1 after the toggle, 0 when refused.
int ToggleUntKennzeichen(CFeld& feld, CUnt* unt);
