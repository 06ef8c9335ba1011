#include "timetable/ui/timetableuimodul.h"

#include "timetable/ui/stplistenkatalog.h"

void CTimetableUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    StpListenKatalogAnmelden();
}
