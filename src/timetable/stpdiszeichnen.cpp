#include "timetable/stpdiszeichnen.h"

#include "timetable/stplayout.h"

void StpDisZeichnen(CStpDis& /*dis*/, CStpLayout& layout, CZeichenflaeche& flaeche)
{
    // The grid, its headings and the cell fields.
    layout.Zeichnen(flaeche);
}
