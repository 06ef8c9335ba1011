#pragma once
// CPerFinOptSettings: the distribution settings of one element kind (K, L,
// R or T) of the year-period planning: two weights, the weekly hours limits
// and the switch for the teachers' own entries. The distribution run keeps
// its fixed constants; these settings are edited and stored with the file.

#include <memory>
#include <string>
#include <string_view>

class CPerFinOptSettings {
public:
    // The kind letters that keep settings, in writing order.
    static constexpr std::string_view kArten = "LKRT";

    // "%c;%d;%d;%d;%d;%d": kind letter, V, S, m, M, individual flag.
    [[nodiscard]] std::string GetText() const;
    // The settings of a stored text; none for an empty text.
    static std::unique_ptr<CPerFinOptSettings> FromText(std::string_view text);
    // All fields equal, the value-correction text included.
    [[nodiscard]] bool IsEqual(const CPerFinOptSettings& andere) const;
    void CopyFrom(const CPerFinOptSettings& quelle) { *this = quelle; }

    char m_cArt = 0;
    int m_nGleichmaessig = 0;  // weight V, 0 to 5
    int m_nSoll = 0;           // weight S, 0 to 5
    int m_nMin = 0;            // weekly hours at least (m)
    int m_nMax = 0;            // weekly hours at most (M)
    int m_nIndividuell = 0;    // the teachers' own entries from the master data
    std::string m_strWertKorrektur;
};
