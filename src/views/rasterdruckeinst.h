#pragma once
// The grid print settings of the views manager: the curriculum print keeps
// its values in the curriculum master-data mask definition, so that they
// go into the data file with that mask's records. The five print values
// sit where the mask keeps print values of its own: the maximum number of
// columns and the column width are the curriculum numbers of "St" (fields
// 13 and 14), the frame style and the number of fixed columns the caption
// orientation and first caption column (fields 6 and 7), and the switch
// that repeats the fixed columns on every page is print option 'f'. Font
// and page layout are the mask's print font and page layout.

#include "grid/griddrucklayout.h"

class CMask0;

// The five print values of the mask as a print layout (the other words 0).
[[nodiscard]] GridDruckLayout RasterDruckWerte(const CMask0& maske);
// Stores the five print values of the layout into the mask.
void RasterDruckWerteSetzen(const GridDruckLayout& werte, CMask0& maske);
// Whether the five print values of the two layouts are equal.
[[nodiscard]] bool RasterDruckWerteGleich(const GridDruckLayout& a, const GridDruckLayout& b);
