#pragma once
// CKursStudMatrixBericht: the printout of the course x student matrix as
// shown. It prints the captured rows and columns: one heading part for each
// visible fixed row, the visible fixed columns and the columns of the
// chosen students, one row for each chosen course. A column is as wide as
// on the screen (twips / 80 characters).

#include <array>
#include <string>
#include <vector>

#include "report/bericht.h"

// What the matrix hands its printout.
struct CKsmDruckAbbild {
    // The texts of the heading rows, then of the course rows, by printed column.
    std::vector<std::vector<std::string>> texte;
    int nKopfZeilen = 0;      // the first rows of `texte` that are headings
    int nNamenZeile = -1;     // the heading row of the student names; -1 none
    std::vector<int> breiten;  // the printed columns' screen widths in twips
};

class CKursStudMatrixBericht : public CBericht {
public:
    // Caption orientation of the student names (second print option).
    static constexpr int kWaagrecht = 0;
    static constexpr int kSchraeg = 1;
    static constexpr int kSenkrecht = 2;
    static constexpr int kTwipsProZeichen = 80;

    // The options: repeat the first label column, the caption orientation,
    // fit to the page width.
    CKursStudMatrixBericht(CKsmDruckAbbild abbild, const std::array<int, 3>& optionen,
                           const CSeitenLayout* layout = nullptr, const CSchrift* schrift = nullptr);
    void Aufbauen() override;
    void Abschliessen() override;

private:
    CKsmDruckAbbild m_Abbild;
    std::array<int, 3> m_aOptionen{};
    int m_nZeilenTeil = 0;
    std::vector<int> m_aZellen;
};
