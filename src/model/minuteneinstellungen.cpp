#include "model/minuteneinstellungen.h"

CMinutenEinstellungen& TheMinutenEinstellungen()
{
    static CMinutenEinstellungen einstellungen;
    return einstellungen;
}
