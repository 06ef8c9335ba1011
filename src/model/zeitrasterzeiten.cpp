// Clock times of the time grid: the times and breaks of slots and period
// definitions, and the checks and lookups over them.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "base/lokalzeit.h"
#include "model/zeitraster.h"

namespace {

// The breaks between a record and its neighbours of the day (null where the
// record is the first or last of its day): the record's break before is the
// neighbour's break after, and the other way round.
void VerbindePausen(CZrZeiten& zeit, CZrZeiten* vorher, CZrZeiten* nachher)
{
    zeit.m_nPauseVor = 0;
    zeit.m_nPauseNach = 0;
    if (vorher != nullptr) {
        zeit.m_nPauseVor = static_cast<std::int16_t>(zeit.m_nVon - vorher->m_nBis);
        vorher->m_nPauseNach = zeit.m_nPauseVor;
    }
    if (nachher != nullptr) {
        zeit.m_nPauseNach = static_cast<std::int16_t>(nachher->m_nVon - zeit.m_nBis);
        nachher->m_nPauseVor = zeit.m_nPauseNach;
    }
}

}  // namespace

void CZeitraster::SetStundeZeiten(int stunde, int vonStunde, int vonMinute, int bisStunde, int bisMinute)
{
    CZrStunde& zeit = m_aStunden.at(static_cast<std::size_t>(stunde - 1));
    zeit.NormalizeZeit(vonStunde, vonMinute, bisStunde, bisMinute);
    CZrStunde* vorher = (zeit.m_nFlags & CZrZeiten::kErsteTag) == 0 ? GetStunde(stunde - 1) : nullptr;
    CZrStunde* nachher = (zeit.m_nFlags & CZrZeiten::kLetzteTag) == 0 ? GetStunde(stunde + 1) : nullptr;
    VerbindePausen(zeit, vorher, nachher);
}

void CZeitraster::SetStundenDefZeiten(int index, int vonStunde, int vonMinute, int bisStunde, int bisMinute)
{
    CZrStundenDef& zeit = m_aStundenDefs.at(static_cast<std::size_t>(index));
    zeit.NormalizeZeit(vonStunde, vonMinute, bisStunde, bisMinute);
    const auto i = static_cast<std::size_t>(index);
    CZrStundenDef* vorher =
        index > 0 && (zeit.m_nFlags & CZrZeiten::kErsteTag) == 0 ? &m_aStundenDefs[i - 1] : nullptr;
    CZrStundenDef* nachher = index > 0 && (zeit.m_nFlags & CZrZeiten::kLetzteTag) == 0 && i + 1 < m_aStundenDefs.size()
                                 ? &m_aStundenDefs[i + 1]
                                 : nullptr;
    VerbindePausen(zeit, vorher, nachher);
}

void CZeitraster::SetStundenZeit(int index)
{
    CZrStundenDef& def = m_aStundenDefs.at(static_cast<std::size_t>(index));
    const int label = m_nErsteNummer + index - 1;
    def.m_nIndex = static_cast<std::uint8_t>(index);
    def.m_nLabelNr = static_cast<std::uint8_t>(label);
    def.m_strLabel = std::to_string(label);
    SetStundenDefZeiten(index, def.m_nVonStunde, def.m_nVonMinute, def.m_nBisStunde, def.m_nBisMinute);

    if (index <= 1) m_nVorigesEnde = def.m_nVon;
    def.m_nPauseVor = static_cast<std::int16_t>(def.m_nVon - m_nVorigesEnde);
    def.m_nPauseNach = 0;
    if (index > 0 && index < m_nStundenProTag) {
        m_aStundenDefs[static_cast<std::size_t>(index - 1)].m_nPauseNach = def.m_nPauseVor;
    }
    m_nVorigesEnde = def.m_nBis;
    for (CZrStunde& stunde : m_aStunden) {
        if (stunde.m_nPeriode != index) continue;
        stunde.m_nPauseVor = def.m_nPauseVor;
        stunde.m_nPauseNach = def.m_nPauseNach;
    }
}

void CZeitraster::CheckTagesZeiten()
{
    m_bTagesZeiten = false;
    const auto weicht = [](int eigen, int def) { return eigen != 0 && eigen != def; };
    for (const CZrStunde& stunde : m_aStunden) {
        const CZrStundenDef* def = GetStundenDef(stunde.m_nPeriode);
        if (def == nullptr) continue;
        if (weicht(stunde.m_nVonStunde, def->m_nVonStunde) || weicht(stunde.m_nVonMinute, def->m_nVonMinute) ||
            weicht(stunde.m_nBisStunde, def->m_nBisStunde) || weicht(stunde.m_nBisMinute, def->m_nBisMinute)) {
            m_bTagesZeiten = true;
            return;
        }
    }
}

int CZeitraster::GetStundeZuUhrzeit(int tag, int hhmm) const
{
    if (tag < 0 || tag > m_nTage) return -1;
    const int minute = hhmm / 100 * 60 + hhmm % 100;
    const CZrTagDef* tagDef = GetTagDef(tag);
    const int perioden = tagDef != nullptr ? tagDef->m_nStunden : 0;
    for (int i = 1; i <= perioden; ++i) {
        const CZrStundenDef* def = GetStundenDef(i);
        if (def == nullptr) break;
        // A period lasts until the next one starts; the last until its end.
        const CZrStundenDef* naechste = i < perioden ? GetStundenDef(i + 1) : nullptr;
        const int bis = naechste != nullptr ? naechste->m_nVon : def->m_nBis;
        if (def->m_nVon <= minute && minute < bis) return i;
    }
    return -2;
}

std::string CZrStunde::GetMitteText() const
{
    const int minute = m_nVonMinute + m_nMinuten / 2;
    return ZrZeitText(m_nVonStunde + minute / 60, minute % 60);
}

int CurrentHhmm()
{
    const std::optional<std::tm> jetzt = LokaleZeitteile(std::time(nullptr));
    if (!jetzt) return -101;
    return jetzt->tm_hour * 100 + jetzt->tm_min;
}
