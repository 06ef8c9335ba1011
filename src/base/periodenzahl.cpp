#include "base/periodenzahl.h"

namespace {
int g_nPerioden = 1;
}

int GetPeriodenZahl() { return g_nPerioden; }

void SetPeriodenZahl(int anzahl) { g_nPerioden = anzahl; }
