#include "settings/zrvtr.h"

#include "model/zeitraster.h"
#include "settings/zrpruefung.h"

namespace {

bool ImBereich(int tag, int periode)
{
    return tag >= 1 && tag <= CZrVtr::kTage && periode >= 1 && periode <= CZrVtr::kPerioden;
}

}  // namespace

void CZrVtr::LoadVtrFlags(const CZeitraster& raster)
{
    m_aFlags = {};
    for (int tag = 1; tag <= kTage; ++tag) {
        for (int periode = 1; periode <= kPerioden; ++periode) {
            const CZrStunde* stunde = ZrTabellenStunde(raster, tag, periode);
            m_aFlags[static_cast<std::size_t>(tag)][static_cast<std::size_t>(periode)] =
                stunde != nullptr && stunde->m_bVertretung ? 1 : 0;
        }
    }
}

void CZrVtr::StoreVtrFlags(CZeitraster& raster) const
{
    for (int n = 1; n <= raster.GetStunden(); ++n) {
        CZrStunde* stunde = raster.GetStunde(n);
        stunde->m_bVertretung = Flag(stunde->m_nTag, stunde->m_nPeriode);
    }
}

bool CZrVtr::Flag(int tag, int periode) const
{
    return ImBereich(tag, periode) && m_aFlags[static_cast<std::size_t>(tag)][static_cast<std::size_t>(periode)] != 0;
}

bool CZrVtr::SetVtrFlag(const CZeitraster& raster, int tag, int periode, int wert)
{
    if (!ImBereich(tag, periode) || ZrTabellenStunde(raster, tag, periode) == nullptr) return false;
    auto& flag = m_aFlags[static_cast<std::size_t>(tag)][static_cast<std::size_t>(periode)];
    const std::uint8_t neu = wert == kUmschalten ? static_cast<std::uint8_t>(flag == 0 ? 1 : 0)
                                                 : static_cast<std::uint8_t>(wert != 0 ? 1 : 0);
    if (neu == flag) return false;
    flag = neu;
    m_bModified = true;
    return true;
}

void CZrVtr::OhneStundeLeeren(const CZeitraster& raster, int tag)
{
    if (tag < 1 || tag > kTage) return;
    for (int periode = 1; periode <= kPerioden; ++periode) {
        if (ZrTabellenStunde(raster, tag, periode) == nullptr)
            m_aFlags[static_cast<std::size_t>(tag)][static_cast<std::size_t>(periode)] = 0;
    }
}
