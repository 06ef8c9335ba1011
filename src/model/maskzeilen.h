#pragma once
// CMaskZeilen: the row buffer of one mask column: per row a text, a 16-bit
// value and two 32-bit values.

#include <cstdint>
#include <string>
#include <vector>

struct CMaskZeilen {
    // Every array sized to the rows, every value 0 or empty.
    explicit CMaskZeilen(int zeilen)
        : m_aTexte(Anzahl(zeilen)), m_aWerte16(Anzahl(zeilen)), m_aWerte32a(Anzahl(zeilen)), m_aWerte32b(Anzahl(zeilen))
    {
    }

    std::vector<std::string> m_aTexte;
    std::vector<std::uint16_t> m_aWerte16;
    std::vector<std::uint32_t> m_aWerte32a;
    std::vector<std::uint32_t> m_aWerte32b;

private:
    static std::size_t Anzahl(int zeilen) { return static_cast<std::size_t>(zeilen > 0 ? zeilen : 0); }
};
