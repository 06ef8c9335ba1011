#include "grid/gridzelle.h"

void CGridZelle::FormatLeeren()
{
    CGridZelle leer;
    leer.strText = std::move(strText);
    leer.daten = std::move(daten);
    *this = std::move(leer);
}
