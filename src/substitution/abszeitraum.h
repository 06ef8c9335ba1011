#pragma once
// CAbsZeitraum: an absence time range ("0X"): a span that a lesson (its
// owner) keeps an element away at a day and period, with two kind bytes.
// Absences made for a range point to it; the substitution manager owns the
// ranges.
//
// Gap: the record "0X", its substitution lookup and removal come with the
// substitution records; here is what the absences and the manager's
// lookups read.

#include <cstdint>

class CElement;
class CUnt;

class CAbsZeitraum {
public:
    // m_nFlags bit: the range was deleted.
    static constexpr std::uint8_t kGeloescht = 0x01;

    [[nodiscard]] bool IsGeloescht() const { return (m_nFlags & kGeloescht) != 0; }

    std::int32_t m_nNummer = 0;
    CUnt* m_pUnt = nullptr;          // the owner; not owned
    CElement* m_pElement = nullptr;  // not owned
    int m_nTag = 0;                  // day number
    int m_nStunde = 0;
    std::uint8_t m_nArt1 = 0;
    std::uint8_t m_nArt2 = 0;        // nonzero: absences of the range carry the second range mark
    std::uint8_t m_nFlags = 0;
};
