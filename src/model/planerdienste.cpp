// The registration point of the planner's services.

#include "model/planerdienste.h"

#include <utility>

namespace {

IPlanerDienste* g_pPlanerDienste = nullptr;

}  // namespace

IPlanerDienste* SetPlanerDienste(IPlanerDienste* dienste) { return std::exchange(g_pPlanerDienste, dienste); }
IPlanerDienste* GetPlanerDienste() { return g_pPlanerDienste; }
