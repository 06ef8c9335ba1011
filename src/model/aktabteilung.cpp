#include "model/aktabteilung.h"

#include "model/abtzustand.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"

CElement* GetAktAbteilung()
{
    // Held by name: the school's lists may be filled anew meanwhile.
    const std::string& name = TheAbtZustand().m_strGewaehlt;
    const CElListe* liste = name.empty() ? nullptr : TheDaten().GetListe('M');
    if (liste == nullptr) return nullptr;
    for (int i = 0; i < liste->GetSize(); ++i) {
        CElement* abteilung = liste->GetAt(i);
        if (abteilung != nullptr && !abteilung->IsGeloescht() && abteilung->m_strName == name) return abteilung;
    }
    return nullptr;
}

void SetAktAbteilung(const CElement* abteilung)
{
    TheAbtZustand().m_strGewaehlt = abteilung != nullptr ? abteilung->m_strName : std::string();
}

std::string GetAktAbtName()
{
    const CElement* abteilung = GetAktAbteilung();
    return abteilung != nullptr ? abteilung->m_strName : std::string();
}
