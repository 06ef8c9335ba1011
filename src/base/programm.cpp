#include "base/programm.h"

CProgramm& TheProgramm()
{
    static CProgramm programm;
    return programm;
}
