#pragma once
// CPDlgStp: the planning grid of the planning timetable. One week as a
// timetable: days as columns, periods as rows, and in every cell the lessons
// that the current lesson's classes and teachers hold at that period, the
// chosen class's lessons first. It is also the hidden helper a timetable
// window keeps while lessons are dragged in it: the timetable tells it the
// dragged lesson's block (lesson, source slot, period count, placement), it
// marks every slot of the week as a possible target, as a target that
// displaces the lessons standing there, or as a swap with the one lesson
// standing there, starts the drag record of a placed lesson and performs
// the move.

#include <array>
#include <cstdint>
#include <vector>

#include "planning/pdlg.h"

class CDragInfo;
class CElement;
class CUnt;
struct CUntStd;

// The marks a slot column carries after MarkPossibleSlots.
struct CPDlgSpalte {
    static constexpr std::uint8_t kMoeglich = 0x80;    // first byte: a possible target
    static constexpr std::uint8_t kVerdraengt = 0x40;  // first byte: the move displaces lessons
    static constexpr std::uint8_t kTausch = 0x01;      // second byte: a swap with the lesson there

    [[nodiscard]] bool IstMoeglich() const { return (aMarke[0] & kMoeglich) != 0; }
    [[nodiscard]] bool IstVerdraengung() const { return (aMarke[0] & kVerdraengt) != 0; }
    [[nodiscard]] bool IstTausch() const { return (aMarke[1] & kTausch) != 0; }

    std::array<std::uint8_t, 2> aMarke{};
    std::vector<CUnt*> apAndere;  // the lessons standing in the target block
};

// One entry of the drag record of a placed lesson (kind 117).
struct CZiehStunde {
    CUnt* pUnt = nullptr;
    int nStunde = 0;  // source slot
    int nAnzahl = 1;  // periods of the block
    int nTag = 0;     // minute timetable: day, first minute and length
    int nMinute = 0;
    int nLaenge = 0;
};

class CPDlgStp : public CPDlg {
public:
    // Drag record kinds.
    static constexpr int kZiehUnverplant = 85;  // 'U': lessons from a list
    static constexpr int kZiehVerplant = 117;   // 'u': placed lessons

    explicit CPDlgStp(CPDlgFenster& fenster);
    ~CPDlgStp() override;

    // ---- The planning timetable's grid ------------------------------------
    // Columns = days + 1, one fixed row, first data row 1.
    void GetGridSize(int& spalten, int& festeZeilen, int& ersteZeile) const override;
    // Column = the slot's day, row = its period.
    void SlotToCell(int slot, int& spalte, int& zeile) const override;
    [[nodiscard]] int CellToSlot(int zeile, int spalte) const override;
    // The lessons of the current lesson's classes and teachers by slot.
    void Layout() override;
    // Only clears the slot marks of the time grid.
    void MarkLessonSlots() override;
    // A cell of the current element's lesson shows its first subject; a
    // fixed cell of another lesson than the current one "*" before.
    [[nodiscard]] std::string GetText(const CPDlgZeile& zeile, const CPDlgFeld& feld) const override;
    // Fills the cells with the lessons of the elements; the first element
    // becomes the row's; a placeholder teacher adds nothing.
    int AddElements(const std::vector<CElement*>& elemente);
    // In every cell the lessons turn until the first is one of the current
    // element's or the current lesson.
    void MarkElementCells();
    // The planner chose a class: it becomes the current element; when the
    // shown lesson is not one of the class's, the class's first lesson that
    // is not suspended is shown. False (and the class before stays) when the
    // class has none.
    bool FillGrid(CElement* element) override;
    // The current element follows the current lesson's classes.
    void SyncElement() override;
    // The row record of the week.
    [[nodiscard]] CPDlgZeile& GetZeile() { return Zeile(0); }
    // The cell of a school slot.
    [[nodiscard]] const CPDlgFeld* GetFeld(int slot) const;

    // ---- The timetable's drag helper --------------------------------------
    // The grid shows the lesson (its current lesson).
    void ShowUnt(CUnt* unt, int option) override;
    [[nodiscard]] CUnt* GetUnt() const { return m_pUnt; }
    // Marks every slot for the block of `anzahl` periods of the lesson that
    // comes from `vonStunde` (0: not placed). Nothing is possible for a
    // lesson fixed as a whole or a fixed placement.
    void MarkPossibleSlots(CUnt& unt, int vonStunde, int anzahl);
    // The column of a slot; null outside the week or before any marking.
    [[nodiscard]] const CPDlgSpalte* GetSpalte(int stunde) const;
    // The grid position of a slot: row 1, column the slot; false when the
    // time grid has no such slot.
    [[nodiscard]] bool SlotZuPosition(int stunde, int& zeile, int& spalte) const;
    // Makes the program's drag record of a placed lesson with the block.
    CDragInfo* StartZiehen(const void* quelle);
    // Performs the move of the block to the target block (start column ...
    // end column): the lessons standing there are displaced (taken out),
    // or with the swap mark the one lesson there goes to the source slots.
    // False when the target carries neither the possible nor the swap mark.
    bool Verschieben();

    // The dragged lesson's block, as the timetable sets it.
    int m_nAnzahl = 1;        // periods, at least 1
    int m_nVonStunde = 0;     // source slot (0: not placed)
    CUntStd* m_pStd = nullptr;  // the placement it comes from
    int m_nAktStunde = 0;     // the grid's current slot
    int m_nStartZeile = 0;    // target block in grid positions
    int m_nStartSpalte = 0;
    int m_nEndZeile = 0;
    int m_nEndSpalte = 0;
    bool m_bZiehen = false;   // drag mark
    bool m_bInStp = false;    // embedded in a timetable

private:
    void MarkiereSpalte(CUnt& unt, int stunde, int anzahl, int vonStunde, CPDlgSpalte& spalte) const;

    CPDlgFeld* GetCell(CPDlgZeile& zeile, int slot) override;

    CUnt* m_pUnt = nullptr;
    std::vector<CPDlgSpalte> m_aSpalten;  // index = slot; 0 unused
    CZiehStunde m_ZiehEintrag;
};
