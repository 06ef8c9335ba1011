#include <algorithm>
#include <string>

#include "base/int64text.h"
#include "interfaces/estat/estatberufpaare.h"
#include "interfaces/estat/estatdaten.h"

int CEStatDaten::ReadBerufZuordnung() { return ReadBerufZuordnung(EStatBerufPaare()); }

int CEStatDaten::ReadBerufZuordnung(std::string_view paare)
{
    const std::size_t ende = paare.find('\0');
    if (ende != std::string_view::npos) paare = paare.substr(0, ende);
    if (paare.empty()) return -1;
    const CEStatWerte& gaenge = *TabelleVonFlag(kEStatBildungsgang);
    const CEStatWerte& berufe = *TabelleVonFlag(kEStatAusbildungsberuf);
    // A record cut short by the end gives the codes it has.
    for (std::size_t pos = 0; pos < paare.size(); pos += 10) {
        const std::string_view satz = paare.substr(pos, 10);
        if (satz.size() <= 5) continue;
        const CEStatWert* gang = EStatFindByCode(gaenge, satz.substr(0, 5));
        const CEStatWert* beruf = EStatFindByCode(berufe, satz.substr(5));
        if (gang == nullptr || beruf == nullptr) continue;
        AddAusbildungsberuf(gang->Id, beruf->Id);
    }
    return 0;
}

bool EStatBerufPaareKennen(std::string_view bildungsgang)
{
    std::string_view paare = EStatBerufPaare();
    paare = paare.substr(0, std::min(paare.find('\0'), paare.size()));
    if (bildungsgang.size() != 5) return false;
    for (std::size_t pos = 0; pos + 5 < paare.size(); pos += 10) {
        if (paare.substr(pos, 5) == bildungsgang) return true;
    }
    return false;
}
