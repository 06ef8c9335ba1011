#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Values by 64-bit key for a few hundred keys at a time, in the order the
// keys first came: an open-addressed table emptied by a new mark, not a
// fill, so that gathering the changes of one trial move costs a few steps
// a change instead of sorting them.
template <typename Wert>
class CSchluesselSummen {
public:
    // Empty, with room for `anzahl` keys.
    void Neu(std::size_t anzahl)
    {
        m_aEintraege.clear();
        std::size_t groesse = 16;
        while (groesse < 2 * anzahl) groesse *= 2;
        if (groesse > m_aMarke.size()) {
            m_aMarke.assign(groesse, 0);
            m_aPlatz.assign(groesse, 0);
            m_nMarke = 0;
        }
        m_nMaske = groesse - 1;
        if (++m_nMarke == 0) {
            std::fill(m_aMarke.begin(), m_aMarke.end(), 0);
            m_nMarke = 1;
        }
    }
    // The key's value; a key not there yet comes with `anfang`.
    Wert& Bei(std::uint64_t schluessel, const Wert& anfang = Wert{})
    {
        std::size_t i = Streuung(schluessel) & m_nMaske;
        for (;; i = (i + 1) & m_nMaske) {
            if (m_aMarke[i] != m_nMarke) {
                m_aMarke[i] = m_nMarke;
                m_aPlatz[i] = static_cast<std::uint32_t>(m_aEintraege.size());
                return m_aEintraege.emplace_back(schluessel, anfang).second;
            }
            std::pair<std::uint64_t, Wert>& eintrag = m_aEintraege[m_aPlatz[i]];
            if (eintrag.first == schluessel) return eintrag.second;
        }
    }
    [[nodiscard]] const std::vector<std::pair<std::uint64_t, Wert>>& Eintraege() const { return m_aEintraege; }

private:
    static std::size_t Streuung(std::uint64_t schluessel)
    {
        return static_cast<std::size_t>((schluessel * 0x9E3779B97F4A7C15ULL) >> 32);
    }

    std::vector<std::pair<std::uint64_t, Wert>> m_aEintraege;
    std::vector<std::uint32_t> m_aMarke;  // by place: taken in the table of mark m_nMarke
    std::vector<std::uint32_t> m_aPlatz;  // and the index of its entry
    std::uint32_t m_nMarke = 0;
    std::size_t m_nMaske = 0;
};
