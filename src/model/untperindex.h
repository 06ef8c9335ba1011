#pragma once
// The lessons' period tables by lesson number, so that a school's loading
// and its diagnosis find a table in constant time instead of searching
// every lesson for each student choice. The index follows the table list
// without being told of changes: it takes the new tables when the list
// grew, is built again when it shrank or moved, and a found entry is
// checked against the list before it
// is returned, so a table renumbered or reordered in place is found by a
// search and the index then built anew. Numbers that two tables share are
// left to the search, which finds the first as before.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

struct CUntPerioden;

class CUntPerIndex {
public:
    using Tabellen = std::vector<std::unique_ptr<CUntPerioden>>;

    // The first table of the list whose number is `nummer`; null when none.
    CUntPerioden* Finde(const Tabellen& tabellen, int nummer);

private:
    void Bauen(const Tabellen& tabellen);
    // Adds the tables from m_nGroesse on.
    void Ergaenzen(const Tabellen& tabellen);

    // Number -> position in the list; kMehrfach for a shared number.
    static constexpr std::size_t kMehrfach = static_cast<std::size_t>(-1);
    std::unordered_map<int, std::size_t> m_Positionen;
    const void* m_pDaten = nullptr;
    std::size_t m_nGroesse = 0;
    bool m_bGebaut = false;
};
