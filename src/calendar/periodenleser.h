#pragma once
// CPeriodenLeser: reads the period blocks of a data file with two or more
// periods. Every non-header line is offered to it first; it takes the copy
// lines ("0p" + kind), the group lines ("PE") and the lines of a block,
// collects each block's lines per copy or per period and, when the block
// ends, builds from them the period group of a class, teacher or room or the
// period table of a lesson. Course choices ("Sw") and lesson sequences
// ("0F") inside a block are read at once for each period their group line
// names.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CPeriodenLeser {
public:
    // 1 when the line belonged to a period block and was taken, 0 when the
    // ordinary reader reads it (a block that such a line ends is built
    // first).
    int ReadLine(std::string_view line);
    // Builds a pending block (the file may end inside one) and resets.
    void LeseEnde();
    // Forgets every block line collected (a new file).
    void ResetLesen();

private:
    void ReadKopieZeile(std::string_view line);
    void ReadPEZeile(std::string_view line);
    void StoreBlockZeile(std::string_view line);
    void EndBlock();
    void BuildUntPerioden();
    void BuildElPerioden();

    std::vector<std::vector<std::string>> m_aZeilen;       // one line list per copy or period
    std::vector<std::vector<std::uint16_t>> m_aKopienListen;  // per copy line: its periods
    std::vector<std::uint16_t> m_aGruppe;                  // indexes of the last group line
    char m_cArt = 0;        // 'K', 'L', 'R', 'U' or '.'
    bool m_bBlock = false;  // a group line was read
};
