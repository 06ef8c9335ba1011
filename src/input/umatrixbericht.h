#pragma once
// CUMatrixBericht: the print of the lesson matrix. It prints the grid of
// the matrix window block by block as the grid reports do: the heading
// columns on every block, the rows whose heading names an element of the
// print row list (all rows for an empty list), the columns of the range
// the window hands over, cells on several lines when asked.

#include "grid/gridbericht.h"

class CUMatrixBericht final : public CGridBerichtBasis {
public:
    CUMatrixBericht(const IGridBerichtQuelle& quelle, const CSeitenLayout* layout, const CSchrift* schrift)
        : CGridBerichtBasis(quelle, false, layout, schrift)
    {
    }
};
