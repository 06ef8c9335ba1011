#include "document/nachladendienste.h"

#include <utility>

namespace {

INachLadenDienste*& Registriert()
{
    static INachLadenDienste* dienste = nullptr;
    return dienste;
}

}  // namespace

INachLadenDienste& NachLadenDienste()
{
    static INachLadenDienste vorgaben;
    return Registriert() != nullptr ? *Registriert() : vorgaben;
}

INachLadenDienste* SetNachLadenDienste(INachLadenDienste* dienste) { return std::exchange(Registriert(), dienste); }
