#include "support/stundenplanabbild.h"

#include <algorithm>

#include "model/element.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"

stundenplan::Abbild stundenplan::AbbildDerSchule()
{
    Abbild plan;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        std::vector<Stunde> stunden;
        for (const CUntStd& std : unt->m_aStd) {
            if (!std.IstPlatziert()) continue;
            std::vector<std::string> raeume;
            for (const CRaum* raum : std.m_apRaeume) raeume.push_back(raum != nullptr ? ElementName(raum) : "-");
            stunden.emplace_back(std.m_nStunde, std::move(raeume));
        }
        std::sort(stunden.begin(), stunden.end());
        plan.push_back(std::move(stunden));
    }
    return plan;
}
