#include "model/estatlisten.h"

#include "base/programm.h"

IEStatDienste* SetEStatDienste(IEStatDienste* dienste) { return TheDienste().Set<IEStatDienste>(dienste); }

IEStatDienste* GetEStatDienste() { return TheDienste().Get<IEStatDienste>(); }

std::vector<CEStatEintrag> EStatListe(std::uint32_t selektor, int unterId)
{
    IEStatDienste* dienste = GetEStatDienste();
    if (dienste == nullptr) return {};
    std::vector<CEStatEintrag> liste = dienste->Liste(selektor, unterId);
    for (CEStatEintrag& eintrag : liste) eintrag.id = static_cast<std::int32_t>(static_cast<std::uint32_t>(eintrag.id));
    return liste;
}

std::vector<CEStatEintrag> EStatListe64(std::uint32_t selektor)
{
    IEStatDienste* dienste = GetEStatDienste();
    return dienste != nullptr ? dienste->Liste(selektor, 0) : std::vector<CEStatEintrag>{};
}

std::vector<int> EStatBerufe(int bildungsgang)
{
    IEStatDienste* dienste = GetEStatDienste();
    if (dienste == nullptr) return {};
    std::vector<int> berufe;
    for (const std::int64_t id : dienste->Berufe(bildungsgang)) berufe.push_back(static_cast<int>(id));
    return berufe;
}
