#include "timetable/einstformsicht.h"

IEinstFormBlatt* GetAktEinstBlatt() { return dynamic_cast<IEinstFormBlatt*>(GetEinstSheet()); }
