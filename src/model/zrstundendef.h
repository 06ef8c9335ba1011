#pragma once
// CZrStundenDef: one period of the day as the time grid defines it for all
// days: label, clock times, length, breaks and the kind bits of the period.

#include <array>
#include <cstdint>
#include <string>

#include "model/zrzeiten.h"

struct CZrStundenDef : CZrZeiten {
    std::array<std::string, 2> m_aTexte{};  // two further texts
    std::uint8_t m_nIndex = 0;              // period of the day
};
