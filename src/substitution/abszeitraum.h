#pragma once
// CAbsZeitraum: an absence time range ("0X"): a span that a lesson (its
// owner) keeps an element away from a day and period to a last day and
// period, with two kind bytes. Absences made for a range point to it; the
// substitution manager owns the ranges.

#include <cstdint>
#include <memory>
#include <string_view>

class CAsciZeilen;
class CElement;
class CUnt;

class CAbsZeitraum {
public:
    // m_nFlags bit: the range was deleted (deactivated).
    static constexpr std::uint8_t kGeloescht = 0x01;
    // m_nFlags2 bit: read by the import with diagnosis.
    static constexpr std::uint8_t kImportiert = 0x01;

    [[nodiscard]] bool IsGeloescht() const { return (m_nFlags & kGeloescht) != 0; }

    // The record constructor of an "0X" line; the range becomes the
    // manager's current range.
    static std::unique_ptr<CAbsZeitraum> FromRecord(std::string_view line);
    // Nothing for a deleted range or one without element.
    void WriteRecord(CAsciZeilen& zeilen) const;
    // Deletes the range: marked deleted, and the absences made for it lose
    // it.
    void Remove();

    std::int32_t m_nNummer = 0;
    CUnt* m_pUnt = nullptr;          // the owner; not owned
    CElement* m_pElement = nullptr;  // not owned
    int m_nTag = 0;                  // day number
    int m_nStunde = 0;
    int m_nBisTag = 0;               // last day number; 0: the first day
    int m_nBisStunde = 0;            // last period; 0: the first period
    std::uint8_t m_nArt1 = 0;
    std::uint8_t m_nArt2 = 0;        // nonzero: absences of the range carry the second range mark
    std::uint8_t m_nFlags = 0;
    std::uint8_t m_nFlags2 = 0;
};
