#include "interfaces/austria/neuesschuljahr_at.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

#include "model/alias.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"

namespace {

bool IstUnterrichtsgruppenName(std::string_view name)
{
    if (name.size() < 2 || name.front() != 'U') return false;
    return std::all_of(name.begin() + 1, name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

int KlassenKennzeichnenAT()
{
    int anzahl = 0;
    for (const auto& alias : TheDaten().m_apAliases) {
        if (alias->m_cArt != 'K' || alias->m_apElemente.size() < 2) continue;
        if (!IstUnterrichtsgruppenName(alias->m_strName)) continue;
        alias->m_nFlags |= CAlias::kStundenplan;
        ++anzahl;
    }
    return anzahl;
}

int LehrerDatumLoeschenAT()
{
    CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return 0;
    int anzahl = 0;
    for (const auto& element : lehrer->Elemente()) {
        auto* le = dynamic_cast<CLe*>(element.get());
        if (le == nullptr) continue;
        le->m_Austritt.Clear();
        le->m_nLeFlagsC |= CLe::kAustrittLeer;
        le->MarkChanged(0);
        ++anzahl;
    }
    return anzahl;
}
