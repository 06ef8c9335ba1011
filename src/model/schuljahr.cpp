#include "model/schuljahr.h"

CSchuljahr& TheSchuljahr()
{
    static CSchuljahr schuljahr;
    return schuljahr;
}
