#pragma once
// CZusatzTaetigkeit: one additional activity of a teacher's annual working
// time (data-file record "BA"): a kind letter, a value, a percentage and a
// text.

#include <cstdint>
#include <string>
#include <vector>

struct CZusatzTaetigkeit {
    // Replaces the target by copies of the first `anzahl` entries of the
    // source (all of them when it has fewer).
    static void CopyArray(std::vector<CZusatzTaetigkeit>& ziel, const std::vector<CZusatzTaetigkeit>& quelle,
                          std::size_t anzahl);

    friend bool operator==(const CZusatzTaetigkeit&, const CZusatzTaetigkeit&) = default;

    std::int32_t m_nArt = 0;     // the kind letter ('U', 'S', ...)
    std::int32_t m_nWert = 0;
    std::int32_t m_nProzent = 0;
    std::string m_strText;
};
