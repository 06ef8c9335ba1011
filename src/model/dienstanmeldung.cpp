// The registration points of the minute timetable and the optimisation.

#include "base/programm.h"
#include "model/minutendienste.h"
#include "model/optimiererdienste.h"

IMinutenDienste* SetMinutenDienste(IMinutenDienste* dienste) { return TheDienste().Set<IMinutenDienste>(dienste); }
IMinutenDienste* GetMinutenDienste() { return TheDienste().Get<IMinutenDienste>(); }

IOptimiererDienste* SetOptimiererDienste(IOptimiererDienste* dienste) { return TheDienste().Set<IOptimiererDienste>(dienste); }
IOptimiererDienste* GetOptimiererDienste() { return TheDienste().Get<IOptimiererDienste>(); }
