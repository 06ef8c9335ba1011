#include "base/modulliste.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

std::string Fehlt(std::string_view modul, std::string_view braucht)
{
    return "module \"" + std::string(modul) + "\" needs \"" + std::string(braucht) + "\", which is not loaded";
}

}  // namespace

void CModulListe::Laden(std::unique_ptr<IModul> modul)
{
    std::vector<std::unique_ptr<IModul>> gruppe;
    gruppe.push_back(std::move(modul));
    Laden(std::move(gruppe));
}

void CModulListe::Laden(std::vector<std::unique_ptr<IModul>> module)
{
    for (std::unique_ptr<IModul>& modul : Ordnen(std::move(module))) Registrieren(std::move(modul));
}

std::vector<std::unique_ptr<IModul>> CModulListe::Ordnen(std::vector<std::unique_ptr<IModul>> module) const
{
    const auto inGruppe = [&module](std::string_view name) {
        return std::find_if(module.begin(), module.end(),
                            [name](const std::unique_ptr<IModul>& m) { return m != nullptr && m->Name() == name; });
    };
    for (const std::unique_ptr<IModul>& modul : module) {
        for (const std::string_view braucht : modul->Braucht()) {
            if (!IstGeladen(braucht) && inGruppe(braucht) == module.end()) {
                throw std::logic_error(Fehlt(modul->Name(), braucht));
            }
        }
    }
    // Each round takes the first module whose needs are all in place.
    std::vector<std::unique_ptr<IModul>> geordnet;
    std::vector<std::string_view> fertig;
    const auto istFertig = [&](std::string_view name) {
        return IstGeladen(name) || std::find(fertig.begin(), fertig.end(), name) != fertig.end();
    };
    while (geordnet.size() < module.size()) {
        auto bereit = std::find_if(module.begin(), module.end(), [&](const std::unique_ptr<IModul>& m) {
            if (m == nullptr) return false;
            const std::vector<std::string_view> braucht = m->Braucht();
            return std::all_of(braucht.begin(), braucht.end(), istFertig);
        });
        if (bereit == module.end()) {
            // Every module left waits for another one left: follow the needs
            // from the first of them until a name comes back.
            std::vector<std::string_view> weg;
            const IModul* m = std::find_if(module.begin(), module.end(), [](const auto& x) { return x != nullptr; })->get();
            while (std::find(weg.begin(), weg.end(), m->Name()) == weg.end()) {
                weg.push_back(m->Name());
                for (const std::string_view braucht : m->Braucht()) {
                    if (!istFertig(braucht)) {
                        m = inGruppe(braucht)->get();
                        break;
                    }
                }
            }
            std::string kreis;
            for (auto it = std::find(weg.begin(), weg.end(), m->Name()); it != weg.end(); ++it) kreis += std::string(*it) + " -> ";
            throw std::logic_error("modules need each other in a circle: " + kreis + std::string(m->Name()));
        }
        fertig.push_back((*bereit)->Name());
        geordnet.push_back(std::move(*bereit));
    }
    return geordnet;
}

void CModulListe::Registrieren(std::unique_ptr<IModul> modul)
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

bool CModulListe::IstGeladen(std::string_view name) const
{
    return std::any_of(m_Geladen.begin(), m_Geladen.end(),
                       [name](const CGeladen& geladen) { return geladen.modul->Name() == name; });
}
