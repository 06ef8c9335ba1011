#include "substitution/pausenaufsicht.h"

#include "model/daten.h"
#include "model/elliste.h"
#include "model/gang.h"

std::optional<CPausenEintrag> GetPausenEintrag(CElement* element, int tag, int pause)
{
    if (element == nullptr || pause < 1)
        return std::nullopt;
    if (auto* gang = dynamic_cast<CGang*>(element)) {
        gang->StartAufsicht(tag, pause, nullptr, 0);
        for (const CAufsichtEintrag* e = gang->NaeAufsicht(); e != nullptr; e = gang->NaeAufsicht())
            if (e->m_pElement != nullptr)
                return CPausenEintrag{CPausenEintrag::kRegulaer, e->m_pElement};
        return std::nullopt;
    }
    if (element->m_cArt != 'L')
        return std::nullopt;
    const CElListe* gaenge = TheDaten().GetListe('H');
    if (gaenge == nullptr)
        return std::nullopt;
    for (const auto& el : gaenge->Elemente()) {
        auto* gang = dynamic_cast<CGang*>(el.get());
        if (gang == nullptr || gang->IsGeloescht())
            continue;
        gang->StartAufsicht(tag, pause, element, 0);
        if (gang->NaeAufsicht() != nullptr)
            return CPausenEintrag{CPausenEintrag::kRegulaer, gang};
    }
    return std::nullopt;
}
