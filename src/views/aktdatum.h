#pragma once
// Whether lists and views start on today's date, and that date.

#include "base/datum.h"

// Never while an HTML export runs, always in the information display, else
// the program setting "UseAktDate".
[[nodiscard]] bool UseAktDate();
// Today when it lies within the current school year and lists start on it;
// an empty date otherwise.
[[nodiscard]] CDatum AktDatumImSchuljahr();
