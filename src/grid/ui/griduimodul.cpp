#include "grid/ui/griduimodul.h"

#include "grid/ui/katalogdruck.h"

void CGridUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    KatalogDruckAnmelden();
}
