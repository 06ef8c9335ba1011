#pragma once
// A batch of changes to a grid, for filling it cell by cell: while the
// object lives the grid does not follow its changes on the screen, and at
// its end the view is aligned once (row heights, column widths, merged
// cells), so that filling n cells costs n steps and not n alignments of the
// whole view. A grid that was not following its changes before stays so;
// batches nest.

#include "grid/gridkern.h"

class CGridFuellung {
public:
    explicit CGridFuellung(CGridKern& grid) : m_Grid(grid), m_bNeuZeichnen(grid.GetRedraw())
    {
        if (m_bNeuZeichnen) m_Grid.SetRedraw(0);
    }
    ~CGridFuellung()
    {
        if (m_bNeuZeichnen) m_Grid.SetRedraw(1);
    }
    CGridFuellung(const CGridFuellung&) = delete;
    CGridFuellung& operator=(const CGridFuellung&) = delete;

private:
    CGridKern& m_Grid;
    bool m_bNeuZeichnen;
};
