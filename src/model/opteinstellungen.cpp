#include "model/opteinstellungen.h"

COptEinstellungen& TheOptEinstellungen()
{
    static COptEinstellungen einstellungen;
    return einstellungen;
}
