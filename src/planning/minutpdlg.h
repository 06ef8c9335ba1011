#pragma once
// CPDlgMinut: the planning grid in minute mode. The rows are those of the
// planning grid; the columns are five-minute steps of the school week laid
// out day after day (CPDlgMinutenModell). A row's cell records stand for spans
// of time: the k-th span of a day in the record of the day's k-th slot. The
// lesson row holds the free spans of the selected lesson ("!!") and its
// own placements ("++"); an element row holds its placements as spans with
// the gaps to their neighbours. What every grid column shows is painted
// into a matrix of texts and colours that the view hands to the control.
//
// The grid also stores minute placements after checking the lesson's
// elements, places the selected lesson through the minute-lesson dialog,
// and steps the current placement five minutes later, earlier, longer or
// shorter (commands 31022 to 31025).

#include <cstdint>
#include <string>
#include <vector>

#include "model/untstd.h"
#include "planning/minutmodell.h"
#include "planning/minutspannen.h"
#include "planning/minutstp.h"
#include "planning/pdlg.h"

class CStpEl;

// A placement of a day with start and length in minutes.
[[nodiscard]] CUntStd MinutStdProbe(int tag, int beginn, int laenge);

// What one grid column of a row shows.
struct CMinutZelle {
    std::string strText;
    std::uint32_t nHintergrund = 0xFFFFFF;
    std::uint32_t nText = 0x000000;
    int nAusrichtung = 1;
};

class CPDlgMinut : public CPDlg {
public:
    // CheckElemente flags.
    static constexpr int kPruefen = 0x01;       // ask instead of taking colliding lessons out
    static constexpr int kKlaErlaubt = 0x02;    // class and student collisions allowed
    static constexpr int kOhneFrage = 0x20;     // refuse where a question would be asked
    static constexpr int kAktFeldFrei = 0x40;   // the current record's lessons are no collision
    static constexpr int kMitRaeumen = 0x80;    // the placement's rooms are checked too
    static constexpr int kLeErlaubt = 0x200;    // teacher collisions allowed
    static constexpr int kRaumErlaubt = 0x400;  // room collisions allowed
    // The lesson row.
    static constexpr int kUntZeile = 2;
    // Colours (0x00BBGGRR) of the lesson row.
    static constexpr std::uint32_t kKeinRaumFarbe = 0xFFDCF0;
    // The text of a blocked span.
    static constexpr const char* kSperrText = "-3 -3 -3";

    explicit CPDlgMinut(CPDlgFenster& fenster);

    [[nodiscard]] const CPDlgMinutenModell& Modell() const { return m_Modell; }
    // The minute model anew from the time grid and the window's range.
    void BuildModell();

    // ---- grid geometry --------------------------------------------------
    void GetGridSize(int& spalten, int& festeZeilen, int& ersteZeile) const override;
    [[nodiscard]] int SpalteVonZeit(int tag, int minute) const { return m_Modell.SpalteVonZeit(tag, minute); }
    bool ZeitVonSpalte(int spalte, int& tag, int& minute) const { return m_Modell.ZeitVonSpalte(spalte, tag, minute); }
    // The slot of the record under a grid cell (0: none).
    [[nodiscard]] int CellToSlot(int zeile, int spalte) const override;
    // The column of a slot's record of the current row (its middle); the
    // cell stays where it is when the record holds no lesson.
    void SlotToCell(int slot, int& spalte, int& zeile) const override;
    // The record under a grid cell: next to the current record the step to
    // its neighbour, else the search of the column's offset. The column is
    // moved to the record's middle when it was not the current column.
    int FindFeld(int& zeile, int& spalte);
    // The current cell lies outside any lesson of its record.
    [[nodiscard]] bool IstLeereZelle() const;
    // The current cell becomes the record under the grid cell.
    bool GotoCell(int zeile, int spalte, int flags) override;

    // ---- building -----------------------------------------------------------
    // The minute model anew, then the rows.
    void Layout() override;
    void FillRows() override;
    // The lesson row: its free spans and its own placements.
    void FillUntZeile(CPDlgZeile& zeile);
    // Cuts the busy times of an element (placements and blocked spans) out
    // of the free spans.
    void CutBusyTimes(CStpEl& element);
    // Lays out the record of one slot of an element row.
    void LayoutFeld(CPDlgZeile& zeile, int slot);
    [[nodiscard]] const CSpannenArray& GetFreieSpannen() const { return m_Frei; }

    // ---- painting ---------------------------------------------------------------
    // The text of a record as the row shows it.
    [[nodiscard]] std::string MinutenFeldText(const CPDlgZeile& zeile, const CPDlgFeld& feld) const;
    // Paints every data row into the matrix.
    void PaintRows();
    void PaintRow(int zeile);
    // Resets a row and paints its element's blocked spans.
    void PaintSperrzeiten(int zeile);
    // The colours of the lesson row: free spans, the selection.
    void PaintUntZeile();
    // Paints the drop range of a drag into the lesson row (flag 1: normal
    // background).
    void RedrawRange(int zeile, int spalte, std::uint32_t farbe, int flags);
    [[nodiscard]] const CMinutZelle& GetMinutZelle(int zeile, int spalte) const;

