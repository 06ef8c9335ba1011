#include "model/elperioden.h"

#include "model/element.h"

CElPeriodenGruppen* PeriodenGruppen(char art)
{
    static CElPeriodenGruppen klassen;
    static CElPeriodenGruppen lehrer;
    static CElPeriodenGruppen raeume;
    switch (art) {
    case 'K':
        return &klassen;
    case 'L':
        return &lehrer;
    case 'R':
        return &raeume;
    default:
        return nullptr;
    }
}
