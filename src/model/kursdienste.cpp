#include "model/kursdienste.h"

#include "base/programm.h"

IKursDienste* SetKursDienste(IKursDienste* dienste) { return TheDienste().Set<IKursDienste>(dienste); }

CUnt* FindKurs(const CStudent& student, CUnt* kurs, const CFa* fach)
{
    auto* haken = TheDienste().Get<IKursDienste>();
    return haken != nullptr ? haken->FindKurs(student, kurs, fach) : kurs;
}

int PruefeKurs(const CStudent& student, const CUnt& kurs, const CFa* fach, int modus)
{
    auto* haken = TheDienste().Get<IKursDienste>();
    return haken != nullptr ? haken->PruefeKurs(student, kurs, fach, modus) : 0;
}
