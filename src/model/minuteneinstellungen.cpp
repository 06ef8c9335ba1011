#include "model/minuteneinstellungen.h"

#include "model/schule.h"

CMinutenEinstellungen& TheMinutenEinstellungen() { return TheSchule().Teil<CMinutenEinstellungen>(); }
