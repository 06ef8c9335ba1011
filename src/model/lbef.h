#pragma once
// CLbef: one teaching qualification of a teacher: a subject or subject-group
// name, a further text, the grades it covers and a number.

#include <cstdint>
#include <span>
#include <string>

struct CLbef {
    // m_nFlags bits: the grade was not given.
    static constexpr std::uint8_t kVonLeer = 0x01;
    static constexpr std::uint8_t kBisLeer = 0x02;

    // Same length and, entry by entry, both texts, both grades and the
    // number equal.
    [[nodiscard]] static bool IsEqualListe(std::span<const CLbef> a, std::span<const CLbef> b);

    std::string m_strFach;  // subject or subject-group name
    std::string m_strText;
    std::uint8_t m_nVon = 0;  // grade from
    std::uint8_t m_nBis = 0;  // grade to
    std::uint8_t m_nFlags = 0;
    std::int32_t m_nNummer = 0;
};
