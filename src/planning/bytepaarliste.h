#pragma once
// CBytePaarListe: a set of pairs of byte values in ascending order (by the
// first value, then by the second; no pair twice), with three integers of
// owner data that are copied with the list. The period-assignment views
// keep the time cells they assign in it, one pair (column, row) per cell.

#include <cstdint>
#include <vector>

class CBytePaarListe {
public:
    static constexpr std::size_t kWachstum = 5;

    CBytePaarListe();

    // Index of the pair, -1 when absent.
    [[nodiscard]] int Find(std::uint8_t a, std::uint8_t b) const;
    // Inserts the pair before the first larger one; 1 added, 0 already held.
    int Add(std::uint8_t a, std::uint8_t b);
    // 1 removed, 0 absent.
    int Remove(std::uint8_t a, std::uint8_t b);

    [[nodiscard]] int GetSize() const { return static_cast<int>(m_aErste.size()); }
    [[nodiscard]] std::uint8_t GetErste(int i) const { return m_aErste[static_cast<std::size_t>(i)]; }
    [[nodiscard]] std::uint8_t GetZweite(int i) const { return m_aZweite[static_cast<std::size_t>(i)]; }

    // Owner data.
    std::int32_t m_n1 = 0;
    std::int32_t m_n2 = 0;
    std::int32_t m_n3 = 0;

private:
    void Wachsen();

    std::vector<std::uint8_t> m_aErste;
    std::vector<std::uint8_t> m_aZweite;
};

// The forms that a null list answers with 0.
int BytePaarAdd(CBytePaarListe* liste, std::uint8_t a, std::uint8_t b);
int BytePaarRemove(CBytePaarListe* liste, std::uint8_t a, std::uint8_t b);