    // ---- selecting and dragging ---------------------------------------------
    // Selects a lesson for planning, with a placement it is dragged from.
    void SelectUnt(CUnt* unt, const CUntStd* quelle);
    // A lesson shown from elsewhere (the form, the unplaced lessons, the
    // history, a step on another lesson's placement) is selected for
    // planning; a running drag keeps its own selection.
    void ShowUnt(CUnt* unt, int option) override;
    bool OnMouseDown(int zeile, int spalte, int selZeile1, int selSpalte1, int selZeile2, int selSpalte2) override;
    void ExtendSelection() override;
    void OnMouseMove(int zeile, int spalte, long long jetzt) override;
    void SetCurrentCell(int zeile, int spalte) override;
    void OnMouseUp(int zeile, int spalte) override;
    [[nodiscard]] int GetDropEnde() const { return m_nDropEnde; }
    [[nodiscard]] int GetAuswahlLaenge() const { return m_nAuswahlLaenge; }

    // ---- storing and stepping ------------------------------------------------
    // Checks (kPruefen) or clears the lesson's teachers, then its students
    // or classes, with kMitRaeumen the placement's rooms, for the
    // placement's span. 0 when a check fails or the planner cancels.
    int CheckElemente(CUnt& unt, const CUntStd& probe, int flags);
    // The same check for one element (the room window's teacher candidates).
    int CheckElementAtSlot(CElement& element, CUnt& unt, const CUntStd& std, int flags) override;
    // Stores a minute placement after the checks (flags: collision bits of
    // the minute-lesson dialog); 1 when stored.
    int StoreMinutUnt(CUnt& unt, int tag, int beginn, int laenge, int flags);
    // Places the current lesson through the minute-lesson dialog.
    void PlanSelectedUnt();
    // Whether the step may be made: direction 1 later or longer, -1
    // earlier, 0 shorter. 0 allowed, 1 refused.
    int CheckMinutShift(int richtung);
    // Moves the start and the length of the current placement by steps of
    // five minutes.
    void ShiftMinutUnt(int startSchritte, int laengeSchritte);
    // Commands 31006 and 31022 to 31025.
    bool EigenerBefehl(int befehl) override;

    // Display colours (0x00BBGGRR).
    std::uint32_t m_nNormalFarbe = 0xFFFFFF;
    std::uint32_t m_nTextFarbe = 0x000000;
    std::uint32_t m_nFreiFarbe = 0x80FF80;
    std::uint32_t m_nPasstFarbe = 0x008000;
    std::uint32_t m_nPasstNichtFarbe = 0x8080FF;
    std::uint32_t m_nAuswahlFarbe = 0xFF0000;

private:
    struct Treffer {
        int nSlot = 0;
        bool bLeer = true;
    };
    [[nodiscard]] Treffer SucheFeld(int zeile, int spalte) const;
    [[nodiscard]] CPDlgFeld* AktFeld();
    void FillElementZeile(CPDlgZeile& zeile);
    void ProbeRaeume(CPDlgFeld& feld, const CUnt& unt) const;
    void PaintFeld(int zeile, const CPDlgFeld& feld, const std::string& text);
    void PaintSpanne(int zeile, int achse, int laenge, const std::string& text, std::uint32_t* hintergrund, bool mitte);
    int CheckElementListe(const std::vector<CStpEl*>& elemente, const CUntStd& probe, int flags);
    void NeueHistorie(CUnt& unt, const CUntStd& std, std::uint8_t flags) const;
    void RestoreDragPlacement(CUnt& unt);
    std::vector<CMinutZelle>& MatrixZeile(int zeile);

    CPDlgMinutenModell m_Modell;
    CSpannenArray m_Frei;
    std::vector<std::vector<CMinutZelle>> m_aMatrix;
    // Laying out a day of an element row: where the previous record ended.
    int m_nLaufEnde = 0;
    CPDlgFeld* m_pVorFeld = nullptr;
    int m_nDropEnde = 0;
    int m_nDropTag = 0;      // day and minute of the last drop column that had a day
    int m_nDropMinute = 0;
    CUntStd m_ZugKopie;        // the placement at drag start
    bool m_bZugKopie = false;
    CUnt* m_pFrageUnt = nullptr;  // the lesson question 10012 was confirmed for
    // The five minutes a step adds, remembered between the check and the step.
    bool m_bTestSpanne = false;
    CUntStd m_TestSpanne;
    // The lesson and placement a step acts on and the lessons of the
    // current record when the step was checked.
    CUnt* m_pSchrittUnt = nullptr;
    CUntStd* m_pSchrittStd = nullptr;
    std::vector<CUnt*> m_apFeldUnt;
};
