#pragma once
// What the planning grid asks of the view that shows it: draw the grid
// anew, put the control's current cell where the grid stands, scroll a
// cell into sight and draw the frames of the current slot and the drag.

class IPDlgSicht {
public:
    virtual ~IPDlgSicht() = default;
    // Shows the rows and cells of the grid again.
    virtual void GridNeuZeichnen() = 0;
    // The control's current cell follows the grid's current cell.
    virtual void AktZelleAbgleichen() = 0;
    // Scrolls the control so that the cell can be seen.
    virtual void ZelleZeigen(int zeile, int spalte) = 0;
    // Draws the grid's frames anew (current slot, selection, drop target).
    virtual void RahmenZeichnen() = 0;
};
