#include "model/ferien.h"

#include "base/textrand.h"
#include "model/daten.h"

CFerien::CFerien() { CFerien::Reset(); }

void CFerien::Reset()
{
    ClearFlagsBisFaktorText();
    m_Von.Reset();
    m_Bis.Reset();
    m_nWocheNach = 0;
    m_nFlagF = 0;
}

CElListe& TheFerienListe() { return *TheDaten().GetListe('I'); }

CFerien* FindOrCreateFerien(std::string_view name, int flags)
{
    name = Getrimmt(name);
    if (name.empty()) return nullptr;
    CElListe& liste = TheFerienListe();
    const auto heisst = [&](const CElement& ferien) { return ferien.m_strName == name; };
    if ((flags & kFerienWiederbeleben) != 0) {
        for (const auto& ferien : liste.Elemente()) {
            if (heisst(*ferien) && ferien->IsGeloescht()) {
                ferien->SetGeloescht(false);
                break;
            }
        }
    }
    for (const auto& ferien : liste.Elemente()) {
        if (heisst(*ferien) && !ferien->IsGeloescht()) return dynamic_cast<CFerien*>(ferien.get());
    }
    auto neu = std::make_unique<CFerien>();
    neu->m_strName = std::string(name);
    return static_cast<CFerien*>(liste.Add(std::move(neu)));
}
