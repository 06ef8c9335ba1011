#pragma once
// The switchable warnings of a coupling-line pane; each keeps its answer
// (and whether it is switched off) for as long as the pane lives.

#include "base/nachfrage.h"
#include "base/winstil.h"

struct CUntLupeFragen {
    CNachfrage lehrerDoppelt{MB_OK, MB_ICONEXCLAMATION};  // 61362 the teacher twice in the coupling
    CNachfrage ohneRaum{MB_OK, MB_ICONEXCLAMATION};       // 61361 a line without any room
    CNachfrage gleicheZeilen{MB_OK, MB_ICONEXCLAMATION};  // 61142 equal lines are deleted
    CNachfrage raumDoppelt{MB_OK, MB_ICONEXCLAMATION};    // 61143 two teachers, one room

    CNachfrage& Warnung(int nummer)
    {
        return nummer == 61361 ? ohneRaum : nummer == 61142 ? gleicheZeilen : raumDoppelt;
    }
};
