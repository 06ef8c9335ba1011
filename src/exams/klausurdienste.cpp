#include "exams/klausurdienste.h"

#include "base/programm.h"

IKlausurDienste* GetKlausurDienste() { return TheDienste().Get<IKlausurDienste>(); }

IKlausurDienste* SetKlausurDienste(IKlausurDienste* dienste) { return TheDienste().Set<IKlausurDienste>(dienste); }
