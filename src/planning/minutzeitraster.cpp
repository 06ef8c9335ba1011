#include "planning/minutzeitraster.h"

#include <algorithm>

#include "base/minutentext.h"
#include "model/minuteneinstellungen.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"

namespace {

constexpr int kZeitrasterFruehesterBeginn = 1800;

std::array<std::uint16_t CMinutenEinstellungen::*, CMinutZeitraster::kWerte> ZeitrasterWertFelder()
{
    return {&CMinutenEinstellungen::m_nStdLaenge, &CMinutenEinstellungen::m_nKlaPause,
            &CMinutenEinstellungen::m_nLePause,   &CMinutenEinstellungen::m_nRaumPause,
            &CMinutenEinstellungen::m_nKlaPauseMax, &CMinutenEinstellungen::m_nWegezeit};
}

}  // namespace

void CMinutZeitraster::Laden()
{
    const CMinutenEinstellungen& werte = TheMinutenEinstellungen();
    const auto felder = ZeitrasterWertFelder();
    for (std::size_t i = 0; i < kWerte; ++i) m_aWerte[i] = werte.*felder[i];
    const CZeitraster& raster = TheZeitraster();
    for (int t = 0; t < kTage; ++t) {
        const CZrTagDef* tag = raster.GetTagDef(t);
        m_aTage[static_cast<std::size_t>(t)] = tag != nullptr ? tag->m_aBereich : std::array<std::int16_t, kSpalten>{};
    }
}

void CMinutZeitraster::Uebernehmen() const
{
    CMinutenEinstellungen& werte = TheMinutenEinstellungen();
    const auto felder = ZeitrasterWertFelder();
    for (std::size_t i = 0; i < kWerte; ++i) werte.*felder[i] = static_cast<std::uint16_t>(m_aWerte[i]);
    CZeitraster& raster = TheZeitraster();
    const int schultage = raster.GetTage();
    int frueh = kZeitrasterFruehesterBeginn;
    int spaet = 0;
    for (std::size_t t = 0; t < raster.m_aTage.size() && t < kTage; ++t) {
        const bool schultag = t >= 1 && static_cast<int>(t) <= schultage;
        std::array<std::int16_t, kSpalten> bereich = schultag ? m_aTage[t] : m_aTage[1];
        if (schultag && (bereich[0] == 0 || bereich[1] == 0 || bereich[0] >= bereich[1])) {
            bereich[0] = kStandardBeginn;
            bereich[1] = kStandardEnde;
        }
        raster.m_aTage[t].m_aBereich = bereich;
        if (schultag) {
            frueh = std::min<int>(frueh, bereich[0]);
            spaet = std::max<int>(spaet, bereich[1]);
        }
    }
    raster.m_nTagBeginn = static_cast<std::int16_t>(frueh);
    raster.m_nTagEnde = static_cast<std::int16_t>(spaet);
}

std::string CMinutZeitraster::WertText(Wert wert) const { return MinutesToText(m_aWerte[wert]); }

void CMinutZeitraster::WertEingabe(Wert wert, std::string_view text)
{
    m_aWerte[wert] = std::clamp(TimeTextToMinutes(text), 0, kMaximum[wert]);
}

int CMinutZeitraster::GetMinute(int tag, int spalte) const
{
    if (tag < 0 || tag >= kTage || spalte < 0 || spalte >= kSpalten) return 0;
    return m_aTage[static_cast<std::size_t>(tag)][static_cast<std::size_t>(spalte)];
}

std::string CMinutZeitraster::ZellText(int tag, int spalte) const
{
    return MinutesToText16(static_cast<std::int16_t>(GetMinute(tag, spalte)));
}

bool CMinutZeitraster::ZellEingabe(int tag, int spalte, std::string_view text)
{
    if (tag < 1 || tag >= kTage || spalte < 0 || spalte >= kSpalten) return false;
    int minuten = 0;
    if (ParseMinutesText(text, minuten) == 0) return false;
    m_aTage[static_cast<std::size_t>(tag)][static_cast<std::size_t>(spalte)] = static_cast<std::int16_t>(minuten);
    return true;
}
