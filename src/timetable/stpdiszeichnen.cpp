#include "timetable/stpdiszeichnen.h"

#include "timetable/stplayout.h"

void StpDisZeichnen(CStpDis& /*dis*/, CStpLayout& layout, CZeichenflaeche& flaeche)
{
    // Gap: the full drawing of the grid, its headings and cell fields
    // (CStpDis::DrawStp) replaces the layout's plain grid here.
    layout.Zeichnen(flaeche);
}
