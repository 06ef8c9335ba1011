#include "timetable/einstformsicht.h"

namespace {

IEinstFormBlatt*& AktEinstBlattZeiger()
{
    static IEinstFormBlatt* blatt = nullptr;
    return blatt;
}

}  // namespace

IEinstFormBlatt* GetAktEinstBlatt() { return AktEinstBlattZeiger(); }

void SetAktEinstBlatt(IEinstFormBlatt* blatt) { AktEinstBlattZeiger() = blatt; }
