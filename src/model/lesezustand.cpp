#include "model/lesezustand.h"

CLeseZustand& TheLeseZustand()
{
    static CLeseZustand zustand;
    return zustand;
}
