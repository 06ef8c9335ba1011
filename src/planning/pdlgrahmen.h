#pragma once
// A frame the planning grid asks its view to draw around a block of cells:
// the current slot's frames, the selection of dragged hours and the drop
// target. Rows and columns are grid coordinates.

#include <cstdint>

struct CPDlgRahmen {
    int nZeile1 = 0;
    int nSpalte1 = 0;
    int nZeile2 = 0;
    int nSpalte2 = 0;
    std::uint32_t nFarbe = 0;  // 0x00BBGGRR
    bool bDick = false;
    bool bNurLinks = false;  // only the left edge (the line before a day)
    bool bKopf = false;      // the period headings above take the colour
    friend bool operator==(const CPDlgRahmen&, const CPDlgRahmen&) = default;
};
