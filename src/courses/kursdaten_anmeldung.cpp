// The course data services the lower layers call through their hooks.

#include "courses/kursdaten_pflege.h"
#include "courses/kursdaten_refresh.h"
#include "model/kursdaten.h"
#include "optimiser/optvorpruefung.h"

void KursDatenAnmelden()
{
    SetKursDatenRefresh(&RefreshKursDaten);
    SetOptKursPruefung([] { return CheckLeereKurse(); });
}
