#pragma once
// CStpBlockTeilung: the division of a printed overview into blocks of a
// fixed number of rows and of columns, with an intermediate heading in the
// gap between two blocks. It tells which block a row or column belongs to
// and whether it starts one; the drawing adds the block gap per block and
// the joining of equal cells stops at a block start. On the screen there
// are no blocks.

class CStp;
class CStpLayout;

class CStpBlockTeilung {
public:
    CStpBlockTeilung() = default;

    // The division of the layout's grid by its format's intermediate-heading
    // intervals; the two kept values stay.
    void Init(CStpLayout& layout);
    // Block numbers from 0. Option 1 counts every row; otherwise the rows a
    // compacting printout leaves out before the row do not count.
    [[nodiscard]] int RowBlockIndex(int zeile, int option) const;
    [[nodiscard]] int ColBlockIndex(int spalte) const;
    // 1 where a new block begins (never in the first block), else 0.
    [[nodiscard]] int IsRowBlockStart(int zeile) const;
    [[nodiscard]] int IsColBlockStart(int spalte) const;

    int m_nStart1 = 0;              // 1 after Init
    int m_nStart2 = 0;
    int m_nBehalten1 = 0;           // kept by Init
    int m_nBehalten2 = 0;
    int m_nZeilenBlock = 0;         // rows per block (0: none)
    int m_nZeilenBloeckeAlle = 0;   // (rows - 1) / size
    int m_nZeilenBloecke = 0;       // (visible rows - 1) / size; 0: no row division
    int m_nSpaltenBlock = 0;        // columns per block (0: none)
    int m_nSpaltenBloecke = 0;      // (visible columns - 1) / size; 0: no column division
    int m_nSpaltenBloeckeAlle = 0;  // (columns - 1) / size

private:
    [[nodiscard]] bool Ausgabe() const;

    CStpLayout* m_pLayout = nullptr;
    CStp* m_pStp = nullptr;
};
