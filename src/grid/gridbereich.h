#pragma once
// A rectangle of grid cells: first row, first column, last row, last
// column, counted as the grid counts them (fixed rows and columns included).

struct CGridBereich {
    int nZeile1 = 0;
    int nSpalte1 = 0;
    int nZeile2 = 0;
    int nSpalte2 = 0;
    friend bool operator==(const CGridBereich&, const CGridBereich&) = default;
};
