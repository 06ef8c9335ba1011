#include "timetable/timetablemodul.h"

#include "timetable/stpliste.h"
#include "timetable/stpnachladen.h"

void CTimetableModul::Anmelden(CDienstRegister& /*dienste*/)
{
    StpDateiAnmelden();
    StpDiensteAnmelden();
}
