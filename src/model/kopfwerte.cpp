#include "model/kopfwerte.h"

#include "model/schule.h"

CKopfWerte& TheKopfWerte() { return TheSchule().Teil<CKopfWerte>(); }
