#include "optimiser/fenster_gewichtung.h"

#include <memory>

#include "document/fensterliste.h"

void GewichtungDeskriptorEinsetzen()
{
    if (GetGewichtungFenster() != nullptr) return;
    StatischesFensterEinsetzen(std::make_unique<CGewichtungFenster>());
}

CGewichtungFenster* GetGewichtungFenster()
{
    return dynamic_cast<CGewichtungFenster*>(FindStatischesFenster(FensterTyp("Gw")));
}

CGewichtungFenster& TheGewichtungFenster()
{
    return dynamic_cast<CGewichtungFenster&>(*FindStatischesFenster(FensterTyp("Gw")));
}
