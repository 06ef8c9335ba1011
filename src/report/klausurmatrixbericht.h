#pragma once
// CKlausurMatrixBericht: the printed exam matrix of the exam planning: a
// fixed first column, a heading line over the matrix columns and one line
// per matrix row. The exam matrix view hands it the texts of its columns
// and rows.

#include <cstdint>
#include <string>
#include <vector>

#include "report/bericht.h"

class CKlausurMatrixBericht : public CBericht {
public:
    // The line flags of the matrix rows.
    static constexpr std::uint32_t kZeileMatrix = 0xFE000041;
    // The mode in which the exam matrix opens its print dialog.
    static constexpr int kDruckModus = 102;

    explicit CKlausurMatrixBericht(const CSeitenLayout* layout = nullptr, const CSchrift* schrift = nullptr);

    // The headings of the columns (the first one that of the fixed column)
    // and the rows, each with one text per column.
    void SetInhalt(std::vector<std::string> spalten, std::vector<std::vector<std::string>> zeilen);

    void Aufbauen() override;
    void Abschliessen() override;

private:
    std::vector<std::string> m_aSpalten;
    std::vector<std::vector<std::string>> m_aZeilen;
    std::vector<int> m_aZellen;
    int m_nKopfTeil = 0;
    int m_nZeilenTeil = 0;
};
