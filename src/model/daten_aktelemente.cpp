// The six current elements of the settings object, most recent first, at
// most one of each kind.

#include <algorithm>
#include <string>

#include "base/meldung.h"
#include "model/daten.h"

namespace {

// The support contact the internal-error box names.
constexpr std::string_view kSupport = "support@kv-horix.invalid";

}  // namespace

void CDaten::SetAktElement(CElement* element)
{
    if (element == nullptr) return;
    auto& eintraege = m_apAktElemente;
    if (eintraege[0] == nullptr || eintraege[0]->m_cArt == element->m_cArt) {
        eintraege[0] = element;
        return;
    }
    for (std::size_t i = 1; i < eintraege.size(); ++i) {
        if (eintraege[i] != nullptr && eintraege[i]->m_cArt == element->m_cArt) {
            eintraege[i] = eintraege[0];
            eintraege[0] = element;
            return;
        }
    }
    std::shift_right(eintraege.begin(), eintraege.end(), 1);
    eintraege[0] = element;
}

CElement* CDaten::GetAktElement(char art) const
{
    for (CElement* element : m_apAktElemente) {
        if (element == nullptr) return nullptr;
        if (element->m_cArt == art) return element;
    }
    return nullptr;
}

int CDaten::PutAktElement(CElement* element)
{
    if (element == nullptr) return 0;
    auto& eintraege = m_apAktElemente;
    auto ziel = std::find_if(eintraege.begin(), eintraege.end(),
                             [element](const CElement* e) { return e != nullptr && e->m_cArt == element->m_cArt; });
    if (ziel == eintraege.end()) ziel = std::find(eintraege.begin(), eintraege.end(), nullptr);
    if (ziel != eintraege.end()) *ziel = element;
    return 0;
}

void CDaten::PruefeAktElemente()
{
    std::string gesehen;
    for (CElement*& eintrag : m_apAktElemente) {
        if (eintrag == nullptr) continue;
        if (gesehen.find(eintrag->m_cArt) != std::string::npos) {
            char ersatzArt = 0;
            for (const char art : {'K', 'L', 'R'}) {
                if (gesehen.find(art) == std::string::npos) {
                    ersatzArt = art;
                    break;
                }
            }
            if (ersatzArt == 0) continue;
            CElListe* liste = GetListe(ersatzArt);
            CElement* ersatz = liste != nullptr ? liste->FindByName("", CElListe::kNameJedes | CElListe::kNameStill) : nullptr;
            if (ersatz == nullptr) {
                ShowMeldungText("Internal Error 0005 please contact our Support (" + std::string(kSupport) + ")");
                continue;
            }
            eintrag = ersatz;
        }
        gesehen += eintrag->m_cArt;
    }
}
