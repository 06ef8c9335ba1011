#pragma once
// CUMatrixIndexListe: grid rows or columns of the lesson matrix that the
// comparison hides when they show no difference: filled with a range,
// thinned as differences turn up, then hidden in the grid.

#include <vector>

class CGridKern;

class CUMatrixIndexListe {
public:
    // The numbers from `von` up to `bis`, `bis` left out.
    void Fill(int von, int bis);
    // Removes the first occurrence of the number; returns the count left.
    int Remove(int nummer);
    // Hides every listed number other than 0: rows with the flag, else
    // columns.
    void Hide(CGridKern& grid, bool zeilen) const;
    [[nodiscard]] const std::vector<int>& Nummern() const { return m_aNummern; }

private:
    std::vector<int> m_aNummern;
};
