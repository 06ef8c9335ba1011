#pragma once
// CAdresse: the postal address of a class or teacher: a 64-bit key (the
// database keeps it as two 32-bit ids) and five texts. Created empty; the
// "Ad" record of the data file fills it.

#include <cstdint>
#include <string>

struct CAdresse {
    // Takes key and texts of the source; nothing for no source.
    void CopyFrom(const CAdresse* quelle)
    {
        if (quelle != nullptr) *this = *quelle;
    }
    // Key 0 and every text empty.
    [[nodiscard]] bool IsLeer() const
    {
        return m_nNummer == 0 && m_strPlz.empty() && m_strStrasse.empty() && m_strHausnummer.empty() &&
               m_strOrt.empty() && m_strLand.empty();
    }
    bool operator==(const CAdresse&) const = default;

    std::int64_t m_nNummer = 0;
    std::string m_strPlz;         // post code
    std::string m_strStrasse;     // street
    std::string m_strHausnummer;  // street number
    std::string m_strOrt;         // location
    std::string m_strLand;        // state
};
