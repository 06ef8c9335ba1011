#include "base/ui/zahlenformat.h"

#include <clocale>

void ZahlenMitPunkt() { std::setlocale(LC_NUMERIC, "C"); }
