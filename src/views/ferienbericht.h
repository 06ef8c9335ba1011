#pragma once
// CFerienBericht: the printout of the holidays window. The report takes
// the page layout and the print font of the views manager's current mask
// definition and copies the first five columns of the window's grid into a
// list: row 0 as the heading, every further row as a line.

#include <array>

#include "report/bericht.h"

class CGridKern;

class CFerienBericht : public CBericht {
public:
    static constexpr int kSpalten = 5;

    // The grid of the holidays window; it must outlive the report.
    explicit CFerienBericht(const CGridKern& grid);

    // The heading row group and the data part of list part 1, five cells
    // each.
    void Aufbauen() override;
    // One line per grid row after the heading row.
    void Abschliessen() override;

private:
    const CGridKern& m_Grid;
    int m_nTeil = 0;
    std::array<int, kSpalten> m_aKopfZellen{};
    std::array<int, kSpalten> m_aZellen{};
};
