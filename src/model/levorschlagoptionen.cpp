#include "model/levorschlagoptionen.h"

#include "model/schule.h"

CLeVorschlagOptionen& TheLeVorschlagOptionen() { return TheSchule().Teil<CLeVorschlagOptionen>(); }
