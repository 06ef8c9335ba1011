#include "settings/zrtage.h"

#include "base/minutentext.h"
#include "model/zeitraster.h"
#include "settings/zrpruefung.h"

namespace {

constexpr std::size_t kZeitLaenge = 5;

}  // namespace

bool CZrTage::ZeitTextGueltig(std::string_view text)
{
    if (text.size() > kZeitLaenge) return false;
    for (const char zeichen : text) {
        if ((zeichen < '0' || zeichen > '9') && zeichen != '.' && zeichen != ':') return false;
    }
    return true;
}

bool CZrTage::SetZeit(CZeitraster& raster, int periode, bool ende, std::string_view text)
{
    if (!ZeitTextGueltig(text)) return false;
    CZrStunde* stunde = ZrTabellenStunde(raster, m_nTag, periode);
    if (stunde == nullptr) return false;
    int stunden = 0;
    int minuten = 0;
    ParseTimeText(text, stunden, minuten, 0);
    if (ende) {
        stunde->NormalizeZeit(stunde->m_nVonStunde, stunde->m_nVonMinute, stunden, minuten);
    } else {
        stunde->NormalizeZeit(stunden, minuten, stunde->m_nBisStunde, stunde->m_nBisMinute);
    }
    m_bModified = true;
    return true;
}

void CZrTage::ZeitenAusZeitraster(CZeitraster& raster)
{
    for (int periode = 1; periode <= raster.m_nStundenProTag; ++periode) {
        CZrStunde* stunde = ZrTabellenStunde(raster, m_nTag, periode);
        const CZrStundenDef* def = raster.GetStundenDef(periode);
        if (stunde == nullptr || def == nullptr) continue;
        stunde->NormalizeZeit(def->m_nVonStunde, def->m_nVonMinute, def->m_nBisStunde, def->m_nBisMinute);
    }
    m_bModified = true;
}

bool CZrTage::Einfuegen(CZeitraster& raster)
{
    if (m_nKopie == 0 || m_nKopie == m_nTag) return false;
    for (int periode = 1; periode <= raster.m_nStundenProTag; ++periode) {
        CZrStunde* ziel = ZrTabellenStunde(raster, m_nTag, periode);
        const CZrStunde* quelle = ZrTabellenStunde(raster, m_nKopie, periode);
        if (ziel == nullptr || quelle == nullptr) continue;
        ziel->NormalizeZeit(quelle->m_nVonStunde, quelle->m_nVonMinute, quelle->m_nBisStunde, quelle->m_nBisMinute);
    }
    m_bModified = true;
    return true;
}

bool CZrTage::TagWaehlen(const CZeitraster& raster, int tag)
{
    if (tag == m_nTag) return true;
    if (PruefeZeitraster(m_nTag, raster) != 0) return false;
    m_nTag = tag;
    return true;
}
