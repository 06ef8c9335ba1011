// The registration point of the planner's services.

#include "base/programm.h"
#include "model/planerdienste.h"

IPlanerDienste* SetPlanerDienste(IPlanerDienste* dienste) { return TheDienste().Set<IPlanerDienste>(dienste); }
IPlanerDienste* GetPlanerDienste() { return TheDienste().Get<IPlanerDienste>(); }
