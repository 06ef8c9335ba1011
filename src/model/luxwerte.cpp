#include "model/luxwerte.h"

namespace {
CLuxWerte* g_pLuxWerte = nullptr;
}  // namespace

CLuxWerte* GetLuxWerte() { return g_pLuxWerte; }

void SetLuxWerte(CLuxWerte* werte) { g_pLuxWerte = werte; }
