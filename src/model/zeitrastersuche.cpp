// Finding slots, days and period definitions of the time grid.

#include "base/datum.h"
#include "base/fixfeld.h"
#include "model/zeitraster.h"

const CZrStundenDef* CZeitraster::GetStundenDef(int periode) const
{
    if (periode < 1 || static_cast<std::size_t>(periode) >= m_aStundenDefs.size()) return nullptr;
    return &m_aStundenDefs[static_cast<std::size_t>(periode)];
}

const CZrTagDef* CZeitraster::GetTagDef(int tag) const
{
    if (tag < 0 || static_cast<std::size_t>(tag) >= m_aTage.size()) return nullptr;
    return &m_aTage[static_cast<std::size_t>(tag)];
}

int CZeitraster::GetStundenNr(int tag, int periode) const
{
    if (tag < 1 || tag > m_nTage || periode < 1 || periode > m_nStundenProTag) return 0;
    return m_aTabelle[static_cast<std::size_t>(tag)][static_cast<std::size_t>(periode)];
}

const CZrStunde* CZeitraster::FindStunde(int tag, int periode) const
{
    for (const CZrStunde& stunde : m_aStunden) {
        if (stunde.m_nTag == tag && stunde.m_nPeriode == periode) return &stunde;
    }
    return nullptr;
}

int CZeitraster::GetStundenNrZuDatum(int tagNr, int periode) const
{
    if (tagNr <= 0) return 0;
    return GetStundenNr(CDatum::FromTag(tagNr).GetWochentag(), periode);
}

int CZeitraster::GetVortagEnde(int stunde) const
{
    const CZrStunde* zeit = GetStunde(stunde);
    if (zeit == nullptr) return 0;
    const CZrTagDef* vortag = zeit->m_nTag > 1 ? GetTagDef(zeit->m_nTag - 1) : nullptr;
    return vortag != nullptr ? vortag->m_nLetzteStunde : 1;
}

int CZeitraster::GetFolgetagBeginn(int stunde) const
{
    const CZrStunde* zeit = GetStunde(stunde);
    if (zeit == nullptr) return 0;
    const CZrTagDef* folgetag = zeit->m_nTag < m_nTage ? GetTagDef(zeit->m_nTag + 1) : nullptr;
    return folgetag != nullptr ? folgetag->m_nErsteStunde : GetStunden();
}

const CZrStundenDef* CZeitraster::FindStundenDef(std::string_view text) const
{
    const int label = TextToInt(text);
    for (int periode = 1; periode <= m_nStundenProTag; ++periode) {
        const CZrStundenDef* def = GetStundenDef(periode);
        if (def != nullptr && def->m_nLabelNr == label) return def;
    }
    return nullptr;
}

const CZrStunde* CZrStunde::FindRandStunde(const CZeitraster& raster, int tag, int modus) const
{
    const auto hat = [](const CZrStunde& s, std::uint8_t flag) { return (s.m_nFlags & flag) != 0; };
    for (const CZrStunde& stunde : raster.m_aStunden) {
        const bool amTag = stunde.m_nTag == tag && (((modus & kRandTagErste) != 0 && hat(stunde, kErsteTag)) ||
                                                   ((modus & kRandTagLetzte) != 0 && hat(stunde, kLetzteTag)));
        const bool imHalbtag =
            stunde.m_nHalbtag == m_nHalbtag && (((modus & kRandHalbtagErste) != 0 && hat(stunde, kErsteHalbtag)) ||
                                                ((modus & kRandHalbtagLetzte) != 0 && hat(stunde, kLetzteHalbtag)));
        if (amTag || imHalbtag) return &stunde;
    }
    return nullptr;
}
