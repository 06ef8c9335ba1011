#include "base/modulliste.h"

#include <utility>

void CModulListe::Laden(std::unique_ptr<IModul> modul)
{
    m_Dienste.MitschriftBeginnen();
    try {
        modul->Anmelden(m_Dienste);
    } catch (...) {
        m_Dienste.Zuruecknehmen(m_Dienste.MitschriftBeenden());
        throw;
    }
    m_Geladen.push_back(CGeladen{std::move(modul), m_Dienste.MitschriftBeenden()});
}

void CModulListe::Laden(std::vector<std::unique_ptr<IModul>> module)
{
    for (std::unique_ptr<IModul>& modul : module) Laden(std::move(modul));
}

void CModulListe::Entladen()
{
    while (!m_Geladen.empty()) {
        CGeladen geladen = std::move(m_Geladen.back());
        m_Geladen.pop_back();
        m_Dienste.Zuruecknehmen(geladen.mitschrift);
        geladen.modul->Abmelden();
    }
}

std::vector<std::string_view> CModulListe::Namen() const
{
    std::vector<std::string_view> namen;
    namen.reserve(m_Geladen.size());
    for (const CGeladen& geladen : m_Geladen) namen.push_back(geladen.modul->Name());
    return namen;
}
