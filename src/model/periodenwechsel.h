#pragma once
// The period switch of the calendar and periods subsystem
// (CPeriodenVerw::Wechseln): stores the data of period `von` and loads those
// of period `nach`; with the active period as both it re-establishes the
// active period's data, and when the lessons have no period tables yet it
// creates them. That subsystem registers its implementation here; while
// none is registered the switch does nothing.

using PeriodenWechselFn = void (*)(int von, int nach, int flags);

// Registers the switch (null: none); returns the one registered before.
PeriodenWechselFn SetPeriodenWechsel(PeriodenWechselFn fn);
void PeriodenWechseln(int von, int nach, int flags);
