// Marks of the time grid: the neighbour-day bits, the joining flags, the
// break marks and the morning marks of the slots.

#include <algorithm>
#include <string>

#include "base/textformat.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"

void CZeitraster::ComputeStundenFlags()
{
    // The week is a ring over days 1 .. D.
    const int tage = std::min(m_nTage, static_cast<int>(m_aTage.size()) - 1);
    const auto bit = [&](int tag, int schritt) {
        const int ring = ((tag - 1 + schritt) % tage + tage) % tage + 1;
        return m_aTage[static_cast<std::size_t>(ring)].m_nTagBit;
    };
    for (int tag = 1; tag <= tage; ++tag) {
        CZrTagDef& tagDef = m_aTage[static_cast<std::size_t>(tag)];
        tagDef.m_nNachbarBits = static_cast<std::uint8_t>(bit(tag, -1) | bit(tag, 1));
        tagDef.m_nNachbar2Bits = static_cast<std::uint8_t>(bit(tag, -2) | bit(tag, 2));
    }

    const bool kurzeMittagspause = m_nMittagBis != 0 && m_nMittagBis - m_nMittagVon < 3;
    const CZrTagDef* tagDef = nullptr;
    for (std::size_t k = 0; k < m_aStunden.size(); ++k) {
        CZrStunde& stunde = m_aStunden[k];
        CZrStunde* vorher = k > 0 ? &m_aStunden[k - 1] : nullptr;
        bool zuVoriger = true;
        bool zuNaechster = true;
        bool pauseVor = false;
        bool letzte = false;
        if ((stunde.m_nFlags & CZrZeiten::kErsteTag) != 0) {
            pauseVor = true;
            zuVoriger = false;
            tagDef = GetTagDef(stunde.m_nTag);
        }
        if ((stunde.m_nFlags & CZrZeiten::kLetzteTag) != 0) {
            zuNaechster = false;
            letzte = true;
        }
        if (tagDef != nullptr) {
            stunde.m_nTagBit = tagDef->m_nTagBit;
            stunde.m_nNachbarBits = tagDef->m_nNachbarBits;
            stunde.m_nNachbar2Bits = tagDef->m_nNachbar2Bits;
        }
        if (kurzeMittagspause) {
            if ((stunde.m_nFlags & CZrZeiten::kErsteHalbtag) != 0) zuVoriger = false;
            if ((stunde.m_nFlags & CZrZeiten::kLetzteHalbtag) != 0) zuNaechster = false;
        }
        if (vorher != nullptr && stunde.m_nPeriode - vorher->m_nPeriode > 1) {
            zuVoriger = false;
            pauseVor = true;
        }
        if (tagDef != nullptr) {
            for (const CZrPause& pause : tagDef->m_aPausen) {
                if (pause.cZeichen == 0) break;
                if (pause.nPeriode != stunde.m_nPeriode) continue;
                if (pause.cZeichen == kStern) {
                    if (vorher != nullptr) vorher->m_nMarken |= CZrStunde::kSternFolgt;
                    zuVoriger = false;
                } else if (pause.cZeichen == kPlus) {
                    pauseVor = true;
                } else if (pause.cZeichen == kMarkeV) {
                    stunde.m_nMarken |= CZrStunde::kMarkeV;
                    m_bVMarke = true;
                }
            }
        }
        if (vorher != nullptr) {
            if (!zuVoriger) vorher->m_nFlags &= static_cast<std::uint8_t>(~CZrZeiten::kZuNaechster);
            if (pauseVor) vorher->m_nMarken |= CZrStunde::kPauseNach;
        }
        stunde.m_nFlags = static_cast<std::uint8_t>((stunde.m_nFlags & 0x3F) | (zuVoriger ? CZrZeiten::kZuVoriger : 0) |
                                                    (zuNaechster ? CZrZeiten::kZuNaechster : 0));
        stunde.m_nMarken = static_cast<std::uint8_t>((stunde.m_nMarken & 0xFC) | (pauseVor ? CZrStunde::kPauseVor : 0) |
                                                     (letzte ? CZrStunde::kPauseNach : 0));
    }

    if (!m_bVMarke && GetZeitrasterSchalter().bDateiLesen && !m_bKeinVormittag) SetDefaultVormittag();
}

void CZeitraster::ClearMarks()
{
    for (CZrStunde& stunde : m_aStunden) stunde.m_nMarken &= static_cast<std::uint8_t>(~CZrStunde::kMarkeFremd);
}

void CZeitraster::SetDefaultVormittag()
{
    for (CZrStunde& stunde : m_aStunden) {
        if (stunde.m_nPeriode >= 1 && stunde.m_nPeriode <= 4) stunde.m_nMarken |= CZrStunde::kMarkeV;
    }
}

std::string CZeitraster::GetPausenText(int tag)
{
    const CZrTagDef* tagDef = tag <= m_nTage ? GetTagDef(tag) : nullptr;
    if (tagDef == nullptr) return {};
    std::string text;
    for (const CZrPause& pause : tagDef->m_aPausen) {
        if (pause.cZeichen == kStern || pause.cZeichen == kPlus) {
            text += pause.cZeichen + FormatText("%2d", pause.nPeriode);
        }
    }
    for (const CZrStunde& stunde : m_aStunden) {
        if (stunde.m_nTag != tag || (stunde.m_nMarken & CZrStunde::kMarkeV) == 0) continue;
        text += kMarkeV + FormatText("%2d", stunde.m_nPeriode);
        m_bVormittagGefunden = true;
    }
    return text;
}
