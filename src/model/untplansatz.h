#pragma once
// CUntPlanSatz: the working record of one lesson unit that the placement,
// the swapping and the diagnosis of the planning keep while they work. The
// settings object owns the records; the classes and lessons only list the
// records that concern them. The planning fills the further values.

#include <array>
#include <cstdint>
#include <vector>

struct CUntPlanSatz {
    std::array<std::int32_t, 10> m_aZaehler{};
    std::vector<std::int32_t> m_aProStunde;  // one value per period of the grid, plus one
    std::vector<std::int32_t> m_aProTag;     // one value per day of the grid, plus one
};
