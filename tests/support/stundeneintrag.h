#pragma once
// A timetable entry of a lesson, element and subject, as the fakes of the
// substitution services hand them out.

#include "model/stundeneintrag.h"

inline CStundenEintrag TestEintrag(CUnt* unt, CElement* element, CFa* fach, int art)
{
    CStundenEintrag e;
    e.pUnt = unt;
    e.pElement = element;
    e.pFach = fach;
    e.nArt = art;
    return e;
}
