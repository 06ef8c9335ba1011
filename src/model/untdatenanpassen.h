#pragma once
// The lessons' side of a change of the school year.

// Every lesson of the lesson list, period copies included, carries its from
// and to date over (CUnt::AdjustDates).
void UntDatenAnpassen();
