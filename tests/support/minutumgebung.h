#pragma once
// The minute timetable's program-wide state for tests: the minute object and
// the six settings as at start-up, and the days' minutes not yet computed,
// so that the set-up takes them from the periods of the time grid.

#include "model/minuteneinstellungen.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"
#include "planning/minutstp.h"

namespace minutumgebung {

inline void Grundstellung()
{
    CZeitraster& raster = TheZeitraster();
    raster.m_nTagBeginn = 0;
    raster.m_nTagEnde = 0;
    for (CZrTagDef& tag : raster.m_aTage) tag.m_aBereich = {};
}

}  // namespace minutumgebung
