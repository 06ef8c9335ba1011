#include "base/anzeigefarben.h"

#include "base/programm.h"

CAnzeigeFarben& AnzeigeFarben() { return TheProgramm().AnzeigeFarben(); }
