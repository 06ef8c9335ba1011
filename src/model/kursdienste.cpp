#include "model/kursdienste.h"

#include <utility>

namespace {

IKursDienste* g_pKursDienste = nullptr;

}  // namespace

IKursDienste* SetKursDienste(IKursDienste* dienste) { return std::exchange(g_pKursDienste, dienste); }

CUnt* FindKurs(const CStudent& student, CUnt* kurs, const CFa* fach)
{
    return g_pKursDienste != nullptr ? g_pKursDienste->FindKurs(student, kurs, fach) : kurs;
}

int PruefeKurs(const CStudent& student, const CUnt& kurs, const CFa* fach, int modus)
{
    return g_pKursDienste != nullptr ? g_pKursDienste->PruefeKurs(student, kurs, fach, modus) : 0;
}
