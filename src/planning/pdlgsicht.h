#pragma once
// What the planning grid asks of the view that shows it: draw the grid
// anew and put the control's current cell where the grid stands.

class IPDlgSicht {
public:
    virtual ~IPDlgSicht() = default;
    // Shows the rows and cells of the grid again.
    virtual void GridNeuZeichnen() = 0;
    // The control's current cell follows the grid's current cell.
    virtual void AktZelleAbgleichen() = 0;
};
