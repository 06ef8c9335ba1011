#include "interfaces/germany/lehrerschluessel.h"

#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"

CLehrerNamensSchluessel::CLehrerNamensSchluessel()
{
    CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return;
    for (const auto& element : lehrer->Elemente()) {
        m_aVorher.emplace(element.get(), element->m_strFremdschluessel);
        auto* le = dynamic_cast<CLe*>(element.get());
        if (le != nullptr && !le->IsGeloescht()) le->m_strFremdschluessel = Schluessel(le->m_strLangname, le->m_strVorname);
    }
}

CLehrerNamensSchluessel::~CLehrerNamensSchluessel()
{
    CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return;
    for (const auto& element : lehrer->Elemente()) {
        const auto vorher = m_aVorher.find(element.get());
        if (vorher != m_aVorher.end()) {
            element->m_strFremdschluessel = vorher->second;
        } else {
            element->m_strFremdschluessel.clear();
        }
    }
}

std::string CLehrerNamensSchluessel::Schluessel(const std::string& langname, const std::string& vorname)
{
    return langname + "_" + vorname;
}
