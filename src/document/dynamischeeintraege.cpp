#include "document/dynamischeeintraege.h"

#include <map>

#include "base/programm.h"

namespace {

struct CDynamischeQuelleHaken {
    using Typ = DynamischeEintraegeFn;
};

DynamischeEintraegeFn& DynamischeQuelle() { return TheDienste().Wert<CDynamischeQuelleHaken>(); }

// The sources of single ranges by their first and last id.
struct CDynamischeBereichsQuellenHaken {
    using Typ = std::map<std::pair<int, int>, DynamischeEintraegeFn>;
};

std::map<std::pair<int, int>, DynamischeEintraegeFn>& DynamischeBereichsQuellen()
{
    return TheDienste().Wert<CDynamischeBereichsQuellenHaken>();
}

}  // namespace

void SetDynamischeEintraege(DynamischeEintraegeFn quelle) { DynamischeQuelle() = std::move(quelle); }

void SetDynamischeEintraege(int von, int bis, DynamischeEintraegeFn quelle)
{
    if (quelle) {
        DynamischeBereichsQuellen()[{von, bis}] = std::move(quelle);
    } else {
        DynamischeBereichsQuellen().erase({von, bis});
    }
}

std::vector<std::pair<int, std::string>> DynamischeEintraege(int von, int bis)
{
    const auto& bereiche = DynamischeBereichsQuellen();
    const auto eigene = bereiche.find({von, bis});
    const DynamischeEintraegeFn& quelle = eigene != bereiche.end() ? eigene->second : DynamischeQuelle();
    if (!quelle) return {};
    return quelle(von, bis);
}
