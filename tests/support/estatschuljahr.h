#pragma once
// The school years of the E-Stat export tests: full weeks of five school
// days from Monday, 7.9.2026, and the standard school year back.

#include "base/datum.h"
#include "model/schuljahr.h"

inline void EStatSchuljahr(int wochen)
{
    CDatum ende;
    ende.Set(20260907, 1);
    ende.AddTage(7 * (wochen - 1) + 4);
    CSchuljahr& jahr = TheSchuljahr();
    jahr.SetBeginnText("20260907");
    jahr.SetEndeText(ende.YmdText());
    jahr.BerechneWochen();
    jahr.BuildKalender({}, 5);
}

inline void EStatSchuljahrZurueck()
{
    CSchuljahr& jahr = TheSchuljahr();
    jahr.SetBeginnText(CSchuljahr::kStandardBeginn);
    jahr.SetEndeText(CSchuljahr::kStandardEnde);
    jahr.BerechneWochen();
}
