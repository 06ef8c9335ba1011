#include "document/nachladendienste.h"

#include <utility>

#include "base/programm.h"

namespace {

INachLadenDienste*& Registriert()
{
    return TheDienste().Platz<INachLadenDienste>();
}

}  // namespace

INachLadenDienste& NachLadenDienste()
{
    INachLadenDienste* dienste = Registriert();
    return dienste != nullptr ? *dienste : TheDienste().Objekt<INachLadenDienste>();
}

INachLadenDienste* SetNachLadenDienste(INachLadenDienste* dienste) { return std::exchange(Registriert(), dienste); }
