#pragma once
// The merged ranges of a grid, looked up by row and column: each range
// stands in the list of every row it covers, sorted by its first column,
// so that a cell finds its range by a binary search in its row's list
// instead of a scan over all ranges. The ranges do not overlap (a cell
// belongs to one merged range at most), as the grid makes them.

#include <vector>

#include "grid/gridbereich.h"

class CGridVerbundIndex {
public:
    CGridVerbundIndex() = default;
    explicit CGridVerbundIndex(const std::vector<CGridBereich>& bereiche);

    // A range with a first row or column below 0, or a last one before its
    // first, is not taken.
    void Hinzufuegen(const CGridBereich& bereich);
    // Takes the range out; false when it was not in the index.
    bool Entfernen(const CGridBereich& bereich);

    // The range that holds the cell, or null.
    [[nodiscard]] const CGridBereich* Finden(int zeile, int spalte) const;
    // Every range, in the order they were added.
    [[nodiscard]] const std::vector<CGridBereich>& Bereiche() const { return m_aBereiche; }

private:
    std::vector<CGridBereich> m_aBereiche;
    std::vector<std::vector<CGridBereich>> m_aZeilen;  // per row, sorted by first column
};
