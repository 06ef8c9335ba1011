#include "exams/klausurdienste.h"
#include "exams/klausurkonflikt_druck.h"

#include "base/programm.h"

IKlausurDienste* GetKlausurDienste() { return TheDienste().Get<IKlausurDienste>(); }

IKlausurDienste* SetKlausurDienste(IKlausurDienste* dienste) { return TheDienste().Set<IKlausurDienste>(dienste); }

IKlausurKonfliktDruck* GetKlausurKonfliktDruck() { return TheDienste().Get<IKlausurKonfliktDruck>(); }

IKlausurKonfliktDruck* SetKlausurKonfliktDruck(IKlausurKonfliktDruck* druck)
{
    return TheDienste().Set<IKlausurKonfliktDruck>(druck);
}
