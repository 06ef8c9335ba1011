#pragma once
// A lesson of one coupling line with its class, teacher and (optional)
// room, placed at a period of the first weekday of the small school's grid.

#include "model/koppzeile.h"
#include "support/stpelschule.h"

inline CUnt& MontagsLektion(stpelschule::Unterrichte& unterrichte, int nummer, CKla* klasse, CLe* lehrer, CRaum* raum,
                            int periode)
{
    CUnt& unt = raum != nullptr ? unterrichte.Neu(1, {klasse}, {lehrer}, {raum}) : unterrichte.Neu(1, {klasse}, {lehrer});
    unt.m_nNummer = nummer;
    CKoppZeile zeile;
    zeile.m_nLeIndex = 1;
    zeile.m_aKlaIndex = {1};
    zeile.m_nRaumIndex = raum != nullptr ? 1 : 0;
    unt.m_aKoppZeilen.push_back(zeile);
    stpelschule::Unterrichte::Platziere(unt, 0, periode, {});
    return unt;
}
