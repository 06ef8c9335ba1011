#include "model/aktabteilung.h"

#include "model/daten.h"
#include "model/element.h"

std::string GetAktAbtName()
{
    const CElement* abteilung = TheDaten().GetAktElement('M');
    return abteilung != nullptr ? abteilung->m_strName : std::string();
}
