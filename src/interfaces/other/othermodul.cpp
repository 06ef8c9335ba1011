#include "interfaces/other/othermodul.h"

#include "interfaces/other/schooltalk.h"

void COtherModul::Anmelden(CDienstRegister& /*dienste*/)
{
    SchoolTalkAnmelden();
}
