#include "model/fensterdienste.h"

#include "base/programm.h"

IFensterDienste* SetFensterDienste(IFensterDienste* dienste) { return TheDienste().Set<IFensterDienste>(dienste); }

IFensterDienste* GetFensterDienste() { return TheDienste().Get<IFensterDienste>(); }
