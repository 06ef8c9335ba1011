#pragma once
// CGridBhBasis: the event routing of the grid panes of the course and
// diagnosis windows. The pane's form view forwards its grid's events here
// by the grid control's event number; each reaches the pane's own virtual
// operation in the order the panes rely on. A pane that does not override
// an initialisation it is asked for shows a message naming it.

#include "grid/flexgridbh.h"

class CGridBhBasis {
public:
    explicit CGridBhBasis(CFlexGridBhLogik& grid) : m_Grid(grid) {}
    virtual ~CGridBhBasis() = default;
    CGridBhBasis(const CGridBhBasis&) = delete;
    CGridBhBasis& operator=(const CGridBhBasis&) = delete;

    // State 0, one fixed column and row, sort column -1; returns 1.
    virtual int ResetState();
    virtual void InitGrid1();
    virtual void InitGrid2();
    virtual void InitGrid();
    virtual void OnAfterEdit(int /*zeile*/, int /*spalte*/) {}
    virtual void OnBeforeEdit(int /*zeile*/, int /*spalte*/, bool& /*abbrechen*/) {}
    virtual void OnBeforeClick() {}
    virtual void OnCut() {}
    virtual void OnDoubleClick() {}
    virtual void OnCellChanged() {}
    virtual void FillGrid() {}
    virtual void OnCellMoved(int /*a*/, int /*b*/, int /*c*/, int /*d*/) {}
    virtual void OnValidateEdit(int /*zeile*/, int /*spalte*/, bool& /*abbrechen*/) {}

    // The opening steps after the grid was placed: the standard set-up,
    // then with the filling flag set InitGrid and FillGrid.
    void Einrichten();

    // The grid's events by their numbers.
    void NachZellwechselOhneDaten();                      // 3
    void Klick();                                         // -600
    void NachBearbeiten(int zeile, int spalte);           // 24
    void Doppelklick();                                   // -601
    void NachSortieren(int spalte, short ordnung);        // 14
    void VorBearbeiten(int zeile, int spalte, bool& abbrechen);  // 21
    void NachZellwechsel(int a, int b, int c, int d);     // 7
    void PruefeBearbeitung(int zeile, int spalte, bool& abbrechen);  // 23

    [[nodiscard]] CFlexGridBhLogik& GridLogik() const { return m_Grid; }
    int m_nZustand = 0;

private:
    CFlexGridBhLogik& m_Grid;
};
