#include "interfaces/austria/atklassengruppe.h"

#include "interfaces/austria/atberichte.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"

namespace at {

int KlassenNachAlias(CObjektMap<CKlassenGruppe>& map)
{
    const CElListe* klassen = TheDaten().GetListe('K');
    if (klassen == nullptr) return 0;
    int neu = 0;
    for (const auto& element : klassen->Elemente()) {
        auto* kla = dynamic_cast<CKla*>(element.get());
        if (kla == nullptr || kla->IsGeloescht() || IstAndereSchule(*kla)) continue;
        const std::string name = ElementAliasName(kla);
        if (name.empty()) continue;
        auto gruppe = map.find(name);
        if (gruppe == map.end()) {
            MapSetAt(map, name, std::make_unique<CKlassenGruppe>(name));
            gruppe = map.find(name);
            ++neu;
        }
        gruppe->second->m_apKlassen.push_back(kla);
    }
    return neu;
}

}  // namespace at
