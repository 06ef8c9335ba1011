// A format's settings for the minute timetable: the minute scale and the
// minute range it shows.

#include <algorithm>

#include "base/zeichenmittel.h"
#include "model/zeitraster.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpzeichenoptionen.h"

namespace {

// The value limited to [low, high]; unchanged when high lies below low.
int StpMinClamp(int low, int wert, int high) { return high < low ? wert : std::clamp(wert, low, high); }

int StpMinLinie() { return std::max(1, CZeichenMittel::Get().W1()); }

}  // namespace

void CStp::NormalizeMinute()
{
    const CZeitraster& raster = TheZeitraster();
    const int code = GetLayoutCode();
    if (code != 1 && code != 11 && code != 30) SetFlag(kKollisionenTrennen, false);
    if (m_nFormat == 92) m_nFormat = 91;
    m_nErstePeriode = 1;
    m_nLetztePeriode = std::max(1, raster.m_nStundenProTag);
    m_nKopfArt = 2;
    m_nKopfZeilen = 1;
    SetFlag(stpopt::kWochentagZeile, true);
    m_nTageProSeite = std::clamp(m_nTageProSeite, 1, std::max(1, raster.GetTage()));

    const bool quer = code == 10 || code == 20;
    const int a = quer ? m_nSpaltenBreite : m_nZeilenHoehe;
    m_nGroesseJe50 = std::max(1, (a * 194 - StpMinLinie() * 388 + 50) / 100);

    const int frueh = raster.m_nTagBeginn;
    const int spaet = raster.m_nTagEnde;
    const int stunden = std::max(1, raster.GetStunden());
    if (m_nErsteMinute == 0) {
        m_nErsteMinute = static_cast<std::int16_t>(frueh);
        m_nLetzteMinute = static_cast<std::int16_t>(spaet);
        m_nMinErsteStunde = 1;
        m_nMinLetzteStunde = stunden;
    }
    m_nErsteMinute = static_cast<std::int16_t>(StpMinClamp(frueh, m_nErsteMinute, spaet - 60));
    m_nLetzteMinute = static_cast<std::int16_t>(StpMinClamp(m_nErsteMinute + 60, m_nLetzteMinute, spaet));

    const auto tagDerStunde = [&raster](int stunde) -> const CZrTagDef* {
        const CZrStunde* s = raster.GetStunde(stunde);
        return s != nullptr ? raster.GetTagDef(s->m_nTag) : nullptr;
    };
    if (m_nMinLetzteStunde < 1) m_nMinLetzteStunde = stunden;
    m_nMinErsteStunde = StpMinClamp(1, m_nMinErsteStunde, m_nMinLetzteStunde);
    if (const CZrTagDef* tag = tagDerStunde(m_nMinErsteStunde); tag != nullptr && tag->m_nErsteStunde > 0) {
        m_nMinErsteStunde = tag->m_nErsteStunde;
    }
    m_nMinLetzteStunde = StpMinClamp(m_nMinErsteStunde, m_nMinLetzteStunde, stunden);
    if (const CZrTagDef* tag = tagDerStunde(m_nMinLetzteStunde); tag != nullptr && tag->m_nLetzteStunde > 0) {
        m_nMinLetzteStunde = tag->m_nLetzteStunde;
    }
    m_nErsteWochenStunde = m_nMinErsteStunde;
    m_nLetzteWochenStunde = m_nMinLetzteStunde;
}

int CStp::ConvertMinuteScale(int groesse, int flags)
{
    if (!CStpLayout::IsMinutenLayout()) return groesse;
    if ((flags & kSkalaNichtLaengs) != 0 && m_bMinutenZeilen) return groesse;
    if ((flags & kSkalaNichtQuer) != 0 && !m_bMinutenZeilen) return groesse;
    if ((flags & kSkalaStunde) != 0) return (m_nGroesseJe50 * 60 + 25) / 50 + 2 * StpMinLinie();
    m_nGroesseJe50 = std::max(1, (groesse * 50 + 30) / 60);
    return (m_nGroesseJe50 * 100 + 97) / 194;
}
