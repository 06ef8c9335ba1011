#include "base/periodenzahl.h"

#include "base/teilespeicher.h"

namespace {

// The current school's number of periods.
struct CPeriodenZahl {
    int anzahl = 1;
};

}  // namespace

int GetPeriodenZahl() { return SchulTeile().Teil<CPeriodenZahl>().anzahl; }

void SetPeriodenZahl(int anzahl) { SchulTeile().Teil<CPeriodenZahl>().anzahl = anzahl; }
