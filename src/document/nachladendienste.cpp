#include "document/nachladendienste.h"

#include <utility>

#include "base/programm.h"
#include "model/kursplanung.h"

namespace {

INachLadenDienste*& Registriert()
{
    return TheDienste().Platz<INachLadenDienste>();
}

}  // namespace

void INachLadenDienste::KursKlasseAufloesen() { TheKursPlanung().ResolveKlasse(); }

INachLadenDienste& NachLadenDienste()
{
    INachLadenDienste* dienste = Registriert();
    return dienste != nullptr ? *dienste : TheDienste().Objekt<INachLadenDienste>();
}

INachLadenDienste* SetNachLadenDienste(INachLadenDienste* dienste) { return std::exchange(Registriert(), dienste); }
