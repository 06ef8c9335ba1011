#pragma once
// The lessons of kinds "H" and "X" of a teacher that fall in a month, for
// the extra-duty file: a lesson's kind is read from its Austrian lesson
// record (character 6 "H", or the X mark at character 7, either case), its
// relevant date is its first day, which must lie in the month and in the
// school year.

#include <cstdint>
#include <vector>

class CLe;
class CUnt;

struct CMonatsFach {
    int m_nVon = 0;  // day numbers
    int m_nBis = 0;
    int m_nStunden = 0;
    std::int32_t m_nWert = 0;  // 1/100000
    CUnt* m_pUnt = nullptr;    // not owned
    int m_nZeile = 0;          // the teacher's coupling line, from 0
};

// The teacher's lesson lines of the month 1-12 into the list (emptied
// first), in lesson order; their number.
int MonatsFachListe(CLe& lehrer, int monat, std::vector<CMonatsFach>& liste);
