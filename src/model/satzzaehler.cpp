#include "model/satzzaehler.h"

#include "model/schule.h"

CSatzZaehler& TheSatzZaehler() { return TheSchule().Teil<CSatzZaehler>(); }
