#include "model/satzzaehler.h"

CSatzZaehler& TheSatzZaehler()
{
    static CSatzZaehler zaehler;
    return zaehler;
}
