// The registration points of the minute timetable and the optimisation.

#include "model/minutendienste.h"
#include "model/optimiererdienste.h"

namespace {

IMinutenDienste* g_pMinutenDienste = nullptr;
IOptimiererDienste* g_pOptimiererDienste = nullptr;

template <class T>
T* Tausche(T*& ziel, T* neu)
{
    T* vorher = ziel;
    ziel = neu;
    return vorher;
}

}  // namespace

IMinutenDienste* SetMinutenDienste(IMinutenDienste* dienste) { return Tausche(g_pMinutenDienste, dienste); }
IMinutenDienste* GetMinutenDienste() { return g_pMinutenDienste; }

IOptimiererDienste* SetOptimiererDienste(IOptimiererDienste* dienste) { return Tausche(g_pOptimiererDienste, dienste); }
IOptimiererDienste* GetOptimiererDienste() { return g_pOptimiererDienste; }
