#include "model/stundenzeit.h"

#include "base/land.h"
#include "model/zeitraster.h"

namespace {

bool TagesZeiten() { return GetLandKz() == "IE"; }

}  // namespace

StundenZeit GetStundenDefZeit(int periode)
{
    const CZrStundenDef* def = TheZeitraster().GetStundenDef(periode);
    if (def == nullptr) return {};
    return {def->m_nVonStunde, def->m_nVonMinute, def->m_nBisStunde, def->m_nBisMinute};
}

StundenZeit GetStundenZeit(int tag, int periode)
{
    if (!TagesZeiten()) return GetStundenDefZeit(periode);
    const CZrStunde* stunde = TheZeitraster().FindStundeRecord(tag, periode);
    if (stunde == nullptr) return {};
    return {stunde->m_nVonStunde, stunde->m_nVonMinute, stunde->m_nBisStunde, stunde->m_nBisMinute};
}

int GetStundenWert(int tag, int periode)
{
    if (TagesZeiten()) {
        const CZrStunde* stunde = TheZeitraster().FindStundeRecord(tag, periode);
        return stunde != nullptr ? stunde->m_nMinuten : 0;
    }
    const CZrStundenDef* def = TheZeitraster().GetStundenDef(periode);
    return def != nullptr ? def->m_nMinuten : 0;
}
