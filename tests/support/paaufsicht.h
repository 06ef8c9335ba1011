#pragma once
// A break-supervision entry appended to a corridor, its teacher linked as
// the data file's load links it; the entry's index.

#include <cstdint>

#include "model/gang.h"
#include "model/le.h"

namespace testpa {

inline int Aufsicht(CGang& gang, int tag, int pause, int minuten, CLe* lehrer = nullptr)
{
    CAufsichtEintrag eintrag;
    eintrag.m_nWochentag = static_cast<std::uint16_t>(tag);
    eintrag.m_nPause = static_cast<std::uint16_t>(pause);
    eintrag.m_nArt = static_cast<std::uint8_t>(minuten);
    if (lehrer != nullptr) {
        eintrag.m_pElement = lehrer;
        eintrag.m_strName = lehrer->m_strName;
    }
    gang.m_aAufsichten.push_back(eintrag);
    return static_cast<int>(gang.m_aAufsichten.size()) - 1;
}

}  // namespace testpa
