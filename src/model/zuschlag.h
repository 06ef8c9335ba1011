#pragma once
// CZuschlag: one supplement item of a teacher's annual working time
// (data-file record "BA"): a kind letter, a value, a percentage and a text.
// Kind 'U' is a share of the teacher's lessons, 'S' a share of the annual
// target; every other kind is a fixed value.

#include <cstdint>
#include <string>
#include <vector>

struct CZuschlag {
    // Replaces the target by copies of the first `anzahl` entries of the
    // source (all of them when it has fewer).
    static void CopyArray(std::vector<CZuschlag>& ziel, const std::vector<CZuschlag>& quelle, std::size_t anzahl);

    // Recomputes and stores the value of the kinds 'U' (lesson base / 100,
    // truncated, times the percentage) and 'S' (target base times the
    // percentage / 100); other kinds keep theirs. Returns the value.
    std::int32_t Berechne(std::int32_t unterrichtBasis, std::int32_t sollBasis);
    // Value, percentage, kind and text all equal.
    [[nodiscard]] bool IsEqual(const CZuschlag& other) const { return *this == other; }

    friend bool operator==(const CZuschlag&, const CZuschlag&) = default;

    std::int32_t m_nArt = ' ';   // the kind letter ('U', 'S', blank ...)
    std::int32_t m_nWert = 0;
    std::int32_t m_nProzent = 0;
    std::string m_strText;
};
