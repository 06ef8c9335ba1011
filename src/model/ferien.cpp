#include "model/ferien.h"

#include <algorithm>

#include "base/textrand.h"

CFerienListe& TheFerienListe()
{
    static CFerienListe liste;
    return liste;
}

CFerien* FindOrCreateFerien(std::string_view name, int flags)
{
    name = Getrimmt(name);
    if (name.empty()) return nullptr;
    CFerienListe& liste = TheFerienListe();
    const auto heisst = [&](const std::unique_ptr<CFerien>& ferien) { return ferien->m_strName == name; };
    if ((flags & kFerienWiederbeleben) != 0) {
        const auto geloescht = std::find_if(liste.begin(), liste.end(), [&](const std::unique_ptr<CFerien>& ferien) {
            return heisst(ferien) && ferien->IsGeloescht();
        });
        if (geloescht != liste.end()) (*geloescht)->m_nFlags2 &= static_cast<std::uint8_t>(~CElement::kGeloescht);
    }
    const auto gefunden = std::find_if(liste.begin(), liste.end(), [&](const std::unique_ptr<CFerien>& ferien) {
        return heisst(ferien) && !ferien->IsGeloescht();
    });
    if (gefunden != liste.end()) return gefunden->get();
    auto neu = std::make_unique<CFerien>();
    neu->m_strName = std::string(name);
    liste.push_back(std::move(neu));
    return liste.back().get();
}
