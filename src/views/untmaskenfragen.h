#pragma once
// The switchable questions and warnings a lesson mask asks while it edits.
// They live with the mask's window: each keeps its last answer for as long
// as the window does, and the warning about an ignore mark taken away from a
// placed lesson comes once per window.

#include "base/nachfrage.h"
#include "base/winstil.h"

struct CUntMaskenFragen {
    CNachfrage standort{MB_OK, MB_ICONEXCLAMATION};      // room and home room at two sites
    CNachfrage ohneElemente{MB_OK, MB_ICONEXCLAMATION};  // a lesson left without elements
    CNachfrage ignoriert{MB_OK, MB_ICONEXCLAMATION};     // an ignore mark taken from a placed lesson
    CNachfrage studenten{4, 32};                         // paste copies with their students?
    CNachfrage nachmittag{MB_OK, MB_ICONEXCLAMATION};    // (U) with subjects not taught in the afternoon
    CNachfrage doppel{MB_OK, MB_ICONEXCLAMATION};        // (U) without double periods
    bool ignoriertGewarnt = false;                       // the ignore warning was given in this window
};
