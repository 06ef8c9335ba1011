#pragma once
// The options of the lesson matrix, kept for the school: which element
// kinds stand in the rows, the columns and the cells, the sums, what the
// cells show, the grouping of classes and subjects, the week choice and the
// header counts of the grid. The matrix model builds by them, the matrix
// window and its settings dialog set them, and the window's data-file
// record and named settings store them.

#include <cstdint>

struct CUMatrixOptionen {
    // Rows 'K', columns 'F', cells 'L', everything else off, one header row
    // and column.
    void Reset() { *this = CUMatrixOptionen(); }
    // A kind letter "." (an old or emptied record) puts all three kinds
    // back to rows 'K', columns 'F', cells 'L'.
    void KindsPruefen();

    char m_cZeilenArt = 'K';
    char m_cSpaltenArt = 'F';
    char m_cZellArt = 'L';
    std::int16_t m_nKopfZeilen = 1;   // 2 with column sums, 3 with column sums while comparing
    std::int16_t m_nKopfSpalten = 1;  // 2 with row sums
    // Sum modes: 0 none, 1 weekly hours, 2 weekly hours with parallel
    // lessons counted once, 3 values.
    int m_nZeilenSumme = 0;
    int m_nSpaltenSumme = 0;
    int m_bWerte = 0;            // cells show values
    int m_bUnr = 0;              // cells show lesson numbers (neither: weekly hours)
    int m_bKopplungen = 0;       // couplings count in the sums
    int m_bNeuerUnt = 0;         // a typed cell entry always adds a lesson
    int m_bFachgruppen = 0;      // subject groups stand for their subjects
    int m_bKlaStundentafel = 0;  // classes grouped by curriculum
    int m_bKlaAbteilung = 0;     // classes grouped by department
    int m_bWoche = 0;            // only lessons valid in the chosen week
    int m_bLeereAusblenden = 0;  // filters hide empty rows and columns too
    int m_nWoche = 0;            // day number of the first day of the chosen week
};

CUMatrixOptionen& TheUMatrixOptionen();
